/*
 * Drives the print cycle by its own calls and by menu commands, and checks which job runs, how
 * often, and with which sections. The direct tests go through begin, prepare, print and end on a
 * recording device; the others send commands and answer the dialogs from a script. Job type,
 * sections, section choices and level choices are shared state, so a test sets what it depends on
 * before it starts a print. A job runs once in full to count the pages and once more for each page
 * printed, which is why the tests count runs as well as output.
 */
#include "reports/print/print_cycle.h"

#include <gtest/gtest.h>

#include <QPrinter>
#include <QTest>

#include "platform/print/testing/print_dialog_answers.h"
#include "platform/ui/testing/scripted_modals.h"
#include "reports/dialogs/report_choice_dialogs.h"
#include "reports/engine/testing/recording_device.h"
#include "reports/print/tests/print_test_support.h"
#include "resources/ids/commands.h"
#include "resources/ids/controls.h"
#include "resources/ids/dialogs.h"
#include "resources/ids/screens.h"

namespace reports {
namespace {

using platform::testing::ModalScript;
using platform::testing::PrintDialogAnswers;
using shell::ReportSectionFlags;
using testing::RecordingJob;
using testing::Result;

// Adds nothing to the base fixture. Tests that need a job register it themselves before they make
// the frame.
class PrintCycleTest : public testing::PrintTest {};

TEST_F(PrintCycleTest, EachTypeRunsItsJobAndOtherTypesPrintNothing) {
    // Collects the type under which each run was registered, which shows both the job chosen and
    // the number of runs.
    std::vector<int> ran;
    for (const int type : {1, 2, 3, 4, 7}) {
        ASSERT_TRUE(RegisterReportJob(type, {[&ran, type] { ran.push_back(type); }, {}}));
    }
    EXPECT_FALSE(RegisterReportJob(5, {[] {}, {}})) << "5 and 6 print type 1's job";
    MakeFrame();
    const struct {
        int type;
        std::vector<int> jobs;
        ReportSectionFlags sections;
    } kCases[] = {
        {0, {}, {1, 1, 1, 1, 1, 1, 1}},  {1, {1}, {1, 1, 1, 1, 1, 1, 1}},
        {2, {2}, {1, 1, 1, 1, 1, 1, 1}}, {3, {3}, {1, 1, 1, 1, 1, 1, 1}},
        {4, {4}, {1, 1, 1, 1, 1, 1, 1}}, {5, {1}, {0, 0, 1, 0, 0, 0, 0}},
        {6, {1}, {0, 0, 0, 0, 0, 1, 0}}, {7, {7}, {1, 1, 1, 1, 1, 1, 1}},
        {8, {}, {1, 1, 1, 1, 1, 1, 1}},  {-1, {}, {1, 1, 1, 1, 1, 1, 1}},
    };
    for (const auto& c : kCases) {
        ran.clear();
        // Every case starts with all sections on, so a change made by the cycle is visible. Types
        // 5 and 6 leave a single section on, index 2 and index 5, while the other types leave the
        // flags alone.
        shell::ReportSections().fill(1);
        shell::PrintJobType() = c.type;
        testing::RecordingDevice page;
        // The order of a real print: counting comes first and sets the page total, then each page
        // is prepared before it is printed.
        Cycle().OnBeginPrinting(page);
        Cycle().OnPrepareDC(page);
        Cycle().OnPrint(page, 1);
        Cycle().OnEndPrinting();
        // A type with a job gives two runs, one for counting and one for page 1. A type without
        // one gives none, and the page total is still 1.
        EXPECT_EQ(ran.size(), 2 * c.jobs.size()) << c.type << ": counted, then page 1";
        if (!c.jobs.empty()) {
            EXPECT_EQ(ran.front(), c.jobs.front()) << c.type;
        }
        EXPECT_EQ(shell::ReportSections(), c.sections) << c.type;
        EXPECT_EQ(Cycle().MaxPage(), 1);
    }
    // Printing or previewing a type without a job shows nothing at all.
    ModalScript script;
    // Nothing is scripted, so the empty list at the end shows that neither command opened a
    // dialog.
    for (const int type : {0, 8}) {
        shell::PrintJobType() = type;
        platform::SendCommand(&View(), kCmdFilePrint);
        platform::SendCommand(&View(), kCmdFilePrintPreview);
        EXPECT_EQ(Cycle().Preview(), nullptr);
    }
    EXPECT_TRUE(script.Shown().empty());
}

TEST_F(PrintCycleTest, ThePagesAreCountedOnTheDeviceAndEveryPageRunsTheJob) {
    RecordingJob job;
    job.lines = 120;  // 55 lines of 50 units fit a page of the recording device
    RegisterReportJob(1, job.Job());
    MakeFrame();
    shell::PrintJobType() = 1;
    testing::RecordingDevice page;
    Cycle().OnBeginPrinting(page);
    EXPECT_EQ(Cycle().MaxPage(), 3);
    // The counting pass measures on this device but must leave no drawing on it.
    EXPECT_TRUE(page.Ops().empty());
    std::vector<std::string> printed;
    for (int number = 1; number <= Cycle().MaxPage(); ++number) {
        // Cleared before each page, so that Texts returns that page's lines and earlier ones are
        // not collected twice.
        page.Clear();
        Cycle().OnPrepareDC(page);
        Cycle().OnPrint(page, number);
        const std::vector<std::string> texts = page.Texts();
        printed.insert(printed.end(), texts.begin(), texts.end());
    }
    Cycle().OnEndPrinting();
    ASSERT_EQ(printed.size(), 120u);
    EXPECT_EQ(printed.back(), "line 119");
    // One counting run and three pages, each going through the whole job.
    EXPECT_EQ(job.sectionsSeen.size(), 4u);
}

TEST_F(PrintCycleTest, TheLatestSkillCheckAlonePrintsAfterAFullStudentReport) {
    RecordingJob job;
    RegisterReportJob(1, job.Job());
    // Without results most sections would be disabled and could not all be on in the first print.
    GiveRecordResults();
    MakeFrame();
    ModalScript script;
    PrintDialogAnswers printer;
    script.OnDialog(kIddPrintReports).Press(platform::kIdOk);
    printer.PrintToPdf(TempFile("all.pdf"));
    platform::SendCommand(&View(), kCmdPrintReport);
    ASSERT_FALSE(job.sectionsSeen.empty());
    EXPECT_EQ(job.sectionsSeen.back(), (ReportSectionFlags{1, 1, 1, 1, 1, 1, 1}));

    // The skill-check report screen's print: no section dialog, section 2 alone.
    job.sectionsSeen.clear();
    shell::ReportOrientation() = 2;
    shell::PrintJobType() = shell::kPrintJobSkillCheckSection;
    printer.PrintToPdf(TempFile("latest.pdf"));
    platform::SendCommand(m_frame.get(), kCmdFilePrint);
    ASSERT_FALSE(job.sectionsSeen.empty());
    for (const ReportSectionFlags& seen : job.sectionsSeen)
        EXPECT_EQ(seen, (ReportSectionFlags{0, 0, 1, 0, 0, 0, 0}));
    // The single section is put into the flags for this print, while the student's choice is kept
    // apart and survives it.
    EXPECT_EQ(shell::ReportChoices(), (ReportSectionFlags{1, 1, 1, 1, 1, 1, 1}))
        << "the student's choice stays";
    // One print dialog for each of the two prints; the second left out the section dialog only.
    EXPECT_EQ(printer.PrintDialogsShown(), 2);
}

// The progress section is on for any record. A skill check adds sections 1 and 6, its latest date
// section 2, and a typing test sections 3 to 5.
TEST_F(PrintCycleTest, TheSectionsFollowTheRecordsResults) {
    const struct {
        const char* what;
        bool skillCheck;
        bool latestDate;
        bool typingTest;
        ReportSectionFlags enabled;
    } kCases[] = {
        {"no results", false, false, false, {1, 0, 0, 0, 0, 0, 0}},
        {"a skill check", true, false, false, {1, 1, 0, 0, 0, 0, 1}},
        {"a skill check with its latest date", true, true, false, {1, 1, 1, 0, 0, 0, 1}},
        {"a typing test", false, false, true, {1, 0, 0, 1, 1, 1, 0}},
        {"both", true, true, true, {1, 1, 1, 1, 1, 1, 1}},
    };
    for (const auto& c : kCases) {
        records::CDravimoxDoc record;
        record.OnNewDocument();
        if (c.skillCheck) record.AddSkillCheckResult(11, Result(11, 90, 20, 1706800000));
        // The latest date is separate from the list of results: adding a result without it leaves
        // section 2 disabled.
        if (c.latestDate) record.m_lastSkillCheck.date = 1706800000;
        if (c.typingTest) record.AddTypingTestResult(Result(0, 90, 20, 1706800000));
        EXPECT_EQ(SectionsEnabledFor(&record), c.enabled) << c.what;
    }
    // No record at all counts as one without results.
    EXPECT_EQ(SectionsEnabledFor(nullptr), (ReportSectionFlags{1, 0, 0, 0, 0, 0, 0}));

    // Through the print command: a record without results offers the progress report only,
    // and ticking a disabled box is not possible.
    RecordingJob job;
    RegisterReportJob(1, job.Job());
    MakeFrame();
    // The reverse of what the record allows: the one available section is off and the six disabled
    // ones are on. After OK the disabled ones must be cleared, although nobody unticked them.
    shell::ReportChoices() = {0, 1, 1, 1, 1, 1, 1};
    ModalScript script;
    PrintDialogAnswers printer;
    script.OnDialog(kIddPrintReports).Check(kIdcSectionProgress).Press(platform::kIdOk);
    printer.PrintToPdf(TempFile("progress.pdf"));
    platform::SendCommand(&View(), kCmdPrintReport);
    EXPECT_EQ(shell::ReportChoices(), (ReportSectionFlags{1, 0, 0, 0, 0, 0, 0}));
    // The sections the job saw on its last run are those the dialog stored.
    EXPECT_EQ(job.sectionsSeen.back(), shell::ReportChoices());
}

TEST_F(PrintCycleTest, TheLevelChartChoiceIsRefreshedFromTheRecord) {
    GiveRecordResults();  // results at levels 0 and 3
    m_record.AddSkillCheckResult(12, Result(12, 90, 20, 1706800000));
    // Results exist at levels 0, 3 and 12. A level with results keeps its 2, or goes from 0 to 1
    // as level 3 does. A level without results falls to 0 whatever it held, as levels 1, 2 and 4
    // do.
    shell::LevelChartChoice() = {2, 2, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 2};
    RefreshLevelChartChoice(&m_record);
    EXPECT_EQ(shell::LevelChartChoice(),
              (shell::LevelChartChoices{2, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 2}));
    // Without a record no level has results, so every entry becomes 0.
    RefreshLevelChartChoice(nullptr);
    EXPECT_EQ(shell::LevelChartChoice(), shell::LevelChartChoices{});
}

TEST_F(PrintCycleTest, CancellingTheSectionsEndsBeforeAnythingIsCounted) {
    RecordingJob job;
    RegisterReportJob(1, job.Job());
    MakeFrame(true);
    ModalScript script;
    PrintDialogAnswers printer;
    script.OnDialog(kIddPrintReports).Press(platform::kIdCancel);
    platform::SendCommand(&View(), kCmdPrintReport);
    script.OnDialog(kIddViewReports).Press(platform::kIdCancel);
    platform::SendCommand(&View(), kCmdShowReport);
    // No run at all, not even for counting: the section dialog comes before both the count and the
    // print dialog.
    EXPECT_TRUE(job.sectionsSeen.empty());
    EXPECT_EQ(printer.PrintDialogsShown(), 0);
    EXPECT_EQ(Cycle().Preview(), nullptr);
    EXPECT_FALSE(shell::AllowFrameResize());
    EXPECT_EQ(m_frame->size(), shell::FrameFixedSize());

    // Cancel in the print dialog: nothing printed either.
    script.OnDialog(kIddPrintReports).Press(platform::kIdOk);
    // The sections are accepted this time and the print dialog is cancelled. The job still has not
    // run, so the pages are counted after that dialog.
    printer.CancelPrint();
    platform::SendCommand(&View(), kCmdPrintReport);
    EXPECT_TRUE(job.sectionsSeen.empty());
}

TEST_F(PrintCycleTest, PrintReportIsOfferedOnTheStudentsScreensAndTheRosters) {
    MakeFrame();
    const struct {
        int screen;
        bool enabled;
    } kCases[] = {{kScreenStartup, false},    {5110, false}, {5111, false},
                  {kScreenManageClass, true}, {5114, false}, {kScreenManageClassGeneral, true},
                  {kScreenMainMenu, true},    {5120, true},  {5191, true}};
    // The handler must return true before the enabled flag means anything, hence the ASSERT. The
    // view answers for the screen it shows, so each screen is created first.
    for (const auto& c : kCases) {
        ASSERT_TRUE(View().CreateScreen(c.screen)) << c.screen;
        platform::CommandState state;
        state.id = kCmdPrintReport;
        ASSERT_TRUE(View().OnUpdateCommand(state));
        EXPECT_EQ(state.enabled, c.enabled) << c.screen;
    }
}

TEST_F(PrintCycleTest, CtrlPPrintsTheReportWhereItIsOffered) {
    RecordingJob job;
    RegisterReportJob(1, job.Job());
    MakeFrame(true);
    ModalScript script;
    ASSERT_TRUE(View().CreateScreen(kScreenStartup));
    // The shortcut obeys the same rule as the menu command: on a screen where printing is not
    // offered, the key does nothing.
    QTest::keyClick(m_frame.get(), Qt::Key_P, Qt::ControlModifier);
    EXPECT_FALSE(script.WasShown(kIddPrintReports)) << "not on the first screen";
    ASSERT_TRUE(View().CreateScreen(kScreenMainMenu));
    // Cancelling is enough here, because the test asks only whether the dialog appeared.
    script.OnDialog(kIddPrintReports).Press(platform::kIdCancel);
    QTest::keyClick(m_frame.get(), Qt::Key_P, Qt::ControlModifier);
    EXPECT_TRUE(script.WasShown(kIddPrintReports));
}

TEST_F(PrintCycleTest, PageSetupAndThePrintingFontNoticeRunThroughTheModalHook) {
    MakeFrame();
    ModalScript script;
    PrintDialogAnswers printer;
    // Stands in for the user's changes in the dialog; the check below is that the dialog was shown
    // once.
    printer.SetUpPage([](QPrinter& p) { p.setPageOrientation(QPageLayout::Portrait); });
    platform::SendCommand(&View(), kCmdFilePageSetup);
    EXPECT_EQ(printer.PageSetupDialogsShown(), 1);

    int opened = 0;
    // Counts calls in place of opening a font dialog. Cancel in the notice must leave the count at
    // 0, and OK must raise it to 1.
    SetPrintingFontChooser([&opened] { ++opened; });
    script.OnText("It does not affect any").Press(platform::kIdCancel);
    platform::SendCommand(&View(), kCmdFilePrintingFont);
    EXPECT_EQ(opened, 0);
    script.OnText("controls the printing").Press(platform::kIdOk);
    platform::SendCommand(&View(), kCmdFilePrintingFont);
    EXPECT_EQ(opened, 1);
    // The chooser holds a reference to the local counter, so it has to be removed before the test
    // returns.
    SetPrintingFontChooser({});
}

}  // namespace
}  // namespace reports
