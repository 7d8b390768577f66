// The new-record wizard walked through its real pages: the record file it writes, where and
// under which name, the pages' order with Back and skipped pages, duplicate names, practice
// mode, and a failed write.
#include "management/student/new_record_wizard.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "management/student/record_dialog_prompts.h"
#include "management/student/tests/student_test_support.h"
#include "platform/ui/modal.h"
#include "records/old_record.h"
#include "resources/ids/controls.h"
#include "resources/ids/dialogs.h"

namespace management {
namespace {

using platform::kIdCancel;
using platform::kIdOk;
using testing::ModalScript;
using testing::RecordValue;

// Queues the answers for the wizard's pages in a ModalScript, then runs the wizard on m_doc with
// the real prompt dialogs installed. The helpers follow the page order names, password, level,
// finish; a test that leaves this order queues its steps one by one.
class NewRecordWizardTest : public testing::StudentTest {
  protected:
    // The answers of a walk that names the student Ann Lee.
    static void AnswerNames(ModalScript& script) {
        script.OnDialog(kIddNameEntry)
            .Type(kIdcFirstName, "Ann")
            .Type(kIdcLastName, "Lee")
            .Press(kIdOk);
    }
    // The two entries are separate, so that a test can verify with another spelling than it first
    // typed.
    static void AnswerPassword(ModalScript& script, const char* typed, const char* again) {
        script.OnDialog(kIddRecordNewPassword).Type(kIdcPassword, typed).Press(kIdOk);
        script.OnDialog(kIddRecordPasswordVerify).Type(kIdcPassword, again).Press(kIdOk);
    }
    // The line is a position in the list shown, which differs from the level's index as soon as an
    // earlier level is not offered.
    static void AnswerLevel(ModalScript& script, int line) {
        script.OnDialog(kIddNewRecordLevel).Select(kIdcLevelList, line).Press(kIdOk);
    }
    // Ann Lee with the password "abcd", the level on the line, and Finish.
    static void AnswerWalk(ModalScript& script, int levelLine) {
        AnswerNames(script);
        AnswerPassword(script, "abcd", "abcd");
        AnswerLevel(script, levelLine);
        script.OnDialog(kIddNewRecordFinish).Press(kIdOk);
    }

    // Without an argument the wizard gets an empty name check, for the tests that are not about
    // duplicate names.
    WizardOutcome Run(const StudentNameCheck& nameUsed = {}) {
        return RunNewRecordWizard(m_doc, nameUsed);
    }

    // Declared before m_installed, which holds its address: members are destroyed in reverse
    // order, so the prompts are uninstalled before they go.
    RecordDialogPrompts m_prompts;
    records::ScopedRecordPrompts m_installed{&m_prompts};
    records::CDravimoxDoc m_doc;
};

// Numbers 1000 to 1002 are taken, so the record must become 1003. One of the three names is in
// lower case and must still count as taken where the file system tells the cases apart.
TEST_F(NewRecordWizardTest, AWalkWritesTheFirstFreeRecordWithNamesPasswordAndLevel) {
    for (const char* taken : {"FILE1000.DX4", "file1001.dx4", "FILE1002.DX4"}) {
        platform::testing::WriteTextFile(GeneralFolder() + taken, "x");
    }
    ModalScript script;
    AnswerNames(script);
    // The verification differs in letter case alone and is accepted; the file keeps the first
    // spelling, "abcd".
    AnswerPassword(script, "abcd", "ABCD");
    AnswerLevel(script, 1);
    script.OnDialog(kIddNewRecordFinish).Press(kIdOk);
    ASSERT_EQ(Run(), WizardOutcome::kCompleted);

    const std::string path = GeneralFolder() + "FILE1003.DX4";
    EXPECT_EQ(m_doc.GetPathName(), path);
    EXPECT_TRUE(m_doc.IsRecordOpen());
    EXPECT_TRUE(script.WasShownText("Ann Lee"));
    EXPECT_TRUE(script.WasShownText("GENERAL"));
    const struct {
        const char* key;
        std::string value;
    } kLines[] = {{"FIRSTNAME", "Ann"}, {"LASTNAME", "Lee"},      {"SFIRST", "Ann"},
                  {"SLAST", "Lee"},     {"CLASSNAME", "GENERAL"}, {"PWFLAG", "0"},
                  {"PASSWORD", "abcd"}, {"OPTIONLEVEL", "1"},     {"CHECKEDOUT", "0"}};
    // PWFLAG is "0" because a password was given; the test without passwords expects "1".
    // OPTIONLEVEL counts from 0, so "1" goes with the name "Level 2".
    for (const auto& line : kLines) EXPECT_EQ(RecordValue(path, line.key), line.value) << line.key;
    EXPECT_NE(RecordValue(path, "STIME"), "0");
    EXPECT_EQ(records::CurrentSettings().m_currentLevel, 1);
    EXPECT_EQ(records::CurrentSettings().m_levelName, "Level 2");
}

TEST_F(NewRecordWizardTest, BackKeepsTheNamesAndTheLevelChosen) {
    ModalScript script;
    AnswerNames(script);
    // Back leaves the password page without an entry, so the password is typed in full on the
    // second visit.
    script.OnDialog(kIddRecordNewPassword).Press(kIdcBack);
    script.OnDialog(kIddNameEntry).Press(kIdOk);  // the names are still there
    AnswerPassword(script, "abcd", "abcd");
    AnswerLevel(script, 2);
    script.OnDialog(kIddNewRecordFinish).Press(kIdcBack);
    // Nothing is selected this time, so the "2" expected in the file can only come from the choice
    // made before Back.
    script.OnDialog(kIddNewRecordLevel).Press(kIdOk);  // "Level 3" is still selected
    script.OnDialog(kIddNewRecordFinish).Press(kIdOk);
    ASSERT_EQ(Run(), WizardOutcome::kCompleted);
    EXPECT_EQ(RecordValue(m_doc.GetPathName(), "FIRSTNAME"), "Ann");
    EXPECT_EQ(RecordValue(m_doc.GetPathName(), "OPTIONLEVEL"), "2");
}

TEST_F(NewRecordWizardTest, WithoutPasswordsThePasswordPageIsSkippedBothWays) {
    // The value 0 switches record passwords off. The setting is read while the wizard runs, so it
    // is changed before Run.
    records::CurrentSettings().m_values.passwords[0] = 0;
    ModalScript script;
    AnswerNames(script);
    // Back from the level page must lead straight to the names; a password page in between would
    // find no answer in the script.
    script.OnDialog(kIddNewRecordLevel).Press(kIdcBack);
    script.OnDialog(kIddNameEntry).Press(kIdOk);
    AnswerLevel(script, 0);
    script.OnDialog(kIddNewRecordFinish).Press(kIdOk);
    ASSERT_EQ(Run(), WizardOutcome::kCompleted);
    EXPECT_FALSE(script.WasShown(kIddRecordNewPassword));
    // A record made without a password carries the flag "1" and an empty password.
    EXPECT_EQ(RecordValue(m_doc.GetPathName(), "PWFLAG"), "1");
    EXPECT_EQ(RecordValue(m_doc.GetPathName(), "PASSWORD"), "");
    EXPECT_TRUE(m_doc.IsRecordOpen()) << "the record is open for its student";
}

// The wizard gives the check the first name, a blank and the last name, spelled as typed. The
// check here compares exactly, so the test shows what is passed on and how a refusal is handled,
// while matching in other letter cases is left to the check.
TEST_F(NewRecordWizardTest, ANameOnTheListIsRefusedWith7124InAnyCase) {
    ModalScript script;
    script.OnDialog(kIddNameEntry)
        .Type(kIdcFirstName, "ann")
        .Type(kIdcLastName, "LEE")
        .Press(kIdOk);
    script.OnText("That name is already used. Please change it.").Press(kIdOk);
    // Typing adds to what the page still holds: "ann" and "e" make "anne", and the last name is
    // unchanged.
    script.OnDialog(kIddNameEntry).Type(kIdcFirstName, "e").Press(kIdOk);
    script.OnDialog(kIddRecordNewPassword).Press(kIdCancel);
    std::vector<std::string> asked;
    const auto onList = [&](const std::string& name) {
        asked.push_back(name);
        return name == "ann LEE";
    };
    EXPECT_EQ(Run(onList), WizardOutcome::kEnded);
    // Two calls, one for each OK on the names page; the second name is not on the list and lets
    // the wizard go on.
    EXPECT_EQ(asked, (std::vector<std::string>{"ann LEE", "anne LEE"}));
    // A wizard cancelled before its finish page leaves no file behind, not even an empty reserved
    // one.
    EXPECT_TRUE(std::filesystem::is_empty(GeneralFolder()));
}

TEST_F(NewRecordWizardTest, OnlyTheOfferedLevelsAreListedWithTheirOwnIndexes) {
    records::CurrentSettings().m_values.levels[1].offered = 0;
    records::CurrentSettings().m_values.levels[3].offered = 0;
    ModalScript script;
    AnswerWalk(script, 1);
    ASSERT_EQ(Run(), WizardOutcome::kCompleted);
    EXPECT_EQ(RecordValue(m_doc.GetPathName(), "OPTIONLEVEL"), "2");
    EXPECT_EQ(records::CurrentSettings().m_currentLevel, 2);
}

TEST_F(NewRecordWizardTest, PracticeModeAsksNamesAndLevelAndWritesNothing) {
    // Practice mode is program-wide and would reach later tests. The outcome is therefore checked
    // with EXPECT, which goes on after a failure, so that the line switching the mode off is still
    // run.
    records::SetPracticeMode(true);
    ModalScript script;
    AnswerNames(script);
    AnswerLevel(script, 0);
    EXPECT_EQ(Run(), WizardOutcome::kCompleted);
    records::SetPracticeMode(false);
    EXPECT_EQ(m_doc.m_firstName, "Ann");
    EXPECT_EQ(m_doc.GetPathName(), "");
    EXPECT_TRUE(std::filesystem::is_empty(GeneralFolder()));
    EXPECT_FALSE(script.WasShown(kIddRecordNewPassword));
    EXPECT_FALSE(script.WasShown(kIddNewRecordFinish));
}

TEST_F(NewRecordWizardTest, TheRecordGoesIntoTheClassFolderMadeWhenMissing) {
    records::CurrentClass().m_name = "Room 4";
    // The class's file name without its suffix names the folder: "class100.dxm" leads to
    // "class100/". The numbering starts at 1000 there as well.
    records::CurrentClass().m_fileName = "class100.dxm";
    ModalScript script;
    AnswerWalk(script, 0);
    ASSERT_EQ(Run(), WizardOutcome::kCompleted);
    const std::string path = ManagementFolder() + "class100/FILE1000.DX4";
    EXPECT_EQ(m_doc.GetPathName(), path);
    EXPECT_EQ(RecordValue(path, "CLASSNAME"), "Room 4");
    EXPECT_TRUE(script.WasShownText("Room 4"));
}

// The wizard has to reserve a file before it can write the record, so a failed write must take
// that file away again. The finish page then returns, and the script cancels there.
TEST_F(NewRecordWizardTest, AFullDiskRemovesTheNewFileAndShowsTheFinishPageAgain) {
    ModalScript script;
    AnswerWalk(script, 0);
    script.OnText("[Process: new student -- Error: 112]").Press(kIdOk);
    script.OnDialog(kIddNewRecordFinish).Press(kIdCancel);
    {
        // The disk is full just for the run; the checks below work on a normal one again.
        testing::ScopedFullDisk full;
        EXPECT_EQ(Run(), WizardOutcome::kEnded);
    }
    EXPECT_TRUE(std::filesystem::is_empty(GeneralFolder()));
    // The document must not keep the path of the removed file, or a later save would aim at it.
    EXPECT_EQ(m_doc.GetPathName(), "");
}

TEST_F(NewRecordWizardTest, AnImportedOldRecordIsSavedAsANewRecord) {
    // A record of the previous generation: the name and the posture date.
    std::string bytes(records::kOldRecordSize, '\0');
    // Seven characters replace seven zero bytes, so the size and the later offsets stay the same,
    // and the zeros that follow end the name.
    bytes.replace(0x004, 7, "Cy Dunn");
    const uint32_t posture = 1100000000;
    // Writes the number with its lowest byte first: 1100000000 is 0x4190AB00, stored as 00 AB 90
    // 41.
    for (int i = 0; i < 4; ++i) bytes[0x064 + i] = static_cast<char>(posture >> (8 * i));
    const std::string old = Scratch("cy.dxs");
    platform::testing::WriteTextFile(old, bytes);
    {
        // The skip lasts for this block only. The wizard below runs without it and asks for a new
        // password as usual.
        records::ScopedOwnerPasswordSkip imported;
        ASSERT_TRUE(m_doc.OnOpenDocument(old));
    }
    ModalScript script;
    // OK without typing: the full name "Cy Dunn" has already been split at the blank into the two
    // entries.
    script.OnDialog(kIddNameEntry).Press(kIdOk);  // the imported names
    AnswerPassword(script, "abcd", "abcd");
    AnswerLevel(script, 0);
    script.OnDialog(kIddNewRecordFinish).Press(kIdOk);
    ASSERT_EQ(Run(), WizardOutcome::kCompleted);
    const std::string path = GeneralFolder() + "FILE1000.DX4";
    EXPECT_EQ(RecordValue(path, "FIRSTNAME"), "Cy");
    EXPECT_EQ(RecordValue(path, "SFIRST"), "Cy");
    EXPECT_EQ(RecordValue(path, "SLAST"), "Dunn");
    EXPECT_NE(RecordValue(path, "POSTUREDATE"), "0");
    // A comparison of all bytes, since the wizard must save to a new file and never to the one
    // imported.
    EXPECT_EQ(platform::testing::ReadTextFile(old), bytes) << "the old record is left as it was";
}

}  // namespace
}  // namespace management
