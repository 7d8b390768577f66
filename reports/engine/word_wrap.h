// Word wrap of report texts: the lines a text takes in a column of a given width. A line
// breaks at the blanks before the word that would pass the width (those blanks are shown on
// neither line); a word wider than the column alone is broken where the width ends. Line
// breaks (CR LF, or a lone CR or LF) end a line, so a text ending in one has an empty last
// line and an empty text is one empty line. Blanks at the start of a paragraph stay.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace reports {

// The width of a piece of text, in the units of the column width.
using TextMeasure = std::function<int(std::string_view text)>;

// Widths are added word by word (and, in a word broken at the width, character by
// character), so each text is measured in small pieces and laid out in one pass.
std::vector<std::string> WrapText(std::string_view text, int width, const TextMeasure& measure);

}  // namespace reports
