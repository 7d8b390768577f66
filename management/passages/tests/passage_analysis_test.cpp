/*
 * Runs AnalysePassage on small texts and checks the report and its colour codes, which have one
 * entry per character of the report. Code 1 is plain text, 2 a key not taught yet, 3 a key of the
 * chosen level itself. Codes and CodesOf turn the codes into digit strings, so a part of the
 * report can be compared with its colours by eye. The sizes are compared first, because CodesOf
 * uses a position in the text as a position in the codes.
 */
#include "management/passages/passage_analysis.h"

#include <gtest/gtest.h>

#include <string>

namespace management {
namespace {

// The level keys of the program's string table, the last level standing for all keys.
const LevelKeyList kLevelKeys = {"ASDFJKL;", "IT.", "ORN",     "HEP",  "WMC",  "GY,", "UB",
                                 "VX",       "QZ",  "319\xA3", "4570", "268-", ""};
// Index of the last entry of kLevelKeys, counted from 0, so it has to move when a level is added.
constexpr int kAllKeys = 12;
// Index of the entry with the pound sign; at kN1 - 1 that key is still untaught.
constexpr int kN1 = 9;

// The codes as digits, one per character.
std::string Codes(const PassageAnalysis& analysis) {
    std::string digits;
    for (const uint8_t code : analysis.colours) digits += static_cast<char>('0' + code);
    return digits;
}

// The codes of the characters of the analysis text from the first occurrence of part on, as
// many as part has.
std::string CodesOf(const PassageAnalysis& analysis, const std::string& part) {
    const size_t at = analysis.text.find(part);
    // substr throws for a position past the end, so an absent part gives a word that fails the
    // comparison in the ordinary way.
    if (at == std::string::npos) return "missing";
    return Codes(analysis).substr(at, part.size());
}

TEST(PassageAnalysis, TheWorkedExampleGivesItsTextAndCodes) {
    const PassageAnalysis analysis =
        AnalysePassage("asdf jkl;\r\n\r\nHello there\r\n", kLevelKeys, 0, 5, false);
    // The lengths count the return: 9 + 1 = 10 and 11 + 1 = 12, together 22 keystrokes, and 22 / 5
    // = 4.4 rounds up to 5 words. The longest paragraph is given without its return, hence 11, and
    // the empty line counts for nothing.
    EXPECT_EQ(analysis.text,
              "Analysis Results:  Keys not taught  Current level keys   [lengths include return "
              "key]\r\n\r\n"
              "asdf jkl;[10]\r\n\r\nHello there[12]\r\n\r\n\r\n"
              "Number of keystrokes = 22 characters\r\n"
              "Number of typing words (5 keys/word) = 5 words\r\n"
              "Number of Paragraphs = 2 paragraphs\r\n"
              "Longest paragraph = 11 characters\r\n");
    ASSERT_EQ(analysis.colours.size(), analysis.text.size());
    EXPECT_EQ(CodesOf(analysis, "Analysis Results:  Keys not taught  Current level keys   ["),
              "1111111111111111111"
              "222222222222222"
              "11"
              "333333333333333333"
              "1111");
    EXPECT_EQ(CodesOf(analysis, "asdf jkl;[10]\r\n\r\n"), "33331333311111111");
    // At level 0 only the two l's of Hello are level keys; the blank and the length in brackets
    // stay plain.
    EXPECT_EQ(CodesOf(analysis, "Hello there[12]"), "223321222221111");
    EXPECT_EQ(CodesOf(analysis, "Number of keystrokes"), std::string(20, '1'));
}

TEST(PassageAnalysis, CasesOfLevelsCharactersAndCounts) {
    const std::string long250(250, 'a');
    const std::string long251(251, 'a');
    const struct {
        const char* name;
        std::string text;
        int level;
        int keysPerWord;
        bool test;
        std::string part;       // a part of the analysis text
        std::string partCodes;  // its codes; empty: not checked
        // Rows that expect the part to be absent set this to false and leave partCodes empty.
        bool present = true;
    } kCases[] = {
        {"all keys: no legend", "Hi!\r\n", kAllKeys, 5, false, "Analysis Results:  \r\n\r\nHi![4]",
         std::string(29, '1')},
        {"all keys: counts", "Hi!\r\n", kAllKeys, 5, false, "Number of keystrokes = 4 characters",
         ""},
        {"capital at its level", "A\r\n", 0, 5, false, "\r\n\r\nA[2]",
         "1111"
         "3111"},
        {"capital above its level", "A\r\n", 1, 5, false, "\r\n\r\nA[2]",
         "1111"
         "1111"},
        {"250 characters: no note", long250 + "\r\n", 0, 5, false, "Note: Shorter", "", false},
        {"251 characters: note", long251 + "\r\n", 0, 5, false,
         "Longest paragraph = 251 characters\r\nNote: Shorter paragraphs lend better", ""},
        {"empty content", "", 0, 5, false,
         "[1]\r\n\r\nNumber of keystrokes = 1 characters\r\nNumber of typing words (5 "
         "keys/word) = 1 words\r\nNumber of Paragraphs = 1 paragraphs\r\nLongest paragraph = 0 "
         "characters",
         ""},
        {"pound below N1", "\xA3\r\n", kN1 - 1, 5, false, "\xA3[2]", "2111"},
        {"pound at N1", "\xA3\r\n", kN1, 5, false, "\xA3[2]", "3111"},
        {"exclamation mark", "a!\r\n", kN1, 5, false, "a![3]", "12111"},
        {"typing-test note", "a\r\n", kAllKeys, 5, true,
         "characters\r\n\r\nNote: Riziza duvov offers all tests regardless of level set during "
         "preparation. You can limit selection by activating or deactivating tests.",
         ""},
        {"no typing-test note for skill checks", "a\r\n", kAllKeys, 5, false, "Riziza", "", false},
        {"k = 0 counts as 5", "asdf jkl;\r\n", 0, 0, false,
         "Number of typing words (5 keys/word) = 2 words", ""},
        {"k = 3 rounds up", "asdf jkl;\r\n", 0, 3, false,
         "Number of typing words (3 keys/word) = 4 words", ""},
    };
    for (const auto& c : kCases) {
        const PassageAnalysis analysis =
            AnalysePassage(c.text, kLevelKeys, c.level, c.keysPerWord, c.test);
        // Ends the whole test on a mismatch, since CodesOf could not be relied on for this row.
        ASSERT_EQ(analysis.colours.size(), analysis.text.size()) << c.name;
        const bool found = analysis.text.find(c.part) != std::string::npos;
        EXPECT_EQ(found, c.present) << c.name << "\n" << analysis.text;
        if (!c.partCodes.empty()) {
            EXPECT_EQ(CodesOf(analysis, c.part), c.partCodes) << c.name;
        }
    }
}

TEST(PassageAnalysis, TheTaughtKeysGrowWithTheLevel) {
    // The blank comes first, then the keys in level order, then the letters again in lower case;
    // the semicolon has no second form.
    EXPECT_EQ(TaughtKeys(kLevelKeys, 0), " ASDFJKL;asdfjkl");
    EXPECT_EQ(TaughtKeys(kLevelKeys, 1), " ASDFJKL;IT.asdfjklit");
    // The all-keys level teaches the keys of every graded level.
    EXPECT_EQ(TaughtKeys(kLevelKeys, kAllKeys), TaughtKeys(kLevelKeys, kAllKeys - 1));
}

}  // namespace
}  // namespace management
