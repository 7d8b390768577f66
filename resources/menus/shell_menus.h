// The shell's menu resources: menu 28630, the File, Edit and Help menus of the start-up
// screens. The menus of the other screens join them here under their own IDs.
#pragma once

#include "resources/ids/menus.h"

namespace resources {

// Registers the menus with the menu registry (platform/ui/menu.h). Safe to call more than
// once.
void RegisterShellMenus();

}  // namespace resources
