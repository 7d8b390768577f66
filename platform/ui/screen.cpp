/*
 * Takes the screen size from the first source that has one: the environment variable, the primary
 * screen, then a fixed size. A malformed variable is passed over without a message.
 */
#include "platform/ui/screen.h"

#include <QGuiApplication>
#include <QScreen>
#include <charconv>
#include <cstdlib>

namespace platform {
namespace {

std::optional<int> ParsePositive(std::string_view text) {
    int value = 0;
    const auto [ptr, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so the end check refuses "768p"; a
    // number too large for int comes back as an error.
    if (error != std::errc() || ptr != text.data() + text.size() || value <= 0) return std::nullopt;
    return value;
}

}  // namespace

std::optional<QSize> ParseScreenSize(std::string_view text) {
    const size_t separator = text.find_first_of("xX");
    if (separator == std::string_view::npos) return std::nullopt;
    const std::optional<int> width = ParsePositive(text.substr(0, separator));
    // A second separator stays in this part, so "1024x768x32" is refused.
    const std::optional<int> height = ParsePositive(text.substr(separator + 1));
    if (!width || !height) return std::nullopt;
    return QSize(*width, *height);
}

QSize ScreenSize() {
    if (const char* forced = std::getenv("DRAVIMOX_SCREEN")) {
        if (const std::optional<QSize> size = ParseScreenSize(forced)) return *size;
    }
    // Screens exist only under a QGuiApplication; the cast also covers a missing application.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        if (const QScreen* screen = QGuiApplication::primaryScreen()) return screen->size();
    }
    return QSize(640, 480);
}

}  // namespace platform
