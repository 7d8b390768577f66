// Starting other programs and opening documents, never through a shell; and the
// command-line switch rule shared by the three programs.
#pragma once

#include <string>
#include <vector>

namespace platform {

// Starts program with each argument as its own argv entry, detached (nothing waits for
// it). Returns false when it could not be started; systemCode, when given, receives 0 or the
// system error code of the failure (errors.h: 2 no such program, 5 not allowed to run it).
bool StartDetached(const std::string& program, const std::vector<std::string>& arguments,
                   int* systemCode = nullptr);

// Opens a document path or a web address in the desktop's default program (xdg-open).
bool OpenInDefaultProgram(const std::string& pathOrUrl, int* systemCode = nullptr);

// The folder of the running executable.
std::string ExecutableFolder();

struct CommandLine {
    std::string switches;                 // the letters of every switch, in order
    std::vector<std::string> parameters;  // everything else, in order
    bool HasSwitch(char letter) const;    // letter case ignored
};

// An argument is a switch when it starts with "-" (each following letter is one switch),
// or when it is "/" followed by exactly one letter; anything else is a parameter.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

}  // namespace platform
