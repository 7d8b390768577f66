/*
 * Checks the speed formula through both of its entry points. One table pairs counts and settings
 * with the expected speed, and a single loop runs each row through ComputeWpm; separate tests
 * cover the ignored inserted count, the form that takes loose arguments and its low-byte method.
 * Several rows share one worked example, so a different result between them comes from the
 * settings alone.
 */
#include "instruction/analysis/wpm.h"

#include <gtest/gtest.h>

#include <climits>

namespace analysis {
namespace {

struct Counts {
    int correct, inserted, replaced, omitted, errorWords, seconds;
};

struct WpmCase {
    const char* name;
    Counts counts;
    SpeedSettings settings;
    int wpm;
};

// 250 + 4 + 2 = 256 characters round up to 52 words of five, typed in one minute; contest rules
// then take 2 words for each of the 3 error words, which leaves 46.
constexpr Counts kWorkedExample{250, 0, 4, 2, 3, 60};

// Settings are positional: method, keystrokes per word, words per error word, wpm per error word,
// penalty kind. With {2, 6, 0, 1, 1}, 256 characters round up to 43 words of six, less 3 wpm, so
// 40.
const WpmCase kCases[] = {
    {"worked example, gross speed", kWorkedExample, {0, 5, 2, 0, 0}, 52},
    {"worked example, contest rules", kWorkedExample, {1, 5, 2, 0, 0}, 46},
    {"worked example, custom wpm penalty", kWorkedExample, {2, 6, 0, 1, 1}, 40},
    {"custom words penalty", kWorkedExample, {2, 5, 2, 1, 0}, 46},
    {"custom, penalty kind 1 ignores words per error", kWorkedExample, {2, 5, 9, 0, 1}, 52},
    {"contest rules never negative", {10, 0, 0, 0, 2, 60}, {1, 5, 2, 0, 0}, 0},
    {"custom keystrokes per word 0 counts as 5", {24, 0, 0, 0, 0, 60}, {2, 0, 0, 0, 0}, 5},
    {"custom keystrokes per word -3 counts as 5", {24, 0, 0, 0, 0, 60}, {2, -3, 0, 0, 0}, 5},
    {"gross speed ignores the custom values", {24, 0, 0, 0, 0, 60}, {0, 1, 9, 9, 0}, 5},
    {"unknown method is gross speed", kWorkedExample, {7, 6, 2, 1, 1}, 52},
    {"one correct character in one second", {1, 0, 0, 0, 0, 1}, {0, 5, 2, 0, 0}, 60},
    {"only insertions give no words", {0, 40, 0, 0, 0, 10}, {2, 1, 0, 0, 0}, 0},
    {"zero seconds give 0", {250, 0, 0, 0, 0, 0}, {0, 5, 2, 0, 0}, 0},
    {"wpm penalty below zero clamps", {5, 0, 0, 0, 1, 60}, {2, 5, 0, 5, 1}, 0},
    {"huge counts do not overflow", {INT_MAX, 0, INT_MAX, 0, 0, 60}, {0, 5, 0, 0, 0}, 858993459},
};

TEST(ComputeWpm, FollowsTheMethodTable) {
    for (const WpmCase& c : kCases) {
        const Counts& n = c.counts;
        EXPECT_EQ(ComputeWpm(n.correct, n.inserted, n.replaced, n.omitted, n.errorWords, n.seconds,
                             c.settings),
                  c.wpm)
            << c.name;
    }
}

TEST(ComputeWpm, InsertedCountIsNotUsed) {
    const SpeedSettings gross{};
    EXPECT_EQ(ComputeWpm(250, 0, 4, 2, 3, 60, gross), ComputeWpm(250, 999, 4, 2, 3, 60, gross));
}

// Penalty kind follows the method directly here, while SpeedSettings has it last, so the 40 wpm
// case is passed as 2, 1, 6, 0, 1.
TEST(ComputeWpmWithOptions, MatchesComputeWpmOnTheWorkedExample) {
    EXPECT_EQ(ComputeWpmWithOptions(250, 0, 4, 2, 3, 60, 0, 0, 5, 2, 0), 52);
    EXPECT_EQ(ComputeWpmWithOptions(250, 0, 4, 2, 3, 60, 1, 0, 5, 2, 0), 46);
    EXPECT_EQ(ComputeWpmWithOptions(250, 0, 4, 2, 3, 60, 2, 1, 6, 0, 1), 40);
    EXPECT_EQ(ComputeWpmWithOptions(24, 0, 0, 0, 0, 60, 2, 0, 0, 0, 0), 5);
}

TEST(ComputeWpmWithOptions, TakesTheMethodFromItsLowByte) {
    // 0x101 is method 1 (contest rules) here; for ComputeWpm it is an unknown method.
    EXPECT_EQ(ComputeWpmWithOptions(250, 0, 4, 2, 3, 60, 0x101, 0, 5, 2, 0), 46);
    EXPECT_EQ(ComputeWpm(250, 0, 4, 2, 3, 60, {0x101, 5, 2, 0, 0}), 52);
}

}  // namespace
}  // namespace analysis
