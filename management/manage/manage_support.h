// What the management commands share: the view and its current screen, the options window's
// open flag, the saves of the management data and of the class in use with their failure
// reports, and the texts that name a manager or a class on a name button.
#pragma once

#include <string>

namespace shell {
class CDravimoxView;
class CTVCScreen;
}  // namespace shell

namespace management {

// The main view of the running program; null without one.
shell::CDravimoxView* View();
// Its current screen's ID; 0 without a view.
int CurrentScreenId();

// Plain message boxes of the management commands, with the program's name as caption, and a
// Yes/No question whose default button is No.
int ShowPlainMessage(const std::string& text);
int ShowPlainMessageOkCancel(const std::string& text);
bool AskYesNoDefaultNo(const std::string& text);

// Marks the management data's workstation part modified and saves it (DRAVIMOX.DXP of the
// management folder in use): 0, 112 or the system code.
int SaveWorkstation();
// The report of a failed save of the management data: the disk-full report naming the
// operation (tag) in a dialog of the type for 112, otherwise message 7316 with OK (or OK and
// Cancel). Returns the answer (1 OK, 2 Cancel); 0 when result is 0 and nothing is shown.
int ReportManagementSave(int result, const std::string& tag, int type);
// Saves the class in use into its folder under its file name: 0, 112 or the system code. A
// failure is reported: the disk-full report naming the class file's path, or message 7317.
int SaveCurrentClass();

// "Manager: " + name and "Manager. " + name, or "Class: " and "Class. ", on the current
// screen's name button (32783), when it has one.
void SetManagerNameButton(const std::string& name);
void SetClassNameButton(const std::string& name);

// The class folder of a class file in the management folder, ending in "/"; empty when the
// file name cannot name one.
std::string ClassFolderOf(const std::string& managementFolder, const std::string& fileName);

}  // namespace management
