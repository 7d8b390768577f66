/*
 * Works out which text lengths can be chosen and how keys move among them, using a table of flags
 * indexed by length. Short texts first lose their paragraph choices; the searches and key handling
 * then accept only lengths still flagged.
 */
#include "instruction/typing/length_choice.h"

#include "instruction/state/activity_state.h"

namespace instruction {

namespace {

constexpr int kLengthThreeParagraphs = 2;
constexpr int kLengthTwoParagraphs = 1;

void Withdraw(OfferedLengths& offered, int length) {
    // The entire text replaces a withdrawn length only if that length was offered.
    if (offered[length]) offered[kLengthEntireText] = 1;
    offered[length] = 0;
}

int Offered(const OfferedLengths& offered, int length, int current) {
    if (length < 0 || length >= kLengthCount || !offered[length] || length == current) return -1;
    return length;
}

}  // namespace

void WithdrawParagraphLengths(OfferedLengths& offered, int lineFeeds) {
    if (lineFeeds < 3) Withdraw(offered, kLengthThreeParagraphs);
    if (lineFeeds < 2) Withdraw(offered, kLengthTwoParagraphs);
}

int FirstOfferedFrom(const OfferedLengths& offered, int start) {
    if (start < 0 || start >= kLengthCount) start = 0;
    for (int i = 0; i < kLengthCount; ++i) {
        const int length = (start + i) % kLengthCount;
        if (offered[length]) return length;
    }
    return -1;
}

int StepOffered(const OfferedLengths& offered, int current, int direction) {
    for (int i = 1; i < kLengthCount; ++i) {
        // The second modulo keeps the index from going negative: with nine lengths, stepping -1
        // from 0 gives 8.
        const int length = ((current + direction * i) % kLengthCount + kLengthCount) % kLengthCount;
        if (offered[length]) return length;
    }
    return current;
}

int LengthForKey(const OfferedLengths& offered, int current, int key, bool& timedPrefix) {
    // The prefix lasts for one key: T then 3 asks for length 6, while 3 alone asks for length 2.
    const bool afterT = timedPrefix;
    timedPrefix = false;
    if (key >= '1' && key <= '5') {
        const int digit = key - '0';
        if (afterT) return Offered(offered, kLengthEntireText + digit, current);
        return digit <= 3 ? Offered(offered, digit - 1, current) : -1;
    }
    if (key == 'e' || key == 'E') return Offered(offered, kLengthEntireText, current);
    if (key == 't' || key == 'T') {
        for (int length = kLengthTimed; length <= kLengthLastTiming; ++length) {
            if (!offered[length]) continue;
            // Set even when the first offered timing is already current and -1 is returned, so a
            // digit can still follow.
            timedPrefix = true;
            return length == current ? -1 : length;
        }
        return -1;
    }
    return -1;
}

}  // namespace instruction
