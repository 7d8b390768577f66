/*
 * Checks the way from enrolment text to rule messages. NextEnrolLine cuts one line off the text,
 * ParseEnrolLine splits it into names and password by the chosen layout, and EnrolRuleBreaks
 * returns the string ids of the rules the entry breaks. Parsing itself rejects nothing: incomplete
 * lines give empty fields, which the rules then judge.
 */
#include "management/roster/enrol_lines.h"

#include <gtest/gtest.h>

#include "resources/ids/strings.h"

namespace management {
namespace {

TEST(EnrolLines, LinesEndAtCrLfCrOrLf) {
    struct Case {
        const char* text;
        std::vector<std::string> lines;
    };
    const Case kCases[] = {
        {"Ann,Lee\r\nBob,Rays", {"Ann,Lee", "Bob,Rays"}},
        {"Ann,Lee\nBob,Rays", {"Ann,Lee", "Bob,Rays"}},
        {"Ann,Lee\rBob,Rays\r", {"Ann,Lee", "Bob,Rays"}},
        {"Ann,Lee\r\n\r\nBob,Rays\r\n", {"Ann,Lee", "", "Bob,Rays"}},
        {"\r", {""}},
        {"Ann,Lee", {"Ann,Lee"}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.text);
        std::string_view rest = c.text;
        std::vector<std::string> lines;
        // consumed covers the line end as well: "Ann,Lee\r\n" gives 7 characters of text but uses
        // up 9. A line end at the very end of the text adds no further empty line.
        while (!rest.empty()) {
            size_t consumed = 0;
            lines.emplace_back(NextEnrolLine(rest, &consumed));
            // A step of 0 would loop forever, and one beyond the rest would make remove_prefix
            // undefined.
            ASSERT_GT(consumed, 0u);
            ASSERT_LE(consumed, rest.size());
            rest.remove_prefix(consumed);
        }
        EXPECT_EQ(lines, c.lines);
    }
}

TEST(EnrolLines, FieldsByLayout) {
    struct Case {
        int layout;
        const char* line;
        const char* first;
        const char* last;
        const char* password;
    };
    // The first separator splits the names, so "van Dyke" stays whole. The password is everything
    // after its comma, further commas included. Blanks and tabs are trimmed at the ends of fields
    // only.
    const Case kCases[] = {
        {kLayoutFirstBlankLast, "Ann Lee,abcd", "Ann", "Lee", "abcd"},
        {kLayoutFirstBlankLast, "Ann van Dyke", "Ann", "van Dyke", ""},
        {kLayoutFirstBlankLast, "Ann", "Ann", "", ""},
        {kLayoutFirstCommaLast, "  Ann ,\tLee , pass,word ", "Ann", "Lee", "pass,word"},
        {kLayoutFirstCommaLast, "Ann Lee", "Ann Lee", "", ""},
        {kLayoutFirstCommaLast, "Ann,", "Ann", "", ""},
        {kLayoutFirstCommaLast, ",Lee", "", "Lee", ""},
        {kLayoutLastCommaFirst, "Lee, Ann", "Ann", "Lee", ""},
        {kLayoutLastCommaFirst, "Lee,Ann,abcd", "Ann", "Lee", "abcd"},
        {kLayoutFirstCommaLast, "", "", "", ""},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.line);
        const EnrolEntry entry = ParseEnrolLine(c.line, c.layout);
        EXPECT_EQ(entry.firstName, c.first);
        EXPECT_EQ(entry.lastName, c.last);
        EXPECT_EQ(entry.password, c.password);
    }
}

TEST(EnrolLines, RuleMessagesInOrder) {
    struct Case {
        const char* line;
        std::vector<int> breaks;
    };
    // A password may be absent, otherwise 4 to 8 characters pass. The comma counts towards the
    // length: "ab,c" has 4 and breaks only the comma rule, "a,c" has 3 and breaks both. The
    // literal with \x01 is split because the escape would otherwise swallow the hex digits "ee".
    const Case kCases[] = {
        {"Ann,Lee", {}},
        {"Ann,Lee,abcd", {}},
        {"Ann,Lee,abcdefgh", {}},
        {"Ann,", {kIdsRosterBothNames}},
        {"", {kIdsRosterBothNames}},
        {"Ann,Lee,abc", {kIdsRosterPasswordLength}},
        {"Ann,Lee,abcdefghi", {kIdsRosterPasswordLength}},
        {"Ann,Lee,ab,c", {kIdsRosterPasswordComma}},
        {"Ann,Lee,a,c", {kIdsRosterPasswordLength, kIdsRosterPasswordComma}},
        // Without both names the length is not judged, a comma still is.
        {"Ann,,a,c", {kIdsRosterBothNames, kIdsRosterPasswordComma}},
        {"Ann,L\x01"
         "ee",
         {kIdsRosterControlCharacter}},
        {"Ann,Lee,ab\tcd", {kIdsRosterControlCharacter}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(EnrolRuleBreaks(ParseEnrolLine(c.line, kLayoutFirstCommaLast)), c.breaks);
    }
}

}  // namespace
}  // namespace management
