// The options window as a manager sees it: every page fits its texts and controls into its
// form and the form into the window, at both display sizes; the printing font dialog and the
// managers' "Set Your Own" fit too. With DRAVIMOX_GRAB_DIR set, the grabs are saved there.
#include <gtest/gtest.h>

#include "management/options/font_change.h"
#include "management/options/set_your_own.h"
#include "management/options/tests/options_test_support.h"
#include "platform/ui/testing/dialog_look.h"
#include "resources/dialogs/option_dialogs.h"
#include "shell/dialogs/tests/acting_hook.h"

namespace management {
namespace {

using platform::testing::LayoutMisfits;
using platform::testing::SaveGrab;

class OptionsLookTest : public testing::OptionsWindowTest {};

TEST_F(OptionsLookTest, EveryPageFitsTheWindowAtBothSizes) {
    for (const char* display : {"640x480", "800x600"}) {
        Start(kScreenGeneralManagement, display);
        Open();
        ASSERT_NE(Window(), nullptr);
        EXPECT_TRUE(Screen().rect().contains(Window()->geometry())) << display;
        for (int page = 0; page < OptionPageTable::GetCount(); ++page) {
            Choose(page);
            ASSERT_EQ(OptionPageTable::GetCurrent(), page);
            const std::string name = std::string(display) + "_page_" + std::to_string(page);
            const QRect form(Page()->mapTo(Window(), QPoint(0, 0)), Page()->size());
            EXPECT_TRUE(Window()->rect().contains(form)) << name;
            const std::vector<std::string> misfits = LayoutMisfits(*Page());
            EXPECT_TRUE(misfits.empty()) << name << ": " << ::testing::PrintToString(misfits);
            SaveGrab(*Window(), name);
        }
        // The window over its screen, as the manager sees it.
        for (const int page : {2, 5, 22, 11}) {
            Choose(page);
            SaveGrab(View(), std::string(display) + "_view_" + std::to_string(page));
        }
        ClickDone();
    }
}

TEST_F(OptionsLookTest, ThePrintingFontDialogAndTheManagersSetYourOwnFit) {
    resources::RegisterOptionDialogs();
    const struct Case {
        const char* name;
        std::function<int()> run;
    } kCases[] = {
        {"24554_font_change", [] { return CFontChange().DoModal(); }},
        {"24556_set_your_own", [] {
             CSetYourOwnMgmt dialog;
             dialog.SetValues({1, 1, 90, 35, 1});
             return dialog.DoModal();
         }},
    };
    for (const Case& c : kCases) {
        std::vector<std::string> misfits;
        shell::testing::ActingHook hook([&](QDialog& dialog) {
            SaveGrab(dialog, c.name);
            misfits = LayoutMisfits(dialog);
        });
        c.run();
        EXPECT_TRUE(misfits.empty()) << c.name << ": " << ::testing::PrintToString(misfits);
    }
}

}  // namespace
}  // namespace management
