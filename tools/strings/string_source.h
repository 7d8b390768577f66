// Reading the string-table sources: UTF-8 lines "ID<TAB>text" with \r \n \t \\ escapes,
// turned into Windows-1252 bytes, with every fault reported by file, line and ID.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace strings_tool {

struct StringSourceEntry {
    int id = 0;
    std::string text;  // Windows-1252 bytes, escapes resolved
    std::string file;
    int line = 0;
};

// One fault, already worded as "file:line: ID n: what is wrong".
using SourceError = std::string;

// Appends the entries of one source file's contents to entries, and its faults to errors.
// file names the source in messages.
void ParseStringSource(const std::string& file, std::string_view contents,
                       std::vector<StringSourceEntry>& entries, std::vector<SourceError>& errors);

// Sorts entries by ID and reports every ID that occurs more than once, at each repetition,
// with the place it was first given.
void SortAndCheckUnique(std::vector<StringSourceEntry>& entries, std::vector<SourceError>& errors);

// A C++ header defining the sorted entries as
// `inline constexpr std::array<resources::StringEntry, N> kStringTable` in namespace ns.
std::string StringTableHeader(const std::vector<StringSourceEntry>& sortedEntries,
                              const std::string& ns);

}  // namespace strings_tool
