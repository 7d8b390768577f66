// The lesson vocabulary as the drills read it: the texts come from a text source the caller
// gives (the program passes its string-table loader), random draws from a random source the
// caller gives (the program passes the C library generator, tests a seeded one). Nothing here
// keeps state of its own.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace drills {

// The text of a string ID without its light markup; empty when the table has none.
using TextSource = std::function<std::string(int stringId)>;

// low + r mod (high - low + 1) for the generator's next value r; low never exceeds high.
using RandomRange = std::function<int(int low, int high)>;

// Offsets within a lesson's block of string IDs.
inline constexpr int kLessonBlockSize = 1000;
inline constexpr int kBlockNames = 0;       // counted list: names for the Shift introduction
inline constexpr int kBlockAllChains = 27;  // every chain of the lesson, one entry
inline constexpr int kBlockAllPairs = 28;   // every letter pair of the lesson, one entry
inline constexpr int kBlockWords = 30;      // counted lists of word lines: +30, +80, +130
inline constexpr int kBlockWordListStep = 50;
inline constexpr int kBlockWordLists = 3;
inline constexpr int kBlockSentences = 650;  // counted list of sentences

// The string ID at offset within lesson's block.
int LessonBlockId(int lesson, int offset);
// The chains and the same-hand letter pairs of the key that step (1 to n) introduces.
int StepChainsId(int lesson, int step);
int StepPairsId(int lesson, int step);

// The entries of the counted list at countId: the count, then as many entries. A count
// below 0 reads as 0, one above maxCount as maxCount (a list never runs into the next one).
std::vector<std::string> ReadCountedList(const TextSource& texts, int countId, int maxCount);
// The three word-line lists of a letter lesson (a missing list is empty).
std::vector<std::vector<std::string>> ReadWordLists(const TextSource& texts, int lesson);
std::vector<std::string> ReadSentences(const TextSource& texts, int lesson);
// The letter-pair list of a lesson or skill-check level: its chains, a space, its pairs.
std::string LetterPairList(const TextSource& texts, int lesson);

// The items of a text separated by spaces (runs of spaces separate once; none are empty).
std::vector<std::string> SplitItems(std::string_view text);
// How often part occurs in text, counted left to right without overlap.
int CountOccurrences(std::string_view text, std::string_view part);
// Replaces every occurrence of from, left to right; replacements are not looked at again.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to);

// The anchor hint of the first set (AnchorHint) and of the second (AnchorHint2) for the key
// of lesson at index keyIndex (the step minus 1): the template of the code's digit with "#"
// replaced by the code's key; empty when the code says none or is missing.
std::string AnchorHint(const TextSource& texts, int lesson, int keyIndex);
std::string AnchorHint2(const TextSource& texts, int lesson, int keyIndex);

// The titles of a lesson's steps: warm-up (the letter introduction in lesson 0), one per new
// key, the practice words (numbers from firstNumberLesson on), the practice sentences.
std::vector<std::string> BuildStepTitles(const TextSource& texts, int lesson,
                                         std::string_view lessonKeys, int firstNumberLesson);
// The title of one step; empty for a step the lesson does not have.
std::string BuildStepTitle(const TextSource& texts, int lesson, std::string_view lessonKeys,
                           int firstNumberLesson, int step);

}  // namespace drills
