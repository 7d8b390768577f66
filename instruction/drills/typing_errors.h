// The error analysis of the sentences typed at the end of a lesson, and the remedial drills
// built from what it found.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "instruction/drills/lesson_vocabulary.h"

namespace drills {

// Where the analysed lesson stands.
struct AnalysedLesson {
    int lesson = 0;
    int shiftLesson = 0;        // typed without regard to case below this lesson
    int firstNumberLesson = 9;  // pairs and letters are looked for only in lessons 1 up to this
    std::string newKeys;        // the keys the lesson introduces
};

struct TypingErrorAnalysis {
    int accuracy = 0;            // per cent over the three attempts; 0 when nothing counted
    std::string troublePairs;    // two-letter items of the pair list, run together
    std::string troubleLetters;  // new keys missed more than twice, lower case
};

// Aligns each typed sentence with its sentence (within 10 errors, 10 in a row; an attempt no
// such alignment fits is left out). A letter pair of pairList (two letters and a space per
// item) is trouble when the sentences hold it at least two more times than the correctly
// typed characters do; a new key is trouble when it was missed, mistyped or typed in excess
// more than twice.
TypingErrorAnalysis AnalyseTypingErrors(std::span<const std::string, 3> expected,
                                        std::span<const std::string, 3> typed,
                                        std::string_view pairList, const AnalysedLesson& lesson);

// The remedial drill of trouble pairs, repeats times per pair: xy, K(x), xy, K(y), xy, K(x),
// where K(c) is c with its finger's home key; a letter that is its own home key uses the
// other letter's K instead.
std::string BuildPairTroubleDrill(std::string_view troublePairs, int repeats);

// The remedial drill of trouble letters: for each letter, six chains of the step of every
// lesson that introduces it (lessonKeys holds each lesson's keys).
std::string BuildLetterTroubleDrill(std::string_view troubleLetters,
                                    std::span<const std::string> lessonKeys,
                                    const TextSource& texts);

// What follows the last repetition of the sentences: a remedial drill of the trouble found, or
// the end of the lesson.
struct MorePracticeInputs {
    int cyclesSoFar = 0;  // remedial cycles already run in this lesson
    int maxCycles = 1;
    int passMark = 95;  // per cent
    TypingErrorAnalysis analysis;
};
struct MorePracticePlan {
    bool remedial = false;     // false: the lesson is finished
    std::string troubleDrill;  // the pairs of the remedial drill, run together
    int cyclesAfter = 0;       // remedial cycles counted after this decision
};
// A remedial cycle follows while cycles are left, the accuracy is below the pass mark and a
// pair or a letter gave trouble: a drill of the pairs, else of the letters' chains. A drill
// that comes out empty (a letter without chains) finishes the lesson instead.
MorePracticePlan PlanMorePractice(const MorePracticeInputs& inputs,
                                  std::span<const std::string> lessonKeys, const TextSource& texts);

}  // namespace drills
