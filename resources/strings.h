// The program's string table: every text shown or spoken, by ID (resources/ids/strings.h),
// as 8-bit Windows-1252 bytes. Convert with platform/core/text_codec.h at the Qt boundary.
#pragma once

#include <string>

namespace resources {

// The text of id; an empty string when the table has none.
std::string LoadString(int id);

// True when the table has a text for id (which may itself be empty).
bool HasString(int id);

}  // namespace resources
