/*
 * Checks conversion between time_t and local calendar fields, day comparison and formatting under
 * a fixed time zone. The fixture sets TZ before each test body and has the C library read it, so
 * the expected numbers hold on a machine in any zone.
 */
#include "platform/core/local_time.h"

#include <gtest/gtest.h>
#include <time.h>

#include <optional>

#include "platform/core/tests/test_support.h"

namespace platform {
namespace {

// Central European time, with daylight saving from the last Sunday of March.
class LocalTimeTest : public ::testing::Test {
  protected:
    void SetUp() override { ::tzset(); }
    // The override must end before the second tzset, or the library would read the test zone again
    // and keep it for later tests.
    void TearDown() override {
        m_tz.reset();
        ::tzset();
    }
    std::optional<testing::ScopedEnv> m_tz{std::in_place, "TZ", "CET-1CEST,M3.5.0,M10.5.0/3"};
};

TEST_F(LocalTimeTest, ConvertsBothWays) {
    time_t t = FromLocalTime(2024, 3, 5, 14, 7, 9);
    EXPECT_EQ(t, 1709644029);  // 13:07:09 UTC
    LocalTime local = ToLocalTime(t);
    EXPECT_EQ(local.year, 2024);
    EXPECT_EQ(local.month, 3);
    EXPECT_EQ(local.day, 5);
    EXPECT_EQ(local.hour, 14);
    EXPECT_EQ(local.minute, 7);
    EXPECT_EQ(local.second, 9);
    EXPECT_EQ(local.dayOfWeek, 2);  // Tuesday
    EXPECT_EQ(FormatLocalTime(t, "%Y/%m/%d %H:%M:%S"), "2024/03/05 14:07:09");
    // Summer time is two hours ahead of UTC instead of one, so the offset must follow the date.
    EXPECT_EQ(FromLocalTime(2024, 7, 1, 12, 0, 0), 1719828000);  // summer time: 10:00 UTC
}

TEST_F(LocalTimeTest, DatesThatDoNotExistAreRefused) {
    struct Case {
        int year, month, day, hour, minute, second;
    };
    // mktime quietly normalises such fields, for example 29 February 2023 into 1 March, so -1
    // requires a check beyond calling it. A second of 60 and the year 1800 are refused too.
    const Case kCases[] = {
        {2023, 2, 29, 0, 0, 0}, {2024, 4, 31, 0, 0, 0}, {2024, 13, 1, 0, 0, 0},
        {2024, 0, 1, 0, 0, 0},  {2024, 1, 0, 0, 0, 0},  {2024, 1, 1, 24, 0, 0},
        {2024, 1, 1, 0, 60, 0}, {2024, 1, 1, 0, 0, 60}, {1800, 1, 1, 0, 0, 0},
    };
    for (const Case& c : kCases) {
        EXPECT_EQ(FromLocalTime(c.year, c.month, c.day, c.hour, c.minute, c.second), -1)
            << c.year << "-" << c.month << "-" << c.day << " " << c.hour << ":" << c.minute;
    }
    EXPECT_NE(FromLocalTime(2024, 2, 29, 23, 59, 59), -1);
}

TEST_F(LocalTimeTest, SameDayFollowsLocalMidnight) {
    time_t lateEvening = FromLocalTime(2024, 3, 5, 23, 59, 59);
    // One second after 23:59:59 is midnight of the next day.
    EXPECT_FALSE(IsSameLocalDay(lateEvening, lateEvening + 1));
    EXPECT_TRUE(IsSameLocalDay(lateEvening, FromLocalTime(2024, 3, 5, 0, 0, 0)));
    // 00:30 local is still the previous day in UTC; the local day decides.
    EXPECT_TRUE(
        IsSameLocalDay(FromLocalTime(2024, 3, 6, 0, 30, 0), FromLocalTime(2024, 3, 6, 22, 0, 0)));
}

TEST_F(LocalTimeTest, FormatHandlesEmptyAndLongResults) {
    time_t t = FromLocalTime(2024, 3, 5, 14, 7, 9);
    EXPECT_EQ(FormatLocalTime(t, ""), "");
    // strftime returns 0 both for an empty result and for a buffer that is too small. The empty
    // format and this result of 304 characters make sure the two are told apart.
    std::string longFormat(300, 'x');
    EXPECT_EQ(FormatLocalTime(t, (longFormat + "%Y").c_str()), longFormat + "2024");
    EXPECT_GT(Now(), FromLocalTime(2024, 1, 1, 0, 0, 0));
}

}  // namespace
}  // namespace platform
