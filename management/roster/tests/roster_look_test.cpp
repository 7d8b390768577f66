// The class roster's dialogs as a manager sees them: every text and caption fits its control
// and nothing lies outside the dialog. With DRAVIMOX_GRAB_DIR set, the grabs are saved there.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "management/roster/roster_dialogs.h"
#include "management/roster/tests/roster_test_support.h"
#include "platform/ui/testing/dialog_look.h"
#include "shell/dialogs/tests/acting_hook.h"

namespace management {
namespace {

using platform::testing::LayoutMisfits;
using platform::testing::SaveGrab;
using shell::testing::ActingHook;

class RosterLookTest : public testing::RosterTest {};

TEST_F(RosterLookTest, TheRosterDialogsFitTheirTexts) {
    // A long name puts the width of the controls to the test; the short one beside it gives
    // General a second record.
    WriteRecord(InGeneral("FILE1000.DX4"), "Alexandrina", "Montgomery-Smythe");
    WriteRecord(InGeneral("FILE1001.DX4"), "Bob", "Rays");
    // The adopt dialog is given pointers to these two lists, so they are declared outside the loop
    // and outlive it.
    std::vector<std::string> students;
    std::vector<std::string> files;
    const struct Case {
        const char* name;
        // Each dialog is built only when its turn comes, and its fields are filled before DoModal
        // so that the grab shows realistic texts.
        std::function<std::unique_ptr<platform::TemplateDialog>()> make;
    } kCases[] = {
        {"24631_enrol",
         [] {
             auto dialog = std::make_unique<CEnrolStudents>();
             // One line has a password and two have none, so the box shows both forms of line.
             dialog->m_text = "Ann, Lee\r\nBob, Rays, abcd\r\nCid, Moe\r\n";
             return dialog;
         }},
        {"24646_confirm",
         [] {
             auto dialog = std::make_unique<CEnrolConfirm>();
             dialog->m_firstName = "Alexandrina";
             dialog->m_lastName = "Montgomery-Smythe";
             return dialog;
         }},
        {"24632_adopt",
         [&] { return std::make_unique<CAdoptStudents>(nullptr, &students, &files); }},
        {"23972_student_info",
         [] {
             auto dialog = std::make_unique<CStudentInfo>();
             dialog->m_firstName = "Alexandrina";
             dialog->m_lastName = "Montgomery-Smythe";
             dialog->m_password = "abcd";
             dialog->m_initialLevelName = "Level 2";
             dialog->m_checkOutText = "11/14/23";
             return dialog;
         }},
        {"23970_set_level", [] { return std::make_unique<CSetLevel>(); }},
        {"23971_lock_unlock", [] { return std::make_unique<CLockUnlock>(); }},
    };
    for (const Case& c : kCases) {
        std::vector<std::string> misfits;
        // The hook has to exist before DoModal, because the dialog can be measured only while it
        // is up. It is made anew for each case and gone before the next dialog opens.
        ActingHook hook([&](QDialog& dialog) {
            SaveGrab(dialog, c.name);
            misfits = LayoutMisfits(dialog);
        });
        c.make()->DoModal();
        // The misfits are collected inside the hook and judged after the dialog has closed, so one
        // bad dialog does not keep the others from being checked.
        EXPECT_TRUE(misfits.empty()) << c.name << ": " << ::testing::PrintToString(misfits);
    }
}

}  // namespace
}  // namespace management
