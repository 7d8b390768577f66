// The Windows-1252 codec: data files and the string table hold 8-bit text in this code
// page; conversion to Unicode happens only at the user-interface boundary.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The Unicode code point of an 8-bit character. The five bytes the code page leaves
// undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 controls of the same value, so
// every byte round-trips.
char32_t UnicodeFromCp1252(unsigned char byte);

// The 8-bit character of a code point, or nullopt when the code page has none.
std::optional<unsigned char> Cp1252FromUnicode(char32_t codePoint);

// Whole-text conversions. Characters with no 8-bit form are dropped; invalid UTF-8 bytes
// are dropped too.
std::string Utf8FromCp1252(std::string_view bytes);
std::string Cp1252FromUtf8(std::string_view utf8);

// True when every character of the UTF-8 text has an 8-bit form (and the UTF-8 is valid).
bool IsCp1252Representable(std::string_view utf8);

// ASCII-only case helpers over 8-bit text (letters outside A-Z are left alone).
std::string ToUpperAscii(std::string_view text);
std::string ToLowerAscii(std::string_view text);
inline char ToLowerAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}
inline char ToUpperAscii(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

}  // namespace platform
