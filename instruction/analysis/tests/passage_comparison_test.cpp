/*
 * Tests the comparison of a whole typed text with its passage, from the splitting into paragraphs
 * and words up to the counts, return codes and marked text. Most tests go through Compare, which
 * loads fresh texts, runs ComparePassage and hands back the result together with the changed
 * texts; Pass runs a single pass to show which of the two succeeds. Marks and Readable translate
 * between mark codes and printable tags. A final test simulates students' slips and requires the
 * same outcome from the fast alignment search as from the depth-first one.
 */
#include "instruction/analysis/passage_comparison.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "instruction/analysis/edit_script_search.h"

namespace analysis {
namespace {

// Marked texts are written with "[n]" for mark code n.
std::string Marks(std::string text) {
    for (char code = kMarkCorrect; code <= kMarkReplaced; ++code) {
        const std::string tag = std::string("[") + char('0' + code) + "]";
        for (std::size_t at = text.find(tag); at != std::string::npos; at = text.find(tag, at)) {
            // Three characters of the tag become one byte, so "[5]" turns into the byte 5. The
            // next search can start at the same place because the tag is gone.
            text.replace(at, tag.size(), 1, code);
        }
    }
    return text;
}

// Turns mark codes back into tags and line ends into visible escapes. Expected and actual texts
// both pass through it before they are compared, so a failure prints something legible.
std::string Readable(std::string text) {
    std::string out;
    for (const char ch : text) {
        if (ch >= kMarkCorrect && ch <= kMarkReplaced) {
            out += std::string("[") + char('0' + ch) + "]";
        } else if (ch == '\r') {
            out += "\\r";
        } else if (ch == '\n') {
            out += "\\n";
        } else {
            out += ch;
        }
    }
    return out;
}

AnalysisOptions Options() {
    AnalysisOptions options;
    options.keystrokesPerWord = 5;
    options.wordsPerErrorWord = 2;
    // The levels below stand on either side of this index: 2 makes the comparison ignore letter
    // case, 8 makes it count.
    options.shiftLessonIndex = 5;
    return options;
}

constexpr int kLevelAfterShift = 8;
constexpr int kLevelBeforeShift = 2;

// The texts are kept with the result because ComparePassage changes them and writes the marked
// text there.
struct Outcome {
    int code = 0;
    AnalysisResult result;
    TypingTexts texts;
};

// By default an untimed run of 60 seconds with letter case counted; tests pass further arguments
// only where they depend on them.
Outcome Compare(const std::string& passage, const std::string& typed, int timed = 0,
                int level = kLevelAfterShift, const AnalysisOptions& options = Options(),
                int seconds = 60) {
    Outcome out;
    out.texts.passage = passage;
    out.texts.typed = typed;
    out.texts.seconds = seconds;
    out.code = ComparePassage(out.texts, out.result, options, timed, level);
    return out;
}

// Runs one pass on working texts loaded from 8-bit texts as they are.
int Pass(const std::string& passage, const std::string& typed, int pass) {
    // Without ComparePassage's preparation and its fallback from one pass to the other, the return
    // value is that of the requested pass alone.
    TypingTexts texts;
    texts.passage = passage;
    texts.typed = typed;
    texts.seconds = 60;
    texts.workingPassage.assign(passage.begin(), passage.end());
    texts.workingTyped.assign(typed.begin(), typed.end());
    AnalysisResult result;
    return CompareParagraphs(texts, result, Options(), 0, pass, kLevelAfterShift);
}

// Builds count words from consecutive numbers, so two calls with ranges that don't overlap share
// no word.
std::string Words(int first, int count, const char* separator = " ") {
    static const char* const kSyllables[] = {"ka", "lo", "mi", "ne", "ru", "si", "ta", "vo"};
    std::string text;
    for (int i = first; i < first + count; ++i) {
        if (i > first) {
            text += separator;
        }
        // A distinct word for every number.
        for (int n = i + 8; n > 0; n /= 8) {
            text += kSyllables[n % 8];
        }
    }
    return text;
}

// The order of the fields is that of the number lists in the table below.
struct Counted {
    int code, correct, replaced, inserted, omitted, errorWords, accuracy;
};

struct ComparisonCase {
    const char* name;
    std::string passage;
    std::string typed;
    int timed;
    Counted expected;
    const char* marked;  // nullptr: not checked here
};

// Accuracy is the correct characters as a share of the correct, replaced, inserted and omitted
// ones, rounded down. With "big " skipped it is 22 of 26, so 84. The pass mark lies between 16 of
// 20, which is 80 and returns 0, and 23 of 29, which is 79 and returns -1. In the whole-text pass
// a line end counts as a character: the missing "nine ten" is 8 characters and its line end, 9
// omitted. Where the code is 1 or 3 the counts stay zero.
const ComparisonCase kCases[] = {
    {"typed as the passage",
     "the cat sat",
     "the cat sat",
     0,
     {0, 11, 0, 0, 0, 0, 100},
     "[1]the cat sat\r\n\n"},
    {"teh for the: two replaced, one error word",
     "the cat sat",
     "teh cat sat",
     0,
     {0, 9, 2, 0, 0, 1, 81},
     "[1]t[5]eh[1] cat sat\r\n\n"},
    {"a skipped word is omitted with its space",
     "the big cat sat on the mat",
     "the cat sat on the mat",
     0,
     {0, 22, 0, 0, 4, 2, 84},
     "[1]the [3]big [1]cat sat on the mat\r\n\n"},
    {"an inserted letter",
     "the cat",
     "thee cat",
     0,
     {0, 7, 0, 1, 0, 1, 87},
     "[1]the[2]e[1] cat\r\n\n"},
    {"timed run stopped inside a word counts only what was typed",
     "the cat sat on the mat",
     "the cat sa",
     1,
     {0, 10, 0, 0, 0, 0, 100},
     "[1]the cat sa\r\n\n"},
    {"the same stop untimed omits the rest",
     "the cat sat on the mat",
     "the cat sa",
     0,
     {-1, 10, 0, 0, 12, 3, 45},
     "[1]the cat sa[3]t on the mat[1]\r\n\n"},
    {"timed run: the last word cut to what was typed",
     "the internationalization of things",
     "the int",
     1,
     {0, 7, 0, 0, 0, 0, 100},
     "[1]the int\r\n\n"},
    {"untimed, a missing short paragraph is omitted in the whole-text pass",
     "one two three four five six seven eight\rnine ten",
     "one two three four five six seven eight",
     0,
     {0, 39, 0, 0, 9, 3, 81},
     "[1]one two three four five six seven eight[3]\r\nnine ten[1]\r\n\n"},
    {"untimed, a missing long paragraph: paragraph counts differ",
     "a b c\r" + Words(0, 20),
     "a b c",
     0,
     {3, 0, 0, 0, 0, 0, 0},
     nullptr},
    {"accuracy 80 passes",
     "abcdefghijklmnopqrst",
     "aZcdeZghiZklmZopqrst",
     0,
     {0, 16, 4, 0, 0, 3, 80},
     "[1]a[5]Z[1]cde[5]Z[1]ghi[5]Z[1]klm[5]Z[1]opqrst\r\n\n"},
    {"accuracy 79 is too low",
     "abcdefghijklmnopqrstuvwxyzabc",
     "aZcdeZghiZklmZopqZstuZwxyzabc",
     0,
     {-1, 23, 6, 0, 0, 5, 79},
     nullptr},
    {"an unalignable stretch: typed characters, then the passage's leftovers",
     "the cat sat on the mat",
     "x",
     0,
     {1, 0, 0, 0, 0, 0, 0},
     "[1][4]xhe cat sat on the mat[1]\r\n\n"},
    {"a paragraph that cannot be aligned word by word",
     Words(0, 18),
     "z z z z z z z z z z z z z z z z z z",
     0,
     {1, 0, 0, 0, 0, 0, 0},
     "[1][4]z z z z z z z z z z z z z z z z z z[1]\r\n\n"},
    {"timed: more typed paragraphs than passage paragraphs",
     Words(0, 20),
     "z z z z z z z z z z z z z z z z z z z z\rz",
     1,
     {3, 0, 0, 0, 0, 0, 0},
     nullptr},
};

TEST(ComparePassage, CountsAndMarksEachCase) {
    for (const ComparisonCase& c : kCases) {
        const Outcome out = Compare(c.passage, c.typed, c.timed);
        const Counted& e = c.expected;
        EXPECT_EQ(out.code, e.code) << c.name;
        EXPECT_EQ(out.result.correct, e.correct) << c.name;
        EXPECT_EQ(out.result.replaced, e.replaced) << c.name;
        EXPECT_EQ(out.result.inserted, e.inserted) << c.name;
        EXPECT_EQ(out.result.omitted, e.omitted) << c.name;
        EXPECT_EQ(out.result.errorWords, e.errorWords) << c.name;
        EXPECT_EQ(out.result.accuracy, e.accuracy) << c.name;
        if (c.marked != nullptr) {
            // Going through Readable on both sides also makes a stray mark code show up as a tag.
            EXPECT_EQ(Readable(out.texts.marked), Readable(Marks(c.marked))) << c.name;
        }
    }
}

TEST(ComparePassage, MoreThanFiftyParagraphsFailWithCode4) {
    std::string passage;
    std::string typed;
    // The paragraphs differ throughout, so the whole text cannot be aligned as one and the
    // paragraph pass has to run, where the 51st paragraph is one too many.
    for (int i = 0; i < 51; ++i) {
        passage += "a\r";
        typed += "z\r";
    }
    EXPECT_EQ(Compare(passage, typed).code, kCompareTooManyParagraphs);
}

TEST(ComparePassage, TooManyDistinctWordsInOneParagraphFailWithCode5) {
    const std::string passage = Words(0, 509);
    // The extra letter makes the texts unequal, so the dictionary is built and meets its 509th
    // word.
    EXPECT_EQ(Compare(passage, "z" + passage).code, kCompareTooManyWords);
    EXPECT_EQ(Compare(passage, passage).code, kCompareDone);  // equal paragraphs need no words
}

TEST(ComparePassage, SixHundredDistinctWordsFallBackToParagraphs) {
    // The whole text has 600 distinct words, above the limit of 508, but each paragraph has just
    // 300.
    const std::string passage = Words(0, 300) + "\r" + Words(300, 300);
    std::string typed = passage;
    // One wrong letter keeps the texts from being equal, since equal ones would need no
    // dictionary.
    typed[0] = 'X';
    EXPECT_EQ(Pass(passage, typed, 0), kCompareTooManyWords);
    EXPECT_EQ(Pass(passage, typed, 1), kCompareDone);
    const Outcome out = Compare(passage, typed);
    EXPECT_EQ(out.code, kCompareDone);
    EXPECT_EQ(out.result.replaced, 1);
    // One of the two characters taken off is the replaced letter; the other is the line end, which
    // the paragraph pass uses as a separator.
    EXPECT_EQ(out.result.correct, int(passage.size()) - 2);  // the line end is no character
}

TEST(ComparePassage, ParagraphsAlignedOneByOneWhenTheWholeTextFails) {
    // Nine slips in each paragraph: 18 in the whole text is beyond the bounds.
    const std::string slipped = "z z z z z z z z z ";
    const std::string passage = "a b c d e f g h i j k l\rm n o p q r s t u v w x";
    const std::string typed = slipped + "j k l\r" + slipped + "v w x";
    EXPECT_EQ(Pass(passage, typed, 0), kCompareUnaligned);
    const Outcome out = Compare(passage, typed);
    EXPECT_EQ(out.code, kCompareLowAccuracy);
    EXPECT_EQ(out.result.replaced, 18);
    // A paragraph has 12 letters and 11 spaces, 23 characters; less 9 slips that is 14, and twice
    // 14 is 28. With 18 replaced, 28 of 46 is about 60 per cent, hence the low-accuracy code.
    EXPECT_EQ(out.result.correct, 28);
    std::string marked;
    for (const char* tail : {"j k l", "v w x"}) {
        marked += "[1]";
        for (int i = 0; i < 9; ++i) {
            // The spaces match, so each wrong letter needs its own mark, followed by code 1 for
            // the space.
            marked += "[5]z[1] ";
        }
        marked += std::string(tail) + "\r\n\n";
    }
    EXPECT_EQ(Readable(out.texts.marked), Readable(Marks(marked)));
}

TEST(ComparePassage, BlankLineModeEndsEachParagraphWithTwoLineEnds) {
    AnalysisOptions options = Options();
    options.paragraphMode = 2;
    const Outcome out = Compare("one two", "one twp", 0, kLevelAfterShift, options);
    EXPECT_EQ(Readable(out.texts.marked), Readable(Marks("[1]one tw[5]p[1]\r\n\n\r\n\n")));
}

TEST(ComparePassage, TimedRunLengthensTheCutPastASkippedWord) {
    // w0 and w2 to w9 typed of a long passage: aligned with nine passage words the run would
    // end in an extra word; one word more shows the skip.
    const std::string passage = Words(0, 40);
    // Nine words are typed, "kalo" and then words 2 to 9, with word 1 left out.
    const std::string typed = Words(0, 1) + " " + Words(2, 8);
    const Outcome out = Compare(passage, typed, 1);
    EXPECT_EQ(out.code, kCompareDone);
    EXPECT_EQ(out.result.inserted, 0);
    // The skipped "lolo" and its space make 5 omitted characters.
    EXPECT_EQ(out.result.omitted, int(Words(1, 1).size()) + 1);
    // Everything typed is correct, and the passage beyond the last typed word must not show up as
    // omitted.
    EXPECT_EQ(out.result.correct, int(typed.size()));
}

TEST(ComparePassage, TimedRunSpeedUsesOnlyWhatWasTyped) {
    const Outcome out =
        Compare("the cat sat on the mat", "the cat sa", 1, kLevelAfterShift, Options(), 12);
    EXPECT_EQ(out.result.speed, 10);  // 10 characters: 2 words in 12 seconds
    EXPECT_EQ(out.result.seconds, 12);
}

TEST(ComparePassage, ZeroSecondsCountAsOne) {
    const Outcome out = Compare("abc", "abc", 0, kLevelAfterShift, Options(), 0);
    EXPECT_EQ(out.texts.seconds, 1);
    EXPECT_EQ(out.result.seconds, 1);
    // Three characters count as one word here, and one word in one second is 60 a minute.
    EXPECT_EQ(out.result.speed, 60);
}

TEST(ComparePassage, KeystrokesPerWordBelowOneCountAsFive) {
    AnalysisOptions options = Options();
    options.keystrokesPerWord = 0;
    const Outcome zero = Compare("the big cat sat on the mat", "the cat sat on the mat", 0,
                                 kLevelAfterShift, options);
    // The omitted "big " takes characters 5 to 8. In groups of five keystrokes these touch the
    // first group and the second, so two error words.
    EXPECT_EQ(zero.result.errorWords, 2);
    options.keystrokesPerWord = 1;
    const Outcome one = Compare("the big cat sat on the mat", "the cat sat on the mat", 0,
                                kLevelAfterShift, options);
    // With one keystroke to a word, each of the four omitted characters is an error word of its
    // own.
    EXPECT_EQ(one.result.errorWords, 4);
}

TEST(ComparePassage, FailureLeavesTheCountsCleared) {
    const Outcome out = Compare("the cat sat on the mat", "x");
    EXPECT_EQ(out.code, kCompareUnaligned);
    EXPECT_EQ(out.result.correct, 0);
    EXPECT_EQ(out.result.speed, 0);
    // The run was given 60 seconds, yet a failed comparison reports 1.
    EXPECT_EQ(out.result.seconds, 1);
}

// replaced is the expected count; the correct count follows from it, as the text has seven
// characters.
struct CaseRule {
    const char* name;
    int level;
    int caseOption;
    int replaced;
};

// Typed text and passage differ in the case of T and of c, so two characters are replaced where
// case counts. Level 5 equals the Shift lesson's index and is no longer below it. Case option 1
// makes case count at a low level too.
TEST(ComparePassage, IgnoresLetterCaseOnlyBeforeTheShiftLesson) {
    const CaseRule kRules[] = {
        {"before the Shift lesson", kLevelBeforeShift, 0, 0},
        {"at the Shift lesson", 5, 0, 2},
        {"texts shown in capitals are compared as they are", kLevelBeforeShift, 1, 2},
    };
    for (const CaseRule& rule : kRules) {
        AnalysisOptions options = Options();
        options.caseOption = rule.caseOption;
        const Outcome out = Compare("The cat", "the Cat", 0, rule.level, options);
        EXPECT_EQ(out.result.replaced, rule.replaced) << rule.name;
        EXPECT_EQ(out.result.correct, 7 - rule.replaced) << rule.name;
    }
}

TEST(ComparePassage, CaseBlindMarksShowThePassageLetters) {
    const Outcome out = Compare("The cat", "the Cat", 0, kLevelBeforeShift);
    EXPECT_EQ(out.code, kCompareDone);
    // Both capitals differ from the typed text, but a correct stretch is drawn from the passage,
    // so "The cat" appears although "the Cat" was typed.
    EXPECT_EQ(Readable(out.texts.marked), Readable(Marks("[1]The cat\r\n\n")));
    const Outcome typo = Compare("The cat sat", "the Cst sat", 0, kLevelBeforeShift);
    // A replaced stretch shows what was typed, here the s; the correct letters around it still
    // come from the passage.
    EXPECT_EQ(Readable(typo.texts.marked), Readable(Marks("[1]The c[5]s[1]t sat\r\n\n")));
}

TEST(ComparePassage, CaseBlindAlsoInTheParagraphPass) {
    // The 600 distinct words are too many for the whole-text pass, which leaves the work to the
    // paragraph pass.
    const std::string passage = Words(0, 300) + "\r" + Words(300, 300);
    std::string typed = passage;
    // This is a real slip, as the passage starts with k, while the capitals put in below are a
    // difference of case alone. Exactly one replacement may therefore be counted.
    typed[0] = 'X';
    for (std::size_t at = 10; at < typed.size(); at += 97) {
        if (typed[at] >= 'a' && typed[at] <= 'z') {
            typed[at] = char(typed[at] - 'a' + 'A');
        }
    }
    const Outcome out = Compare(passage, typed, 0, kLevelBeforeShift);
    EXPECT_EQ(out.code, kCompareDone);
    EXPECT_EQ(out.result.replaced, 1);
}

TEST(ComparePassage, LeavesTheTextsAsTheyWereWithoutLineFeeds) {
    const Outcome out = Compare("one\r\ntwo\r\n", "one\r\ntwp\r\n");
    // The carriage returns stay and the line feeds are gone, in the typed text as well as in the
    // passage.
    EXPECT_EQ(out.texts.passage, "one\rtwo\r");
    EXPECT_EQ(out.texts.typed, "one\rtwp\r");
    // The working passage must hold carriage returns at its line ends, not the 0 units that a
    // split leaves behind.
    EXPECT_EQ(out.texts.workingPassage, u"one\rtwo\r");
    EXPECT_EQ(Readable(out.texts.marked), Readable(Marks("[1]one\r\ntw[5]p[1]\r\n\r\n\n")));
}

TEST(ComparePassage, CutsALongMarkedTextAtALineEnd) {
    // These two letters shift the text so that the cut meets a line end.
    std::string passage = "xy";
    for (int i = 0; i < 1300; ++i) {
        passage += "ab\r";
    }
    const Outcome out = Compare(passage, passage);
    const std::string& marked = out.texts.marked;
    // The cut fell after a carriage return; the half line end is dropped.
    EXPECT_EQ(marked.size(), kTypingTextLimit - 2);
    EXPECT_EQ(marked.substr(marked.size() - 4), "\nab\x01");
    EXPECT_EQ(marked.substr(0, 9), Marks("[1]xyab\r\nab"));
}

// The marked text record holds kTypingTextLimit bytes with the terminator: at most 4999 bytes.
TEST(ComparePassage, AMarkedTextNeverPassesTheRecordsLimit) {
    struct Case {
        std::size_t letters;  // a passage of this many equal letters, typed without a slip
        std::size_t markedSize;
        const char* end;
    };
    // Code 1, the letters, then code 1's line end with its line feed added: letters + 4 bytes.
    const Case kCases[] = {
        {4995, 4999, "a\r\n\n"},  // fits exactly
        {4996, 4998, "aa\x01"},   // one byte over: cut before the half line end
        {4998, 4999, "aa\x01"},
        {6000, 4999, "aa\x01"},  // longer than a working text: only 5000 units compared
    };
    // With 4998 letters the cut falls among the letters: the opening code, 4997 letters and the
    // closing code make 4999. With 4996 letters it meets the line end, which is dropped, and the
    // size is 4998.
    for (const Case& c : kCases) {
        const std::string passage(c.letters, 'a');
        const Outcome out = Compare(passage, passage);
        const std::string& marked = out.texts.marked;
        EXPECT_EQ(marked.size(), c.markedSize) << c.letters;
        // The last bytes tell a text that fits, ending in its line end, from a cut one, ending in
        // code 1.
        EXPECT_EQ(Readable(marked.substr(marked.size() - std::string(c.end).size())),
                  Readable(c.end))
            << c.letters;
    }
}

TEST(ComparePassage, WorkingTextsHoldAtMostTheirLimit) {
    // A megabyte typed as one word against a short passage.
    const Outcome out = Compare("the cat sat on the mat", std::string(1 << 20, 'x'));
    EXPECT_EQ(out.code, kCompareUnaligned);
    // The limit applies to the working copy, so the cost of the comparison does not grow with the
    // megabyte typed.
    EXPECT_EQ(out.texts.workingTyped.size(), kTypingTextLimit);
    EXPECT_LE(out.texts.workingMarked.size(), kTypingTextLimit);
    EXPECT_LE(out.texts.marked.size(), kTypingTextLimit - 1);
    EXPECT_EQ(out.texts.typed.size(), std::size_t(1) << 20) << "the typed text itself is kept";
}

// paragraphs lists what ParagraphAt must return for each index, in order; its size is the expected
// count.
struct SplitCase {
    const char* name;
    std::u16string text;
    int mode;
    std::vector<std::u16string> paragraphs;
};

TEST(SplitParagraphs, SplitsAtLineEndsOrBlankLines) {
    // In "ab\r\r\rcd" the line ends stand at 2, 3 and 4. The one at 4 becomes the 0 unit, so the
    // first paragraph keeps the two before it. In blank-line mode a text without two line ends in
    // a row stays one paragraph, its last line end included.
    const SplitCase kSplits[] = {
        {"empty text", u"", 0, {}},
        {"one line end", u"ab\rcd", 0, {u"ab", u"cd"}},
        {"a run keeps its earlier line ends", u"ab\r\r\rcd", 0, {u"ab\r\r", u"cd"}},
        {"a final line end", u"ab\r", 0, {u"ab"}},
        {"blank-line mode keeps single line ends", u"ab\rcd\r\ref", 2, {u"ab\rcd\r", u"ef"}},
        {"blank-line mode without a blank line", u"ab\rcd\r", 2, {u"ab\rcd\r"}},
    };
    for (const SplitCase& c : kSplits) {
        // A copy is split because SplitParagraphs writes 0 units into the text.
        std::u16string text = c.text;
        ParagraphSplit split;
        ASSERT_EQ(SplitParagraphs(text, split, c.mode), int(c.paragraphs.size())) << c.name;
        for (std::size_t i = 0; i < c.paragraphs.size(); ++i) {
            EXPECT_EQ(ParagraphAt(text, split, i), c.paragraphs[i]) << c.name;
        }
        // The paragraphs must be read before this step: with the line ends back, no 0 unit marks
        // where they stop.
        RestoreParagraphEnds(text, split);
        EXPECT_EQ(text, c.text) << c.name;
    }
}

TEST(SplitParagraphs, RefusesTheFiftyFirstParagraph) {
    std::u16string fifty;
    for (int i = 0; i < 50; ++i) {
        // The last line end closes paragraph 50 without opening another, so this text still fits.
        fifty += u"a\r";
    }
    ParagraphSplit split;
    std::u16string text = fifty;
    EXPECT_EQ(SplitParagraphs(text, split, 0), 50);
    text = fifty + u"a";
    EXPECT_EQ(SplitParagraphs(text, split, 0), -1);
    // The refusal comes after 50 line ends have been overwritten. The split records them even
    // then, so the text can be put back.
    RestoreParagraphEnds(text, split);
    EXPECT_EQ(text, fifty + u"a");
}

TEST(NextWord, TakesTheFirstCharacterThenUpToASpaceOrLineEnd) {
    const struct {
        std::u16string paragraph;
        std::vector<std::u16string> words;
    } kWordCases[] = {
        {u"The cat.\r", {u"The ", u"cat.\r"}},
        // A space that starts a word is taken as its first character: after a word and its
        // space, a second space leads the next word, and two spaces at a word's start are
        // a word of their own.
        {u"The  cat", {u"The ", u" cat"}},
        {u"a   b", {u"a ", u"  ", u"b"}},
        {u"  x", {u"  ", u"x"}},
        {u"\r\rb", {u"\r\r", u"b"}},
        {std::u16string(300, u'w') + u" x", {std::u16string(300, u'w') + u" ", u"x"}},
    };
    for (const auto& c : kWordCases) {
        std::vector<std::u16string> words;
        std::u16string word;
        // The words taken one after another must cover the paragraph without a gap, spaces and
        // line ends included, or later marks would shift.
        for (std::size_t at = 0; at < c.paragraph.size();) {
            at = NextWord(c.paragraph, at, word);
            words.push_back(word);
        }
        EXPECT_EQ(words, c.words);
    }
    std::u16string word = u"stale";
    // At the end of the paragraph the position stays as it was and the old word is cleared.
    EXPECT_EQ(NextWord(u"ab", 2, word), 2u);
    EXPECT_EQ(word, u"");
}

TEST(EncodeWords, CodesWordsInOrderOfFirstAppearance) {
    WordDictionary dictionary;
    std::u16string codes;
    ASSERT_EQ(EncodeWords(u"the the cat sat the", dictionary, codes), 0);
    EXPECT_EQ(codes, (std::u16string{1, 1, 2, 3, 4}));  // "the" at the end has no space
    ASSERT_EQ(dictionary.size(), 4u);
    EXPECT_EQ(dictionary[0].word, u"cat ");  // kept in ordinal order
    // A word sorts before a longer one that starts with it, so "the" is entry 2 and "the " entry
    // 3, although their codes are 4 and 1.
    EXPECT_EQ(dictionary[3].word, u"the ");

    EncodeTypedWords(u"cat dog the ", dictionary, codes);
    // The unknown "dog " gets the shared code and no entry, so the "the " after it still finds
    // code 1.
    EXPECT_EQ(codes, (std::u16string{2, kUnknownWordCode, 1}));
}

TEST(EncodeWords, FindsTheWordOfAOneWordParagraph) {
    WordDictionary dictionary;
    std::u16string codes;
    ASSERT_EQ(EncodeWords(u"cat", dictionary, codes), 0);
    EXPECT_EQ(FindWordCode(dictionary, u"cat"), 1);
    // "cut" sorts after the only entry, so the search ends past the last one, which must not be
    // read.
    EXPECT_EQ(FindWordCode(dictionary, u"cut"), kUnknownWordCode);
}

TEST(EncodeWords, RefusesThe509thDistinctWord) {
    WordDictionary dictionary;
    std::u16string codes;
    std::u16string paragraph;
    const std::string words = Words(0, 508);
    paragraph.assign(words.begin(), words.end());
    EXPECT_EQ(EncodeWords(paragraph, dictionary, codes), 0);
    // The added space changes the last word but not the number of words, which is still 508;
    // "extra" is the 509th.
    paragraph += u" extra";
    EXPECT_EQ(EncodeWords(paragraph, dictionary, codes), 1);
}

TEST(InternWord, KeepsTheCodeOfAKnownWord) {
    WordDictionary dictionary;
    EXPECT_EQ(InternWord(dictionary, u"b"), 1);
    // "a" sorts before "b" and takes its place at the front. "b" must keep code 1 after the move,
    // because code strings already written refer to it.
    EXPECT_EQ(InternWord(dictionary, u"a"), 2);
    EXPECT_EQ(InternWord(dictionary, u"b"), 1);
    EXPECT_EQ(dictionary.size(), 2u);
}

TEST(LineEnds, StripAndExpand) {
    std::string text = "a\r\nb\n\nc";
    StripLineFeeds(text);
    // A line feed is removed and not turned into a line end, so b and c, two line feeds apart, end
    // up in one line.
    EXPECT_EQ(text, "a\rbc");
    text = "a\rb\r";
    ExpandCarriageReturns(text);
    EXPECT_EQ(text, "a\r\nb\r\n");
}

// Random passages and typed versions of them with the slips students make: letters swapped,
// doubled, dropped or struck wrong, words skipped, repeated or garbled, letter case, lines
// run together, a stop part-way.
class TypingSimulator {
  public:
    explicit TypingSimulator(unsigned seed) : m_random(seed) {}

    // Gives 1 to maxWords words, joined by a single space in 9 of 12 cases and otherwise by a line
    // end, a blank line, or a full stop and two spaces. These last lead to words that begin with a
    // space.
    std::string Passage(int maxWords) {
        static const char* const kWords[] = {"the",  "cat", "sat",  "on",   "mat",   "a",
                                             "dog",  "ran", "far",  "away", "and",   "then",
                                             "home", "row", "keys", "Fred", "jumps", "quick"};
        std::string text;
        const int words = 1 + Below(maxWords);
        for (int i = 0; i < words; ++i) {
            text += kWords[Below(int(std::size(kWords)))];
            if (i + 1 == words) {
                break;
            }
            const int gap = Below(12);
            text += gap == 0 ? "\r\n" : gap == 1 ? ".  " : gap == 2 ? "\r\n\r\n" : " ";
        }
        return text;
    }

    // slipsPerHundred is the chance in per cent that a character of the passage starts a slip;
    // with 0 no slip is made, though the typing may still stop early.
    std::string Typed(const std::string& passage, int slipsPerHundred) {
        std::string typed;
        for (std::size_t i = 0; i < passage.size(); ++i) {
            const char ch = passage[i];
            if (Below(100) >= slipsPerHundred) {
                typed += ch;
                continue;
            }
            switch (Below(9)) {
                case 0:  // swapped with the next letter
                    if (i + 1 < passage.size()) {
                        typed += passage[i + 1];
                        typed += ch;
                        // The next letter has been typed already and is passed over. On the last
                        // character there is none to swap with, and the character is dropped.
                        ++i;
                    }
                    break;
                case 1:
                    typed += std::string(2, ch);
                    break;
                case 2:
                    break;  // dropped
                case 3:
                    typed += char('a' + Below(26));
                    break;
                case 4: {  // the rest of the word skipped
                    const std::size_t end = passage.find(' ', i);
                    // The loop's own step then passes the space, so it is skipped together with
                    // the rest of the word.
                    i = end == std::string::npos ? passage.size() : end;
                    break;
                }
                case 5: {  // the word so far typed again
                    const std::size_t start = typed.rfind(' ');
                    // Copies what stands after the last space typed, then adds the current letter:
                    // with "ju" typed and m next, the text becomes "jujum".
                    typed += typed.substr(start == std::string::npos ? 0 : start + 1) + ch;
                    break;
                }
                case 6:
                    typed += char(ch >= 'a' && ch <= 'z' ? ch - 'a' + 'A' : ch);
                    break;
                case 7:  // a garbled stretch
                    // One to eight random letters stand in place of the passage's character.
                    for (int n = 1 + Below(8); n > 0; --n) {
                        typed += char('a' + Below(26));
                    }
                    break;
                default:
                    // A space for a carriage return runs two paragraphs together, which makes the
                    // paragraph counts of the two texts differ. Other characters stay unchanged.
                    typed += ch == '\r' ? ' ' : ch;
                    break;
            }
        }
        // One text in four stops at a random point, which may be the start, leaving nothing typed.
        if (Below(4) == 0) {
            typed.resize(std::size_t(Below(int(typed.size()) + 1)));
        }
        return typed;
    }

    // Uses the generator's raw output, which the standard fixes, and none of the library's
    // distributions, whose results may vary between implementations. A bound of 0 or less gives 0
    // and draws no number.
    int Below(int n) { return n <= 0 ? 0 : int(m_random() % unsigned(n)); }

  private:
    std::mt19937 m_random;
};

// Gives the depth-first search the exact signature of SequenceAligner, so that ComparePassageWith
// can take it as its alignment search.
bool DepthFirstAligner(std::u16string_view target, std::u16string_view typed, int maxErrors,
                       int maxConsecutive, std::string& path) {
    return detail::FindEditScriptByDepthFirst(target, typed, maxErrors, maxConsecutive, path);
}

// Short passages keep the depth-first search, exponential in the mismatches, affordable.
TEST(ComparePassage, FastSearchGivesTheSameComparisonAsDepthFirst) {
    TypingSimulator simulator(1234);
    int codes[8] = {};
    for (int i = 0; i < 600; ++i) {
        const std::string passage = simulator.Passage(10);
        const std::string typed = simulator.Typed(passage, simulator.Below(12));
        const int timed = simulator.Below(2);
        const int level = simulator.Below(2) == 0 ? kLevelBeforeShift : kLevelAfterShift;
        AnalysisOptions options = Options();
        options.paragraphMode = simulator.Below(3) == 0 ? 2 : 0;
        // Values from 0 to 6 include 0, which counts as 5.
        options.keystrokesPerWord = simulator.Below(7);

        Outcome fast;
        fast.texts.passage = passage;
        fast.texts.typed = typed;
        fast.texts.seconds = 30;
        // The copy has to be taken before the first run, as the comparison changes the texts it is
        // given.
        Outcome plain = fast;
        fast.code = ComparePassage(fast.texts, fast.result, options, timed, level);
        plain.code = detail::ComparePassageWith(DepthFirstAligner, plain.texts, plain.result,
                                                options, timed, level);
        const std::string where = "case " + std::to_string(i) + ": " + Readable(typed);
        ASSERT_EQ(fast.code, plain.code) << where;
        // Codes are shifted by one, since the lowest is -1: low accuracy goes to place 0, done to
        // 1 and unaligned to 2. The clamp keeps code 7 inside the eight places.
        ++codes[std::clamp(fast.code + 1, 0, 7)];
        // The marked text is compared as well as the numbers, because two different alignments can
        // have the same counts.
        ASSERT_EQ(Readable(fast.texts.marked), Readable(plain.texts.marked)) << where;
        const AnalysisResult& f = fast.result;
        const AnalysisResult& p = plain.result;
        ASSERT_EQ(std::vector<int>({f.speed, f.accuracy, f.replaced, f.omitted, f.inserted,
                                    f.seconds, f.correct, f.errorWords}),
                  std::vector<int>({p.speed, p.accuracy, p.replaced, p.omitted, p.inserted,
                                    p.seconds, p.correct, p.errorWords}))
            << where;
    }
    // The cases reach passing, failing and unalignable comparisons alike.
    EXPECT_GT(codes[0], 20);  // accuracy below 80
    EXPECT_GT(codes[1], 20);  // passed
    EXPECT_GT(codes[2], 5);   // unalignable
}

}  // namespace
}  // namespace analysis
