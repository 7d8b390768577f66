// The student's main menu (menu 28631): File, Edit, GoTo and Help of the main menu and the
// activity screens.
#pragma once

namespace resources {

// Registers the menu with the menu registry (platform/ui/menu.h). Safe to call more than once.
void RegisterStudentMenus();

}  // namespace resources
