// The student's record commands through their real dialogs: check-out and check-in with
// their files on disk, password, name and challenge level changes, the summary and the
// import of an old record.
#include "management/student/record_commands.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "management/student/record_dialog_prompts.h"
#include "management/student/tests/student_test_support.h"
#include "platform/ui/modal.h"
#include "records/manager_password.h"
#include "records/old_record.h"
#include "records/result_rec.h"
#include "resources/ids/controls.h"
#include "resources/ids/dialogs.h"

namespace management {
namespace {

using platform::kIdCancel;
using platform::kIdNo;
using platform::kIdOk;
using platform::kIdYes;
using testing::ModalScript;
using testing::RecordValue;

// Each test starts with Ann Lee's record saved as FILE1000.DX4 in GENERAL and open in m_doc, so a
// test can compare the open record with what stands in the file.
class RecordCommandsTest : public testing::StudentTest {
  protected:
    void SetUp() override {
        testing::StudentTest::SetUp();
        m_mainPath = WriteRecord(GeneralFolder() + "FILE1000.DX4", "Ann", "Lee");
        // The setting is 0 only while the record is opened and 1 by the time a test body runs, so
        // the commands themselves run with it on.
        records::CurrentSettings().m_values.passwords[0] = 0;
        ASSERT_TRUE(m_doc.OnOpenDocument(m_mainPath));
        // The opening is called directly here, so the path is set by hand. The commands need it: a
        // check-out writes its mark back to this file, and a failed write names it.
        m_doc.SetPathName(m_mainPath);
        records::CurrentSettings().m_values.passwords[0] = 1;
    }

    // Checks the open record out to copyPath through the dialogs.
    CheckOutOutcome CheckOutTo(const std::string& copyPath, int introduction = kIddCheckOut) {
        // The steps stand in the order a successful check-out shows them: introduction, file
        // chooser, closing message. Only the introduction varies, because a record that is already
        // out shows the caution in its place.
        ModalScript script;
        script.OnDialog(introduction).Press(kIdOk);
        script.OnFileChooser().Choose(copyPath);
        script.OnText("You have checked out your record.").Press(kIdOk);
        return CheckOutRecord(m_doc);
    }

    // Another student's record, checked out to path.
    std::string OtherStudentsCopy(const std::string& path) {
        // The names and the identity stamp belong to someone else, but the status and the
        // check-out stamp are those of a genuine copy. A check-in that compared only the check-out
        // stamp would therefore accept this file. Call it after the check-out, or the stamp copied
        // from m_doc is still 0.
        records::CDravimoxDoc other;
        other.m_firstName = other.m_identityFirstName = "Bob";
        other.m_lastName = other.m_identityLastName = "Ray";
        other.m_identityStamp = 1700000000;
        other.m_checkedOut = 2;
        other.m_checkOutStamp = m_doc.m_checkOutStamp;
        EXPECT_EQ(other.SaveRecord(path), 0);
        return path;
    }

    // Declared before m_installed, which holds its address: members are built in this order and
    // destroyed in reverse, so the prompts outlive their installation.
    RecordDialogPrompts m_prompts;
    records::ScopedRecordPrompts m_installed{&m_prompts};
    records::CDravimoxDoc m_doc;
    std::string m_mainPath;
};

TEST_F(RecordCommandsTest, CheckOutWritesTheCopyAndMarksTheMainRecord) {
    const std::string copy = Scratch("Ann Lee.dx4");
    ASSERT_EQ(CheckOutTo(copy), CheckOutOutcome::kCheckedOut);
    // The status tells the two files apart: 2 marks the copy taken away, 1 the main record that
    // waits for it, and 0 a record that is not out.
    EXPECT_EQ(RecordValue(copy, "CHECKEDOUT"), "2");
    EXPECT_EQ(RecordValue(m_mainPath, "CHECKEDOUT"), "1");
    EXPECT_NE(RecordValue(m_mainPath, "COTIME"), "0");
    // The copy and the main record must share both stamps, since these tie the copy to this
    // student and to this check-out.
    EXPECT_EQ(RecordValue(copy, "COTIME"), RecordValue(m_mainPath, "COTIME"));
    EXPECT_EQ(RecordValue(copy, "STIME"), RecordValue(m_mainPath, "STIME"));
    // A second check-out first shows the caution.
    EXPECT_EQ(CheckOutTo(Scratch("again.dx4"), kIddCheckOutCaution), CheckOutOutcome::kCheckedOut);
    // After a repeated check-out the main record must match the newest copy, as that is the one it
    // will be asked to take back.
    EXPECT_EQ(RecordValue(Scratch("again.dx4"), "COTIME"), RecordValue(m_mainPath, "COTIME"));
}

TEST_F(RecordCommandsTest, CheckOutStopsAtCancelAndWritesNothing) {
    {
        ModalScript script;
        script.OnDialog(kIddCheckOut).Press(kIdCancel);
        EXPECT_EQ(CheckOutRecord(m_doc), CheckOutOutcome::kNotDone);
    }
    {
        ModalScript script;
        script.OnDialog(kIddCheckOut).Press(kIdOk);
        // An empty path stands for leaving the chooser without a file. The check-out then ends
        // without a message, just as it does when the introduction is cancelled.
        script.OnFileChooser().Choose("");
        EXPECT_EQ(CheckOutRecord(m_doc), CheckOutOutcome::kNotDone);
    }
    EXPECT_EQ(m_doc.m_checkedOut, 0);
    EXPECT_EQ(RecordValue(m_mainPath, "CHECKEDOUT"), "0");
}

// The check-out writes two files, the copy first and then the main record. Each block makes one of
// the two writes fail, and both must leave the record as it was with no copy behind.
TEST_F(RecordCommandsTest, AFailedWriteUndoesTheCheckOutAndRemovesTheCopy) {
    const std::string copy = Scratch("copy.dx4");
    {
        // The copy cannot be written: the disk is full.
        ModalScript script;
        script.OnDialog(kIddCheckOut).Press(kIdOk);
        script.OnFileChooser().Choose(copy);
        script.OnText("[Process: check out -- Error: 112]").Press(kIdOk);
        // Set up after the script and just before the call, so that only the check-out meets the
        // limit of 16 bytes. The write that passes it fails with EFBIG, which is reported as the
        // disk-full code 112.
        testing::ScopedFullDisk disk;
        EXPECT_EQ(CheckOutRecord(m_doc), CheckOutOutcome::kNotDone);
    }
    EXPECT_FALSE(std::filesystem::exists(copy));
    {
        // The copy is written, but the main record's folder has gone.
        std::filesystem::rename(GeneralFolder(), Scratch("moved"));
        ModalScript script;
        script.OnDialog(kIddCheckOut).Press(kIdOk);
        script.OnFileChooser().Choose(copy);
        script.OnText("[File: FILE1000.DX4  Error: 3]").Press(kIdOk);
        EXPECT_EQ(CheckOutRecord(m_doc), CheckOutOutcome::kNotDone);
        EXPECT_FALSE(script.WasShownText("You have checked out your record."));
    }
    // The status and the stamp were already set in memory when the write failed, so both must
    // return to 0. A stamp left behind would tie the open record to a copy that no longer exists.
    EXPECT_EQ(m_doc.m_checkedOut, 0);
    EXPECT_EQ(m_doc.m_checkOutStamp, 0);
    EXPECT_FALSE(std::filesystem::exists(copy));
    EXPECT_EQ(RecordValue(Scratch("moved/FILE1000.DX4"), "CHECKEDOUT"), "0");
}

TEST_F(RecordCommandsTest, CheckInTakesOnlyTheCopyThatWasCheckedOut) {
    // Automatic saving is on so that the last checks can read the result of the check-in from the
    // file without a save in the test.
    records::CurrentSettings().m_values.autoSave[0] = 1;
    const std::string copy = Scratch("Ann Lee.dx4");
    ASSERT_EQ(CheckOutTo(copy), CheckOutOutcome::kCheckedOut);
    // Work done on the copy elsewhere.
    {
        records::CDravimoxDoc away;
        ASSERT_EQ(away.LoadRecord(copy), 0);
        records::CResultRec result;
        result.m_accuracy = 97;
        away.AddTypingTestResult(result);
        ASSERT_EQ(away.SaveRecord(copy), 0);
    }
    // The main record opened again, as the student choice does.
    ASSERT_TRUE(m_doc.OnOpenDocument(m_mainPath));
    m_doc.SetPathName(m_mainPath);
    ASSERT_EQ(m_doc.m_checkedOut, 1);
    // Made after the main record is reopened, so it takes the check-out stamp read back from the
    // file.
    const std::string other = OtherStudentsCopy(Scratch("Bob Ray.dx4"));

    // A refused file brings the chooser back and not the check-in dialog, so that dialog is
    // scripted once while the chooser is scripted three times.
    ModalScript script;
    script.OnDialog(kIddCheckIn).Press(kIdcCheckInNow);
    script.OnFileChooser().Choose(other);
    script.OnText("That is not the record that was checked out").Press(kIdOk);
    // Names and stamps agree in this file, so a check of those alone would let it through.
    script.OnFileChooser().Choose(m_mainPath);  // the main record matches itself
    script.OnText("That is not the record that was checked out").Press(kIdOk);
    script.OnFileChooser().Choose(copy);
    script.OnText("You have checked in your record").Press(kIdOk);
    EXPECT_EQ(CheckInRecord(m_doc), CheckInOutcome::kGoOn);

    // The content now comes from the copy, but the path must stay that of the main record, or
    // later saves would go to the copy.
    EXPECT_EQ(m_doc.GetPathName(), m_mainPath);
    EXPECT_EQ(m_doc.m_checkedOut, 0);
    // The one result was added to the copy alone, so a count of 1 shows that the copy's work
    // arrived.
    EXPECT_EQ(m_doc.GetTypingTestCount(), 1);
    // Saved at once to the main record under automatic saving.
    EXPECT_EQ(RecordValue(m_mainPath, "CHECKEDOUT"), "0");
    EXPECT_EQ(RecordValue(m_mainPath, "TYPINGFORUMS"), "1");
}

TEST_F(RecordCommandsTest, CheckInCancelledKeepsTheMainRecord) {
    ASSERT_EQ(CheckOutTo(Scratch("copy.dx4")), CheckOutOutcome::kCheckedOut);
    const std::string other = OtherStudentsCopy(Scratch("Bob Ray.dx4"));
    ModalScript script;
    script.OnDialog(kIddCheckIn).Press(kIdcCheckInNow);
    script.OnFileChooser().Choose(other);
    script.OnText("That is not the record that was checked out").Press(kIdOk);
    // Leaving the chooser returns to the check-in dialog, where the student can still choose
    // otherwise. Only Cancel in that dialog ends the command with kStay.
    script.OnFileChooser().Choose("");
    script.OnDialog(kIddCheckIn).Press(kIdCancel);
    EXPECT_EQ(CheckInRecord(m_doc), CheckInOutcome::kStay);
    // The refused file was Bob's, so the name Ann shows that none of it stayed in the open record.
    // The status stays 1, which keeps the right copy acceptable later.
    EXPECT_EQ(m_doc.m_firstName, "Ann");
    EXPECT_EQ(m_doc.m_checkedOut, 1);
    EXPECT_FALSE(m_doc.IsModified());
    EXPECT_EQ(CheckInRecord(m_doc), CheckInOutcome::kStay);
}

TEST_F(RecordCommandsTest, CheckInLaterAndNeverAskFirst) {
    const struct Case {
        int choice;
        int firstAnswer;  // No shows the check-in again, then Yes
        int status;
        const char* question;
    } kCases[] = {
        {kIdcCheckInLater, kIdNo, 1, "Do you really want to check in later?"},
        {kIdcNeverCheckIn, kIdNo, 0, "Do you really want to never check in"},
    };
    // Each case answers No, gets the check-in dialog again, repeats the choice and answers Yes.
    // Checking in later leaves the status at 1, so the question returns another time; never
    // checking in sets it to 0.
    for (const Case& c : kCases) {
        // Set for each case, because the fixture's record is not checked out and the choice to
        // never check in clears the status.
        m_doc.m_checkedOut = 1;
        ModalScript script;
        script.OnDialog(kIddCheckIn).Press(c.choice);
        script.OnText(c.question).Press(c.firstAnswer);
        script.OnDialog(kIddCheckIn).Press(c.choice);
        script.OnText(c.question).Press(kIdYes);
        EXPECT_EQ(CheckInRecord(m_doc), CheckInOutcome::kGoOn);
        EXPECT_EQ(m_doc.m_checkedOut, c.status);
    }
}

// The blocks build on each other and must keep their order: each starts with the password that the
// one before it left in m_doc.
TEST_F(RecordCommandsTest, EditPasswordSetsChangesAndRemovesIt) {
    {
        ModalScript script;  // no password yet: nothing to check first
        script.OnDialog(kIddRecordNewPassword).Type(kIdcPassword, "abcd").Press(kIdOk);
        script.OnDialog(kIddRecordPasswordVerify).Type(kIdcPassword, "abcd").Press(kIdOk);
        EXPECT_TRUE(ChangeRecordPassword(m_doc));
        EXPECT_EQ(m_doc.m_password, "abcd");
        EXPECT_FALSE(script.WasShown(kIddRecordPassword));
    }
    {
        ModalScript script;
        script.OnDialog(kIddRecordPassword).Type(kIdcPassword, "nope").Press(kIdOk);
        script.OnText("That password is incorrect. Try again.").Press(kIdOk);
        // The password was set as "abcd", so accepting "ABCD" shows that case does not count when
        // it is checked.
        script.OnDialog(kIddRecordPassword).Type(kIdcPassword, "ABCD").Press(kIdOk);
        // The entry shows the password in force; ticking and clearing the box empties it.
        script.OnDialog(kIddRecordNewPassword)
            .Check(kIdcNoPassword)
            .Check(kIdcNoPassword, false)
            .Type(kIdcPassword, "wxyz")
            .Press(kIdOk);
        script.OnDialog(kIddRecordPasswordVerify).Type(kIdcPassword, "wxyz").Press(kIdOk);
        EXPECT_TRUE(ChangeRecordPassword(m_doc));
        // Both sides are compared in folded case, so the test does not depend on the case in which
        // the password is kept.
        EXPECT_EQ(records::FoldPasswordCase(m_doc.m_password), "WXYZ");
    }
    {
        ModalScript script;
        script.OnDialog(kIddRecordPassword).Type(kIdcPassword, "wxyz").Press(kIdOk);
        // With the box ticked there is nothing to type twice, so no verify dialog follows.
        script.OnDialog(kIddRecordNewPassword).Check(kIdcNoPassword).Press(kIdOk);
        EXPECT_TRUE(ChangeRecordPassword(m_doc));
        EXPECT_EQ(m_doc.m_noPassword, 1);
        EXPECT_EQ(m_doc.m_password, "");
    }
    {
        ModalScript script;
        // The password was removed above, so the new-password dialog comes first again, and Cancel
        // there reports that nothing changed.
        script.OnDialog(kIddRecordNewPassword).Press(kIdCancel);
        EXPECT_FALSE(ChangeRecordPassword(m_doc));
    }
}

TEST_F(RecordCommandsTest, EditNameKeepsTheIdentityNames) {
    ModalScript script;
    // The field opens with "Ann" and the typed letter is added to it, which gives "Anne".
    script.OnDialog(kIddChangeName).Type(kIdcFirstName, "e").Press(kIdOk);
    EXPECT_TRUE(EditStudentName(m_doc));
    EXPECT_EQ(m_doc.m_firstName, "Anne");
    // The identity name keeps its first value, so a copy checked out under the old name can still
    // be recognized.
    EXPECT_EQ(m_doc.m_identityFirstName, "Ann");
    EXPECT_TRUE(m_doc.IsModified());
}

TEST_F(RecordCommandsTest, ChallengeLevelByNameTakesTheLastOfferedMatch) {
    records::SettingsValues& values = records::CurrentSettings().m_values;
    values.levels[2].name = "Level 2";  // two offered levels share the name
    ModalScript script;
    // Row 1 reads "Level 2", the name of both levels[1] and levels[2]. The choice is resolved by
    // name and the later match wins, so the result is 2 and not the row number.
    script.OnDialog(kIddChooseLevel).Select(kIdcLevelList, 1).Press(kIdOk);
    EXPECT_TRUE(EditChallengeLevel(m_doc));
    EXPECT_EQ(records::CurrentSettings().m_currentLevel, 2);
    EXPECT_EQ(m_doc.GetChallengeLevel(), 2);
}

TEST_F(RecordCommandsTest, SetYourOwnStoresItsValuesAtTheLevelInForce) {
    ModalScript script;
    // Row 3 is "Set Your Own", the choice that opens a second dialog for its values.
    script.OnDialog(kIddChooseLevel).Select(kIdcLevelList, 3).Press(kIdOk);
    script.OnDialog(kIddSetYourOwn)
        .Check(kIdcAccuracyRequired, false)
        .Check(kIdcPracticeHeavy)
        .Press(kIdOk);
    EXPECT_TRUE(EditChallengeLevel(m_doc));
    const records::ChallengeLevel& own = records::CurrentSettings().m_values.levels[3];
    EXPECT_EQ(records::CurrentSettings().m_currentLevel, 3);
    EXPECT_EQ(own.accuracyRequired, 0);
    // Speed was left untouched in the dialog, so its default of 1 must survive while accuracy goes
    // to 0.
    EXPECT_EQ(own.speedRequired, 1);
    EXPECT_EQ(own.practice, 2);
}

TEST_F(RecordCommandsTest, TheSummaryShowsTheRecord) {
    // Changed only in memory, where the file still says GENERAL, so the summary must read the open
    // record.
    m_doc.m_className = "Room 4";
    ModalScript script;
    script.OnDialog(kIddStudentSummary).Press(kIdOk);
    ShowStudentSummary(m_doc);
    EXPECT_TRUE(script.WasShownText("Ann Lee"));
    EXPECT_TRUE(script.WasShownText("Room 4"));
    EXPECT_TRUE(script.WasShownText("Level 1"));
}

TEST_F(RecordCommandsTest, AnImportEndedWithoutARecordLeavesTheOldFileAlone) {
    std::string bytes(records::kOldRecordSize, '\0');
    // Seven characters replace seven zero bytes, which keeps the block at exactly kOldRecordSize.
    bytes.replace(0x004, 7, "Cy Dunn");
    const std::string old = Scratch("cy.dxs");
    platform::testing::WriteTextFile(old, bytes);
    ModalScript script;
    script.OnFileChooser().Choose(old);
    script.OnDialog(kIddNameEntry).Press(kIdCancel);
    EXPECT_EQ(ImportOldRecord(m_doc, {}), WizardOutcome::kEnded);
    // The document held Ann's record before the import. Its name and its path are both empty now,
    // so a later save has no file to fall on.
    EXPECT_EQ(m_doc.m_firstName, "");
    EXPECT_EQ(m_doc.GetPathName(), "") << "nothing writes over the old file";
    EXPECT_EQ(platform::testing::ReadTextFile(old), bytes);
}

}  // namespace
}  // namespace management
