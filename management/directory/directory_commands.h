// The general manager's commands on management directories: show the one in use, create a
// new one (copying everything or only the libraries), choose another (merging into it or
// not), and copy the setup files of a remote one into the local one. Every file they write
// is checked before the directory in use changes; a failure leaves the old one in use.
#pragma once

#include <functional>
#include <optional>
#include <string>

class QWidget;

namespace management {

// What the commands need of the management screens and dialogs.
struct DirectoryHooks {
    // The manager password dialog naming the manager: the typed password, or nullopt after
    // Cancel.
    std::function<std::optional<std::string>(const std::string& managerName)> askManagerPassword;
    // Shows the manager's name on the current screen's name button.
    std::function<void(const std::string& managerName)> showManagerName;
    // The General Management screen, when it is the current one, shows the Show Filenames and
    // Log File Errors states anew.
    std::function<void()> showFileStates;
    // The report of a failed save of DRAVIMOX.DXP that is not a full disk.
    std::function<void()> reportWorkstationNotSaved;
};
const DirectoryHooks& CurrentDirectoryHooks();
void SetDirectoryHooks(DirectoryHooks hooks);

// The folder that holds the management directories: the local one (the program folder's),
// the one in use, and the configured one (HOME's when HOME is set, else the one in use).
std::string LocalManagementDirectory();
std::string ManagementDirectoryInUse();
std::string ConfiguredManagementDirectory();

void ShowManagementDirectory();
void CreateManagementDirectory();
void ChooseManagementDirectory();
void UpdateLocalManagementDirectory();

}  // namespace management
