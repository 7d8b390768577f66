/*
 * Produces the practice material of the lesson drills and the words spoken for it. Picks from a
 * list go through Draw, which turns the symbols of MakeBalancedDrill into items, while
 * MakeNumberEntries calls the random source directly. Spoken key lines end in DescribeNextKeys,
 * which upper-cases the text and then names the signs in a fixed order. MakePracticeLines shares
 * its passed count with DrawWordOfLine, which raises it and so helps decide when the drawing ends.
 */
#include "instruction/drills/practice_text.h"

#include "instruction/drills/balanced_drill.h"
#include "instruction/drills/finger_tables.h"
#include "platform/core/text_codec.h"

namespace drills {

namespace {

constexpr std::array<int, 3> kLightMediumHeavyPhase0{27, 54, 81};
constexpr std::array<int, 3> kLightMediumHeavyPhase1{40, 80, 120};
constexpr int kOtherAmountWarmUp = 120;

// Practice words: a word list passes over seven words (beyond each line's first) at most.
constexpr int kPracticeWordsPassed = 7;
// Bounds the drawing when lines hold a single word, since such lines never raise the passed count.
constexpr int kMaxPracticeEntries = 7;

constexpr int kNumberEntries = 7;
constexpr std::string_view kNumberDigits = "3194570268";
// Index of the last digit a lesson may draw: N1 draws from 3, 1, 9, N2 from 3, 1, 9, 4, 5, 7, 0,
// and N3 from all ten.
constexpr std::array<int, 3> kLastDigitOfLesson{2, 6, 9};  // N1, N2, N3 in kNumberDigits
constexpr int kHyphenLesson = 2;                           // N3 may lead with the hyphen

struct Spoken {
    std::string_view key;
    std::string_view name;
};
// Replaced in this order, after the text was upper-cased.
constexpr std::array<Spoken, 6> kSpokenKeys{{{"A", "eh"},
                                             {"  ", " space "},
                                             {",", " comma "},
                                             {"-", " hyphen "},
                                             {".", " period "},
                                             {";", " semi-colon "}}};

// The spoken form of a line of one or two keys.
std::string SpokenKeys(std::string_view keys) {
    if (keys.empty()) return {};
    if (keys.size() == 1) return DescribeNextKeys(keys[0]);
    return DescribeNextKeys(keys[0], keys[1]);
}

// The symbols index items without a check, so each must lie below items.size(), and an empty list
// needs an empty drill.
std::vector<std::string> Draw(const std::vector<std::string>& items, int count,
                              const RandomRange& random) {
    std::vector<std::string> drawn;
    for (int symbol : MakeBalancedDrill(count, static_cast<int>(items.size()), random)) {
        drawn.push_back(items[static_cast<size_t>(symbol)]);
    }
    return drawn;
}

// One word of a line drawn at random: how many of the line's first words may be drawn, with
// passed counting the words passed over on the way.
std::optional<std::string> DrawWordOfLine(const std::string& line, int& passed,
                                          const RandomRange& random) {
    const std::vector<std::string> words = SplitItems(line);
    if (words.empty()) return std::nullopt;
    size_t candidates = 0;
    // Each word beyond the first raises passed, and the line is cut once seven were passed before.
    // With three-word lines passed runs 2, 4, 6; the fourth line raises it to 7 and then 8, breaks
    // with candidates at 2, and so offers only its first two words.
    while (++candidates < words.size()) {
        const bool enough = passed >= kPracticeWordsPassed;
        ++passed;
        if (enough) break;
    }
    const std::vector<std::string> first(words.begin(),
                                         words.begin() + static_cast<long>(candidates));
    return Draw(first, 1, random).front();
}

}  // namespace

int WarmUpLength(int practiceAmount, int phase) {
    if (practiceAmount < kPracticeLight || practiceAmount > kPracticeHeavy) {
        return kOtherAmountWarmUp;
    }
    // Any phase other than 0 takes the phase 1 lengths.
    const auto& lengths = phase == 0 ? kLightMediumHeavyPhase0 : kLightMediumHeavyPhase1;
    return lengths[static_cast<size_t>(practiceAmount)];
}

std::optional<WarmUpKey> NextWarmUpKey(std::span<const int> drill, int position,
                                       std::string_view keys) {
    if (keys.empty()) return std::nullopt;
    // Two fallbacks follow each other: a position outside the drill gives symbol 0, and a symbol
    // outside keys then becomes 0 too. The check for empty keys above makes index 0 valid.
    int index = position >= 0 && static_cast<size_t>(position) < drill.size()
                    ? drill[static_cast<size_t>(position)]
                    : 0;
    if (index < 0 || static_cast<size_t>(index) >= keys.size()) index = 0;
    WarmUpKey next;
    next.key = keys[static_cast<size_t>(index)];
    next.cell = KeyToFinger(next.key);
    if (next.key == ' ') {
        next.cellText = "Space";
        next.repeatText = "space";
    } else {
        next.cellText = std::string(1, next.key);
        // The cell shows the sign itself, but speech needs a word for the period and the comma.
        next.repeatText = next.cellText;
        ReplaceAll(next.repeatText, ".", "period");
        ReplaceAll(next.repeatText, ",", "comma");
    }
    return next;
}

std::string DescribeNextKeys(char next, std::optional<char> after) {
    std::string text(1, next);
    if (after) {
        text += ' ';
        text += *after;
    }
    // A lone space is doubled because the table names the space bar by two spaces; a single one is
    // the separator between two keys, as in "K I".
    if (text == " ") text = "  ";
    text = platform::ToUpperAscii(text);
    // The order matters. Two spaces are named before the signs, whose names bring spaces of their
    // own: "K ," would otherwise gain a false "space". The hyphen comes before the semi-colon,
    // whose name contains a hyphen.
    for (const Spoken& spoken : kSpokenKeys) ReplaceAll(text, spoken.key, spoken.name);
    return text;
}

std::string SpellWord(std::string_view word, bool shiftTaught) {
    std::string spelled = " ";
    for (char c : word) {
        // Tests the letter as written, before it is upper-cased: "Al" becomes "  capital eh, L, "
        // once Shift is taught.
        if (shiftTaught && c >= 'A' && c <= 'Z') spelled += " capital ";
        const char upper = platform::ToUpperAscii(c);
        if (upper == 'A') {
            spelled += "eh";
        } else {
            spelled += upper;
        }
        spelled += ", ";
    }
    return spelled;
}

std::vector<std::string> PickPracticeWords(std::span<const std::string> entries,
                                           const RandomRange& random) {
    // Joining the entries first lets the draw run over single words, however many an entry holds.
    std::string joined;
    for (const std::string& entry : entries) joined += entry + " ";
    return Draw(SplitItems(joined), 3, random);
}

std::vector<std::string> PickChainItems(std::string_view entry, const RandomRange& random) {
    return Draw(SplitItems(entry), 4, random);
}

std::string KeyWithHomeKey(char key) {
    return std::string{platform::ToLowerAscii(key), HomeKeyOf(key)};
}

// For the pair "ki", k is a home key, so i is practised instead and the result is "ik". The other
// letter is taken without a test of its own.
std::string HomeKeyPair(char c, char other) { return KeyWithHomeKey(IsOwnHomeKey(c) ? other : c); }

std::vector<RemedialPair> RemedialPairsOf(std::string_view pairs) {
    std::vector<RemedialPair> remedial;
    // A single character left at the end is dropped: "kid" gives only the pair "ki".
    for (size_t at = 0; at + 1 < pairs.size(); at += 2) {
        const char x = pairs[at];
        const char y = pairs[at + 1];
        remedial.push_back({std::string{x, y}, HomeKeyPair(x, y), HomeKeyPair(y, x)});
    }
    return remedial;
}

std::array<DrillLine, 6> SetDrillLines(std::string_view item, char newKey) {
    const std::string shown = platform::ToLowerAscii(item);
    const std::string keyLine = KeyWithHomeKey(newKey);
    std::array<DrillLine, 6> lines;
    for (size_t i = 0; i < lines.size(); i += 2) {
        lines[i] = {shown, SpokenKeys(shown)};
        lines[i + 1] = {keyLine, SpokenKeys(keyLine)};
    }
    return lines;
}

std::vector<std::string> MakePracticeLines(std::span<const std::vector<std::string>> wordLists,
                                           const RandomRange& random) {
    std::vector<std::string> entries;
    if (wordLists.empty()) return entries;
    int passed = 0;
    size_t listsWithoutWord = 0;
    // Takes the lists in turn until enough words were passed over, seven entries exist, or a full
    // round of lists gave no word.
    for (size_t list = 0; passed < kPracticeWordsPassed &&
                          entries.size() < static_cast<size_t>(kMaxPracticeEntries) &&
                          listsWithoutWord < wordLists.size();
         list = (list + 1) % wordLists.size()) {
        const std::vector<std::string>& lines = wordLists[list];
        std::optional<std::string> word;
        if (!lines.empty()) word = DrawWordOfLine(Draw(lines, 1, random).front(), passed, random);
        if (!word) {
            ++listsWithoutWord;
            continue;
        }
        // Only lists without a word in a row count towards the end, so one empty list among filled
        // ones is merely skipped.
        listsWithoutWord = 0;
        entries.push_back(std::move(*word));
    }
    return entries;
}

std::vector<std::string> MakeNumberEntries(int numberLesson, const RandomRange& random) {
    std::vector<std::string> entries;
    if (numberLesson < 0 || numberLesson >= static_cast<int>(kLastDigitOfLesson.size())) {
        return entries;
    }
    const int lastDigit = kLastDigitOfLesson[static_cast<size_t>(numberLesson)];
    for (int n = 0; n < kNumberEntries; ++n) {
        std::string entry;
        int digits = 0;
        if (numberLesson != kHyphenLesson) {
            // A single byte, which is the pound sign in Windows-1252 but not valid UTF-8 on its
            // own.
            if (random(0, 1) == 0) entry = "\xA3";
            digits = random(2, 3);
        } else if (random(0, 1) == 0) {
            entry = "-";
            digits = 2;
        } else {
            digits = random(2, 3);
        }
        std::string number;
        for (int d = 0; d < digits; ++d) {
            // Digits are put in front, so the first one drawn ends up last. Zero may lead a number
            // in N2 and N3.
            number.insert(number.begin(), kNumberDigits[static_cast<size_t>(random(0, lastDigit))]);
        }
        entries.push_back(entry + number);
    }
    return entries;
}

std::vector<std::string> AppendChainItems(std::string_view entry) {
    const std::vector<std::string> items = SplitItems(entry);
    std::vector<std::string> six;
    // Also keeps the remainder below from dividing by zero. Four items a b c d give a b c d a b;
    // of more than six, the first six are used.
    if (items.empty()) return six;
    for (size_t i = 0; i < 6; ++i) six.push_back(items[i % items.size()]);
    return six;
}

}  // namespace drills
