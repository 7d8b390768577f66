/*
 * Converts passages and typed texts between the forms used for display, comparison and counting.
 * PassageDisplayText adds the pilcrows and empty lines that CleanTypedText takes out of a typed
 * text, so the two must agree on the mark and on the doubled line end. The functions keep no state
 * between calls and work on bytes; apart from TrimMarkedText, which edits its argument, they
 * return a new value.
 */
#include "instruction/typing/run_texts.h"

#include <algorithm>

#include "instruction/analysis/typing_analysis.h"

namespace instruction {

namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kDoubleLineEnd = "\r\n\r\n";
constexpr std::size_t kShortTitleLength = 40;
constexpr int kDefaultKeystrokesPerWord = 5;

bool EndsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

}  // namespace

std::string PassageDisplayText(std::string_view passage) {
    std::string shown;
    shown.reserve(passage.size() + passage.size() / 8 + 8);
    for (std::size_t i = 0; i < passage.size(); ++i) {
        // compare shortens its range at the end of the passage, so a lone last carriage return
        // does not match and is copied as it is.
        if (passage.compare(i, kLineEnd.size(), kLineEnd) == 0) {
            shown += kParagraphMark;
            shown += kDoubleLineEnd;
            ++i;
        } else {
            shown += passage[i];
        }
    }
    // The loop has already closed a passage ending in CR LF with a doubled line end, so one is
    // dropped. A passage without a final line feed, or an empty one, still needs its pilcrow and
    // line end.
    if (!passage.empty() && passage.back() == '\n') {
        if (EndsWith(shown, kLineEnd)) shown.resize(shown.size() - kLineEnd.size());
    } else {
        shown += kParagraphMark;
        shown += kLineEnd;
    }
    return shown;
}

int CountLineFeeds(std::string_view text, std::size_t from) {
    // Also keeps the iterator below from being moved past the end.
    if (from >= text.size()) return 0;
    return static_cast<int>(
        std::count(text.begin() + static_cast<std::ptrdiff_t>(from), text.end(), '\n'));
}

std::string CleanTypedText(std::string_view boxText) {
    std::string text(boxText);
    // The pilcrows must go first: one standing between two line ends would keep them from being
    // found as a pair.
    std::erase(text, kParagraphMark);
    // Each pass halves the runs of line ends, so the loop ends after a few passes.
    for (std::size_t at = text.find(kDoubleLineEnd); at != std::string::npos;
         at = text.find(kDoubleLineEnd)) {
        // One pass replaces separate pairs only, so five line ends become three, then two, then
        // one, and the outer loop searches again.
        std::string collapsed;
        collapsed.reserve(text.size());
        std::size_t from = 0;
        for (; at != std::string::npos; at = text.find(kDoubleLineEnd, from)) {
            collapsed.append(text, from, at - from);
            collapsed += kLineEnd;
            from = at + kDoubleLineEnd.size();
        }
        collapsed.append(text, from, std::string::npos);
        text = std::move(collapsed);
    }
    // The cut comes last, so removed pilcrows and empty lines do not use up the limit.
    if (text.size() > analysis::kTypingTextLimit) text.resize(analysis::kTypingTextLimit);
    return text;
}

void TrimMarkedText(std::string& marked) {
    // Both steps can apply to one text: "a\r\n\r\n\n" first loses its last line feed and then a CR
    // LF, leaving "a\r\n".
    if (marked.size() > 4 && EndsWith(marked, "\n\n")) marked.pop_back();
    if (marked.size() > 4 && EndsWith(marked, kDoubleLineEnd)) {
        marked.resize(marked.size() - kLineEnd.size());
    }
}

std::string RestoreLineEnds(std::string_view passage) {
    std::string restored;
    restored.reserve(passage.size() + passage.size() / 16 + 2);
    for (std::size_t i = 0; i < passage.size(); ++i) {
        restored += passage[i];
        // A carriage return that is the last byte has no line feed after it and gets one.
        const bool lineFeedFollows = i + 1 < passage.size() && passage[i + 1] == '\n';
        if (passage[i] == '\r' && !lineFeedFollows) restored += '\n';
    }
    return restored;
}

std::string CutAfterLineFeeds(std::string_view passage, int count) {
    if (count <= 0 || passage.size() < 2) return std::string(passage);
    int seen = 0;
    for (std::size_t i = 1; i < passage.size(); ++i) {
        // The line feed itself is kept: cutting "one\r\ntwo\r\n" at 1 finds it at index 4 and
        // returns 5 bytes.
        if (passage[i] == '\n' && ++seen == count) return std::string(passage.substr(0, i + 1));
    }
    return std::string(passage);
}

std::string SingleSpaced(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        result += text[i];
        // Only the second blank of a pair is skipped, so three blanks leave two.
        if (text[i] == ' ' && i + 1 < text.size() && text[i + 1] == ' ') ++i;
    }
    return result;
}

std::string ShortTitle(std::string_view title) {
    if (title.size() <= kShortTitleLength) return std::string(title);
    return std::string(title.substr(0, kShortTitleLength)) + "...";
}

int FreeTypingCharacters(std::string_view text) {
    int lineEnds = 0;
    for (std::size_t at = text.find(kLineEnd); at != std::string_view::npos;
         at = text.find(kLineEnd, at + kLineEnd.size())) {
        ++lineEnds;
    }
    return static_cast<int>(text.size()) - 2 * lineEnds;
}

int WordsOfKeystrokes(int keystrokes, int keystrokesPerWord) {
    const int k = keystrokesPerWord >= 1 ? keystrokesPerWord : kDefaultKeystrokesPerWord;
    // Adding k - 1 rounds up: 6 keystrokes at 5 give 10 / 5 = 2, and 0 stays 0.
    return (keystrokes + k - 1) / k;
}

}  // namespace instruction
