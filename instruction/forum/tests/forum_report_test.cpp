// The Riziza Duvov report's pages in the real program, given a finished run: the headlines and
// counts, the marked text scrolled, printing, trying again and the keys that move between
// pages.
#include "instruction/forum/forum_report.h"

#include <QScrollBar>

#include "instruction/forum/tests/forum_test_support.h"
#include "instruction/state/activity_state.h"
#include "resources/ids/commands.h"
#include "resources/ids/screens.h"
#include "shell/elements/talk_label.h"
#include "shell/screens/screen_globals.h"

namespace instruction::forum {
namespace {

// Opens the report straight from made-up results, without typing a run. SetUp asks Small() for the
// display size; it runs after construction, so a derived fixture's answer is the one used.
class ForumReportTest : public testing::ForumProgram {
  protected:
    void SetUp() override {
        Start(Small());
        ResetActivityChoices();
    }
    virtual bool Small() const { return false; }

    // A finished typing test: the texts as the comparison leaves them and the latest result.
    void Finished(int lines, int errors, int speed, int accuracy) {
        View().TypingTextsRecord() = std::make_unique<analysis::TypingTexts>();
        analysis::TypingTexts& texts = *View().TypingTextsRecord();
        for (int i = 0; i < lines; ++i) {
            texts.passage += "line " + std::to_string(i) + "\r";
            texts.marked += "\x01line " + std::to_string(i) + "\r\n";
        }
        records::LatestResult& latest = Record().m_lastTypingTest;
        latest.totalErrors = errors;
        latest.replaceErrors = errors;
        latest.speed = speed;
        latest.accuracy = accuracy;
    }
    CForumReport* Report() { return ScreenAs<CForumReport>(); }
    // A missing or different item gives "(none)", which no count can equal, so the comparison
    // fails instead of the test crashing.
    std::string SlideText(int id) {
        auto* bar = dynamic_cast<shell::CSlideBar*>(Item(id));
        return bar ? bar->FirstText() : "(none)";
    }
};

class ForumReportSmallTest : public ForumReportTest {
  protected:
    bool Small() const override { return true; }
};

TEST_F(ForumReportTest, APerfectTestShowsFourZerosAndTryAgainRestoresTheLineEnds) {
    Finished(2, 0, 30, 100);
    GoTo(kPageTestResult);
    EXPECT_EQ(Shown(26206), "You keyboarded perfectly!");
    for (int id = 26227; id <= 26230; ++id) EXPECT_EQ(SlideText(id), "0") << id;
    Type("r");
    ASSERT_TRUE(WaitForScreen(kScreenForumGetReady2));
    EXPECT_EQ(View().TypingTextsRecord()->passage, "line 0\r\nline 1\r\n");
}

TEST_F(ForumReportTest, TheMarkedTextScrollsByLinesAndPages) {
    Finished(14, 1, 20, 95);
    GoTo(kPageTestResult);
    QScrollBar* bar = Report()->ScrollBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->maximum(), 15 - kMarkedTextLines) << "14 lines and the empty last one";
    const struct {
        int code;
        int firstLine;
    } kSteps[] = {{kScrollPageDown, 6}, {kScrollLineDown, 7}, {kScrollLineUp, 6},
                  {kScrollBottom, 9},   {kScrollPageDown, 9}, {kScrollTop, 0}};
    for (const auto& step : kSteps) {
        // Sends what the bar would send when used. The overlay and the bar keep separate
        // positions, and both must follow.
        platform::SendCommand(Screen(), kCmdVerticalScroll, step.code, bar);
        EXPECT_EQ(Report()->Overlay()->m_firstVisibleLine, step.firstLine) << step.code;
        EXPECT_EQ(bar->value(), step.firstLine);
    }
}

TEST_F(ForumReportTest, PagesMoveByKeysAndPrintTheirSection) {
    Finished(1, 1, 20, 95);
    std::vector<std::pair<int, int>> printed;
    // Notes the job type and orientation at the moment the print command arrives, so the report
    // has to set both before sending it.
    m_app->MainFrame()->BindCommand(kCmdFilePrint, [&](const platform::Command&) {
        printed.emplace_back(shell::PrintJobType(), shell::ReportOrientation());
    });
    GoTo(kPageTestResult);
    CForumReport* report = Report();
    Click(26237);
    Press(Qt::Key_Backspace, QStringLiteral("\b"));
    EXPECT_EQ(report->Page(), kPageTestResult) << "no page before the result";
    Press(Qt::Key_Right);
    EXPECT_EQ(report->Page(), kPageTestChart);
    // The same object stays on screen, so the pointer taken above remains good while pages change.
    EXPECT_EQ(Screen(), report) << "pages switch in place";
    Click(26237);
    Press(Qt::Key_Left);
    EXPECT_EQ(report->Page(), kPageTestResult);
    Press(Qt::Key_Escape, QStringLiteral("\x1b"));
    ASSERT_TRUE(WaitForScreen(kScreenForumMenu));

    Record().m_lastFreeTyping.nonErrors = 10;
    GoTo(kPageFreeTypingResult);
    Click(26237);
    // Three clicks, three jobs: the test's result and chart pages print the same section with the
    // same orientation, and Free Typing's page another.
    EXPECT_EQ(printed, (std::vector<std::pair<int, int>>{{6, 2}, {6, 2}, {7, 1}}));
    Press(Qt::Key_Escape, QStringLiteral("\x1b"));
    ASSERT_TRUE(WaitForScreen(kScreenForumMenu));
}

TEST_F(ForumReportTest, TheChartHeadlineShowsSpeedAndAccuracyOnlyWithASpeed) {
    Finished(1, 0, 25, 96);
    GoTo(kPageTestChart);
    EXPECT_EQ(Shown(26206),
              "Your performance this time:\r\nSpeed: 25 wpm    Accuracy: 96%.\r\n"
              "Your record is shown below.");
    // The page is opened again to build its headline from the changed result. With speed 0 the
    // accuracy goes as well, though it is still 96, and just the closing period remains on that
    // line.
    Record().m_lastTypingTest.speed = 0;
    GoTo(kPageTestChart);
    EXPECT_EQ(Shown(26206), "Your performance this time:\r\n.\r\nYour record is shown below.");
    EXPECT_EQ(Spoken(26208), "Right click on the chart to hear it red aloud.");
}

TEST_F(ForumReportSmallTest, TheSmallChartHeadlineLeavesOutTheLastLine) {
    Finished(1, 0, 25, 96);
    GoTo(kPageTestChart);
    EXPECT_EQ(Shown(26206), "Your performance this time:\r\nSpeed: 25 wpm    Accuracy: 96%.");
    Grab("5190_chart_small");
    // Trying again works from the chart page too, not just from the result page.
    Type("r");
    ASSERT_TRUE(WaitForScreen(kScreenForumGetReady2));
}

}  // namespace
}  // namespace instruction::forum
