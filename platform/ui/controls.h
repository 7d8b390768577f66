// Reading and changing dialog controls in the program's terms: texts as 8-bit strings, list
// lines by index, check states and scroll positions. Lists are list boxes, check lists,
// combo boxes and list views alike. Changes made here send no notifications, except that
// an edit box reports a new text as it reports typing (dialogs re-check their entry rules).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class QWidget;

namespace platform {

// Text of a static, button, group box, edit box (multi-line ones keep CR LF line breaks) or
// combo box.
void SetControlText(QWidget* control, std::string_view text);
std::string ControlText(const QWidget* control);

bool IsControlChecked(const QWidget* control);
void SetControlChecked(QWidget* control, bool checked);

int ListCount(const QWidget* list);
// Adds a line; a sorted list places it in order (letter case ignored), others at the end.
// Returns the line's index, -1 when the control is no list.
int ListAdd(QWidget* list, std::string_view text);
// Inserts a line at index (-1 or past the end: at the end); returns its index or -1.
int ListInsert(QWidget* list, int index, std::string_view text);
bool ListDelete(QWidget* list, int index);
void ListClear(QWidget* list);
std::string ListText(const QWidget* list, int index);
// The first line from start (wrapping round) that begins with prefix, letter case ignored;
// -1 when none. start -1 searches from the top.
int ListFindPrefix(const QWidget* list, int start, std::string_view prefix);

// The current line of a single-choice list; -1 for none.
int ListCurrent(const QWidget* list);
void ListSetCurrent(QWidget* list, int index);
// Selected lines of a multiple-choice list, in list order.
std::vector<int> ListSelected(const QWidget* list);
void ListSetSelected(QWidget* list, int index, bool selected);

intptr_t ListData(const QWidget* list, int index);
void ListSetData(QWidget* list, int index, intptr_t data);

bool ListChecked(const QWidget* checkList, int index);
void ListSetChecked(QWidget* checkList, int index, bool checked);

void SetScrollRange(QWidget* scrollBar, int minimum, int maximum);
int ScrollPosition(const QWidget* scrollBar);
void SetScrollPosition(QWidget* scrollBar, int position);

}  // namespace platform
