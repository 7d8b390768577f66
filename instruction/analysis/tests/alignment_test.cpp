/*
 * Checks the alignment of a typed line with its model and the counts drawn from the resulting edit
 * string. Tables of worked examples and of bounds give the expected edit string for each pair of
 * texts, and the same examples run through AlignTypedLine and AlignSequences, whose return values
 * for success are opposite. The edit strings then go through CountLineErrors, which fills the
 * counts of one record, and SumLineCounts, which adds up the lines of a total. The lines must
 * therefore be counted before they are summed.
 */
#include "instruction/analysis/alignment.h"

#include <gtest/gtest.h>

#include <string>

namespace analysis {
namespace {

struct AlignCase {
    const char* target;
    const char* typed;
    const char* edit;
    int errors;
};

// Bounds 10 and 10, as the lesson lines use.
const AlignCase kWorkedExamples[] = {
    {"abc", "abd", "--R", 1},
    {"hello", "helo", "---D-", 1},
    {"hello", "hhello", "-I----", 1},
    {"the cat", "teh cat", "-RR----", 2},
    {"ab", "ba", "RR", 2},
    {"abc", "ac", "-D-", 1},
    {"abcdef", "xyz", "RRRDDD", 6},
};

// Wraps one edit string in a record of its own, so index 0 is the only valid one.
LineCounts CountsOf(const std::string& edit, int keystrokesPerWord) {
    LineRecord line;
    line.edit = edit;
    CountLineErrors(0, {&line, 1}, keystrokesPerWord);
    return line.counts;
}

TEST(AlignTypedLine, WorkedExamples) {
    for (const AlignCase& c : kWorkedExamples) {
        // Starting from old content shows that the result replaces the string and is not appended
        // to it.
        std::string edit = "stale";
        EXPECT_EQ(AlignTypedLine(c.target, c.typed, edit, 10, 10), 1) << c.target;
        EXPECT_EQ(edit, c.edit) << c.target << " / " << c.typed;
        EXPECT_EQ(CountsOf(edit, 5).errors, c.errors) << c.target;
    }
}

// Success is 0 here, where AlignTypedLine reports it with 1; a caller that mixes them up reads
// success as failure.
TEST(AlignSequences, WorkedExamplesWithTheInverseConvention) {
    for (const AlignCase& c : kWorkedExamples) {
        const std::string target = c.target;
        const std::string typed = c.typed;
        std::string edit;
        EXPECT_EQ(AlignSequences(std::u16string(target.begin(), target.end()),
                                 std::u16string(typed.begin(), typed.end()), edit, 10, 10),
                  0);
        EXPECT_EQ(edit, c.edit) << c.target;
    }
}

// The texts are std::string because one case holds a zero byte, which a plain character pointer
// would end at.
struct BoundCase {
    const char* name;
    std::string target;
    std::string typed;
    int maxErrors;
    int maxConsecutive;
    const char* edit;  // nullptr: no alignment
};

// maxErrors limits the whole script, maxConsecutive a run of errors without a match between them.
// "R-R-R-R-" has four errors but runs of one, so it fits bounds 4 and 1; "xycd" for "abcd" has
// only two errors, but side by side, and fails. Five omissions fail against an error bound of 4.
// Two empty texts count as no alignment.
const BoundCase kBoundCases[] = {
    {"identical texts", "home row", "home row", 10, 10, "--------"},
    {"nothing typed", "abcde", "", 10, 10, "DDDDD"},
    {"nothing typed, length gap above the bound", "abcde", "", 4, 10, nullptr},
    {"two empty texts", "", "", 10, 10, nullptr},
    {"ten replaced within the run bound", "abcdefghij", "klmnopqrst", 13, 10, "RRRRRRRRRR"},
    {"eleven in a row pass the run bound", "abcdefghijk", "lmnopqrstuv", 13, 10, nullptr},
    {"errors apart stay within a run bound of 1", "abcdefgh", "xbxdxfxh", 4, 1, "R-R-R-R-"},
    {"two in a row pass a run bound of 1", "abcd", "xycd", 4, 1, nullptr},
    {"only typed text", "", "abc", 10, 10, "III"},
    {"extra typed text at the end", "ab", "abcd", 10, 10, "--II"},
    {"a zero byte ends the text", std::string("ab\0cd", 5), "ab", 10, 10, "--"},
    {"no errors allowed", "abc", "abd", 0, 0, nullptr},
};

TEST(AlignTypedLine, HonoursItsBounds) {
    for (const BoundCase& c : kBoundCases) {
        std::string edit = "stale";
        const int result = AlignTypedLine(c.target, c.typed, edit, c.maxErrors, c.maxConsecutive);
        if (c.edit == nullptr) {
            EXPECT_EQ(result, 0) << c.name;
            EXPECT_EQ(edit, "") << c.name;
        } else {
            EXPECT_EQ(result, 1) << c.name;
            EXPECT_EQ(edit, c.edit) << c.name;
        }
    }
}

TEST(AlignSequences, FailsWithOneAndAnEmptyEditString) {
    std::string edit = "stale";
    EXPECT_EQ(AlignSequences(u"abcde", u"", edit, 4, 10), 1);
    EXPECT_EQ(edit, "");
    EXPECT_EQ(AlignSequences(u"", u"", edit, 10, 10), 1);
}

// 9999 does not fit in 8 bits, so the search has to compare whole 16-bit units.
TEST(AlignSequences, AlignsWordCodesAboveTheCharacterRange) {
    std::string edit;
    const std::u16string passage = {1, 2, 3, 4};
    const std::u16string typed = {1, 9999, 3, 4};
    EXPECT_EQ(AlignSequences(passage, typed, edit, 13, 13), 0);
    EXPECT_EQ(edit, "-R--");
}

// With 2000 equal letters many alignments compete, yet the one wrong letter must be marked at its
// own place, leaving 1999 matches.
TEST(AlignTypedLine, LinesLongerThanAnyFixedWorkAreaAlign) {
    const std::string model(2000, 'a');
    std::string typed = model;
    typed[1500] = 'b';
    std::string edit;
    ASSERT_EQ(AlignTypedLine(model, typed, edit, 10, 10), 1);
    ASSERT_EQ(edit.size(), 2000u);
    EXPECT_EQ(edit[1500], 'R');
    EXPECT_EQ(CountsOf(edit, 5).matches, 1999);
}

struct CountCase {
    const char* edit;
    int keystrokesPerWord;
    LineCounts counts;  // accuracy, matches, replaced, inserted, omitted, errors, error words
};

// Accuracy is the matches as a share of the counted operations, rounded down: 9 of 11 gives 81 and
// 4 of 6 gives 66. An unknown sign such as '?' is left out of both numbers, so "--?-" is 3 of 3.
// An empty script has accuracy 0, not 100.
const CountCase kCountCases[] = {
    {"-----", 5, {100, 5, 0, 0, 0, 0, 0}},
    // The insertion after the fifth match stands on the boundary and is counted at once;
    // the replacement closes the second word.
    {"-----I----R", 5, {81, 9, 1, 1, 0, 2, 2}},
    {"R----R", 5, {66, 4, 2, 0, 0, 2, 2}},
    {"--I", 5, {66, 2, 0, 1, 0, 1, 1}},
    {"-D-R", 2, {50, 2, 1, 0, 1, 2, 2}},
    {"RRRRRRRRRR", 5, {0, 0, 10, 0, 0, 10, 2}},
    // A keystrokes-per-word value below 1 counts as 5.
    {"-----I----R", 0, {81, 9, 1, 1, 0, 2, 2}},
    {"-----I----R", -2, {81, 9, 1, 1, 0, 2, 2}},
    {"--?-", 5, {100, 3, 0, 0, 0, 0, 0}},
    {"", 5, {0, 0, 0, 0, 0, 0, 0}},
};

void ExpectCounts(const LineCounts& actual, const LineCounts& expected, const std::string& name) {
    EXPECT_EQ(actual.accuracy, expected.accuracy) << name;
    EXPECT_EQ(actual.matches, expected.matches) << name;
    EXPECT_EQ(actual.replaced, expected.replaced) << name;
    EXPECT_EQ(actual.inserted, expected.inserted) << name;
    EXPECT_EQ(actual.omitted, expected.omitted) << name;
    EXPECT_EQ(actual.errors, expected.errors) << name;
    EXPECT_EQ(actual.errorWords, expected.errorWords) << name;
}

TEST(CountLineErrors, CountsOperationsAndErrorWords) {
    for (const CountCase& c : kCountCases) {
        ExpectCounts(CountsOf(c.edit, c.keystrokesPerWord), c.counts,
                     std::string(c.edit) + " k=" + std::to_string(c.keystrokesPerWord));
    }
}

TEST(CountLineErrors, FillsOnlyTheRecordWithTheIndex) {
    LineRecord lines[3];
    for (LineRecord& line : lines) {
        line.edit = "-R";
    }
    CountLineErrors(1, lines, 5);
    EXPECT_EQ(lines[0].counts.replaced, 0);
    EXPECT_EQ(lines[1].counts.replaced, 1);
    EXPECT_EQ(lines[2].counts.replaced, 0);
    // Indexes just outside the three records must be accepted without a change to the last one.
    CountLineErrors(3, lines, 5);
    CountLineErrors(-1, lines, 5);
    EXPECT_EQ(lines[2].counts.replaced, 0);
}

TEST(SumLineCounts, SumsTheThreeLinesAndRecomputesAccuracy) {
    LineTotal total;
    total.counts.matches = 99;  // cleared first
    total.lines[0].edit = "----R";
    total.lines[2].edit = "---ID";  // the middle attempt had no alignment: zero counts
    CountLineErrors(0, total.lines, 5);
    CountLineErrors(2, total.lines, 5);
    SumLineCounts(total);
    // Seven matches among ten operations give 70. Each of the two counted lines brings one error
    // word.
    ExpectCounts(total.counts, {70, 7, 1, 1, 1, 3, 2}, "sum");
}

TEST(SumLineCounts, AccuracyIsZeroWhenNothingWasCounted) {
    LineTotal total;
    // The preset 100 must be overwritten, and a total of zero operations must not lead to a
    // division.
    total.counts.accuracy = 100;
    SumLineCounts(total);
    EXPECT_EQ(total.counts.accuracy, 0);
    EXPECT_EQ(total.counts.matches, 0);
}

}  // namespace
}  // namespace analysis
