// What the program sets up for the management directory commands, the file options and the
// index updates before the application starts.
#pragma once

namespace management {

// Registers the dialogs of this folder. Safe to call more than once.
void RegisterDirectoryCommands();

}  // namespace management
