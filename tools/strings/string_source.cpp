/*
 * Reads string tables written as lines of an ID, a tab and UTF-8 text, and turns them into a C++
 * header holding the texts as Windows-1252 bytes. ParseStringSource can be called once per source,
 * as it appends to the caller's lists of entries and errors. SortAndCheckUnique then orders the
 * gathered entries and reports repeated IDs, and StringTableHeader writes them out in the order it
 * receives. Faults are collected as messages with file and line, so one run can report many of
 * them.
 */
#include "tools/strings/string_source.h"

#include <algorithm>
#include <cstdio>

#include "platform/core/text_codec.h"

namespace strings_tool {
namespace {

constexpr int kMaxId = 65535;  // string IDs are 16-bit resource numbers

struct Escape {
    char written;
    char byte;
};
// The unknown-escape message in DecodeText lists these by hand, so a new row has to be added there
// too.
constexpr Escape kEscapes[] = {{'r', '\r'}, {'n', '\n'}, {'t', '\t'}, {'\\', '\\'}};

std::string Place(const std::string& file, int line) { return file + ":" + std::to_string(line); }

std::string Hex(unsigned value, int digits) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%0*X", digits, value);
    return buffer;
}

// Bytes in the UTF-8 sequence that lead starts; 0 when lead cannot start one.
size_t Utf8SequenceLength(unsigned char lead) {
    // The high bits of the lead give the length: 0xC3 is 11000011 in binary, so two bytes. A
    // continuation byte, 10xxxxxx, matches none of the tests and gives 0.
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 0;
}

// The whole UTF-8 sequence starting at pos, or empty when it is cut short or broken.
std::string_view Utf8SequenceAt(std::string_view text, size_t pos) {
    const size_t length = Utf8SequenceLength(static_cast<unsigned char>(text[pos]));
    // The length is tested first because substr would quietly return a shorter piece at the end of
    // the text.
    if (length == 0 || pos + length > text.size()) return {};
    const std::string_view sequence = text.substr(pos, length);
    const bool continued = std::all_of(sequence.begin() + 1, sequence.end(),
                                       [](char c) { return (c & 0xC0) == 0x80; });
    return continued ? sequence : std::string_view{};
}

std::string HexBytes(std::string_view bytes) {
    std::string out;
    for (const char c : bytes) {
        if (!out.empty()) out += ' ';
        out += Hex(static_cast<unsigned char>(c), 2);
    }
    return out;
}

// The Windows-1252 bytes of a source text with its escapes resolved, or the fault.
struct DecodedText {
    std::string bytes;
    std::string fault;  // empty when the text is good
};

// Works from left to right, one escape or one character at a time, and gives up at the first fault
// with no bytes. Looking for a backslash byte is sound because UTF-8 never uses ASCII values
// inside a longer sequence.
DecodedText DecodeText(std::string_view text) {
    DecodedText result;
    size_t pos = 0;
    while (pos < text.size()) {
        if (text[pos] == '\\') {
            // Tested before the next byte is read, as there is none after a final backslash.
            if (pos + 1 == text.size()) return {{}, "a backslash ends the text (write \\\\)"};
            const char written = text[pos + 1];
            const auto* escape =
                std::find_if(std::begin(kEscapes), std::end(kEscapes),
                             [&](const Escape& e) { return e.written == written; });
            if (escape == std::end(kEscapes)) {
                return {
                    {},
                    "unknown escape \\" + std::string(1, written) + " (known: \\r \\n \\t \\\\)"};
            }
            result.bytes += escape->byte;
            pos += 2;
            continue;
        }
        // The codec judges each character: it rejects overlong forms and surrogates too.
        const std::string_view character = Utf8SequenceAt(text, pos);
        // Without a valid sequence there is no length to step by, so decoding cannot go on. The
        // position reported counts bytes from 1, starting after the tab.
        if (character.empty()) {
            return {{},
                    "invalid UTF-8 (byte 0x" + Hex(static_cast<unsigned char>(text[pos]), 2) +
                        " at byte " + std::to_string(pos + 1) + " of the text)"};
        }
        if (!platform::IsCp1252Representable(character)) {
            return {{},
                    "\"" + std::string(character) + "\" (UTF-8 " + HexBytes(character) +
                        ") has no Windows-1252 form"};
        }
        // The result can be shorter than the source: an e with an acute accent is C3 A9 in UTF-8
        // and the single byte E9 here.
        result.bytes += platform::Cp1252FromUtf8(character);
        pos += character.size();
    }
    return result;
}

bool IsBlank(std::string_view line) {
    return line.find_first_not_of(" \t") == std::string_view::npos;
}

// Parses one "ID<TAB>text" line into entry, or returns the fault.
std::string ParseLine(std::string_view line, StringSourceEntry& entry) {
    // A line of digits alone makes the search return npos, which the minimum turns into the line's
    // length.
    const size_t digits = std::min(line.find_first_not_of("0123456789"), line.size());
    if (digits == 0) {
        return "expected ID<TAB>text, found \"" + std::string(line.substr(0, 20)) + "\"";
    }
    const std::string idText(line.substr(0, digits));
    // The digit count is tested first, so stoi never sees a number too large for it. It also turns
    // away small IDs padded to six digits, such as 000001.
    if (digits > 5 || std::stoi(idText) > kMaxId) {
        return "ID " + idText + ": outside 0 to " + std::to_string(kMaxId);
    }
    entry.id = std::stoi(idText);
    const std::string label = "ID " + idText + ": ";
    if (digits == line.size() || line[digits] != '\t') {
        return label + "the ID must be followed by a tab";
    }
    // Only the first tab separates. Later tabs and trailing spaces belong to the text, and a line
    // ending at the tab gives an empty text.
    DecodedText decoded = DecodeText(line.substr(digits + 1));
    if (!decoded.fault.empty()) return label + decoded.fault;
    entry.text = std::move(decoded.bytes);
    return {};
}

}  // namespace

void ParseStringSource(const std::string& file, std::string_view contents,
                       std::vector<StringSourceEntry>& entries, std::vector<SourceError>& errors) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    // Left in place, the mark would stand before the first line's ID or '#' and make that line a
    // fault.
    if (contents.starts_with(kByteOrderMark)) contents.remove_prefix(kByteOrderMark.size());
    int lineNumber = 0;
    while (!contents.empty()) {
        ++lineNumber;
        const size_t end = std::min(contents.find('\n'), contents.size());
        std::string_view line = contents.substr(0, end);
        // The last line may lack a newline, so the step past it is limited to what is left. The
        // line stays valid, because only the view moves and not the characters.
        contents.remove_prefix(std::min(end + 1, contents.size()));
        if (line.ends_with('\r')) line.remove_suffix(1);  // a file saved with CR LF
        // A comment needs its '#' in the first column; after a space it reaches ParseLine and is
        // reported.
        if (IsBlank(line) || line.starts_with('#')) continue;
        StringSourceEntry entry;
        const std::string fault = ParseLine(line, entry);
        if (!fault.empty()) {
            errors.push_back(Place(file, lineNumber) + ": " + fault);
            // A faulty line is left out and reading goes on, so the remaining lines are checked
            // too.
            continue;
        }
        entry.file = file;
        entry.line = lineNumber;
        entries.push_back(std::move(entry));
    }
}

void SortAndCheckUnique(std::vector<StringSourceEntry>& entries, std::vector<SourceError>& errors) {
    // The sort must be stable: entries with equal IDs keep the order they were read in, so the one
    // reported as first given really came first.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const auto& a, const auto& b) { return a.id < b.id; });
    size_t first = 0;  // the first entry of the current run of equal IDs
    for (size_t i = 1; i < entries.size(); ++i) {
        if (entries[i].id != entries[first].id) {
            first = i;
            continue;
        }
        // Each repeat is compared with the start of its run: an ID given three times makes two
        // errors, both pointing to the first place. The repeats stay in the list, so the caller
        // has to look at the errors.
        errors.push_back(Place(entries[i].file, entries[i].line) + ": ID " +
                         std::to_string(entries[i].id) + ": duplicate ID, first given at " +
                         Place(entries[first].file, entries[first].line));
    }
}

namespace {

// A C++ string literal of 8-bit text: printable ASCII as it is, every other byte as a
// three-digit octal escape (which cannot run into the character after it).
std::string CppStringLiteral(std::string_view bytes) {
    std::string literal = "\"";
    for (const char c : bytes) {
        // Where char is signed, bytes from 0x80 up would be negative, fail the range test and
        // print as long octal numbers. As unsigned they take at most three digits.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            literal += '\\';
            literal += c;
        } else if (byte >= 0x20 && byte < 0x7F) {
            literal += c;
        } else {
            char octal[8];
            std::snprintf(octal, sizeof octal, "\\%03o", byte);
            literal += octal;
        }
    }
    return literal + "\"";
}

}  // namespace

std::string StringTableHeader(const std::vector<StringSourceEntry>& sortedEntries,
                              const std::string& ns) {
    std::string out =
        "// Generated by dravimox_string_table_gen from the string-table sources; do not "
        "edit.\n#pragma once\n\n#include <array>\n\n#include \"resources/string_table.h\"\n\n"
        "namespace " +
        ns + " {\n\ninline constexpr std::array<resources::StringEntry, " +
        std::to_string(sortedEntries.size()) + "> kStringTable{{\n";
    // Each row holds the ID, the literal and the number of bytes: an entry 12 with "Hi" and a
    // carriage return becomes {12, {"Hi\015", 3}}. The length is that of the decoded text, not of
    // the literal as written.
    for (const StringSourceEntry& entry : sortedEntries) {
        out += "    {" + std::to_string(entry.id) + ", {" + CppStringLiteral(entry.text) + ", " +
               std::to_string(entry.text.size()) + "}},\n";
    }
    return out + "}};\n\n}  // namespace " + ns + "\n";
}

}  // namespace strings_tool
