// The keys of the class and student choices, as list moves: the next and previous entry, and
// the type-ahead of a typed letter.
#pragma once

#include <string>
#include <vector>

namespace management {

// The entry after the selected one, or the selection unchanged at the end (-1 on an empty
// list stays -1).
int NextEntry(int selected, int count);
// The entry before the selected one, or the selection unchanged at the top.
int PreviousEntry(int selected, int count);

// Type-ahead: the first entry after the selected one, wrapping round to the top and on up to
// the selected one itself, whose text begins with the typed character, letter case ignored;
// the selection unchanged when none does. The class list searches the texts it shows; the
// student list its student names ("Lee, Ann"), so a letter finds a last name's initial
// although the list shows the first name first.
int TypeAhead(const std::vector<std::string>& texts, int selected, char typed);

}  // namespace management
