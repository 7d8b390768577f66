/*
 * Checks the text rules with short literals whose line ends and pilcrows are written out byte by
 * byte. Most tests run a table of input and expected output through one function; the small rules
 * share a test of single checks. Together the display and cleaning cases show both directions:
 * marks and empty lines added to a passage, and taken out of a typed text.
 */
#include "instruction/typing/run_texts.h"

#include <gtest/gtest.h>

#include <string>

namespace instruction {
namespace {

// A passage with and without its final line end must look the same, and an empty one still shows
// one closed paragraph.
TEST(RunTexts, EveryParagraphOfTheDisplayEndsWithAPilcrowAndAnEmptyLine) {
    const struct {
        std::string passage;
        std::string shown;
    } kCases[] = {
        {"one\r\ntwo\r\n", "one\xB6\r\n\r\ntwo\xB6\r\n"},
        {"one\r\ntwo", "one\xB6\r\n\r\ntwo\xB6\r\n"},
        {"one", "one\xB6\r\n"},
        {"", "\xB6\r\n"},
    };
    for (const auto& c : kCases) EXPECT_EQ(PassageDisplayText(c.passage), c.shown) << c.passage;
}

TEST(RunTexts, TypedParagraphEndsCollapseToOneLineEnd) {
    const struct {
        std::string box;
        std::string typed;
    } kCases[] = {
        {"one\xB6\r\n\r\ntwo\xB6\r\n\r\n", "one\r\ntwo\r\n"},
        // A student's own blank lines between paragraphs count as one line end too.
        {"one\xB6\r\n\r\n\r\n\r\n\r\n\r\ntwo", "one\r\ntwo"},
        {"\xB6\xB6", ""},
        {"no marks", "no marks"},
    };
    for (const auto& c : kCases) EXPECT_EQ(CleanTypedText(c.box), c.typed);
    // The text has no marks or line ends, so the size limit alone shortens it.
    EXPECT_EQ(CleanTypedText(std::string(6000, 'a')).size(), 5000u);
}

TEST(RunTexts, TheMarkedTextLosesTheLastParagraphsLineEnd) {
    // The literals are split after \x01 because a hex escape takes in all hex digits that follow,
    // and a, b and c are such digits.
    const struct {
        std::string marked;
        std::string trimmed;
    } kCases[] = {
        {"\x01"
         "abc\r\n\r\n",
         "\x01"
         "abc\r\n"},
        {"\x01"
         "abcd\n\n",
         "\x01"
         "abcd\n"},
        {"\x01"
         "abc\r\n",
         "\x01"
         "abc\r\n"},
        {"\r\n\r\n", "\r\n\r\n"},  // 4 bytes or fewer stay
    };
    for (const auto& c : kCases) {
        // TrimMarkedText edits in place, so the constant table entry is copied first.
        std::string marked = c.marked;
        TrimMarkedText(marked);
        EXPECT_EQ(marked, c.trimmed);
    }
}

TEST(RunTexts, PassagesAreCutAfterALineFeedCountedFromTheSecondCharacter) {
    const std::string passage = "one\r\ntwo\r\nthree\r\n";
    EXPECT_EQ(CutAfterLineFeeds(passage, 1), "one\r\n");
    EXPECT_EQ(CutAfterLineFeeds(passage, 2), "one\r\ntwo\r\n");
    EXPECT_EQ(CutAfterLineFeeds(passage, 3), passage);
    EXPECT_EQ(CutAfterLineFeeds(passage, 4), passage) << "fewer line feeds: whole";
    // The line feed at index 0 is passed over, so the one after "one" is the first to count.
    EXPECT_EQ(CutAfterLineFeeds("\none\ntwo\n", 1), "\none\n") << "the first one is not counted";
    EXPECT_EQ(CountLineFeeds(passage), 3);
    EXPECT_EQ(CountLineFeeds("\nab\n", 1), 1);
}

TEST(RunTexts, SmallTextRules) {
    // Four blanks are two pairs and leave two; three are a pair and a single one and leave two as
    // well.
    EXPECT_EQ(SingleSpaced("End.  Next.    Four.   Three."), "End. Next.  Four.  Three.");
    EXPECT_EQ(RestoreLineEnds("one\rtwo\r"), "one\r\ntwo\r\n");
    EXPECT_EQ(RestoreLineEnds("one\r\ntwo\r"), "one\r\ntwo\r\n");
    EXPECT_EQ(ShortTitle(std::string(40, 'a')), std::string(40, 'a'));
    EXPECT_EQ(ShortTitle(std::string(41, 'a')), std::string(40, 'a') + "...");
    // The text has 9 bytes and two line ends: 9 - 4 = 5, with the pilcrow counted.
    EXPECT_EQ(FreeTypingCharacters("ab\xB6\r\n\r\ncd"), 5);
    EXPECT_EQ(FreeTypingCharacters(""), 0);
}

TEST(RunTexts, WordsAreRoundedUpAndAZeroSettingCountsAsFive) {
    const struct {
        int keystrokes;
        int perWord;
        // Settings of 0 and -2 both fall back to 5, so 12 keystrokes give 16 / 5 = 3 words.
        int words;
    } kCases[] = {{5, 5, 1}, {6, 5, 2}, {0, 5, 0}, {12, 0, 3}, {12, -2, 3}, {7, 1, 7}};
    for (const auto& c : kCases) {
        EXPECT_EQ(WordsOfKeystrokes(c.keystrokes, c.perWord), c.words)
            << c.keystrokes << " at " << c.perWord;
    }
}

}  // namespace
}  // namespace instruction
