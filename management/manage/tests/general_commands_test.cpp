// General Management's class and record commands in the real program, on a fixture management
// folder: class and record passwords, Choose Class with the General records first, a class
// without its folder, viewing a record's report, and deleting classes and records.
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <QListWidget>

#include "management/manage/tests/manage_test_support.h"
#include "platform/ui/controls.h"
#include "resources/ids/controls.h"
#include "resources/ids/dialogs.h"

namespace management::testing {
namespace {

using platform::kIdCancel;
using platform::kIdOk;

// In these list dialogs the Done button carries the id of Cancel, so closing after finished work
// and giving up arrive as the same command.
constexpr int kDone = kIdCancel;
// The Back button of the record lists. What follows depends on the command: Get Student Password
// returns to the class choice, while View Student Report ends.
constexpr int kBack = 25016;

// Gives the texts in the order shown, so a comparison checks the sorting as well as the contents.
// An empty list gives an empty vector.
std::vector<std::string> Lines(QDialog& dialog) {
    std::vector<std::string> lines;
    QWidget* list = platform::FindItemById(&dialog, kIdcNameList);
    for (int i = 0; i < platform::ListCount(list); ++i)
        lines.push_back(platform::ListText(list, i));
    return lines;
}

// Sets the current line directly, without a mouse click. The test of multiple selection sends real
// clicks instead, because there the Ctrl key matters.
void SelectIn(QDialog& dialog, int line) {
    platform::ListSetCurrent(platform::FindItemById(&dialog, kIdcNameList), line);
}

// The action button has the id of OK in each of these lists, whatever the list is for.
bool ActionEnabled(QDialog& dialog) { return platform::FindItemById(&dialog, kIdOk)->isEnabled(); }

// Two helpers share the work: m_script answers message boxes, and a DialogUser runs its function
// inside a list dialog when that dialog opens. Both must be set up before Choose, which returns
// only when the dialogs are closed. The function therefore has to end with a button that closes
// its dialog. The count in shows tells whether a dialog stayed open or was opened again.
class GeneralCommandsTest : public ManageAppTest {
  protected:
    // Two classes with their records, a class whose folder is gone, and a General record.
    void MakeFixture() {
        MakeClass("class100.dxm", "Room 5", "abcd");
        MakeRecord(Management() / "class100", "FILE1000.DX4", "Ann", "Lee", "pw12");
        MakeRecord(Management() / "class100", "FILE1001.DX4", "Bo", "Day");
        // The last argument leaves out the class folder, so Room 6 has a class file and nothing
        // else.
        MakeClass("class101.dxm", "Room 6", "", false);
        MakeClass("class102.dxm", "Room 7");
        // The General records have a folder but no class file, so lists of classes to delete or to
        // ask passwords for do not show them.
        MakeRecord(Management() / "GENERAL", "FILE1002.DX4", "Cy", "Fox", "cyfx");
    }
    void StartOnGeneralManagement() {
        Start();
        // These values are set after the start and before Show, so the screen is built with them
        // in place.
        records::ManagementSettings().m_workstation.pInit = 1;
        records::ManagementSettings().m_workstation.pFlag = 1;
        Show(kScreenGeneralManagement);
    }
};

TEST_F(GeneralCommandsTest, GetClassPasswordTellsEachClassesPassword) {
    MakeFixture();
    StartOnGeneralManagement();
    m_script.OnText("Password for Room 5 is 'abcd'.").Press(kIdOk);
    m_script
        .OnText(
            "The folder [class101] containing student files for this class could not "
            "be found. Class cannot be used.")
        .Press(kIdOk);
    m_script.OnText("No password has been set for Room 7.").Press(kIdOk);
    DialogUser user(kIddClassListPassword, [](QDialog& dialog) {
        EXPECT_EQ(Lines(dialog), (std::vector<std::string>{"Room 5", "Room 6", "Room 7"}));
        // One message answers each line: Room 5 tells its password, Room 6 is refused for its
        // missing folder and Room 7 has none. A refusal does not stop the lines after it.
        for (const int line : {0, 1, 2}) {
            SelectIn(dialog, line);
            ClickIn(dialog, kIdOk);
            EXPECT_TRUE(dialog.isVisible()) << "the dialog stays for more";
        }
        ClickIn(dialog, kDone);
    });
    Choose(kCmdGetClassPassword);
    EXPECT_EQ(user.shows, 1);
    EXPECT_EQ(records::CurrentClass().m_name, "Room 7") << "the class shown stays loaded";
}

TEST_F(GeneralCommandsTest, WithFileNamesShownTheMessagesNameTheFile) {
    MakeFixture();
    records::ManagementSettings().m_workstation.showFileNames = 1;
    StartOnGeneralManagement();
    records::ManagementSettings().m_workstation.showFileNames = 1;
    // With file names shown, the name in brackets follows the class name after two spaces.
    m_script.OnText("Password for Room 5  [class100.dxm] is 'abcd'.").Press(kIdOk);
    DialogUser user(kIddClassListPassword, [](QDialog& dialog) {
        // Nothing is selected first: the dialog opens with its first line current, which is Room
        // 5.
        ClickIn(dialog, kIdOk);
        ClickIn(dialog, kDone);
    });
    Choose(kCmdGetClassPassword);
}

TEST_F(GeneralCommandsTest, AnEmptyManagementFolderOffersNoClassButTheGeneralRecords) {
    StartOnGeneralManagement();
    // Both lists leave out the General records, so without classes they are empty and their action
    // button is greyed.
    for (const int dialogId : {kIddClassListDelete, kIddClassListPassword}) {
        DialogUser user(dialogId, [](QDialog& dialog) {
            EXPECT_TRUE(Lines(dialog).empty());
            EXPECT_FALSE(ActionEnabled(dialog));
            ClickIn(dialog, kDone);
        });
        Choose(dialogId == kIddClassListDelete ? kCmdDeleteClass : kCmdGetClassPassword);
        EXPECT_EQ(user.shows, 1);
    }
    DialogUser choose(kIddClassListChoose, [](QDialog& dialog) {
        // The class choice for records puts GENERAL first even when there is no class, so there is
        // always a line to act on.
        EXPECT_EQ(Lines(dialog), std::vector<std::string>{"GENERAL"});
        EXPECT_TRUE(ActionEnabled(dialog));
        ClickIn(dialog, kIdCancel);
    });
    Choose(kCmdGetStudentPassword);
    EXPECT_EQ(choose.shows, 1);
}

TEST_F(GeneralCommandsTest, GetStudentPasswordChoosesAClassThenARecordAndBackChoosesAgain) {
    MakeFixture();
    StartOnGeneralManagement();
    m_script.OnText("Password for Cy Fox is 'cyfx'.").Press(kIdOk);
    m_script.OnText("No password has been set for Bo Day.").Press(kIdOk);
    int classChoice = 0;
    DialogUser classes(kIddClassListChoose, [&](QDialog& dialog) {
        EXPECT_EQ(Lines(dialog),
                  (std::vector<std::string>{"GENERAL", "Room 5", "Room 6", "Room 7"}));
        SelectIn(dialog, ++classChoice == 1 ? 0 : 1);
        ClickIn(dialog, kIdOk);
        if (classChoice > 2) ClickIn(dialog, kIdCancel);
    });
    DialogUser records(kIddStudentListPassword, [&](QDialog& dialog) {
        const std::string classText =
            platform::ControlText(platform::FindItemById(&dialog, kIdcText3));
        if (classChoice == 1) {
            EXPECT_EQ(classText, "GENERAL");
            EXPECT_EQ(Lines(dialog), std::vector<std::string>{"Cy Fox"});
            ClickIn(dialog, kIdOk);
            ClickIn(dialog, kBack);
            return;
        }
        EXPECT_EQ(classText, "Room 5");
        // The order goes by last name, Day before Lee, although the first name is shown first. It
        // is neither the order of the files nor that of the first names.
        EXPECT_EQ(Lines(dialog), (std::vector<std::string>{"Bo Day", "Ann Lee"}));
        SelectIn(dialog, 0);
        // Telling a password leaves the list open, so Back still has a dialog to act on.
        ClickIn(dialog, kIdOk);
        ClickIn(dialog, kBack);
    });
    Choose(kCmdGetStudentPassword);
    EXPECT_EQ(classes.shows, 3);
    EXPECT_EQ(records.shows, 2);
    EXPECT_EQ(View().GetDocument()->m_firstName, "Bo") << "the record shown stays loaded";
}

TEST_F(GeneralCommandsTest, ChooseClassRefusesAClassWithoutItsFolderOrFile) {
    MakeFixture();
    // The opposite of Room 6: class103 has its folder, but its class file is empty and cannot be
    // loaded.
    WriteFile(Management() / "class103.dxm", "");
    fs::create_directories(Management() / "class103");
    StartOnGeneralManagement();
    m_script.OnText("The folder [class101] containing").Press(kIdOk);
    m_script.OnText("[File: class103.dxm  Error: -1]").Press(kIdOk);
    DialogUser classes(kIddClassListChoose, [](QDialog& dialog) {
        // GENERAL, " Unusable file  [class103.dxm]", Room 5, Room 6, Room 7.
        SelectIn(dialog, 3);
        ClickIn(dialog, kIdOk);
        SelectIn(dialog, 1);
        ClickIn(dialog, kIdOk);
        // After a class that could not be loaded, only Cancel acts.
        SelectIn(dialog, 2);
        ClickIn(dialog, kIdOk);
        EXPECT_TRUE(dialog.isVisible());
        ClickIn(dialog, kIdCancel);
    });
    Choose(kCmdDeleteStudentRecord);
    // A single opening covers all three tries, so neither refusal closed the dialog and opened it
    // again.
    EXPECT_EQ(classes.shows, 1);
}

TEST_F(GeneralCommandsTest, ViewStudentReportLoadsTheRecordAndAsksForItsReport) {
    MakeFixture();
    StartOnGeneralManagement();
    int reports = 0;
    // The counter stands in for the report, so the test sees only that it was asked for.
    View().BindCommand(kCmdShowReport, [&](const platform::Command&) { ++reports; });
    records::ManagementSettings().m_values.spaces[0] = 1;
    DialogUser classes(kIddClassListChoose, [](QDialog& dialog) {
        SelectIn(dialog, 1);
        ClickIn(dialog, kIdOk);
    });
    DialogUser records(kIddStudentListReport, [](QDialog& dialog) {
        EXPECT_EQ(platform::ControlText(platform::FindItemById(&dialog, kIdcText3)), "Room 5");
        SelectIn(dialog, 1);
        ClickIn(dialog, kIdOk);
    });
    Choose(kCmdViewStudentReport);
    EXPECT_EQ(View().GetDocument()->m_firstName, "Ann");
    // A name in front of :: is looked up without regard to variables, so the local records does
    // not hide the namespace.
    EXPECT_EQ(records::CurrentClass().m_name, "Room 5");
    // The request may arrive after the command has returned, so the test waits for it instead of
    // reading the count at once.
    EXPECT_TRUE(QTest::qWaitFor([&] { return reports == 1; }, kWaitMs));

    // Back ends View Student Report, as Done does.
    DialogUser back(kIddStudentListReport, [](QDialog& dialog) { ClickIn(dialog, kBack); });
    Choose(kCmdViewStudentReport);
    EXPECT_EQ(classes.shows, 2);
    EXPECT_EQ(back.shows, 1);
}

TEST_F(GeneralCommandsTest, DeleteStudentRecordAsksForEachSelectedRecord) {
    MakeFixture();
    StartOnGeneralManagement();
    // Ann's record gets two side files, which must go with it. The check of the folder at the end
    // would show either one left behind.
    WriteFile(Management() / "class100" / "FILE1000.ZX4", "side");
    WriteFile(Management() / "class100" / "FILE1000.XX4", "side");
    // Notes the default button of each message from here on, so it has to exist before the command
    // is sent.
    ModalSpy spy;
    // Each selected record has a question of its own, and No to one does not end the run: Bo Day
    // is kept and Ann Lee is still asked about and deleted.
    m_script.OnText("About to delete the record of 'Bo Day'. Are you sure?").Press(platform::kIdNo);
    m_script.OnText("About to delete the record of 'Ann Lee'. Are you sure?")
        .Press(platform::kIdYes);
    DialogUser classes(kIddClassListChoose, [](QDialog& dialog) {
        SelectIn(dialog, 1);
        ClickIn(dialog, kIdOk);
    });
    DialogUser records(kIddStudentListDelete, [](QDialog& dialog) {
        auto* list = qobject_cast<QListWidget*>(platform::FindItemById(&dialog, kIdcNameList));
        EXPECT_TRUE(ActionEnabled(dialog)) << "the first line is selected";
        // Ctrl+click takes the first line away, and adds the second.
        const auto click = [list](int line) {
            QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier,
                              list->visualItemRect(list->item(line)).center());
        };
        click(0);
        EXPECT_FALSE(ActionEnabled(dialog)) << "nothing selected";
        // The same click selects the first line again, so both lines are selected when the button
        // is pressed.
        click(0);
        click(1);
        ClickIn(dialog, kIdOk);
        EXPECT_EQ(Lines(dialog), std::vector<std::string>{"Bo Day"});
        ClickIn(dialog, kDone);
    });
    Choose(kCmdDeleteStudentRecord);
    EXPECT_EQ(FilesBelow(Management() / "class100"), std::vector<std::string>{"FILE1001.DX4"});
    EXPECT_EQ(spy.defaults, (std::vector<std::string>{"No", "No"}));
}

class DeleteClassTest : public GeneralCommandsTest {
  protected:
    // A class folder as a class leaves it: records with side files, both indexes, a hidden
    // record and a file of another kind.
    void FillClassFolder() {
        const fs::path folder = Management() / "class100";
        // One record name is in small letters, so the deletion has to find records whatever their
        // letter case.
        for (const char* file : {"FILE1000.ZX4", "FILE1000.XX4", "SKILLIDX.DXI", "SKILLIDX.ZXI",
                                 "TESTIDX.DXI", "file1003.dx4"})
            WriteFile(folder / file, "x");
        // The side files of the class file lie beside it in the management folder, not in the
        // class folder, so emptying that folder would miss them.
        WriteFile(Management() / "class100.Zxm", "side");
        WriteFile(Management() / "class100.Xxm", "side");
    }
    void Delete(bool yes, std::function<void(QDialog&)> before = {}) {
        m_script.OnText("About to delete the class of \r\n'Room 5' and all the students.")
            .Press(yes ? platform::kIdYes : platform::kIdNo);
        DialogUser user(kIddClassListDelete, [&](QDialog& dialog) {
            if (before) before(dialog);
            SelectIn(dialog, 0);
            ClickIn(dialog, kIdOk);
            ClickIn(dialog, kDone);
        });
        Choose(kCmdDeleteClass);
    }
};

TEST_F(DeleteClassTest, RemovesExactlyTheClassItsRecordsIndexesAndSideFilesThenItsFolder) {
    MakeFixture();
    FillClassFolder();
    StartOnGeneralManagement();
    char cwd[4096];
    ASSERT_NE(::getcwd(cwd, sizeof cwd), nullptr);
    std::vector<std::string> others = FilesBelow(Management());
    // The expected remainder is every path that does not begin with class100. That drops
    // class100.dxm, its side files and all in the folder, but keeps class101.dxm, so a deletion
    // that takes too much fails as surely as one that takes too little.
    std::erase_if(others, [](const std::string& file) { return file.rfind("class100", 0) == 0; });

    ModalSpy spy;
    Delete(false);
    EXPECT_TRUE(fs::exists(Management() / "class100.dxm")) << "No deletes nothing";

    // This answer is queued before Delete queues its question, though it is shown after it:
    // answers need not be queued in the order of showing.
    m_script.OnText("The class was successfully deleted.").Press(kIdOk);
    Delete(true);
    EXPECT_EQ(FilesBelow(Management()), others);
    // The first message seen is the question that was answered No.
    EXPECT_EQ(spy.defaults.front(), "No");
    char after[4096];
    ASSERT_NE(::getcwd(after, sizeof after), nullptr);
    EXPECT_STREQ(after, cwd) << "the working directory is never changed";
}

TEST_F(DeleteClassTest, AFolderWithOtherFilesStaysAndAMissingFolderIsSkipped) {
    MakeFixture();
    FillClassFolder();
    WriteFile(Management() / "class100" / "notes.txt", "mine");
    // A file with the extension of a record but a leading dot is not taken for one. Like notes.txt
    // it is left alone, and the folder, not being empty, stays with them. The class still counts
    // as deleted.
    WriteFile(Management() / "class100" / ".hidden.dx4", "not a listed record");
    StartOnGeneralManagement();
    m_script.OnText("The class was successfully deleted.").Press(kIdOk);
    Delete(true);
    EXPECT_EQ(FilesBelow(Management() / "class100"),
              (std::vector<std::string>{".hidden.dx4", "notes.txt"}));

    // Room 6 never had its folder.
    m_script.OnText("About to delete the class of \r\n'Room 6'").Press(platform::kIdYes);
    m_script.OnText("The class was successfully deleted.").Press(kIdOk);
    DialogUser user(kIddClassListDelete, [](QDialog& dialog) {
        EXPECT_EQ(Lines(dialog), (std::vector<std::string>{"Room 6", "Room 7"}));
        SelectIn(dialog, 0);
        ClickIn(dialog, kIdOk);
        EXPECT_EQ(Lines(dialog), std::vector<std::string>{"Room 7"}) << "the list is refilled";
        ClickIn(dialog, kDone);
    });
    Choose(kCmdDeleteClass);
    EXPECT_FALSE(fs::exists(Management() / "class101.dxm"));
}

TEST_F(DeleteClassTest, AClassFileThatCannotBeDeletedLeavesEverything) {
    MakeFixture();
    StartOnGeneralManagement();
    const std::vector<std::string> before = FilesBelow(Management() / "class100");
    m_script.OnText("The class file could not be deleted. File is in use or access is denied.")
        .Press(kIdOk);
    // The file goes away (another workstation took it) between the list and the deletion.
    Delete(true,
           [this](QDialog&) { fs::rename(Management() / "class100.dxm", Management() / "x"); });
    // The class file is deleted first, and when that fails the records are not touched.
    EXPECT_EQ(FilesBelow(Management() / "class100"), before);
}

// Keeps a file from being deleted while it lives: a read-only folder for an ordinary user, the
// immutable flag (where the file system has it) for the superuser, whom permissions do not stop.
class Undeletable {
  public:
    explicit Undeletable(const fs::path& file) : m_file(file) {
        if (::geteuid() != 0) {
            // Deleting a file needs write permission on its folder, not on the file, so the folder
            // is what gets locked. This holds every file in it, not just the one named.
            fs::permissions(file.parent_path(), fs::perms::owner_read | fs::perms::owner_exec);
            m_held = true;
            return;
        }
        m_held = SetImmutable(true);
    }
    ~Undeletable() {
        // When nothing was held there is nothing to undo. Otherwise the hold has to be released,
        // or the folder could not be cleared away after the test.
        if (!m_held) return;
        if (::geteuid() != 0) {
            fs::permissions(m_file.parent_path(), fs::perms::owner_all);
        } else {
            SetImmutable(false);
        }
    }
    // False when the immutable flag could not be set, as on a file system without it; a test must
    // then skip, since the file could be deleted.
    bool Held() const { return m_held; }

  private:
    bool SetImmutable(bool on) {
        const int fd = ::open(m_file.c_str(), O_RDONLY);
        if (fd < 0) return false;
        int flags = 0;
        // The present flags are read first so that only one bit changes. If reading fails, done is
        // false and the write below is not tried, which would otherwise store flags built from 0
        // and clear the others.
        bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        done = done && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        ::close(fd);
        return done;
    }

    fs::path m_file;
    bool m_held = false;
};

TEST_F(DeleteClassTest, RecordsThatCannotBeDeletedAreCounted) {
    MakeFixture();
    StartOnGeneralManagement();
    // Made after the records are written and the program has started, since nothing can be added
    // to the folder once it is read-only.
    Undeletable held(Management() / "class100" / "FILE1000.DX4");
    if (!held.Held()) GTEST_SKIP() << "this file system cannot keep a file from being deleted";
    m_script.OnText("Some records in the class could not be deleted.").Press(kIdOk);
    Delete(true);
    // The class file lies outside the held folder and is deleted before the records, so it is gone
    // although a record remains. Only FILE1000.DX4 is checked, because the fate of FILE1001.DX4
    // depends on the kind of hold: a read-only folder keeps it too, the immutable flag does not.
    EXPECT_FALSE(fs::exists(Management() / "class100.dxm"));
    EXPECT_TRUE(fs::exists(Management() / "class100" / "FILE1000.DX4"));
}

TEST_F(DeleteClassTest, AFileThatNamesNoClassFolderIsNeverDeleted) {
    MakeFixture();
    // The contents are well formed, so these files are refused for their names alone. The letter
    // case varies in both name and extension, and neither gets a file past the refusal.
    for (const char* name : {"GENERAL.dxm", "tests.DXM", "Checks.dxm"})
        WriteFile(Management() / name, "<BEGIN>\r\n<NAME>Trap\r\n<END>\r\n");
    // These folders match the file names when letter case is ignored. If tests.DXM were taken for
    // a class, deleting it could reach the .dx4 file in TESTS.
    WriteFile(Management() / "TESTS" / "keep.dx4", "x");
    WriteFile(Management() / "CHECKS" / "keep.dx4", "x");
    StartOnGeneralManagement();
    const std::vector<std::string> before = FilesBelow(Management());
    // " Unusable file  [Checks.dxm]", "[GENERAL.dxm]", "[tests.DXM]", then the classes.
    for (const int line : {0, 1, 2}) {
        // This ending is common to all three messages, so one text serves each round. The lines
        // stay at 0, 1 and 2 because a refused file is not removed from the list.
        m_script.OnText("Error: -1]").Press(kIdOk);
        DialogUser user(kIddClassListDelete, [line](QDialog& dialog) {
            SelectIn(dialog, line);
            ClickIn(dialog, kIdOk);
            ClickIn(dialog, kDone);
        });
        Choose(kCmdDeleteClass);
    }
    EXPECT_EQ(FilesBelow(Management()), before);
}

}  // namespace
}  // namespace management::testing
