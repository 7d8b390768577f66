// Building a dialog's table of controls from parts that several dialogs share: Part makes an
// array of controls, Join puts arrays one after the other.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>

#include "platform/ui/dialog_template.h"

namespace resources {

template <size_t... N>
constexpr auto Join(const std::array<platform::ControlTemplate, N>&... parts) {
    std::array<platform::ControlTemplate, (N + ...)> all{};
    size_t at = 0;
    ((std::copy(parts.begin(), parts.end(), all.begin() + static_cast<std::ptrdiff_t>(at)),
      at += N),
     ...);
    return all;
}

template <typename... Controls>
constexpr auto Part(const Controls&... controls) {
    return std::array<platform::ControlTemplate, sizeof...(Controls)>{controls...};
}

}  // namespace resources
