#include "resources/menus/shell_menus.h"

#include <Qt>

#include "platform/ui/menu.h"
#include "resources/ids/commands.h"
#include "resources/menus/menu_parts.h"

namespace resources {
namespace {

using platform::MenuEnd;
using platform::MenuItem;
using platform::MenuPopup;
using platform::MenuSeparator;

// Items whose command no window handles yet are greyed by the menu's automatic enabling.
constexpr auto kStartupMenu = JoinMenu(
    std::array{
        MenuPopup("&File"),
        MenuItem("&New...\tCtrl+N", kCmdFileNew),
        MenuItem("&Open...\tCtrl+O", kCmdFileOpen),
        MenuItem("&Import 3.0 Record...\tCtrl+I", kCmdImportOldRecord),
        MenuItem("&Practice Mode...", kCmdPracticeMode),
        MenuItem("&Close...", kCmdFileClose),
        MenuItem("Check Out Record...", kCmdCheckOutRecord),
        MenuSeparator(),
        MenuItem("Hide Management Access", kCmdHideManagementAccess),
        MenuSeparator(),
        MenuItem("Connect to WWW", kCmdConnectToWww),
        MenuSeparator(),
        MenuItem("E&xit", kCmdAppExit),
        MenuEnd(),
        MenuPopup("&Edit"),
    },
    kClipboardItems,
    std::array{
        MenuSeparator(),
        MenuItem("Speak\tCtrl+T", kCmdSpeak),
        MenuItem("Voice...", kCmdVoice),
        MenuEnd(),
    },
    kHelpMenu);

constexpr platform::MenuResource kMenus[] = {{kMenuStartup, kStartupMenu}};

// The program's accelerator keys (table 28630): the speech and record commands of the main
// view, Print Report and the help page of the user's role.
constexpr platform::Accelerator kAccelerators[] = {
    {Qt::Key_T, platform::kAccelCtrl, kCmdSpeak},
    {Qt::Key_T, platform::kAccelCtrl | platform::kAccelShift, kCmdToggleAutoSpeech},
    {Qt::Key_R, platform::kAccelCtrl, kCmdSpeakObject},
    {Qt::Key_L, platform::kAccelCtrl, kCmdSpellWord},
    // The student's record and the GoTo menu.
    {Qt::Key_N, platform::kAccelCtrl, kCmdFileNew},
    {Qt::Key_O, platform::kAccelCtrl, kCmdFileOpen},
    {Qt::Key_I, platform::kAccelCtrl, kCmdImportOldRecord},
    {Qt::Key_S, platform::kAccelCtrl, kCmdFileSave},
    {Qt::Key_1, platform::kAccelCtrl, kCmdGoToPosture},
    {Qt::Key_2, platform::kAccelCtrl, kCmdGoToFingers},
    {Qt::Key_3, platform::kAccelCtrl, kCmdGoToLessons},
    {Qt::Key_4, platform::kAccelCtrl, kCmdGoToSkillCheck},
    {Qt::Key_5, platform::kAccelCtrl, kCmdGoToTypingForum},
    // Print Report.
    {Qt::Key_P, platform::kAccelCtrl, kCmdPrintReport},
    // The help page of the user's role.
    {Qt::Key_F1, 0, kCmdHelpByRole},
    {Qt::Key_F1, platform::kAccelShift, kCmdHelpByRole},
};
constexpr platform::AcceleratorTable kAcceleratorTable{kMenuStartup, kAccelerators};

}  // namespace

void RegisterShellMenus() {
    for (const platform::MenuResource& menu : kMenus) platform::RegisterMenu(menu);
    platform::RegisterAccelerators(kAcceleratorTable);
}

}  // namespace resources
