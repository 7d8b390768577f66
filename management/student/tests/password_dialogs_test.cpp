// The record password dialogs as a student meets them: the entry rules of a new password and
// of its verification, and the owner's password and the new-password steps run by the record
// through the real dialogs.
#include "management/student/password_dialogs.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QTest>

#include "management/student/record_dialog_prompts.h"
#include "management/student/tests/student_test_support.h"
#include "platform/ui/controls.h"
#include "platform/ui/modal.h"
#include "platform/ui/window.h"
#include "records/manager_password.h"
#include "resources/ids/controls.h"
#include "resources/ids/dialogs.h"
#include "shell/dialogs/tests/acting_hook.h"

namespace management {
namespace {

using platform::kIdOk;
using shell::testing::ActingHook;
using testing::ModalScript;

// Finds the password entry by its id, which the new, verify and owner dialogs share, so one helper
// serves them all. The cast gives null when the control is not a line edit.
QLineEdit* Entry(QDialog& dialog) {
    return qobject_cast<QLineEdit*>(platform::FindItemById(&dialog, kIdcPassword));
}
QCheckBox* Box(QDialog& dialog) {
    return qobject_cast<QCheckBox*>(platform::FindItemById(&dialog, kIdcNoPassword));
}
// The dialogs show whether an entry is acceptable by enabling OK, so the rule tests look at this
// state instead of pressing the button.
bool OkEnabled(QDialog& dialog) { return platform::FindItemById(&dialog, kIdOk)->isEnabled(); }

class PasswordDialogsTest : public testing::StudentTest {
  protected:
    // Has to outlive m_installed, which points to it, and is therefore declared first.
    RecordDialogPrompts m_prompts;
    records::ScopedRecordPrompts m_installed{&m_prompts};
};

// The cases sit on both sides of each limit: three and four characters, eight and nine, and a
// blank at the end and in the middle.
TEST_F(PasswordDialogsTest, NewPasswordTakesFourToEightCharactersAndNoBlank) {
    const struct Case {
        const char* typed;
        const char* entry;  // what the entry holds afterwards
        bool next;
    } kCases[] = {
        {"abc", "abc", false},
        {"abcd", "abcd", true},
        {"abcdefgh", "abcdefgh", true},
        {"abcdefghi", "abcdefgh", true},  // the ninth is refused
        {"ab ", "", false},
        {"ab c", "c", false},  // a blank empties the whole entry
    };
    for (const Case& c : kCases) {
        ActingHook hook([&](QDialog& dialog) {
            // The keys arrive one by one, so the rules act after each of them. For "ab c" the
            // blank clears "ab" and the "c" then starts a new entry, which is too short for OK.
            QTest::keyClicks(Entry(dialog), c.typed);
            EXPECT_EQ(Entry(dialog)->text().toStdString(), c.entry) << c.typed;
            EXPECT_EQ(OkEnabled(dialog), c.next) << c.typed;
        });
        CRecordNewPassword dialog(2, 1);
        dialog.DoModal();
    }
}

TEST_F(PasswordDialogsTest, DeclinedPasswordEmptiesTheEntryAndTypingTakesBackTheBox) {
    ActingHook hook([](QDialog& dialog) {
        // Three characters are too few for OK, so when it is enabled after the click, the ticked
        // box alone is the reason.
        QTest::keyClicks(Entry(dialog), "abc");
        Box(dialog)->click();
        EXPECT_TRUE(Box(dialog)->isChecked());
        EXPECT_TRUE(Entry(dialog)->text().isEmpty());
        EXPECT_TRUE(OkEnabled(dialog));
        // One key has two effects: it unticks the box, and since a single character is too short,
        // OK is disabled again.
        QTest::keyClicks(Entry(dialog), "x");
        EXPECT_FALSE(Box(dialog)->isChecked());
        EXPECT_FALSE(OkEnabled(dialog));
    });
    CRecordNewPassword dialog(2, 1);
    dialog.DoModal();
}

// The form decides the button's caption and whether Back is there, and the passwords setting
// decides whether the box is there. The two are independent, so the table changes one at a time.
TEST_F(PasswordDialogsTest, FormsAndRequiredPasswordsShapeTheDialog) {
    const struct Case {
        int form;
        int passwords;
        const char* button;
        bool back;
        bool box;
    } kCases[] = {
        {1, 1, "OK", false, true},
        {2, 1, "Next >>", true, true},
        {2, 2, "Next >>", true, false},  // a required password cannot be declined
    };
    for (const Case& c : kCases) {
        ActingHook hook([&](QDialog& dialog) {
            EXPECT_EQ(platform::ControlText(platform::FindItemById(&dialog, kIdOk)), c.button);
            EXPECT_EQ(platform::FindItemById(&dialog, kIdcBack)->isVisible(), c.back);
            EXPECT_EQ(Box(dialog)->isVisible(), c.box);
            EXPECT_FALSE(OkEnabled(dialog)) << "an empty entry and no box";
        });
        CRecordNewPassword dialog(c.form, c.passwords);
        // In the case with required passwords the box is ticked beforehand although it is hidden.
        // OK must stay disabled all the same, or a stored "no password" would get round the
        // requirement.
        dialog.SetValues("", c.passwords == 2);
        dialog.DoModal();
    }
}

// The verification is looser than the new entry: two characters are enough, and " ab" is refused
// for its leading blank although it is long enough.
TEST_F(PasswordDialogsTest, VerificationTakesTwoCharactersThatDoNotBeginWithABlank) {
    const struct Case {
        const char* typed;
        bool ok;
    } kCases[] = {{"a", false}, {"ab", true}, {" ab", false}};
    for (const Case& c : kCases) {
        ActingHook hook([&](QDialog& dialog) {
            QTest::keyClicks(Entry(dialog), c.typed);
            EXPECT_EQ(OkEnabled(dialog), c.ok) << c.typed;
        });
        CRecordPasswordVerify dialog;
        dialog.DoModal();
    }
}

// The open runs the question through the installed prompts. "abce" is wrong in its last letter and
// brings the message and the dialog again; "AbCd" differs from "abcd" in case alone and opens the
// record.
TEST_F(PasswordDialogsTest, OwnerPasswordAsksAgainUntilRightInAnyLetterCase) {
    records::CurrentSettings().m_values.passwords[0] = 1;
    const std::string path = WriteRecord(GeneralFolder() + "FILE1000.DX4", "Ann", "Lee", "abcd");
    ModalScript script;
    script.OnDialog(kIddRecordPassword).Type(kIdcPassword, "abce").Press(kIdOk);
    script.OnText("That password is incorrect. Try again.").Press(kIdOk);
    script.OnDialog(kIddRecordPassword).Type(kIdcPassword, "AbCd").Press(kIdOk);
    records::CDravimoxDoc doc;
    EXPECT_TRUE(doc.OnOpenDocument(path));
    EXPECT_TRUE(
        script.WasShownText("Ann Lee is the owner of this Dravimox record.  Enter password now."));
}

TEST_F(PasswordDialogsTest, OwnerPasswordCancelledFailsTheOpen) {
    // Run with the setting 2, where the test above uses 1; the owner is asked under both.
    records::CurrentSettings().m_values.passwords[0] = 2;
    const std::string path = WriteRecord(GeneralFolder() + "FILE1000.DX4", "Ann", "Lee", "abcd");
    ModalScript script;
    // Cancel ends the question at once, without the message for a wrong password, and the open
    // reports false.
    script.OnDialog(kIddRecordPassword).Press(platform::kIdCancel);
    records::CDravimoxDoc doc;
    EXPECT_FALSE(doc.OnOpenDocument(path));
}

TEST_F(PasswordDialogsTest, NewPasswordStepsThroughTheRealDialogs) {
    // A mismatch starts again with an empty entry; the second try is confirmed.
    ModalScript script;
    script.OnDialog(kIddRecordNewPassword).Type(kIdcPassword, "abcd").Press(kIdOk);
    // The entry differs from "abcd" in one letter, so the record shows the message and goes back
    // to the first dialog instead of asking for the verification alone.
    script.OnDialog(kIddRecordPasswordVerify).Type(kIdcPassword, "abce").Press(kIdOk);
    script.OnText("That entry does not match new password. Try again.").Press(kIdOk);
    script.OnDialog(kIddRecordNewPassword).Type(kIdcPassword, "wxyz").Press(kIdOk);
    script.OnDialog(kIddRecordPasswordVerify).Type(kIdcPassword, "WXYZ").Press(kIdOk);
    records::CDravimoxDoc doc;
    // Starts as 1, so that the 0 checked at the end shows that confirming a password clears the
    // flag.
    doc.m_noPassword = 1;
    EXPECT_EQ(doc.EnterNewPassword(records::kNewPasswordOkForm), records::kResultOk);
    // Both sides are compared in upper case, so the test does not depend on which of the two
    // spellings the record keeps.
    EXPECT_EQ(records::FoldPasswordCase(doc.m_password), "WXYZ");
    EXPECT_EQ(doc.m_noPassword, 0);
}

TEST_F(PasswordDialogsTest, TheCurrentPasswordNeedsNoVerificationAndTheBoxRemovesIt) {
    {
        // Each half has its own block, so that the first script is gone before the second is set
        // up.
        ModalScript script;
        // An entry equal to the password the record already has was known to the user, so no
        // verification follows and the password stays.
        script.OnDialog(kIddRecordNewPassword).Press(kIdOk);  // shows "abcd" already
        records::CDravimoxDoc doc;
        doc.m_password = "abcd";
        EXPECT_EQ(doc.EnterNewPassword(records::kNewPasswordOkForm), records::kResultOk);
        EXPECT_FALSE(script.WasShown(kIddRecordPasswordVerify));
        EXPECT_EQ(doc.m_password, "abcd");
    }
    {
        ModalScript script;
        // Ticking the box empties the entry, so nothing is left to verify; the record drops its
        // password and sets the flag to 1.
        script.OnDialog(kIddRecordNewPassword).Check(kIdcNoPassword).Press(kIdOk);
        records::CDravimoxDoc doc;
        doc.m_password = "abcd";
        EXPECT_EQ(doc.EnterNewPassword(records::kNewPasswordOkForm), records::kResultOk);
        EXPECT_EQ(doc.m_password, "");
        EXPECT_EQ(doc.m_noPassword, 1);
    }
}

}  // namespace
}  // namespace management
