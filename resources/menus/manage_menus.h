// The menus of the management screens: 28632 (management entry), 28633 (General Management),
// 28634 and 28636 (the class choices), 28635 and 28637 (a class's roster), 28638 (General
// records); and the class choices' own keys (Ctrl+O opens the selected class).
#pragma once

#include "resources/ids/menus.h"

namespace resources {

// Registers the menus and the accelerator tables. Safe to call more than once.
void RegisterManagementMenus();

}  // namespace resources
