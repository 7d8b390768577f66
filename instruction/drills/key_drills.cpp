/*
 * Holds the fixed tables and small rules behind the key drills. Names come from one table of five
 * special keys, and other keys stand for themselves. Repetitions are looked up by practice amount
 * after a range check, and the Shift introduction is a table of phases that ShiftScriptAccepts
 * reads to decide whether a key moves it on. Nothing here keeps state: the caller holds the phase
 * and the cycle count.
 */
#include "instruction/drills/key_drills.h"

#include <string_view>

#include "instruction/drills/finger_tables.h"
#include "platform/core/text_codec.h"
#include "resources/ids/strings.h"

namespace drills {

namespace {

struct NamedKey {
    char key;
    const char* newName;
    const char* newSpoken;
    const char* practiceName;
    const char* practiceSpoken;
};
constexpr std::array<NamedKey, 5> kNamedKeys{{
    {',', "comma (,)", "comma ", ", (comma)", "comma"},
    {'-', "hyphen (-)", "hyphen ", "- (hyphen)", "hyphen"},
    {'.', "period (.)", "period ", ". (period)", "period"},
    {';', "semi-colon (;)", "semi-colon ", "; (semi-colon)", "semi-colon"},
    {kEnterMark, "enter (\xB6)", "enter ", "enter (\xB6)", "enter"},
}};

// Null means the key has no special name, and the callers fall back to the character itself.
const NamedKey* Named(char key) {
    for (const NamedKey& named : kNamedKeys) {
        if (named.key == key) return &named;
    }
    return nullptr;
}

// The Enter mark is not in this set, so Enter does get chains and pairs although it has a name
// above.
constexpr std::string_view kHomeKeyOnly = "0123456789$.;,-\xA3";

constexpr std::array<int, 3> kFirstScale{1, 2, 3};
constexpr std::array<int, 3> kSecondScale{2, 3, 4};

constexpr int kDefaultPassMark = 95;

// Guards the scale lookups: the amount is used directly as an index, so light to heavy must be 0
// to 2.
bool IsPracticeAmount(int amount) { return amount >= kPracticeLight && amount <= kPracticeHeavy; }

}  // namespace

// A non-zero keyboardKey is what the next row expects: phase 1 shows 'J' and phase 2 waits for
// 'J'. Change the two together, or the keyboard points at a key that does not move the script on.
const std::array<ShiftScriptPhase, 6> kShiftScript{{
    {0, kIdsShiftIntroduction, 0, nullptr, nullptr, nullptr, 0},
    {' ', kIdsShiftRightHandCapitals, kIdsShiftWithFinger, "A", "A", "J", 'J'},
    {'J', kIdsShiftLeftHandCapitals, kIdsShiftWithFinger, "semi-colon (;)", "semi-colon ", "F",
     'F'},
    {'F', 0, kIdsAnchorAndCapital, "J", "J", "F", 0},
    {'F', 0, kIdsAnchorAndCapital, "F", "F", "J", 'J'},
    {'J', kIdsShiftPracticeWords, 0, nullptr, nullptr, nullptr, 0},
}};

KeyName NewKeyName(char key) {
    if (const NamedKey* named = Named(key)) return {named->newName, named->newSpoken};
    return {std::string(1, key), std::string(1, key)};
}

KeyName PracticeKeyName(char key) {
    if (const NamedKey* named = Named(key)) return {named->practiceName, named->practiceSpoken};
    return {std::string(1, key), std::string(1, key)};
}

bool SkipsChainsAndPairs(char key) { return kHomeKeyOnly.find(key) != std::string_view::npos; }

std::optional<int> DrillRepetitions(RepetitionScale scale, int practiceAmount) {
    if (!IsPracticeAmount(practiceAmount)) return std::nullopt;
    const auto& repetitions = scale == RepetitionScale::kFirst ? kFirstScale : kSecondScale;
    return repetitions[static_cast<size_t>(practiceAmount)];
}

std::optional<MorePracticeAmount> MorePracticeRepetitions(int practiceAmount, int cyclesSoFar) {
    if (!IsPracticeAmount(practiceAmount)) return std::nullopt;
    const int most = practiceAmount + 1;
    // After a cycle only the repetitions drop: heavy practice goes from 3 and 3 to 1 and 3.
    return MorePracticeAmount{cyclesSoFar > 0 ? 1 : most, most};
}

int LessonPassMark(const records::ChallengeLevel& level) {
    return level.accuracyRequired ? level.accuracy : kDefaultPassMark;
}

DrillLine LetterIntroductionLine(char key, bool capitals) {
    if (key == kEnterMark) return {"\xB6;", "enter semi-colon"};
    if (key == ';') return {"; ", "semi-colon space"};
    const std::string shown{capitals ? platform::ToUpperAscii(key) : platform::ToLowerAscii(key),
                            ' '};
    // The spoken letter is taken from the capital whatever is shown: 'd' gives "d " or "D ",
    // spoken "D space" both times.
    const char upper = platform::ToUpperAscii(key);
    return {shown, (upper == 'A' ? std::string("eh") : std::string(1, upper)) + " space"};
}

bool IsWarmUpKeyRight(int key, char expected) {
    // Through unsigned char the pound sign compares as 163; a plain char may be negative and would
    // never equal the key code.
    const auto code = static_cast<unsigned char>(expected);
    if (key == code) return true;
    // Works one way only: a typed 'q' (113 - 97 + 65 = 81) matches an expected 'Q', but a typed
    // 'Q' does not match 'q'.
    return key >= 'a' && key <= 'z' && key - 'a' + 'A' == code;
}

bool ShiftScriptAccepts(int phase, int key) {
    if (phase < 0 || phase > kShiftPhaseWords) return false;
    const char expects = kShiftScript[static_cast<size_t>(phase)].expects;
    return expects == 0 || key == static_cast<unsigned char>(expects);
}

}  // namespace drills
