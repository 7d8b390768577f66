/*
 * Looks up texts by ID, returning views of the table's own text.
 */
#include "resources/string_table.h"

#include <algorithm>

namespace resources {

std::optional<std::string_view> FindString(std::span<const StringEntry> table, int id) {
    const auto found = std::lower_bound(table.begin(), table.end(), id,
                                        [](const StringEntry& e, int key) { return e.id < key; });
    // With IDs 1 and 7, asking for 5 lands on 7.
    if (found == table.end() || found->id != id) return std::nullopt;
    return found->text;
}

}  // namespace resources
