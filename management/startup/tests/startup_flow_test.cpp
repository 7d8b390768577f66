// What the start-up screens decide, on a program folder of the test's own: where Next leads,
// the class list and the class a student opens, the enrolment rule, and the record a student
// opens with its test write and check-in.
#include "management/startup/startup_flow.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "management/student/record_dialog_prompts.h"
#include "management/student/tests/student_test_support.h"
#include "platform/core/file.h"
#include "platform/ui/modal.h"
#include "records/index_support.h"
#include "records/testing/scripted_records_ui.h"
#include "resources/ids/controls.h"
#include "resources/ids/dialogs.h"
#include "resources/ids/screens.h"
#include "shell/app/tests/app_test_support.h"
#include "shell/dialogs/message_dialogs.h"

namespace management {
namespace {

using platform::kIdCancel;
using platform::kIdOk;
using testing::ModalScript;
using testing::RecordValue;

constexpr const char* kRemoteText = "The remote management directory for this copy of Dravimox";

// GoogleTest builds a new fixture for each test, so the program folder, the prompts and m_doc
// start fresh. The roles, directories, settings and current class are globals, which is why SetUp
// and TearDown both reset them. The tests call the decision functions directly and read the
// returned screen number, where 0 means the present screen stays.
class StartupFlowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        shell::testing::ResetProgramState();
        resources::RegisterShellDialogs();
        resources::RegisterManagementDialogs();
        testing::ResetStudentState();
        // The three functions ask the shell when they are called, so a test that changes the role
        // or the current class afterwards is still answered correctly.
        records::SetIndexServices({
            [] { return shell::UserRole(); },
            [](int kind) { return shell::GetDirectoryPath(kind); },
            [](const std::string& path, int result) { shell::ReportFileError(path, result); },
        });
        // The GENERAL folder exists before a test begins, so records can be written straight into
        // it. On its own it does not count as a class: the first test finds 0 class files with it
        // in place.
        platform::CreateDirectories(General());
    }
    void TearDown() override {
        // These hooks are globals that outlive the fixture, so they are emptied here and cannot
        // reach into the next test.
        records::SetIndexServices({});
        shell::SetCurrentClassLookup(nullptr);
        shell::testing::ResetProgramState();
    }

    std::string Management() const { return m_folder.ManagementFolder(); }
    std::string General() const { return Management() + "GENERAL/"; }

    // A class file named name, with its record folder unless told otherwise.
    void WriteClass(const std::string& fileName, const std::string& name, bool folder = true,
                    int passwords = 1) {
        // An ASSERT in this helper leaves the helper, not the test that called it. A class that
        // failed to save is reported here, but the caller runs on without it.
        records::CRoomDoc room;
        room.m_name = name;
        room.Settings().m_values.passwords[0] = passwords;
        std::string file = fileName;
        ASSERT_EQ(room.Save(Management(), file), 0);
        if (folder)
            platform::CreateDirectories(Management() + fileName.substr(0, fileName.size() - 4));
    }

    // A checkedOut of 0 writes an ordinary record, 1 a main record whose copy is out, and 2 the
    // copy itself. The save is checked with EXPECT because ASSERT can't be used in a function that
    // returns a value.
    std::string WriteRecord(const std::string& path, int checkedOut = 0) {
        records::CDravimoxDoc doc;
        doc.m_firstName = doc.m_identityFirstName = "Ann";
        doc.m_lastName = doc.m_identityLastName = "Lee";
        doc.m_identityStamp = 1700000000;
        doc.m_noPassword = 1;
        doc.m_checkedOut = checkedOut;
        // The stamp goes with the mark: an ordinary record has 0 in both fields, while either
        // checked-out state gets a time 500 after the identity stamp.
        doc.m_checkOutStamp = checkedOut ? 1700000500 : 0;
        EXPECT_EQ(doc.SaveRecord(path), 0);
        return path;
    }

    // The order of the last members matters: m_installed takes the address of m_prompts, and as
    // members are destroyed in reverse, the prompts are uninstalled before they cease to exist.
    shell::testing::ProgramFolder m_folder;
    RecordDialogPrompts m_prompts;
    records::ScopedRecordPrompts m_installed{&m_prompts};
    records::CDravimoxDoc m_doc;
};

TEST_F(StartupFlowTest, NextGoesToTheClassesOnlyWhenAClassFileIsThere) {
    // The 2 is a marker. Finding it again in the current settings below shows that, with no class
    // open, they come from the management settings.
    records::ManagementSettings().m_values.passwords[0] = 2;
    EXPECT_EQ(ContinueFromStartup(m_doc, false), kScreenStartupStudent);
    EXPECT_EQ(ClassFilesFound(), 0);
    // Without a class file Next also makes GENERAL the current class, with four blanks in place of
    // a file name.
    EXPECT_EQ(records::CurrentClass().m_name, "GENERAL");
    EXPECT_EQ(records::CurrentClass().m_fileName, "    ");
    EXPECT_EQ(records::CurrentSettings().m_values.passwords[0], 2) << "the management settings";
    EXPECT_EQ(StudentChoiceBackScreen(), kScreenStartup);

    // A name with a leading dot must not count as a class file, though the rest of it would match.
    platform::testing::WriteTextFile(Management() + ".class100.dxm", "hidden");
    EXPECT_EQ(ContinueFromStartup(m_doc, false), kScreenStartupStudent);

    WriteClass("class100.dxm", "Room 4");
    EXPECT_EQ(ContinueFromStartup(m_doc, false), kScreenStartupClass);
    EXPECT_EQ(ClassFilesFound(), 1);
    EXPECT_EQ(StudentChoiceBackScreen(), kScreenStartupClass);
}

TEST_F(StartupFlowTest, AnUnreachableRemoteFolderIsExplainedAndCancelStays) {
    // With this set, Next first shows the message about the remote directory. Cancel gives 0 and
    // the first screen stays; OK goes on to the student choice with the local folder's contents.
    records::ManagementSettings().m_manager.newMom = 1;
    {
        ModalScript script;
        script.OnText(kRemoteText).Press(kIdCancel);
        EXPECT_EQ(ContinueFromStartup(m_doc, false), 0);
    }
    ModalScript script;
    script.OnText(kRemoteText).Press(kIdOk);
    EXPECT_EQ(ContinueFromStartup(m_doc, false), kScreenStartupStudent);
}

// The second argument, true, says that the document came from the command line. Next then passes
// over the class and student choices, and the document's own settings become the current ones.
TEST_F(StartupFlowTest, ARecordFromTheCommandLineTakesItsWholeSettingsBlock) {
    m_doc.m_firstName = "Ann";
    m_doc.m_lastName = "Lee";
    m_doc.Settings().m_values.passwords[0] = 0;
    m_doc.Settings().m_values.timeBar[0] = 0;
    EXPECT_EQ(ContinueFromStartup(m_doc, true), kScreenMainMenu);
    EXPECT_EQ(records::CurrentSettings().m_values.passwords[0], 0);
    EXPECT_EQ(records::CurrentSettings().m_values.timeBar[0], 0);
}

// The class files are numbered the other way round from their names, so the expected lists also
// prove the sorting: class101 (Art) comes before class100 (Room 4). GENERAL stands ahead of both,
// outside the alphabet, and only under policy 0.
TEST_F(StartupFlowTest, GeneralLeadsTheClassListOnlyWhenEnrolmentIsOpenToAll) {
    WriteClass("class100.dxm", "Room 4");
    WriteClass("class101.dxm", "Art");
    const struct Case {
        int policy;
        std::vector<std::string> names;
    } kCases[] = {
        {0, {"GENERAL", "Art", "Room 4"}}, {1, {"Art", "Room 4"}}, {2, {"Art", "Room 4"}}};
    for (const Case& c : kCases) {
        records::ManagementSettings().m_workstation.enrollment = c.policy;
        records::CRoomIndex index;
        // GENERAL is part of the returned count: 3 under policy 0, and 2 under policies 1 and 2.
        ASSERT_EQ(FillClassIndex(index), static_cast<int>(c.names.size()));
        std::vector<std::string> names;
        for (int i = 0; i < index.GetCount(); ++i) {
            std::string name;
            index.GetDisplayName(i, name);
            names.push_back(name);
        }
        EXPECT_EQ(names, c.names) << c.policy;
    }
}

TEST_F(StartupFlowTest, AClassFileThatCannotBeReadIsReported) {
    WriteClass("class100.dxm", "Room 4");
    WriteClass("class101.dxm", "Art");
    // Another workstation writes the class file and keeps it.
    platform::File writer;
    // The exclusive share mode makes a second open of the file fail with error 32, a sharing
    // violation, for as long as writer lives.
    ASSERT_TRUE(writer.Open(Management() + "class101.dxm",
                            platform::kModeReadWrite | platform::kShareExclusive));
    records::ScriptedRecordsUi ui;
    // The scripted Escape key counts as pressed at whatever time it is asked about.
    ui.SetEscapeRule([](int64_t) { return true; });
    records::ScopedRecordsUi installed(&ui);
    ModalScript script;
    script.OnText("A file could not be accessed.").Press(kIdOk);
    records::CRoomIndex index;
    // A class that can't be read is reported and left out, but it doesn't end the filling: GENERAL
    // and Room 4 remain, Art is gone.
    EXPECT_EQ(FillClassIndex(index), 2) << "GENERAL and the readable class";
    EXPECT_TRUE(script.WasShownText("[File: class101.dxm  Error: 32]"));
}

TEST_F(StartupFlowTest, OpenClassTakesTheClassAndItsSettings) {
    // The class gets 2 here instead of the helper's usual 1, so that the settings check below can
    // tell whose value is in force.
    WriteClass("class100.dxm", "Room 4", true, 2);
    // Policy 1 keeps GENERAL out of the list, which makes Room 4 entry 0.
    records::ManagementSettings().m_workstation.enrollment = 1;
    records::CRoomIndex index;
    ASSERT_EQ(FillClassIndex(index), 1);
    EXPECT_EQ(OpenClassAtStartup(index, 0), kScreenStartupStudent);
    EXPECT_EQ(records::CurrentClass().m_name, "Room 4");
    EXPECT_EQ(records::CurrentClass().m_fileName, "class100.dxm");
    EXPECT_EQ(records::CurrentSettings().m_values.passwords[0], 2);
    // The record folder is the class file's name without its extension: class100.dxm leads to
    // class100/.
    EXPECT_EQ(shell::GetDirectoryPath(shell::kDirCurrentClass), Management() + "class100/");
}

TEST_F(StartupFlowTest, OpenClassStaysWhenTheClassCannotBeUsed) {
    // Room 4 gets a class file but no record folder, Art gets both. Sorted by name, Art is entry 0
    // and Room 4 entry 1.
    WriteClass("class100.dxm", "Room 4", false);
    WriteClass("class101.dxm", "Art");
    records::ManagementSettings().m_workstation.enrollment = 1;
    records::CRoomIndex index;
    ASSERT_EQ(FillClassIndex(index), 2);
    {
        ModalScript script;
        script.OnText("A folder has been renamed or deleted. Class is not available.").Press(kIdOk);
        EXPECT_EQ(OpenClassAtStartup(index, 1), 0);
        EXPECT_EQ(records::CurrentClass().m_name, "Room 4") << "the class stays loaded";
    }
    // The index was filled before the file is removed, so Art is still listed, and the loss shows
    // only on opening, as error 2, file not found.
    std::filesystem::remove(Management() + "class101.dxm");
    ModalScript script;
    script.OnText("[File: class101.dxm  Error: 2]").Press(kIdOk);
    EXPECT_EQ(OpenClassAtStartup(index, 0), 0);
}

TEST_F(StartupFlowTest, GeneralFromTheClassListOpensTheGeneralRecords) {
    WriteClass("class100.dxm", "Room 4");
    records::CRoomIndex index;
    // The two entries are GENERAL and Room 4, with GENERAL first, so entry 0 below opens the
    // GENERAL folder.
    ASSERT_EQ(FillClassIndex(index), 2);
    EXPECT_EQ(OpenClassAtStartup(index, 0), kScreenStartupStudent);
    EXPECT_EQ(records::CurrentClass().m_name, "GENERAL");
    EXPECT_EQ(shell::GetDirectoryPath(shell::kDirCurrentClass), General());
}

TEST_F(StartupFlowTest, NewRecordsFollowTheEnrolmentRuleOfTheClass) {
    // This is a reference to the live settings, so each assignment below already holds for the
    // next question.
    records::WorkstationValues& management = records::ManagementSettings().m_workstation;
    // Under policy 2 the flag comes first: at 0 new records are refused, and at 1 the class's own
    // m_enrollment decides, 1 for yes and 0 for no.
    management.enrollment = 2;
    management.enrollFlag = 0;
    EXPECT_FALSE(StudentMayCreateRecord());
    management.enrollFlag = 1;
    records::CurrentClass().m_enrollment = 1;
    EXPECT_TRUE(StudentMayCreateRecord()) << "the class's manager allows it even when closed";
    records::CurrentClass().m_enrollment = 0;
    EXPECT_FALSE(StudentMayCreateRecord());
}

TEST_F(StartupFlowTest, AnOpenedRecordTakesTheClassName) {
    // The record is written without a class name, so the name found in the document afterwards can
    // only come from the current class, which must therefore be set before the record is opened.
    records::CurrentClass().m_name = "GENERAL";
    const std::string path = WriteRecord(General() + "FILE1000.DX4");
    EXPECT_EQ(OpenStudentRecord(m_doc, path), kScreenMainMenu);
    EXPECT_EQ(m_doc.GetPathName(), path);
    EXPECT_EQ(m_doc.m_className, "GENERAL");
}

// Opened from the student choice, a file marked 2 loses the mark in the document, and this alone
// does not make the document count as modified. File > Open, tested last, keeps the mark.
TEST_F(StartupFlowTest, ACopyOpenedOnTheStudentChoiceIsAnOrdinaryRecord) {
    const std::string path = WriteRecord(General() + "FILE1000.DX4", 2);
    EXPECT_EQ(OpenStudentRecord(m_doc, path), kScreenMainMenu);
    EXPECT_EQ(m_doc.m_checkedOut, 0);
    EXPECT_FALSE(m_doc.IsModified());
}

// The mark 1 brings up the check-in dialog before the record is opened. Cancelling it gives 0, so
// the student stays on the choice.
TEST_F(StartupFlowTest, AMainRecordWhoseCopyIsOutAsksToCheckInFirst) {
    const std::string path = WriteRecord(General() + "FILE1000.DX4", 1);
    ModalScript script;
    script.OnDialog(kIddCheckIn).Press(kIdCancel);
    EXPECT_EQ(OpenStudentRecord(m_doc, path), 0);
    EXPECT_TRUE(script.WasShown(kIddCheckIn));
}

TEST_F(StartupFlowTest, ARecordThatCannotBeWrittenStaysOnTheChoice) {
    const std::string path = WriteRecord(General() + "FILE1000.DX4");
    {
        // Another workstation reads the record and keeps it open.
        platform::File reader;
        // The reader denies nothing to others, yet its open handle is enough to make the opening
        // fail. The inner block closes it again before the second half of the test.
        ASSERT_TRUE(reader.Open(path, platform::kModeRead | platform::kShareDenyNone));
        records::ScriptedRecordsUi ui;
        ui.SetEscapeRule([](int64_t) { return true; });
        records::ScopedRecordsUi installed(&ui);
        ModalScript script;
        script.OnText("Cannot open or create that record.").Press(kIdOk);
        EXPECT_EQ(OpenStudentRecord(m_doc, path), 0);
    }
    ModalScript script;
    // With the reader gone the record opens, but its test write meets a full disk, error 112, and
    // that too must keep the student on the choice.
    script.OnText("[Process: start open student -- Error: 112]").Press(kIdOk);
    testing::ScopedFullDisk full;
    EXPECT_EQ(OpenStudentRecord(m_doc, path), 0);
}

TEST_F(StartupFlowTest, AnEmptyRecordFileSaysItIsUnusable) {
    platform::testing::WriteTextFile(General() + "FILE1000.DX4", "");
    ModalScript script;
    script.OnText("File contains invalid information.").Press(kIdOk);
    EXPECT_EQ(OpenStudentRecord(m_doc, General() + "FILE1000.DX4"), 0);
}

TEST_F(StartupFlowTest, FileOpenOpensACheckedOutCopyAsItIs) {
    // The copy lies outside the management folder, as one carried elsewhere would. Both the
    // document and the file must still say 2 afterwards.
    const std::string copy = WriteRecord(m_folder.Path() + "Ann Lee.dx4", 2);
    ModalScript script;
    script.OnFileChooser().Choose(copy);
    EXPECT_EQ(OpenRecordFile(m_doc), kScreenMainMenu);
    EXPECT_EQ(m_doc.GetPathName(), copy);
    EXPECT_EQ(m_doc.m_checkedOut, 2);
    EXPECT_EQ(RecordValue(copy, "CHECKEDOUT"), "2");
}

}  // namespace
}  // namespace management
