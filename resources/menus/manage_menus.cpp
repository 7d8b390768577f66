/*
 * Builds the management screens' menus at compile time as flat entry tables, in which MenuPopup
 * opens a popup and MenuEnd closes it, and hands them to the platform registry under their menu
 * ids. Small parts are wrapped by Part, spliced by JoinMenu in argument order, and reused by
 * several menus, so an edit to a shared part changes each menu built from it. The management help
 * popup takes kHelpMenu entries by index, 0 to 5 and 7 to 10, around two items that stand in for
 * entry 6; reordering kHelpMenu therefore means adjusting those indexes.
 */
#include "resources/menus/manage_menus.h"

#include <Qt>
#include <algorithm>
#include <array>
#include <cstddef>

#include "platform/ui/menu.h"
#include "resources/ids/commands.h"
#include "resources/menus/menu_parts.h"

namespace resources {
namespace {

using platform::MenuEnd;
using platform::MenuEntry;
using platform::MenuItem;
using platform::MenuPopup;
using platform::MenuSeparator;

// Help > About Management, as the help commands name it.
constexpr int kCmdAboutManagement = 32850;

// Wraps loose entries in an array whose length comes from the argument count, because JoinMenu
// deduces each part's size from its std::array type. Part(MenuSeparator(), MenuItem(...)) thus has
// length 2, and nobody has to keep a count by hand.
template <typename... Entries>
constexpr auto Part(const Entries&... entries) {
    // The element type is written out rather than deduced, so even a call without arguments would
    // give a valid, zero-length array. Argument order becomes menu order.
    return std::array<MenuEntry, sizeof...(Entries)>{entries...};
}

// Holds neither MenuPopup nor MenuEnd, so a menu can add items of its own before closing the
// popup, as kManageClassMenu does with Class Name and Password. Length is 5 clipboard entries + 2
// = 7.
constexpr auto kEditItems =
    JoinMenu(kClipboardItems, Part(MenuSeparator(), MenuItem("Speak\tCtrl+T", kCmdSpeak)));
// The closed form, for menus that add nothing to Edit: 1 + 7 + 1 = 9 entries.
constexpr auto kEditPopup = JoinMenu(Part(MenuPopup("&Edit")), kEditItems, Part(MenuEnd()));

// The help of General Management and the class screens, with About Management on F1 in the
// place of Using Dravimox.
constexpr auto kManagementHelpPopup =
    JoinMenu(std::array<MenuEntry, 6>{kHelpMenu[0], kHelpMenu[1], kHelpMenu[2], kHelpMenu[3],
                                      kHelpMenu[4], kHelpMenu[5]},
             Part(MenuItem("About Management\tF1", kCmdAboutManagement),
                  MenuItem("Using Dravimox", kCmdUsingDravimox)),
             std::array<MenuEntry, 4>{kHelpMenu[7], kHelpMenu[8], kHelpMenu[9], kHelpMenu[10]});

// Ends with MenuEnd but opens nothing, so it has to be the last part of a popup that an earlier
// part opened. Items joined after it would fall outside the File popup.
constexpr auto kExitItems = Part(MenuItem("Connect to WWW", kCmdConnectToWww), MenuSeparator(),
                                 MenuItem("Exit", kCmdAppExit), MenuEnd());

// 28632.
constexpr auto kManagementMenu =
    JoinMenu(Part(MenuPopup("&File"), MenuItem("General Management", kCmdGeneralManagement),
                  MenuItem("Class Management", kCmdClassManagement), MenuSeparator(),
                  MenuItem("Exit Management", kCmdExitManagement), MenuSeparator()),
             kExitItems, kEditPopup, kHelpMenu);

// 28633.
constexpr auto kGeneralManagementMenu = JoinMenu(
    Part(MenuPopup("&File"), MenuItem("Page Setup...", kCmdFilePageSetup),
         MenuItem("Printing Font...", kCmdFilePrintingFont), MenuSeparator(),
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
    JoinMenu(Part(MenuPopup("&File"), MenuItem("New Class", kCmdNewClass),
                  MenuItem("Open Class...\tCtrl+O", kCmdOpenClass), MenuSeparator(),
                  MenuItem("Exit Class Management", kCmdExitClassManagement), MenuSeparator()),
             kExitItems, kEditPopup, kHelpMenu);

// The file popup of the roster screens.
constexpr auto kRosterFilePopup =
    JoinMenu(Part(MenuPopup("&File"), MenuItem("Close Class", kCmdCloseClass), MenuSeparator(),
                  MenuItem("Page Setup...", kCmdFilePageSetup),
                  MenuItem("Printing Font...", kCmdFilePrintingFont), MenuSeparator(),
                  MenuItem("Exit Management", kCmdExitManagement), MenuSeparator()),
             kExitItems);

// 28635 and 28637.
constexpr auto kManageClassMenu =
    JoinMenu(kRosterFilePopup, Part(MenuPopup("&Edit")), kEditItems,
             Part(MenuSeparator(), MenuItem("Class Name...", kCmdClassName),
                  MenuItem("Password...", kCmdClassPassword), MenuEnd()),
             Part(MenuPopup("&Management"), MenuItem("Class Options...", kCmdClassOptions),
                  MenuSeparator(), MenuItem("Skill Checks...", kCmdClassSkillChecks),
                  MenuSeparator(), MenuItem("Typing Tests...", kCmdClassTypingTests),
                  MenuSeparator(), MenuItem("Class Reports...", kCmdClassReports), MenuEnd()),
             kManagementHelpPopup);

// 28638.
constexpr auto kGeneralRecordsMenu = JoinMenu(
    kRosterFilePopup, kEditPopup,
    Part(MenuPopup("&Management"), MenuItem("General Reports...", kCmdClassReports), MenuEnd()),
    kManagementHelpPopup);

// Seven ids share five tables: the class choices and the roster menu each appear under two ids, so
// one edit reaches both. The tables are namespace-scope constants and exist until the program
// ends.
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
// Keys are tied to a menu id, not to a table of entries, so both ids of the class choices need a
// row even though they share one key array. Ctrl+O can therefore mean kCmdOpenClass here and
// kCmdFileOpen under the startup menu.
constexpr platform::AcceleratorTable kAcceleratorTables[] = {
    {kMenuClassLogon, kClassLogonKeys},
    {kMenuClassLogonGeneral, kClassLogonKeys},
};

}  // namespace

// Keeps no record of earlier calls: a repeated call passes the same rows again and relies on the
// registry to accept them.
void RegisterManagementMenus() {
    for (const platform::MenuResource& menu : kMenus) platform::RegisterMenu(menu);
    for (const platform::AcceleratorTable& table : kAcceleratorTables)
        platform::RegisterAccelerators(table);
}

}  // namespace resources
