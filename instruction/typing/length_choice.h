// The rules of a length screen, shared by the skill-check, typing-test and Free Typing length
// screens: which of the nine lengths (1 to 3 paragraphs, the entire text, 1 to 5 minutes) are
// offered for a passage, which one a key or an arrow chooses, and where the current choice
// starts. No Qt.
#pragma once

#include <array>
#include <cstdint>

namespace instruction {

inline constexpr int kLengthCount = 9;
using OfferedLengths = std::array<std::uint8_t, kLengthCount>;

// A passage too short for 3 (or 2) paragraphs does not offer them; the entire passage is
// offered instead when they were.
void WithdrawParagraphLengths(OfferedLengths& offered, int lineFeeds);

// The first offered length at or after start, wrapping from 8 to 0; -1 when none is offered.
int FirstOfferedFrom(const OfferedLengths& offered, int start);

// The offered length before (direction -1) or after (+1) current, wrapping; current itself
// when no other is offered.
int StepOffered(const OfferedLengths& offered, int current, int direction);

// What a key of the length screens chooses: the new length, or -1 when the key changes
// nothing (a length not offered, the current one, or a key without a length). "1" to "3" are
// paragraphs, or minutes right after T ("4" and "5" only then); E is the entire text; T is the
// first offered timing and makes the next digit a number of minutes. timedPrefix carries T to
// the next key and is cleared by it.
int LengthForKey(const OfferedLengths& offered, int current, int key, bool& timedPrefix);

}  // namespace instruction
