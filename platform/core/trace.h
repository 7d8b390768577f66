// The trace for runs of the real program under test: when DRAVIMOX_TRACE names a file, one line is
// appended to it for each screen and sub-screen switch, modal dialog shown, key delivered to a
// screen, feedback sound asked for and played, start and end of speech, typing box of a run armed
// for its first key, key refused with a beep, and for a screen that waits for keys after its own
// pace ("ready", and the key a drill asks for), so that a script driving the program can wait on
// the file instead of on the clock. Nothing is written when the variable is unset or empty.
#pragma once

#include <string_view>

namespace platform {

// Appends "<kind> <detail>" as one line (detail may be empty); line breaks inside the detail
// become blanks so one event stays one line.
void TraceLine(std::string_view kind, std::string_view detail = {});
// Whether a trace file is named.
bool IsTracing();
// Reads DRAVIMOX_TRACE again (tests that set or clear it).
void ReloadTraceSetting();

}  // namespace platform
