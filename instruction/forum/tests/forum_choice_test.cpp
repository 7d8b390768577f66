// The Riziza Duvov's choice screens in the real program: the menu with Free Typing closed by
// the settings, the lengths and timings, the paragraph lengths a short passage withdraws, the
// passage loaded whole again after Back, the get-ready hints, and index files that cannot be
// used.
#include <QListWidget>
#include <filesystem>

#include "instruction/forum/forum_get_ready.h"
#include "instruction/forum/forum_menu.h"
#include "instruction/forum/tests/forum_test_support.h"
#include "instruction/state/activity_state.h"
#include "records/passage_index.h"
#include "resources/ids/screens.h"
#include "shell/elements/talking_buttons.h"
#include "shell/utility/vocabulary.h"

namespace instruction::forum {
namespace {

using platform::kIdOk;

// The starter library's first typing test, as its file holds it.
constexpr const char* kHomeRow =
    "a lad asks dad; dad asks a lad\r\nall lads add a salad; a lass adds alfalfa\r\n"
    "dad falls; a flask falls; alas\r\n";

// The choices are globals that outlive a test, so SetUp resets them; otherwise a length or menu
// choice from one test would be the starting point of the next.
class ForumChoiceTest : public testing::ForumProgram {
  protected:
    void SetUp() override {
        Start();
        ResetActivityChoices();
    }
    // Null when the item is absent or is no menu item, which is why the first test asserts on it
    // before use.
    shell::CMenuItem* MenuItem(int id) { return dynamic_cast<shell::CMenuItem*>(Item(id)); }
    // Creates an empty texts record when there is none, so a test can set a passage without going
    // through the list. The reference is good until the record is replaced.
    std::string& Passage() {
        if (!View().TypingTextsRecord())
            View().TypingTextsRecord() = std::make_unique<analysis::TypingTexts>();
        return View().TypingTextsRecord()->passage;
    }
    std::string IndexPath() { return m_folder.ManagementFolder() + "TESTIDX.DXI"; }
};

TEST_F(ForumChoiceTest, FreeTypingClosedByTheSettingsCannotBeChosen) {
    // The flag and the remembered choice must both be in place before the menu opens, since the
    // menu corrects a closed choice as it opens.
    records::CurrentSettings().m_values.seqFlags[6] = 1;
    g_forumMenuChoice = 1;
    GoTo(kScreenForumMenu);
    ASSERT_NE(MenuItem(26261), nullptr);
    EXPECT_FALSE(MenuItem(26261)->IsItemEnabled());
    EXPECT_EQ(g_forumMenuChoice, 0) << "the remembered Free Typing falls back";
    EXPECT_TRUE(MenuItem(26260)->IsSelected());
    EXPECT_EQ(Shown(26208), "Typing Tests is currently selected.");
    for (const char* keys : {"f", "F"}) {
        Type(keys);
        EXPECT_EQ(g_forumMenuChoice, 0) << keys;
    }
    // With Free Typing closed there is just one item to land on, so the arrows have to leave the
    // choice at 0 instead of stepping onto the closed one.
    for (int key : {Qt::Key_Right, Qt::Key_Down, Qt::Key_Left}) {
        Press(key);
        EXPECT_EQ(g_forumMenuChoice, 0);
    }
    // Enter confirms what the earlier checks saw: the menu still stands on Typing Tests and opens
    // its list.
    Type("\r");
    EXPECT_TRUE(WaitForScreen(kScreenForumSelection2));
}

TEST_F(ForumChoiceTest, TheMenuChoosesByKeyAndMovesOn) {
    GoTo(kScreenForumMenu);
    Type("f");
    EXPECT_EQ(g_forumMenuChoice, 1);
    Press(Qt::Key_Left);
    EXPECT_EQ(g_forumMenuChoice, 0);
    Type("F\r");
    EXPECT_TRUE(WaitForScreen(kScreenForumStep));
}

TEST_F(ForumChoiceTest, AFiveMinuteChoiceIsKeptAsTimedWithFiveMinutes) {
    GoTo(kScreenForumStep);
    EXPECT_EQ(Shown(26209), "1 Paragraph is currently selected.");
    // The t moves to the one-minute timing and the 5 on to item 26268, index 8. Next then splits
    // this into choice 4, timed, and 5 minutes.
    Type("t5");
    EXPECT_TRUE(MenuItem(26268)->IsSelected());
    Type("\r");
    ASSERT_TRUE(WaitForScreen(kScreenForumGetReady));
    EXPECT_EQ(g_forumMinutes, 5);
    EXPECT_EQ(g_freeTypingChoice, 4);
    // Only the choice selects an item on return, and index 4 is the one-minute item, so the five
    // minutes do not show again.
    GoTo(kScreenForumStep);
    EXPECT_TRUE(MenuItem(26264)->IsSelected()) << "a timed choice comes back as 1 minute";
    EXPECT_EQ(Shown(26209), "1 minute timing is currently selected.");
}

TEST_F(ForumChoiceTest, AShortPassageWithdrawsParagraphLengthsForTheEntirePassage) {
    records::SettingsValues& values = records::CurrentSettings().m_values;
    const struct {
        const char* passage;
        std::array<bool, 4> enabled;  // 1, 2, 3 paragraphs, entire passage
    } kCases[] = {
        {"one\r\ntwo\r\nthree\r\n", {true, true, true, false}},
        {"one\r\ntwo\r\n", {true, true, false, true}},
        {"one\r\n", {true, false, false, true}},
        {"\none\r\n", {true, false, false, true}},  // the first character's line feed: not counted
    };
    for (const auto& c : kCases) {
        // The fourth entry turns the entire passage off in the settings. Where it is enabled
        // below, the screen itself opened it because a paragraph length was withdrawn:
        // "one\r\ntwo\r\n" has two line feeds, so 3 paragraphs goes and the entire passage comes
        // in. Three line feeds withdraw nothing and it stays off.
        values.testLengths = {1, 1, 1, 0, 1, 1, 1, 1, 1};
        Passage() = c.passage;
        GoTo(kScreenForumStep2);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(MenuItem(26260 + i)->IsItemEnabled(), c.enabled[i]) << c.passage << i;
    }
}

TEST_F(ForumChoiceTest, BackFromGetReadyLoadsThePassageWholeAgain) {
    GoTo(kScreenForumSelection2);
    EXPECT_EQ(View().Toolbar().ButtonAt(shell::CModuleToolbar::kActivity)->Caption(),
              "Typing Test: Choose Typing Test");
    Type("\r");
    ASSERT_TRUE(WaitForScreen(kScreenForumStep2));
    // Shown and spoken texts come from different strings; the spoken one ends with a period.
    EXPECT_EQ(Shown(26206), "You have chosen typing test:\r\n  Home Row Warm-Up");
    EXPECT_EQ(Spoken(26206), "You have chosen typing test:\r\n  Home Row Warm-Up.");
    EXPECT_EQ(Passage(), kHomeRow);
    Type("\r");
    ASSERT_TRUE(WaitForScreen(kScreenForumGetReady2));
    EXPECT_EQ(Passage(), "a lad asks dad; dad asks a lad\r\n") << "cut to one paragraph";
    // Next has cut the passage in place, so going back to the length screen alone would offer
    // lengths for one paragraph. Back therefore skips to the list, where Enter loads the passage
    // again.
    Press(Qt::Key_Backspace, QStringLiteral("\b"));
    ASSERT_TRUE(WaitForScreen(kScreenForumSelection2));
    Type("\r");
    ASSERT_TRUE(WaitForScreen(kScreenForumStep2));
    EXPECT_EQ(Passage(), kHomeRow);
}

// The hint turns on the level's place against the Shift lesson: before it nothing is said about
// Shift, at it the key is introduced, and after it the hint is about CAPS LOCK.
TEST_F(ForumChoiceTest, TheGetReadyHintFollowsTheShiftLesson) {
    const int shift = shell::ShiftLessonIndex();
    const struct {
        int level;
        const char* prompt;
    } kCases[] = {
        {shift - 1, "Strike space bar."},
        {shift, "From now on, use the Shift key. Strike space bar."},
        {shift + 1, "Make sure CAPS LOCK is off. Strike space bar."},
    };
    for (const auto& c : kCases) EXPECT_EQ(GetReadyPrompt(c.level), c.prompt) << c.level;
    // Set before the screen opens, because the prompt is made for the level held at that time.
    // Free Typing, opened next with the same level, ignores it.
    g_testLevel = shift;
    GoTo(kScreenForumGetReady2);
    EXPECT_EQ(Shown(26210), "From now on, use the Shift key. Strike space bar.");
    EXPECT_EQ(Shown(26209), "On with the typing test.");
    GoTo(kScreenForumGetReady);
    EXPECT_EQ(Shown(26210), "Strike the space bar to continue.") << "Free Typing has no hint";
}

TEST_F(ForumChoiceTest, AnUnreadableIndexIsReportedAndLeadsBackToTheMenu) {
    std::filesystem::remove(IndexPath());
    // The answer is scripted before the screen is opened, since the message appears while the list
    // tries to read its index.
    m_script.OnText("TESTIDX.DXI").Press(kIdOk);
    GoTo(kScreenForumSelection2);
    EXPECT_TRUE(WaitForScreen(kScreenForumMenu));
    EXPECT_TRUE(m_script.WasShownText("TESTIDX.DXI"));
}

TEST_F(ForumChoiceTest, AnIndexEntryNamingAnotherFolderOpensNothing) {
    records::CTestIndex index;
    // The file name steps out of the folder with "../". The list still shows the entry, and the
    // refusal comes when it is chosen.
    index.m_entries = {{"../test100.dtt", "Elsewhere", "", 0, records::kPassageOffered}};
    ASSERT_EQ(index.Save(m_folder.ManagementFolder(), "TESTIDX.DXI"), 0);
    GoTo(kScreenForumSelection2);
    m_script.OnText("Error: 123").Press(kIdOk);
    Type("\r");
    EXPECT_TRUE(m_script.WasShownText("Error: 123"));
    // Passage() makes an empty record if none exists, so this checks that no text was loaded, not
    // that a record is missing.
    EXPECT_TRUE(Passage().empty());
    // A marker: Backspace on the list goes back to the menu (on the length screen it would
    // only move the choice), so the list is still the screen.
    Press(Qt::Key_Backspace, QStringLiteral("\b"));
    EXPECT_TRUE(WaitForScreen(kScreenForumMenu));
}

}  // namespace
}  // namespace instruction::forum
