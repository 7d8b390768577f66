#include "shell/utility/helpers.h"

#include <QFontMetrics>
#include <QPainter>
#include <cstdlib>

#include "platform/core/local_time.h"
#include "platform/ui/qt_text.h"
#include "platform/ui/wait.h"

namespace shell {

namespace {

// The date formats by style.
constexpr const char* kDateFormats[] = {"%m/%d/%y", "%a %b %d %Y"};

}  // namespace

int RandomInRange(int low, int high) {
    const unsigned span = static_cast<unsigned>(high) - static_cast<unsigned>(low) + 1u;
    const unsigned r = static_cast<unsigned>(std::rand());
    return static_cast<int>(static_cast<unsigned>(low) + (span == 0 ? r : r % span));
}

void WaitTicks(int ticks, int flag) {
    if (flag != 0) platform::WaitTicks(ticks);
}

std::string& FormatDate(time_t time, int style, std::string& out) {
    if (style == 0 || style == 1) out = platform::FormatLocalTime(time, kDateFormats[style]);
    return out;
}

std::string& FormatTime(time_t time, int style, std::string& out) {
    out = platform::FormatLocalTime(time, style == 0 ? "%I:%M %p" : "%I:%M:%S");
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
