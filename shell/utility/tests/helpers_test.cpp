/*
 * Tests the small helpers against controlled surroundings: a fake clock for waits, a widget that
 * counts events for input flushing, a fixed time zone for dates, a seeded generator for random
 * numbers and an in-memory image for text. Each test sets up what it needs, and the time zone,
 * which is shared by the process, is put back afterwards.
 */
#include "shell/utility/helpers.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QWidget>
#include <cstdlib>
#include <ctime>

#include "platform/ui/testing/fake_wait_clock.h"

namespace shell {
namespace {

using platform::testing::TestWaitClock;

struct WaitCase {
    int ticks;
    int flag;
    long long milliseconds;
};

// Milliseconds are ticks * 1000 / 60 rounded down, so 1 tick is 16 and 6 ticks are 100. A flag of
// 7 works like 1, and zero or negative ticks wait for nothing.
const WaitCase kWaitCases[] = {
    {60, 1, 1000}, {1, 1, 16}, {6, 1, 100}, {30, 7, 500}, {60, 0, 0}, {0, 1, 0}, {-5, 1, 0},
};

TEST(HelpersTest, WaitTicksWaitsSixtiethsOfASecondOnlyWhenFlagged) {
    for (const WaitCase& c : kWaitCases) {
        // The fake clock is set back for each row, so the elapsed time belongs to that row's wait
        // alone.
        TestWaitClock().Reset();
        WaitTicks(c.ticks, c.flag);
        EXPECT_EQ(TestWaitClock().ElapsedMilliseconds(), c.milliseconds)
            << c.ticks << " ticks, flag " << c.flag;
    }
}

// A widget that counts the input it receives.
class InputCounter : public QWidget {
  public:
    int keys = 0;
    int clicks = 0;

  protected:
    void keyPressEvent(QKeyEvent*) override { ++keys; }
    void mousePressEvent(QMouseEvent*) override { ++clicks; }
};

TEST(HelpersTest, FlushInputDiscardsQueuedKeysAndClicks) {
    InputCounter widget;
    widget.show();
    auto post = [&] {
        // The event queue takes ownership of posted events, so they are allocated with new and not
        // deleted here.
        QCoreApplication::postEvent(
            &widget, new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a"));
        QCoreApplication::postEvent(
            &widget, new QMouseEvent(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2),
                                     Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    };
    post();
    FlushInput();
    // Delivers whatever is still queued, so the zero counts mean the events were discarded, not
    // merely delayed.
    QCoreApplication::processEvents();
    EXPECT_EQ(widget.keys, 0);
    EXPECT_EQ(widget.clicks, 0);
    // The same events sent without a flush do arrive, which proves that the widget can receive
    // them.
    post();
    QCoreApplication::processEvents();
    EXPECT_EQ(widget.keys, 1) << "input after the flush arrives";
    EXPECT_EQ(widget.clicks, 1);
}

TEST(HelpersTest, DatesAndTimesInTheirStyles) {
    const char* previous = std::getenv("TZ");
    // Copied before setenv, which may invalidate the pointer from getenv.
    const std::string saved = previous ? previous : "";
    setenv("TZ", "UTC", 1);
    // Makes the C library read the changed TZ.
    tzset();
    const time_t when = 1709301296;  // Fri 1 Mar 2024 13:54:56 UTC
    std::string out = "unchanged";
    EXPECT_EQ(FormatDate(when, 0, out), "03/01/24");
    EXPECT_EQ(FormatDate(when, 1, out), "Fri Mar 01 2024");
    // The earlier calls have overwritten this string, so it is reset to show that style 2 leaves
    // it alone.
    out = "unchanged";
    EXPECT_EQ(FormatDate(when, 2, out), "unchanged");
    EXPECT_EQ(FormatTime(when, 0, out), "01:54 PM");
    EXPECT_EQ(FormatTime(when, 1, out), "01:54:56");
    // The names and the half of the day are the program's own, not the locale's.
    const struct {
        time_t when;
        const char* date;
        const char* time;
    } kCases[] = {
        {1704067500, "Mon Jan 01 2024", "12:05 AM"},  // five past midnight
        {1718971200, "Fri Jun 21 2024", "12:00 PM"},  // noon
        {1735689599, "Tue Dec 31 2024", "11:59 PM"},
    };
    for (const auto& c : kCases) {
        EXPECT_EQ(FormatDate(c.when, 1, out), c.date);
        EXPECT_EQ(FormatTime(c.when, 0, out), c.time);
    }
    if (previous) {
        setenv("TZ", saved.c_str(), 1);
    } else {
        // An empty TZ would mean UTC rather than the system's zone, so a variable that was not set
        // is removed again.
        unsetenv("TZ");
    }
    tzset();
}

TEST(HelpersTest, RandomNumbersStayInTheirRange) {
    // A fixed seed makes the sequence repeatable. With eight possible values, 500 draws are ample
    // to meet both ends of the range.
    std::srand(7);
    bool sawLow = false;
    bool sawHigh = false;
    for (int i = 0; i < 500; ++i) {
        const int r = RandomInRange(-3, 4);
        ASSERT_GE(r, -3);
        ASSERT_LE(r, 4);
        sawLow = sawLow || r == -3;
        sawHigh = sawHigh || r == 4;
    }
    EXPECT_TRUE(sawLow && sawHigh);
    // A range of one value has a span of 1, and any number modulo 1 is 0.
    EXPECT_EQ(RandomInRange(5, 5), 5);
}

TEST(HelpersTest, TextIsDrawnOnItsBaselineAndMeasured) {
    QImage image(200, 60, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(Qt::black);
    painter.setFont(QFont("Liberation Sans", 20));
    const int width = TextWidth(painter, "HHHH");
    EXPECT_GT(width, TextWidth(painter, "HH"));
    EXPECT_EQ(TextWidth(painter, ""), 0);
    TextOutBaseline(painter, 10, 40, "HHHH");
    // Painting must be finished before the pixels are read.
    painter.end();
    // Tells whether any pixel from row top up to, but not including, row bottom is darker than
    // mid-grey.
    auto inkInRows = [&](int top, int bottom) {
        for (int y = top; y < bottom; ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (qGray(image.pixel(x, y)) < 128) return true;
            }
        }
        return false;
    };
    EXPECT_TRUE(inkInRows(30, 40)) << "letters stand on the baseline";
    // H has no part below the baseline. Rows 40 and 41 are left out of both checks, so slight
    // smoothing at the edge does not matter.
    EXPECT_FALSE(inkInRows(42, 60)) << "nothing below it";
}

}  // namespace
}  // namespace shell
