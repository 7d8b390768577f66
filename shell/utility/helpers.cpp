/*
 * Stateless helpers that turn stored values into what the shell shows. The date and time functions
 * convert to local time first, then print from number fields and the fixed name tables, so no
 * locale-dependent formatting is involved. Drawing and measuring decode text the same way, so a
 * measured width matches what is drawn with the same font.
 */
#include "shell/utility/helpers.h"

#include <QFontMetrics>
#include <QPainter>
#include <cstdio>
#include <cstdlib>

#include "platform/core/local_time.h"
#include "platform/ui/font.h"
#include "platform/ui/qt_text.h"
#include "platform/ui/wait.h"
#include "records/records_globals.h"

namespace shell {

namespace {

// Dates and times are written with English names and AM/PM whatever the user's locale: the
// C library's own names follow the locale, where "%p" can be empty and lose half the day.
constexpr const char* kDayNames[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr const char* kMonthNames[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// The text must stay under 64 characters, as the length snprintf reports is used as it is; the
// longest format here gives 15 ("Fri Mar 01 2024"). A failed format, reported as a negative
// length, gives an empty string.
std::string Printed(const char* format, auto... values) {
    char buffer[64];
    const int length = std::snprintf(buffer, sizeof buffer, format, values...);
    return std::string(buffer, length > 0 ? static_cast<size_t>(length) : 0);
}

// Hours 0 and 12 both become 12, and 13 becomes 1.
int TwelveHour(int hour) { return hour % 12 == 0 ? 12 : hour % 12; }

}  // namespace

int RandomInRange(int low, int high) {
    const unsigned span = static_cast<unsigned>(high) - static_cast<unsigned>(low) + 1u;
    const unsigned r = static_cast<unsigned>(std::rand());
    // For -3 to 4 the span is 8, so r = 13 gives -3 + 5 = 2. The full int range wraps the span to
    // 0, and r is then used undivided, since a modulo by zero is undefined.
    return static_cast<int>(static_cast<unsigned>(low) + (span == 0 ? r : r % span));
}

void WaitTicks(int ticks, int flag) {
    if (flag != 0) platform::WaitTicks(ticks);
}

std::string& FormatDate(time_t time, int style, std::string& out) {
    if (style != 0 && style != 1) return out;
    const platform::LocalTime local = platform::ToLocalTime(time);
    if (style == 0) {
        out = Printed("%02d/%02d/%02d", local.month, local.day, local.year % 100);
    } else {
        // Months count from 1, so adding 11 modulo 12 gives the table index: March is 14 % 12 = 2.
        // The modulo also keeps an index of zero or more inside its table.
        out = Printed("%s %s %02d %d", kDayNames[local.dayOfWeek % 7],
                      kMonthNames[(local.month + 11) % 12], local.day, local.year);
    }
    return out;
}

std::string& FormatTime(time_t time, int style, std::string& out) {
    const platform::LocalTime local = platform::ToLocalTime(time);
    if (style == 0) {
        out = Printed("%02d:%02d %s", TwelveHour(local.hour), local.minute,
                      local.hour < 12 ? "AM" : "PM");
    } else {
        out = Printed("%02d:%02d:%02d", TwelveHour(local.hour), local.minute, local.second);
    }
    return out;
}

void TextOutBaseline(QPainter& painter, int x, int y, std::string_view text) {
    painter.drawText(QPoint(x, y), platform::QStringFromCp1252(text));
}

int TextWidth(QPainter& painter, std::string_view text) {
    return painter.fontMetrics().horizontalAdvance(platform::QStringFromCp1252(text));
}

void FlushInput() { platform::DiscardPendingInput(); }

}  // namespace shell

namespace shell {

QFont SettingsFont(records::FontRole role) {
    const records::FontSpec& font = records::CurrentSettings().Font(role);
    return platform::MakeFont({std::string(font.face), font.height, font.weight});
}

}  // namespace shell
