// The menu resources the frame shows before the screens of the later subsystems bring
// their own: menu 28630, the File, Edit and Help menus of the start-up screens.
#pragma once

namespace shell {

inline constexpr int kMenuStartup = 28630;

// Registers the menus with the menu registry (platform/ui/menu.h). Safe to call more than
// once.
void RegisterShellMenus();

}  // namespace shell
