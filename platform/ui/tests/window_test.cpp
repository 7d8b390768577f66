/*
 * Checks the window base: command routing from child to parent, owners, timers by ID and the
 * search for widgets by control ID. RecordingWindow stores the commands and ticks that reach it,
 * and RunEventLoopBriefly delivers what is queued, so a test can compare the state before and
 * after delivery. Commands sent directly need no event run.
 */
#include "platform/ui/window.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <algorithm>
#include <vector>

namespace platform {
namespace {

constexpr int kNavigate = 26100;

// A window that keeps what reaches it.
class RecordingWindow : public Window {
  public:
    using Window::Window;
    std::vector<Command> commands;
    std::vector<int> ticks;

    // With handles set to false the command takes the base class route, through the bindings and
    // then to the parent window.
    bool OnCommand(const Command& command) override {
        if (handles) {
            commands.push_back(command);
            return true;
        }
        return Window::OnCommand(command);
    }
    void OnTimer(int id) override { ticks.push_back(id); }
    bool handles = true;
};

void RunEventLoopBriefly() {
    // Several passes, because handling one event may queue another.
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

TEST(WindowTest, PostedCommandReachesParentOnlyAfterEventLoopRuns) {
    RecordingWindow parent;
    RecordingWindow child(&parent);
    // The child declines, so the command must climb to the parent with its ID, high word and
    // source unchanged.
    child.handles = false;
    QLabel sender;

    ASSERT_TRUE(PostCommand(&child, kNavigate, 5119, &sender));
    EXPECT_TRUE(parent.commands.empty()) << "a posted command must not arrive during the post";

    RunEventLoopBriefly();
    ASSERT_EQ(parent.commands.size(), 1u);
    EXPECT_EQ(parent.commands[0].id, kNavigate);
    EXPECT_EQ(parent.commands[0].high, 5119);
    EXPECT_EQ(parent.commands[0].source, &sender);
    EXPECT_TRUE(child.commands.empty());
}

TEST(WindowTest, SentCommandArrivesAtOnceAndReportsWhetherHandled) {
    RecordingWindow parent;
    Window child(&parent);
    EXPECT_TRUE(SendCommand(&child, 32809, 0));
    ASSERT_EQ(parent.commands.size(), 1u);
    EXPECT_EQ(parent.commands[0].id, 32809);

    // With neither a handler nor a parent, the command is reported as unhandled; a null target
    // gives false as well.
    Window orphan;
    EXPECT_FALSE(SendCommand(&orphan, 32809, 0));
    EXPECT_FALSE(SendCommand(nullptr, 32809, 0));
    EXPECT_FALSE(PostCommand(nullptr, 32809, 0));
}

TEST(WindowTest, CommandPostedToWindowDestroyedBeforeDeliveryIsDropped) {
    RecordingWindow parent;
    auto* child = new Window(&parent);
    PostCommand(child, kNavigate, 5105);
    // Qt removes the events still queued for an object when it is destroyed. Had the command been
    // delivered, the parent would have recorded it, since the plain child has no handler.
    delete child;
    RunEventLoopBriefly();
    EXPECT_TRUE(parent.commands.empty());
}

TEST(WindowTest, BoundHandlersTakeTheirRangeAndPassTheRestToTheParent) {
    RecordingWindow parent;
    Window view(&parent);
    std::vector<int> speechModes;
    view.BindCommandRange(32816, 32818, [&](const Command& c) { speechModes.push_back(c.id); });

    // Both ends of the range belong to it: 32816 to 32818 reach the handler, and 32819 goes on to
    // the parent.
    for (int id : {32816, 32817, 32818, 32819}) SendCommand(&view, id, 0);
    EXPECT_EQ(speechModes, (std::vector<int>{32816, 32817, 32818}));
    ASSERT_EQ(parent.commands.size(), 1u);
    EXPECT_EQ(parent.commands[0].id, 32819);

    EXPECT_TRUE(view.HandlesCommand(32817));
    // False although the parent took 32819 above: HandlesCommand looks at bindings, while
    // RecordingWindow takes commands by overriding OnCommand.
    EXPECT_FALSE(view.HandlesCommand(32819));
}

TEST(WindowTest, UpdateHandlerOfAParentAnswersForItsChildren) {
    Window frame;
    Window view(&frame);
    frame.BindUpdate(32828, [](CommandState& state) { state.SetCheck(true); });
    CommandState state{32828};
    EXPECT_TRUE(view.OnUpdateCommand(state));
    EXPECT_TRUE(state.checked);
    CommandState other{32829};
    // No window in the chain has an update handler for this ID, so the state is left as it was.
    EXPECT_FALSE(view.OnUpdateCommand(other));
}

TEST(WindowTest, OwnerComesBeforeParent) {
    Window parent;
    Window owner;
    Window screen(&parent);
    EXPECT_EQ(screen.OwnerOrParent(), &parent);
    screen.SetOwner(&owner);
    EXPECT_EQ(screen.OwnerOrParent(), &owner);
}

TEST(WindowTest, TimerFiresWithItsOwnIdAndStopsWhenKilled) {
    RecordingWindow window;
    // Interval 0 makes both timers due on every pass of the event loop, so the test needs no real
    // delay.
    ASSERT_EQ(window.SetTimer(3, 0), 3);
    ASSERT_EQ(window.SetTimer(9, 0), 9);
    RunEventLoopBriefly();
    EXPECT_NE(std::count(window.ticks.begin(), window.ticks.end(), 3), 0);
    EXPECT_NE(std::count(window.ticks.begin(), window.ticks.end(), 9), 0);
    // The counts for 3 and 9 must add up to all ticks, which rules out a tick with another ID,
    // such as Qt's own timer ID.
    EXPECT_EQ(window.ticks.size(), size_t(std::count(window.ticks.begin(), window.ticks.end(), 3) +
                                          std::count(window.ticks.begin(), window.ticks.end(), 9)));

    EXPECT_TRUE(window.KillTimer(3));
    // The second call finds no such timer and says so.
    EXPECT_FALSE(window.KillTimer(3));
    window.ticks.clear();
    RunEventLoopBriefly();
    EXPECT_EQ(std::count(window.ticks.begin(), window.ticks.end(), 3), 0);
    EXPECT_NE(std::count(window.ticks.begin(), window.ticks.end(), 9), 0);

    window.KillTimer(9);
    window.ticks.clear();
    RunEventLoopBriefly();
    EXPECT_TRUE(window.ticks.empty());
}

TEST(WindowTest, SettingARunningTimerAgainKeepsOneTimer) {
    RecordingWindow window;
    window.SetTimer(5, 0);
    // Setting the ID again replaces the first timer, so a single KillTimer must be enough to
    // silence it.
    window.SetTimer(5, 0);
    EXPECT_TRUE(window.KillTimer(5));
    window.ticks.clear();
    RunEventLoopBriefly();
    EXPECT_TRUE(window.ticks.empty());
    EXPECT_EQ(window.SetTimer(0, 10), 0) << "timer ID 0 is refused";
}

TEST(WindowTest, FindItemByIdSearchesDepthFirstFromTheTopOfTheStack) {
    Window root;
    auto* lower = new Window(&root, 10);
    // The nested window and the label share ID 30 in different subtrees, so the result shows which
    // subtree is searched first.
    auto* nested = new Window(lower, 30);
    auto* upper = new Window(&root, 20);
    auto* sameIdBelowUpper = new QLabel(upper);
    SetControlId(sameIdBelowUpper, 30);

    EXPECT_EQ(root.FindItemById(10), lower);
    EXPECT_EQ(root.FindItemById(20), upper);
    // The upper sibling's subtree is searched before the lower sibling.
    EXPECT_EQ(root.FindItemById(30), sameIdBelowUpper);
    // Raising moves the lower window to the end of its parent's child list, which is the top of
    // the stack, so its subtree now comes first and the nested window wins.
    lower->raise();
    EXPECT_EQ(root.FindItemById(30), nested);
    EXPECT_EQ(FindItemById(lower, 10), nullptr) << "the starting window is no candidate";
    EXPECT_EQ(root.FindItemById(99), nullptr);
    EXPECT_EQ(FindItemById(nullptr, 10), nullptr);
}

}  // namespace
}  // namespace platform
