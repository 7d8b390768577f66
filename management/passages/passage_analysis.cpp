/*
 * Builds a coloured report on a passage from its text and the keys of each level. MarkKeys colours
 * each character by looking it up in the keys from TaughtKeys; AnalysePassage copies text and
 * colours paragraph by paragraph into a body, adds the counts, and sets a legend before it. Text
 * and colours must grow together, since a colour belongs to the character at the same index.
 */
#include "management/passages/passage_analysis.h"

#include <algorithm>
#include <initializer_list>

#include "resources/ids/strings.h"
#include "resources/strings.h"

namespace management {

namespace {

constexpr int kDefaultKeysPerWord = 5;
// Paragraphs longer than this get the note that recommends shorter ones.
constexpr int kRecommendedParagraph = 250;

// The final entry stands for all keys and is not graded: six entries give levels 0 to 4, and level
// 5 is the all-keys level. An empty list gives -2, so level 0 then counts as all keys and no entry
// is read.
int LastGradedLevel(const LevelKeyList& levelKeys) {
    return static_cast<int>(levelKeys.size()) - 2;
}

bool IsAllKeysLevel(const LevelKeyList& levelKeys, int level) {
    return level > LastGradedLevel(levelKeys);
}

// The keys followed by the small forms of their capitals.
std::string WithSmallLetters(std::string keys) {
    // The loop walks a copy, because appending to the string being walked could invalidate the
    // iteration.
    const std::string capitals = keys;
    for (const char key : capitals) {
        if (key >= 'A' && key <= 'Z') keys += static_cast<char>(key - 'A' + 'a');
    }
    return keys;
}

// The text's placeholders "^0", "^1" filled with the values in order.
std::string Filled(int stringId, std::initializer_list<std::string> values) {
    std::string text = resources::LoadString(stringId);
    char mark = '0';
    for (const std::string& value : values) {
        // A value whose placeholder is absent is dropped, but its number is still used up. Each
        // search starts at the front, so a value must not itself contain a later placeholder; the
        // callers pass plain numbers.
        const std::string placeholder{'^', mark++};
        const size_t at = text.find(placeholder);
        if (at != std::string::npos) text.replace(at, placeholder.size(), value);
    }
    return text;
}

void Append(PassageAnalysis& analysis, std::string_view text, uint8_t colour = kAnalysisPlain) {
    analysis.text += text;
    analysis.colours.insert(analysis.colours.end(), text.size(), colour);
}

}  // namespace

std::string TaughtKeys(const LevelKeyList& levelKeys, int level) {
    std::string keys = " ";
    // With the entries AS, DF and the all-keys entry, level 1 gives a blank and then ASDFasdf; a
    // negative level gives the blank alone.
    const int last = std::min(level, LastGradedLevel(levelKeys));
    for (int i = 0; i <= last; ++i) keys += levelKeys[i];
    return WithSmallLetters(keys);
}

std::vector<uint8_t> MarkKeys(std::string_view text, const LevelKeyList& levelKeys, int level) {
    std::vector<uint8_t> colours(text.size(), kAnalysisPlain);
    // Past this test, level is a valid index, which levelKeys[level] below relies on.
    if (level < 0 || IsAllKeysLevel(levelKeys, level)) return colours;
    const std::string taught = TaughtKeys(levelKeys, level);
    const std::string ownKeys = WithSmallLetters(levelKeys[level]);
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n' || taught.find(c) != std::string::npos) {
            // With AS at level 0 and DF at level 1, the text "fab" at level 1 gives f the level
            // colour, leaves a plain and marks b as not taught.
            if (ownKeys.find(c) != std::string::npos) colours[i] = kAnalysisLevelKey;
        } else {
            colours[i] = kAnalysisNotTaught;
        }
    }
    return colours;
}

PassageAnalysis AnalysePassage(std::string_view text, const LevelKeyList& levelKeys, int level,
                               int keysPerWord, bool typingTest) {
    const std::vector<uint8_t> codes = MarkKeys(text, levelKeys, level);
    PassageAnalysis body;
    long keystrokes = 0;
    long paragraphs = 0;
    long longest = 0;
    size_t position = 0;
    // Each paragraph with its length in brackets (its return key counted) and the line breaks
    // after it; text after the last line break counts as a last paragraph.
    while (position < text.size() || paragraphs == 0) {
        // An empty text still passes through the loop once and reports one paragraph, [1], with
        // one keystroke.
        size_t end = text.find('\r', position);
        if (end == std::string_view::npos) end = text.size();
        const long length = static_cast<long>(end - position);
        body.text.append(text.substr(position, end - position));
        body.colours.insert(body.colours.end(), codes.begin() + static_cast<long>(position),
                            codes.begin() + static_cast<long>(end));
        Append(body, "[" + std::to_string(length + 1) + "]");
        position = end;
        // A run of line breaks is taken whole, so the blank line of double spacing makes no
        // paragraph of its own. "ab", two breaks and "cd" give ab[3] and cd[3]: 6 keystrokes, 2
        // paragraphs, longest 2.
        while (position < text.size() && (text[position] == '\r' || text[position] == '\n')) {
            body.text += text[position];
            body.colours.push_back(codes[position]);
            ++position;
        }
        ++paragraphs;
        keystrokes += length + 1;
        longest = std::max(longest, length);
    }
    const long k = keysPerWord >= 1 ? keysPerWord : kDefaultKeysPerWord;
    // Rounds up: 6 keystrokes at 5 keys per word give (5 + 6 - 1) / 5 = 2 words.
    const long words = (k + keystrokes - 1) / k;
    Append(body, Filled(kIdsAnalysisKeystrokes, {std::to_string(keystrokes)}));
    Append(body, Filled(kIdsAnalysisWords, {std::to_string(k), std::to_string(words)}));
    Append(body, Filled(kIdsAnalysisParagraphs, {std::to_string(paragraphs)}));
    Append(body, Filled(kIdsAnalysisLongest, {std::to_string(longest)}));
    // longest leaves out the return key, so a paragraph shown as [251] has 250 characters and
    // brings no note.
    if (longest > kRecommendedParagraph) Append(body, resources::LoadString(kIdsAnalysisLongNote));
    if (typingTest) Append(body, resources::LoadString(kIdsAnalysisTestsNote));

    PassageAnalysis analysis;
    Append(analysis, resources::LoadString(kIdsAnalysisResults));
    // At the all-keys level the body holds no marked characters, so there is nothing for a legend
    // to explain.
    if (!IsAllKeysLevel(levelKeys, level)) {
        Append(analysis, resources::LoadString(kIdsAnalysisNotTaught), kAnalysisNotTaught);
        Append(analysis, "  ");
        Append(analysis, resources::LoadString(kIdsAnalysisLevelKeys), kAnalysisLevelKey);
        Append(analysis, resources::LoadString(kIdsAnalysisLengthsNote));
    }
    Append(analysis, "\r\n\r\n");
    analysis.text += body.text;
    analysis.colours.insert(analysis.colours.end(), body.colours.begin(), body.colours.end());
    return analysis;
}

}  // namespace management
