/*
 * Ties command numbers to the functions that carry them out, through one table. Registration hands
 * the view an installer; when that runs, it binds a run handler and an update handler for each
 * table row, both depending on the screen the view shows at that moment.
 */
#include "management/directory/directory_setup.h"

#include "management/directory/directory_commands.h"
#include "management/directory/file_options.h"
#include "platform/ui/window.h"
#include "resources/dialogs/directory_dialogs.h"
#include "resources/dialogs/shell_dialogs.h"
#include "resources/ids/screens.h"
#include "shell/app/dravimox_view.h"

namespace management {

namespace {

// The General Management screen's commands this folder handles, with the check mark of those
// that show one.
struct DirectoryCommand {
    int id;
    void (*run)();
    // Null for a command without a check mark, so it is tested before the call.
    bool (*checked)();
};
constexpr DirectoryCommand kCommands[] = {
    {32861, ShowManagementDirectory, nullptr},
    {32862, CreateManagementDirectory, nullptr},
    {32863, ChooseManagementDirectory, nullptr},
    {32864, UpdateLocalManagementDirectory, nullptr},
    {32866, SetEnrolmentControl, nullptr},
    {32867, SetFilenamesControl, nullptr},
    {32890, SetLogFileErrors, LogFileErrorsChecked},
    {32891, SetShowFilenames, ShowFilenamesChecked},
    {32896, SetHelpViewer, nullptr},
    {32795, SetNTSoundAdjustment, NTSoundAdjustmentChecked},
};

bool OnGeneralManagement(const shell::CDravimoxView& view) {
    return view.CurrentScreenId() == kScreenGeneralManagement;
}

void InstallDirectoryCommands(shell::CDravimoxView& view) {
    for (const DirectoryCommand& command : kCommands) {
        // The handlers keep references: the table row lives as long as the program, but the view
        // must outlive its bindings.
        view.BindCommand(command.id, [&view, &command](const platform::Command&) {
            // Tested here as well as in the update handler, so a command arriving on another
            // screen does nothing.
            if (OnGeneralManagement(view)) command.run();
        });
        view.BindUpdate(command.id, [&view, &command](platform::CommandState& state) {
            state.Enable(OnGeneralManagement(view));
            if (command.checked) state.SetCheck(command.checked());
        });
    }
}

}  // namespace

void RegisterDirectoryCommands() {
    resources::RegisterShellDialogs();
    resources::RegisterDirectoryDialogs();
    // Repeated calls register the dialogs again but add the installer once; a second entry would
    // bind the commands twice.
    static bool installed = false;
    if (!installed) {
        shell::AddViewCommandInstaller(InstallDirectoryCommands);
        installed = true;
    }
}

}  // namespace management
