/*
 * Checks the small rules behind the key lessons: how keys are named, how often drills repeat,
 * which accuracy passes and which typed keys are accepted. Most tests run a table of rows through
 * one or two functions and compare displayed and spoken forms separately, since the two often
 * differ.
 */
#include "instruction/drills/key_drills.h"

#include <gtest/gtest.h>

namespace drills {
namespace {

// Keys without a special name, such as G, come back unchanged in all four forms. For the named
// keys, newSpoken ends in a blank while practiceSpoken does not.
TEST(KeyDrillsTest, KeysAreNamedInTheInstructions) {
    struct Row {
        char key;
        const char* newName;
        const char* newSpoken;
        const char* practiceName;
        const char* practiceSpoken;
    };
    const Row kRows[] = {
        {',', "comma (,)", "comma ", ", (comma)", "comma"},
        {'-', "hyphen (-)", "hyphen ", "- (hyphen)", "hyphen"},
        {'.', "period (.)", "period ", ". (period)", "period"},
        {';', "semi-colon (;)", "semi-colon ", "; (semi-colon)", "semi-colon"},
        {'\xB6', "enter (\xB6)", "enter ", "enter (\xB6)", "enter"},
        {'G', "G", "G", "G", "G"},
        {'\xA3', "\xA3", "\xA3", "\xA3", "\xA3"},
    };
    for (const Row& row : kRows) {
        EXPECT_EQ(NewKeyName(row.key).display, row.newName);
        EXPECT_EQ(NewKeyName(row.key).spoken, row.newSpoken);
        EXPECT_EQ(PracticeKeyName(row.key).display, row.practiceName);
        EXPECT_EQ(PracticeKeyName(row.key).spoken, row.practiceSpoken);
    }
}

TEST(KeyDrillsTest, DigitsAndPunctuationSkipChainsAndPairs) {
    for (char key : std::string_view("0123456789$.;,-\xA3")) EXPECT_TRUE(SkipsChainsAndPairs(key));
    for (char key : std::string_view("IGYqz ")) EXPECT_FALSE(SkipsChainsAndPairs(key));
}

// Amounts 0 to 2 give one more repetition per step, and the second scale runs one ahead of the
// first: amount 1 gives 2 and 3. Amount 3 has no fixed number, so empty results are expected
// throughout.
TEST(KeyDrillsTest, RepetitionsFollowThePracticeAmount) {
    struct Row {
        int amount;
        std::optional<int> first, second;
        std::optional<int> sentences, cycles, sentencesAfterACycle;
    };
    const Row kRows[] = {
        {0, 1, 2, 1, 1, 1},
        {1, 2, 3, 2, 2, 1},
        {2, 3, 4, 3, 3, 1},
        {3, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt},
    };
    for (const Row& row : kRows) {
        EXPECT_EQ(DrillRepetitions(RepetitionScale::kFirst, row.amount), row.first);
        EXPECT_EQ(DrillRepetitions(RepetitionScale::kSecond, row.amount), row.second);
        const auto first = MorePracticeRepetitions(row.amount, 0);
        const auto later = MorePracticeRepetitions(row.amount, 1);
        // Each field is wrapped in an optional again, so a missing result compares equal to
        // std::nullopt instead of being dereferenced.
        EXPECT_EQ(first ? std::optional(first->repetitions) : std::nullopt, row.sentences);
        EXPECT_EQ(first ? std::optional(first->maxCycles) : std::nullopt, row.cycles);
        EXPECT_EQ(later ? std::optional(later->repetitions) : std::nullopt,
                  row.sentencesAfterACycle);
    }
}

// The first expectation relies on a newly made ChallengeLevel requiring accuracy. The level's 92
// differs from the fallback 95, so the result shows which one was used.
TEST(KeyDrillsTest, PassMarkIsTheLevelsAccuracyWhenItRequiresOne) {
    records::ChallengeLevel level;
    level.accuracy = 92;
    EXPECT_EQ(LessonPassMark(level), 92);
    level.accuracyRequired = 0;
    EXPECT_EQ(LessonPassMark(level), 95);
}

// The capitals flag changes only the display of a letter; the spoken line stays the same. The
// enter key is followed by a semi-colon instead of a blank.
TEST(KeyDrillsTest, LetterIntroductionLines) {
    struct Row {
        char key;
        bool capitals;
        const char* display;
        const char* spoken;
    };
    const Row kRows[] = {
        {'A', false, "a ", "eh space"},
        {'A', true, "A ", "eh space"},
        {'k', true, "K ", "K space"},
        {';', true, "; ", "semi-colon space"},
        {'\xB6', false, "\xB6;", "enter semi-colon"},
    };
    for (const Row& row : kRows) {
        const DrillLine line = LetterIntroductionLine(row.key, row.capitals);
        EXPECT_EQ(line.display, row.display);
        EXPECT_EQ(line.spoken, row.spoken);
    }
}

TEST(KeyDrillsTest, WarmUpTakesEitherCaseOfALetter) {
    EXPECT_TRUE(IsWarmUpKeyRight('a', 'A'));
    EXPECT_TRUE(IsWarmUpKeyRight('A', 'A'));
    EXPECT_TRUE(IsWarmUpKeyRight(';', ';'));
    // The typed key is an int and the wanted key a char, so 0xA3 must match '\xA3' even where that
    // char is negative.
    EXPECT_TRUE(IsWarmUpKeyRight(0xA3, '\xA3'));
    EXPECT_FALSE(IsWarmUpKeyRight('s', 'A'));
    // Only letters ignore case; the shifted character of a punctuation key is a different key.
    EXPECT_FALSE(IsWarmUpKeyRight(':', ';'));
}

// Phase 0 takes both a letter and a blank, while later phases refuse the small form of the capital
// they want. Phases -1 and 6 lie outside the accepted ones and must refuse even J.
TEST(KeyDrillsTest, ShiftScriptWantsExactCapitals) {
    struct Row {
        int phase;
        int key;
        bool accepted;
    };
    const Row kRows[] = {
        {0, 'x', true},  {0, ' ', true},  {1, ' ', true},   {1, 'j', false}, {2, 'J', true},
        {2, 'j', false}, {3, 'F', true},  {3, 'f', false},  {4, 'F', true},  {5, 'J', true},
        {5, 'j', false}, {6, 'J', false}, {-1, 'J', false},
    };
    for (const Row& row : kRows) {
        EXPECT_EQ(ShiftScriptAccepts(row.phase, row.key), row.accepted)
            << row.phase << " " << char(row.key);
    }
    // The keyboard shows each capital the script asks for next.
    EXPECT_EQ(kShiftScript[1].keyboardKey, 'J');
    // The entry of one phase shows the capital that the next phase accepts: entry 2 shows F, and
    // phase 3 takes F.
    EXPECT_EQ(kShiftScript[2].keyboardKey, 'F');
    EXPECT_EQ(kShiftScript[kShiftPhaseWords].textId, 6127);
}

}  // namespace
}  // namespace drills
