// What the print tests share: a program folder of their own, the main frame and view with the
// reports installed on them and a fixture record as the view's document, report jobs that
// record what they were asked for, and readers of PDF files through poppler's tools.
#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "records/dravimox_doc.h"
#include "records/records_globals.h"
#include "reports/engine/report_engine.h"
#include "reports/print/print_cycle.h"
#include "reports/print/print_jobs.h"
#include "reports/print/report_setup.h"
#include "resources/dialogs/shell_dialogs.h"
#include "resources/menus/shell_menus.h"
#include "shell/app/dravimox_view.h"
#include "shell/app/main_frame.h"
#include "shell/app/tests/app_test_support.h"
#include "shell/dialogs/message_dialogs.h"
#include "shell/screens/screen_globals.h"
#include "shell/screens/testing/fixture_screen.h"
#include "shell/utility/data_folders.h"

namespace reports::testing {

inline records::CResultRec Result(int level, int accuracy, int speed, time_t date) {
    records::CResultRec result;
    result.m_level = level;
    result.m_accuracy = accuracy;
    result.m_speed = speed;
    result.m_seconds = 60;
    result.m_date = date;
    return result;
}

// The program state the print tests start from, and the frame with the reports on its view.
class PrintTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ::setenv("TZ", "UTC", 1);
        ::tzset();
        shell::testing::ResetProgramState();
        resources::RegisterShellMenus();
        resources::RegisterShellDialogs();
        shell::testing::RegisterFixtureScreens();
        RegisterReports();
        ClearReportJobs();
        shell::PrintJobType() = 0;
        shell::ReportOrientation() = 2;
        shell::ReportChoices().fill(1);
        shell::ReportSections().fill(1);
        shell::LevelChartChoice() = {};
        shell::AllowFrameResize() = false;
        m_record.OnNewDocument();
        m_record.m_firstName = "Ann";
        m_record.m_lastName = "Lee";
    }
    void TearDown() override {
        m_frame.reset();
        shell::SetDialogOwnerWindow(nullptr);
        ClearReportJobs();
    }

    // The frame and view; the frame is shown when asked (the preview needs it).
    void MakeFrame(bool show = false) {
        m_frame = std::make_unique<shell::CMainFrameSDI>();
        m_frame->Create();
        m_frame->RemoveMaximizeBox();  // as start-up leaves it
        shell::SetDialogOwnerWindow(m_frame.get());
        View().SetDocument(&m_record);
        if (show) m_frame->show();
    }
    shell::CDravimoxView& View() { return *m_frame->View(); }
    CReportPrintCycle& Cycle() { return *PrintCycleOf(View()); }

    void GiveRecordResults() {
        m_record.AddSkillCheckResult(0, Result(0, 95, 30, 1706800000));
        m_record.AddSkillCheckResult(3, Result(3, 91, 24, 1706900000));
        m_record.m_lastSkillCheck.date = 1706900000;
        m_record.AddTypingTestResult(Result(2, 97, 41, 1707000000));
    }

    std::string TempFile(const std::string& name) const { return m_folder.TempPath() + name; }

    shell::testing::ProgramFolder m_folder;
    records::CDravimoxDoc m_record;
    std::unique_ptr<shell::CMainFrameSDI> m_frame;
};

// A report job that writes a few lines and records the sections in force at every run.
struct RecordingJob {
    std::vector<shell::ReportSectionFlags> sectionsSeen;
    int lines = 3;

    ReportJob Job() {
        return ReportJob{[this] { Run(); }, [this] { Run(); }};
    }
    void Run() {
        sectionsSeen.push_back(shell::ReportSections());
        for (int i = 0; i < lines; ++i) {
            ReportWriteText("line " + std::to_string(i),
                            {ReportColumnX(0), 0, ReportColumnX(40), 0}, kAlignLeft, kLineEnd);
        }
    }
};

// The output of a command line (poppler's tools); empty when it could not run.
inline std::string CommandOutput(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(120000) || process.exitCode() != 0) return {};
    return process.readAllStandardOutput().toStdString();
}

// A value of pdfinfo's output ("Pages", "Page size").
inline std::string PdfInfo(const std::string& path, const std::string& key) {
    const std::string info = CommandOutput("pdfinfo", {QString::fromStdString(path)});
    const size_t at = info.find(key + ":");
    if (at == std::string::npos) return {};
    const size_t start = info.find_first_not_of(' ', at + key.size() + 1);
    return info.substr(start, info.find('\n', start) - start);
}

inline std::string PdfPageText(const std::string& path, int page) {
    const QString number = QString::number(page);
    return CommandOutput(
        "pdftotext", {"-layout", "-f", number, "-l", number, QString::fromStdString(path), "-"});
}

// One page rendered at the resolution; saved to DRAVIMOX_GRAB_DIR as well when it is set.
inline QImage RenderPdfPage(const std::string& path, int page, int dpi, const QString& grabName) {
    QTemporaryDir dir;
    const QString prefix = dir.filePath("page");
    const QString number = QString::number(page);
    CommandOutput("pdftoppm", {"-r", QString::number(dpi), "-png", "-f", number, "-l", number,
                               "-singlefile", QString::fromStdString(path), prefix});
    QImage image(prefix + ".png");
    const QString grabs = qEnvironmentVariable("DRAVIMOX_GRAB_DIR");
    if (!grabs.isEmpty() && !grabName.isEmpty()) image.save(grabs + "/" + grabName + ".png");
    return image;
}

}  // namespace reports::testing
