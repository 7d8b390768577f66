// Facts about the computer, the user and the program's folders.
#pragma once

#include <string>

namespace platform {

std::string ComputerName();
std::string UserName();
// One line naming the system, from uname: "Linux 6.1.0-18-amd64 (#1 SMP ...) x86_64".
std::string SystemVersionLine();

// The program folder: $DRAVIMOX_HOME when set, else the folder of the executable.
std::string ProgramFolder();
// The temporary folder: $TMPDIR when set, else /tmp.
std::string TempFolder();
// A folder of this user's own below the temporary folder (created 0700 when missing, and
// refused when it exists but belongs to someone else or is a link).
std::string UserTempFolder();
// $XDG_RUNTIME_DIR when usable, else UserTempFolder().
std::string UserRuntimeFolder();
// Numeric user ID.
unsigned UserId();
// The value of an environment variable, or "" when unset.
std::string EnvValue(const char* name);

}  // namespace platform
