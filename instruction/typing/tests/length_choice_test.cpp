/*
 * Checks the length rules on plain arrays, without a screen. The cases follow the order in which a
 * screen uses the rules: lengths are withdrawn for a short passage, a starting length is found,
 * then arrows and keys move from it. Positions 0 to 2 are paragraphs, 3 the entire text and 4 to 8
 * the minutes.
 */
#include "instruction/typing/length_choice.h"

#include <gtest/gtest.h>

namespace instruction {
namespace {

constexpr OfferedLengths kAll{1, 1, 1, 1, 1, 1, 1, 1, 1};

TEST(LengthChoice, ShortPassagesOfferTheEntirePassageInsteadOfParagraphs) {
    const struct {
        OfferedLengths offered;
        int lineFeeds;
        OfferedLengths result;
    } kCases[] = {
        {kAll, 3, kAll},
        {kAll, 2, {1, 1, 0, 1, 1, 1, 1, 1, 1}},
        {kAll, 1, {1, 0, 0, 1, 1, 1, 1, 1, 1}},
        {{1, 0, 1, 0, 0, 0, 0, 0, 0}, 2, {1, 0, 0, 1, 0, 0, 0, 0, 0}},
        // Only lengths that were offered bring the entire passage in.
        {{1, 0, 0, 0, 1, 0, 0, 0, 0}, 1, {1, 0, 0, 0, 1, 0, 0, 0, 0}},
    };
    for (const auto& c : kCases) {
        // The rule changes its argument, so each case works on a copy.
        OfferedLengths offered = c.offered;
        WithdrawParagraphLengths(offered, c.lineFeeds);
        EXPECT_EQ(offered, c.result) << c.lineFeeds;
    }
}

TEST(LengthChoice, TheCurrentChoiceAndTheArrowsWrapOverOfferedLengths) {
    // Offers 2 paragraphs, the entire text and 5 minutes, which leaves gaps to jump and an end to
    // wrap at.
    const OfferedLengths some{0, 1, 0, 1, 0, 0, 0, 0, 1};
    EXPECT_EQ(FirstOfferedFrom(some, 0), 1);
    EXPECT_EQ(FirstOfferedFrom(some, 4), 8);
    EXPECT_EQ(FirstOfferedFrom({1, 0, 0, 0, 0, 0, 0, 0, 0}, 5), 0) << "wraps from 8 to 0";
    EXPECT_EQ(FirstOfferedFrom({}, 0), -1);
    EXPECT_EQ(StepOffered(some, 8, 1), 1);
    EXPECT_EQ(StepOffered(some, 1, -1), 8);
    EXPECT_EQ(StepOffered(some, 3, 1), 8);
    EXPECT_EQ(StepOffered({0, 0, 0, 1, 0, 0, 0, 0, 0}, 3, 1), 3);
}

TEST(LengthChoice, KeysChooseOnlyOfferedLengthsOtherThanTheCurrentOne) {
    // Without 5 minutes, "t5" can show that a timing not offered is refused.
    const OfferedLengths noFive{1, 1, 1, 1, 1, 1, 1, 1, 0};
    const struct {
        const char* keys;  // typed in order; the last one's answer is checked
        int current;
        int chosen;
    } kCases[] = {
        {"2", 0, 1},   {"3", 0, 2},  {"1", 0, -1}, {"4", 0, -1},  {"5", 0, -1}, {"e", 0, 3},
        {"E", 3, -1},  {"t", 0, 4},  {"T", 4, -1}, {"t3", 0, 6},  {"T4", 0, 7}, {"t5", 0, -1},
        {"t1", 0, -1}, {"t2", 4, 5}, {"2", 1, -1}, {"tx3", 0, 2}, {"x", 0, -1},
    };
    for (const auto& c : kCases) {
        bool timedPrefix = false;
        int current = c.current;
        int chosen = -1;
        for (const char* key = c.keys; *key; ++key) {
            chosen = LengthForKey(noFive, current, *key, timedPrefix);
            // Earlier keys move the current length as a screen would: in "t1" the T moves to 4, so
            // the 1 names the current length and gives -1. In "tx3" the x clears the prefix, and 3
            // means paragraphs again.
            if (chosen >= 0 && key[1] != 0) current = chosen;
        }
        EXPECT_EQ(chosen, c.chosen) << c.keys << " from " << c.current;
    }
    bool timedPrefix = false;
    EXPECT_EQ(LengthForKey({1, 1, 1, 1, 0, 0, 0, 0, 0}, 0, 't', timedPrefix), -1);
    EXPECT_FALSE(timedPrefix) << "T without any timing offered changes nothing";
}

}  // namespace
}  // namespace instruction
