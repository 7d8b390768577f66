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

class ForumLookTest : public testing::ForumProgram, public ::testing::WithParamInterface<bool> {};

TEST_P(ForumLookTest, EveryScreenShowsItsElements) {
    const bool small = GetParam();
    Start(small);
    const std::string size = small ? "small" : "large";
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
    m_clock.Advance(1);
    Type("a lad");
    grab("5187_typing_test");

    g_freeTypingChoice = 5;
    GoTo(kScreenForumStep);
    grab("5182_free_length");
    GoTo(kScreenForumGetReady);
    grab("5184_free_get_ready");
}

INSTANTIATE_TEST_SUITE_P(BothSizes, ForumLookTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Small" : "Large"; });

}  // namespace
}  // namespace instruction::forum
