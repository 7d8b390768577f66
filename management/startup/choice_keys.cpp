#include "management/startup/choice_keys.h"

namespace management {

namespace {

char Upper(char c) {
    const unsigned char byte = static_cast<unsigned char>(c);
    return byte >= 'a' && byte <= 'z' ? static_cast<char>(byte - 'a' + 'A') : c;
}

// The first entry after selected, wrapping round to selected itself, whose first character
// folded to capitals is the typed one folded likewise; selected when none.
int FindFromAfter(const std::vector<std::string>& texts, int selected, char typed) {
    const int count = static_cast<int>(texts.size());
    if (count == 0) return selected;
    for (int step = 1; step <= count; ++step) {
        const int index = ((selected < 0 ? -1 : selected) + step) % count;
        const std::string& text = texts[static_cast<size_t>(index)];
        if (!text.empty() && Upper(text.front()) == Upper(typed)) return index;
    }
    return selected;
}

}  // namespace

int NextEntry(int selected, int count) {
    if (count <= 0) return selected;
    return selected + 1 < count ? selected + 1 : selected;
}

int PreviousEntry(int selected, int count) {
    if (count <= 0) return selected;
    return selected > 0 ? selected - 1 : selected;
}

int TypeAhead(const std::vector<std::string>& texts, int selected, char typed) {
    return FindFromAfter(texts, selected, typed);
}

}  // namespace management
