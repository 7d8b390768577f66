// Parts that several menus share, and the joining of parts into one menu table.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>

#include "platform/ui/menu.h"
#include "resources/ids/commands.h"

namespace resources {

template <size_t... N>
constexpr auto JoinMenu(const std::array<platform::MenuEntry, N>&... parts) {
    std::array<platform::MenuEntry, (N + ...)> all{};
    size_t at = 0;
    ((std::copy(parts.begin(), parts.end(), all.begin() + static_cast<std::ptrdiff_t>(at)),
      at += N),
     ...);
    return all;
}

// Undo, Cut, Copy and Paste at the top of an Edit menu.
inline constexpr std::array<platform::MenuEntry, 5> kClipboardItems{
    platform::MenuItem("Undo\tCtrl+Z", kCmdEditUndo),
    platform::MenuSeparator(),
    platform::MenuItem("Cut\tCtrl+X", kCmdEditCut),
    platform::MenuItem("Copy\tCtrl+C", kCmdEditCopy),
    platform::MenuItem("Paste\tCtrl+V", kCmdEditPaste),
};

// The Help menu.
inline constexpr std::array<platform::MenuEntry, 11> kHelpMenu{
    platform::MenuPopup("&Help"),
    platform::MenuItem("Introduction to Dravimox", kCmdIntroductionMovie),
    platform::MenuItem("Introduction to Posture", kCmdPostureMovie),
    platform::MenuItem("Correct Posture VR", kCmdPostureVrMovie),
    platform::MenuItem("Introduction to Fingers", kCmdFingersMovie),
    platform::MenuSeparator(),
    platform::MenuItem("Using Dravimox\tF1", kCmdUsingDravimox),
    platform::MenuItem("More Information", kCmdMoreInformation),
    platform::MenuSeparator(),
    platform::MenuItem("About Dravimox...", kCmdAppAbout),
    platform::MenuEnd(),
};

}  // namespace resources
