#include "instruction/drills/balanced_drill.h"

#include <gtest/gtest.h>

#include "instruction/drills/tests/drills_test_support.h"

namespace drills {
namespace {

// Checks one drill: its length, its symbols, no symbol twice in a row, and every quota held
// except by the forced symbols 0 and 1.
void ExpectBalanced(const std::vector<int>& drill, int length, int choices, unsigned seed) {
    ASSERT_EQ(static_cast<int>(drill.size()), length) << "seed " << seed;
    const int quota = (length - 1) / choices + 1;
    std::vector<int> counts(static_cast<size_t>(choices), 0);
    for (size_t i = 0; i < drill.size(); ++i) {
        ASSERT_GE(drill[i], 0) << "seed " << seed;
        ASSERT_LT(drill[i], choices) << "seed " << seed;
        if (i > 0) {
            ASSERT_NE(drill[i], drill[i - 1]) << "seed " << seed << " at " << i;
        }
        ++counts[static_cast<size_t>(drill[i])];
    }
    for (int symbol = 2; symbol < choices; ++symbol) {
        EXPECT_LE(counts[static_cast<size_t>(symbol)], quota) << "seed " << seed;
    }
}

struct Size {
    int length;
    int choices;
};

// Every length and number of choices the lessons use: the warm-up phases over the home row
// and over the learned keys of each lesson, three practice words, four chain items, nine
// sentences, one word of a line, and two choices.
const Size kSizes[] = {
    {27, 9},   {54, 9},  {81, 9},  {40, 9},   {80, 12}, {120, 15}, {40, 18}, {80, 21},
    {120, 24}, {40, 26}, {80, 28}, {120, 30}, {40, 34}, {120, 38}, {3, 15},  {3, 3},
    {4, 6},    {4, 4},   {9, 12},  {9, 9},    {1, 5},   {27, 2},   {2, 2},   {40, 2},
};

TEST(BalancedDrillTest, ThousandsOfSeededDrillsEndBalancedWithoutRepeats) {
    for (const Size& size : kSizes) {
        SCOPED_TRACE(::testing::Message() << size.length << " over " << size.choices);
        for (unsigned seed = 1; seed <= 2000; ++seed) {
            ExpectBalanced(MakeBalancedDrill(size.length, size.choices, testing::SeededRange(seed)),
                           size.length, size.choices, seed);
        }
    }
}

TEST(BalancedDrillTest, HomeRowWarmUpGivesEachKeyThreeTimesButTheForcedLastOne) {
    for (unsigned seed = 1; seed <= 2000; ++seed) {
        const std::vector<int> drill = MakeBalancedDrill(27, 9, testing::SeededRange(seed));
        std::vector<int> counts(9, 0);
        for (int symbol : drill) ++counts[static_cast<size_t>(symbol)];
        int over = 0;
        for (int count : counts) over += count > 3 ? count - 3 : 0;
        // With 27 positions for 27 draws, at most one forced symbol runs over its quota.
        EXPECT_LE(over, 1) << "seed " << seed;
    }
}

TEST(BalancedDrillTest, OnlyTheLastSymbolLeftBeforeTheEndTakesAForcedSymbolAndEnds) {
    // Three choices over nine positions, quota 3: after 0 1 0 1 0 1 2 only symbol 2 has draws
    // left, and it was just drawn, two positions before the end.
    testing::ScriptedRange script({1, 3, 1, 2, 1, 1, 1, 1, 1});
    const std::vector<int> drill = MakeBalancedDrill(9, 3, script.Range());
    EXPECT_EQ(drill, (std::vector<int>{0, 1, 0, 1, 0, 1, 2, 0, 2}));
    // One draw per position: the repeat at position 7 is not drawn again.
    for (const auto& [low, high] : script.asked) {
        EXPECT_EQ(low, 1);
        EXPECT_GE(high, 1);
    }
    EXPECT_EQ(script.asked.size(), 9u);
}

TEST(BalancedDrillTest, ARepeatedDrawIsDrawnAgainAmongTheOtherSymbols) {
    // Two choices, quota 2: position 1 draws 0 again; the second draw goes to symbol 1 alone.
    testing::ScriptedRange script({1, 1, 1, 1});
    EXPECT_EQ(MakeBalancedDrill(4, 2, script.Range()), (std::vector<int>{0, 1, 0, 1}));
    ASSERT_GE(script.asked.size(), 3u);
    EXPECT_EQ(script.asked[1], std::make_pair(1, 3));  // draws left after the first
    EXPECT_EQ(script.asked[2], std::make_pair(1, 2));  // symbol 1's draws only
}

TEST(BalancedDrillTest, OneChoiceFillsZerosAndNoChoiceGivesNoDrill) {
    testing::ScriptedRange script;
    EXPECT_EQ(MakeBalancedDrill(5, 1, script.Range()), std::vector<int>(5, 0));
    EXPECT_TRUE(MakeBalancedDrill(5, 0, script.Range()).empty());
    EXPECT_TRUE(MakeBalancedDrill(0, 9, script.Range()).empty());
    EXPECT_TRUE(MakeBalancedDrill(-3, 9, script.Range()).empty());
    EXPECT_TRUE(script.asked.empty());
}

}  // namespace
}  // namespace drills
