// The names text of an enrolment, one student a line: how a line is cut off the text, how it
// splits into first name, last name and password by the chosen layout, and which of the
// enrolment's rules it breaks.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace management {

// The layouts of the enrolment dialog.
inline constexpr int kLayoutFirstBlankLast = 0;  // "First  Last, Password"
inline constexpr int kLayoutFirstCommaLast = 1;  // "First, Last, Password"
inline constexpr int kLayoutLastCommaFirst = 2;  // "Last, First, Password"

// The next line of text: everything up to the first CR or LF. *consumed is the length of the
// line with its end (CR LF, CR or LF), so the rest of the text starts there.
std::string_view NextEnrolLine(std::string_view text, size_t* consumed);

struct EnrolEntry {
    // The fields as they stand in the line, trimmed (field 1 before the first separator).
    std::string field1;
    std::string field2;
    std::string password;  // everything after the password's separator, commas included
    // The names the layout gives.
    std::string firstName;
    std::string lastName;
};

// Splits one line (without its end) by layout: layout 0 has a blank before the last name,
// layouts 1 and 2 a comma; a comma comes before the password in all three. Each field is
// trimmed of blanks, tabs and line breaks; layout 2 names the last name first.
EnrolEntry ParseEnrolLine(std::string_view line, int layout);

// The string IDs of the rules the entry breaks, in the order they are told: both names
// missing or one of them, a password of 1-3 or 9 or more characters (only with both names),
// a comma in the password, a control character in any field. Empty when it may be enrolled.
std::vector<int> EnrolRuleBreaks(const EnrolEntry& entry);

// True when text holds a control character (below 32, or 127).
bool HasControlCharacter(std::string_view text);

}  // namespace management
