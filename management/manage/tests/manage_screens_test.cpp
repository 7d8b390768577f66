// The management screens in the real program: the moves between them by button, menu and key,
// the menus each one puts up, the class choice's list and keys, and General Management's check
// pictures with the saves they make.
#include "management/manage/manage_screens.h"

#include <QAction>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>

#include "management/manage/manage_support.h"
#include "management/manage/tests/manage_test_support.h"
#include "management/options/options_window.h"
#include "platform/ui/controls.h"
#include "resources/ids/controls.h"
#include "resources/ids/dialogs.h"
#include "resources/ids/menus.h"
#include "shell/screens/screen_globals.h"
#include "shell/utility/data_folders.h"

namespace management::testing {
namespace {

using platform::kIdOk;

// Runs the real program and drives its management screens with clicks, menu commands and keys,
// then reads the outcome from the frame, the shared records settings and the saved management
// file. Class files are made before the screen that lists them is shown, and NameManager runs
// after Start and before General Management is shown. Table rows set up their own starting point,
// so a row does not depend on where the one before it ended. Settings, user role, options window
// handlers and free space probe are shared by the whole program, so a test that replaces a handler
// or probe puts it back.
class ManageScreensTest : public ManageAppTest {
  protected:
    // A manager who needs no password, so General Management opens without dialogs.
    void NameManager() {
        // Changes the settings in memory; nothing is written to the management file here.
        records::WorkstationValues& values = records::ManagementSettings().m_workstation;
        values.manager = "Ann Lee";
        values.pInit = 1;
        values.pFlag = 1;
    }
    // The cast to a reference throws if another kind of screen is up, so call this, and List()
    // which relies on it, after a class choice (5112 or 5115) has been shown.
    CManageClassLogonScr& Choice() { return dynamic_cast<CManageClassLogonScr&>(*Screen()); }
    QListWidget& List() { return *qobject_cast<QListWidget*>(Choice().List()); }
    // The menu bar as "File: Item=ID | - | ...; Edit: ...", mnemonics left out.
    std::string MenuBarText() {
        // An item's text goes in as it stands, with its tab and shortcut, which is why the
        // expected strings hold "\t"; the mnemonic sign is taken out of the popup titles alone.
        // The number after "=" is the command ID kept in the action's data, and an item without
        // data would read "=0".
        std::string text;
        for (QAction* popup : m_app->MainFrame()->MenuBar()->actions()) {
            // An action on the bar that opens no popup has no items to list.
            if (!popup->menu()) continue;
            if (!text.empty()) text += "; ";
            text += popup->text().remove('&').toStdString() + ":";
            bool first = true;
            for (QAction* item : popup->menu()->actions()) {
                text += first ? " " : " | ";
                first = false;
                text += item->isSeparator() ? std::string("-")
                                            : item->text().toStdString() + "=" +
                                                  std::to_string(item->data().toInt());
            }
        }
        return text;
    }
};

// How a move is asked for.
enum class By { kClick, kMenu, kKey };
// The meaning of what depends on by, so the two must be changed together: a Qt key under kClick
// would be looked up as a control ID.
struct Move {
    int from;
    By by;
    int what;  // control ID, command ID or Qt key
    int to;
    int menu;  // the frame menu of the screen reached
};

// The same command can lead to different places. Clicking kCmdExitManagement goes from 5111 out to
// 5105, from 5112 one step back to 5110, and from 5115 back to 5111. A new row needs the target
// for its own starting screen and not one copied from a neighbour.
const Move kMoves[] = {
    {5110, By::kClick, kCmdClassManagement, 5112, kMenuClassLogon},
    {5110, By::kClick, kCmdExitManagement, 5105, kMenuStartup},
    {5110, By::kClick, kCmdGeneralManagement, 5111, kMenuGeneralManagement},
    {5110, By::kMenu, kCmdGeneralManagement, 5111, kMenuGeneralManagement},
    {5110, By::kMenu, kCmdClassManagement, 5112, kMenuClassLogon},
    {5110, By::kMenu, kCmdExitManagement, 5105, kMenuStartup},
    {5111, By::kClick, kCmdGeneralRecords, 5114, kMenuGeneralRecords},
    {5111, By::kClick, kCmdClassManagementGeneral, 5115, kMenuClassLogonGeneral},
    {5111, By::kClick, kCmdExitGeneralManagement, 5110, kMenuManagement},
    {5111, By::kClick, kCmdExitManagement, 5105, kMenuStartup},
    {5111, By::kMenu, kCmdGeneralRecords, 5114, kMenuGeneralRecords},
    {5111, By::kMenu, kCmdClassManagementGeneral, 5115, kMenuClassLogonGeneral},
    {5111, By::kMenu, kCmdExitGeneralManagement, 5110, kMenuManagement},
    // Escape released on General Management leaves management altogether.
    {5111, By::kKey, Qt::Key_Escape, 5105, kMenuStartup},
    {5112, By::kClick, kCmdExitManagement, 5110, kMenuManagement},
    {5112, By::kKey, Qt::Key_Escape, 5110, kMenuManagement},
    {5112, By::kMenu, kCmdExitClassManagement, 5105, kMenuStartup},
    {5115, By::kClick, kCmdExitManagement, 5111, kMenuGeneralManagement},
    {5115, By::kKey, Qt::Key_Escape, 5111, kMenuGeneralManagement},
    {5115, By::kMenu, kCmdExitClassManagement, 5105, kMenuStartup},
    {5113, By::kMenu, kCmdCloseClass, 5112, kMenuClassLogon},
    {5113, By::kMenu, kCmdExitManagement, 5105, kMenuStartup},
    {5116, By::kMenu, kCmdCloseClass, 5115, kMenuClassLogonGeneral},
    {5116, By::kMenu, kCmdExitManagement, 5105, kMenuStartup},
    {5114, By::kMenu, kCmdCloseClass, 5111, kMenuGeneralManagement},
    {5114, By::kMenu, kCmdExitManagement, 5105, kMenuStartup},
};

TEST_F(ManageScreensTest, EachButtonMenuCommandAndKeyLeadsToItsScreenAndMenu) {
    Start();
    NameManager();
    for (const Move& move : kMoves) {
        // Names the row in a failure message, with by as a number: 0 for a click, 1 for a menu
        // command, 2 for a key.
        SCOPED_TRACE(::testing::Message()
                     << move.from << " by " << static_cast<int>(move.by) << " " << move.what);
        // Each row begins by showing its own screen, because the row before has just left for
        // another one.
        Show(move.from);
        switch (move.by) {
            case By::kClick:
                Click(move.what);
                break;
            case By::kMenu:
                Choose(move.what);
                break;
            case By::kKey:
                Key(static_cast<Qt::Key>(move.what));
                break;
        }
        // A move that does not arrive ends the whole test, so the rows after it are not tried.
        ASSERT_TRUE(WaitForScreen(move.to)) << "on " << ScreenId();
        EXPECT_EQ(View().FrameMenuId(), move.menu);
    }
}

TEST_F(ManageScreensTest, EscapeThatClosedADialogDoesNotLeaveGeneralManagement) {
    Start();
    NameManager();
    Show(5111);
    // The release of an Escape whose press went elsewhere (to a dialog it closed) is no
    // Escape of this screen.
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
    // Sent straight to the view without a press before it, as happens when a dialog took the
    // press. Settle follows so that a move which the release had merely queued would still be
    // noticed by the check.
    QCoreApplication::sendEvent(&View(), &release);
    Settle();
    EXPECT_EQ(ScreenId(), 5111);
}

TEST_F(ManageScreensTest, EnteringScreensSetsTheirRolesChartsSettingsAndClass) {
    Start();
    NameManager();
    // Cleared first, so that the 2s found below must come from entering the screen.
    shell::LevelChartChoice().fill(0);
    Show(5110);
    EXPECT_EQ(shell::UserRole(), shell::kRoleStartUp);
    for (const int choice : shell::LevelChartChoice()) EXPECT_EQ(choice, 2);

    // Coming back from a class, General Management puts the management settings in force and
    // makes the class in use the General records.
    records::CurrentClass().m_name = "Room 5";
    // The class and both settings get values that differ from the expected result. With 7 in the
    // current settings and 1 in the management settings, reading 1 afterwards shows which way the
    // values were taken.
    records::CurrentClass().m_fileName = "class100.dxm";
    records::CurrentSettings().m_values.spaces[0] = 7;
    records::ManagementSettings().m_values.spaces[0] = 1;
    Show(5111);
    EXPECT_EQ(shell::UserRole(), shell::kRoleGeneralManager);
    EXPECT_EQ(records::CurrentSettings().m_values.spaces[0], 1);
    EXPECT_EQ(records::CurrentClass().m_name, "GENERAL");
    EXPECT_TRUE(records::CurrentClass().m_isGeneral);

    // General Management has just left the role at kRoleGeneralManager, so this also shows that
    // the class choice changes it and does not merely keep what it finds.
    Show(5115);
    EXPECT_EQ(shell::UserRole(), shell::kRoleStartUp) << "the role after the list was filled";
}

// The menus as the frame shows them on each screen.
struct MenuCase {
    int screen;
    const char* menu;
};
// These pieces are written in the form MenuBarText produces and are compared character by
// character, so a changed separator, shortcut or command ID in the program has to be changed here
// too.
const char* const kEditItems =
    "Edit: Undo\tCtrl+Z=57643 | - | Cut\tCtrl+X=57635 | Copy\tCtrl+C=57634 | "
    "Paste\tCtrl+V=57637 | - | Speak\tCtrl+T=32809";
const char* const kHelp =
    "Help: Introduction to Dravimox=32843 | Introduction to Posture=32844 | Correct Posture "
    "VR=32845 | Introduction to Fingers=32846 | - | Using Dravimox\tF1=32848 | More "
    "Information=32849 | - | About Dravimox...=57664";
// Differs from kHelp in its second group: F1 belongs to "About Management" (32850) here, and
// "Using Dravimox" keeps its command 32848 but loses the key.
const char* const kManagementHelp =
    "Help: Introduction to Dravimox=32843 | Introduction to Posture=32844 | Correct Posture "
    "VR=32845 | Introduction to Fingers=32846 | - | About Management\tF1=32850 | Using "
    "Dravimox=32848 | More Information=32849 | - | About Dravimox...=57664";
// Shared by the two class screens (5113, 5116) and the General records (5114).
const char* const kRosterFile =
    "File: Close Class=32878 | - | Page Setup...=57606 | Printing Font...=32807 | - | Exit "
    "Management=32856 | - | Connect to WWW=32803 | - | Exit=57665";

// Puts the popups together with the same "; " that MenuBarText uses: "File: Exit=1" and "Help:
// About=2" become "File: Exit=1; Help: About=2". No separator goes in while the text is still
// empty, so the result does not begin with one.
std::string Join(std::initializer_list<std::string> parts) {
    std::string text;
    for (const std::string& part : parts) text += (text.empty() ? "" : "; ") + part;
    return text;
}

TEST_F(ManageScreensTest, EachScreenPutsUpItsMenuWithItsItemsAndCommands) {
    Start();
    NameManager();
    // Expected on both class choices, 5112 and 5115; the menu does not depend on the way in.
    const std::string classLogon =
        Join({"File: New Class=32875 | Open Class...\tCtrl+O=32876 | - | Exit Class "
              "Management=32877 | - | Connect to WWW=32803 | - | Exit=57665",
              kEditItems, kHelp});
    // The class screens add two items to the Edit popup. They are appended with " | - | " because
    // they follow a separator inside the same popup; Join's "; " would start a new one.
    const std::string manageClass = Join(
        {kRosterFile, std::string(kEditItems) + " | - | Class Name...=32879 | Password...=32881",
         "Management: Class Options...=32886 | - | Skill Checks...=32887 | - | Typing "
         "Tests...=32888 | - | Class Reports...=32889",
         kManagementHelp});
    const std::pair<int, std::string> kCases[] = {
        {5110, Join({"File: General Management=32854 | Class Management=32855 | - | Exit "
                     "Management=32856 | - | Connect to WWW=32803 | - | Exit=57665",
                     kEditItems, kHelp})},
        {5111,
         Join({"File: Page Setup...=57606 | Printing Font...=32807 | - | Connect to WWW=32803 "
               "| - | Log File Errors...=32890 | Show Filenames...=32891 | WinNT Sound "
               "Adjustment...=32795 | - | Exit General Management=32857 | - | Exit=57665",
               "Edit: Speak\tCtrl+T=32809 | - | Manager Name...=32858 | Manager "
               "Password...=32859",
               "Management: Set Management Access Key...=32860 | - | Show Management "
               "Directory...=32861 | Create Management Directory...=32862 | Choose Management "
               "Directory...=32863 | Update Local Management Directory...=32864 | - | Set Help "
               "Viewer...=32896 | - | General Options...=32865 | - | Skill Checks...=32868 | - | "
               "Typing Tests...=32869 | - | Class Management...=32895 | Enrolment "
               "Control...=32866 | Get Class Password...=32870 | Delete Class...=32871 | - | "
               "General Records...=32894 | Get Student Password...=32872 | View Student "
               "Report...=32873 | Delete Student Record...=32874",
               kManagementHelp})},
        {5112, classLogon},
        {5115, classLogon},
        {5113, manageClass},
        {5116, manageClass},
        {5114,
         Join({kRosterFile, kEditItems, "Management: General Reports...=32889", kManagementHelp})},
    };
    for (const auto& [screen, menu] : kCases) {
        Show(screen);
        // Comparing the whole bar as one string catches a missing item, an extra one and a wrong
        // order alike. A mismatch is recorded and the other screens are still compared.
        EXPECT_EQ(MenuBarText(), menu) << screen;
    }
}

TEST_F(ManageScreensTest, TheClassChoiceListsClassesAndShowsFileNamesWhenAsked) {
    MakeClass("class100.dxm", "Banana");
    MakeClass("class101.dxm", "apple");
    MakeClass("class102.dxm", "Berry");
    // An empty file still gets a line. Its text starts with a space, which puts it ahead of the
    // names, and it carries the file name even while showing file names is off.
    WriteFile(Management() / "class103.dxm", "");  // exists but is empty
    Start();
    Show(5112);
    std::vector<std::string> shown;
    for (int i = 0; i < List().count(); ++i) shown.push_back(platform::ListText(&List(), i));
    // The names sort without regard to case: by character codes "Banana" and "Berry" would both
    // come before "apple".
    EXPECT_EQ(shown, std::vector<std::string>(
                         {" Unusable file  [class103.dxm]", "apple", "Banana", "Berry"}));

    records::ManagementSettings().m_workstation.showFileNames = 1;
    Show(5115);
    EXPECT_EQ(platform::ListText(&List(), 1), "apple  [class101.dxm]");
    EXPECT_EQ(platform::ListText(&List(), 2), "Banana  [class100.dxm]");
}

// The class choice's keys: a list of "apple", "Banana", "Berry", "cherry".
struct KeyCase {
    int selected;  // before the key; -1 none
    int key;       // program key code
    int expected;
};
// A letter search begins after the selected line and wraps around. From Banana (1) 'b' finds Berry
// (2); from Berry it passes cherry (3) and apple (0) and comes back to Banana (1). When nothing
// matches, the selection stays where it was. Code 13 is left out because it opens the selected
// class and would leave the screen in the middle of the table.
const KeyCase kKeyCases[] = {
    {-1, 31, 0},               // Down with nothing selected takes the first line
    {0, 31, 1},   {3, 31, 3},  // Down at the last line stays
    {-1, 30, -1},              // Up with nothing selected does nothing
    {2, 30, 1},   {0, 30, 0},
    {-1, 'b', 1}, {1, 'b', 2},  // the next line that begins with the letter, any case
    {2, 'B', 1},                // and round to the top
    {3, 'a', 0},  {0, 'z', 0},  // nothing begins with it
    {1, 8, 1},    {1, 28, 1},
    {1, 29, 1},   {1, 32, 1},
};

TEST_F(ManageScreensTest, KeysMoveTheClassChoiceWithoutEnablingOpenClass) {
    // The files are numbered in an order that differs from the sorted one, so the positions in
    // kKeyCases hold only if the list goes by class name.
    int number = 100;
    for (const char* name : {"Banana", "apple", "cherry", "Berry"})
        MakeClass("class" + std::to_string(number++) + ".dxm", name);
    Start();
    Show(5112);
    QWidget* open = Item(kIdcOpenClass);
    for (const KeyCase& c : kKeyCases) {
        platform::ListSetCurrent(&List(), c.selected);
        // Qt keeps the current line and the selection apart, so a row that starts from none has
        // the selection cleared as well.
        if (c.selected < 0) List().clearSelection();
        // The screen answers 0 for each key in the table, whether or not the selection moves.
        EXPECT_EQ(Choice().OnScreenKey(c.key, 1, 0), 0);
        EXPECT_EQ(platform::ListCurrent(&List()), c.expected)
            << "from " << c.selected << " key " << c.key;
        EXPECT_FALSE(open->isEnabled()) << "a key selection is no notification of the list";
    }
    // A click on a line is one.
    List().clearSelection();
    // The rectangle is in the viewport's coordinates and the viewport is the widget that takes a
    // list's mouse events, so the click has to be sent there and not to the list itself.
    const QRect line = List().visualItemRect(List().item(2));
    QTest::mouseClick(List().viewport(), Qt::LeftButton, {}, line.center());
    EXPECT_EQ(platform::ListCurrent(&List()), 2);
    EXPECT_TRUE(open->isEnabled());
}

TEST_F(ManageScreensTest, EnterOpensOnlyASelectedClassAndAnEmptyChoiceStillOffersNewAndCancel) {
    Start();
    Show(5112);
    EXPECT_EQ(List().count(), 0);
    EXPECT_FALSE(Item(kIdcOpenClass)->isEnabled());
    // Code 13 is Enter. With no line to open, it must leave the screen as it is.
    Choice().OnScreenKey(13, 1, 0);
    Settle();
    EXPECT_EQ(ScreenId(), 5112);
    EXPECT_TRUE(Enabled(kCmdNewClass));
    // The program is stopped before the class is made, so the second run finds the file when it
    // fills its list.
    Stop();

    MakeClass("class100.dxm", "Open Room");
    Start();
    Show(5112);
    Choice().OnScreenKey(31, 1, 0);
    Choice().OnScreenKey(13, 1, 0);
    ASSERT_TRUE(WaitForScreen(5113));
    EXPECT_EQ(records::CurrentClass().m_name, "Open Room");
    EXPECT_EQ(shell::UserRole(), shell::kRoleClassManager);
}

TEST_F(ManageScreensTest, WhileTheOptionsWindowIsOpenTheExitsCloseItAndStay) {
    Start();
    NameManager();
    // The view's Done reaches the options window through its handlers: count the closings.
    int done = 0;
    // The handler merely counts and reports success; no options window exists in this test, so the
    // open state is set by hand below.
    shell::SetOptionsWindowHandlers({nullptr, [&](shell::CDravimoxView&, bool) {
                                         ++done;
                                         return true;
                                     }});
    // The handler refers to the local done, so it must be gone before done is. Declared later,
    // this object is destroyed first, also when a failed ASSERT leaves the test early.
    struct HandlersReset {
        ~HandlersReset() { shell::SetOptionsWindowHandlers({}); }
    } handlersReset;
    for (const auto& [screen, command] : {std::pair{5111, kCmdExitManagement},
                                          {5111, kCmdExitGeneralManagement},
                                          {5113, kCmdCloseClass},
                                          {5114, kCmdExitManagement},
                                          {5116, kCmdCloseClass}}) {
        // The screen is shown first: a switch itself would close the open window.
        Show(screen);
        OptionsWindowOpen() = kOptionsWindowIsOpen;
        const int before = done;
        Choose(command);
        Settle();
        // Exactly one closing for each command: none would mean the exit ignored the window, two
        // that it was asked to close twice.
        EXPECT_EQ(done, before + 1) << command << " on " << screen;
        EXPECT_EQ(ScreenId(), screen);
        // Put back before the next round's Show, which would otherwise take the window for open,
        // close it and add to the count.
        OptionsWindowOpen() = 0;
    }

    // The close picture asks Done when its button is among the frame's windows.
    Show(5111);
    // A bare window with the Done button's ID is enough, since the close picture looks for that
    // ID. The open state is 0 here, so it is the button's presence that turns the exit into a
    // Done.
    auto* doneButton = new platform::Window(m_app->MainFrame(), kCmdCloseOptionsWindow);
    const int before = done;
    Click(kCmdExitGeneralManagement);
    ASSERT_TRUE(QTest::qWaitFor([&] { return done == before + 1; }, kWaitMs));
    Settle();
    EXPECT_EQ(ScreenId(), 5111);
    // Deleting it also takes it off the frame's children, so the frame will not delete it again,
    // and the same click now leaves the screen.
    delete doneButton;
    Click(kCmdExitGeneralManagement);
    EXPECT_TRUE(WaitForScreen(5110));
}

// Each option has a pair of pictures, one for on and one for off, with one of the two visible at a
// time. The visible picture tells the option's present value, and clicking it brings up the other.
class CheckPicturesTest : public ManageScreensTest {
  protected:
    // False for a picture that is hidden and for one that does not exist, so a false result alone
    // does not prove that the screen has the picture.
    bool Shown(int id) {
        QWidget* picture = Item(id);
        return picture && picture->isVisible();
    }
    // Reads the file afresh on each call, so it gives what has been saved and not what is in
    // memory.
    std::string Stored(const char* key) {
        return KeyValue(ReadFile(Management() / "DRAVIMOX.DXP"), key);
    }
};

TEST_F(CheckPicturesTest, ClickingAPictureTurnsItsOptionOverAndSavesIt) {
    Start();
    NameManager();
    Show(5111);
    EXPECT_TRUE(Shown(kIdcShowNamesOff));
    EXPECT_FALSE(Shown(kIdcShowNamesOn));
    EXPECT_TRUE(Shown(kIdcLogErrorsOn));
    EXPECT_FALSE(Shown(kIdcLogErrorsOff));

    // The container passes the click on to the screen as a posted command.
    const auto toggle = [this](int clicked, int other) {
        Click(clicked);
        // Waits for both halves of the swap; a moment with both pictures visible, or neither, does
        // not count.
        return QTest::qWaitFor([&] { return Shown(other) && !Shown(clicked); }, kWaitMs);
    };
    ASSERT_TRUE(toggle(kIdcShowNamesOff, kIdcShowNamesOn));
    EXPECT_EQ(records::ManagementSettings().m_workstation.showFileNames, 1);
    EXPECT_EQ(Stored("SHOWFILENAMES"), "1");

    ASSERT_TRUE(toggle(kIdcLogErrorsOn, kIdcLogErrorsOff));
    EXPECT_EQ(Stored("LOGERRORS"), "0");
    ASSERT_TRUE(toggle(kIdcShowNamesOn, kIdcShowNamesOff));
    EXPECT_EQ(Stored("SHOWFILENAMES"), "0");
}

// A save that fails: a full disk, or a file that cannot be written (the side file's name is
// taken by a folder, which stops the write whoever runs the test).
struct SaveFailure {
    // clicked must be the picture visible while file names are hidden and errors are logged, as
    // the test sets that state before each row.
    int clicked;
    bool diskFull;
    const char* shown;
};
// The full disk texts name the step that failed, so they differ by picture; the text for a file
// that cannot be written names no step.
const SaveFailure kSaveFailures[] = {
    {kIdcShowNamesOff, true, "[Process: mgr show names -- Error: 112]"},
    {kIdcLogErrorsOn, true, "[Process: mgr hide errors -- Error: 112]"},
    {kIdcShowNamesOff, false, "Unable to save updated management files."},
};

TEST_F(CheckPicturesTest, AFailedSaveIsReportedAndTheNewValueStays) {
    Start();
    NameManager();
    for (const SaveFailure& c : kSaveFailures) {
        // Set back for each row because a failed save leaves the new value in memory. Without this
        // the third row would start with file names already on and kIdcShowNamesOff hidden.
        records::ManagementSettings().m_workstation.showFileNames = 0;
        records::ManagementSettings().m_workstation.logErrors = 1;
        Show(5111);
        const std::string before = ReadFile(Management() / "DRAVIMOX.DXP");
        fs::path blocker = Management() / "DRAVIMOX.ZXP";
        if (c.diskFull) {
            records::SetFreeSpaceProbe([](const std::string&) { return uint64_t{0}; });
        } else {
            // A side file may be there already, and a folder cannot be created over a file of the
            // same name.
            fs::remove(blocker);
            fs::create_directory(blocker);
        }
        // The answer is scripted before the click, so that it is ready when the message appears.
        m_script.OnText(c.shown).Press(kIdOk);
        Click(c.clicked);
        EXPECT_TRUE(QTest::qWaitFor([&] { return m_script.WasShownText(c.shown); }, kWaitMs))
            << c.shown;
        // The management file must be the same byte for byte: a save that fails may not leave it
        // half written.
        EXPECT_EQ(ReadFile(Management() / "DRAVIMOX.DXP"), before);
        const records::WorkstationValues& values = records::ManagementSettings().m_workstation;
        // Logging goes from 1 to 0 and showing file names from 0 to 1, so each row checks the
        // value its own picture changes.
        EXPECT_EQ(c.clicked == kIdcLogErrorsOn ? values.logErrors : values.showFileNames,
                  c.clicked == kIdcLogErrorsOn ? 0 : 1);
        // An empty function takes the probe away and the folder is removed; either one left behind
        // would make the next row fail for the wrong reason. The checks above are not fatal, so
        // this is reached even when one of them fails.
        records::SetFreeSpaceProbe({});
        fs::remove_all(blocker);
    }
}

TEST_F(CheckPicturesTest, TheEllipsisButtonsShowWhatTheOptionsDialogLeftStored) {
    Start();
    NameManager();
    // The options' own dialogs, answered so that they change the value.
    m_script.OnDialog(kIddShowFilenames).Check(kIdcChoiceSecond).Press(kIdOk);
    // The first choice turns logging off, while for file names it is the second choice that turns
    // showing on. Both differ from the starting values, so the pictures have to change.
    m_script.OnDialog(kIddLogFileErrors).Check(kIdcChoiceFirst).Press(kIdOk);
    Show(5111);
    Click(kIdcShowNamesMore);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Shown(kIdcShowNamesOn); }, kWaitMs));
    Click(kIdcLogErrorsMore);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Shown(kIdcLogErrorsOff); }, kWaitMs));
    EXPECT_FALSE(Shown(kIdcLogErrorsOn));
}

TEST_F(CheckPicturesTest, TheSmallDisplayHasNoPicturesAndItsMenuStillOffersTheOptions) {
    // Has to be set before Start, so that the program comes up with the small display.
    shell::testing::ScopedEnv screen("DRAVIMOX_SCREEN", "640x480");
    Start();
    NameManager();
    Show(5111);
    for (const int id : {kIdcShowNamesOff, kIdcShowNamesOn, kIdcLogErrorsOff, kIdcLogErrorsOn,
                         kIdcFrameBarTop, kIdcShowNamesMore})
        EXPECT_EQ(Item(id), nullptr) << id;
    // Must cope with a screen that has none of the pictures it would show or hide.
    dynamic_cast<CManageGenScr&>(*Screen()).ShowCheckPictures();
    EXPECT_NE(MenuBarText().find("Log File Errors...=32890 | Show Filenames...=32891"),
              std::string::npos);
}

}  // namespace
}  // namespace management::testing
