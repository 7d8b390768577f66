// Classes in the real program: making a new class (its file, its folder with copies of the
// passage indexes, its roster), opening one from the class choices with its password, and
// renaming it or changing its password, with what each leaves on disk.
#include "management/manage/class_commands.h"

#include <QListWidget>

#include "management/manage/manage_screens.h"
#include "management/manage/tests/manage_test_support.h"
#include "platform/core/filesystem.h"
#include "platform/ui/controls.h"
#include "resources/ids/controls.h"
#include "resources/ids/dialogs.h"
#include "shell/elements/talking_buttons.h"
#include "shell/utility/data_folders.h"

namespace management::testing {
namespace {

using platform::kIdCancel;
using platform::kIdOk;
using platform::testing::ModalScript;

// New Class and Class Name both answer a refused name with this text.
constexpr const char* kNameUsed = "That class name is already used. Enter another.";
// After this message the password dialog comes up again within the same command, so a test queues
// both answers before it sends the command.
constexpr const char* kWrongPassword = "That password is incorrect. Try again.";

// Each test queues its answers in m_script before it sends the command, since a modal dialog holds
// the command until it is answered. What the command did is then read from three places: the class
// file on disk, the current class in memory and the screen shown. The failure tests need them
// apart, because a failed save can leave memory and disk different.
class ClassCommandsTest : public ManageAppTest {
  protected:
    std::string ClassFile(const std::string& name) { return ReadFile(Management() / name); }
    // The file is read again at each call, so the value is what was last saved, whatever the class
    // in memory holds.
    std::string Value(const std::string& file, const char* key) {
        return KeyValue(ClassFile(file), key);
    }
    // A click on the line of the class choice's list, as the manager chooses a class.
    void SelectLine(int line) {
        // The cast by reference throws std::bad_cast when another screen is up, while a list of
        // another type gives a null pointer, which the next check reports.
        auto* list =
            qobject_cast<QListWidget*>(dynamic_cast<CManageClassLogonScr&>(*Screen()).List());
        // A fatal assertion in a helper leaves only the helper: the calling test is marked as
        // failed but goes on.
        ASSERT_NE(list, nullptr);
        // The click goes to the viewport because item rectangles are given in its coordinates. The
        // check that follows makes sure that it landed on the wanted line.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(line)).center());
        ASSERT_EQ(platform::ListCurrent(list), line);
    }
    // Queues the name dialog and then one of two password paths. An empty password ticks the
    // no-password box, after which no second entry is asked for, so two dialogs are answered; with
    // a password such as "abcd" there are three. It sends no command itself, so call it before the
    // click or menu choice.
    void AnswerNewClass(ModalScript& script, const std::string& name, const std::string& password) {
        script.OnDialog(kIddTeacherEntry).Type(kIdcFirstName, name).Press(kIdOk);
        if (password.empty()) {
            script.OnDialog(kIddClassNewPassword).Check(kIdcNoPassword).Press(kIdOk);
            return;
        }
        script.OnDialog(kIddClassNewPassword).Type(kIdcPassword, password).Press(kIdOk);
        script.OnDialog(kIddClassPasswordVerify).Type(kIdcPassword, password).Press(kIdOk);
    }
    // Makes later saves fail in one of two ways. With an empty argument every path reports zero
    // free bytes, which gives the disk-full errors. With a name such as "class102.Zxm" a folder
    // takes the place of the side file that a save writes, which gives the other save errors. Both
    // last until undone, so a test that goes on to another failure must first reset the probe or
    // remove the folder.
    void FailSaves(const std::string& sideFile) {
        if (sideFile.empty()) {
            records::SetFreeSpaceProbe([](const std::string&) { return uint64_t{0}; });
        } else {
            fs::create_directory(Management() / sideFile);
        }
    }
    // Joins the two texts so that one comparison covers both, as in "Class: Room 6 / Class. Room
    // 6". If the item is missing or is another kind of button the result is "(none)", which fails
    // the comparison instead of crashing.
    std::string NameButton() {
        auto* button = dynamic_cast<shell::CBitmapTextButton*>(Item(kCmdStudentInfo));
        return button ? button->Caption() + " / " + button->SpokenText() : "(none)";
    }
};

TEST_F(ClassCommandsTest, NewClassMakesTheClassFileAndFolderThenShowsItsRoster) {
    Start();
    // Both indexes are read before the command, to be compared in full with the copies in the
    // class folder.
    const std::string skills = ReadFile(Management() / "SKILLIDX.DXI");
    const std::string tests = ReadFile(Management() / "TESTIDX.DXI");
    ASSERT_FALSE(skills.empty());
    // The two settings are made to differ first, so a 1 found afterwards can only have come from
    // the management settings.
    records::ManagementSettings().m_values.spaces[0] = 1;
    records::CurrentSettings().m_values.spaces[0] = 0;

    Show(kScreenClassLogon);
    AnswerNewClass(m_script, "Room 5", "abcd");
    // This class is made with the screen's button and the next one with the menu command, so both
    // ways in are covered.
    Click(kIdcNewClass);
    ASSERT_TRUE(WaitForScreen(kScreenManageClass));
    EXPECT_EQ(shell::UserRole(), shell::kRoleClassManager);
    EXPECT_EQ(Value("class100.dxm", "NAME"), "Room 5");
    EXPECT_EQ(Value("class100.dxm", "PASSWORD"), "abcd");
    // The flag is 0 for a class with a password and 1 for one without, as Room 6 shows below.
    EXPECT_EQ(Value("class100.dxm", "PASSWORDFLAG"), "0");
    EXPECT_EQ(Value("class100.dxm", "ENROLLMENT"), "1");
    EXPECT_EQ(ReadFile(Management() / "class100" / "SKILLIDX.DXI"), skills);
    EXPECT_EQ(ReadFile(Management() / "class100" / "TESTIDX.DXI"), tests);
    EXPECT_FALSE(platform::IsReadOnly(ManagementFolder() + "class100/SKILLIDX.DXI"));
    // The class and the settings in force are the management settings.
    EXPECT_EQ(records::CurrentSettings().m_values.spaces[0], 1);
    EXPECT_EQ(records::CurrentClass().Settings().m_values.spaces[0], 1);
    EXPECT_EQ(records::CurrentClass().m_fileName, "class100.dxm");
    EXPECT_EQ(shell::GetDirectoryPath(shell::kDirCurrentClass), ManagementFolder() + "class100/");

    // The next class from the general manager's choice takes the next number, and its roster.
    Show(kScreenClassLogonGeneral);
    AnswerNewClass(m_script, "Room 6", "");
    Choose(kCmdNewClass);
    ASSERT_TRUE(WaitForScreen(kScreenManageClassGeneral));
    EXPECT_EQ(Value("class101.dxm", "NAME"), "Room 6");
    EXPECT_EQ(Value("class101.dxm", "PASSWORDFLAG"), "1");
    EXPECT_TRUE(fs::is_directory(Management() / "class101"));
}

TEST_F(ClassCommandsTest, TheEnrolmentPolicyGivesANewClassItsEnrolment) {
    Start();
    // Policies 0 and 1 both enrol the new class; only 2 writes "0".
    const std::pair<int, const char*> kPolicies[] = {{0, "1"}, {1, "1"}, {2, "0"}};
    // Counts in step with the classes made: the first takes class100.dxm, then class101.dxm and
    // class102.dxm, so each round reads the file it has just caused.
    int number = 100;
    for (const auto& [policy, enrolment] : kPolicies) {
        records::ManagementSettings().m_workstation.enrollment = policy;
        Show(kScreenClassLogon);
        // Every round needs a name of its own, since a name already used would be refused.
        AnswerNewClass(m_script, "Policy " + std::to_string(policy), "");
        Choose(kCmdNewClass);
        ASSERT_TRUE(WaitForScreen(kScreenManageClass));
        EXPECT_EQ(Value("class" + std::to_string(number++) + ".dxm", "ENROLLMENT"), enrolment)
            << "policy " << policy;
    }
}

TEST_F(ClassCommandsTest, ANameInUseOrGeneralIsRefusedAndAnotherCaseIsANewName) {
    MakeClass("class100.dxm", "Room 5");
    Start();
    Show(kScreenClassLogon);
    // All three refusals and the accepted name belong to the one command sent below, as the name
    // dialog returns after each message. "Room 5" is refused for matching exactly, while "general"
    // is refused in any letter case. So "room 5" passes, and takes class101.dxm because
    // class100.dxm exists.
    for (const char* refused : {"Room 5", "general", "GENERAL"}) {
        m_script.OnDialog(kIddTeacherEntry).Type(kIdcFirstName, refused).Press(kIdOk);
        m_script.OnText(kNameUsed).Press(kIdOk);
    }
    AnswerNewClass(m_script, "room 5", "");
    Choose(kCmdNewClass);
    ASSERT_TRUE(WaitForScreen(kScreenManageClass));
    EXPECT_EQ(Value("class101.dxm", "NAME"), "room 5");
}

TEST_F(ClassCommandsTest, CancellingNewClassWritesNothingAndLeavesNoClass) {
    Start();
    Show(kScreenClassLogon);
    // Taken with the screen already up, so files written by starting or by showing it do not count
    // as a difference.
    const std::vector<std::string> before = FilesBelow(Management());
    m_script.OnDialog(kIddTeacherEntry).Press(kIdCancel);
    Choose(kCmdNewClass);
    // The second attempt stops one dialog later, when a name has already been entered. The empty
    // current class below shows that this name was not kept.
    m_script.OnDialog(kIddTeacherEntry).Type(kIdcFirstName, "Room 5").Press(kIdOk);
    m_script.OnDialog(kIddClassNewPassword).Press(kIdCancel);
    Choose(kCmdNewClass);
    Settle();
    EXPECT_EQ(FilesBelow(Management()), before);
    EXPECT_EQ(records::CurrentClass().m_name, "");
    EXPECT_EQ(records::CurrentClass().m_fileName, "");
    EXPECT_EQ(ScreenId(), kScreenClassLogon);
}

TEST_F(ClassCommandsTest, AFolderThatCannotBeMadeTakesTheClassFileAway) {
    Start();
    Show(kScreenClassLogon);
    // A link to nowhere holds the folder's name.
    fs::create_symlink(Management() / "nowhere", Management() / "class100");
    AnswerNewClass(m_script, "Room 5", "");
    // A link without a target looks absent to a check that follows links, yet making a folder of
    // that name fails. That takes the command past the case of an existing folder and into this
    // error. The class file must not outlast it, or the choice would list a class without a
    // folder.
    const std::string message =
        "The folder or auxiliary files for this class could not be saved. New class was not "
        "created.\r\n[Folder: class100   Error: 183]";
    m_script.OnText(message).Press(kIdOk);
    Choose(kCmdNewClass);
    Settle();
    EXPECT_TRUE(m_script.WasShownText(message));
    EXPECT_FALSE(fs::exists(Management() / "class100.dxm"));
    EXPECT_EQ(ScreenId(), kScreenClassLogon);
}

// The number comes from the class files, not the folders: class100 exists as a folder here, but
// without class100.dxm the number is still free. An existing folder gets no index copies, so the
// missing TESTIDX.DXI brings no message in the first half. In the second half class101 is a new
// folder and the copy is tried.
TEST_F(ClassCommandsTest, AnExistingFolderIsTakenAsItIsAndAFailedIndexCopyIsReported) {
    Start();
    WriteFile(Management() / "class100" / "FILE1000.DX4", "kept");
    fs::remove(Management() / "TESTIDX.DXI");
    Show(kScreenClassLogon);
    AnswerNewClass(m_script, "Room 5", "");
    Choose(kCmdNewClass);
    ASSERT_TRUE(WaitForScreen(kScreenManageClass));
    EXPECT_EQ(FilesBelow(Management() / "class100"), std::vector<std::string>{"FILE1000.DX4"});
    Stop();

    // Without the management folder's TESTIDX.DXI the new folder gets neither index.
    Start();
    Show(kScreenClassLogon);
    AnswerNewClass(m_script, "Room 6", "");
    m_script.OnText("[File: TESTIDX.DXI  Error: 2]").Press(kIdOk);
    Choose(kCmdNewClass);
    // The roster still opens: a failed index copy is only reported, whereas a folder that cannot
    // be made undoes the class.
    ASSERT_TRUE(WaitForScreen(kScreenManageClass));
    EXPECT_TRUE(FilesBelow(Management() / "class101").empty());
}

TEST_F(ClassCommandsTest, AClassFileThatCannotBeWrittenIsReported) {
    Start();
    Show(kScreenClassLogon);
    // Space runs out only after the screen is up, so the save that fails is the new class file's.
    FailSaves("");
    AnswerNewClass(m_script, "Room 5", "");
    m_script.OnText("Disk Full Error").Press(kIdOk);
    Choose(kCmdNewClass);
    Settle();
    // The queued answer matched the heading of the message; this checks that the same run also
    // named a path in the management folder.
    EXPECT_TRUE(m_script.WasShownText("[Process: " + ManagementFolder()));
    EXPECT_FALSE(fs::exists(Management() / "class100.dxm"));
    EXPECT_EQ(ScreenId(), kScreenClassLogon);
}

TEST_F(ClassCommandsTest, TheClassManagersChoiceAsksThePasswordBeforeItWritesTheClass) {
    MakeClass("class100.dxm", "Room 5", "abcd");
    Start();
    Show(kScreenClassLogon);
    const std::string before = ClassFile("class100.dxm");

    SelectLine(0);
    m_script.OnDialog(kIddClassPassword).Press(kIdCancel);
    Click(kIdcOpenClass);
    Settle();
    EXPECT_EQ(ScreenId(), kScreenClassLogon);
    EXPECT_EQ(ClassFile("class100.dxm"), before) << "byte for byte";
    // Rewriting a class file leaves a .Zxm file beside it, so its absence shows that no save took
    // place. After the right password below, its presence shows the opposite.
    EXPECT_FALSE(fs::exists(Management() / "class100.Zxm")) << "nothing was written";

    m_script.OnDialog(kIddClassPassword).Type(kIdcPassword, "abce").Press(kIdOk);
    m_script.OnText(kWrongPassword).Press(kIdOk);
    // The stored password is "abcd", so capitals are accepted, while "abce" was refused for its
    // last letter.
    m_script.OnDialog(kIddClassPassword).Type(kIdcPassword, "ABCD").Press(kIdOk);
    Choose(kCmdOpenClass);
    ASSERT_TRUE(WaitForScreen(kScreenManageClass));
    EXPECT_TRUE(fs::exists(Management() / "class100.Zxm")) << "the class was written back";
    EXPECT_EQ(records::CurrentClass().m_name, "Room 5");

    // The general manager's choice asks no password.
    Show(kScreenClassLogonGeneral);
    SelectLine(0);
    // Return on the list opens the selected class, a third way beside the button and the menu
    // command.
    Key(Qt::Key_Return);
    ASSERT_TRUE(WaitForScreen(kScreenManageClassGeneral));
}

TEST_F(ClassCommandsTest, AClassThatCannotBeReadOrWrittenStaysOnTheChoice) {
    MakeClass("class100.dxm", "Room 5");
    WriteFile(Management() / "class101.dxm", "");
    MakeClass("class102.dxm", "Room 7");
    WriteFile(Management() / "GENERAL.dxm", "<BEGIN>\r\n<NAME>Trap\r\n<END>\r\n");
    Start();
    Show(kScreenClassLogon);
    // The lines: " Unusable file  [class101.dxm]", " Unusable file  [GENERAL.dxm]", "Room 5",
    // "Room 7".
    for (const auto& [line, shown] :
         {std::pair{0, "[File: class101.dxm  Error: -1]"}, {1, "[File: GENERAL.dxm  Error: -1]"}}) {
        SelectLine(line);
        m_script.OnText(shown).Press(kIdOk);
        Choose(kCmdOpenClass);
        Settle();
        EXPECT_EQ(ScreenId(), kScreenClassLogon);
    }
    EXPECT_FALSE(fs::exists(Management() / "GENERAL.Zxm"));

    SelectLine(3);  // Room 7
    FailSaves("class102.Zxm");
    m_script.OnText("Cannot open or create that record.").Press(kIdOk);
    Choose(kCmdOpenClass);
    Settle();
    EXPECT_EQ(ScreenId(), kScreenClassLogon);
    // Loading replaces the current class before the write is tried, and a failed write does not
    // put the earlier one back.
    EXPECT_EQ(records::CurrentClass().m_name, "Room 7") << "loaded, but not opened";

    // The first kind of failure is cleared before the second is set, so the next message can only
    // come from the lack of space.
    fs::remove_all(Management() / "class102.Zxm");
    FailSaves("");
    SelectLine(2);  // Room 5
    // Opening names the process in this message, where a failed save of a new name gives the path
    // of the class file instead.
    m_script.OnText("[Process: mgmt open class -- Error: 112]").Press(kIdOk);
    Choose(kCmdOpenClass);
    Settle();
    EXPECT_EQ(ScreenId(), kScreenClassLogon);
}

TEST_F(ClassCommandsTest, ClassNameAndPasswordRewriteTheClassFile) {
    MakeClass("class100.dxm", "Room 5", "abcd");
    MakeClass("class101.dxm", "Room 6");
    Start();
    Show(kScreenClassLogonGeneral);
    SelectLine(0);
    Choose(kCmdOpenClass);
    ASSERT_TRUE(WaitForScreen(kScreenManageClassGeneral));

    // Another class's name is taken as it is; GENERAL is not.
    m_script.OnDialog(kIddTeacherEntry).Type(kIdcFirstName, "General").Press(kIdOk);
    m_script.OnText(kNameUsed).Press(kIdOk);
    m_script.OnDialog(kIddTeacherEntry).Type(kIdcFirstName, "Room 6").Press(kIdOk);
    Choose(kCmdClassName);
    EXPECT_EQ(Value("class100.dxm", "NAME"), "Room 6");
    EXPECT_EQ(NameButton(), "Class: Room 6 / Class. Room 6");

    const std::string before = ClassFile("class100.dxm");
    m_script.OnDialog(kIddClassNewPassword).Press(kIdCancel);
    Choose(kCmdClassPassword);
    EXPECT_EQ(ClassFile("class100.dxm"), before);
    // The two entries differ only in letter case and are accepted as equal. The second one is
    // saved, which is why the file holds "WXYZ".
    m_script.OnDialog(kIddClassNewPassword).Type(kIdcPassword, "wxyz").Press(kIdOk);
    m_script.OnDialog(kIddClassPasswordVerify).Type(kIdcPassword, "WXYZ").Press(kIdOk);
    Choose(kCmdClassPassword);
    EXPECT_EQ(Value("class100.dxm", "PASSWORD"), "WXYZ");

    // A save that fails names the class file, or says the class was not saved.
    FailSaves("");
    m_script.OnDialog(kIddTeacherEntry).Type(kIdcFirstName, "Room 8").Press(kIdOk);
    m_script.OnText("[Process: " + ManagementFolder() + "class100.dxm -- Error: 112]").Press(kIdOk);
    Choose(kCmdClassName);
    // An empty function takes the zero-space probe away again.
    records::SetFreeSpaceProbe({});
    // The earlier saves left class100.Zxm as a file, and a folder of that name cannot be made
    // until it is gone.
    fs::remove(Management() / "class100.Zxm");
    FailSaves("class100.Zxm");
    m_script.OnDialog(kIddClassNewPassword).Check(kIdcNoPassword).Press(kIdOk);
    m_script.OnText("Unable to save updated class information.").Press(kIdOk);
    Choose(kCmdClassPassword);
    // Neither change reached the disk, so the file still has the last name that was saved, while
    // the class in memory holds both.
    EXPECT_EQ(Value("class100.dxm", "NAME"), "Room 6");
    EXPECT_EQ(records::CurrentClass().m_name, "Room 8") << "the change stays in memory";
    EXPECT_EQ(records::CurrentClass().m_noPassword, 1);
}

}  // namespace
}  // namespace management::testing
