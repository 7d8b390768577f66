/*
 * Reads and writes text documents whose lines hold a key in angle brackets followed by a value.
 * ReadTaggedLines splits each line, finds the key in the caller's table and hands its index and
 * value to a callback; lines with unknown keys are collected so that WriteEndOfDocument can put
 * them back. The number and date helpers turn values into text and back, giving zeros or clamped
 * numbers for bad digits instead of an error.
 */
#include "records/tagged_line.h"

#include <climits>

#include "platform/core/local_time.h"

namespace records {

TaggedLine SplitTaggedLine(std::string_view line, KeyTable table, int first, int last) {
    TaggedLine result;
    const size_t open = line.find('<');
    const size_t close = line.find('>');
    if (open == std::string_view::npos || close == std::string_view::npos) {
        result.value = line;
        return result;
    }
    // With the closing bracket first, the length would wrap round to a huge count and the key
    // would run to the line's end.
    result.key = close > open ? line.substr(open + 1, close - open - 1) : std::string_view{};
    result.value = line.substr(close + 1);
    // A negative last means the whole rest of the table; of duplicate keys the first in the range
    // wins.
    const int end = last < 0 ? static_cast<int>(table.size()) - 1 : last;
    for (int i = first; i <= end && i < static_cast<int>(table.size()); ++i) {
        if (table[i] == result.key) {
            result.index = i;
            break;
        }
    }
    return result;
}

std::string TagOf(std::string_view key) {
    std::string tag = "<";
    tag += key;
    tag += '>';
    return tag;
}

std::string FormatIntList(std::span<const int> values) {
    std::string text;
    for (size_t i = 0; i < values.size(); ++i) {
        if (i > 0) text += ',';
        text += std::to_string(values[i]);
    }
    return text;
}

int ParseInt(std::string_view text) {
    size_t pos = 0;
    while (pos < text.size() && (text[pos] == ' ' || (text[pos] >= '\t' && text[pos] <= '\r'))) {
        ++pos;
    }
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        ++pos;
    }
    long long magnitude = 0;
    for (; pos < text.size() && text[pos] >= '0' && text[pos] <= '9'; ++pos) {
        // Digits stop counting once the magnitude passes 2147483648, so a long run cannot
        // overflow: 99999999999 stops at 9999999999 and is clamped to INT_MAX below.
        if (magnitude <= static_cast<long long>(INT_MAX) + 1) {
            magnitude = magnitude * 10 + (text[pos] - '0');
        }
    }
    const long long value = negative ? -magnitude : magnitude;
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

// The count returned may exceed values.size(), as surplus pieces are counted but not stored.
// "5,,7" stores 5, 0, 7 and returns 3; empty text counts as one piece.
int ParseIntList(std::string_view text, std::span<int> values) {
    int pieces = 0;
    size_t start = 0;
    while (true) {
        const size_t comma = text.find(',', start);
        const std::string_view piece = text.substr(
            start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
        if (static_cast<size_t>(pieces) < values.size()) values[pieces] = ParseInt(piece);
        ++pieces;
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return pieces;
}

time_t DateFromFields(int year, int month, int day, int hour, int minute, int second) {
    if (year == 0) return 0;
    // Takes back the small values FormatTimeValue writes under 1970: seconds 07 gives 7.
    if (year < 1988) return second;
    return platform::FromLocalTime(year, month, day, hour, minute, second);
}

std::string FormatTimeValue(time_t value) {
    // Written without local time, so a time zone cannot move these values to another hour or year.
    if (value >= 0 && value < 60) {
        std::string text = "1970,01,01,00,00,";
        if (value < 10) text += '0';
        return text + std::to_string(value);
    }
    return platform::FormatLocalTime(value, "%Y,%m,%d,%H,%M,%S");
}

time_t ParseTimeValue(std::string_view text) {
    // Fields the text lacks stay 0, so empty text gives year 0 and thus time 0.
    int fields[6] = {0, 0, 0, 0, 0, 0};
    ParseIntList(text, fields);
    return DateFromFields(fields[0], fields[1], fields[2], fields[3], fields[4], fields[5]);
}

void ReadTaggedLines(Archive& archive, KeyTable table, int beginIndex, int endIndex,
                     std::string* unknownLines, const ApplyKeyFunction& apply, int first,
                     int last) {
    unknownLines->clear();
    std::string line;
    while (archive.ReadLine(&line)) {
        if (line.empty()) continue;
        const TaggedLine tagged = SplitTaggedLine(line, table, first, last);
        if (tagged.index < 0) {
            unknownLines->append(line);
            unknownLines->append("\r\n");
            continue;
        }
        if (tagged.index == beginIndex) continue;
        // Lines after the end key stay unread in the archive.
        if (tagged.index == endIndex) return;
        apply(tagged.index, tagged.value);
    }
}

void WriteEndOfDocument(Archive& archive, std::string_view unknownLines, std::string_view endKey,
                        LineEnd end) {
    // These must precede the end key, where the next reading stops.
    archive.WriteRaw(unknownLines);
    archive.WriteLine(TagOf(endKey), end);
}

}  // namespace records
