// The student's name, summary, check-in and check-out dialogs: their entry rules, results,
// texts and what they read aloud.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "management/student/check_dialogs.h"
#include "management/student/name_dialogs.h"
#include "management/student/new_record_pages.h"
#include "management/student/record_files.h"
#include "management/student/student_summary.h"
#include "management/student/tests/student_test_support.h"
#include "platform/ui/controls.h"
#include "platform/ui/modal.h"
#include "platform/ui/window.h"
#include "resources/ids/controls.h"
#include "resources/ids/dialogs.h"
#include "shell/dialogs/tests/acting_hook.h"

namespace management {
namespace {

using platform::kIdCancel;
using platform::kIdOk;
using shell::testing::ActingHook;
using testing::ModalScript;

// Callers use the result without a check, so the id must belong to the dialog being shown.
QWidget* ItemOf(QDialog& dialog, int id) { return platform::FindItemById(&dialog, id); }

class StudentDialogsTest : public testing::StudentTest {};

TEST_F(StudentDialogsTest, NamesMustBeGivenAndNotBeginWithABlank) {
    const struct Case {
        const char* first;
        const char* last;
        bool ok;
    } kCases[] = {
        {"A", "B", true},       {"", "Lee", false},     {"Ann", "", false},
        {" Ann", "Lee", false}, {"Ann", " Lee", false}, {"Ann Marie", "Lee", true},
    };
    // Both dialogs have to apply the same rule, so each pair of names runs through both. A blank
    // is refused only at the start: "Ann Marie" passes and " Ann" does not.
    for (const Case& c : kCases) {
        for (const int id : {kIddNameEntry, kIddChangeName}) {
            ActingHook hook([&](QDialog& dialog) {
                // Real key presses are sent so that the dialog's own reaction to typing decides
                // whether OK is enabled. The hook reads that state while the dialog is up and
                // never presses OK.
                QTest::keyClicks(ItemOf(dialog, kIdcFirstName), c.first);
                QTest::keyClicks(ItemOf(dialog, kIdcLastName), c.last);
                EXPECT_EQ(ItemOf(dialog, kIdOk)->isEnabled(), c.ok)
                    << id << " [" << c.first << "] [" << c.last << "]";
            });
            if (id == kIddNameEntry) {
                CNameEntry dialog;
                dialog.DoModal();
            } else {
                CChangeName dialog;
                dialog.DoModal();
            }
        }
    }
}

TEST_F(StudentDialogsTest, NameLimitsAndResults) {
    // The two scripted steps serve two runs of the same page object, because a wizard page can be
    // shown again after Back.
    ModalScript script;
    script.OnDialog(kIddNameEntry)
        .Type(kIdcFirstName, std::string(30, 'a'))
        .Type(kIdcLastName, "Lee")
        .Press(kIdOk);
    script.OnDialog(kIddNameEntry).Press(kIdcBack);
    CNameEntry page;
    EXPECT_EQ(page.DoModal(), kIdOk);
    // Of the 30 letters typed, the last three are dropped by the field itself, and OK still
    // accepts the rest.
    EXPECT_EQ(page.FirstName(), std::string(27, 'a')) << "at most 27 characters";
    EXPECT_EQ(page.LastName(), "Lee");
    // Run again, the page shows what it kept; Back keeps it too.
    EXPECT_EQ(page.DoModal(), kIdcBack);
    EXPECT_EQ(page.LastName(), "Lee");
}

TEST_F(StudentDialogsTest, AnInvalidNameReachingOkIsRefusedWith7101) {
    // The first name is made to begin with a blank behind the enabling rule's back, so that
    // OK is still enabled when it is pressed.
    std::string message;
    bool stayed = false;
    ActingHook hook([&](QDialog& shown) {
        // The hook runs once for the name dialog and again for the message box that opens from
        // within its click, so it must first tell the two apart.
        if (auto* box = qobject_cast<QMessageBox*>(&shown)) {
            message = box->text().toStdString();
            return;
        }
        auto* first = qobject_cast<QLineEdit*>(ItemOf(shown, kIdcFirstName));
        // With its signals blocked the field does not announce the change. Otherwise the enabling
        // rule would disable OK and the click below would do nothing.
        first->blockSignals(true);
        first->setText(" Ann");
        first->blockSignals(false);
        qobject_cast<QPushButton*>(ItemOf(shown, kIdOk))->click();
        // The click returns only after the message box has closed, so this reads the dialog's
        // state after the refusal. It must still be open, with the focus back on the field to
        // correct.
        stayed = shown.isVisible();
        EXPECT_TRUE(ItemOf(shown, kIdcFirstName)->hasFocus());
    });
    CChangeName dialog;
    // Valid names first, so that the dialog opens with OK enabled.
    dialog.SetNames("Ann", "Lee");
    dialog.DoModal();
    EXPECT_TRUE(stayed);
    EXPECT_EQ(message, "Name must consist of 1 or more characters.");
}

TEST_F(StudentDialogsTest, SpokenTexts) {
    CChangeName name;
    name.SetNames("Ann", "Lee");
    CNewRecordFinish finish;
    finish.SetTexts("Ann Lee", "GENERAL");
    CCheckIn checkIn;
    CCheckOut checkOut;
    CCheckOutCaution caution;
    // The table points to the dialogs through their common base, so one loop covers them all.
    // Names and texts are set above, before any dialog is shown.
    const struct Case {
        CTalkingDialog* dialog;
        const char* spoken;
    } kCases[] = {
        {&name,
         "Type your first and last name and click OK. Your name will be used in printouts and "
         "reports. First name. Ann. Last name. Lee. "},
        {&finish,
         "Dravimox is about to create a new record called: Ann Lee, This new record will be "
         "saved in: GENERAL, Choose Finish to save the new record."},
        {&checkIn,
         "This record was checked out. Do you want to check in now, check in later, or never "
         "check in?"},
        {&checkOut,
         "Check Out lets you take your record off site for continued work. You will be asked to "
         "check in the next time you open your main record. Open a checked out record using the "
         "File menu or by double-clicking the record file. Student name and password cannot be "
         "changed until the record is checked in."},
        {&caution,
         "Caution. You have checked out your record before but not checked in. If you check out "
         "now, you will only be able to check in the new record, not the old one."},
    };
    for (const Case& c : kCases) {
        std::string spoken;
        // The text is taken while the dialog is up, when its controls exist and hold their
        // contents.
        ActingHook hook([&](QDialog&) { spoken = c.dialog->SpokenText(); });
        c.dialog->DoModal();
        EXPECT_EQ(spoken, c.spoken);
    }
}

TEST_F(StudentDialogsTest, SpeakIsOffWithoutSpeechAndWithSpeechOff) {
    const struct Case {
        int available;
        int mode;
        bool speak;
    } kCases[] = {{0, 2, false}, {1, 0, false}, {1, 1, true}};
    // The button needs both speech on the machine and a mode other than 0. Mode 2 without speech
    // stays disabled, and so does speech with mode 0.
    for (const Case& c : kCases) {
        records::CurrentSettings().m_speechAvailable = c.available;
        records::CurrentSettings().m_values.speech[0] = c.mode;
        ActingHook hook([&](QDialog& dialog) {
            EXPECT_EQ(ItemOf(dialog, kIdcSpeak)->isEnabled(), c.speak) << c.available << c.mode;
        });
        CCheckOut dialog;
        dialog.DoModal();
    }
}

TEST_F(StudentDialogsTest, CheckInEndsWithTheChoiceAndEnterChoosesNothing) {
    // The braced list must have a single type for the loop, hence the int around the cancel id.
    for (const int choice : {kIdcCheckInNow, kIdcCheckInLater, kIdcNeverCheckIn, int{kIdCancel}}) {
        ModalScript script;
        script.OnDialog(kIddCheckIn).Press(choice);
        CCheckIn dialog;
        EXPECT_EQ(dialog.DoModal(), choice);
    }
    bool open = false;
    ActingHook hook([&](QDialog& dialog) {
        // Focus is given only within an active window, and the key presses below depend on it.
        dialog.activateWindow();
        // Return is tried on a choice button and on the Speak button, and the keypad's Enter on
        // the dialog itself, since Qt can turn either key into a press of a button.
        for (QWidget* focus : {ItemOf(dialog, kIdcCheckInNow), ItemOf(dialog, kIdcSpeak)}) {
            focus->setFocus();
            QTest::keyClick(focus, Qt::Key_Return);
        }
        QTest::keyClick(&dialog, Qt::Key_Enter);
        open = dialog.isVisible();
    });
    CCheckIn dialog;
    // This result means the dialog was still open when the hook was done, so no key had chosen
    // anything.
    EXPECT_EQ(dialog.DoModal(), ActingHook::kStillOpen);
    EXPECT_TRUE(open);
}

TEST_F(StudentDialogsTest, SummaryShowsThePassLevelAndTheCheckOutDate) {
    ::setenv("TZ", "UTC", 1);
    ::tzset();
    // Without a speed requirement its line disappears, but without an accuracy requirement an
    // indented empty line stays. The check-out line depends on the status, not on the stamp: the
    // first case has a stamp and still shows no date.
    const struct Case {
        int speedRequired;
        int accuracyRequired;
        int checkedOut;
        const char* passBlock;
        const char* checkOutLine;
    } kCases[] = {
        {1, 1, 0, "    30 wpm  \r\n    95 % accuracy\r\n    Heavy Practice", ""},
        {0, 1, 2, "    95 % accuracy\r\n    Heavy Practice", "Checked out: 11/14/23"},
        {1, 0, 1, "    30 wpm  \r\n    \r\n    Heavy Practice", "Checked out: 11/14/23"},
    };
    for (const Case& c : kCases) {
        records::CConfigDoc& inForce = records::CurrentSettings();
        // Levels count from 0, so 2 is the one named "Level 3".
        inForce.m_currentLevel = 2;
        records::ChallengeLevel& level = inForce.m_values.levels[2];
        // The accuracy flag comes before the speed flag here, the reverse of the order in Case.
        // The numbers 95, 30 and 2 appear in the text as the accuracy, the speed and "Heavy
        // Practice".
        level = {1, c.accuracyRequired, c.speedRequired, 95, 30, 2, "Level 3"};
        records::CDravimoxDoc doc;
        doc.m_firstName = "Ann";
        doc.m_lastName = "Lee";
        doc.m_className = "Room 4";
        doc.m_checkedOut = c.checkedOut;
        // This is 22:13 UTC on 14 November 2023. A zone two hours further east would already show
        // the 15th, so the date holds only with the time zone fixed above.
        doc.m_checkOutStamp = 1700000000;
        const SummaryTexts texts = StudentSummaryTexts(doc, inForce);
        EXPECT_EQ(texts[0], "Ann Lee");
        EXPECT_EQ(texts[1], "Room 4");
        EXPECT_EQ(texts[2], "Challenge Level:");
        EXPECT_EQ(texts[3], "Level 3");
        EXPECT_EQ(texts[4], c.passBlock);
        EXPECT_EQ(texts[5], c.checkOutLine);
    }
    CStudentSummary dialog;
    SummaryTexts texts{"Ann Lee",
                       "Room 4",
                       "Challenge Level:",
                       "Level 3",
                       "    95 % accuracy\r\n    Heavy Practice",
                       ""};
    dialog.SetTexts(texts);
    std::string spoken;
    ActingHook hook([&](QDialog&) { spoken = dialog.SpokenText(); });
    dialog.DoModal();
    // The line break inside the pass block gains a comma before it, so "accuracy" is followed by a
    // pause. The empty check-out line adds nothing to the speech.
    EXPECT_EQ(spoken,
              "Name: Ann Lee. Class: Room 4. Challenge Level:, Level 3,     95 % accuracy,\r\n    "
              "Heavy Practice, ");
}

TEST(CopyNameTest, OnlyLettersDigitsHyphensAndBlanksStay) {
    const struct Case {
        const char* first;
        const char* last;
        const char* proposed;
    } kCases[] = {
        {"Ann-Marie", "O'Neil", "Ann-Marie ONeil"},
        {"Zo\xEB", "Lee", "Zo Lee"},  // an accented letter is dropped
        {"'", "\xE9", "Record"},      // nothing left
    };
    // In the first case the hyphen stays and the apostrophe goes, so "O'Neil" becomes "ONeil". In
    // the last case both names come out empty, and the fixed name stands in so that the file still
    // has one.
    for (const Case& c : kCases) EXPECT_EQ(ProposedCopyName(c.first, c.last), c.proposed);
}

}  // namespace
}  // namespace management
