// The three records of a typing test or skill check in progress: the texts, the speed options
// and the result of the comparison. The main view owns one of each for the whole run.
#pragma once

#include <cstddef>
#include <string>

namespace analysis {

// Each of the passage, typed and marked texts holds at most this many bytes.
inline constexpr std::size_t kTypingTextLimit = 5000;

struct TypingTexts {
    std::string passage;  // the passage as it was shown (8-bit text)
    std::string typed;    // what was typed, after the screen's clean-up
    int seconds = 0;      // elapsed whole seconds
    std::string marked;   // the marked text the comparison writes for the report screens

    // The comparison's 16-bit working texts; empty until the first comparison.
    std::u16string workingPassage;
    std::u16string workingTyped;
    std::u16string workingMarked;
};

struct AnalysisOptions {
    // The five speed-calculation values, in the settings' order.
    int method = 0;
    int keystrokesPerWord = 0;
    int wordsPerErrorWord = 0;
    int wpmPerErrorWord = 0;
    int penaltyKind = 0;
    // 2: paragraphs are separated by blank lines; any other value: by every line end.
    int paragraphMode = 0;
    // How letters are treated before the Shift key is taught: the caller copies the case
    // option (0 upper and lower case, 1 all upper case) and the zero-based index of the Shift
    // lesson from the settings in force, so the comparison needs no settings of its own.
    int caseOption = 0;
    int shiftLessonIndex = 0;
};

struct AnalysisResult {
    int speed = 0;     // words per minute by the options' method
    int accuracy = 0;  // per cent
    int replaced = 0;
    int omitted = 0;
    int inserted = 0;
    int seconds = 0;
    int correct = 0;
    int errorWords = 0;
};

}  // namespace analysis
