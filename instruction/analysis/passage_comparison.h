// Comparison of a whole typed text with its passage at the end of a typing test or skill
// check: counts, accuracy, speed and the marked text the report screens draw. Paragraphs are
// aligned word by word (each word reduced to a 16-bit code), and only the stretches of words
// that differ are aligned character by character.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "instruction/analysis/typing_analysis.h"

namespace analysis {

// Results of ComparePassage. The calling screens add -2 (typed text empty or too long) and
// -3 (clock not trustworthy) without calling it.
inline constexpr int kCompareLowAccuracy = -1;    // compared; accuracy below 80 per cent
inline constexpr int kCompareDone = 0;            // compared; accuracy 80 or more
inline constexpr int kCompareUnaligned = 1;       // a stretch could not be aligned; no counts
inline constexpr int kCompareParagraphCount = 3;  // paragraph counts do not fit
inline constexpr int kCompareTooManyParagraphs = 4;
inline constexpr int kCompareTooManyWords = 5;  // too many distinct words in one paragraph
inline constexpr int kCompareNoWorkArea = 7;

// Mark codes of the marked text; each stands before the first character of its stretch.
inline constexpr char kMarkCorrect = 1;     // passage characters
inline constexpr char kMarkInserted = 2;    // typed characters
inline constexpr char kMarkOmitted = 3;     // passage characters
inline constexpr char kMarkUnreadable = 4;  // what could not be aligned
inline constexpr char kMarkReplaced = 5;    // typed characters

inline constexpr int kMaxParagraphs = 50;
inline constexpr int kMaxDistinctWords = 508;
inline constexpr char16_t kUnknownWordCode = 9999;

// Compares texts.typed with texts.passage (both lose their line feeds), fills the result and
// texts.marked. timed is non-zero for a timed run, where the passage after the last typed word
// is not counted; level is the passage's level: below options.shiftLessonIndex with case
// option 0 the comparison ignores letter case. Returns one of the kCompare codes.
int ComparePassage(TypingTexts& texts, AnalysisResult& result, const AnalysisOptions& options,
                   int timed, int level);

// One pass over the working texts: pass 0 takes each whole text as one paragraph, pass 1 goes
// paragraph by paragraph. Writes texts.workingMarked; returns 0 or a failure code.
int CompareParagraphs(TypingTexts& texts, AnalysisResult& result, const AnalysisOptions& options,
                      int timed, int pass, int level);

// Where each paragraph of a split text starts, and the characters the split replaced with a
// 0 unit to end the paragraphs before them.
struct ParagraphSplit {
    std::vector<std::size_t> starts;
    std::vector<std::size_t> savedPlaces;
    std::u16string savedCharacters;
};

// Splits at line ends (mode 2: at blank lines only); a run of line ends closes one paragraph,
// the last of them replaced by the 0 unit. Returns the paragraph count, or -1 for more than 50.
int SplitParagraphs(std::u16string& text, ParagraphSplit& split, int mode);
void RestoreParagraphEnds(std::u16string& text, const ParagraphSplit& split);
// Paragraph `index` of a split text, without its ending 0 unit.
std::u16string_view ParagraphAt(std::u16string_view text, const ParagraphSplit& split,
                                std::size_t index);

// Reads the word at position: its first character whatever it is, then every character up to
// and including the first space or carriage return, or to the end of the paragraph. Returns
// the position after the word.
std::size_t NextWord(std::u16string_view paragraph, std::size_t position, std::u16string& word);

// A paragraph's distinct words in ordinal order, each with its code: 1 for the first word, the
// next new word 2, and so on. The table's size is the distinct count.
struct DictionaryWord {
    std::u16string word;
    char16_t code = 0;
};
using WordDictionary = std::vector<DictionaryWord>;

// Builds the paragraph's dictionary and its code string. Returns 0, or 1 when the paragraph
// has more than 508 distinct words.
int EncodeWords(std::u16string_view paragraph, WordDictionary& dictionary, std::u16string& codes);
// Codes a typed paragraph with a passage paragraph's dictionary; unknown words get 9999.
void EncodeTypedWords(std::u16string_view paragraph, const WordDictionary& dictionary,
                      std::u16string& codes);
// The word's code, adding it with the next code when it is new.
char16_t InternWord(WordDictionary& dictionary, std::u16string_view word);
// The word's code, or 9999 when the dictionary does not hold it.
char16_t FindWordCode(const WordDictionary& dictionary, std::u16string_view word);

void StripLineFeeds(std::string& text);
// Puts a line feed after every carriage return.
void ExpandCarriageReturns(std::string& text);

namespace detail {

// A bounded alignment of 16-bit sequences: true with the edit script in path, or false.
using SequenceAligner = bool (*)(std::u16string_view target, std::u16string_view typed,
                                 int maxErrors, int maxConsecutive, std::string& path);

// ComparePassage with the given alignment search, so tests and benchmarks can hold the fast
// search against the depth-first one on whole comparisons.
int ComparePassageWith(SequenceAligner align, TypingTexts& texts, AnalysisResult& result,
                       const AnalysisOptions& options, int timed, int level);

}  // namespace detail

}  // namespace analysis
