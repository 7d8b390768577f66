#include "resources/menus/shell_menus.h"

#include <Qt>

#include "platform/ui/menu.h"
#include "resources/ids/commands.h"

namespace resources {
namespace {

using platform::MenuEnd;
using platform::MenuItem;
using platform::MenuPopup;
using platform::MenuSeparator;

// Items whose command no window handles yet are greyed by the menu's automatic enabling.
constexpr platform::MenuEntry kStartupMenu[] = {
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
    MenuItem("Undo\tCtrl+Z", kCmdEditUndo),
    MenuSeparator(),
    MenuItem("Cut\tCtrl+X", kCmdEditCut),
    MenuItem("Copy\tCtrl+C", kCmdEditCopy),
    MenuItem("Paste\tCtrl+V", kCmdEditPaste),
    MenuSeparator(),
    MenuItem("Speak\tCtrl+T", kCmdSpeak),
    MenuItem("Voice...", kCmdVoice),
    MenuEnd(),
    MenuPopup("&Help"),
    MenuItem("Introduction to Dravimox", kCmdIntroductionMovie),
    MenuItem("Introduction to Posture", kCmdPostureMovie),
    MenuItem("Correct Posture VR", kCmdPostureVrMovie),
    MenuItem("Introduction to Fingers", kCmdFingersMovie),
    MenuSeparator(),
    MenuItem("Using Dravimox\tF1", kCmdUsingDravimox),
    MenuItem("More Information", kCmdMoreInformation),
    MenuSeparator(),
    MenuItem("About Dravimox...", kCmdAppAbout),
    MenuEnd(),
};

constexpr platform::MenuResource kMenus[] = {{kMenuStartup, kStartupMenu}};

// The program's accelerator keys (table 28630): the speech commands of the main view and the
// help page of the user's role.
constexpr platform::Accelerator kAccelerators[] = {
    {Qt::Key_T, platform::kAccelCtrl, kCmdSpeak},
    {Qt::Key_T, platform::kAccelCtrl | platform::kAccelShift, kCmdToggleAutoSpeech},
    {Qt::Key_R, platform::kAccelCtrl, kCmdSpeakObject},
    {Qt::Key_L, platform::kAccelCtrl, kCmdSpellWord},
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
