// Classes: making a new class (its file in the management folder and its folder with copies
// of the passage indexes), opening one for management from the class choices, and changing
// the open class's name and password. Each change of a class writes its file at once.
#pragma once

#include <string>

namespace records {
class CRoomIndex;
}

namespace management {

// File > New Class (32875) and the New Class button: the name, the password, then the class
// file and folder, and the class's roster.
void NewClass();
// A name a new class or a renamed class may take: never "GENERAL" in any letter case, and
// for a new class none of the names on the class choice (exactly, letter case counts).
bool IsNewClassName(const std::string& name);
bool IsAllowedClassName(const std::string& name);
// The new password of the class in use, or none; true when one was chosen. Writes nothing.
bool AskClassPassword();
// Opens the class of the index's line for management, asking its password on the class
// manager's choice (mode 0) unless it needs none, then writes the class file back. Returns the
// roster screen to go to (5113 for mode 0, 5116 for mode 1), or 0 to stay on the choice.
int OpenClassForManagement(const records::CRoomIndex& index, int line, int mode);
// File > Open Class (32876): the current class choice's selected class.
void OpenClass();
// Edit > Class Name... (32879) and the class screens' name button.
void EditClassName();
// Edit > Password... (32881).
void SetClassPassword();

}  // namespace management
