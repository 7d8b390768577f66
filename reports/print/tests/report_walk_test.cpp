// The real program, as a student uses it: a record named on the command line, the main menu,
// then File > View Report... with Levels..., the pages of the preview, and File > Print
// Report... into a PDF, at both display sizes.
#include <gtest/gtest.h>

#include <QDir>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include "management/startup/tests/running_program.h"
#include "platform/core/filesystem.h"
#include "platform/print/print_preview_pane.h"
#include "platform/print/testing/print_dialog_answers.h"
#include "platform/ui/testing/scripted_modals.h"
#include "records/dravimox_doc.h"
#include "reports/print/print_cycle.h"
#include "reports/print/print_jobs.h"
#include "reports/print/report_setup.h"
#include "reports/print/testing/test_report_job.h"
#include "reports/print/tests/print_test_support.h"
#include "resources/ids/commands.h"
#include "resources/ids/controls.h"
#include "resources/ids/dialogs.h"
#include "resources/ids/screens.h"
#include "shell/screens/screen_globals.h"

namespace reports {
namespace {

using platform::testing::ModalScript;
using platform::testing::PrintDialogAnswers;
using shell::testing::ScopedEnv;

// The control that leads from the first screen to the main menu.
constexpr int kIdcStartupNext = 26203;

// What the display shows, for a person to look at when DRAVIMOX_GRAB_DIR names a folder: the
// whole display on a real one, else the window.
void SaveGrab(QWidget& window, const QString& name) {
    // Without the variable nothing is shown or saved, so an ordinary run skips all the waiting
    // below.
    const QString folder = qEnvironmentVariable("DRAVIMOX_GRAB_DIR");
    if (folder.isEmpty()) return;
    const QString path = QDir(folder).filePath(
        QString("walk-%1-%2.png").arg(qEnvironmentVariable("DRAVIMOX_SCREEN"), name));
    if (QGuiApplication::platformName() == "xcb") {
        // A failed ASSERT returns from this function only; the failure is recorded and the walk
        // goes on.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        window.repaint();
        // Window 0 means the whole screen, so a dialog is grabbed together with the frame behind
        // it.
        QGuiApplication::primaryScreen()->grabWindow(0).save(path);
    } else {
        window.grab().save(path);
    }
}

// Grabs every dialog as it opens, then lets the hook before it answer.
class GrabbedModals final : public platform::ModalHook {
  public:
    // Like any hook that passes requests on, this must be created after the script and destroyed
    // before it.
    GrabbedModals() : m_previous(platform::InstallModalHook(this)) {}
    ~GrabbedModals() override { platform::InstallModalHook(m_previous); }
    platform::ModalAnswer Answer(const platform::ModalRequest& request) override {
        // A request may come without a widget; it then goes straight on to the script.
        if (request.widget) {
            request.widget->show();
            SaveGrab(*request.widget, QString("dialog-%1").arg(request.dialogId));
        }
        return m_previous->Answer(request);
    }

  private:
    platform::ModalHook* m_previous;
};

// Runs the started program with one report job in place of the real ones. RegisterReports comes
// first, then the jobs are cleared and the test job is registered for the student reports, so the
// page counts depend on that job alone.
class ReportWalkTest : public management::testing::RunningProgramTest {
  protected:
    void SetUp() override {
        RunningProgramTest::SetUp();
        ::setenv("TZ", "UTC", 1);
        ::tzset();
        RegisterReports();
        ClearReportJobs();
        RegisterReportJob(shell::kPrintJobStudentReports, {[] { testing::RunTestReportJob(); },
                                                           [] { testing::RunTestReportJob(); }});
        shell::ReportChoices().fill(1);
        shell::LevelChartChoice() = {};
    }
    // The base class finishes with the program before the jobs it might still use are cleared.
    void TearDown() override {
        RunningProgramTest::TearDown();
        ClearReportJobs();
    }

    // A student with skill checks at levels 1 and 4 and a typing test.
    std::string WriteRecord() {
        const std::string folder = m_folder.ManagementFolder() + "GENERAL/";
        platform::CreateDirectories(folder);
        records::CDravimoxDoc doc;
        doc.m_firstName = "Ann";
        doc.m_lastName = "Lee";
        doc.m_noPassword = 1;
        // Level indexes start at 0, so 0 and 3 are levels 1 and 4. The index passed and the level
        // inside the result agree.
        doc.AddSkillCheckResult(0, testing::Result(0, 95, 30, 1706800000));
        doc.AddSkillCheckResult(3, testing::Result(3, 91, 24, 1706900000));
        // Repeats the level and date of the later of the two results above.
        doc.m_lastSkillCheck.level = 3;
        doc.m_lastSkillCheck.date = 1706900000;
        doc.AddTypingTestResult(testing::Result(2, 97, 41, 1707000000));
        // EXPECT and not ASSERT, because ASSERT cannot be used in a function that returns a value.
        EXPECT_EQ(doc.SaveRecord(folder + "FILE1000.DX4"), 0);
        return folder + "FILE1000.DX4";
    }

    CReportPrintCycle& Cycle() { return *PrintCycleOf(View()); }
};

TEST_F(ReportWalkTest, AStudentViewsAndPrintsTheReportFromTheMainMenu) {
    // Each pass starts and stops the program once. Whatever a pass changes must be undone at its
    // end, or the second size would start from the first one's state.
    for (const char* screen : {"1024x768", "800x600"}) {
        ScopedEnv size("DRAVIMOX_SCREEN", screen);
        {
            // This script lives only through the start; the later steps install their own. The
            // first-run message may come more than once, hence Repeatedly.
            ModalScript firstRun;
            firstRun.OnText("is being run for the first").Press(platform::kIdOk).Repeatedly();
            Start({WriteRecord()});
        }
        // The first screen started every report choice afresh.
        EXPECT_EQ(shell::ReportChoices(), (shell::ReportSectionFlags{1, 1, 1, 1, 1, 1, 1}));
        EXPECT_EQ(shell::LevelChartChoice(), shell::LevelChartChoices{});
        Click(kIdcStartupNext);
        ASSERT_TRUE(WaitForScreen(kScreenMainMenu));
        shell::CMainFrameSDI& frame = *m_app->MainFrame();
        // Taken before the preview opens, since the frame may be resized while it is up and must
        // return to this size.
        const QSize before = frame.size();
        SaveGrab(frame, "main-menu");
        {
            ModalScript script;
            GrabbedModals grabs;
            // Both dialogs are scripted before the command is chosen, because the levels dialog
            // opens from inside the first one. Pressing Levels... brings it up, and OK on the
            // first dialog follows once it has closed.
            script.OnDialog(kIddViewReports).Press(kIdcChooseLevels).Press(platform::kIdOk);
            script.OnDialog(kIddPrintLevels).Check(kIdcFirstLevelBox + 3).Press(platform::kIdOk);
            Choose(kCmdShowReport);
            EXPECT_TRUE(script.WasShown(kIddPrintLevels));
        }
        // Only the box at offset 3 was ticked, so entry 3 is chosen. Entry 0 is not, although the
        // record has a result at that level too.
        EXPECT_EQ(shell::LevelChartChoice()[0], shell::kLevelChartNotChosen) << screen;
        EXPECT_EQ(shell::LevelChartChoice()[3], shell::kLevelChartChosen) << screen;
        platform::PrintPreviewPane* pane = Cycle().Preview();
        ASSERT_NE(pane, nullptr) << screen;
        EXPECT_TRUE(shell::AllowFrameResize());
        EXPECT_EQ(pane->PageCount(), Cycle().MaxPage());
        SaveGrab(frame, "preview-page-1");
        // The buttons are found by object name, so renaming them in the pane breaks this test.
        pane->findChild<QPushButton*>(QStringLiteral("NextPage"))->click();
        // Pages count from 1, so one step forward needs a report of at least two pages.
        EXPECT_EQ(pane->CurrentPage(), 2);
        SaveGrab(frame, "preview-page-2");
        pane->findChild<QPushButton*>(QStringLiteral("Close"))->click();
        EXPECT_EQ(Cycle().Preview(), nullptr);
        EXPECT_FALSE(shell::AllowFrameResize());
        EXPECT_EQ(frame.size(), before) << screen << ": back at its size";
        EXPECT_EQ(View().CurrentScreenId(), kScreenMainMenu);

        const std::string pdf = m_folder.TempPath() + "report.pdf";
        {
            ModalScript script;
            // Answers the print dialog with a PDF file, while the script answers the program's own
            // dialog before it.
            PrintDialogAnswers printer;
            GrabbedModals grabs;
            script.OnDialog(kIddPrintReports).Press(platform::kIdOk);
            printer.PrintToPdf(pdf);
            Choose(kCmdPrintReport);
        }
        // PdfInfo gives an empty string when the tool fails or the key is missing, so that fails
        // the comparison as well.
        EXPECT_EQ(testing::PdfInfo(pdf, "Pages"), std::to_string(Cycle().MaxPage())) << screen;
        // Cleared so that the ones expected after the next start cannot be left over from this
        // pass.
        shell::ReportChoices().fill(0);
        Stop();
        shell::testing::ResetProgramState();
    }
}

}  // namespace
}  // namespace reports
