/*
 * Converts text between Windows-1252 bytes and UTF-8, with the Unicode code point as the meeting
 * place of the two directions. Encoding maps a byte to its code point and appends the UTF-8 form;
 * decoding takes one character at a time from a moving position and then looks for its byte. A
 * single table serves both directions, so they cannot disagree. The conversion to bytes skips
 * whatever cannot be decoded or mapped, while the representability check answers false on the same
 * input.
 */
#include "platform/core/text_codec.h"

#include <algorithm>

namespace platform {

namespace {

// Code points of the bytes 0x80 to 0x9F; the rest of the code page equals Latin-1. The five
// bytes without a character of their own keep their C1 control, so every byte round-trips.
constexpr char32_t kHighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 0x80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 0x88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 0x90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 0x98
};

// The lead byte carries the length mark and the top bits, and each following byte carries six
// more. The euro sign 0x20AC takes the three-byte branch: 0xE0 | 0x2, 0x80 | 0x02, 0x80 | 0x2C,
// giving E2 82 AC.
void AppendUtf8(std::string* out, char32_t c) {
    if (c < 0x80) {
        out->push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out->push_back(static_cast<char>(0xC0 | (c >> 6)));
        out->push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out->push_back(static_cast<char>(0xE0 | (c >> 12)));
        out->push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out->push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out->push_back(static_cast<char>(0xF0 | (c >> 18)));
        out->push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out->push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out->push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

// Decodes one character at text[*pos] and advances past it. An invalid sequence (a stray
// continuation byte, a truncated or overlong form, a surrogate, a value above U+10FFFF)
// gives nullopt and advances by one byte only, so decoding resumes at the next byte.
std::optional<char32_t> DecodeUtf8(std::string_view text, size_t* pos) {
    const unsigned char lead = static_cast<unsigned char>(text[*pos]);
    ++*pos;
    if (lead < 0x80) return lead;
    int extra;
    char32_t c;
    char32_t minimum;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1, c = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2, c = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3, c = lead & 0x07, minimum = 0x10000;
    } else {
        return std::nullopt;
    }
    // The caller guarantees *pos was inside the text, so after the increment it is at most size()
    // and this subtraction cannot wrap.
    if (text.size() - *pos < static_cast<size_t>(extra)) return std::nullopt;
    for (int i = 0; i < extra; ++i) {
        const unsigned char next = static_cast<unsigned char>(text[*pos + i]);
        // The offending byte is not consumed: in C3 followed by "b", the "b" is decoded next as a
        // character of its own.
        if ((next & 0xC0) != 0x80) return std::nullopt;
        c = (c << 6) | (next & 0x3F);
    }
    // The minimum catches overlong forms: C0 AF yields 0x2F, below 0x80. As *pos has not moved
    // past AF yet, that byte is then tried as a lead and dropped too.
    if (c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
    *pos += extra;
    return c;
}

// A single-signature function for std::transform, which could not deduce its argument from the
// overloaded name ToUpperAscii.
char AsciiUpper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

char32_t UnicodeFromCp1252(unsigned char byte) {
    if (byte >= 0x80 && byte < 0xA0) return kHighControls[byte - 0x80];
    return byte;
}

std::optional<unsigned char> Cp1252FromUnicode(char32_t codePoint) {
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF)) {
        return static_cast<unsigned char>(codePoint);
    }
    // The index in the table is the byte's distance from 0x80, so 0x201C at index 19 gives 0x93. A
    // control such as U+0080, which the table does not hold, has no byte.
    const char32_t* end = std::end(kHighControls);
    const char32_t* found = std::find(std::begin(kHighControls), end, codePoint);
    if (found == end) return std::nullopt;
    return static_cast<unsigned char>(0x80 + (found - std::begin(kHighControls)));
}

std::string Utf8FromCp1252(std::string_view bytes) {
    std::string out;
    // An estimate, not a limit: the euro sign needs three bytes, and the string then grows by
    // itself.
    out.reserve(bytes.size() * 2);
    for (char byte : bytes) AppendUtf8(&out, UnicodeFromCp1252(static_cast<unsigned char>(byte)));
    return out;
}

std::string Cp1252FromUtf8(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    size_t pos = 0;
    while (pos < utf8.size()) {
        std::optional<char32_t> c = DecodeUtf8(utf8, &pos);
        // A failed decode has still advanced pos by one, so the loop always ends.
        if (!c) continue;
        std::optional<unsigned char> byte = Cp1252FromUnicode(*c);
        if (byte) out.push_back(static_cast<char>(*byte));
    }
    return out;
}

bool IsCp1252Representable(std::string_view utf8) {
    size_t pos = 0;
    while (pos < utf8.size()) {
        std::optional<char32_t> c = DecodeUtf8(utf8, &pos);
        if (!c || !Cp1252FromUnicode(*c)) return false;
    }
    return true;
}

std::string ToUpperAscii(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), AsciiUpper);
    return out;
}

std::string ToLowerAscii(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](char c) { return ToLowerAscii(c); });
    return out;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    // The size test must come first, because std::equal takes its length from a alone and would
    // read past a shorter b.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return ToLowerAscii(x) == ToLowerAscii(y);
           });
}

}  // namespace platform
