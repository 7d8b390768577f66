// Words of a paragraph and their 16-bit codes.
#include <algorithm>

#include "instruction/analysis/passage_comparison.h"

namespace analysis {
namespace {

bool EndsWord(char16_t unit) { return unit == u' ' || unit == u'\r'; }

// Binary search in 16-bit unit order. The result is the first entry not below the word, so it
// serves both as the place of a known word and as the insertion point of a new one. It holds only
// while the dictionary stays sorted.
WordDictionary::const_iterator LowerBound(const WordDictionary& dictionary,
                                          std::u16string_view word) {
    return std::lower_bound(
        dictionary.begin(), dictionary.end(), word,
        [](const DictionaryWord& entry, std::u16string_view w) { return entry.word < w; });
}

}  // namespace

// Words are copied whole, however long: a cut copy would leave the characters after the cut
// without operations and shift every later mark onto the wrong characters.
std::size_t NextWord(std::u16string_view paragraph, std::size_t position, std::u16string& word) {
    word.clear();
    if (position >= paragraph.size()) {
        return position;
    }
    // The first unit is taken without a test, so a call inside the paragraph moves on by at least
    // one and the callers' loops end.
    std::size_t end = position + 1;
    while (end < paragraph.size()) {
        if (EndsWord(paragraph[end++])) {
            break;
        }
    }
    word.assign(paragraph.substr(position, end - position));
    return end;
}

char16_t InternWord(WordDictionary& dictionary, std::u16string_view word) {
    const auto at = LowerBound(dictionary, word);
    if (at != dictionary.end() && at->word == word) {
        return at->code;
    }
    // The code comes from the size before the insertion: the first word gets 1, and 0 is not given
    // out.
    const auto code = char16_t(dictionary.size() + 1);
    dictionary.insert(at, DictionaryWord{std::u16string(word), code});
    return code;
}

char16_t FindWordCode(const WordDictionary& dictionary, std::u16string_view word) {
    const auto at = LowerBound(dictionary, word);
    return at != dictionary.end() && at->word == word ? at->code : kUnknownWordCode;
}

int EncodeWords(std::u16string_view paragraph, WordDictionary& dictionary, std::u16string& codes) {
    dictionary.clear();
    codes.clear();
    std::u16string word;
    for (std::size_t position = 0; position < paragraph.size();) {
        position = NextWord(paragraph, position, word);
        codes.push_back(InternWord(dictionary, word));
        // The test follows the insertion, so on a return of 1 the dictionary already holds 509
        // words and codes covers just part of the paragraph.
        if (dictionary.size() > kMaxDistinctWords) {
            return 1;
        }
    }
    return 0;
}

void EncodeTypedWords(std::u16string_view paragraph, const WordDictionary& dictionary,
                      std::u16string& codes) {
    codes.clear();
    std::u16string word;
    for (std::size_t position = 0; position < paragraph.size();) {
        position = NextWord(paragraph, position, word);
        // Nothing is added here. Different unknown words share one code, which equals no passage
        // code because those stop far below 9999.
        codes.push_back(FindWordCode(dictionary, word));
    }
}

}  // namespace analysis
