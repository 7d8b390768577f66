// The skill-check choice screens in the real program: the levels the menu offers with lessons
// and checks in order, its keys, a level without passages, the lengths when a settings file
// offers none, the get-ready hints, and the view's refusals that depend on lessons and checks.
#include "instruction/skill/skill_choice.h"

#include <QListWidget>

#include "instruction/skill/skill_menu.h"
#include "instruction/skill/tests/skill_test_support.h"
#include "resources/ids/strings.h"
#include "shell/elements/talking_buttons.h"
#include "shell/utility/texts.h"
#include "shell/utility/vocabulary.h"

namespace instruction::skill {
namespace {

using platform::kIdOk;

// Drives the choice screens with real keys and checks both the shown texts and the shared choice.
// StartSkills runs before each test, and Values gives direct access to the current settings, so a
// test can change the rules before it opens a screen.
class SkillChoiceTest : public testing::SkillProgram {
  protected:
    void SetUp() override { StartSkills(); }

    CSkillMenu* Menu() { return ScreenAs<CSkillMenu>(); }
    shell::CMenuItem* MenuItem(int id) { return dynamic_cast<shell::CMenuItem*>(Item(id)); }
    records::SettingsValues& Values() { return records::CurrentSettings().m_values; }

    // A passing result of the level in the record.
    void PassLevel(int level) {
        // AddCurrentSkillCheck takes no result of its own, so the latest check is filled first and
        // then added. Clear comes before the figures, so that nothing from an earlier level stays
        // behind. The figures agree with each other: 300 right keys in 60 seconds are 60 words a
        // minute at five keys a word.
        records::LatestResult& latest = Record().m_lastSkillCheck;
        latest.Clear(level);
        latest.nonErrors = 300;
        latest.seconds = 60;
        latest.accuracy = 100;
        latest.speed = 60;
        Record().AddCurrentSkillCheck(level);
    }
};

TEST_F(SkillChoiceTest, InOrderTheMenuOffersTheLevelsOfTheLessonsDoneAndTheChecksPassed) {
    Values().seqFlags[1] = 1;  // lessons and skill checks in order
    Values().seqFlags[3] = 1;
    CompleteLessons(1);
    PassLevel(0);
    ASSERT_TRUE(Record().UpdateSkillCheckPassed(0));
    g_skillLevel = 5;
    GoTo(kScreenSkillMenu);
    Grab("5158_menu");
    ASSERT_NE(Menu(), nullptr);
    for (int level = 0; level < kSkillLevelCount; ++level) {
        // Passing check 0 is not enough for level 1 while its lesson is undone, so only level 0
        // and the challenge stay open.
        const bool offered = level == 0 || level == kChallengeLevel;
        EXPECT_EQ(Menu()->IsOffered(level), offered) << level;
        // The item ids run on from 26260 by level, which puts the challenge level 12 at 26272.
        ASSERT_NE(MenuItem(26260 + level), nullptr);
        EXPECT_EQ(MenuItem(26260 + level)->IsItemEnabled(), offered) << level;
        EXPECT_EQ(MenuItem(26260 + level)->IsChecked(), level == 0) << level;
    }
    EXPECT_EQ(Shown(26206), shell::LoadPlainString(kIdsSkillMenuLimited)) << "lesson 1 is missing";
    EXPECT_EQ(Menu()->Selected(), 0) << "the remembered level 5 is closed: one lower, and on";
    EXPECT_EQ(Shown(26207), shell::LevelName(0) + " is currently selected.");

    // With the ninth level before the challenge, the challenge closes with the others.
    Values().seqFlags[4] = 1;
    // The menu is opened again after the flag has changed, and the key for the now closed
    // challenge must leave level 0 selected.
    GoTo(kScreenSkillMenu);
    EXPECT_FALSE(Menu()->IsOffered(kChallengeLevel));
    Type("c");
    EXPECT_EQ(Menu()->Selected(), 0);
}

TEST_F(SkillChoiceTest, KeysChooseOfferedLevelsByDigitNumberPrefixAndChallenge) {
    GoTo(kScreenSkillMenu);
    ASSERT_NE(Menu(), nullptr);
    EXPECT_EQ(Shown(26206), shell::LoadPlainString(kIdsSkillMenuIntro));
    EXPECT_EQ(MenuItem(26272)->Caption(), shell::LevelName(kChallengeLevel));
    const struct {
        const char* keys;
        int level;
    } steps[] = {{"5", 4}, {"n", 9}, {"2", 10}, {"2", 1}, {"C", 12}};
    // The rows depend on their order, as a key's effect depends on the level selected before it:
    // "2" leads from 9 to 10, and the same key then leads from 10 to 1.
    for (const auto& step : steps) {
        Type(step.keys);
        EXPECT_EQ(Menu()->Selected(), step.level) << step.keys;
        EXPECT_EQ(g_skillLevel, step.level) << step.keys;
    }
    Press(Qt::Key_Right);
    EXPECT_EQ(Menu()->Selected(), 0) << "wraps from the challenge level to level 0";
    Press(Qt::Key_Left);
    EXPECT_EQ(Menu()->Selected(), 12);
    Type("\r");
    ASSERT_TRUE(WaitForScreen(kScreenSkillSelection));
    EXPECT_GT(List()->count(), 0);
    Grab("5160_list");
    Type("\x1b");
    EXPECT_TRUE(WaitForScreen(kScreenSkillMenu));
}

TEST_F(SkillChoiceTest, ALevelWithoutPassagesSaysSoAndOffersNoNext) {
    records::CSkillIndex index;
    // The rebuild must give more than 0 and the save 0, or the test stops here. This way an empty
    // index cannot be the reason why level 3 shows no passages.
    ASSERT_GT(index.RebuildFromFolder(0, shell::GetDirectoryPath(shell::kDirChecks)), 0);
    ASSERT_EQ(
        index.Save(shell::GetDirectoryPath(shell::kDirManagementData),
                   std::string(records::InfoOf(records::PassageKind::kSkillCheck).indexFileName)),
        0);
    g_skillLevel = 3;
    GoTo(kScreenSkillSelection);
    EXPECT_TRUE(IsShown(26208));
    EXPECT_EQ(Shown(26208), "No skill checks are available for this level.");
    EXPECT_FALSE(IsShown(26236));
    EXPECT_FALSE(IsShown(26203));
    // Enter would open the length screen if a passage were selected; here the list must stay.
    Type("\r");
    EXPECT_EQ(View().CurrentScreenId(), kScreenSkillSelection);
}

TEST_F(SkillChoiceTest, WithNoLengthOfferedTheEntirePassageIsAndLengthsCutThePassage) {
    // With every length switched off and the remembered choice at 0, the length screen has to fall
    // back to the entire text by itself.
    Values().skillLengths.fill(0);
    g_skillLevel = 1;
    g_skillLengthChoice = 0;
    GoTo(kScreenSkillSelection);
    // The letter selects "Fits And Kits" by its first letter, and Enter goes on to the length.
    Type("f\r");
    ASSERT_TRUE(WaitForScreen(kScreenSkillStep));
    Grab("5159_length");
    auto* step = ScreenAs<CSkillStep>();
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->CurrentLength(), kLengthEntireText);
    EXPECT_EQ(Shown(26209), "Entire passage is currently selected.");
    EXPECT_EQ(Shown(26206),
              "You have chosen Skill Check " + shell::LevelLabel(1) + ":\r\n  Fits And Kits");
    Type("\r");
    ASSERT_TRUE(WaitForScreen(kScreenSkillGetReady));
    // The passage is compared in its buffer form, so the raw content goes through
    // PassageBufferText first.
    EXPECT_EQ(View().TypingTextsRecord()->passage,
              records::PassageBufferText(testing::kFitsContent))
        << "the entire passage";
}

TEST_F(SkillChoiceTest, TheGetReadyHintFollowsTheLevelAgainstTheShiftLesson) {
    // The cases are set around the Shift lesson's index and not around fixed levels, so they still
    // hold if that lesson moves: one level below, the lesson itself and one above each have their
    // own hint.
    const int shift = shell::ShiftLessonIndex();
    const struct {
        int level;
        std::string prompt;
    } cases[] = {{shift - 1, "Strike space bar."},
                 {shift, "From now on, use the Shift key. Strike space bar."},
                 {shift + 1, "Make sure CAPS LOCK is off. Strike space bar."}};
    for (const auto& c : cases) {
        g_skillLevel = c.level;
        GoTo(kScreenSkillGetReady);
        EXPECT_EQ(Shown(26210), c.prompt) << c.level;
        EXPECT_EQ(Shown(26209), "On with Skill Check " + shell::LevelLabel(c.level) + ".");
    }
    Grab("5161_get_ready");
    // Back leads to the passage list, not to the length screen that comes between the two on the
    // way forward.
    Type("\b");
    EXPECT_TRUE(WaitForScreen(kScreenSkillSelection));
}

TEST_F(SkillChoiceTest, TheViewRefusesSkillChecksAndTheRizizaDuvovUntilTheirConditionsHold) {
    Values().seqFlags[1] = 1;
    // The answer has to be scripted before CreateScreen, because the refusal message comes up
    // during that call.
    m_script.OnText(shell::LoadPlainString(kIdsNeedLessonForSkillChecks)).Press(kIdOk);
    EXPECT_FALSE(View().CreateScreen(kScreenSkillMenu));
    CompleteLessons(1);
    GoTo(kScreenSkillMenu);

    // The lesson rule is switched off again, so that only the skill-check rule can refuse the next
    // screen.
    Values().seqFlags[1] = 0;
    Values().seqFlags[5] = 1;  // all skill checks before the Riziza Duvov
    // The loop stops one short of the challenge level: a single missing check must still refuse
    // the screen, and passing that last one opens it.
    for (int level = 0; level < kSkillLevelCount - 1; ++level) PassLevel(level);
    m_script.OnText(shell::LoadPlainString(kIdsNeedSkillChecksForTypingForum)).Press(kIdOk);
    EXPECT_FALSE(View().CreateScreen(kScreenForumMenu));
    PassLevel(kChallengeLevel);
    GoTo(kScreenForumMenu);
}

}  // namespace
}  // namespace instruction::skill
