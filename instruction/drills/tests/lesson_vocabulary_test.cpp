/*
 * Pins what the vocabulary functions return for given lessons, keys and string ids. The hint and
 * title tests read the program's own strings, while the list tests use small fixtures, so that bad
 * counts and absent entries can be tried. The id arithmetic is held to plain numbers, because the
 * lists are found through it. The text helpers come last and are checked on the inputs that could
 * trip a simple scan: runs of blanks, overlapping matches and an empty search text.
 */
#include "instruction/drills/lesson_vocabulary.h"

#include <gtest/gtest.h>

#include "instruction/drills/tests/drills_test_support.h"
#include "shell/utility/texts.h"

namespace drills {
namespace {

// Hints and titles are compared with the program's own strings, so a reworded string must be
// changed in the expected texts too.
const TextSource kTexts = shell::LoadPlainString;

// The two leading blanks belong to the hint and are compared with it, as are the blanks in the
// hints below.
constexpr const char* kKeepA = "  Keep your A finger anchored.";
constexpr const char* kKeepF = "  Keep your F finger anchored.";
constexpr const char* kKeepJ = "  Keep your J finger anchored.";
constexpr const char* kKeepSemicolon = "  Keep your ; finger anchored.";
constexpr const char* kRoll = " Roll your hand up.  Do not move your elbow out.";

// One key of one lesson: first is what AnchorHint must return and second what AnchorHint2 must
// return, with "" where that set has no hint for the key. keyIndex counts from 0 in the order the
// lesson teaches its keys.
struct HintRow {
    int lesson;
    int keyIndex;
    const char* first;
    const char* second;
};

// Both hint sets for every key of every lesson; the home-row lesson's ninth key is Enter.
const HintRow kHints[] = {
    {0, 0, kKeepF, ""},
    {0, 1, kKeepF, ""},
    {0, 2, kKeepA, ""},
    {0, 3, kKeepA, ""},
    {0, 4, kKeepSemicolon, ""},
    {0, 5, kKeepSemicolon, ""},
    {0, 6, kKeepJ, ""},
    {0, 7, kKeepJ, ""},
    {0, 8, "", "  Keep other fingers close to home keys."},
    {1, 0, kKeepSemicolon, ""},
    {1, 1, kKeepA, ""},
    {1, 2, "", "  Only your J finger must stay at home row."},
    {2, 0, kKeepJ, "  Let your ; finger move as needed."},
    {2, 1, kKeepA, ""},
    {2, 2, kKeepSemicolon, ""},
    {3, 0, kKeepSemicolon, ""},
    {3, 1, kKeepA, ""},
    {3, 2, kKeepJ, ""},
    {4, 0, kKeepF, "  Let your A finger move as needed."},
    {4, 1, kKeepSemicolon, "  The K finger may move as needed."},
    {4, 2, kKeepA, "  Don't use your F finger."},
    {5, 0, kKeepA, ""},
    {5, 1, kKeepSemicolon, ""},
    {5, 2, kKeepSemicolon, "  The J finger may move too.  "},
    {6, 0, kKeepSemicolon, ""},
    {6, 1, kKeepA, ""},
    {7, 0, kKeepA, ""},
    {7, 1, kKeepF, "  The D finger may move as needed."},
    {8, 0, kKeepF, ""},
    {8, 1, "", "  Only your F finger must stay at home row."},
    {9, 0, "", "  Only your A finger must stay at home row."},
    {9, 1, kKeepF, kRoll},
    {9, 2, "", "  Only your J finger must stay at home row."},
    {9, 3, "", "  Only your A finger must stay at home row."},
    {10, 0, "", "  Only your A finger must stay at home row."},
    {10, 1, "", "  Only your A finger must stay at home row."},
    {10, 2, "", "  Only your ; finger must stay at home row."},
    {10, 3, kKeepJ, kRoll},
    {11, 0, kKeepF, kRoll},
    {11, 1, "", "  Only your ; finger must stay at home row."},
    {11, 2, "", "  Only your ; finger must stay at home row."},
    {11, 3, kKeepJ, kRoll},
};

TEST(LessonVocabularyTest, BothAnchorHintSetsForEveryLessonAndKey) {
    for (const HintRow& row : kHints) {
        // Both sets are asked for the same key. They are independent: a key may have a hint in
        // one, in both, or only in the second, like key 8 of lesson 0.
        EXPECT_EQ(AnchorHint(kTexts, row.lesson, row.keyIndex), row.first)
            << row.lesson << "/" << row.keyIndex;
        EXPECT_EQ(AnchorHint2(kTexts, row.lesson, row.keyIndex), row.second)
            << row.lesson << "/" << row.keyIndex;
    }
    // Beyond a lesson's codes, or a lesson without codes, there is no hint.
    EXPECT_EQ(AnchorHint(kTexts, 1, 3), "");
    // Lesson 1 has keys 0 to 2, so 3 and -1 are the nearest indexes outside it on either side.
    EXPECT_EQ(AnchorHint(kTexts, 1, -1), "");
    // The hint table ends at lesson 11, which makes 12 the first lesson without codes.
    EXPECT_EQ(AnchorHint2(kTexts, 12, 0), "");
}

TEST(LessonVocabularyTest, StepTitlesOfTheHomeRowALetterAndANumberLesson) {
    // With no keys passed, the home-row lesson has neither a warm-up nor key steps, only its
    // introduction, words and sentences.
    EXPECT_EQ(
        BuildStepTitles(kTexts, 0, "", 9),
        (std::vector<std::string>{"Letter Introduction", "Practice Words", "Practice Sentences"}));
    // A later lesson has a warm-up, one step for each key and two practice steps, so three keys
    // make 1 + 3 + 2 = 6 titles.
    EXPECT_EQ(
        BuildStepTitles(kTexts, 1, "IT.", 9),
        (std::vector<std::string>{"Warm-up", "Learn the I key", "Learn the T key",
                                  "Learn the . key", "Practice Words", "Practice Sentences"}));
    // Lesson 9 has reached the first number lesson, given as the last argument, so numbers take
    // the place of words. The byte A3 is the pound sign in Latin-1 and must come through as that
    // single byte.
    EXPECT_EQ(BuildStepTitles(kTexts, 9, "319\xA3", 9),
              (std::vector<std::string>{"Warm-up", "Learn the 3 key", "Learn the 1 key",
                                        "Learn the 9 key", "Learn the \xA3 key", "Practice Numbers",
                                        "Practice Sentences"}));
    // The last argument is the step, counted from 0: warm-up 0, U 1, B 2, words 3, sentences 4.
    // Step 5 and step -1 lie outside and give an empty title.
    EXPECT_EQ(BuildStepTitle(kTexts, 6, "UB", 9, 2), "Learn the B key");
    EXPECT_EQ(BuildStepTitle(kTexts, 6, "UB", 9, 4), "Practice Sentences");
    EXPECT_EQ(BuildStepTitle(kTexts, 6, "UB", 9, 5), "");
    EXPECT_EQ(BuildStepTitle(kTexts, 6, "UB", 9, -1), "");
}

TEST(LessonVocabularyTest, CountedListsReadTheirCountOfEntriesAndNeverRunPastTheirRoom) {
    // The first id of a list holds its count as text, and the ids after it hold the entries: 100
    // says 2, then 101 and 102 follow.
    const TextSource fixture = testing::FixtureTexts({{100, "2"},
                                                      {101, "one"},
                                                      {102, "two"},
                                                      {103, "three"},
                                                      {200, "-4"},
                                                      {300, "999999"},
                                                      {301, "a"}});
    // Entry 103 has a text but lies beyond the count of 2, so it must not be read.
    EXPECT_EQ(ReadCountedList(fixture, 100, 49), (std::vector<std::string>{"one", "two"}));
    // Here the room of 1 is smaller than the count and wins.
    EXPECT_EQ(ReadCountedList(fixture, 100, 1), (std::vector<std::string>{"one"}));
    // A negative count reads as an empty list, and so does id 400 below, which has no text in the
    // fixture.
    EXPECT_TRUE(ReadCountedList(fixture, 200, 49).empty());
    EXPECT_TRUE(ReadCountedList(fixture, 400, 49).empty());
    // The count of 999999 is cut to the room of 3. Ids 302 and 303 have no text, yet they keep
    // their places as empty entries, so callers must expect blanks in a list.
    const std::vector<std::string> clamped = ReadCountedList(fixture, 300, 3);
    EXPECT_EQ(clamped, (std::vector<std::string>{"a", "", ""}));
}

TEST(LessonVocabularyTest, BlockIdsAndTheLetterPairList) {
    // Plain numbers on purpose: the fixture below builds its ids with LessonBlockId itself and
    // would follow a shift in the arithmetic without failing.
    EXPECT_EQ(LessonBlockId(0, kBlockSentences), 12650);
    EXPECT_EQ(LessonBlockId(3, kBlockWords + kBlockWordListStep), 15080);
    EXPECT_EQ(StepChainsId(1, 1), 13011);
    EXPECT_EQ(StepPairsId(1, 3), 13020);
    const TextSource fixture = testing::FixtureTexts({{LessonBlockId(2, kBlockAllChains), "on no"},
                                                      {LessonBlockId(2, kBlockAllPairs), "oi io"}});
    // Chains come first, then pairs, joined by a single space.
    EXPECT_EQ(LetterPairList(fixture, 2), "on no oi io");
}

TEST(LessonVocabularyTest, TextHelpers) {
    // Runs of blanks count as one separator, and blanks at the ends add no empty items.
    EXPECT_EQ(SplitItems("  if is  ai "), (std::vector<std::string>{"if", "is", "ai"}));
    EXPECT_TRUE(SplitItems("").empty());
    // Matches do not overlap: "aa" starts at three places in "aaaa" but is counted twice, as the
    // scan goes on after each match.
    EXPECT_EQ(CountOccurrences("aaaa", "aa"), 2);
    EXPECT_EQ(CountOccurrences("it is it", "it"), 2);
    // An empty search text has no length to move on by, so it is defined to occur zero times.
    EXPECT_EQ(CountOccurrences("abc", ""), 0);
    std::string text = "a.b.";
    // The replacement contains the text searched for. The scan must go on behind what it inserted,
    // or it would find its own dots again without end.
    ReplaceAll(text, ".", "..");
    EXPECT_EQ(text, "a..b..");
}

}  // namespace
}  // namespace drills
