// The pieces every tagged-line data file shares: splitting a "<KEY>value" line against a key
// table, integer lists and time values.
#pragma once

#include <ctime>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "records/archive.h"

namespace records {

// One key table entry per key; the position in the table is the key's index.
using KeyTable = std::span<const std::string_view>;

struct TaggedLine {
    int index = -1;          // position of the key in the table searched, -1 when none
    std::string_view key;    // text between the first "<" and the first ">"
    std::string_view value;  // text after the first ">" (the whole line when index is -1
                             // because a bracket is missing)
};

// Splits line and looks its key up among table[first .. last] (inclusive; -1 for the whole
// table). The index returned is the position in the whole table.
TaggedLine SplitTaggedLine(std::string_view line, KeyTable table, int first = 0, int last = -1);

// "<" + key + ">".
std::string TagOf(std::string_view key);

// The first count values as a decimal comma list ("1,0,-3").
std::string FormatIntList(std::span<const int> values);

// Cuts text at every "," and converts each piece as atoi does (blanks skipped, an optional
// sign, digits up to the first other character, 0 without digits; out-of-range values are
// clamped). Stores at most values.size() results from the first element; the elements beyond
// the pieces present keep what the caller put there. Returns the number of pieces.
int ParseIntList(std::string_view text, std::span<int> values);

// A decimal number as atoi reads it (the first piece of an integer list).
int ParseInt(std::string_view text);

// The time value of six stored numbers: year 0 gives 0, years 1 to 1987 give the sixth number
// itself (small counts kept in time fields), later years the local time they name.
time_t DateFromFields(int year, int month, int day, int hour, int minute, int second);

// A time value as "%Y,%m,%d,%H,%M,%S" in local time. Values 0 to 59 are written as
// 1970,01,01,00,00,SS so that they read back unchanged in every time zone.
std::string FormatTimeValue(time_t value);

// The time value of a stored list of six numbers.
time_t ParseTimeValue(std::string_view text);

// The reading loop of every document: reads lines to the end key (or the end of the data),
// skipping empty lines and the begin key, keeping lines without a known key (each with CR LF)
// in *unknownLines, which it empties first, and calling apply for every other key. Keys are
// looked up among table[first .. last]. apply may read further lines of its own.
using ApplyKeyFunction = std::function<void(int index, std::string_view value)>;
void ReadTaggedLines(Archive& archive, KeyTable table, int beginIndex, int endIndex,
                     std::string* unknownLines, const ApplyKeyFunction& apply, int first = 0,
                     int last = -1);

// The unknown lines, then the end key's line.
void WriteEndOfDocument(Archive& archive, std::string_view unknownLines, std::string_view endKey,
                        LineEnd end);

}  // namespace records
