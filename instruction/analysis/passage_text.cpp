// Paragraph splitting and the line-end clean-up of the passage comparison.
#include <algorithm>

#include "instruction/analysis/passage_comparison.h"

namespace analysis {
namespace {

constexpr char16_t kCarriageReturn = u'\r';
constexpr int kBlankLineMode = 2;

// The carriage return that ends the paragraph starting at `from`, or npos. In blank-line mode
// a single line end belongs to the paragraph.
std::size_t FindParagraphEnd(const std::u16string& text, std::size_t from, int mode) {
    for (std::size_t i = text.find(kCarriageReturn, from); i != std::u16string::npos;
         i = text.find(kCarriageReturn, i + 1)) {
        if (mode != kBlankLineMode || (i + 1 < text.size() && text[i + 1] == kCarriageReturn)) {
            return i;
        }
    }
    return std::u16string::npos;
}

}  // namespace

int SplitParagraphs(std::u16string& text, ParagraphSplit& split, int mode) {
    split = {};
    std::size_t start = 0;
    while (start < text.size()) {
        if (split.starts.size() == kMaxParagraphs) {
            return -1;
        }
        split.starts.push_back(start);
        std::size_t end = FindParagraphEnd(text, start, mode);
        if (end == std::u16string::npos) {
            break;
        }
        // A run of line ends closes one paragraph; the earlier ones stay at its end.
        while (end + 1 < text.size() && text[end + 1] == kCarriageReturn) {
            ++end;
        }
        split.savedPlaces.push_back(end);
        split.savedCharacters.push_back(text[end]);
        text[end] = 0;
        start = end + 1;
    }
    return int(split.starts.size());
}

void RestoreParagraphEnds(std::u16string& text, const ParagraphSplit& split) {
    for (std::size_t i = 0; i < split.savedPlaces.size(); ++i) {
        if (split.savedPlaces[i] < text.size()) {
            text[split.savedPlaces[i]] = split.savedCharacters[i];
        }
    }
}

std::u16string_view ParagraphAt(std::u16string_view text, const ParagraphSplit& split,
                                std::size_t index) {
    if (index >= split.starts.size() || split.starts[index] > text.size()) {
        return {};
    }
    const std::u16string_view rest = text.substr(split.starts[index]);
    return rest.substr(0, rest.find(char16_t{0}));
}

void StripLineFeeds(std::string& text) { std::erase(text, '\n'); }

void ExpandCarriageReturns(std::string& text) {
    std::string expanded;
    expanded.reserve(text.size() + std::size_t(std::count(text.begin(), text.end(), '\r')));
    for (const char ch : text) {
        expanded.push_back(ch);
        if (ch == '\r') {
            expanded.push_back('\n');
        }
    }
    text = std::move(expanded);
}

}  // namespace analysis
