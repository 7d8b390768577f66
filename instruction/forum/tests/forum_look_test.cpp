// Every Riziza Duvov screen at both display sizes, as the student first sees it: what shows,
// the frame grabbed for a look.
#include <QListWidget>

#include "instruction/forum/forum_report.h"
#include "instruction/forum/tests/forum_test_support.h"
#include "instruction/state/activity_state.h"
#include "resources/ids/screens.h"
#include "shell/keyboard/panel_kbd.h"

namespace instruction::forum {
namespace {

// The parameter is true for the small display, and the same walk is run once for each size.
class ForumLookTest : public testing::ForumProgram, public ::testing::WithParamInterface<bool> {};

// One continuous walk: the typing test screens are reached from one another and use the passage
// and length chosen earlier, so steps cannot be reordered freely. The ASSERTs stop the walk where
// a screen fails to come.
TEST_P(ForumLookTest, EveryScreenShowsItsElements) {
    const bool small = GetParam();
    Start(small);
    const std::string size = small ? "small" : "large";
    // Joins the name and the size, so "5180_menu" becomes "5180_menu_small" and the two runs do
    // not share a name.
    const auto grab = [&](const char* name) { return Grab((name + ("_" + size)).c_str()); };

    GoTo(kScreenForumMenu);
    EXPECT_TRUE(IsShown(26206));
    EXPECT_TRUE(IsShown(26260));
    EXPECT_TRUE(IsShown(26261));
    grab("5180_menu");

    GoTo(kScreenForumSelection2);
    auto* list = dynamic_cast<QListWidget*>(Item(26236));
    ASSERT_NE(list, nullptr);
    EXPECT_GE(list->count(), 12) << "the starter library's typing tests";
    EXPECT_TRUE(list->isVisibleTo(Screen()));
    grab("5192_list");

    Press(Qt::Key_Return, QStringLiteral("\r"));
    ASSERT_TRUE(WaitForScreen(kScreenForumStep2));
    EXPECT_TRUE(IsShown(26268));
    grab("5183_length");

    Press(Qt::Key_Return, QStringLiteral("\r"));
    ASSERT_TRUE(WaitForScreen(kScreenForumGetReady2));
    auto* keyboard = dynamic_cast<shell::CPanelKbd*>(Screen()->KeyboardPanel());
    ASSERT_NE(keyboard, nullptr);
    EXPECT_EQ(keyboard->Key(), ' ') << "the space bar, under both hands";
    grab("5185_get_ready");

    Press(Qt::Key_Space, QStringLiteral(" "));
    ASSERT_TRUE(WaitForScreen(kScreenTypingTest));
    EXPECT_TRUE(IsShown(26240));
    EXPECT_TRUE(IsShown(26241));
    // The clock is set before the first key, which starts the run. Enter at 120 ends the one
    // paragraph after 20 seconds.
    m_clock.Set(100);
    Type("a lad asks dad; dad asks a lsd");
    grab("5187_typing_test");
    m_clock.Set(120);
    Type("\r");
    ASSERT_TRUE(WaitForScreen(5189));
    EXPECT_TRUE(IsShown(26240));
    grab("5189_result");
    // Result and chart are pages of the same screen, so there is no new screen to wait for.
    Type(" ");
    EXPECT_TRUE(IsShown(26240));
    grab("5190_chart");

    // Shows the length screen with a remembered choice at index 5. The e below then picks the
    // entire text, which Enter does not end; End does.
    g_freeTypingChoice = 5;
    GoTo(kScreenForumStep);
    grab("5182_free_length");
    Type("e\r");
    ASSERT_TRUE(WaitForScreen(kScreenForumGetReady));
    grab("5184_free_get_ready");
    Type(" ");
    ASSERT_TRUE(WaitForScreen(kScreenFreeTyping));
    m_clock.Set(200);
    Type("My cat sat in the sun.\rIt was warm.");
    grab("5186_free_typing");
    m_clock.Set(230);
    m_script.OnText("Typing was stopped by End key.").Press(platform::kIdOk);
    Press(Qt::Key_End);
    ASSERT_TRUE(WaitForScreen(5191));
    EXPECT_TRUE(IsShown(26245));
    grab("5191_free_result");
}

// Names the runs by size, so a failure reads Small or Large instead of an index.
INSTANTIATE_TEST_SUITE_P(BothSizes, ForumLookTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Small" : "Large"; });

}  // namespace
}  // namespace instruction::forum
