/*
 * Connects four menu commands to the two passage libraries. RegisterPassageCommands registers the
 * dialogs and menus and hands InstallPassageCommands to the shell, which applies it to a view;
 * each command then opens its library when the view's current screen allows it. The table
 * kCommands pairs each ID with its opener and its screen test, so a further command needs one more
 * row.
 */
#include "management/passages/passages_setup.h"

#include "management/directory/directory_setup.h"
#include "management/passages/passage_library.h"
#include "platform/ui/window.h"
#include "resources/dialogs/passage_dialogs.h"
#include "resources/dialogs/shell_dialogs.h"
#include "resources/ids/commands.h"
#include "resources/ids/screens.h"
#include "resources/menus/passage_menus.h"
#include "shell/app/dravimox_view.h"
#include "shell/app/main_frame.h"

namespace management {

namespace {

bool OnGeneralManagement(const shell::CDravimoxView& view) {
    return view.CurrentScreenId() == kScreenGeneralManagement;
}

bool OnClassManagement(const shell::CDravimoxView& view) {
    const int screen = view.CurrentScreenId();
    return screen == kScreenManageClass || screen == kScreenManageClassGeneral;
}

// The general and the class commands run the same library: the user role and the class in
// force choose the index it shows.
struct PassageCommand {
    int id;
    void (*open)(QWidget*);
    bool (*available)(const shell::CDravimoxView&);
};
constexpr PassageCommand kCommands[] = {
    {kCmdSkillChecks, OpenSkillChecks, OnGeneralManagement},
    {kCmdTypingTests, OpenTypingTests, OnGeneralManagement},
    {kCmdClassSkillChecks, OpenSkillChecks, OnClassManagement},
    {kCmdClassTypingTests, OpenTypingTests, OnClassManagement},
};

void InstallPassageCommands(shell::CDravimoxView& view) {
    // The lambdas keep references to the table's elements, which outlive them because kCommands
    // has static storage; a local table would leave them dangling.
    for (const PassageCommand& command : kCommands) {
        view.BindCommand(command.id, [&view, &command](const platform::Command&) {
            // Tested again here, so a command that arrives while its menu item is out of date does
            // nothing on the wrong screen.
            if (command.available(view)) command.open(view.Frame());
        });
        view.BindUpdate(command.id, [&view, &command](platform::CommandState& state) {
            state.Enable(command.available(view));
        });
    }
}

template <typename Library>
void OpenLibrary(QWidget* mainWindow) {
    // The cast gives null when the widget is not a platform window; the library then still opens
    // but sends no print command.
    Library library(mainWindow, dynamic_cast<platform::Window*>(mainWindow));
    library.DoModal();
}

}  // namespace

void OpenSkillChecks(QWidget* mainWindow) { OpenLibrary<CSkillCheckLibrary>(mainWindow); }
void OpenTypingTests(QWidget* mainWindow) { OpenLibrary<CTestLibrary>(mainWindow); }

void RegisterPassageCommands() {
    resources::RegisterShellDialogs();
    resources::RegisterPassageDialogs();
    resources::RegisterPassageMenus();
    // Update All runs the index update dialogs of the directory commands.
    RegisterDirectoryCommands();
    // Keeps a second call from adding the installer again, which would bind every command twice.
    static bool installed = false;
    if (!installed) {
        shell::AddViewCommandInstaller(InstallPassageCommands);
        installed = true;
    }
}

}  // namespace management
