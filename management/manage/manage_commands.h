// The main view's management commands: the moves between the management screens, the manager,
// class and General Management commands of the management menus, and hiding the Management
// button. Each acts only on the screens whose menu or buttons offer it.
#pragma once

#include <span>

namespace shell {
class CDravimoxView;
}

namespace management {

// The screens on which a management command acts; empty for a command that is not one.
std::span<const int> ScreensOfCommand(int command);

// Binds the commands, with their enabling, on the view.
void BindManagementCommands(shell::CDravimoxView& view);

// File > Exit Management (32856), File > Exit General Management (32857) and File > Close
// Class (32878): while the options window is open they close it (its Done) and do nothing
// else.
void ExitManagement();
void ExitGeneralManagement();
void CloseClass();

// Registers the management screens, their menus, dialogs and pictures, the view's management
// commands and the management access key. Called once by the program before the application
// starts (again is harmless).
void RegisterManageScreens();

}  // namespace management
