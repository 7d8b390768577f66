// The roster batches' confirmation: its four answers, the default button of each template,
// and the batch rule that remembers Yes to All and ends at Cancel.
#include "management/dialogs/yes_to_all.h"

#include <gtest/gtest.h>

#include <QTest>
#include <string>
#include <vector>

#include "platform/ui/modal.h"
#include "platform/ui/testing/scripted_modals.h"
#include "resources/dialogs/management_dialogs.h"
#include "resources/ids/controls.h"
#include "resources/ids/dialogs.h"
#include "shell/dialogs/tests/acting_hook.h"

namespace management {
namespace {

using platform::testing::ModalScript;
using shell::testing::ActingHook;

// A string of the table with the record's name as "^0".
constexpr int kOwnerText = 7110;

class YesToAllTest : public ::testing::Test {
  protected:
    // The templates must be registered before a test constructs a dialog from its ID.
    void SetUp() override { resources::RegisterManagementDialogs(); }
};

TEST_F(YesToAllTest, EachButtonAnswersWithItsOwnResult) {
    // The int{} conversions give the braced list a single element type, which the range-for needs
    // to deduce it.
    for (const int button :
         {kResultYesToAll, int{platform::kIdYes}, int{platform::kIdNo}, int{platform::kIdCancel}}) {
        ModalScript script;
        script.OnDialog(kIddYesToAll).Press(button);
        CYesToAll dialog;
        EXPECT_EQ(dialog.DoModal(), button);
    }
}

TEST_F(YesToAllTest, EnterAnswersTheDefaultAndEscapeCancels) {
    const struct Case {
        int templateId;
        Qt::Key key;
        int result;
    } kCases[] = {
        {kIddYesToAll, Qt::Key_Return, platform::kIdYes},
        {kIddYesToAllNoDefault, Qt::Key_Return, platform::kIdNo},
        {kIddYesToAll, Qt::Key_Escape, platform::kIdCancel},
        {kIddYesToAllNoDefault, Qt::Key_Escape, platform::kIdCancel},
    };
    for (const Case& c : kCases) {
        // The hook has to exist before DoModal, which does not return until the dialog is closed.
        // The real key press goes through the focus widget, so the test covers the focus set in
        // OnInitDialog and not just the command handling.
        ActingHook hook([&](QDialog& dialog) {
            dialog.activateWindow();
            QWidget* focus = dialog.focusWidget() ? dialog.focusWidget() : &dialog;
            QTest::keyClick(focus, c.key);
        });
        CYesToAll dialog(nullptr, c.templateId);
        EXPECT_EQ(dialog.DoModal(), c.result) << c.templateId << " " << c.key;
    }
}

TEST_F(YesToAllTest, TheBatchRemembersYesToAllAndEndsAtCancel) {
    // In the first case record 1 is performed, record 2 skipped and record 3 answered with Yes to
    // All, so record 4 is performed without a question: three dialogs for four records.
    const struct Case {
        std::vector<int> answers;
        std::vector<bool> performed;  // per record, of four
        int asked;
    } kCases[] = {
        {{platform::kIdYes, platform::kIdNo, kResultYesToAll}, {true, false, true, true}, 3},
        {{platform::kIdYes, platform::kIdCancel}, {true, false, false, false}, 2},
        {{kResultYesToAll}, {true, true, true, true}, 1},
    };
    const char* kNames[] = {"Ann Lee", "Bob Ray", "Cy Dunn", "Di Fox"};
    for (const Case& c : kCases) {
        ModalScript script;
        for (const int answer : c.answers) script.OnDialog(kIddYesToAll).Press(answer);
        // A new batch for each case, because a remembered Yes to All would otherwise carry over
        // into the next one.
        CYesToAllBatch batch;
        std::vector<bool> performed(4, false);
        for (int record = 0; record < 4; ++record) {
            const CYesToAllBatch::Answer answer = batch.Confirm(kOwnerText, kNames[record]);
            // Leaving the loop before the assignment keeps this record and the later ones at
            // false, as the Cancel case expects.
            if (answer == CYesToAllBatch::Answer::kEndBatch) break;
            performed[static_cast<size_t>(record)] = answer == CYesToAllBatch::Answer::kPerform;
        }
        EXPECT_EQ(performed, c.performed);
        // The number of dialogs shown proves that remembered answers ask nothing; the performed
        // flags alone could not tell.
        EXPECT_EQ(static_cast<int>(script.Shown().size()), c.asked);
        EXPECT_TRUE(script.WasShownText("Ann Lee is the owner")) << "the name fills ^0";
    }
}

}  // namespace
}  // namespace management
