#include "reports/engine/word_wrap.h"

#include <algorithm>

namespace reports {
namespace {

bool IsBreak(char c) { return c == '\r' || c == '\n'; }

class ParagraphWrapper {
  public:
    ParagraphWrapper(int width, const TextMeasure& measure, std::vector<std::string>& lines)
        : m_width(width), m_measure(measure), m_lines(lines) {}

    void Wrap(std::string_view paragraph) {
        size_t at = 0;
        bool firstLine = true;
        while (at < paragraph.size()) {
            const size_t wordStart = paragraph.find_first_not_of(' ', at);
            if (wordStart == std::string_view::npos) {
                // Blanks that end the paragraph stay on its last line while they fit.
                AddBlanksThatFit(paragraph.substr(at));
                break;
            }
            size_t wordEnd = paragraph.find(' ', wordStart);
            if (wordEnd == std::string_view::npos) wordEnd = paragraph.size();
            // Blanks before a word on a line of its own are dropped, except at the
            // paragraph's start.
            const std::string_view blanks = paragraph.substr(at, wordStart - at);
            const std::string_view word = paragraph.substr(wordStart, wordEnd - wordStart);
            AddWord(m_line.empty() && !firstLine ? std::string_view() : blanks, word);
            firstLine = m_lines.size() == m_firstLineIndex;
            at = wordEnd;
        }
        EndLine();
    }

    void Start() { m_firstLineIndex = m_lines.size(); }

  private:
    void AddWord(std::string_view blanks, std::string_view word) {
        const int blanksWidth = blanks.empty() ? 0 : m_measure(blanks);
        const int wordWidth = m_measure(word);
        if (m_lineWidth + blanksWidth + wordWidth <= m_width) {
            Append(blanks, blanksWidth);
            Append(word, wordWidth);
            return;
        }
        if (!m_line.empty()) {
            EndLine();
            if (wordWidth <= m_width) {
                Append(word, wordWidth);
                return;
            }
            BreakWord(word);
            return;
        }
        // Alone on its line and still too wide (with the paragraph's leading blanks).
        std::string piece(blanks);
        piece += word;
        BreakWord(piece);
    }

    // Fills lines with as many characters as fit, at least one each.
    void BreakWord(std::string_view word) {
        size_t at = 0;
        while (at < word.size()) {
            const int width = m_measure(word.substr(at, 1));
            if (!m_line.empty() && m_lineWidth + width > m_width) EndLine();
            Append(word.substr(at, 1), width);
            ++at;
        }
    }

    void AddBlanksThatFit(std::string_view blanks) {
        for (char blank : blanks) {
            const int width = m_measure(std::string_view(&blank, 1));
            if (m_lineWidth + width > m_width) return;
            Append(std::string_view(&blank, 1), width);
        }
    }

    void Append(std::string_view text, int width) {
        m_line += text;
        m_lineWidth += width;
    }

    void EndLine() {
        m_lines.push_back(std::move(m_line));
        m_line.clear();
        m_lineWidth = 0;
    }

    int m_width;
    const TextMeasure& m_measure;
    std::vector<std::string>& m_lines;
    std::string m_line;
    int m_lineWidth = 0;
    size_t m_firstLineIndex = 0;
};

}  // namespace

std::vector<std::string> WrapText(std::string_view text, int width, const TextMeasure& measure) {
    std::vector<std::string> lines;
    ParagraphWrapper wrapper(std::max(width, 0), measure, lines);
    size_t at = 0;
    while (true) {
        size_t end = at;
        while (end < text.size() && !IsBreak(text[end])) ++end;
        wrapper.Start();
        wrapper.Wrap(text.substr(at, end - at));
        if (end >= text.size()) break;
        // CR LF is one break; a lone CR or LF is one too.
        at = end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
    }
    return lines;
}

}  // namespace reports
