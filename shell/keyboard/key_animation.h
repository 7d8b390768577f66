// What the keyboard panel animates, as plain decisions: which key, hand, finger and poses a
// character needs, which animation a pair of characters gets, and for every step of every
// animation the frame it shows, the step after it and the wait in between.
#pragma once

#include <optional>

namespace shell::keyboard {

// Animation modes.
inline constexpr int kModeSingle = 0;          // one key
inline constexpr int kModePairHands = 1;       // two keys on different hands
inline constexpr int kModePairSameHand = 2;    // two keys on the same hand
inline constexpr int kModePairHomeFirst = 3;   // different hands, the first a home key
inline constexpr int kStepNone = -1;           // no animation: the keyboard without hands
inline constexpr int kStepSkipFirstWait = -2;  // start without the rest frame's wait
inline constexpr char kNoKey = static_cast<char>(-1);

// The single key to show for a character.
struct KeyChoice {
    char key = 0;  // the key's own character (a shifted symbol becomes its key)
    int row = 0;
    int hand = 0;
    int homePose = 0;
    bool shiftNeeded = false;
    int typingPoseLeft = 52;
    int typingPoseRight = 54;
    int shiftPoseLeft = 52;
    int shiftPoseRight = 54;
};
KeyChoice ChooseKey(char character);

// The key that a shifted symbol shares, or the character itself; *shifted tells which.
char UnshiftedKey(char character, bool* shifted = nullptr);
// The row of a character: its upper-case form's place in the key index, else row 0.
int KeyRowOf(char character);

struct PairKey {
    char key = 0;
    int row = 0;
    int hand = 0;
    int homePose = 0;
    int pose = 0;
};
struct PairChoice {
    PairKey first;
    PairKey second;
    int mode = kModePairHands;
};
// A pair with "$", the pound sign or a capital letter in it is shown as its first key alone.
bool PairShownAsSingleKey(char first, char second);
PairChoice ChoosePair(char first, char second);

// One hand in a frame: its pose (0: not drawn), the table row it stands over (-1: found from
// the pose: the rest row for the rest pose, the Shift row for the Shift pose, else the single
// key's row) and whether it presses.
struct HandFrame {
    int pose = 0;
    int row = -1;
    bool presses = false;
    bool operator==(const HandFrame&) const = default;
};
struct Frame {
    HandFrame left;
    HandFrame right;
    bool operator==(const Frame&) const = default;
};

// One timer step: the frame it draws (none for the pauses), the next step and the wait before
// it in milliseconds (0: the timer stops). A pause that leads back to step 0 counts that step
// as drawn already, since it shows the frame on screen.
struct StepPlan {
    std::optional<Frame> frame;
    int nextStep = kStepNone;
    int wait = 0;
    bool nextAlreadyDrawn = false;
};

// The animation in progress: its mode and its keys.
struct Animation {
    int mode = kModeSingle;
    KeyChoice single;
    PairChoice pair;
};

StepPlan PlanStep(const Animation& animation, int step);
// Both hands at rest: what step 0 of every mode shows.
Frame RestFrame();
// Whether the step lies in the moving part of its animation, where stopping it must put the
// hands back at rest at once.
bool InMovingPart(int mode, int step);

}  // namespace shell::keyboard
