// Conversions between the program's 8-bit Windows-1252 text and QString, for the places
// where text meets Qt (control texts, captions, menus, typed keys).
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace platform {

QString QStringFromCp1252(std::string_view bytes);
// Characters with no 8-bit form are dropped.
std::string Cp1252FromQString(const QString& text);

// Windows controls keep line breaks as CR LF, Qt as LF: these convert between the two.
QString LfFromCrLf(QString text);
QString CrLfFromLf(const QString& text);

}  // namespace platform
