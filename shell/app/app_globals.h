// The start-up state that the rest of the program reads: how far start-up got with the media
// layer and the window class, whether a record file was named on the command line, and the
// voice that start-up found (selected again whenever the first screen is shown).
#pragma once

#include <string>

#include "shell/speech/speaker.h"

namespace shell {

// g_windowClassRegistered: 1 once the main window's class is set up.
int& WindowClassRegistered();
// g_quickTimeState: 0 the media layer did not start, 1 panoramas failed, 2 movies failed,
// 3 everything started. Read once at exit to undo what was started.
int& QuickTimeState();
// g_recordOnCommandLine: 1 when a record file was named on the command line.
int& RecordOnCommandLine();
// g_savedVoiceMode and g_savedVoiceName: the voice found at start-up.
VoiceModeId& SavedVoiceMode();
std::string& SavedVoiceName();

}  // namespace shell
