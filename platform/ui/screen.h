// The size of the screen the program lays itself out for.
#pragma once

#include <QSize>
#include <optional>
#include <string_view>

namespace platform {

// DRAVIMOX_SCREEN=WIDTHxHEIGHT when set and well formed; otherwise the primary screen's
// size (640 x 480 when there is none).
QSize ScreenSize();

// "1024x768" -> 1024 x 768; nullopt for anything that is not two positive whole numbers.
std::optional<QSize> ParseScreenSize(std::string_view text);

}  // namespace platform
