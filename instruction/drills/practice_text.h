// The texts of the lesson drills: warm-up keys, the spoken descriptions of keys and words,
// the practice words, chains, letter pairs and numbers, drawn under the balanced quotas.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "instruction/drills/lesson_vocabulary.h"

namespace drills {

// Practice amounts of a challenge level.
inline constexpr int kPracticeLight = 0;
inline constexpr int kPracticeMedium = 1;
inline constexpr int kPracticeHeavy = 2;

// Keys in the warm-up drill: phase 0 drills the home row, phase 1 every learned key. Light,
// medium and heavy practice give 27, 54, 81 keys in phase 0 and 40, 80, 120 in phase 1; any
// other amount 120.
int WarmUpLength(int practiceAmount, int phase);

// The warm-up key at a drill position.
struct WarmUpKey {
    char key = ' ';          // the key expected
    int cell = 0;            // its finger cell 0-8; kNoFingerCell shows in no cell
    std::string cellText;    // what the cell shows: "Space" for the space bar, else the key
    std::string repeatText;  // spoken again after a wrong key: "space", "period", "comma"
};
// The key of keys at the drill's symbol at position; a symbol (or position) outside them
// takes the first key. No key when keys is empty.
std::optional<WarmUpKey> NextWarmUpKey(std::span<const int> drill, int position,
                                       std::string_view keys);

// The spoken description of the next key (and the key after it): upper case, "A" spoken
// "eh", and the space bar, comma, hyphen, period and semi-colon named.
std::string DescribeNextKeys(char next, std::optional<char> after = std::nullopt);

// The word spelled out for speech: " D, O, G, ", with " capital " before each capital letter
// once the Shift key has been taught, and "eh" for A.
std::string SpellWord(std::string_view word, bool shiftTaught);

// Three words drawn from the words of a counted list's entries (the Shift introduction's
// names); none when the list holds no word.
std::vector<std::string> PickPracticeWords(std::span<const std::string> entries,
                                           const RandomRange& random);
// Four items drawn from an entry of chains or letter pairs; none when it holds no item.
std::vector<std::string> PickChainItems(std::string_view entry, const RandomRange& random);

// A key followed by the home key of its finger, lower case: "ik" for I.
std::string KeyWithHomeKey(char key);
// KeyWithHomeKey of c, or of other when c is itself its finger's home key: how a remedial drill
// practises one letter of the pair c and other.
std::string HomeKeyPair(char c, char other);

// One letter pair of a remedial drill: the pair xy, and its letters x and y each practised
// with a home key (HomeKeyPair).
struct RemedialPair {
    std::string pair;
    std::string first;
    std::string second;
};
// The pairs of a text of letter pairs run together, two characters each.
std::vector<RemedialPair> RemedialPairsOf(std::string_view pairs);

// One typing line of a key drill: what it shows and what is spoken for it.
struct DrillLine {
    std::string display;
    std::string spoken;
};
// The six lines of a chain or pair repetition: the item on lines 0, 2 and 4, the new key with
// its finger's home key on lines 1, 3 and 5; shown in lower case, each spoken as its two keys.
std::array<DrillLine, 6> SetDrillLines(std::string_view item, char newKey);

// The practice words of a letter lesson from its three word-line lists: one word of a line
// drawn at random from each list in turn (+30, +80, +130, +30 ...) until seven words beyond
// the first of each line have been passed over; four words from three-word lines. Lists
// without lines are passed by, and no more than seven words are drawn, so that lines of one
// word and empty lists end too. Nothing when no list holds a word.
std::vector<std::string> MakePracticeLines(std::span<const std::vector<std::string>> wordLists,
                                           const RandomRange& random);

// Seven practice numbers of number lesson 0 (N1), 1 (N2) or 2 (N3): two or three digits of
// the lesson's digits, which N1 and N2 may lead with the pound sign; an N3 number led by the
// hyphen has two digits. Nothing for another lesson.
std::vector<std::string> MakeNumberEntries(int numberLesson, const RandomRange& random);

// Six items of an entry of chains, the entry's items repeated as often as needed; none for
// an entry that holds no item.
std::vector<std::string> AppendChainItems(std::string_view entry);

}  // namespace drills
