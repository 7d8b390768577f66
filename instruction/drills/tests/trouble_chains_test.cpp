/*
 * Checks how trouble pairs are found, spoken and turned into a drill. The table rows all go
 * through CountTroublePairs with the same pair list and a first number level of 9, so a row varies
 * just the texts and the level. The other tests pass literal inputs and compare whole strings,
 * counts or lengths.
 */
#include "instruction/drills/trouble_chains.h"

#include <gtest/gtest.h>

namespace drills {
namespace {

// Items start three characters apart, and the last needs no space after it. Chains come out in
// this order.
constexpr const char* kLevel1Pairs = "if is ai fi si di ti lt it";

struct Case {
    const char* name;
    const char* passage;
    const char* typed;
    int level;
    const char* chains;
    // Shortfalls of the first three kept pairs, zero where fewer are kept.
    std::array<int, 3> counts;
};

// In the first row "it" occurs five times in the passage (it, kit, it, lit, fit) and twice in the
// typed text (lit, fit), so it is short by 3.
const Case kCases[] = {
    {"three short",
     "it is a kit, it is a lit fit",
     "ot is a kot, ot is a lit fit",
     1,
     "it",
     {3, 0, 0}},
    {"one short", "it is a kit", "ot is a kit", 1, "", {0, 0, 0}},
    {"typed more often", "a lid", "it it it it", 1, "", {0, 0, 0}},
    // Only the passage as far as the typed text reaches counts.
    {"beyond the typed length", "dad; it it it it", "dad;", 1, "", {0, 0, 0}},
    // Counted on lower-cased texts.
    {"letter case", "IT It iT it", "ot ot ot ot", 1, "it", {4, 0, 0}},
    {"several pairs in list order",
     "if is if is if is ti ti",
     "of os of os of os to to",
     3,
     "ifisti",
     {3, 3, 2}},
    {"level 0", "it is a kit, it is a lit fit", "ot is a kot, ot is a lit fit", 0, "", {0, 0, 0}},
    {"number level",
     "it is a kit, it is a lit fit",
     "ot is a kot, ot is a lit fit",
     9,
     "",
     {0, 0, 0}},
    {"challenge level",
     "it is a kit, it is a lit fit",
     "ot is a kot, ot is a lit fit",
     12,
     "",
     {0, 0, 0}},
};

TEST(TroubleChainsTest, PairsTypedAtLeastTwiceShortOfThePassageAreKept) {
    for (const Case& c : kCases) {
        const TroubleChains trouble =
            CountTroublePairs(c.passage, c.typed, kLevel1Pairs, c.level, 9);
        EXPECT_EQ(trouble.chains, c.chains) << c.name;
        EXPECT_EQ(trouble.counts, c.counts) << c.name;
    }
}

TEST(TroubleChainsTest, OnlyTheFirstThreeChainsKeepACount) {
    const TroubleChains trouble =
        CountTroublePairs("ab ab cd cd ef ef gh gh", "", "ab cd ef gh", 2, 9);
    EXPECT_EQ(trouble.chains, "");  // nothing typed: the passage counts up to no length
    // Both texts are 23 characters long, so the whole passage counts and each pair is short by 2.
    // The fourth, "gh", still joins the chains but gets no count.
    const TroubleChains typed = CountTroublePairs("ab ab cd cd ef ef gh gh",
                                                  "xx xx xx xx xx xx xx xx", "ab cd ef gh", 2, 9);
    EXPECT_EQ(typed.chains, "abcdefgh");
    EXPECT_EQ(typed.counts, (std::array<int, 3>{2, 2, 2}));
}

TEST(TroubleChainsTest, SpokenChainNamesItsKeysAndCount) {
    EXPECT_EQ(SpokenTroubleChain("ai", 3), "eh I, 3 errors,, ");
    EXPECT_EQ(SpokenTroubleChain("it", 1), "I T, 1 error,, ");
    EXPECT_EQ(SpokenTroubleChain("l.", 2), "L period, 2 errors,, ");
    EXPECT_EQ(SpokenTroubleChain("y,", 4), "Y comma, 4 errors,, ");
    EXPECT_EQ(SpokenTroubleChain("k;", 2), "K semi-colon, 2 errors,, ");
}

TEST(TroubleChainsTest, ExtraPracticeRepeatsEachChainByThePracticeAmountAndEndsWithTheMark) {
    // Light practice, two chains: 2 x 2 x 6 items, then "*".
    const std::string light = BuildChainTroubleDrill("itki", 0);
    // Each item has two characters and the mark one: 49 in all.
    EXPECT_EQ(light.size(), 2u * 2 * 6 * 2 + 1);
    EXPECT_EQ(light.back(), '*');
    EXPECT_EQ(light.substr(0, 12), "ikittfitikit");
    // k is a home key: both of its home-key items practise i.
    EXPECT_EQ(light.substr(24, 12), "ikkiikkiikki");
    // Amount 2 gives four repetitions of the 12 characters.
    EXPECT_EQ(BuildChainTroubleDrill("it", 2).size(), 4u * 12 + 1);
    EXPECT_EQ(BuildChainTroubleDrill("", 0), "");
}

}  // namespace
}  // namespace drills
