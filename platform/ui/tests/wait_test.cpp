/*
 * Checks what a wait holds back, discards and lets through. A ClockSwap installs a test clock, the
 * wait calls its Pass, and SteppingClock runs the test's callback from there, so a test can record
 * the state in mid-wait and compare it with the state afterwards. The windows are ProbeWindows,
 * which count or list what reaches them.
 */
#include "platform/ui/wait.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPainter>
#include <functional>
#include <vector>

#include "platform/ui/keys.h"
#include "platform/ui/testing/fake_wait_clock.h"
#include "platform/ui/window.h"

namespace platform {
namespace {

// A clock that lets the test look inside the wait; it runs the event loop as the real one
// does unless told not to.
class SteppingClock final : public WaitClock {
  public:
    std::function<void()> during;
    bool runsEventLoop = true;
    // Ignores the duration, so no real time passes. The loop runs before the callback to deliver
    // what was queued, and again after it so that events the callback posts still arrive within
    // the wait.
    void Pass(int) override {
        RunEventLoop();
        if (during) during();
        RunEventLoop();
    }

  private:
    void RunEventLoop() {
        for (int i = 0; runsEventLoop && i < 3; ++i) QCoreApplication::processEvents();
    }
};

// Declare it after the clock it installs: it is then destroyed first and puts the old clock back
// while the new one still exists.
class ClockSwap {
  public:
    explicit ClockSwap(WaitClock* clock) : m_previous(SetWaitClock(clock)) {}
    ~ClockSwap() { SetWaitClock(m_previous); }

  private:
    WaitClock* m_previous;
};

class ProbeWindow : public Window {
  public:
    using Window::Window;
    std::vector<int> keys;
    std::vector<int> ticks;
    std::vector<int> commands;
    int paints = 0;
    bool OnKey(int code) override {
        keys.push_back(code);
        return true;
    }
    void OnTimer(int id) override { ticks.push_back(id); }
    bool OnCommand(const Command& command) override {
        commands.push_back(command.id);
        return true;
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter(this).fillRect(rect(), Qt::white);
        ++paints;
    }
};

void PostKey(QWidget* target, Qt::Key key, const QString& text) {
    // The event must be on the heap, since postEvent takes ownership and Qt deletes it after
    // delivery.
    QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, text));
}

TEST(WaitTest, SixtiethsOfASecondBecomeMilliseconds) {
    // The uneven cases pin the order of the arithmetic: 10 * 100 / 6 is 166, while dividing first
    // would give 100.
    const struct {
        int ticks;
        int milliseconds;
    } kCases[] = {{60, 1000}, {30, 500}, {10, 166}, {20, 333}, {1, 16}, {0, 0}};
    for (const auto& c : kCases) EXPECT_EQ(TicksToMilliseconds(c.ticks), c.milliseconds) << c.ticks;
}

TEST(WaitTest, WaitPassesItsTimeOnTheInstalledClock) {
    testing::FakeWaitClock clock;
    ClockSwap swap(&clock);
    WaitTicks(60);
    EXPECT_EQ(clock.ElapsedMilliseconds(), 1000);
    WaitTicks(0);
    WaitTicks(-5);
    EXPECT_EQ(clock.Waits(), 1) << "no wait for zero or fewer ticks";
}

TEST(WaitTest, RealClockLetsTheTimePass) {
    ClockSwap swap(nullptr);
    QElapsedTimer timer;
    timer.start();
    WaitTicks(1);
    // A lower bound only, since a busy machine may take longer; one tick is 16 ms after rounding
    // down.
    EXPECT_GE(timer.elapsed(), 16);
}

TEST(WaitTest, InputArrivingDuringTheWaitIsDiscarded) {
    SteppingClock clock;
    ClockSwap swap(&clock);
    ProbeWindow window;
    window.show();

    // The first key is queued before the wait and the second posted in the middle of it; both must
    // vanish.
    PostKey(&window, Qt::Key_A, QStringLiteral("a"));
    clock.during = [&] { PostKey(&window, Qt::Key_B, QStringLiteral("b")); };
    WaitTicks(10);
    QCoreApplication::processEvents();
    EXPECT_TRUE(window.keys.empty());

    PostKey(&window, Qt::Key_C, QStringLiteral("c"));
    QCoreApplication::processEvents();
    EXPECT_EQ(window.keys, std::vector<int>{'c'}) << "input after the wait arrives again";
}

TEST(WaitTest, WindowsKeepPaintingDuringTheWait) {
    SteppingClock clock;
    clock.runsEventLoop = false;  // the wait itself must paint what is due
    ClockSwap swap(&clock);
    ProbeWindow window;
    window.resize(40, 30);
    window.show();
    QCoreApplication::processEvents();

    int paintsDuringWait = -1;
    // Showing the window has already painted it, so the count restarts here and update() requests
    // one new paint. The callback reads the count before the wait's closing event run, so the
    // paint must come from its opening one.
    window.paints = 0;
    window.update();
    clock.during = [&] { paintsDuringWait = window.paints; };
    WaitTicks(30);
    EXPECT_GT(paintsDuringWait, 0);
}

TEST(WaitTest, TimersAndPostedCommandsWaitUntilTheWaitEnds) {
    SteppingClock clock;
    ClockSwap swap(&clock);
    ProbeWindow window;
    // An interval of 0 makes the timer due whenever the event loop runs, so it does fire during
    // the wait. The 99s below would fail the checks if the callback never ran.
    window.SetTimer(4, 0);
    PostCommand(&window, 26100, 5119);
    size_t ticksDuringWait = 99;
    size_t commandsDuringWait = 99;
    clock.during = [&] {
        ticksDuringWait = window.ticks.size();
        commandsDuringWait = window.commands.size();
    };
    WaitTicks(20);
    EXPECT_EQ(ticksDuringWait, 0u);
    EXPECT_EQ(commandsDuringWait, 0u);
    EXPECT_TRUE(window.commands.empty())
        << "held commands are posted again, not run inside the wait";

    QCoreApplication::processEvents();
    EXPECT_EQ(window.commands, std::vector<int>{26100});
    EXPECT_FALSE(window.ticks.empty());
    EXPECT_EQ(window.ticks.front(), 4);
}

TEST(WaitTest, EscapeHeldIsSeenEvenThoughTheKeyIsDiscarded) {
    SteppingClock clock;
    ClockSwap swap(&clock);
    ProbeWindow window;
    bool heldDuringWait = false;
    clock.during = [&] {
        PostKey(&window, Qt::Key_Escape, QStringLiteral("\x1b"));
        QCoreApplication::processEvents();
        heldDuringWait = IsEscapeHeld();
    };
    WaitTicks(6);
    EXPECT_TRUE(heldDuringWait);
    EXPECT_TRUE(window.keys.empty());
    // The matching release, so that Escape does not stay marked as held for later tests.
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&window, &release);
}

TEST(WaitTest, DiscardPendingInputDropsQueuedKeysOnly) {
    ProbeWindow window;
    PostKey(&window, Qt::Key_A, QStringLiteral("a"));
    PostCommand(&window, 32809, 0);
    // The command is held during the discard and posted again at its end, which is why it needs
    // the event run below to arrive.
    DiscardPendingInput();
    QCoreApplication::processEvents();
    EXPECT_TRUE(window.keys.empty());
    EXPECT_EQ(window.commands, std::vector<int>{32809});
}

}  // namespace
}  // namespace platform
