// The rules of the lesson key drills that do not depend on the screen: how keys are named in
// the instructions, which keys skip the chains and pairs, how often a drill repeats by the
// practice amount, the scripted introduction of the Shift key and the warm-up's key test.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "instruction/drills/practice_text.h"
#include "records/config_doc.h"

namespace drills {

// A key as an instruction names it and as it is spoken.
struct KeyName {
    std::string display;
    std::string spoken;
};
// The new-key and letter-introduction form: "comma (,)", spoken "comma "; Enter is
// "enter (¶)"; a letter is itself.
KeyName NewKeyName(char key);
// The practice form: ", (comma)", spoken "comma".
KeyName PracticeKeyName(char key);

// Digits and punctuation are practised with their home key only, without chains or pairs.
bool SkipsChainsAndPairs(char key);

// How often a drill is repeated: the first scale (letter introduction) 1, 2, 3, the second
// (new keys, practice words) 2, 3, 4 for light, medium and heavy practice; nothing for another
// amount, which leaves the repetitions as they are.
enum class RepetitionScale { kFirst, kSecond };
std::optional<int> DrillRepetitions(RepetitionScale scale, int practiceAmount);

// The sentences of More Practice: repetitions of three sentences and the remedial cycles
// allowed. Light 1 and 1; medium 2 and 2, heavy 3 and 3, one repetition after a cycle.
struct MorePracticeAmount {
    int repetitions = 1;
    int maxCycles = 1;
};
std::optional<MorePracticeAmount> MorePracticeRepetitions(int practiceAmount, int cyclesSoFar);

// The accuracy the lesson sentences must reach: the level's when it requires accuracy, else 95.
int LessonPassMark(const records::ChallengeLevel& level);

// The line of the home-row introduction for a key: the key and a space (Enter and ";"), in
// capitals when text is presented in capitals before Shift is taught.
DrillLine LetterIntroductionLine(char key, bool capitals);

// True when a typed key (its code, or its upper-case form) is the warm-up's expected key.
bool IsWarmUpKeyRight(int key, char expected);

// One phase of the Shift introduction: the key that moves it on, and what it shows then.
struct ShiftScriptPhase {
    char expects;              // 0: any key; capitals are compared exactly
    int textId;                // the new instruction; 0 keeps the one shown
    int slideBarId;            // the new slide-bar line; 0 none
    const char* finger;        // the slide bar's "^0", as shown...
    const char* fingerSpoken;  // ...and as spoken
    const char* key;           // its "^1"
    char keyboardKey;          // the capital the keyboard shows next; 0 none
};
inline constexpr int kShiftPhaseWords = 5;  // the phase after which words are typed
extern const std::array<ShiftScriptPhase, 6> kShiftScript;

// True when key moves the Shift introduction on from phase.
bool ShiftScriptAccepts(int phase, int key);

}  // namespace drills
