// Texts, numbers and placeholders: string-table texts without their light markup, message
// boxes by string id, number and text conversions, the four display placeholders "^0" to
// "^3", the reduction of a path to its file name and the screen-size test that picks between
// the two layouts of every screen.
#pragma once

#include <string>
#include <string_view>

#include "platform/ui/standard_dialogs.h"

namespace shell {

// True when the screen is wider than 640 and taller than 480 pixels (both strictly).
bool IsLargeScreen();

// The string-table text (empty when the id has none) with every "<b>", "</b>", "<u>",
// "</u>", "<Font size=+4>" and "</Font>" removed.
std::string LoadPlainString(int stringId);
// The markup removal of LoadPlainString on a ready text.
std::string StripLightMarkup(std::string text);

// LoadPlainString of the id in a plain message box; returns the button's result.
int MessageBoxFromId(int stringId,
                     platform::MessageButtons buttons = platform::MessageButtons::kOk);

// The decimal value at the start of the text (leading blanks and a sign accepted, conversion
// stops at the first non-digit, 0 when there is none).
long TextToLong(std::string_view text);
long TextToLong(std::string_view text, long& value);
// The value in decimal, with a minus sign when negative.
std::string NumberToText(long value);

// Stores the four placeholder values, for "^0" to "^3".
void SetPlaceholders(std::string text0, std::string text1 = {}, std::string text2 = {},
                     std::string text3 = {});
// Replaces the placeholders in text: "^0" to "^3" by their values, "^^" by one caret that is
// looked at again with the character after it; any other caret stays. Placeholders inside an
// inserted value are filled too, to a bounded depth, so a value holding its own placeholder
// (a user's first name "^0") cannot make the text grow without end.
void FillPlaceholders(std::string& text);

// The part of the path after its last folder separator ("/", or "\" in a path written the
// Windows way); a path without one is returned unchanged.
void FileNameOnly(std::string& path);
std::string FileNameOnly(std::string_view path);

}  // namespace shell
