#include "reports/engine/word_wrap.h"

#include <gtest/gtest.h>

namespace reports {
namespace {

using Lines = std::vector<std::string>;

int Characters(std::string_view text) { return static_cast<int>(text.size()); }

TEST(WordWrapTest, LinesBreakAtBlanksAndLongWordsAtTheWidth) {
    const struct {
        const char* text;
        int width;
        Lines lines;
    } kCases[] = {
        {"the cat sat", 11, {"the cat sat"}},
        {"the cat sat", 7, {"the cat", "sat"}},
        {"the cat sat", 6, {"the", "cat", "sat"}},
        {"a  b", 2, {"a", "b"}},                    // blanks at a break are dropped
        {"abcdefghij", 4, {"abcd", "efgh", "ij"}},  // a word wider than the column
        {"ab abcdefghij", 4, {"ab", "abcd", "efgh", "ij"}},
        {"  indented line", 20, {"  indented line"}},  // a paragraph's leading blanks stay
        {"one\r\ntwo", 10, {"one", "two"}},
        {"x\ry\nz", 10, {"x", "y", "z"}},  // lone CR and LF break too
        {"one\r\n", 10, {"one", ""}},      // a trailing break: an empty last line
        {"one\r\n\r\ntwo", 10, {"one", "", "two"}},
        {"", 10, {""}},
        {"word", 0, {"w", "o", "r", "d"}},  // at least one character a line
    };
    for (const auto& c : kCases)
        EXPECT_EQ(WrapText(c.text, c.width, Characters), c.lines) << c.text;
}

TEST(WordWrapTest, WidthsComeFromTheMeasure) {
    // Capitals twice as wide as the rest.
    const TextMeasure measure = [](std::string_view text) {
        int width = 0;
        for (char c : text) width += c >= 'A' && c <= 'Z' ? 2 : 1;
        return width;
    };
    EXPECT_EQ(WrapText("iii WW", 4, measure), (Lines{"iii", "WW"}));
    EXPECT_EQ(WrapText("WWW", 4, measure), (Lines{"WW", "W"}));
}

TEST(WordWrapTest, LinesKeepTheirWholeLength) {
    // Nothing is cut at a fixed buffer size: a long word in a wide column, a long line of words.
    const std::string word(300, 'x');
    EXPECT_EQ(WrapText(word, 1000, Characters), Lines{word});
    std::string sentence;
    for (int i = 0; i < 60; ++i) sentence += "word ";
    sentence.pop_back();
    const Lines lines = WrapText(sentence, 250, Characters);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].size(), 249u);
    EXPECT_EQ(lines[1].size(), 49u);
}

}  // namespace
}  // namespace reports
