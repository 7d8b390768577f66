// What the engine choice asks of the installed speech library when no voice of kind 5 opens:
// its version, read but nothing loaded.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace shell {

// The oldest version of the speech library that the kind 4 engine uses (the first release of
// espeak-ng, 1.49), as major x 100 + minor; an older one counts as a bad speech engine.
inline constexpr int kSpeechLibraryMinimumVersion = 149;

// A version text as major x 100 + minor ("1.51.1" -> 151, "3" -> 300); nullopt when it does
// not start with a number.
std::optional<int> SpeechLibraryVersionNumber(std::string_view version);

// Replaces the version read from the installed library (tests); null restores it. An empty
// text means no library is installed.
using SpeechLibraryVersionProbe = std::function<std::string()>;
void SetSpeechLibraryVersionProbe(SpeechLibraryVersionProbe probe);

}  // namespace shell
