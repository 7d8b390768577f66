// The shape of a built-in string table: entries sorted by ID, each text in Windows-1252.
// The build generates the program's table from resources/strings/*.txt.
#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace resources {

struct StringEntry {
    int id;
    std::string_view text;
};

// True when the IDs strictly increase, which FindString relies on.
constexpr bool IsSortedById(std::span<const StringEntry> table) {
    for (size_t i = 1; i < table.size(); ++i) {
        if (table[i - 1].id >= table[i].id) return false;
    }
    return true;
}

// The text of id, found by binary search, or nullopt when the table has none.
std::optional<std::string_view> FindString(std::span<const StringEntry> table, int id);

}  // namespace resources
