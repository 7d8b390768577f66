// The real program with the real student report set: a student on the main menu chooses
// File > View Report..., two levels under Levels..., pages through the whole preview and
// closes it, back on the main menu.
#include <gtest/gtest.h>

#include <QDir>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include "management/startup/tests/running_program.h"
#include "platform/core/filesystem.h"
#include "platform/print/print_preview_pane.h"
#include "platform/ui/testing/scripted_modals.h"
#include "records/dravimox_doc.h"
#include "reports/print/print_cycle.h"
#include "reports/print/report_setup.h"
#include "reports/print/tests/print_test_support.h"
#include "reports/student/student_report.h"
#include "resources/ids/commands.h"
#include "resources/ids/controls.h"
#include "resources/ids/dialogs.h"
#include "resources/ids/screens.h"
#include "shell/screens/screen_globals.h"

namespace reports {
namespace {

using platform::testing::ModalScript;

constexpr int kIdcStartupNext = 26203;

// A minute's result whose keys make the speed again.
records::CResultRec Scored(int level, int accuracy, int wpm, time_t date) {
    records::CResultRec result = testing::Result(level, accuracy, wpm, date);
    result.m_nonErrors = wpm * 5;
    return result;
}

// The display (under a real X server) or the window, into DRAVIMOX_GRAB_DIR when it is set.
void SaveGrab(QWidget& window, const QString& name) {
    const QString folder = qEnvironmentVariable("DRAVIMOX_GRAB_DIR");
    if (folder.isEmpty()) return;
    const QString path = QDir(folder).filePath("student-walk-" + name + ".png");
    if (QGuiApplication::platformName() == "xcb") {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        // The preview lays its pages out from posted events: deliver them, paint, and let the
        // painting reach the display before it is grabbed.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        window.repaint();
        QCoreApplication::processEvents();
        QGuiApplication::primaryScreen()->grabWindow(0).save(path);
    } else {
        window.grab().save(path);
    }
}

class StudentReportWalkTest : public management::testing::RunningProgramTest {
  protected:
    void SetUp() override {
        RunningProgramTest::SetUp();
        ::setenv("TZ", "UTC", 1);
        ::tzset();
        RegisterReports();
        shell::ReportChoices().fill(1);
        shell::LevelChartChoice() = {};
    }

    // A student with skill checks at levels 1, 4 and 6 and two typing tests.
    std::string WriteRecord() {
        const std::string folder = m_folder.ManagementFolder() + "GENERAL/";
        platform::CreateDirectories(folder);
        records::CDravimoxDoc doc;
        doc.m_firstName = "Ann";
        doc.m_lastName = "Lee";
        doc.m_noPassword = 1;
        doc.m_lessonProgress[0] = 1706700000;
        doc.m_lessonProgress[1] = 4;
        for (int i = 0; i < 3; ++i)
            doc.AddSkillCheckResult(0, Scored(0, 93 + i, 25 + i, 1706800000 + i * 86400));
        doc.AddSkillCheckResult(3, Scored(3, 91, 24, 1706900000));
        doc.AddSkillCheckResult(5, Scored(5, 96, 28, 1706950000));
        doc.m_lastSkillCheck.level = 5;
        doc.m_lastSkillCheck.date = 1706950000;
        doc.AddTypingTestResult(Scored(2, 97, 41, 1707000000));
        doc.AddTypingTestResult(Scored(2, 98, 43, 1707100000));
        EXPECT_EQ(doc.SaveRecord(folder + "FILE1000.DX4"), 0);
        return folder + "FILE1000.DX4";
    }

    CReportPrintCycle& Cycle() { return *PrintCycleOf(View()); }
};

TEST_F(StudentReportWalkTest, AStudentViewsTheReportWithTwoLevelChartsAndComesBack) {
    const std::string record = WriteRecord();
    {
        ModalScript firstRun;
        firstRun.OnText("is being run for the first").Press(platform::kIdOk).Repeatedly();
        Start({record});
    }
    Click(kIdcStartupNext);
    ASSERT_TRUE(WaitForScreen(kScreenMainMenu));
    shell::CMainFrameSDI& frame = *m_app->MainFrame();
    const QSize before = frame.size();
    SaveGrab(frame, "main-menu");
    {
        ModalScript script;
        script.OnDialog(kIddViewReports).Press(kIdcChooseLevels).Press(platform::kIdOk);
        script.OnDialog(kIddPrintLevels)
            .Check(kIdcFirstLevelBox + 0)
            .Check(kIdcFirstLevelBox + 5)
            .Press(platform::kIdOk);
        Choose(kCmdShowReport);
        EXPECT_TRUE(script.WasShown(kIddPrintLevels));
    }
    EXPECT_EQ(shell::LevelChartChoice()[0], shell::kLevelChartChosen);
    EXPECT_EQ(shell::LevelChartChoice()[3], shell::kLevelChartNotChosen);
    EXPECT_EQ(shell::LevelChartChoice()[5], shell::kLevelChartChosen);
    platform::PrintPreviewPane* pane = Cycle().Preview();
    ASSERT_NE(pane, nullptr);
    // Progress report, overall chart, two level charts, then the four later sections.
    EXPECT_GE(pane->PageCount(), 8);
    EXPECT_EQ(pane->PageCount(), Cycle().MaxPage());
    auto* next = pane->findChild<QPushButton*>(QStringLiteral("NextPage"));
    ASSERT_NE(next, nullptr);
    for (int page = 1; page <= pane->PageCount(); ++page) {
        EXPECT_EQ(pane->CurrentPage(), page);
        SaveGrab(frame, QString("preview-page-%1").arg(page));
        if (page < pane->PageCount()) next->click();
    }
    pane->findChild<QPushButton*>(QStringLiteral("Close"))->click();
    EXPECT_EQ(Cycle().Preview(), nullptr);
    EXPECT_EQ(frame.size(), before);
    EXPECT_EQ(View().CurrentScreenId(), kScreenMainMenu);
    SaveGrab(frame, "main-menu-after");
    Stop();
}

}  // namespace
}  // namespace reports
