/*
 * Turns a character, or a pair of them, into keys, hands and poses, then answers for a step number
 * which frame to show, how long to wait and which step follows. ChooseKey and ChoosePair read
 * kKeyGeometry; their results sit in an Animation that PlanStep hands to PlanSingle, which
 * branches on Shift and home keys, or to PlanPair, which walks a table of rows. Nothing is kept
 * between calls, so the caller must pass each plan's nextStep back in. An unknown step or mode
 * gives an empty plan, whose wait of 0 stops the timer.
 */
#include "shell/keyboard/key_animation.h"

#include <span>
#include <string_view>

#include "shell/keyboard/key_tables.h"

namespace shell::keyboard {
namespace {

// The 21 symbols typed with Shift, each above the unshifted key at the same place.
constexpr std::string_view kShiftedSymbols = "~!@\xA3$%^&*()_+{}|:\"<>?";
// Paired by index with kShiftedSymbols: '%' and '5' are both at index 5. The assertion below
// checks the lengths only, not that the pairs still match.
constexpr std::string_view kUnshiftedKeys = "`1234567890-=[]\\;',./";
static_assert(kShiftedSymbols.size() == 21 && kUnshiftedKeys.size() == 21);

char UpperCase(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

int RestPose(int hand) { return hand == kHandLeft ? kPoseLeftRest : kPoseRightRest; }

HandFrame Rest(int hand) { return {RestPose(hand), -1, false}; }

// Puts a hand into its side of the frame.
Frame& Put(Frame& frame, int hand, const HandFrame& handFrame) {
    (hand == kHandLeft ? frame.left : frame.right) = handFrame;
    return frame;
}

// 1 - hand stands for the other hand, so the two hand values must be 0 and 1.
Frame Both(int hand, const HandFrame& mine, const HandFrame& other) {
    Frame frame;
    Put(frame, hand, mine);
    Put(frame, 1 - hand, other);
    return frame;
}

// The hand over a key: a home key keeps its hand at rest.
HandFrame Over(int hand, int homePose, int pose, int row) {
    if (homePose != 0) return Rest(hand);
    return {pose, row, false};
}
// Unlike Over, this keeps the key's own pose and row for a home key too, so a press differs from
// rest there as well.
HandFrame Presses(int pose, int row) { return {pose, row, true}; }

StepPlan Draw(const Frame& frame, int next, int wait) { return {frame, next, wait, false}; }
// Only a pause that leads to step 0 marks the next step as drawn; the one for kStepSkipFirstWait
// leads to step 1, 3 or 4, whose frame is still to come.
StepPlan Pause(int next, int wait) { return {std::nullopt, next, wait, next == 0}; }

// Keys skip the steps they don't need. Without Shift, a key with homePose 0 runs 0, 3, 4, 5, 6, 9
// and a home key 0, 4, 5, 6, 10; with Shift, a key with homePose 0 runs 0 to 9 in order.
StepPlan PlanSingle(const KeyChoice& key, int step) {
    const int typing = key.hand;
    const int other = 1 - typing;
    const bool home = key.homePose != 0;
    const int typingPose = typing == kHandLeft ? key.typingPoseLeft : key.typingPoseRight;
    const int shiftPose = other == kHandLeft ? key.shiftPoseLeft : key.shiftPoseRight;
    const HandFrame rest = Rest(typing);
    const HandFrame over = Over(typing, key.homePose, typingPose, key.row);
    const HandFrame presses = Presses(typingPose, key.row);
    const HandFrame otherRest = Rest(other);
    const HandFrame overShift{shiftPose, -1, false};
    // The other hand holds Shift down while the key is typed, or rests.
    const HandFrame holds{shiftPose, -1, key.shiftNeeded};
    // A home key skips step 3, because its hand over the key looks the same as at rest.
    const int afterRest = key.shiftNeeded ? 1 : home ? 4 : 3;

    switch (step) {
        case kStepSkipFirstWait:
            return Pause(afterRest, 300);
        case 0:
            return Draw(Both(typing, rest, otherRest), afterRest, 1200);
        case 1:
            return Draw(Both(typing, rest, overShift), 2, 300);
        case 2:
            return Draw(Both(typing, rest, holds), home ? 4 : 3, 300);
        case 3:
            return Draw(Both(typing, over, holds), 4, 300);
        case 4:
            return Draw(Both(typing, presses, holds), 5, 420);
        case 5:
            return Draw(Both(typing, over, holds), 6, 300);
        case 6:
            // Without Shift both hands are at rest by now, so steps 7 and 8 are left out; 9 and 10
            // both land in the closing pause.
            return Draw(Both(typing, rest, holds), key.shiftNeeded ? 7 : home ? 10 : 9, 300);
        case 7:
            return Draw(Both(typing, rest, overShift), 8, 300);
        case 8:
            return Draw(Both(typing, rest, otherRest), 9, 300);
        default:
            break;
    }
    if (step >= 9) return Pause(0, 500);
    return {};
}

// The pair animations, a row per step: what the hand of each key does and the wait after it.
// After the last row comes a pause of 500 ms, then step 0 again.
enum class Hold { kRest, kOver, kPresses };
struct PairStep {
    Hold first;
    Hold second;
    int wait;
};
constexpr Hold R = Hold::kRest;
constexpr Hold O = Hold::kOver;
constexpr Hold P = Hold::kPresses;
// clang-format off
constexpr PairStep kPairOnTwoHands[] = {
    {R, R, 1200}, {O, R, 100}, {O, O, 100}, {P, O, 100}, {O, O, 100},
    {O, P, 100},  {O, O, 100}, {R, O, 100}, {R, R, 100}};
// One hand can't be at two keys, so each row has at least one side at rest and PlanPair shows the
// other.
constexpr PairStep kPairOnOneHand[] = {
    {R, R, 1200}, {O, R, 300}, {P, R, 300}, {O, R, 300}, {R, O, 300},
    {R, P, 300},  {R, O, 300}, {R, R, 300}};
// No row holds the first hand over its key: over a home key it looks at rest, so the press follows
// straight after step 0.
constexpr PairStep kPairHomeKeyFirst[] = {
    {R, R, 1200}, {P, R, 300}, {R, O, 300}, {R, P, 300}, {R, O, 300}, {R, R, 300}};
// clang-format on

HandFrame PairHand(const PairKey& key, Hold hold) {
    switch (hold) {
        case Hold::kOver:
            return Over(key.hand, key.homePose, key.pose, key.row);
        case Hold::kPresses:
            return Presses(key.pose, key.row);
        case Hold::kRest:
            break;
    }
    return Rest(key.hand);
}

StepPlan PlanPair(const Animation& animation, int step) {
    std::span<const PairStep> steps;
    switch (animation.mode) {
        case kModePairHands:
            steps = kPairOnTwoHands;
            break;
        case kModePairSameHand:
            steps = kPairOnOneHand;
            break;
        case kModePairHomeFirst:
            steps = kPairHomeKeyFirst;
            break;
        default:
            return {};
    }
    // A step equal to the row count is the pause: with nine rows, 0 to 8 draw and 9 pauses.
    // Negative steps get the empty plan, so kStepSkipFirstWait starts single-key animations only.
    if (step < 0 || step > static_cast<int>(steps.size())) return {};
    if (step == static_cast<int>(steps.size())) return Pause(0, 500);
    const PairKey& a = animation.pair.first;
    const PairKey& b = animation.pair.second;
    const PairStep& row = steps[step];
    Frame frame = RestFrame();
    // On one hand, that hand shows whichever key it is busy with.
    Put(frame, b.hand, PairHand(b, row.second));
    // The second key's hand is already in the frame. If both keys share that hand, the first key
    // may replace it only while busy; its rest would otherwise hide the second key's movement.
    if (row.first != Hold::kRest || a.hand != b.hand) Put(frame, a.hand, PairHand(a, row.first));
    return Draw(frame, step + 1, row.wait);
}

}  // namespace

char UnshiftedKey(char character, bool* shifted) {
    const size_t at = kShiftedSymbols.find(character);
    if (shifted) *shifted = at != std::string_view::npos;
    return at == std::string_view::npos ? character : kUnshiftedKeys[at];
}

int KeyRowOf(char character) {
    const int row = KeyIndexRow(UpperCase(character));
    // A failed lookup becomes 0, so callers index kKeyGeometry with the result without a test of
    // their own.
    return row < 0 ? 0 : row;
}

// For example, '%' becomes key '5' with Shift, 'A' stays 'A' with Shift, and 'a' and '5' need
// none.
KeyChoice ChooseKey(char character) {
    KeyChoice choice;
    bool shifted = false;
    choice.key = UnshiftedKey(character, &shifted);
    // Capitals and signs need Shift too: whatever upper-casing leaves alone, unless it is a
    // key of its own, Enter or the space bar.
    choice.shiftNeeded = shifted || (UpperCase(choice.key) == choice.key &&
                                     kUnshiftedKeys.find(choice.key) == std::string_view::npos &&
                                     choice.key != kEnterMark && choice.key != ' ');
    choice.row = KeyRowOf(choice.key);
    const KeyGeometry& row = kKeyGeometry[choice.row];
    choice.hand = row.hand;
    choice.homePose = row.homePose;
    // Shift is held by the hand that does not type, so only that hand gets a Shift pose; the
    // typing hand's own Shift pose keeps its default, which PlanSingle does not read.
    if (choice.hand == kHandLeft) {
        choice.typingPoseLeft = row.pose;
        choice.typingPoseRight = kPoseRightRest;
        choice.shiftPoseRight = choice.shiftNeeded ? kPoseRightShift : kPoseRightRest;
    } else {
        choice.typingPoseRight = row.pose;
        choice.typingPoseLeft = kPoseLeftRest;
        choice.shiftPoseLeft = choice.shiftNeeded ? kPoseLeftShift : kPoseLeftRest;
    }
    return choice;
}

// Tests the characters as typed, before UnshiftedKey would turn '$' into '4'.
bool PairShownAsSingleKey(char first, char second) {
    for (char c : {first, second}) {
        if (c == '$' || c == kPoundSign || (c >= 'A' && c <= 'Z')) return true;
    }
    return false;
}

PairChoice ChoosePair(char first, char second) {
    auto keyOf = [](char character) {
        PairKey key;
        key.key = UnshiftedKey(character);
        key.row = KeyRowOf(key.key);
        const KeyGeometry& row = kKeyGeometry[key.row];
        key.hand = row.hand;
        key.homePose = row.homePose;
        key.pose = row.pose;
        return key;
    };
    PairChoice pair{keyOf(first), keyOf(second), kModePairHands};
    if (pair.first.hand == pair.second.hand) {
        pair.mode = kModePairSameHand;
    } else if (pair.first.homePose != 0 && pair.second.homePose == 0) {
        // Two home keys on different hands stay in kModePairHands.
        pair.mode = kModePairHomeFirst;
    }
    return pair;
}

Frame RestFrame() { return {Rest(kHandLeft), Rest(kHandRight)}; }

StepPlan PlanStep(const Animation& animation, int step) {
    if (animation.mode == kModeSingle) return PlanSingle(animation.single, step);
    return PlanPair(animation, step);
}

// The bounds are step numbers of the plans above and must move with them. For two keys on one
// hand, 1 to 5 runs from the first row off rest to the second key's press.
bool InMovingPart(int mode, int step) {
    switch (mode) {
        case kModeSingle:
            return step >= 0 && step <= 6;
        case kModePairHands:
            return step >= 1 && step <= 6;
        case kModePairSameHand:
            return step >= 1 && step <= 5;
        case kModePairHomeFirst:
            return step >= 1 && step <= 3;
        default:
            return false;
    }
}

}  // namespace shell::keyboard
