/*
 * Checks the key tables against the finger chart, then the choices made from them, then the
 * animation those choices lead to. ChooseKey and ChoosePair turn characters into table rows, hands
 * and poses. Single and Pair wrap the result in an Animation, and RunSteps feeds it to PlanStep
 * step by step, as a timer would, until the plan leads back to step 0. Describe shortens each
 * frame to a few characters, so a whole round is compared as one string. The tests change no
 * shared state, so their order does not matter.
 */
#include "shell/keyboard/key_animation.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "shell/keyboard/key_tables.h"

namespace shell::keyboard {
namespace {

// The finger chart's entry for a row of the geometry table, found by its character.
const FingerKeys* ChartEntryOf(char key) {
    // The first entry that holds the character wins. A character in no entry gives null, so
    // callers assert on the pointer before reading through it.
    for (const FingerKeys& entry : kFingerChart) {
        if (entry.keys.find(key) != std::string_view::npos) return &entry;
    }
    return nullptr;
}

TEST(KeyTablesTest, EveryKeyRowAgreesWithTheFingerChart) {
    std::set<char> charted;
    for (int row = 0; row <= kRowRightShift; ++row) {
        // The chart writes the two Shift keys as '<' and '>'. Their rows are picked out first, so
        // kKeyIndex is read only for the other rows.
        const char key = row == kRowLeftShift ? '<' : row == kRowRightShift ? '>' : kKeyIndex[row];
        SCOPED_TRACE(std::string("row ") + std::to_string(row) + " '" + key + "'");
        const FingerKeys* entry = ChartEntryOf(key);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(kKeyGeometry[row].hand, entry->hand);
        EXPECT_EQ(kKeyGeometry[row].finger, entry->finger);
        charted.insert(key);
    }
    // The assertion above lets only charted characters into the set, so the set can never outgrow
    // the chart. Equal counts therefore mean that no charted key lacks a row and that no character
    // stands in the chart twice.
    size_t chartKeys = 0;
    for (const FingerKeys& entry : kFingerChart) chartKeys += entry.keys.size();
    EXPECT_EQ(charted.size(), chartKeys);  // each charted key has exactly one row
}

// Pins whole rows by value: A, J, the space bar and Enter. The lambda packs a row's fourteen
// fields into one array, so a single comparison covers them and a failure prints the row. The
// order is box, finger, hand, kind, home pose, the two points, pose and picture id; Enter's box,
// for example, is 620 - 562 = 58 wide and 130 - 44 = 86 high.
TEST(KeyTablesTest, KeepsTheRowsTheRestOfTheProgramKnows) {
    const auto row = [](const KeyGeometry& g) {
        return std::array<int, 14>{g.left,   g.top,    g.right,    g.bottom,   g.finger,
                                   g.hand,   g.kind,   g.homePose, g.overX,    g.overY,
                                   g.pressX, g.pressY, g.pose,     g.pictureId};
    };
    EXPECT_EQ(row(kKeyGeometry[0]),
              (std::array<int, 14>{76, 87, 119, 131, 1, 0, 0, 52, 29, 86, 34, 86, 64, 0}));
    EXPECT_EQ(row(kKeyGeometry[9]),
              (std::array<int, 14>{325, 87, 367, 131, 4, 1, 0, 54, 294, 78, 294, 85, 100, 0}));
    EXPECT_EQ(row(kKeyGeometry[kRowSpace]),
              (std::array<int, 14>{164, 175, 403, 219, 0, 1, 0, 54, 294, 78, 288, 83, 56, 0}));
    EXPECT_EQ(row(kKeyGeometry[kRowEnter]),
              (std::array<int, 14>{562, 44, 620, 130, 1, 1, 1, 0, 369, 87, 373, 87, 60, 350}));
}

// Each key owns four consecutive ids, so poses advance by 4. Letters run from 64 for A to 64 + 4 x
// 25 = 164 for Z, digits from 168 for 0 to 204 for 9, and the punctuation goes on at 208, so the
// ranges meet without overlapping.
TEST(KeyTablesTest, PosesFollowTheirFormulas) {
    for (int n = 0; n < 26; ++n) EXPECT_EQ(kKeyGeometry[n].pose, kPoseFirstLetter + 4 * n);
    // Digits follow the letters in numeric order, so 0 is row 26 and 9 is row 35, although 0 comes
    // last on the keyboard.
    for (int d = 0; d < 10; ++d) EXPECT_EQ(kKeyGeometry[26 + d].pose, kPoseFirstDigit + 4 * d);
    EXPECT_EQ(kKeyGeometry[KeyIndexRow(';')].pose, 208);
    EXPECT_EQ(kKeyGeometry[KeyIndexRow('.')].pose, 212);
    EXPECT_EQ(kKeyGeometry[KeyIndexRow(',')].pose, 216);
    EXPECT_EQ(kKeyGeometry[KeyIndexRow('-')].pose, 220);
    EXPECT_EQ(kKeyGeometry[kRowLeftShift].pose, kPoseLeftShift);
    EXPECT_EQ(kKeyGeometry[kRowRightShift].pose, kPoseRightShift);
    // Home keys: A S D F left, J K L ; and the space bar right.
    for (char c : std::string_view("ASDF")) EXPECT_EQ(kKeyGeometry[KeyIndexRow(c)].homePose, 52);
    for (char c : std::string_view("JKL; ")) {
        EXPECT_EQ(kKeyGeometry[KeyIndexRow(c)].homePose, 54);
    }
    // Nine is the four left and five right keys just checked; counting over the whole table proves
    // that no other row claims a home pose.
    int homeKeys = 0;
    for (const KeyGeometry& g : kKeyGeometry) homeKeys += g.homePose != 0;
    EXPECT_EQ(homeKeys, 9);
}

// The ids are sums: names add 1 and colours add 2 to a base of 31 for the normal size or 36 for
// the large one, so both on the large keyboard give 36 + 1 + 2 = 39. The Enter face uses the same
// sum on 352 and has no size.
TEST(KeyTablesTest, PictureIdsFollowTheDisplaySettings) {
    EXPECT_EQ(KeyboardPictureId(true, true, true), 39);
    EXPECT_EQ(KeyboardPictureId(false, true, true), 38);
    EXPECT_EQ(KeyboardPictureId(true, false, true), 37);
    EXPECT_EQ(KeyboardPictureId(false, false, true), 36);
    EXPECT_EQ(KeyboardPictureId(true, true, false), 34);
    EXPECT_EQ(KeyboardPictureId(false, false, false), 31);
    EXPECT_EQ(EnterFaceId(true, true), 355);
    EXPECT_EQ(EnterFaceId(false, true), 354);
    EXPECT_EQ(EnterFaceId(true, false), 353);
    EXPECT_EQ(EnterFaceId(false, false), 352);
}

// ShowKey's choice for every kind of key the lessons show.
struct KeyCase {
    char character;
    // The key to press, named by its unshifted character: '!' gives '1' and ':' gives ';', while a
    // capital keeps its own letter.
    char key;
    int row;
    int hand;
    int finger;
    // The rest pose of the typing hand (52 left, 54 right) when the key is a home key, otherwise
    // 0.
    int homePose;
    bool shift;
    // Poses of both hands while typing and while holding Shift. A hand that has nothing to do
    // keeps its rest pose, 52 or 54; the hand opposite the typing one takes Shift, 224 on the left
    // or 228 on the right.
    int typingLeft, typingRight, shiftLeft, shiftRight;
};

// A character without a row falls back to row 0, the A key, and still asks for Shift: '?' is
// mapped to '/', which has no row, so its hand, finger and poses are those of 'A'.
TEST(KeyAnimationTest, ChoosesKeyHandFingerAndPoses) {
    const KeyCase kCases[] = {
        // a: the left little finger straight from rest, no Shift.
        {'a', 'a', 0, 0, 1, 52, false, 64, 54, 52, 54},
        // A: the right little finger holds right Shift first.
        {'A', 'A', 0, 0, 1, 52, true, 64, 54, 52, 228},
        {'j', 'j', 9, 1, 4, 54, false, 52, 100, 52, 54},
        {'J', 'J', 9, 1, 4, 54, true, 52, 100, 224, 54},
        {'e', 'e', 4, 0, 3, 0, false, 80, 54, 52, 54},
        {'p', 'p', 15, 1, 1, 0, false, 52, 124, 52, 54},
        {'q', 'q', 16, 0, 1, 0, false, 128, 54, 52, 54},
        {'z', 'z', 25, 0, 1, 0, false, 164, 54, 52, 54},
        {'1', '1', 27, 0, 1, 0, false, 172, 54, 52, 54},
        {'6', '6', 32, 1, 4, 0, false, 52, 192, 52, 54},
        {'0', '0', 26, 1, 1, 0, false, 52, 168, 52, 54},
        {';', ';', 36, 1, 1, 54, false, 52, 208, 52, 54},
        {'.', '.', 37, 1, 2, 0, false, 52, 212, 52, 54},
        {',', ',', 38, 1, 3, 0, false, 52, 216, 52, 54},
        {'-', '-', 39, 1, 1, 0, false, 52, 220, 52, 54},
        // The space bar: the right thumb, a home key, no Shift.
        {' ', ' ', 40, 1, 0, 54, false, 52, 56, 52, 54},
        // Enter, shown by the pilcrow.
        {'\xB6', '\xB6', 41, 1, 1, 0, false, 52, 60, 52, 54},
        // "!" is the 1 key with the right hand on Shift; the pound sign the 3 key with Shift.
        {'!', '1', 27, 0, 1, 0, true, 172, 54, 52, 228},
        {'\xA3', '3', 29, 0, 3, 0, true, 180, 54, 52, 228},
        {'$', '4', 30, 0, 4, 0, true, 184, 54, 52, 228},
        {':', ';', 36, 1, 1, 54, true, 52, 208, 224, 54},
        {'?', '/', 0, 0, 1, 52, true, 64, 54, 52, 228},
        // "#" has no key of its own: Shift, and row 0.
        {'#', '#', 0, 0, 1, 52, true, 64, 54, 52, 228},
    };
    for (const KeyCase& c : kCases) {
        SCOPED_TRACE(std::string("character '") + c.character + "'");
        const KeyChoice choice = ChooseKey(c.character);
        EXPECT_EQ(choice.key, c.key);
        EXPECT_EQ(choice.row, c.row);
        EXPECT_EQ(choice.hand, c.hand);
        // The choice is asked for no finger here: it is read from the geometry row, so a wrong row
        // shows up as a wrong finger too.
        EXPECT_EQ(kKeyGeometry[choice.row].finger, c.finger);
        EXPECT_EQ(choice.homePose, c.homePose);
        EXPECT_EQ(choice.shiftNeeded, c.shift);
        EXPECT_EQ(choice.typingPoseLeft, c.typingLeft);
        EXPECT_EQ(choice.typingPoseRight, c.typingRight);
        EXPECT_EQ(choice.shiftPoseLeft, c.shiftLeft);
        EXPECT_EQ(choice.shiftPoseRight, c.shiftRight);
    }
}

TEST(KeyAnimationTest, LettersAndDigitsTakeTheirChartedFinger) {
    for (char c = 'a'; c <= 'z'; ++c) {
        // Both cases of a letter must reach the same chart entry, which is listed under the
        // capital. Capitals sort below 'a' in ASCII, so typed < 'a' is true exactly for the
        // capital and tells whether Shift is expected.
        for (char typed : {c, static_cast<char>(c - 'a' + 'A')}) {
            SCOPED_TRACE(std::string(1, typed));
            const KeyChoice choice = ChooseKey(typed);
            const FingerKeys* entry = ChartEntryOf(static_cast<char>(c - 'a' + 'A'));
            ASSERT_NE(entry, nullptr);
            EXPECT_EQ(choice.hand, entry->hand);
            EXPECT_EQ(kKeyGeometry[choice.row].finger, entry->finger);
            EXPECT_EQ(choice.shiftNeeded, typed < 'a');
        }
    }
    for (char d = '0'; d <= '9'; ++d) {
        const KeyChoice choice = ChooseKey(d);
        // Reading the index back at the chosen row must give the digit again, which catches a row
        // that is off by one.
        EXPECT_EQ(kKeyIndex[choice.row], d);
        EXPECT_FALSE(choice.shiftNeeded) << d;
    }
}

// Runs through all 256 byte values, because the row is used as an index into kKeyGeometry without
// a further check. Where char is signed, codes from 128 up arrive as negative numbers. The upper
// limit is kRowEnter, since the Shift rows and rest rows after it are never a typed key.
TEST(KeyAnimationTest, EveryCharacterStaysInsideTheKeyTable) {
    for (int code = 0; code < 256; ++code) {
        const char c = static_cast<char>(code);
        const KeyChoice choice = ChooseKey(c);
        ASSERT_GE(choice.row, 0) << code;
        ASSERT_LE(choice.row, kRowEnter) << code;
        // The partner counts down while the code counts up, so each side of the pair also sees all
        // 256 values.
        const PairChoice pair = ChoosePair(c, static_cast<char>(255 - code));
        for (const PairKey& key : {pair.first, pair.second}) {
            ASSERT_GE(key.row, 0) << code;
            ASSERT_LE(key.row, kRowEnter) << code;
        }
    }
}

// A frame written short: per hand its pose, "@row" when the row is given, "*" when pressing.
std::string Describe(const Frame& frame) {
    auto hand = [](char side, const HandFrame& h) {
        std::string text(1, side);
        text += std::to_string(h.pose);
        // A negative row means that the frame names no key for this hand. Pose 80 on row 4 while
        // pressing reads "L80@4*"; a hand holding Shift has no row and reads "R228*".
        if (h.row >= 0) text += "@" + std::to_string(h.row);
        if (h.presses) text += "*";
        return text;
    };
    return hand('L', frame.left) + " " + hand('R', frame.right);
}

// Runs the animation from a step until it comes back to step 0: each step as
// "step: frame (wait)" or "step: - (wait)" for a pause.
std::string RunSteps(const Animation& animation, int firstStep) {
    std::string text;
    int step = firstStep;
    // The limit turns an animation that never returns to step 0 into a failed comparison instead
    // of a hang. The longest round expected here has ten steps.
    for (int guard = 0; guard < 20; ++guard) {
        const StepPlan plan = PlanStep(animation, step);
        text += std::to_string(step) + ": " + (plan.frame ? Describe(*plan.frame) : "-") + " (" +
                std::to_string(plan.wait) + ")\n";
        // A wait of 0 means that no timer runs any more, so nextStep is not followed.
        if (plan.wait == 0) return text + "stopped\n";
        step = plan.nextStep;
        if (step == 0) {
            // A round ends with both hands at rest, the same picture step 0 would draw, so the
            // plan can mark that step as drawn already.
            if (plan.nextAlreadyDrawn) text += "0 drawn already\n";
            return text;
        }
    }
    return text + "no end\n";
}

// Only the half of the Animation that its mode uses is filled: a single key leaves the pair empty,
// and a pair leaves the key choice empty.
Animation Single(char c) { return {kModeSingle, ChooseKey(c), {}}; }
Animation Pair(char a, char b) {
    const PairChoice pair = ChoosePair(a, b);
    return {pair.mode, {}, pair};
}

// Steps that do not apply are skipped, not shown empty, so the step numbers show the path. Shift
// adds 1 and 2 before the key and 7 and 8 after it; a home key leaves out the reach, step 3. The
// closing pause is step 10 for an unshifted home key and step 9 otherwise.
TEST(KeyAnimationTest, SingleKeyStepsWithAndWithoutShift) {
    struct Case {
        const char* name;
        Animation animation;
        int firstStep;
        const char* expected;
    };
    // For 'e' a round lasts 1200 + 300 + 420 + 300 + 300 + 500 = 3020. Started at
    // kStepSkipFirstWait, a pause of 300 without a frame replaces the 1200, which makes 2120, and
    // the next round begins at step 0 as usual.
    const Case kCases[] = {
        {"home key: no reach step", Single('a'), 0,
         "0: L52 R54 (1200)\n"
         "4: L64@0* R54 (420)\n"
         "5: L52 R54 (300)\n"
         "6: L52 R54 (300)\n"
         "10: - (500)\n"
         "0 drawn already\n"},
        {"other key", Single('e'), 0,
         "0: L52 R54 (1200)\n"
         "3: L80@4 R54 (300)\n"
         "4: L80@4* R54 (420)\n"
         "5: L80@4 R54 (300)\n"
         "6: L52 R54 (300)\n"
         "9: - (500)\n"
         "0 drawn already\n"},
        {"capital of a home key: right Shift first", Single('A'), 0,
         "0: L52 R54 (1200)\n"
         "1: L52 R228 (300)\n"
         "2: L52 R228* (300)\n"
         "4: L64@0* R228* (420)\n"
         "5: L52 R228* (300)\n"
         "6: L52 R228* (300)\n"
         "7: L52 R228 (300)\n"
         "8: L52 R54 (300)\n"
         "9: - (500)\n"
         "0 drawn already\n"},
        {"shifted symbol of the right hand", Single(':'), 0,
         "0: L52 R54 (1200)\n"
         "1: L224 R54 (300)\n"
         "2: L224* R54 (300)\n"
         "4: L224* R208@36* (420)\n"
         "5: L224* R54 (300)\n"
         "6: L224* R54 (300)\n"
         "7: L224 R54 (300)\n"
         "8: L52 R54 (300)\n"
         "9: - (500)\n"
         "0 drawn already\n"},
        {"capital of another key", Single('E'), 0,
         "0: L52 R54 (1200)\n"
         "1: L52 R228 (300)\n"
         "2: L52 R228* (300)\n"
         "3: L80@4 R228* (300)\n"
         "4: L80@4* R228* (420)\n"
         "5: L80@4 R228* (300)\n"
         "6: L52 R228* (300)\n"
         "7: L52 R228 (300)\n"
         "8: L52 R54 (300)\n"
         "9: - (500)\n"
         "0 drawn already\n"},
        {"space: the thumb without the reach step", Single(' '), 0,
         "0: L52 R54 (1200)\n"
         "4: L52 R56@40* (420)\n"
         "5: L52 R54 (300)\n"
         "6: L52 R54 (300)\n"
         "10: - (500)\n"
         "0 drawn already\n"},
        {"shown now: the first wait is skipped", Single('e'), kStepSkipFirstWait,
         "-2: - (300)\n"
         "3: L80@4 R54 (300)\n"
         "4: L80@4* R54 (420)\n"
         "5: L80@4 R54 (300)\n"
         "6: L52 R54 (300)\n"
         "9: - (500)\n"
         "0 drawn already\n"},
        {"shown now with Shift", Single('E'), kStepSkipFirstWait,
         "-2: - (300)\n"
         "1: L52 R228 (300)\n"
         "2: L52 R228* (300)\n"
         "3: L80@4 R228* (300)\n"
         "4: L80@4* R228* (420)\n"
         "5: L80@4 R228* (300)\n"
         "6: L52 R228* (300)\n"
         "7: L52 R228 (300)\n"
         "8: L52 R54 (300)\n"
         "9: - (500)\n"
         "0 drawn already\n"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RunSteps(c.animation, c.firstStep), c.expected);
    }
}

TEST(KeyAnimationTest, NoAnimationDrawsNothingAndStopsTheTimer) {
    const StepPlan plan = PlanStep(Single('a'), kStepNone);
    EXPECT_FALSE(plan.frame);
    EXPECT_EQ(plan.wait, 0);
}

// Two home keys on different hands, f and j, take the plain two-hand mode; home-first needs a home
// key followed by a key of the other hand that is not one, as in j and e.
TEST(KeyAnimationTest, PairsChooseTheirModeOrFallBackToOneKey) {
    EXPECT_EQ(ChoosePair('f', 'j').mode, kModePairHands);
    EXPECT_EQ(ChoosePair('a', 's').mode, kModePairSameHand);
    EXPECT_EQ(ChoosePair('j', 'e').mode, kModePairHomeFirst);
    EXPECT_EQ(ChoosePair('e', 'j').mode, kModePairHands);  // the first is no home key
    EXPECT_EQ(ChoosePair('!', 'j').first.row, 27);         // mapped without Shift
    // Pair steps have no Shift in them, so a capital, '$' or the pound sign on either side sends
    // the pair to the single-key form. '!' stays a pair, since it is shown as the plain 1 key.
    for (auto [a, b] :
         {std::pair{'$', 'j'}, std::pair{'f', '\xA3'}, std::pair{'F', 'j'}, std::pair{'f', 'J'}}) {
        EXPECT_TRUE(PairShownAsSingleKey(a, b)) << a << b;
    }
    for (auto [a, b] : {std::pair{'f', 'j'}, std::pair{'!', ';'}, std::pair{'4', ' '}}) {
        EXPECT_FALSE(PairShownAsSingleKey(a, b)) << a << b;
    }
}

TEST(KeyAnimationTest, PairStepsOfEachMode) {
    struct Case {
        const char* name;
        Animation animation;
        const char* expected;
    };
    // Different hands overlap their reaches and so move at 100 a step: 1200 + 8 x 100 + 500 = 2500
    // a round. The other two modes use 300 a step, giving 3800 for a and s and 3200 for j and e. A
    // home key's reach looks like rest, which is why f and j show repeated frames.
    const Case kCases[] = {
        {"f and j: different hands", Pair('f', 'j'),
         "0: L52 R54 (1200)\n"
         "1: L52 R54 (100)\n"
         "2: L52 R54 (100)\n"
         "3: L84@5* R54 (100)\n"
         "4: L52 R54 (100)\n"
         "5: L52 R100@9* (100)\n"
         "6: L52 R54 (100)\n"
         "7: L52 R54 (100)\n"
         "8: L52 R54 (100)\n"
         "9: - (500)\n"
         "0 drawn already\n"},
        {"e and i: different hands reaching", Pair('e', 'i'),
         "0: L52 R54 (1200)\n"
         "1: L80@4 R54 (100)\n"
         "2: L80@4 R96@8 (100)\n"
         "3: L80@4* R96@8 (100)\n"
         "4: L80@4 R96@8 (100)\n"
         "5: L80@4 R96@8* (100)\n"
         "6: L80@4 R96@8 (100)\n"
         "7: L52 R96@8 (100)\n"
         "8: L52 R54 (100)\n"
         "9: - (500)\n"
         "0 drawn already\n"},
        {"a and s: the same hand", Pair('a', 's'),
         "0: L52 R54 (1200)\n"
         "1: L52 R54 (300)\n"
         "2: L64@0* R54 (300)\n"
         "3: L52 R54 (300)\n"
         "4: L52 R54 (300)\n"
         "5: L136@18* R54 (300)\n"
         "6: L52 R54 (300)\n"
         "7: L52 R54 (300)\n"
         "8: - (500)\n"
         "0 drawn already\n"},
        {"j and e: the first a home key", Pair('j', 'e'),
         "0: L52 R54 (1200)\n"
         "1: L52 R100@9* (300)\n"
         "2: L80@4 R54 (300)\n"
         "3: L80@4* R54 (300)\n"
         "4: L80@4 R54 (300)\n"
         "5: L52 R54 (300)\n"
         "6: - (500)\n"
         "0 drawn already\n"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RunSteps(c.animation, 0), c.expected);
    }
}

TEST(KeyAnimationTest, MovingPartOfEachMode) {
    struct Case {
        int mode;
        int first, last;
    };
    for (const Case& c : {Case{kModeSingle, 0, 6}, Case{kModePairHands, 1, 6},
                          Case{kModePairSameHand, 1, 5}, Case{kModePairHomeFirst, 1, 3}}) {
        // The range runs from kStepSkipFirstWait, -2, to the last pause, 10, so the steps just
        // outside each moving part are checked as well as those inside.
        for (int step = -2; step <= 10; ++step) {
            EXPECT_EQ(InMovingPart(c.mode, step), step >= c.first && step <= c.last)
                << "mode " << c.mode << " step " << step;
        }
    }
}

}  // namespace
}  // namespace shell::keyboard
