// The student's dialogs as a student sees them in the program's display font: every text and
// every button caption fits its control, and nothing lies outside the dialog. With
// DRAVIMOX_GRAB_DIR set, the grabs are saved there for a look.
#include <gtest/gtest.h>

#include <QListWidget>
#include <functional>
#include <memory>

#include "management/dialogs/yes_to_all.h"
#include "management/options/level_choice.h"
#include "management/options/set_your_own.h"
#include "management/student/check_dialogs.h"
#include "management/student/name_dialogs.h"
#include "management/student/new_record_pages.h"
#include "management/student/password_dialogs.h"
#include "management/student/record_dialog_prompts.h"
#include "management/student/student_summary.h"
#include "management/student/tests/student_test_support.h"
#include "platform/ui/testing/dialog_look.h"
#include "platform/ui/window.h"
#include "resources/ids/dialogs.h"
#include "shell/dialogs/tests/acting_hook.h"

namespace management {
namespace {

using platform::testing::LayoutMisfits;
using platform::testing::SaveGrab;
using shell::testing::ActingHook;

// Adds nothing to the shared student fixture; it gives the layout tests a suite name of their own.
class DialogLookTest : public testing::StudentTest {};

// Each dialog is really run, because the texts can only be measured against their controls once it
// is laid out and filled. The hook looks at it while it is open, and the verdict is given after it
// has closed.
TEST_F(DialogLookTest, TheStudentsDialogsFitTheirTextsInTheDisplayFont) {
    records::CConfigDoc& inForce = records::CurrentSettings();
    // The summary needs a valid level index, or its level name and pass lines would stay empty and
    // go unmeasured.
    inForce.m_currentLevel = 3;
    records::CDravimoxDoc doc;
    // Long names and a long class name make the lines wide, so that a control with room for short
    // names only is noticed.
    doc.m_firstName = "Alexandrina";
    doc.m_lastName = "Montgomery-Smythe";
    doc.m_className = "Room 4 Afternoon Group";
    // A value above 0 makes StudentSummaryTexts write the sixth line, with the date taken from the
    // stamp.
    doc.m_checkedOut = 1;
    doc.m_checkOutStamp = 1700000000;
    const struct Case {
        // Serves as the name of the saved grab and as the label of a failure, so it has to be
        // different for each case.
        const char* name;
        // A factory instead of a finished dialog: each one is created when its turn comes and is
        // gone before the next is made.
        std::function<std::unique_ptr<CTalkingDialog>()> make;
    } kCases[] = {
        {"24501_name_entry",
         [] {
             auto page = std::make_unique<CNameEntry>();
             page->SetNames("Alexandrina", "Montgomery-Smythe");
             return page;
         }},
        {"24502_level", [] { return std::make_unique<CNewRecordLevel>(); }},
        {"24503_finish",
         [] {
             auto page = std::make_unique<CNewRecordFinish>();
             page->SetTexts("Alexandrina Montgomery-Smythe", "Room 4 Afternoon Group");
             return page;
         }},
        {"24537_new_password", [] { return std::make_unique<CRecordNewPassword>(2, 1); }},
        {"24537_new_password_ok_form", [] { return std::make_unique<CRecordNewPassword>(1, 2); }},
        {"24538_owner_password",
         [] {
             auto dialog = std::make_unique<CRecordPassword>();
             // The finished sentence is given here, since the dialog takes its prompt as it is;
             // filling in the owner's name is the work of AskOwnerPassword.
             dialog->SetPrompt(
                 "Alexandrina Montgomery-Smythe is the owner of this Dravimox record.  Enter "
                 "password now.");
             return dialog;
         }},
        {"24539_verify", [] { return std::make_unique<CRecordPasswordVerify>(); }},
        {"24615_check_in", [] { return std::make_unique<CCheckIn>(); }},
        {"24551_check_out", [] { return std::make_unique<CCheckOut>(); }},
        {"24553_check_out_caution", [] { return std::make_unique<CCheckOutCaution>(); }},
        {"24542_change_name",
         [] {
             auto dialog = std::make_unique<CChangeName>();
             dialog->SetNames("Alexandrina", "Montgomery-Smythe");
             return dialog;
         }},
        {"24552_summary",
         [&] {
             // Captures by reference the record and settings set up above, which outlive the loop
             // that calls this.
             auto dialog = std::make_unique<CStudentSummary>();
             dialog->SetTexts(StudentSummaryTexts(doc, inForce));
             return dialog;
         }},
        {"24543_choose_level", [] { return std::make_unique<CChooseLevel>(); }},
        {"24540_set_your_own", [] { return std::make_unique<CSetYourOwn>(); }},
    };
    for (const Case& c : kCases) {
        std::vector<std::string> misfits;
        // The hook has to be in place before DoModal, which does not return until the dialog is
        // closed. It copies the misfits out to a variable declared before it, so they are still
        // there afterwards.
        ActingHook hook([&](QDialog& dialog) {
            SaveGrab(dialog, c.name);
            misfits = LayoutMisfits(dialog);
        });
        std::unique_ptr<CTalkingDialog> dialog = c.make();
        // Set before the dialog runs, so that the measuring is done in the font the prompts give
        // these dialogs.
        dialog->SetDialogFont(StudentDialogFont());
        dialog->DoModal();
        EXPECT_TRUE(misfits.empty()) << c.name << ": " << ::testing::PrintToString(misfits);
    }
}

// No font is set here, unlike in the test above, so the dialog is measured in the one it brings
// along.
TEST_F(DialogLookTest, TheBatchConfirmationFitsInItsOwnFont) {
    // Both ids are templates of the same class with their own layout, so each is measured and
    // grabbed separately.
    for (const int id : {kIddYesToAll, kIddYesToAllNoDefault}) {
        std::vector<std::string> misfits;
        ActingHook hook([&](QDialog& dialog) {
            SaveGrab(dialog, std::to_string(id) + "_yes_to_all");
            misfits = LayoutMisfits(dialog);
        });
        CYesToAll dialog(nullptr, id);
        dialog.SetText("Delete the record of Alexandrina Montgomery-Smythe from Room 4?");
        dialog.DoModal();
        EXPECT_TRUE(misfits.empty()) << id << ": " << ::testing::PrintToString(misfits);
    }
}

}  // namespace
}  // namespace management
