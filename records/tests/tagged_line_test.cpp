/*
 * Checks the text forms the records are stored in: bracketed keys with values, comma lists of
 * integers, and times. Most tests run a table of cases through one function and name the input on
 * failure. The time tests set a zone for a limited scope, because dates are written and read as
 * local time. The final test joins the pieces by reading a whole block of lines against the key
 * table.
 */
#include "records/tagged_line.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "records_test_support.h"

namespace records {
namespace {

// A split reports a key as its position in this table. The empty entry at 2 is there to be matched
// by an empty key.
constexpr std::string_view kTable[] = {"BEGIN", "SOUND", "", "NAME", "END"};

TEST(SplitTaggedLine, FindsKeyAndValueByTheFirstBrackets) {
    struct Case {
        std::string_view line;
        int index;
        std::string_view key;
        std::string_view value;
    };
    // An index of -1 covers both an unknown key and a line without a bracketed key. An unknown key
    // is still returned, as for "<sound>1". "abc" also has an empty key but does not match the
    // empty entry, while ">" before "<" does.
    const Case kCases[] = {
        {"<SOUND>1,0,1", 1, "SOUND", "1,0,1"},
        {"<SOUND>", 1, "SOUND", ""},
        {"<sound>1", -1, "sound", "1"},       // keys are compared exactly
        {"abc", -1, "", "abc"},               // no brackets: the whole line is the value
        {"<SOUND 1", -1, "", "<SOUND 1"},     // no ">"
        {"SOUND>1", -1, "", "SOUND>1"},       // no "<"
        {"x>y<NAME>z", 2, "", "y<NAME>z"},    // ">" before "<": the empty key
        {"<NAME>a>b<c", 3, "NAME", "a>b<c"},  // the value runs to the line's end
        {"  <END>", 4, "END", ""},
    };
    for (const Case& c : kCases) {
        const TaggedLine split = SplitTaggedLine(c.line, kTable);
        EXPECT_EQ(split.index, c.index) << c.line;
        EXPECT_EQ(split.key, c.key) << c.line;
        EXPECT_EQ(split.value, c.value) << c.line;
    }
}

TEST(SplitTaggedLine, SearchesOnlyTheRangeGiven) {
    // SOUND stands at 1, just outside the range, so it is not found. The first position itself
    // belongs to the range, as the next line shows.
    EXPECT_EQ(SplitTaggedLine("<SOUND>1", kTable, 2, 4).index, -1);
    EXPECT_EQ(SplitTaggedLine("<>7", kTable, 2, 4).index, 2);
    EXPECT_EQ(SplitTaggedLine("<>7", kTable, 3, 4).index, -1);
}

TEST(ParseIntList, ConvertsLikeAtoiAndKeepsDefaultsBeyondThePieces) {
    struct Case {
        std::string_view text;
        int pieces;
        std::array<int, 4> values;  // from defaults 7,7,7,7
    };
    // The result counts the pieces in the text, not the values stored: six pieces return 6 though
    // four fit. An empty piece stores 0 instead of keeping the default, so even the empty text is
    // one piece. Numbers too large for an int stop at its limits.
    const Case kCases[] = {
        {"", 1, {0, 7, 7, 7}},
        {"1,2", 2, {1, 2, 7, 7}},
        {"1,2,3,4,5,6", 6, {1, 2, 3, 4}},  // pieces beyond the count are ignored
        {"-3, 12,x,+4", 4, {-3, 12, 0, 4}},
        {"12abc,,5", 3, {12, 0, 5, 7}},
        {"99999999999,-99999999999", 2, {2147483647, -2147483648, 7, 7}},
    };
    for (const Case& c : kCases) {
        std::array<int, 4> values{7, 7, 7, 7};
        EXPECT_EQ(ParseIntList(c.text, values), c.pieces) << c.text;
        EXPECT_EQ(values, c.values) << c.text;
    }
}

TEST(FormatIntList, WritesDecimalCommaListWithoutBlanks) {
    EXPECT_EQ(FormatIntList(std::array<int, 4>{1, 0, -25, 300}), "1,0,-25,300");
    EXPECT_EQ(FormatIntList(std::array<int, 1>{5}), "5");
}

TEST(TimeValue, ZeroAndSmallCountsReadBackUnchangedInEveryZone) {
    // Monrovia's offset in 1970 included odd seconds: the count 5 falls at 23:15:35 local time
    // there. Taking the seconds of the local time would give 35, so such a zone belongs in the
    // list.
    for (const char* zone :
         {"UTC0", "America/New_York", "Pacific/Kiritimati", "Africa/Monrovia", "Asia/Kathmandu"}) {
        testing::ScopedTimeZone tz(zone);
        for (time_t value : {0, 5, 59}) {
            const std::string text = FormatTimeValue(value);
            // A first number below 1988 marks the text as a plain count rather than a date.
            EXPECT_LT(ParseInt(text), 1988) << zone << " " << text;
            EXPECT_EQ(ParseTimeValue(text), value) << zone << " " << text;
        }
    }
}

TEST(TimeValue, ALeapDayReadsBackAsThatLocalTime) {
    for (const char* zone : {"Europe/Berlin", "America/Los_Angeles", "Australia/Sydney"}) {
        testing::ScopedTimeZone tz(zone);
        // Sydney has daylight saving time in February and the other two zones do not, so assuming
        // either one throughout would shift an hour.
        const time_t value = ParseTimeValue("2004,2,29,13,5,9");
        struct tm local {};
        localtime_r(&value, &local);
        EXPECT_EQ(local.tm_year + 1900, 2004) << zone;
        EXPECT_EQ(local.tm_mon + 1, 2) << zone;
        EXPECT_EQ(local.tm_mday, 29) << zone;
        EXPECT_EQ(local.tm_hour, 13) << zone;
        EXPECT_EQ(local.tm_min, 5) << zone;
        EXPECT_EQ(local.tm_sec, 9) << zone;
        EXPECT_EQ(FormatTimeValue(value), "2004,02,29,13,05,09") << zone;
    }
}

TEST(TimeValue, FirstNumberDecidesTheForm) {
    testing::ScopedTimeZone tz("UTC0");
    // With a first number of 0 the result is 0 whatever follows. From 1 to 1987 the last field is
    // the value, and from 1988 on all six fields form a date.
    EXPECT_EQ(DateFromFields(0, 5, 5, 5, 5, 5), 0);
    EXPECT_EQ(DateFromFields(1, 0, 0, 0, 0, 12), 12);
    EXPECT_EQ(DateFromFields(1987, 12, 31, 23, 59, 40), 40);
    EXPECT_EQ(DateFromFields(1988, 1, 1, 0, 0, 0), 567993600);
}

TEST(ReadTaggedLines, KeepsUnknownLinesWithCrLfAndStopsAtTheEndKey) {
    // The input mixes LF and CR LF endings; the unknown lines all come back with CR LF, and the
    // blank line is dropped.
    Archive archive =
        Archive::ForLoading("<BEGIN>\n<sound>1\nabc\n\n<SOUND>4\r\n<WHAT>x\r\n<END>\n<SOUND>9\n");
    std::string unknown = "left over from an earlier read";
    std::vector<std::pair<int, std::string>> applied;
    ReadTaggedLines(archive, kTable, 0, 4, &unknown,
                    [&](int index, std::string_view value) { applied.emplace_back(index, value); });
    EXPECT_EQ(unknown, "<sound>1\r\nabc\r\n<WHAT>x\r\n");
    // BEGIN is neither applied nor kept as unknown, and the second SOUND lies beyond the end key,
    // so one value remains.
    ASSERT_EQ(applied.size(), 1u);
    EXPECT_EQ(applied[0], std::make_pair(1, std::string("4")));
}

}  // namespace
}  // namespace records
