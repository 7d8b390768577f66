/*
 * Cuts the names text into lines, splits a line into names and password, and lists the rules it
 * breaks. A caller takes a line with NextEnrolLine, moves on by the consumed length, parses the
 * line and checks the entry before enrolling it. Nothing is kept between calls.
 */
#include "management/roster/enrol_lines.h"

#include "resources/ids/strings.h"

namespace management {

namespace {

constexpr std::string_view kTrimmed = " \t\r\n\v\f";
constexpr size_t kMinPassword = 4;
constexpr size_t kMaxPassword = 8;

std::string Trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(kTrimmed);
    if (first == std::string_view::npos) return {};
    const size_t last = text.find_last_not_of(kTrimmed);
    return std::string(text.substr(first, last - first + 1));
}

}  // namespace

// The returned view points into text, which must outlive it. Empty text gives an empty line and
// consumes 0, so a loop has to stop when the text runs out.
std::string_view NextEnrolLine(std::string_view text, size_t* consumed) {
    // Lines end at CR LF, CR or LF alike, so no line break ever reaches a name or password.
    const size_t end = text.find_first_of("\r\n");
    if (end == std::string_view::npos) {
        *consumed = text.size();
        return text;
    }
    *consumed = end + 1;
    // CR LF counts as one line end; otherwise each such pair would yield an extra empty line.
    if (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ++*consumed;
    return text.substr(0, end);
}

// In layout 0, "Ann Lee, abcd" is cut at the blank into "Ann" and "Lee, abcd", and the comma in
// the rest then parts "Lee" from "abcd". Without a separator the whole line becomes field 1, which
// leaves field 2 empty and breaks the rule on names.
EnrolEntry ParseEnrolLine(std::string_view line, int layout) {
    const char nameSeparator = layout == kLayoutFirstBlankLast ? ' ' : ',';
    EnrolEntry entry;
    const size_t first = line.find(nameSeparator);
    if (first == std::string_view::npos) {
        entry.field1 = Trimmed(line);
    } else {
        entry.field1 = Trimmed(line.substr(0, first));
        std::string_view rest = line.substr(first + 1);
        const size_t comma = rest.find(',');
        if (comma != std::string_view::npos) {
            entry.password = Trimmed(rest.substr(comma + 1));
            rest = rest.substr(0, comma);
        }
        entry.field2 = Trimmed(rest);
    }
    const bool lastFirst = layout == kLayoutLastCommaFirst;
    entry.firstName = lastFirst ? entry.field2 : entry.field1;
    entry.lastName = lastFirst ? entry.field1 : entry.field2;
    return entry;
}

bool HasControlCharacter(std::string_view text) {
    for (const char c : text) {
        // As a signed char, a byte above 127 would be negative and pass for a control character.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 32 || byte == 127) return true;
    }
    return false;
}

std::vector<int> EnrolRuleBreaks(const EnrolEntry& entry) {
    std::vector<int> breaks;
    const bool bothNames = !entry.field1.empty() && !entry.field2.empty();
    if (!bothNames) breaks.push_back(kIdsRosterBothNames);
    const size_t length = entry.password.size();
    // An empty password is allowed; lengths are counted in bytes.
    if (bothNames && length > 0 && (length < kMinPassword || length > kMaxPassword)) {
        breaks.push_back(kIdsRosterPasswordLength);
    }
    if (entry.password.find(',') != std::string::npos) breaks.push_back(kIdsRosterPasswordComma);
    if (HasControlCharacter(entry.field1) || HasControlCharacter(entry.field2) ||
        HasControlCharacter(entry.password)) {
        breaks.push_back(kIdsRosterControlCharacter);
    }
    return breaks;
}

}  // namespace management
