/*
 * Takes a timing bar through idle, running and finished on a fake clock, calling OnTimer directly,
 * so that no test waits for real time. The checks cover the label, the time-up command, which the
 * screen must get once per run, and the painted fill. The time-up test can come from a tick or,
 * for a hidden bar, from a change of label.
 */
#include "shell/typing/time_bar.h"

#include <gtest/gtest.h>

#include "resources/ids/commands.h"
#include "shell/typing/testing/fake_run_clock.h"
#include "shell/typing/tests/typing_test_support.h"

namespace shell {
namespace {

using testing::RecordingScreen;

class TimeBar : public ::testing::Test {
  protected:
    CTimeBar* MakeBar(int minutes, bool visible) {
        auto* bar = new CTimeBar;
        bar->Create(minutes, visible, QRect(123, 230, 280, 30), &m_screen, 26242);
        return bar;
    }
    // One tick of the bar's window timer at the given second of the run.
    void TickAt(CTimeBar* bar, long long second) {
        // The clock is moved before the tick so that the tick sees the new time: second 60 is a
        // reading of 5060.
        m_clock.Set(kStart + second);
        bar->OnTimer(kTimeBarTimer);
    }

    // Not zero, so a bar that took the raw reading for the elapsed time would fail.
    static constexpr long long kStart = 5000;
    shell::testing::FakeRunClock m_clock;
    RecordingScreen m_screen;
};

TEST_F(TimeBar, IsLabelledWithItsMinutes) {
    for (int minutes = 1; minutes <= 5; ++minutes) {
        CTimeBar* bar = MakeBar(minutes, false);
        EXPECT_EQ(bar->Label(), std::to_string(minutes) + " minute timing");
        EXPECT_EQ(bar->TotalSeconds(), minutes * 60);
        EXPECT_EQ(bar->GetState(), CTimeBar::kIdle);
        EXPECT_EQ(bar->ControlId(), 26242);
        EXPECT_EQ(bar->objectName(), QStringLiteral("TimeBar"));
    }
}

TEST_F(TimeBar, TellsTheScreenOnceAtTheFirstTickAtOrAfterItsTime) {
    struct Case {
        int minutes;
        bool visible;
        long long lastQuiet;  // the last second at which a tick finds time not yet up
    };
    // The bar is quiet through the last second before its time: 2 minutes are quiet at 119 and up
    // at 120. A bar of 0 minutes runs as long as one of 1 minute.
    const Case kCases[] = {
        {1, true, 59}, {1, false, 59}, {0, true, 59}, {2, false, 119}, {5, true, 299},
    };
    for (const Case& c : kCases) {
        m_screen.show();
        CTimeBar* bar = MakeBar(c.minutes, c.visible);
        m_clock.Set(kStart);
        bar->Start();
        EXPECT_TRUE(bar->HasTimer(kTimeBarTimer));
        TickAt(bar, c.lastQuiet);
        EXPECT_EQ(m_screen.CountOf(kCmdTimeUp), 0) << c.minutes;
        EXPECT_EQ(bar->GetState(), CTimeBar::kRunning);
        TickAt(bar, c.lastQuiet + 1);
        EXPECT_EQ(m_screen.CountOf(kCmdTimeUp), 1) << c.minutes;
        EXPECT_EQ(bar->GetState(), CTimeBar::kFinished);
        EXPECT_FALSE(bar->HasTimer(kTimeBarTimer)) << "the timer no longer runs";
        EXPECT_EQ(bar->StopTime(), kStart + c.lastQuiet + 1);
        TickAt(bar, c.lastQuiet + 5);
        // CountOf counts what came since the last look, so 0 here means that a tick after the end
        // posts nothing more.
        EXPECT_EQ(m_screen.CountOf(kCmdTimeUp), 0);
        delete bar;
    }
}

TEST_F(TimeBar, StopEndsTheRunWithoutAWord) {
    CTimeBar* bar = MakeBar(1, true);
    bar->Start();
    m_clock.Advance(20);
    bar->Stop();
    EXPECT_EQ(bar->GetState(), CTimeBar::kFinished);
    EXPECT_FALSE(bar->HasTimer(kTimeBarTimer));
    // The fake clock starts at 1000 and this moves it to 5070, far beyond the 60 seconds, so it is
    // the finished state that keeps the bar quiet.
    TickAt(bar, 70);
    EXPECT_EQ(m_screen.CountOf(kCmdTimeUp), 0);
}

TEST_F(TimeBar, AHiddenBarTestsTheTimeWhenItsLabelChanges) {
    CTimeBar* bar = MakeBar(1, false);
    m_clock.Set(kStart);
    bar->Start();
    m_clock.Set(kStart + 61);
    // No tick is sent here; the label change alone must find that 61 seconds have passed and post
    // the command.
    bar->SetLabel("Strike END or HOME if finished.");
    EXPECT_EQ(bar->Label(), "Strike END or HOME if finished.");
    EXPECT_EQ(m_screen.CountOf(kCmdTimeUp), 1);
}

TEST_F(TimeBar, FillsFromTheLeftAsTheTimePasses) {
    m_screen.show();
    CTimeBar* bar = MakeBar(1, true);
    const QColor pink = QColor::fromRgb(kTimeBarFill);
    // Maps a share of the bar to a pixel inside a 3-pixel margin on both sides. At a width of 280,
    // 0.45 is pixel 126 and 0.55 is pixel 153, on either side of the middle at 140.
    auto pixelAt = [](const QImage& image, double share, int y) {
        return QColor(image.pixel(int(3 + (image.width() - 6) * share), y));
    };
    const QImage idle = testing::Grab(*bar, "time_bar_idle");
    EXPECT_EQ(QColor(idle.pixel(1, 1)), QColor(Qt::black)) << "the frame";
    EXPECT_EQ(pixelAt(idle, 0.1, 10), QColor(Qt::white));

    m_clock.Set(kStart);
    bar->Start();
    m_clock.Set(kStart + 30);
    const QImage half = testing::Grab(*bar, "time_bar_half");
    EXPECT_EQ(pixelAt(half, 0.1, 10), pink);
    EXPECT_EQ(pixelAt(half, 0.45, 10), pink);
    EXPECT_EQ(pixelAt(half, 0.55, 10), QColor(Qt::white));
    EXPECT_EQ(QColor(half.pixel(20, 3)), QColor(Qt::white)) << "inset from the top";
    EXPECT_EQ(QColor(half.pixel(20, 5)), pink);

    // Stopped at 30 of 60 seconds, the bar is still painted full, and the fill now covers row 3,
    // which was white while it ran.
    bar->Stop();
    const QImage done = testing::Grab(*bar, "time_bar_done");
    EXPECT_EQ(pixelAt(done, 0.9, 10), pink);
    EXPECT_EQ(pixelAt(done, 0.9, 3), pink);
}

}  // namespace
}  // namespace shell
