// The main view's print cycle: the report commands of the File menu, the toolbar and the
// screens, and what the view does to print, preview or export the report that the print-job
// type names. A print asks for the report's sections where the job has them (the student
// report set), then the printer; it counts the pages with one run of the job on the printer's
// metrics, and runs the job again for every page asked for, in the orientation of the job. A
// preview does the same on the preview's pages inside the main frame, which may be resized
// (and maximised where it is wide enough) while the preview is up. The save commands run the
// job's text twin into a text file.
#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>
#include <functional>
#include <memory>

#include "platform/print/print_preview_pane.h"
#include "shell/screens/screen_globals.h"

class QPrinter;
namespace records {
class CDravimoxDoc;
}
namespace shell {
class CDravimoxView;
}

namespace reports {

class ReportDevice;

// The sections of the student report set that the record has results for: the progress
// report always, the skill-check sections with a skill-check result, the latest skill check
// when its date is set, the typing-test sections with a typing-test result.
shell::ReportSectionFlags SectionsEnabledFor(const records::CDravimoxDoc* record);
// The level chart choices after the record: a level without results 0, one with results 2
// when it was chosen, else 1.
void RefreshLevelChartChoice(const records::CDravimoxDoc* record);

// What File > Printing Font opens after its notice (the printing-font dialog); unset, nothing.
void SetPrintingFontChooser(std::function<void()> chooser);

class CReportPrintCycle final : public QObject {
  public:
    // Binds the report commands on the view; the cycle lives as long as the view.
    explicit CReportPrintCycle(shell::CDravimoxView& view);
    ~CReportPrintCycle() override;

    // The view's print overrides, in the order they run.
    // The section choice of the student report set; false ends the print or preview.
    bool OnPreparePrinting(bool preview);
    // The counting pass; the page count is MaxPage() afterwards.
    void OnBeginPrinting(ReportDevice& device);
    void OnPrepareDC(ReportDevice& device);
    void OnPrint(ReportDevice& device, int page);
    void OnEndPrinting();
    int MaxPage() const { return m_maxPage; }

    // The commands.
    void OnFilePrintReport();
    void OnFileViewReport();
    void OnFilePrint(bool askForPrinter);
    void OnFilePrintPreview();
    void OnEndPrintPreview();
    void OnFilePrintSetup();
    void OnFilePrintingFont();
    void OnSaveStudentReport();
    void OnSaveClassReport();
    // File > Print Report is offered on the student's screens and the class rosters.
    bool CanPrintReport() const;

    QPrinter& Printer() { return *m_printer; }
    platform::PrintPreviewPane* Preview() const { return m_preview; }

  private:
    void BindCommands();
    void ApplyOrientation(QPrinter& printer) const;
    void PrintPages();
    void PaintPreview(QPrinter& printer);
    void RunPasses(QPrinter& printer, int firstPage, int lastPage);
    void PrepareFrameForPreview();
    void SaveReport(int printJobType, const std::string& proposedName);
    records::CDravimoxDoc* Record() const;

    shell::CDravimoxView& m_view;
    std::unique_ptr<QPrinter> m_printer;
    QPointer<platform::PrintPreviewPane> m_preview;
    QRect m_savedNormal;
    int m_maxPage = 0;
};

// The cycle of the view, or null when the reports are not installed on it.
CReportPrintCycle* PrintCycleOf(shell::CDravimoxView& view);

}  // namespace reports
