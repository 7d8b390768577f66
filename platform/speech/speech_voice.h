// A voice of the speech service, as the program lists and remembers it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// A voice's 16-byte identity, stable across runs and machines.
using VoiceId = std::array<uint8_t, 16>;

// The name-based UUID (RFC 4122 version 5: SHA-1 under a namespace UUID of this program) of a
// voice name, in the UUID's byte order. The same name always gives the same identity.
VoiceId VoiceIdFromName(std::string_view name);

struct VoiceInfo {
    std::string name;        // espeak-ng's name in Windows-1252: "English (Great Britain)"
    std::string language;    // its first language code: "en-gb"
    std::string identifier;  // espeak-ng's voice file: "gmw/en"
    int gender = 0;          // 0 unknown, 1 male, 2 female
    int age = 0;             // years; 0 unknown
    VoiceId id{};            // VoiceIdFromName(name)
};

}  // namespace platform
