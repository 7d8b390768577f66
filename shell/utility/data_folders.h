// The program's data folders by directory kind, and the globals they are resolved from: the
// folder that holds the management directory in use, the user role and the current class.
// Every folder path returned ends with "/".
#pragma once

#include <functional>
#include <string>

namespace shell {

// Directory kinds.
inline constexpr int kDirProgram = 1;
inline constexpr int kDirManagement = 2;
inline constexpr int kDirManagementData = 3;
inline constexpr int kDirTests = 4;
inline constexpr int kDirChecks = 5;
inline constexpr int kDirManagementFiles = 6;
inline constexpr int kDirGeneral = 7;
inline constexpr int kDirCurrentClass = 8;
inline constexpr int kDirProgramAlso = 10;
inline constexpr int kDirHelp = 12;
inline constexpr int kDirEssentialMovies = 13;
inline constexpr int kDirHelpMovies = 14;
inline constexpr int kDirResources = 16;
inline constexpr int kDirLocalManagement = 17;
inline constexpr int kDirSystem = 18;
inline constexpr int kDirTemporary = 19;

// User roles.
inline constexpr int kRoleStartUp = 0;
inline constexpr int kRoleStudent = 1;
inline constexpr int kRoleGeneralManager = 2;
inline constexpr int kRoleClassManager = 3;

// g_managementBasePath: the folder that holds the management directory in use; empty for the
// program folder. Set at start-up and by the management-directory commands.
std::string& ManagementBasePath();
// user role: 0 start-up and management entry, 1 student, 2 general manager, 3 class manager.
int& UserRole();

// What kind 8 needs of the current class: its name, its file name ("class100.dxm") and
// whether it stands for the General records (set by how it was chosen, never by its name).
struct CurrentClassNames {
    std::string name;
    std::string fileName;
    bool isGeneral = false;
};
// The class layer installs the look-up of the current class; without one there is no class.
void SetCurrentClassLookup(std::function<CurrentClassNames()> lookup);

// Clears path and sets it to the folder of the kind (empty for a kind without one). The
// sub-path names the file that kinds 12 to 14 look for; it is not part of the result. Help
// and movie folders are looked for in the program folder, then in the executable's folder;
// kind 14 gives an empty path when neither movie folder holds the file. Kind 18 (the system's own
// folder) has no counterpart here and is empty too.
std::string& GetDirectoryPath(std::string& path, int kind, const std::string& subPath = {});
std::string GetDirectoryPath(int kind, const std::string& subPath = {});

}  // namespace shell
