/*
 * Ties each management command to the screens where it acts and to the function that runs it, in
 * one table. BindManagementCommands walks that table and gives the view a handler and an enabling
 * check for each row; both ask Enabled about the screen current at that moment, so a disabled item
 * is also one that does nothing. The moves go by way of the view or the current screen, and the
 * exits first close an open options window. RegisterManageScreens hands the screens, menus,
 * dialogs, pictures and this binding to the shell.
 */
#include "management/manage/manage_commands.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "management/manage/class_commands.h"
#include "management/manage/list_dialogs.h"
#include "management/manage/manage_art.h"
#include "management/manage/manage_screens.h"
#include "management/manage/manage_support.h"
#include "management/manage/manager_access.h"
#include "management/options/options_window.h"
#include "platform/ui/window.h"
#include "records/records_globals.h"
#include "resources/dialogs/manage_dialogs.h"
#include "resources/ids/commands.h"
#include "resources/ids/screens.h"
#include "resources/menus/manage_menus.h"
#include "shell/app/app_globals.h"
#include "shell/app/dravimox_view.h"
#include "shell/screens/tvc_screen.h"

namespace management {

namespace {

// The move is posted, not sent, so the handler that asks for it can finish before the screen
// changes. With no view nothing happens.
void GoTo(int screenId) {
    if (shell::CDravimoxView* view = View()) platform::PostCommand(view, kCmdGoToScreen, screenId);
}

// The current screen's own move (its General Records and Class Management buttons).
void CurrentScreenGoesTo(int screenId) {
    shell::CDravimoxView* view = View();
    if (shell::CTVCScreen* screen = view ? view->CurrentScreen() : nullptr) {
        screen->GoToScreen(screenId);
    }
}

// While the options window is open, its Done closes it and the command does nothing else.
bool ClosedOptionsWindow() {
    // Callers return at once on true, so the first use of an exit command closes the options
    // window and only a second one leaves the screen. The result is true even when there is no
    // view to send to.
    if (OptionsWindowOpen() != kOptionsWindowIsOpen) return false;
    if (shell::CDravimoxView* view = View()) platform::SendCommand(view, kCmdCloseOptionsWindow);
    return true;
}

// One level up from each management screen.
struct Level {
    int from;
    int to;
};
constexpr Level kUpOneLevel[] = {
    {kScreenManageClass, kScreenClassLogon},
    {kScreenManageClassGeneral, kScreenClassLogonGeneral},
    {kScreenGeneralRecords, kScreenGeneralManagement},
    {kScreenClassLogonGeneral, kScreenGeneralManagement},
};

// Searches by the screen being left; a screen without a row gives the caller's own fallback. From
// kScreenGeneralRecords the result is kScreenGeneralManagement, whatever the fallback.
int UpOneLevelFrom(int screenId, int otherwise) {
    for (const Level& level : kUpOneLevel) {
        if (level.from == screenId) return level.to;
    }
    return otherwise;
}

constexpr int kEntry[] = {kScreenManagement};
constexpr int kGeneral[] = {kScreenGeneralManagement};
// The manager's name: on General Management, and from General Records' name button.
constexpr int kManagerNameScreens[] = {kScreenGeneralManagement, kScreenGeneralRecords};
constexpr int kChoices[] = {kScreenClassLogon, kScreenClassLogonGeneral};
constexpr int kClasses[] = {kScreenManageClass, kScreenManageClassGeneral};
constexpr int kRosters[] = {kScreenManageClass, kScreenGeneralRecords, kScreenManageClassGeneral};
constexpr int kExits[] = {kScreenManagement, kScreenGeneralManagement, kScreenManageClass,
                          kScreenGeneralRecords, kScreenManageClassGeneral};
constexpr int kStartup[] = {kScreenStartup, kScreenStartupClass, kScreenStartupStudent};

struct ManagementCommand {
    int id;
    std::span<const int> screens;
    void (*run)();
};

// The functions are plain pointers, so a lambda in a row can't capture anything. The spans refer
// to the arrays above, which last as long as the program. Keep one row for an ID, since
// ScreensOfCommand stops at the first match.
const ManagementCommand kCommands[] = {
    {kCmdGeneralManagement, kEntry, EnterGeneralManagement},
    {kCmdClassManagement, kEntry, [] { GoTo(kScreenClassLogon); }},
    {kCmdExitManagement, kExits, ExitManagement},
    {kCmdExitGeneralManagement, kGeneral, ExitGeneralManagement},
    {kCmdExitClassManagement, kChoices, [] { GoTo(kScreenStartup); }},
    {kCmdCloseClass, kRosters, CloseClass},
    {kCmdGeneralRecords, kGeneral, [] { CurrentScreenGoesTo(kScreenGeneralRecords); }},
    {kCmdClassManagementGeneral, kGeneral, [] { CurrentScreenGoesTo(kScreenClassLogonGeneral); }},
    {kCmdManagerName, kManagerNameScreens, EditManagerName},
    {kCmdManagerPassword, kGeneral, SetManagerPassword},
    {kCmdSetAccessKey, kGeneral, SetManagementAccessKey},
    {kCmdHideManagementAccess, kStartup, HideManagementAccess},
    {kCmdNewClass, kChoices, NewClass},
    {kCmdOpenClass, kChoices, OpenClass},
    {kCmdClassName, kClasses, EditClassName},
    {kCmdClassPassword, kClasses, SetClassPassword},
    {kCmdGetClassPassword, kGeneral, GetClassPassword},
    {kCmdDeleteClass, kGeneral, DeleteClass},
    {kCmdGetStudentPassword, kGeneral, GetStudentPassword},
    {kCmdViewStudentReport, kGeneral, ViewStudentReport},
    {kCmdDeleteStudentRecord, kGeneral, DeleteStudentRecord},
};

bool OnScreens(std::span<const int> screens, int screenId) {
    return std::find(screens.begin(), screens.end(), screenId) != screens.end();
}

// File > Hide Management Access is offered only while the button is shown and no record was
// named on the command line.
bool Enabled(const ManagementCommand& command, int screenId) {
    if (!OnScreens(command.screens, screenId)) return false;
    if (command.id != kCmdHideManagementAccess) return true;
    return records::ManagementSettings().m_workstation.accShow == 1 &&
           shell::RecordOnCommandLine() == 0;
}

}  // namespace

std::span<const int> ScreensOfCommand(int command) {
    for (const ManagementCommand& entry : kCommands) {
        if (entry.id == command) return entry.screens;
    }
    return {};
}

void BindManagementCommands(shell::CDravimoxView& view) {
    for (const ManagementCommand& command : kCommands) {
        // The reference to the row stays valid because the table is static. Enabled is asked again
        // when the command runs, since a posted command may arrive after the screen has changed.
        view.BindCommand(command.id, [&view, &command](const platform::Command&) {
            if (Enabled(command, view.CurrentScreenId())) command.run();
        });
        view.BindUpdate(command.id, [&view, &command](platform::CommandState& state) {
            state.Enable(Enabled(command, view.CurrentScreenId()));
        });
    }
}

void ExitManagement() {
    if (ClosedOptionsWindow()) return;
    GoTo(kScreenStartup);
}

void ExitGeneralManagement() {
    if (ClosedOptionsWindow()) return;
    // General Management has no row in kUpOneLevel, so from there the fallback, kScreenManagement,
    // is used.
    GoTo(UpOneLevelFrom(CurrentScreenId(), kScreenManagement));
}

void CloseClass() {
    if (ClosedOptionsWindow()) return;
    // 0 marks a screen with no row in kUpOneLevel, where the command leaves things as they are.
    // From kScreenManageClass the move is to kScreenClassLogon.
    const int up = UpOneLevelFrom(CurrentScreenId(), 0);
    if (up != 0) GoTo(up);
}

void RegisterManageScreens() {
    resources::RegisterManageDialogs();
    resources::RegisterManagementMenus();
    RegisterManagePictures();
    RegisterManageScreenFactories();
    shell::SetManagementAccessHandlers({HideManagementAccess, ShowManagementAccess});
    // Keeps a second call from adding the installer again; the registrations above are repeated on
    // each call.
    static bool bound = false;
    if (!bound) {
        shell::AddViewCommandInstaller(BindManagementCommands);
        bound = true;
    }
}

}  // namespace management
