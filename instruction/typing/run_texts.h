// The text rules of the typing runs and their choice screens: how a passage is shown above the
// typing box, how a typed text is cleaned before the comparison, how a passage is cut to a
// number of paragraphs or has its doubled blanks made single, and how a finished run's texts
// are put back. 8-bit texts with CR LF line ends; no Qt.
#pragma once

#include <string>
#include <string_view>

namespace instruction {

// The mark the typing box writes at the end of every typed paragraph.
inline constexpr char kParagraphMark = '\xB6';

// The passage as the display above the typing box shows it: every CR LF becomes a pilcrow and
// CR LF CR LF, so that each paragraph ends with a pilcrow and an empty line, as typed
// paragraphs do; the last paragraph ends with a pilcrow and one CR LF.
std::string PassageDisplayText(std::string_view passage);

// The line feeds of text from position from on.
int CountLineFeeds(std::string_view text, std::size_t from = 0);

// The typed text as the comparison takes it: the box's pilcrows removed and the empty lines
// its Enter handling leaves collapsed until no line end is doubled; at most 5000 bytes.
std::string CleanTypedText(std::string_view boxText);

// The marked text without the line end the box's last paragraph leaves: a text longer than 4
// bytes ending in two line feeds loses the last one, then one ending in CR LF CR LF loses the
// last CR LF.
void TrimMarkedText(std::string& marked);

// The passage with its line ends put back after a comparison: every carriage return becomes
// CR LF again (one that still has its line feed stays as it is).
std::string RestoreLineEnds(std::string_view passage);

// The passage cut after its count-th line feed counted from its second character; a passage
// with fewer line feeds stays whole.
std::string CutAfterLineFeeds(std::string_view passage, int count);

// Every pair of blanks replaced by one blank, in one pass from the left ("a    b" gives
// "a  b").
std::string SingleSpaced(std::string_view text);

// A title as a length screen shows it: at most 40 characters, followed by "..." when longer.
std::string ShortTitle(std::string_view title);

// The characters a Free Typing text holds: its length less two for every CR LF, so the
// pilcrows the box writes count as characters.
int FreeTypingCharacters(std::string_view text);

// keystrokes in words of keystrokesPerWord, rounded up; a setting below 1 counts as 5, the
// default, so that a damaged settings file cannot divide by zero.
int WordsOfKeystrokes(int keystrokes, int keystrokesPerWord);

}  // namespace instruction
