// A skill check as a student takes it in the real program: chosen, typed key by key on the run
// clock, scored with its troublesome pairs, stored in the record on disk, and reported on four
// pages with the trend message, the progress chart, the advice and the chains with their extra
// practice on the lesson screen.
#include <QListWidget>

#include "instruction/lessons/lesson_screen.h"
#include "instruction/lessons/lesson_support.h"
#include "instruction/skill/skill_report.h"
#include "instruction/skill/skill_run.h"
#include "instruction/skill/tests/skill_test_support.h"
#include "instruction/state/lesson_state.h"
#include "records/result_rules.h"
#include "resources/ids/strings.h"
#include "shell/elements/talking_buttons.h"
#include "shell/panels/module_toolbar.h"
#include "shell/typing/typing_edit.h"
#include "shell/utility/texts.h"
#include "shell/utility/vocabulary.h"

namespace instruction::skill {
namespace {

using platform::kIdOk;

// The first paragraph with "it" typed "ot" three times: three wrong keys.
constexpr const char* kTypedItShort = "ot is a kit. ot fits. ot sits. a tall lad sits still.";
// Five wrong keys: an accuracy more than three points lower.
constexpr const char* kTypedFiveWrong = "ot is a kot. ot fots. ot sits. a tall lad sits still.";

class SkillCheckTest : public testing::SkillProgram {
  protected:
    void SetUp() override { StartSkills(); }

    CSkillReport* Report() { return ScreenAs<CSkillReport>(); }
    std::string SlideText(int id) {
        auto* bar = dynamic_cast<shell::CSlideBar*>(Item(id));
        return bar ? bar->FirstText() : "(none)";
    }
    int TimesShown(const std::string& text) {
        int count = 0;
        for (const auto& shown : m_script.Shown()) {
            for (const std::string& t : shown.texts) count += t.find(text) != std::string::npos;
        }
        return count;
    }
    // The first paragraph typed in 30 seconds of the run clock, then Enter.
    void TypeParagraph(const std::string& typed) {
        m_clock.Set(5000);
        Type(typed);
        m_clock.Set(5030);
        Type("\r");
    }
    // The lesson screen's typing lines typed as shown until the sub-screen changes.
    void TypeDrillLines(int subScreen) {
        for (int guard = 0; guard < 100; ++guard) {
            auto* lesson = ScreenAs<CLesson>();
            if (!lesson || lesson->SubScreen() != subScreen) return;
            ASSERT_TRUE(QTest::qWaitFor(
                [&] {
                    Settle();
                    auto* now = ScreenAs<CLesson>();
                    return !now || now->SubScreen() != subScreen || now->IsReady();
                },
                forum::testing::kWaitMs));
            lesson = ScreenAs<CLesson>();
            if (!lesson || lesson->SubScreen() != subScreen) return;
            const std::string line = lesson->LineText(lesson->LineIndex());
            ASSERT_FALSE(line.empty());
            Type(line);
        }
        FAIL() << "the drill did not end";
    }
};

TEST_F(SkillCheckTest, ALevelOneCheckIsScoredStoredReportedAndPractised) {
    m_script.OnText("Congratulations!").Press(kIdOk);
    ChooseFitsCheck("2", "");
    EXPECT_EQ(g_skillLevel, 1);
    EXPECT_EQ(View().Toolbar().ButtonAt(shell::CModuleToolbar::kActivity)->Caption(),
              "Skill Check " + shell::LevelLabel(1) + ": 1 Paragraph");
    TypeParagraph(kTypedItShort);
    ASSERT_TRUE(WaitForScreen(kPageSkillResult));
    Grab("5164_result");

    // The record holds the result in level 1's list, passed, with the chain "it" short by 3.
    const records::LatestResult& latest = Record().m_lastSkillCheck;
    EXPECT_EQ(latest.level, 1);
    EXPECT_EQ(latest.passageName, testing::kFitsTitle);
    EXPECT_EQ(latest.troubleChains, "it");
    EXPECT_EQ(latest.troubleCounts[0], 3);
    EXPECT_EQ(Record().GetSkillCheckCount(1), 1);
    EXPECT_TRUE(Record().UpdateSkillCheckPassed(1));

    EXPECT_EQ(Shown(26206), "Errors found are highlighted.");
    EXPECT_EQ(Shown(26208), "This is what you typed (shift errors corrected):");
    EXPECT_EQ((std::vector<std::string>{SlideText(26227), SlideText(26228), SlideText(26229),
                                        SlideText(26230)}),
              (std::vector<std::string>{"3", "0", "0", "3"}));
    ASSERT_NE(Report()->Overlay(), nullptr);
    EXPECT_TRUE(Report()->Overlay()->isVisible());
    EXPECT_EQ(TimesShown("Congratulations!"), 1) << "the newly passed level is congratulated";

    Type(" ");
    ASSERT_EQ(Report()->Page(), kPageSkillProgress);
    Grab("5165_progress");
    ASSERT_NE(Report()->ProgressChart(), nullptr);
    EXPECT_TRUE(Report()->ProgressChart()->isVisible());
    EXPECT_EQ(Shown(26207), "Passes are shaded. Best results are framed.");
    EXPECT_EQ(Shown(26206).find("A better result"), std::string::npos)
        << "a first result that passes is no better result of a failing run";
    EXPECT_NE(Shown(26206).find("Your performance this time:"), std::string::npos);

    Type("\b");
    ASSERT_EQ(Report()->Page(), kPageSkillResult);
    EXPECT_EQ(TimesShown("Congratulations!"), 1) << "not again after Back";
    Type(" ");
    Type(" ");
    ASSERT_EQ(Report()->Page(), kPageSkillAdvice);
    Grab("5166_advice");
    EXPECT_EQ(Shown(26206), shell::LoadPlainString(kIdsAdviceFewErrors));
    EXPECT_EQ(Shown(26207).rfind("Keep good hand and body position as you build your speed in "
                                 "Skill Check " +
                                     shell::LevelLabel(1) + ".",
                                 0),
              0u)
        << Shown(26207);
    EXPECT_NE(Shown(26207).find("return to LESSONS"), std::string::npos) << "6548";
    EXPECT_EQ(Shown(26208), shell::LoadPlainString(kIdsPairsNotePassed));
    EXPECT_TRUE(IsShown(26203));

    Type(" ");
    ASSERT_EQ(Report()->Page(), kPageSkillChains);
    Grab("5167_chains");
    EXPECT_EQ(Shown(26208), "I T, 3 errors,, ");
    EXPECT_FALSE(IsShown(26209));
    ASSERT_NE(Report()->ChainsChart(), nullptr);

    // The practice: medium amount, one chain, three repetitions of six items, then the end mark.
    Click(26219);
    ASSERT_TRUE(WaitForScreen(kScreenLessonLast));
    // The lesson screen has taken the first six pairs of the drill.
    EXPECT_EQ(g_troubleDrill.size() + 12u, (PracticeAmount() + 2u) * 6u * 2u + 1u);
    ASSERT_NE(ScreenAs<CLesson>(), nullptr);
    TypeDrillLines(kScreenLessonLast);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            Settle();
            auto* lesson = ScreenAs<CLesson>();
            return lesson && lesson->SubScreen() == kScreenLessonLast + 1;
        },
        forum::testing::kWaitMs));
    Type(" ");
    ASSERT_TRUE(WaitForScreen(kPageSkillChains));
    EXPECT_EQ(Report()->Page(), kPageSkillChains);
    EXPECT_EQ(TimesShown("Congratulations!"), 1);

    // The record file read back holds the check.
    records::CDravimoxDoc reread;
    ASSERT_TRUE(reread.OnOpenDocument(m_recordPath));
    ASSERT_EQ(reread.GetSkillCheckCount(1), 1);
    EXPECT_TRUE(reread.UpdateSkillCheckPassed(1));
    records::CResultRec stored;
    ASSERT_TRUE(reread.GetSkillCheck(1, 0, &stored));
    EXPECT_EQ(stored.m_troubleChains, "it");

    // A second check more than three points less accurate: the accuracy dropped.
    Type("\x1b");
    ASSERT_TRUE(WaitForScreen(kScreenSkillMenu));
    // The offscreen platform leaves the window inactive after the message, where a user's
    // window is active again once the message is closed.
    m_app->MainFrame()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_app->MainFrame()));
    ChooseFitsCheck("", "");
    TypeParagraph(kTypedFiveWrong);
    ASSERT_TRUE(WaitForScreen(kPageSkillResult));
    EXPECT_EQ(Record().GetSkillCheckCount(1), 2);
    Type("  ");
    ASSERT_EQ(Report()->Page(), kPageSkillAdvice);
    EXPECT_EQ(Shown(26206).rfind("Compared to last time, your accuracy dropped by ", 0), 0u)
        << Shown(26206);
}

TEST_F(SkillCheckTest, TheChainsPageKeepsThreeChainsSpeaksThemAndPractisesThemLightly) {
    records::LatestResult& latest = Record().m_lastSkillCheck;
    latest.Clear(1);
    latest.troubleChains = "aiitisif";
    latest.troubleCounts = {3, 2, 1};
    g_skillLevel = 1;
    records::CurrentSettings().m_values.levels[records::CurrentSettings().m_currentLevel].practice =
        0;
    GoTo(kPageSkillChains);
    EXPECT_EQ(latest.troubleChains, "aiitis") << "more than three chains are cut to three";
    EXPECT_EQ(Shown(26208), "eh I, 3 errors,, ");
    EXPECT_EQ(Shown(26209), "I T, 2 errors,, ");
    EXPECT_EQ(Shown(26210), "I S, 1 error,, ");
    EXPECT_EQ(Shown(26206), shell::LoadPlainString(kIdsPracticeChainsIntro));
    Grab("5167_three_chains");
    Click(26219);
    ASSERT_TRUE(WaitForScreen(kScreenLessonLast));
    // Light: two rounds a chain; the lesson screen has taken the first six pairs.
    EXPECT_EQ(g_troubleDrill.size() + 12u, 3u * 2u * 6u * 2u + 1u);
    EXPECT_EQ(g_troubleDrill.back(), '*');
}

TEST_F(SkillCheckTest, BelowTheShiftLessonWithCapitalsTheBoxAndThePassageAreUpperCased) {
    m_script.OnText("Congratulations!").Press(kIdOk);
    records::CurrentSettings().m_values.caseOption[0] = 1;
    ChooseFitsCheck("2", "");
    EXPECT_EQ(View().TypingTextsRecord()->passage.substr(0, 12), "IT IS A KIT.");
    TypeParagraph(testing::kFitsFirstParagraph);
    ASSERT_TRUE(WaitForScreen(kPageSkillResult));
    EXPECT_EQ(Record().m_lastSkillCheck.typedText.substr(0, 12), "IT IS A KIT.");
    EXPECT_EQ(Record().m_lastSkillCheck.totalErrors, 0) << "no case errors";
    EXPECT_EQ(Record().m_lastSkillCheck.troubleChains, "");
}

TEST_F(SkillCheckTest, ALevelZeroCheckHasNoChainsAndItsAdviceLeadsBackToTheMenu) {
    m_script.OnText("Congratulations!").Press(kIdOk);
    GoTo(kScreenSkillMenu);
    Type("\r");
    ASSERT_TRUE(WaitForScreen(kScreenSkillSelection));
    EXPECT_EQ(g_skillLevel, 0);
    Type("d\r");  // "Dad Asks"
    ASSERT_TRUE(WaitForScreen(kScreenSkillStep));
    Type("\r");
    ASSERT_TRUE(WaitForScreen(kScreenSkillGetReady));
    Type(" ");
    ASSERT_TRUE(WaitForScreen(kScreenSkillCheck));
    // The pair "as" typed short cannot count at level 0.
    TypeParagraph("dad akks a lad; a lad akks dad");
    ASSERT_TRUE(WaitForScreen(kPageSkillResult));
    EXPECT_EQ(Record().m_lastSkillCheck.troubleChains, "");
    Type("  ");
    ASSERT_EQ(Report()->Page(), kPageSkillAdvice);
    EXPECT_EQ(Shown(26208), "") << "no pairs note at level 0";
    EXPECT_FALSE(IsShown(26203));
    EXPECT_TRUE(IsShown(26244));
    Type(" ");
    EXPECT_EQ(Report()->Page(), kPageSkillAdvice) << "space leads nowhere without chains";
    Click(26244);
    EXPECT_TRUE(WaitForScreen(kScreenSkillMenu));
}

}  // namespace
}  // namespace instruction::skill
