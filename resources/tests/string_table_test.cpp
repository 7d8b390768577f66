// The generated table as the program reads it, built from a small fixture table.
#include "resources/string_table.h"

#include <gtest/gtest.h>

#include <string_view>

#include "fixture_string_table.h"

namespace {

using namespace std::string_view_literals;

// An escape is resolved when the stored bytes hold the character itself, such as a real tab, and
// not a backslash and a letter.
TEST(StringTable, TextsAreWindows1252BytesWithEscapesResolved) {
    struct Case {
        int id;
        std::string_view bytes;
    };
    // The pound and euro texts are split after their hex escapes, since such an escape takes in
    // each hex digit that follows: \xA35 would be one number too big for a char. The empty text of
    // ID 40 must still be found, which tells it from a missing ID.
    const Case kCases[] = {
        {10, "Line one\r\nLine two"sv},
        {20, "Tab\there, backslash \\ end"sv},
        {25, "\"Quoted\" ?? text"sv},
        {30,
         "Pounds: \xA3"
         "5, euros: \x80"
         "7, pilcrow \xB6, \xFF"sv},
        {40, ""sv},
    };
    for (const Case& c : kCases) {
        const auto text = resources::FindString(fixture::kStringTable, c.id);
        // Stops the test before the next line reads an empty optional.
        ASSERT_TRUE(text.has_value()) << "ID " << c.id;
        EXPECT_EQ(*text, c.bytes) << "ID " << c.id;
    }
}

TEST(StringTable, EntriesOfAllSourcesAreSortedById) {
    static_assert(resources::IsSortedById(fixture::kStringTable));
    ASSERT_EQ(fixture::kStringTable.size(), 5u);
    EXPECT_EQ(fixture::kStringTable.front().id, 10);
    EXPECT_EQ(fixture::kStringTable.back().id, 40);
}

TEST(StringTable, MissingIdIsNotFound) {
    // These lie below the first ID 10, in the gaps 10 to 20 and 25 to 30, above the last ID 40,
    // and below zero.
    for (const int id : {0, 5, 15, 26, 41, 65535, -1}) {
        EXPECT_FALSE(resources::FindString(fixture::kStringTable, id).has_value()) << id;
    }
    EXPECT_FALSE(resources::FindString({}, 10).has_value());
}

TEST(StringTable, SortCheckRejectsRepeatedOrDescendingIds) {
    // Equal neighbours must fail too, so the order is strictly rising.
    constexpr resources::StringEntry kRepeated[] = {{1, "a"}, {1, "b"}};
    constexpr resources::StringEntry kDescending[] = {{2, "a"}, {1, "b"}};
    static_assert(!resources::IsSortedById(kRepeated));
    static_assert(!resources::IsSortedById(kDescending));
}

}  // namespace
