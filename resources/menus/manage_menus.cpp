#include "resources/menus/manage_menus.h"

#include <Qt>
#include <algorithm>
#include <array>
#include <cstddef>

#include "platform/ui/menu.h"
#include "resources/ids/commands.h"

namespace resources {
namespace {

using platform::MenuEnd;
using platform::MenuEntry;
using platform::MenuItem;
using platform::MenuPopup;
using platform::MenuSeparator;

// Page Setup and About Management, as the print and help commands name them.
constexpr int kCmdFilePageSetup = 57606;
constexpr int kCmdAboutManagement = 32850;

// One menu made of parts that several menus share.
template <size_t... N>
constexpr auto Join(const std::array<MenuEntry, N>&... parts) {
    std::array<MenuEntry, (N + ...)> all{};
    size_t at = 0;
    ((std::copy(parts.begin(), parts.end(), all.begin() + static_cast<std::ptrdiff_t>(at)),
      at += N),
     ...);
    return all;
}

template <typename... Entries>
constexpr auto Part(const Entries&... entries) {
    return std::array<MenuEntry, sizeof...(Entries)>{entries...};
}

constexpr auto kEditItems = Part(
    MenuItem("Undo\tCtrl+Z", kCmdEditUndo), MenuSeparator(), MenuItem("Cut\tCtrl+X", kCmdEditCut),
    MenuItem("Copy\tCtrl+C", kCmdEditCopy), MenuItem("Paste\tCtrl+V", kCmdEditPaste),
    MenuSeparator(), MenuItem("Speak\tCtrl+T", kCmdSpeak));
constexpr auto kEditPopup = Join(Part(MenuPopup("&Edit")), kEditItems, Part(MenuEnd()));

constexpr auto kMovieItems =
    Part(MenuItem("Introduction to Dravimox", kCmdIntroductionMovie),
         MenuItem("Introduction to Posture", kCmdPostureMovie),
         MenuItem("Correct Posture VR", kCmdPostureVrMovie),
         MenuItem("Introduction to Fingers", kCmdFingersMovie), MenuSeparator());
constexpr auto kAboutItems =
    Part(MenuItem("More Information", kCmdMoreInformation), MenuSeparator(),
         MenuItem("About Dravimox...", kCmdAppAbout), MenuEnd());
constexpr auto kHelpPopup =
    Join(Part(MenuPopup("&Help")), kMovieItems,
         Part(MenuItem("Using Dravimox\tF1", kCmdUsingDravimox)), kAboutItems);
// The help of General Management and the class screens, with About Management on F1.
constexpr auto kManagementHelpPopup =
    Join(Part(MenuPopup("&Help")), kMovieItems,
         Part(MenuItem("About Management\tF1", kCmdAboutManagement),
              MenuItem("Using Dravimox", kCmdUsingDravimox)),
         kAboutItems);

constexpr auto kExitItems = Part(MenuItem("Connect to WWW", kCmdConnectToWww), MenuSeparator(),
                                 MenuItem("Exit", kCmdAppExit), MenuEnd());

// 28632.
constexpr auto kManagementMenu =
    Join(Part(MenuPopup("&File"), MenuItem("General Management", kCmdGeneralManagement),
              MenuItem("Class Management", kCmdClassManagement), MenuSeparator(),
              MenuItem("Exit Management", kCmdExitManagement), MenuSeparator()),
         kExitItems, kEditPopup, kHelpPopup);

// 28633.
constexpr auto kGeneralManagementMenu = Join(
    Part(MenuPopup("&File"), MenuItem("Page Setup...", kCmdFilePageSetup),
         MenuItem("Printing Font...", kCmdPrintingFont), MenuSeparator(),
         MenuItem("Connect to WWW", kCmdConnectToWww), MenuSeparator(),
         MenuItem("Log File Errors...", kCmdLogFileErrors),
         MenuItem("Show Filenames...", kCmdShowFilenames),
         MenuItem("WinNT Sound Adjustment...", kCmdWinNtSound), MenuSeparator(),
         MenuItem("Exit General Management", kCmdExitGeneralManagement), MenuSeparator(),
         MenuItem("Exit", kCmdAppExit), MenuEnd()),
    Part(MenuPopup("&Edit"), MenuItem("Speak\tCtrl+T", kCmdSpeak), MenuSeparator(),
         MenuItem("Manager Name...", kCmdManagerName),
         MenuItem("Manager Password...", kCmdManagerPassword), MenuEnd()),
    Part(MenuPopup("&Management"), MenuItem("Set Management Access Key...", kCmdSetAccessKey),
         MenuSeparator(), MenuItem("Show Management Directory...", kCmdShowManagementDirectory),
         MenuItem("Create Management Directory...", kCmdCreateManagementDirectory),
         MenuItem("Choose Management Directory...", kCmdChooseManagementDirectory),
         MenuItem("Update Local Management Directory...", kCmdUpdateLocalDirectory),
         MenuSeparator(), MenuItem("Set Help Viewer...", kCmdSetHelpViewer), MenuSeparator(),
         MenuItem("General Options...", kCmdGeneralOptions), MenuSeparator(),
         MenuItem("Skill Checks...", kCmdSkillChecks), MenuSeparator(),
         MenuItem("Typing Tests...", kCmdTypingTests), MenuSeparator(),
         MenuItem("Class Management...", kCmdClassManagementGeneral),
         MenuItem("Enrolment Control...", kCmdEnrolmentControl),
         MenuItem("Get Class Password...", kCmdGetClassPassword),
         MenuItem("Delete Class...", kCmdDeleteClass), MenuSeparator(),
         MenuItem("General Records...", kCmdGeneralRecords),
         MenuItem("Get Student Password...", kCmdGetStudentPassword),
         MenuItem("View Student Report...", kCmdViewStudentReport),
         MenuItem("Delete Student Record...", kCmdDeleteStudentRecord), MenuEnd()),
    kManagementHelpPopup);

// 28634 and 28636.
constexpr auto kClassLogonMenu =
    Join(Part(MenuPopup("&File"), MenuItem("New Class", kCmdNewClass),
              MenuItem("Open Class...\tCtrl+O", kCmdOpenClass), MenuSeparator(),
              MenuItem("Exit Class Management", kCmdExitClassManagement), MenuSeparator()),
         kExitItems, kEditPopup, kHelpPopup);

// The file popup of the roster screens.
constexpr auto kRosterFilePopup =
    Join(Part(MenuPopup("&File"), MenuItem("Close Class", kCmdCloseClass), MenuSeparator(),
              MenuItem("Page Setup...", kCmdFilePageSetup),
              MenuItem("Printing Font...", kCmdPrintingFont), MenuSeparator(),
              MenuItem("Exit Management", kCmdExitManagement), MenuSeparator()),
         kExitItems);

// 28635 and 28637.
constexpr auto kManageClassMenu =
    Join(kRosterFilePopup, Part(MenuPopup("&Edit")), kEditItems,
         Part(MenuSeparator(), MenuItem("Class Name...", kCmdClassName),
              MenuItem("Password...", kCmdClassPassword), MenuEnd()),
         Part(MenuPopup("&Management"), MenuItem("Class Options...", kCmdClassOptions),
              MenuSeparator(), MenuItem("Skill Checks...", kCmdClassSkillChecks), MenuSeparator(),
              MenuItem("Typing Tests...", kCmdClassTypingTests), MenuSeparator(),
              MenuItem("Class Reports...", kCmdClassReports), MenuEnd()),
         kManagementHelpPopup);

// 28638.
constexpr auto kGeneralRecordsMenu = Join(
    kRosterFilePopup, kEditPopup,
    Part(MenuPopup("&Management"), MenuItem("General Reports...", kCmdClassReports), MenuEnd()),
    kManagementHelpPopup);

constexpr platform::MenuResource kMenus[] = {
    {kMenuManagement, kManagementMenu},         {kMenuGeneralManagement, kGeneralManagementMenu},
    {kMenuClassLogon, kClassLogonMenu},         {kMenuManageClass, kManageClassMenu},
    {kMenuClassLogonGeneral, kClassLogonMenu},  {kMenuManageClassGeneral, kManageClassMenu},
    {kMenuGeneralRecords, kGeneralRecordsMenu},
};

// Keys the class choices add to the program's own while their menu is up.
constexpr platform::Accelerator kClassLogonKeys[] = {
    {Qt::Key_O, platform::kAccelCtrl, kCmdOpenClass},
};
constexpr platform::AcceleratorTable kAcceleratorTables[] = {
    {kMenuClassLogon, kClassLogonKeys},
    {kMenuClassLogonGeneral, kClassLogonKeys},
};

}  // namespace

void RegisterManagementMenus() {
    for (const platform::MenuResource& menu : kMenus) platform::RegisterMenu(menu);
    for (const platform::AcceleratorTable& table : kAcceleratorTables)
        platform::RegisterAccelerators(table);
}

}  // namespace resources
