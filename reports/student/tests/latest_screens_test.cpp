// The real program in process: a skill check and a typing test taken key by key, then the
// Print of their report screens into PDF files. The skill-check report prints the latest skill
// check alone, the typing-test report the latest typing test alone.
#include <QPushButton>

#include "instruction/forum/forum_report.h"
#include "instruction/skill/skill_report.h"
#include "instruction/skill/tests/skill_test_support.h"
#include "instruction/typing/typing_ids.h"
#include "platform/print/testing/print_dialog_answers.h"
#include "reports/print/print_cycle.h"
#include "reports/print/report_setup.h"
#include "reports/print/tests/print_test_support.h"
#include "resources/ids/screens.h"

namespace reports {
namespace {

using platform::testing::PrintDialogAnswers;

// A student's whole way is walked with key presses in the running program: through the menus,
// through a test, to its report screen and from there to the printer. The base class starts the
// program and supplies the clock, the keys and the waiting for screens; PrintFromScreen then
// clicks Print and hands back the text of the PDF's pages. It works on whichever report screen is
// showing, so a test must have waited for that screen first.
class LatestScreensTest : public instruction::skill::testing::SkillProgram {
  protected:
    void SetUp() override {
        // Asked before the program is started, so that a machine without the tools skips the test
        // at once.
        if (testing::CommandOutput("which", {"pdfinfo"}).empty())
            GTEST_SKIP() << "poppler-utils are not installed";
        RegisterReports();
        StartSkills();
    }

    // The report screen's Print button into the PDF; the texts of its pages.
    std::vector<std::string> PrintFromScreen(const std::string& pdf) {
        PrintDialogAnswers printer;
        printer.PrintToPdf(pdf);
        Click(instruction::kIdcPrint);
        EXPECT_EQ(printer.PrintDialogsShown(), 1);
        const CReportPrintCycle* cycle = PrintCycleOf(View());
        // Without a print cycle the count is 0 and the list stays empty; the callers' check for
        // one page then stops the test before pages[0] is read.
        const int pages = cycle ? cycle->MaxPage() : 0;
        EXPECT_EQ(testing::PdfInfo(pdf, "Pages"), std::to_string(pages));
        std::vector<std::string> texts;
        for (int page = 1; page <= pages; ++page) texts.push_back(testing::PdfPageText(pdf, page));
        return texts;
    }
};

TEST_F(LatestScreensTest, TheSkillCheckReportPrintsTheLatestSkillCheckAlone) {
    // The answer is prepared before the first key, because the message comes up on the way to the
    // result screen and has to be closed for the test to get there.
    m_script.OnText("Congratulations!").Press(platform::kIdOk);
    ChooseFitsCheck("2", "");
    m_clock.Set(5000);
    Type("ot is a kit. ot fits. ot sits. a tall lad sits still.");
    // The clock is moved by hand just before the closing Return, so the time taken is 30 however
    // fast the keys are sent.
    m_clock.Set(5030);
    Type("\r");
    ASSERT_TRUE(WaitForScreen(instruction::skill::kPageSkillResult));
    Grab("latest-screens-skill-report");

    const std::string pdf = m_folder.TempPath() + "skill.pdf";
    const std::vector<std::string> pages = PrintFromScreen(pdf);
    ASSERT_EQ(pages.size(), 1u);
    const std::string& page = pages[0];
    EXPECT_NE(page.find("Skill Check: Most Recent Results"), std::string::npos) << page;
    EXPECT_NE(page.find("Passage: 'Fits And Kits'"), std::string::npos);
    EXPECT_NE(page.find("Status: Passed"), std::string::npos);
    EXPECT_NE(page.find("it is a kit."), std::string::npos) << "the passage";
    // The typed text has "ot" where the passage has "it", so these two searches cannot both be met
    // by one column.
    EXPECT_NE(page.find("ot is a kit."), std::string::npos) << "the typed text";
    EXPECT_NE(page.find("What you typed (shift errors ignored):"), std::string::npos);
    for (const char* other : {"Progress Report", "Overall Performance", "Riziza Duvov"})
        EXPECT_EQ(page.find(other), std::string::npos) << other;
    testing::RenderPdfPage(pdf, 1, 60, "latest-screens-skill-pdf");
    // Printing must leave the student on the report screen and not lead on to another one.
    EXPECT_EQ(View().CurrentScreenId(), instruction::skill::kPageSkillResult) << "the report stays";
}

TEST_F(LatestScreensTest, TheTypingTestReportPrintsTheLatestTypingTestAlone) {
    GoTo(kScreenForumMenu);
    // Return takes the choice already selected on the menus; the test itself begins with the space
    // bar on the last screen before it.
    Press(Qt::Key_Return, QStringLiteral("\r"));
    ASSERT_TRUE(WaitForScreen(kScreenForumSelection2));
    Press(Qt::Key_Return, QStringLiteral("\r"));
    ASSERT_TRUE(WaitForScreen(kScreenForumStep2));
    Press(Qt::Key_Return, QStringLiteral("\r"));
    ASSERT_TRUE(WaitForScreen(kScreenForumGetReady2));
    Press(Qt::Key_Space, QStringLiteral(" "));
    ASSERT_TRUE(WaitForScreen(kScreenTypingTest));
    m_clock.Set(5000);
    // Two slips, "ass" for "asks" and "lsd" for "lad", set the typed text apart from the passage
    // in the PDF.
    Type("a lad ass dad; dad asks a lsd");
    m_clock.Set(5030);
    Type("\r");
    ASSERT_TRUE(WaitForScreen(instruction::forum::kPageTestResult));
    Grab("latest-screens-test-report");

    const std::string pdf = m_folder.TempPath() + "test.pdf";
    const std::vector<std::string> pages = PrintFromScreen(pdf);
    ASSERT_EQ(pages.size(), 1u);
    const std::string& page = pages[0];
    EXPECT_NE(page.find("Riziza Duvov: Most Recent Results"), std::string::npos) << page;
    EXPECT_NE(page.find("Length: 1 Paragraph"), std::string::npos);
    EXPECT_NE(page.find("a lad asks dad; dad asks a lad"), std::string::npos) << "the passage";
    EXPECT_NE(page.find("a lad ass dad; dad asks a lsd"), std::string::npos) << "typed";
    // These words belong to other sections of the full report; finding one would mean that more
    // than the chosen section was printed.
    for (const char* other : {"Progress Report", "Skill Check", "Performance Report"})
        EXPECT_EQ(page.find(other), std::string::npos) << other;
    testing::RenderPdfPage(pdf, 1, 60, "latest-screens-test-pdf");
    EXPECT_EQ(View().CurrentScreenId(), instruction::forum::kPageTestResult);
}

}  // namespace
}  // namespace reports
