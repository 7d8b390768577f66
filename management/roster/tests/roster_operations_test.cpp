// The roster operations over a real class folder, with the user's answers scripted: enrolment,
// import, delete, transfer and adopt, Student Information, Set Level, Lock/Unlock, the
// student report commands and the class reports.
#include "management/roster/roster_operations.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>

#include "management/roster/enrol_lines.h"
#include "management/roster/roster_dialogs.h"
#include "management/roster/tests/roster_test_support.h"
#include "platform/ui/modal.h"
#include "platform/ui/testing/scripted_modals.h"
#include "records/retry_file.h"
#include "resources/ids/commands.h"
#include "resources/ids/controls.h"
#include "resources/ids/dialogs.h"
#include "shell/screens/screen_globals.h"

namespace management {
namespace {

using platform::kIdCancel;
using platform::kIdNo;
using platform::kIdOk;
using platform::kIdYes;
using platform::testing::ModalScript;
using testing::FakeRosterHost;
using testing::RecordValue;
using testing::RosterTest;
using Names = std::vector<std::string>;

constexpr int kYesToAll = kIdcYesToAll;

// A document whose writes fail as a volume's would.
class FailingSaveDoc : public records::CDravimoxDoc {
  public:
    explicit FailingSaveDoc(platform::FileError failure) : m_failure(failure) {}
    std::unique_ptr<records::CSafeSaveFile> GetFile(const std::string& path, unsigned flags,
                                                    platform::FileError* error) override {
        // Only writing to a file that already exists fails. A reservation creates its empty file
        // first, so the failure strikes the save into that file, while reads and other opens go
        // through to the base class.
        if (platform::WantsWrite(flags) && platform::FileExists(path)) {
            *error = m_failure;
            return nullptr;
        }
        return CDravimoxDoc::GetFile(path, flags, error);
    }

  private:
    platform::FileError m_failure;
};

class RosterOperations : public RosterTest {
  protected:
    // Writes the file directly into the class folder. A host that already exists does not list it
    // until its roster is filled again.
    std::string Record(const std::string& file, const std::string& first, const std::string& last) {
        return WriteRecord(InClass(file), first, last);
    }
    // Scripts the enrolment dialog with the text, Process, then a confirmation OK per name.
    void Enrol(ModalScript& script, const std::string& text, int confirmations) {
        // The layout buttons have consecutive ids, so the layout's value is added to the id of the
        // first one.
        script.OnDialog(kIddEnrolStudents)
            .Type(kIdcEnrolNames, text)
            .Check(kIdcEnrolLayoutFirst + kLayoutFirstCommaLast)
            .Press(kIdOk);
        for (int i = 0; i < confirmations; ++i) script.OnDialog(kIddEnrolConfirm).Press(kIdOk);
    }

    // The document the hosts work on in most tests. A host is built from it after the records are
    // written.
    records::CDravimoxDoc m_doc;
};

TEST_F(RosterOperations, EnrolmentMakesOneRecordPerLineAndCountsThem) {
    Record("FILE1000.DX4", "Old", "Timer");
    WriteRecord(InClass("FILE1002.DX4"), "Zed", "Zulu");
    FakeRosterHost host(m_doc);
    ModalScript script;
    // Bob's password is everything after the second comma, "pas,word". It is refused only after
    // his confirmation, so two confirmations are scripted for one record made.
    Enrol(script, "Ann,Lee\nBob,Rays,pas,word\n", 2);
    script.OnText("Password cannot contain a comma").Press(kIdOk);
    script.OnText("1 record was added to the roster.").Press(kIdOk);
    // The dialog comes back at the line that stopped the pass.
    script.OnDialog(kIddEnrolStudents).Press(kIdOk);
    script.OnDialog(kIddEnrolConfirm).Press(kIdOk);
    script.OnText("Password cannot contain a comma").Press(kIdOk);
    script.OnDialog(kIddEnrolStudents).Press(kIdCancel);
    EnrolStudents(host);

    // Ann fills the gap between 1000 and 1002.
    EXPECT_EQ(NamesIn(InClass("FILE1001.DX4")), "Ann Lee");
    // A record enrolled without a password has PWFLAG 1; one enrolled with a password has 0.
    EXPECT_EQ(RecordValue(InClass("FILE1001.DX4"), "PWFLAG"), "1");
    EXPECT_EQ(Records(), (Names{"FILE1000.DX4", "FILE1001.DX4", "FILE1002.DX4"}));
    // The roster is ordered by last name, Lee, Timer, Zulu, and not by file number.
    EXPECT_EQ(host.Names(), (Names{"Ann Lee", "Old Timer", "Zed Zulu"}));
}

TEST_F(RosterOperations, OkToAllConfirmsTheRestOnlyAfterAFirstRecord) {
    FakeRosterHost host(m_doc);
    ModalScript script;
    script.OnDialog(kIddEnrolStudents)
        .Type(kIdcEnrolNames, "Ann Lee,abcd\nBob Rays\nCid van Dyke")
        .Check(kIdcEnrolLayoutFirst)
        .Press(kIdOk);
    // A single confirmation covers all three lines; the script holds no answer for Bob or Cid.
    script.OnDialog(kIddEnrolConfirm).Press(kIdcOkToAll);
    script.OnText("3 records were added to the roster.").Press(kIdOk);
    EnrolStudents(host);
    EXPECT_EQ(host.Names(), (Names{"Ann Lee", "Bob Rays", "Cid van Dyke"}));
    EXPECT_EQ(RecordValue(InClass("FILE1000.DX4"), "PASSWORD"), "abcd");
    EXPECT_EQ(RecordValue(InClass("FILE1000.DX4"), "PWFLAG"), "0");
    // Enrolling leaves no unsaved change in the host's document.
    EXPECT_FALSE(m_doc.IsModified());

    // A first line that is not created asks again on the next line.
    ModalScript again;
    again.OnDialog(kIddEnrolStudents)
        .Type(kIdcEnrolNames, "Ann,Lee\nDee,Ash")
        .Check(kIdcEnrolLayoutFirst + kLayoutFirstCommaLast)
        .Press(kIdOk);
    again.OnDialog(kIddEnrolConfirm).Press(kIdcOkToAll);
    // Ann Lee is on the roster from the first half of the test. The refusal stops the pass before
    // Dee's line, and with nothing added no count is expected.
    again.OnText("already in this class. Cannot enroll.").Press(kIdOk);
    again.OnDialog(kIddEnrolStudents).Press(kIdCancel);
    EnrolStudents(host);
}

TEST_F(RosterOperations, RulesStopThePassInOrder) {
    struct Case {
        const char* text;
        std::vector<std::string> messages;
    };
    // Messages are listed in the order they must appear. The password "a,b" breaks two rules,
    // being three characters long and holding a comma, and both are told. "ab\tcd" has five
    // characters and passes the length rule, so only the control character is left to object to.
    const Case kCases[] = {
        {"Ann", {"Student names must have both first and"}},
        {"Ann,Lee,a,b", {"Password must be 4 to 8 characters", "Password cannot contain a comma"}},
        {"Ann,Lee,abc", {"Password must be 4 to 8 characters"}},
        {"Ann,Lee,ab\tcd", {"control characters"}},
        // A name enrolled earlier in the same pass is on the roster.
        {"Ann,Lee\nAnn,Lee", {"1 record was added"}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.text);
        // The folder is emptied before the host is built, so that no name from another case can
        // count as a duplicate.
        for (const std::string& file : Files(ClassFolder())) platform::RemoveFile(InClass(file));
        FakeRosterHost host(m_doc);
        ModalScript script;
        script.OnDialog(kIddEnrolStudents)
            .Type(kIdcEnrolNames, c.text)
            .Check(kIdcEnrolLayoutFirst + kLayoutFirstCommaLast)
            .Press(kIdOk);
        // The number of confirmations differs between the cases; the one with two lines can ask
        // once for each of them.
        script.OnDialog(kIddEnrolConfirm).Press(kIdOk).Repeatedly();
        if (std::string(c.text).find('\n') != std::string::npos) {
            // The second Ann Lee is refused first, and only then is the count for the first one
            // told, so this answer precedes the case's own messages.
            script.OnText("already in this class").Press(kIdOk);
        }
        for (const std::string& message : c.messages) script.OnText(message).Press(kIdOk);
        // After each stop the enrolment dialog returns, and Cancel is the way out.
        script.OnDialog(kIddEnrolStudents).Press(kIdCancel);
        EnrolStudents(host);
    }
}

TEST_F(RosterOperations, ChangeOffersTheLineAgain) {
    FakeRosterHost host(m_doc);
    ModalScript script;
    script.OnDialog(kIddEnrolStudents)
        .Type(kIdcEnrolNames, "Ann,Le")
        .Check(kIdcEnrolLayoutFirst + kLayoutFirstCommaLast)
        .Press(kIdOk);
    // Cancel in the confirmation does not end the enrolment. It returns to the text, where the
    // line still stands and can be edited.
    script.OnDialog(kIddEnrolConfirm).Press(kIdCancel);
    script.OnDialog(kIddEnrolStudents).Press(kIdOk);
    script.OnDialog(kIddEnrolConfirm).Press(kIdOk);
    script.OnText("1 record was added").Press(kIdOk);
    EnrolStudents(host);
    EXPECT_EQ(host.Names(), Names{"Ann Le"});
    // The same line is confirmed again.
    ASSERT_EQ(script.Shown().size(), 5u);
    // The five dialogs are enrolment, confirmation, enrolment, confirmation and the count, so 1
    // and 3 are the two confirmations.
    EXPECT_EQ(script.Shown()[3].texts, script.Shown()[1].texts);
}

TEST_F(RosterOperations, SaveFailuresLeaveNoFileBehind) {
    {
        // Too little free space for the new file.
        records::SetFreeSpaceProbe([](const std::string&) { return std::optional<uint64_t>(100); });
        FakeRosterHost host(m_doc);
        ModalScript script;
        Enrol(script, "Ann,Lee", 1);
        // A lack of space is told twice, first in general and then with the student's name, after
        // which the pass ends without a question.
        script.OnText("[Process: enroll student").Press(kIdOk);
        script.OnText("A record for Ann Lee could not be created. Process will be stopped.")
            .Press(kIdOk);
        script.OnDialog(kIddEnrolStudents).Press(kIdCancel);
        EnrolStudents(host);
        records::SetFreeSpaceProbe(nullptr);
        // The reservation had already created an empty file. It must be removed when the save
        // fails, or the number would stay taken and the roster would show an unusable record.
        EXPECT_EQ(Files(ClassFolder()), Names{});
    }
    struct Case {
        platform::FileError failure;
        std::vector<std::string> messages;
    };
    // A full disk gives the same two messages as too little free space. A denied access gives one
    // message of its own. Neither offers to continue.
    const Case kCases[] = {
        {{platform::FileCause::kDiskFull, platform::kErrorDiskFull},
         {"[Process: enroll student", "could not be created. Process will be stopped."}},
        {{platform::FileCause::kAccessDenied, platform::kErrorAccessDenied},
         {"does not have all necessary permissions"}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.messages.front());
        FailingSaveDoc failing(c.failure);
        FakeRosterHost host(failing);
        ModalScript script;
        Enrol(script, "Ann,Lee", 1);
        for (const std::string& message : c.messages) script.OnText(message).Press(kIdOk);
        script.OnDialog(kIddEnrolStudents).Press(kIdCancel);
        EnrolStudents(host);
        EXPECT_EQ(Files(ClassFolder()), Names{});
    }
    {
        // Another failure asks; Yes goes on with the next line, whose own failure is No.
        FailingSaveDoc failing({platform::FileCause::kHardIO, 1117});
        FakeRosterHost host(failing);
        ModalScript script;
        Enrol(script, "Ann,Lee\nBob,Rays", 2);
        script.OnText("A record for Ann Lee could not be created. Continue process?").Press(kIdYes);
        // No ends the pass and brings back the enrolment dialog. Neither student may leave a file,
        // whichever answer was given.
        script.OnText("A record for Bob Rays could not be created. Continue process?").Press(kIdNo);
        script.OnDialog(kIddEnrolStudents).Press(kIdCancel);
        EnrolStudents(host);
        EXPECT_EQ(Files(ClassFolder()), Names{});
    }
}

// The limit is 10000 bytes, and a text of exactly that length is kept whole.
TEST(ImportableText, FilesOverTheLimitAreCutAfterTheirLastWholeLine) {
    const std::string line = "Pupil,Surname\r\n";  // 15 bytes
    std::string many;
    while (many.size() < 20000) many += line;
    struct Case {
        std::string bytes;
        std::string text;
        bool cut;
    };
    // The long text has 1334 lines, 20010 bytes. 10000 % 15 is 10, so the cut falls back to 9990
    // bytes, which is 666 whole lines. With no line end to fall back to, 10001 bytes are cut at
    // the limit itself.
    const Case kCases[] = {
        {"", "", false},
        {"Ann,Lee", "Ann,Lee", false},
        {std::string(10000, 'a'), std::string(10000, 'a'), false},
        {many, many.substr(0, 10000 - 10000 % 15), true},
        {std::string(10001, 'a'), std::string(10000, 'a'), true},
    };
    for (const Case& c : kCases) {
        bool cut = false;
        EXPECT_EQ(ImportableText(c.bytes, &cut), c.text) << c.bytes.size();
        EXPECT_EQ(cut, c.cut) << c.bytes.size();
    }
}

TEST_F(RosterOperations, ImportInsertsAFileAtTheCaret) {
    const std::string list = Scratch("list.txt");
    platform::testing::WriteTextFile(list, "Ann,Lee\r\nBob,Rays\r\n");
    FakeRosterHost host(m_doc);
    ModalScript script;
    // Typing leaves the caret after Cid's line, so the imported lines follow it. Cid is therefore
    // enrolled first and gets FILE1000.
    script.OnDialog(kIddEnrolStudents)
        .Type(kIdcEnrolNames, "Cid,Moe\n")
        .Press(kIdcEnrolImport)
        .Check(kIdcEnrolLayoutFirst + kLayoutFirstCommaLast)
        .Press(kIdOk);
    // Scripted after the dialog's steps although the chooser opens in the midst of them, when
    // Import is pressed.
    script.OnFileChooser().Choose(list);
    script.OnDialog(kIddEnrolConfirm).Press(kIdcOkToAll);
    script.OnText("3 records were added").Press(kIdOk);
    EnrolStudents(host);
    EXPECT_EQ(NamesIn(InClass("FILE1000.DX4")), "Cid Moe");
    EXPECT_EQ(host.Names(), (Names{"Ann Lee", "Cid Moe", "Bob Rays"}));

    // A file that cannot be read is told and inserts nothing.
    ModalScript unreadable;
    unreadable.OnDialog(kIddEnrolStudents).Press(kIdcEnrolImport).Press(kIdOk);
    // A folder's path stands in for a file that exists but cannot be read as one. Nothing is
    // inserted, so the OK that follows leads to no confirmation.
    unreadable.OnFileChooser().Choose(ClassFolder());
    unreadable.OnText("could not be read").Press(kIdOk);
    EnrolStudents(host);
}

TEST_F(RosterOperations, ImportTakesTrimmedNamesWithoutPassword) {
    // A record of the previous generation: 1210 bytes, the full name from offset 4.
    std::string bytes(1210, '\0');
    // The replacement is exactly 10 bytes, so the record keeps its length. The run of three blanks
    // becomes one and the trailing blank goes, which gives "Ann Lee".
    bytes.replace(4, 10, "Ann   Lee ");
    const std::string old = Scratch("ann.dxs");
    platform::testing::WriteTextFile(old, bytes);
    Record("FILE1000.DX4", "Bob", "Rays");
    FakeRosterHost host(m_doc);
    ModalScript script;
    script.OnText("Ready to import 3.0 records").Press(kIdOk);
    script.OnFileChooser().Choose(old);
    script.OnText("Ann Lee was added to the class roster.").Press(kIdOk);
    // The chooser opens again after each file. Taking the same one twice shows that a record
    // imported a moment ago already counts as a duplicate.
    script.OnFileChooser().Choose(old);
    script.OnText("already in this class. Cannot import.").Press(kIdOk);
    script.OnFileChooser().Choose("");
    ImportOldRecords(host);
    EXPECT_EQ(NamesIn(InClass("FILE1001.DX4")), "Ann Lee");
    EXPECT_EQ(RecordValue(InClass("FILE1001.DX4"), "PASSWORD"), "");
    EXPECT_EQ(RecordValue(InClass("FILE1001.DX4"), "PWFLAG"), "1");
    EXPECT_EQ(host.Names(), (Names{"Ann Lee", "Bob Rays"}));
    // Importing only reads the old record; its bytes must be unchanged.
    EXPECT_EQ(platform::testing::ReadTextFile(old), bytes);
}

TEST_F(RosterOperations, DeleteAsksPerRecordAndRemovesSideFiles) {
    for (const char* name : {"FILE1000", "FILE1001", "FILE1002", "FILE1003"}) {
        // The file's base name serves as first name, so the roster line "FILE1000 Student" tells
        // which file it stands for.
        Record(std::string(name) + ".DX4", name, "Student");
        platform::testing::WriteTextFile(InClass(std::string(name) + ".ZX4"), "side");
    }
    platform::testing::WriteTextFile(InClass("FILE1001.XX4"), "second side");
    FakeRosterHost host(m_doc);
    host.Select({"FILE1000 Student", "FILE1001 Student", "FILE1002 Student", "FILE1003 Student"});
    ModalScript script;
    // Three answers settle four records: No keeps 1000, Yes deletes 1001, and Yes to all at 1002
    // also covers 1003.
    script.OnDialog(kIddYesToAllNoDefault).Press(kIdNo);
    script.OnDialog(kIddYesToAllNoDefault).Press(kIdYes);
    script.OnDialog(kIddYesToAllNoDefault).Press(kYesToAll);
    DeleteRecords(host);
    // The record that was refused keeps its side file, while both side files of 1001 are gone.
    EXPECT_EQ(Files(ClassFolder()), (Names{"FILE1000.DX4", "FILE1000.ZX4"}));
    EXPECT_EQ(host.Names(), Names{"FILE1000 Student"});

    // Cancel at once changes nothing, and the roster is not refilled.
    host.Select({"FILE1000 Student"});
    // The number of fills so far; an unchanged number afterwards shows that the roster was not
    // read again.
    const int fills = host.m_fills;
    ModalScript cancel;
    cancel.OnDialog(kIddYesToAllNoDefault).Press(kIdCancel);
    DeleteRecords(host);
    EXPECT_EQ(host.m_fills, fills);
    EXPECT_EQ(Files(ClassFolder()), (Names{"FILE1000.DX4", "FILE1000.ZX4"}));
}

TEST_F(RosterOperations, TransferAndAdoptMoveRecordsWithTheirSideFiles) {
    Record("FILE1000.DX4", "Ann", "Lee");
    platform::testing::WriteTextFile(InClass("FILE1000.ZX4"), "side");
    Record("FILE1001.DX4", "Bob", "Rays");
    // This record does two jobs. It occupies FILE1000 in General, so Ann's record has to become
    // FILE1001, and it shows that "ann lee" and "Ann Lee" are different names, since the transfer
    // is not refused.
    WriteRecord(InGeneral("FILE1000.DX4"), "ann", "lee");  // another letter case
    FakeRosterHost host(m_doc);
    host.Select({"Ann Lee", "Bob Rays"});
    ModalScript script;
    // The question names the student as "Lee, Ann", while the roster line to be selected reads
    // "Ann Lee".
    script.OnText("About to transfer the record of 'Lee, Ann' to General").Press(kIdYes);
    script.OnText("About to transfer the record of 'Rays, Bob' to General").Press(kIdNo);
    TransferToGeneral(host);
    EXPECT_EQ(NamesIn(InGeneral("FILE1001.DX4")), "Ann Lee");
    EXPECT_EQ(platform::testing::ReadTextFile(InGeneral("FILE1001.ZX4")), "side");
    // No keeps Bob's record in the class under its old number.
    EXPECT_EQ(Files(ClassFolder()), Names{"FILE1001.DX4"});
    EXPECT_EQ(host.Names(), Names{"Bob Rays"});

    // A name General holds stops the transfer.
    Record("FILE1002.DX4", "Ann", "Lee");
    // The new record was written behind the host's back, so the roster has to be filled before the
    // line can be selected.
    host.FillRoster();
    host.Select({"Ann Lee"});
    ModalScript refused;
    refused.OnText("already in General and cannot be").Press(kIdOk);
    TransferToGeneral(host);
    EXPECT_EQ(Files(ClassFolder()), (Names{"FILE1001.DX4", "FILE1002.DX4"}));
    // Ann must be gone from the class again, or adopting her below would be refused as a
    // duplicate.
    platform::RemoveFile(InClass("FILE1002.DX4"));
    host.FillRoster();

    // Adopting it back takes the class's first free number.
    ModalScript adopt;
    adopt.OnDialog(kIddAdoptStudents).Select(kIdcAdoptList, 0).Press(kIdOk);  // "Ann Lee"
    adopt.OnText("About to adopt the record of 'Lee, Ann' from General").Press(kIdYes);
    AdoptFromGeneral(host);
    // The transfer freed number 1000 in the class, so the record comes back to it although it was
    // FILE1001 in General.
    EXPECT_EQ(NamesIn(InClass("FILE1000.DX4")), "Ann Lee");
    EXPECT_EQ(platform::testing::ReadTextFile(InClass("FILE1000.ZX4")), "side");
    EXPECT_EQ(Files(GeneralFolder()), Names{"FILE1000.DX4"});
    EXPECT_EQ(host.Names(), (Names{"Ann Lee", "Bob Rays"}));

    // Adopting a name the class holds stops; Done ends without a change.
    WriteRecord(InGeneral("FILE1005.DX4"), "Bob", "Rays");
    ModalScript duplicate;
    // General now lists "ann lee" and "Bob Rays", so Bob is at index 1.
    duplicate.OnDialog(kIddAdoptStudents).Select(kIdcAdoptList, 1).Press(kIdOk);
    duplicate.OnText("already in this class. Cannot adopt.").Press(kIdOk);
    AdoptFromGeneral(host);
    // Taken after the refused adoption, so that only the Done that follows is measured.
    const int fills = host.m_fills;
    ModalScript done;
    done.OnDialog(kIddAdoptStudents).Press(kIdCancel);
    AdoptFromGeneral(host);
    EXPECT_EQ(host.m_fills, fills);
}

TEST_F(RosterOperations, StudentInformationEditsOneRecord) {
    const std::string path = Record("FILE1000.DX4", "Ann", "Lee");
    Record("FILE1001.DX4", "Bob", "Rays");
    FakeRosterHost host(m_doc);
    host.Select({"Ann Lee", "Bob Rays"});
    {
        ModalScript script;
        // Two lines are selected, so the request ends with this message and no dialog opens.
        script.OnText("Highlight one item only before choosing this function.").Press(kIdOk);
        ShowStudentInformation(host);
    }
    host.Select({"Ann Lee"});
    {
        // A password of three characters is taken; changing only it does not refill.
        ModalScript script;
        // Enrolment demands at least four characters, so "abc" can be set only here.
        script.OnDialog(kIddStudentInformation)
            .Type(kIdcInfoPassword, "abc")
            .Check(kIdcInfoPasswordLocked)
            .Press(kIdOk);
        const int fills = host.m_fills;
        ShowStudentInformation(host);
        EXPECT_EQ(host.m_fills, fills);
    }
    EXPECT_EQ(RecordValue(path, "PASSWORD"), "abc");
    EXPECT_EQ(RecordValue(path, "PWFLAG"), "0");
    // LOCK2 holds the password lock.
    EXPECT_EQ(RecordValue(path, "LOCK2"), "1");
    {
        ModalScript script;
        // Typing adds to the text already in the box, so "e" turns "Ann" into "Anne".
        script.OnDialog(kIddStudentInformation).Type(kIdcInfoFirstName, "e").Press(kIdOk);
        ShowStudentInformation(host);
    }
    EXPECT_EQ(NamesIn(path), "Anne Lee");
    // A changed name does refill the roster, unlike the change of password before it.
    EXPECT_EQ(host.Names(), (Names{"Anne Lee", "Bob Rays"}));
}

TEST_F(RosterOperations, StudentInformationClearsAPasswordWithABlank) {
    const std::string path = Record("FILE1000.DX4", "Ann", "Lee");
    FakeRosterHost host(m_doc);
    host.Select({"Ann Lee"});
    ModalScript script;
    // The blank empties the box; what is typed after it stays.
    script.OnDialog(kIddStudentInformation).Type(kIdcInfoPassword, "ab cdef").Press(kIdOk);
    ShowStudentInformation(host);
    EXPECT_EQ(RecordValue(path, "PASSWORD"), "cdef");
}

TEST_F(RosterOperations, SetLevelSavesOnlyConfirmedChangedRecords) {
    const std::string ann = Record("FILE1000.DX4", "Ann", "Lee");
    const std::string bob = Record("FILE1001.DX4", "Bob", "Rays");
    const std::string cid = Record("FILE1002.DX4", "Cid", "Moe");
    for (const std::string& path : {ann, bob, cid}) {
        records::CDravimoxDoc doc;
        ASSERT_EQ(doc.LoadRecord(path), 0);
        // Each record gets a completed lesson, so that resetting the lesson record has something
        // to undo.
        doc.CompleteLesson(0);
        ASSERT_EQ(doc.SaveRecord(path), 0);
    }
    // The raw text of the file is kept, because a refused record must not be written at all, not
    // even with equal values.
    const std::string cidBefore = platform::testing::ReadTextFile(cid);
    FakeRosterHost host(m_doc);
    host.Select({"Ann Lee", "Bob Rays", "Cid Moe"});
    ModalScript script;
    // Lock alone checks Reset Challenge Level, so the first offered level is given.
    script.OnDialog(kIddSetLevel).Check(kIdcSetLevelLessons).Check(kIdcSetLevelLock).Press(kIdOk);
    script
        .OnText(
            "Ready to modify the record of 'Ann Lee':\r\n   - Reset Challenge Level\r\n   - "
            "Reset Lesson Record\r\nDo you really want to do this?")
        .Press(kIdYes);
    // The questions follow the roster's order by last name, Lee, Moe, Rays, so Cid comes before
    // Bob although his file number is higher.
    script.OnText("'Cid Moe'").Press(kIdNo);
    script.OnText("'Bob Rays'").Press(kYesToAll);
    SetLevels(host);
    EXPECT_EQ(RecordValue(ann, "LOCK3"), "1");
    // No level was chosen, so the first one offered, 0, is stored.
    EXPECT_EQ(RecordValue(ann, "OPTIONLEVEL"), "0");
    EXPECT_EQ(RecordValue(bob, "LOCK3"), "1");
    EXPECT_EQ(platform::testing::ReadTextFile(cid), cidBefore);
    records::CDravimoxDoc doc;
    ASSERT_EQ(doc.LoadRecord(ann), 0);
    EXPECT_FALSE(doc.IsLessonComplete(0));

    // Lessons only: level and locks stay, and the list names only that item.
    ModalScript lessons;
    lessons.OnDialog(kIddSetLevel).Check(kIdcSetLevelLessons).Press(kIdOk);
    // The expected text runs from the colon to the question, so any further item in the list would
    // break the match. Yes to all answers for all three students.
    lessons.OnText(":\r\n   - Reset Lesson Record\r\nDo you").Press(kYesToAll);
    SetLevels(host);
    // The lock set by the first pass has to outlast a pass that touches only lessons.
    EXPECT_EQ(RecordValue(ann, "LOCK3"), "1");

    // Choosing a level checks Reset Challenge Level, which alone may be applied.
    ModalScript level;
    level.OnDialog(kIddSetLevel).Select(kIdcLevelList, 2).Press(kIdOk);
    level.OnText(":\r\n   - Reset Challenge Level\r\nDo you").Press(kYesToAll);
    SetLevels(host);
    EXPECT_EQ(RecordValue(ann, "OPTIONLEVEL"), "2");
    // Giving a level without checking Lock leaves an existing lock in place.
    EXPECT_EQ(RecordValue(ann, "LOCK3"), "1");
}

TEST_F(RosterOperations, SetLevelStopsAtAFailureNamingTheRosterLine) {
    // An empty file cannot be loaded as a record, yet it still has a line in the roster.
    platform::testing::WriteTextFile(InClass("FILE1000.DX4"), "");
    Record("FILE1001.DX4", "Bob", "Rays");
    FakeRosterHost host(m_doc);
    host.m_selected = {0, 1};  // the unusable record's line comes first
    ModalScript script;
    script.OnDialog(kIddSetLevel).Check(kIdcSetLevelForum).Press(kIdOk);
    // The failure comes before any question about the record and ends the run, so no question
    // about Bob is scripted.
    script.OnText("The file of student:  Unusable file  could not be updated.").Press(kIdOk);
    SetLevels(host);
}

TEST_F(RosterOperations, LockUnlockKeepsRowsWithNeitherBox) {
    const std::string ann = Record("FILE1000.DX4", "Ann", "Lee");
    {
        records::CDravimoxDoc doc;
        ASSERT_EQ(doc.LoadRecord(ann), 0);
        // The password lock is set in advance, because only a lock that is on can show that an
        // untouched row is kept.
        doc.m_passwordLock = true;
        ASSERT_EQ(doc.SaveRecord(ann), 0);
    }
    FakeRosterHost host(m_doc);
    host.Select({"Ann Lee"});
    ModalScript script;
    // Each row has two boxes, and the id one higher is the box that unlocks. The name is locked,
    // the level is unlocked, and the password row is left without a choice.
    script.OnDialog(kIddLockUnlock).Check(kIdcLockName).Check(kIdcLockLevel + 1).Press(kIdOk);
    script.OnText("Ready to apply changes to 'Ann Lee'.").Press(kIdYes);
    LockUnlock(host);
    EXPECT_EQ(RecordValue(ann, "LOCK1"), "1");
    // Neither box of the password row was checked, so the lock set beforehand remains.
    EXPECT_EQ(RecordValue(ann, "LOCK2"), "1");
    EXPECT_EQ(RecordValue(ann, "LOCK3"), "0");
}

TEST_F(RosterOperations, LockUnlockDiskFullEndsOnOkAndReopensOnCancel) {
    const std::string ann = Record("FILE1000.DX4", "Ann", "Lee");
    FakeRosterHost host(m_doc);
    host.Select({"Ann Lee"});
    // Ten bytes are too few for the save, so each attempt ends in the disk full message until the
    // probe is reset.
    records::SetFreeSpaceProbe([](const std::string&) { return std::optional<uint64_t>(10); });
    ModalScript script;
    script.OnDialog(kIddLockUnlock).Check(kIdcLockPassword).Press(kIdOk);
    script.OnText("'Ann Lee'").Press(kIdYes);
    // Cancel in this message leads back to the dialog, while OK ends the command.
    script.OnText("[Process: cls set locking").Press(kIdCancel);
    // The dialog again, with its boxes as they were.
    script.OnDialog(kIddLockUnlock).Press(kIdOk);
    // The reopened dialog asks about the record afresh; the earlier Yes does not carry over.
    script.OnText("'Ann Lee'").Press(kYesToAll);
    script.OnText("[Process: cls set locking").Press(kIdOk);
    LockUnlock(host);
    records::SetFreeSpaceProbe(nullptr);
    // Both saves failed, so the file still holds the old value.
    EXPECT_EQ(RecordValue(ann, "LOCK2"), "0");
}

TEST_F(RosterOperations, StudentReportsLoadAgainstTheClassAndPostTheirCommand) {
    Record("FILE1000.DX4", "Ann", "Lee");
    Record("FILE1001.DX4", "Bob", "Rays");
    FakeRosterHost host(m_doc);
    host.Select({"Ann Lee", "Bob Rays"});
    {
        ModalScript script;
        script.OnText("Highlight one item only").Press(kIdOk);
        OpenStudentReport(host, kCmdShowReport);
    }
    // With two lines selected nothing may be posted, so the list below holds just the three later
    // commands.
    EXPECT_EQ(host.m_posted, std::vector<int>{});
    // The two settings are made to differ, so that the check at the end can tell whether the
    // class's value was taken over.
    records::CurrentClass().Settings().m_values.resultSaved = 1;
    records::CurrentSettings().m_values.resultSaved = 0;
    host.Select({"Bob Rays"});
    for (const int command : {kCmdShowReport, kCmdPrintStudentReport, kCmdSaveStudentReport}) {
        // No dialog is scripted here: with one student selected the record is loaded and the
        // command posted without a question.
        OpenStudentReport(host, command);
    }
    EXPECT_EQ(host.m_posted,
              (std::vector<int>{kCmdShowReport, kCmdPrintStudentReport, kCmdSaveStudentReport}));
    EXPECT_EQ(m_doc.m_firstName, "Bob");
    // Opening the report puts the class's settings in force, so the 0 set above has become 1.
    EXPECT_EQ(records::CurrentSettings().m_values.resultSaved, 1);
}

TEST_F(RosterOperations, ClassReportsLeaveOutUnreadableRecordsAndHandOver) {
    struct Case {
        int mode;
        int choice;
        int command;
        int role;
    };
    // Viewing is sent under the class manager's own role. Printing and saving are sent under the
    // general manager's role, which applies only while the command is handled.
    const Case kCases[] = {
        {0, kIdcOutputView, kCmdFilePrintPreview, shell::kRoleClassManager},
        {1, kIdcOutputPrint, kCmdFilePrint, shell::kRoleGeneralManager},
        {2, kIdcOutputSave, kCmdSaveClassReport, shell::kRoleGeneralManager},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.mode);
        // The class is empty in all three cases, and the command must be sent all the same, with a
        // report count of 0.
        for (const std::string& file : Files(ClassFolder())) platform::RemoveFile(InClass(file));
        FakeRosterHost empty(m_doc);
        empty.m_mode = c.mode;
        // Both start from values other than those expected, so the checks below prove that the
        // operation sets them.
        shell::PrintJobType() = 0;
        shell::ReportOrientation() = 1;
        ModalScript script;
        script.OnDialog(kIddClassReportOutput).Press(c.choice);
        MakeClassReports(empty);
        EXPECT_EQ(empty.m_sent, std::vector<int>{c.command});
        EXPECT_EQ(empty.m_roleWhenSent, c.role);
        // The role is back to class manager once the command has been sent.
        EXPECT_EQ(shell::UserRole(), shell::kRoleClassManager);
        EXPECT_EQ(shell::PrintJobType(), shell::kPrintJobClassStatus);
        EXPECT_EQ(shell::ReportOrientation(), 2);
        EXPECT_EQ(records::CurrentClass().m_reportCount, 0);
    }

    Record("FILE1000.DX4", "Ann", "Lee");
    platform::testing::WriteTextFile(InClass("FILE1001.DX4"), "");
    Record("FILE1002.DX4", "Bob", "Rays");
    FakeRosterHost host(m_doc);
    ModalScript script;
    script.OnDialog(kIddClassReportOutput).Press(kIdcOutputView);
    // The unreadable record is told by its file name, and the run goes on with the remaining ones.
    script.OnText("FILE1001.DX4").Press(kIdOk);
    MakeClassReports(host);
    const records::CRoomDoc& room = records::CurrentClass();
    EXPECT_EQ(room.m_reportCount, 2);
    ASSERT_EQ(room.m_studentRecs.size(), 2u);
    EXPECT_EQ(room.m_studentRecs[0].m_firstName, "Ann");
    // The skipped record leaves no gap: Bob, whose file is the third, is at index 1.
    EXPECT_EQ(room.m_studentRecs[1].m_fileName, "FILE1002.DX4");

    // Done ends before anything is loaded.
    ModalScript done;
    done.OnDialog(kIddClassReportOutput).Press(kIdCancel);
    // The earlier run left its command in the list, which would hide whether this one sends
    // anything.
    host.m_sent.clear();
    MakeClassReports(host);
    EXPECT_EQ(host.m_sent, std::vector<int>{});
}

}  // namespace
}  // namespace management

namespace management {
namespace {

// Loading a student's record brings that student's own settings along. The reports have to take
// the figures they need without letting those settings replace the class's settings in force.
TEST_F(RosterOperations, ClassReportsLeaveTheClassSettingsInForce) {
    // The last student of the roster works at "Set Your Own" with criteria of her own.
    Record("FILE1000.DX4", "Kim", "Park");
    {
        records::CDravimoxDoc own;
        ASSERT_EQ(own.LoadRecord(InClass("FILE1000.DX4")), 0);
        own.SetChallengeLevel(3);
        // Accuracy 90 and speed 25 differ from the class's 80 and 15 below, so it shows at once
        // whose criteria ended up where.
        own.Settings().m_values.levels[3] = {1, 1, 1, 90, 25, 1, "Set Your Own"};
        ASSERT_EQ(own.SaveRecord(InClass("FILE1000.DX4")), 0);
    }
    // The class offers every level and has the class's own "Set Your Own" criteria in force.
    records::CConfigDoc& inForce = records::CurrentSettings();
    records::CurrentClass().Settings().m_values.levels[3] = {1, 1, 1, 80, 15, 1, "Set Your Own"};
    records::CurrentClass().Settings().CopyTo(inForce);
    // Level 1 is in force while Kim works at 3, so a level carried over from her record would be
    // noticed.
    inForce.m_currentLevel = 1;
    // The copy is made after the class's values are in force and before any report is loaded; the
    // final comparison covers all of the values.
    const records::SettingsValues before = inForce.m_values;

    FakeRosterHost host(m_doc);
    ModalScript script;
    script.OnDialog(kIddClassReportOutput).Press(kIdcOutputSave);
    MakeClassReports(host);
    ASSERT_EQ(records::CurrentClass().m_studentRecs.size(), 1u);
    const records::CStudentRec& kim = records::CurrentClass().m_studentRecs[0];
    EXPECT_EQ(kim.m_challengeLevel, 3);
    // The report keeps the student's own criteria in her entry, so the settings in force are not
    // needed to show them.
    EXPECT_EQ(kim.m_ownAccuracy, 90);
    EXPECT_EQ(kim.m_ownSpeed, 25);
    // What Class Options would show next: the class's level and criteria, not Kim's.
    EXPECT_EQ(inForce.m_currentLevel, 1);
    EXPECT_EQ(inForce.m_values, before);
}

}  // namespace
}  // namespace management
