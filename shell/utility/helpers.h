// Small helpers: random numbers, short waits counted in sixtieths of a second, dates and
// times, text drawn on its baseline and measured, discarding queued input, and the fonts the
// settings give.
#pragma once

#include <QFont>
#include <ctime>
#include <string>
#include <string_view>

#include "records/config_doc.h"

class QPainter;

namespace shell {

// low + r mod (high - low + 1), r the C library generator's next value, in unsigned
// arithmetic; low must not exceed high.
int RandomInRange(int low, int high);

// When flag is non-zero, waits n sixtieths of a second: input arriving meanwhile is
// discarded, timers and posted commands are held, the window keeps painting. The wait runs
// on the injectable wait clock of the user-interface layer.
void WaitTicks(int ticks, int flag);

// Style 0 "%m/%d/%y", style 1 "%a %b %d %Y" (local time); any other style leaves out as it was.
std::string& FormatDate(time_t time, int style, std::string& out);
// Style 0 "%I:%M %p", any other "%I:%M:%S".
std::string& FormatTime(time_t time, int style, std::string& out);

// Draws the 8-bit text with its baseline at y, starting at x.
void TextOutBaseline(QPainter& painter, int x, int y, std::string_view text);
// The text's width in the painter's current font.
int TextWidth(QPainter& painter, std::string_view text);

// The font the current settings give for the role.
QFont SettingsFont(records::FontRole role);

// Discards every pending keyboard and then mouse input. Called before message boxes and
// talking message dialogs, so a key typed before one opened cannot answer it.
void FlushInput();

}  // namespace shell
