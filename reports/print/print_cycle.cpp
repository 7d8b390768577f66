/*
 * Turns the report commands into printed pages, previews and text files. The student report
 * commands set the global orientation and print-job type; a page run then passes through
 * OnPreparePrinting, OnBeginPrinting, OnPrepareDC and OnPrint for each page, and OnEndPrinting.
 * OnBeginPrinting runs the job once on a device without a painter to get the page count, and
 * OnPrint runs it again with the number of the page to draw. Printing and preview share RunPasses,
 * which needs that counting run first. Text exports skip the pages and run the job's text routine
 * into a TextExportDevice.
 */
#include "reports/print/print_cycle.h"

#include <QPainter>
#include <QPrinter>

#include "platform/core/errors.h"
#include "platform/print/print_preview_pane.h"
#include "platform/print/report_printer.h"
#include "platform/ui/modal.h"
#include "platform/ui/screen.h"
#include "platform/ui/standard_dialogs.h"
#include "records/dravimox_doc.h"
#include "records/records_globals.h"
#include "reports/dialogs/report_choice_dialogs.h"
#include "reports/engine/painter_device.h"
#include "reports/engine/report_engine.h"
#include "reports/engine/text_export_device.h"
#include "reports/print/print_jobs.h"
#include "reports/print/report_file.h"
#include "resources/ids/commands.h"
#include "resources/ids/screens.h"
#include "resources/ids/strings.h"
#include "shell/app/dravimox_view.h"
#include "shell/app/main_frame.h"
#include "shell/dialogs/message_dialogs.h"
#include "shell/elements/element_support.h"
#include "shell/utility/texts.h"
#include "shell/utility/vocabulary.h"

namespace reports {
namespace {

// The operation a full disk is reported for.
constexpr const char* kSaveReportTag = "save report";
constexpr int kPortrait = 1;
constexpr int kLandscape = 2;
// The sections of the skill-check report screens' and typing-test report screens' jobs.
constexpr int kLatestSkillCheckSection = 2;
// Both values are zero-based places in the section flags: 2 is the third flag, 5 the sixth.
constexpr int kLatestTypingTestSection = 5;

std::function<void()>& PrintingFontChooser() {
    static std::function<void()> chooser;
    return chooser;
}

// The frames of displays 800 pixels wide or narrower already fill the screen: they are
// neither maximised nor resized back for a preview.
bool NarrowFrame() {
    // The test goes by the frame width chosen for the screen, not by the screen width itself.
    const int width = shell::FrameGeometryFor(platform::ScreenSize().width()).width;
    return width == 796 || width == 636;
}

// A type without a page routine is passed over without an error.
void RunJob(int printJobType) {
    if (const ReportJobRoutine* job = PageJobFor(printJobType)) (*job)();
}

}  // namespace

// The flags go by position: 0 is on even without a record, 1 and 6 need a skill-check result at
// some level, 2 a dated last skill check, 3 to 5 a typing test. A record with two typing tests and
// nothing else gives {1, 0, 0, 1, 1, 1, 0}.
shell::ReportSectionFlags SectionsEnabledFor(const records::CDravimoxDoc* record) {
    shell::ReportSectionFlags enabled{1, 0, 0, 0, 0, 0, 0};
    if (!record) return enabled;
    int skillChecks = 0;
    for (int level = 0; level < shell::LevelCount(); ++level)
        skillChecks += record->GetSkillCheckCount(level);
    const int skill = skillChecks > 0 ? 1 : 0;
    const int forum = record->GetTypingTestCount() > 0 ? 1 : 0;
    return {1, skill, record->m_lastSkillCheck.date != 0 ? 1 : 0, forum, forum, forum, skill};
}

// Updates the shared choices in place, so a level stays chosen for as long as it has results. A
// level that has dropped to 0 and then gets results comes back as 1, not as 2.
void RefreshLevelChartChoice(const records::CDravimoxDoc* record) {
    shell::LevelChartChoices& choices = shell::LevelChartChoice();
    // The smaller count bounds the loop, so it runs past neither the levels nor the choices.
    const int levels = std::min<int>(shell::LevelCount(), static_cast<int>(choices.size()));
    for (int level = 0; level < levels; ++level) {
        int& choice = choices[static_cast<size_t>(level)];
        if (!record || record->GetSkillCheckCount(level) == 0) {
            choice = shell::kLevelChartNoResults;
        } else if (choice != shell::kLevelChartChosen) {
            choice = shell::kLevelChartNotChosen;
        }
    }
}

void SetPrintingFontChooser(std::function<void()> chooser) {
    PrintingFontChooser() = std::move(chooser);
}

// Looks through the view's direct children, where the constructor puts the cycle by naming the
// view as parent. The class has no Q_OBJECT macro, which qobject_cast would need, hence
// dynamic_cast.
CReportPrintCycle* PrintCycleOf(shell::CDravimoxView& view) {
    for (QObject* child : view.children()) {
        if (auto* cycle = dynamic_cast<CReportPrintCycle*>(child)) return cycle;
    }
    return nullptr;
}

CReportPrintCycle::CReportPrintCycle(shell::CDravimoxView& view)
    : QObject(&view), m_view(view), m_printer(platform::MakeReportPrinter()) {
    setObjectName(QStringLiteral("ReportPrintCycle"));
    BindCommands();
}

// The pane paints on m_printer, so it is deleted here, before the members go. The QPointer is null
// if the pane has already been destroyed elsewhere, which prevents a second deletion.
CReportPrintCycle::~CReportPrintCycle() {
    if (m_preview) delete m_preview.data();
}

void CReportPrintCycle::BindCommands() {
    const auto bind = [this](int id, std::function<void()> action) {
        m_view.BindCommand(id,
                           [action = std::move(action)](const platform::Command&) { action(); });
    };
    bind(kCmdPrintReport, [this] { OnFilePrintReport(); });
    bind(kCmdPrintStudentReport, [this] { OnFilePrintReport(); });
    bind(kCmdShowReport, [this] { OnFileViewReport(); });
    bind(kCmdSaveStudentReport, [this] { OnSaveStudentReport(); });
    bind(kCmdSaveClassReport, [this] { OnSaveClassReport(); });
    bind(kCmdFilePrintingFont, [this] { OnFilePrintingFont(); });
    bind(kCmdFilePrintPreview, [this] { OnFilePrintPreview(); });
    bind(kCmdFilePrint, [this] { OnFilePrint(true); });
    bind(kCmdFilePrintDirect, [this] { OnFilePrint(false); });
    bind(kCmdFilePageSetup, [this] { OnFilePrintSetup(); });
    // The other commands get no state handler here.
    m_view.BindUpdate(kCmdPrintReport,
                      [this](platform::CommandState& state) { state.Enable(CanPrintReport()); });
    // Screens and commands ask the main window to print or preview: the frame hands those to
    // the view.
    if (shell::CMainFrameSDI* frame = m_view.Frame()) {
        for (const int id : {kCmdFilePrint, kCmdFilePrintDirect, kCmdFilePrintPreview}) {
            frame->BindCommand(id, [this](const platform::Command& command) {
                platform::SendCommand(&m_view, command.id, command.high, command.source);
            });
        }
    }
}

records::CDravimoxDoc* CReportPrintCycle::Record() const { return m_view.GetDocument(); }

// The first test relies on the numbering of the screen ids: a new screen numbered above
// kScreenMainMenu is accepted without a change here, while one below it has to be listed by name.
bool CReportPrintCycle::CanPrintReport() const {
    const int screen = m_view.CurrentScreenId();
    return screen >= kScreenMainMenu || screen == kScreenManageClass ||
           screen == kScreenManageClassGeneral;
}

// The print overrides ---------------------------------------------------------------------

bool CReportPrintCycle::OnPreparePrinting(bool preview) {
    // A preparation registered for the type runs first; when it answers false, no section dialog
    // opens.
    if (const std::function<bool()>* prepare = PrepareJobFor(shell::PrintJobType())) {
        if (*prepare && !(*prepare)()) return false;
    }
    // The one-section types have nothing to choose; OnBeginPrinting sets their flag.
    if (shell::PrintJobType() != shell::kPrintJobStudentReports) return true;
    QWidget* owner = m_view.Frame();
    std::unique_ptr<CReportChoiceDialog> dialog;
    if (preview) {
        dialog = std::make_unique<CViewReports>(owner);
    } else {
        dialog = std::make_unique<CPrintReports>(owner);
    }
    dialog->SetDialogFont(shell::Arial19Font());
    dialog->SetSections(shell::ReportChoices());
    // Level choices and enabled sections are worked out again for each dialog, because the record
    // or its results may differ from last time.
    RefreshLevelChartChoice(Record());
    dialog->SetEnabled(SectionsEnabledFor(Record()));
    if (dialog->DoModal() != platform::kIdOk) return false;
    shell::ReportChoices() = dialog->Sections();
    // ReportChoices keeps the answer for the next dialog, while ReportSections is the working set
    // that a one-section job overwrites. They are read after OK, so a cancel leaves both as they
    // were.
    shell::ReportSections() = shell::ReportChoices();
    return true;
}

void CReportPrintCycle::OnBeginPrinting(ReportDevice& device) {
    Report().reportFont.reset();
    ReportPageSetup(0, 0, 1, device);
    const int type = shell::PrintJobType();
    if (type == shell::kPrintJobSkillCheckSection || type == shell::kPrintJobTypingTestSection) {
        // One flag is left on: the skill-check type gives {0, 0, 1, 0, 0, 0, 0}, the typing-test
        // type {0, 0, 0, 0, 0, 1, 0}. The sections stored in ReportChoices are not touched.
        shell::ReportSections().fill(0);
        shell::ReportSections()[type == shell::kPrintJobSkillCheckSection
                                    ? kLatestSkillCheckSection
                                    : kLatestTypingTestSection] = 1;
    }
    JobRecord() = Record();
    RunJob(type);
    // The counter is cut to its low 16 bits, so 3 stays 3 and 65536 would become 0.
    m_maxPage = Report().pageCounter & 0xFFFF;
}

// The page device is not the one used for counting, so the report font has to be selected on it
// again.
void CReportPrintCycle::OnPrepareDC(ReportDevice& device) {
    if (Report().reportFont) device.SelectFont(*Report().reportFont);
    ReportPageSetup(0, 1, 1, device);
}

// Runs the job from its start for each page: a three-page report runs four times, once to count
// and three times to print. The job has to lay out its text the same way each time, or the pages
// would no longer match the count.
void CReportPrintCycle::OnPrint(ReportDevice& device, int page) {
    if (Report().reportFont) device.SelectFont(*Report().reportFont);
    Report().pageToDraw = page;
    JobRecord() = Record();
    RunJob(shell::PrintJobType());
}

// Closes what OnBeginPrinting opened, and so runs on each way out: an empty page range, a painter
// that does not start, and the normal end. The device gets its earlier font back before the report
// font is dropped.
void CReportPrintCycle::OnEndPrinting() {
    ReportContext& report = Report();
    if (report.reportFont) {
        if (report.device && report.savedFont) report.device->SelectFont(*report.savedFont);
        report.reportFont.reset();
    }
    EndReport();
}

// Printing --------------------------------------------------------------------------------

void CReportPrintCycle::OnFilePrintReport() {
    // OnFilePrint reads both globals, so they are set before the command is sent.
    shell::ReportOrientation() = kLandscape;
    shell::PrintJobType() = shell::kPrintJobStudentReports;
    platform::SendCommand(&m_view, kCmdFilePrint);
}

// Without askForPrinter just the printer dialog is skipped; the preparation and the section choice
// still run.
void CReportPrintCycle::OnFilePrint(bool askForPrinter) {
    // The preview uses the same printer object, so it is closed before the print changes or draws
    // on it.
    if (m_preview) OnEndPrintPreview();
    if (!PageJobFor(shell::PrintJobType())) return;
    if (!OnPreparePrinting(false)) return;
    if (askForPrinter && !platform::RunPrintDialog(*m_printer, m_view.Frame())) return;
    PrintPages();
}

// A report's orientation is a 16-bit value: 1 portrait, 2 landscape; the printer keeps its
// own for any other.
void CReportPrintCycle::ApplyOrientation(QPrinter& printer) const {
    // The mask keeps the low 16 bits, so 65538 (0x10002) counts as 2, landscape.
    const int orientation = shell::ReportOrientation() & 0xFFFF;
    if (orientation == kPortrait || orientation == kLandscape)
        platform::SetPrinterLandscape(printer, orientation == kLandscape);
}

void CReportPrintCycle::PrintPages() {
    // The orientation comes before the counting run, because the page's shape decides how much
    // fits on it and so the page count.
    ApplyOrientation(*m_printer);
    PainterDevice counting(*m_printer, nullptr);
    OnBeginPrinting(counting);
    const platform::PageSpan pages = platform::PagesToPrint(*m_printer, m_maxPage);
    // With no page to print the painter is never begun, but the report opened for counting still
    // has to be closed.
    if (pages.Empty()) {
        OnEndPrinting();
        return;
    }
    RunPasses(*m_printer, pages.first, pages.last);
}

// Ends the report itself on both paths, so a caller must not call OnEndPrinting afterwards.
void CReportPrintCycle::RunPasses(QPrinter& printer, int firstPage, int lastPage) {
    QPainter painter;
    if (!painter.begin(&printer)) {
        // The report is closed before the message box opens, so no report state stays open while
        // the box waits.
        OnEndPrinting();
        platform::ShowMessageBox(shell::LoadPlainString(kIdsReportNotPrinted),
                                 platform::MessageButtons::kOk, platform::MessageIcon::kStop, 1, {},
                                 m_view.Frame());
        return;
    }
    PainterDevice device(printer, &painter);
    for (int page = firstPage; page <= lastPage; ++page) {
        // Beginning the painter has already started the first sheet; pages 2 to 4 therefore need
        // two calls, not three.
        if (page > firstPage) printer.newPage();
        OnPrepareDC(device);
        OnPrint(device, page);
    }
    // This comes before painter.end() because restoring the font still goes through the device
    // that uses the painter.
    OnEndPrinting();
    painter.end();
}

void CReportPrintCycle::OnFilePrintSetup() {
    platform::RunPageSetupDialog(*m_printer, m_view.Frame());
}

void CReportPrintCycle::OnFilePrintingFont() {
    const int answer = platform::ShowMessageBox(
        shell::LoadPlainString(kIdsPrintingFontNotice), platform::MessageButtons::kOkCancel,
        platform::MessageIcon::kNone, 1, {}, m_view.Frame());
    if (answer == platform::kIdOk && PrintingFontChooser()) PrintingFontChooser()();
}

// The preview ---------------------------------------------------------------------------

void CReportPrintCycle::OnFileViewReport() {
    shell::ReportOrientation() = kLandscape;
    shell::PrintJobType() = shell::kPrintJobStudentReports;
    shell::AllowFrameResize() = true;
    OnFilePrintPreview();
}

void CReportPrintCycle::OnFilePrintPreview() {
    if (m_preview || !PageJobFor(shell::PrintJobType())) return;
    // The frame is changed before the section dialog opens, so a cancelled dialog also goes
    // through OnEndPrintPreview to change it back.
    PrepareFrameForPreview();
    if (!OnPreparePrinting(true)) {
        OnEndPrintPreview();
        return;
    }
    ApplyOrientation(*m_printer);
    auto* pane = new platform::PrintPreviewPane(
        *m_printer, [this](QPrinter& printer) { PaintPreview(printer); });
    pane->SetOnClose([this] { OnEndPrintPreview(); });
    // The print takes the usual path after the preview has closed, so the student report set asks
    // for its sections again.
    pane->SetOnPrint([this] {
        OnEndPrintPreview();
        OnFilePrint(true);
    });
    m_preview = pane;
    if (shell::CMainFrameSDI* frame = m_view.Frame()) {
        frame->ShowInPlaceOfView(pane);
    } else {
        pane->show();
    }
}

// Each painting counts afresh on the printer the pane passes in, so the page count fits that
// printer's present page setup.
void CReportPrintCycle::PaintPreview(QPrinter& printer) {
    PainterDevice counting(printer, nullptr);
    OnBeginPrinting(counting);
    RunPasses(printer, 1, m_maxPage);
}

void CReportPrintCycle::PrepareFrameForPreview() {
    shell::AllowFrameResize() = true;
    shell::CMainFrameSDI* frame = m_view.Frame();
    if (!frame) return;
    frame->ApplyResizeRule();
    if (!NarrowFrame()) frame->AddMaximizeBox();
    // Of the saved rectangle only the top left corner is used again; the size comes from
    // FrameFixedSize.
    m_savedNormal = frame->normalGeometry().isValid() ? frame->normalGeometry() : frame->geometry();
}

// Also called when no pane was made, after a cancelled preparation; the frame is then still put
// back.
void CReportPrintCycle::OnEndPrintPreview() {
    shell::CMainFrameSDI* frame = m_view.Frame();
    if (m_preview) {
        if (frame) frame->ShowView();
        m_preview->hide();
        // The call can come from the pane's own close or print callback, so the pane may not be
        // deleted until that callback has returned. Clearing m_preview at once lets a new print or
        // preview start without waiting for the deletion.
        m_preview->deleteLater();
        m_preview = nullptr;
    }
    shell::AllowFrameResize() = false;
    if (!frame) return;
    if (!NarrowFrame() && frame->isVisible()) {
        frame->showNormal();
        frame->setGeometry(QRect(m_savedNormal.topLeft(), shell::FrameFixedSize()));
    }
    frame->RemoveMaximizeBox();
    frame->ApplyResizeRule();
}

// Text exports ----------------------------------------------------------------------------

void CReportPrintCycle::OnSaveStudentReport() {
    const records::CDravimoxDoc* record = Record();
    SaveReport(shell::kPrintJobStudentReports,
               record ? ProposedReportFileName(record->m_firstName + " " + record->m_lastName)
                      : std::string());
}

void CReportPrintCycle::OnSaveClassReport() {
    SaveReport(shell::kPrintJobClassStatus, ProposedReportFileName(records::CurrentClass().m_name));
}

// The printJobType argument picks the text routine; the global print-job type is set to the
// student report set for either export. A cancelled file dialog writes nothing, though both
// globals have changed by then.
void CReportPrintCycle::SaveReport(int printJobType, const std::string& proposedName) {
    shell::ReportOrientation() = kLandscape;
    shell::PrintJobType() = shell::kPrintJobStudentReports;
    platform::FileChoice choice;
    choice.caption = shell::LoadPlainString(kIdsSaveReportTitle);
    choice.filters = {{shell::LoadPlainString(kIdsReportFilterName),
                       shell::LoadPlainString(kIdsReportFilterPattern)}};
    choice.initialPath = proposedName;
    choice.defaultSuffix = "txt";
    const std::optional<std::string> path = platform::ChooseSaveFile(choice, m_view.Frame());
    if (!path) return;
    TextExportDevice file;
    BeginTextReport(file);
    JobRecord() = Record();
    if (const ReportJobRoutine* job = TextJobFor(printJobType)) (*job)();
    EndReport();
    // The export is complete before it replaces the chosen file; a failure is always told.
    const int result = WriteReportFile(*path, file.Text());
    if (result == platform::kErrorDiskFull) {
        shell::ReportWriteError(0, kSaveReportTag, shell::kMessageOk, shell::kMessageOk);
    } else if (result != 0) {
        shell::ReportFileError(*path, result);
    }
}

}  // namespace reports
