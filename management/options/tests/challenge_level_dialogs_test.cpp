// The challenge level dialogs: the level descriptions, the choice among the offered levels,
// the student's "Set Your Own" with its interlock, ranges and spoken summary, and the
// managers' "Set Your Own" on the values it is given.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <functional>
#include <utility>

#include "management/options/level_choice.h"
#include "management/options/set_your_own.h"
#include "platform/ui/controls.h"
#include "platform/ui/modal.h"
#include "platform/ui/testing/scripted_modals.h"
#include "platform/ui/window.h"
#include "records/records_globals.h"
#include "resources/dialogs/management_dialogs.h"
#include "resources/dialogs/option_dialogs.h"
#include "resources/dialogs/shell_dialogs.h"
#include "resources/ids/controls.h"
#include "resources/ids/dialogs.h"
#include "shell/dialogs/tests/acting_hook.h"

namespace management {
namespace {

using platform::kIdOk;
using platform::testing::ModalScript;
using shell::testing::ActingHook;

// Gives null when the dialog has no control with this id, which the check for the Speak button
// below relies on.
QWidget* ItemOf(QDialog& dialog, int id) { return platform::FindItemById(&dialog, id); }

class ChallengeLevelTest : public ::testing::Test {
  protected:
    // The settings in force outlive a test, so each one starts from fresh values with the four
    // names set; the tests recognise the levels by these names.
    void SetUp() override {
        resources::RegisterShellDialogs();
        resources::RegisterManagementDialogs();
        resources::RegisterOptionDialogs();
        records::CConfigDoc& inForce = records::CurrentSettings();
        inForce.m_values = records::SettingsValues{};
        const char* kNames[] = {"Level 1", "Level 2", "Level 3", "Set Your Own"};
        for (size_t i = 0; i < 4; ++i) inForce.m_values.levels[i].name = kNames[i];
        inForce.m_speechAvailable = 0;
    }
    records::SettingsValues& Values() { return records::CurrentSettings().m_values; }
};

// Speed comes before accuracy, and a criterion that isn't required drops out. The last line
// depends on the text set and the index: for index 3 both sets tell how to change the values,
// while for index 1 kChooseLevelTexts adds no such line. The spoken form puts a comma and a space
// after parts that the shown form runs together.
TEST_F(ChallengeLevelTest, DescriptionsJoinThePassPartsWithNothingBetweenThem) {
    const struct Case {
        // The level's values are offered, accuracy required, speed required, accuracy, speed,
        // practice and name, in that order.
        records::ChallengeLevel level;
        int index;
        const LevelTextIds* texts;
        const char* shown;
        const char* spoken;
    } kCases[] = {
        {{1, 1, 1, 95, 30, 1, "L"},
         0,
         &kNewRecordLevelTexts,
         "Pass Level:  30 wpm  95 % accuracy\r\nPractice Amount:  Medium\r\nTo change level, use "
         "the Edit menu.",
         "Pass Level:  30 wpm  , 95 % accuracy, \r\nPractice Amount:  Medium, \r\nTo change "
         "level, use the Edit menu., "},
        {{1, 1, 0, 97, 30, 0, "L"},
         3,
         &kNewRecordLevelTexts,
         "Pass Level:  97 % accuracy\r\nPractice Amount:  Light\r\nTo set your own values, use "
         "the Edit menu.",
         "Pass Level:  97 % accuracy, \r\nPractice Amount:  Light, \r\nTo set your own values, "
         "use the Edit menu."},
        {{1, 0, 1, 90, 15, 2, "L"},
         1,
         &kChooseLevelTexts,
         "Pass Level:  15 wpm  \r\nPractice Amount:  Heavy",
         "Pass Level:  15 wpm  , \r\nPractice Amount:  Heavy, , "},
        {{1, 1, 1, 90, 15, 2, "L"},
         3,
         &kChooseLevelTexts,
         "Pass Level:  15 wpm  90 % accuracy\r\nPractice Amount:  Heavy\r\nClick OK to change "
         "these values.",
         "Pass Level:  15 wpm  , 90 % accuracy, \r\nPractice Amount:  Heavy, \r\nClick OK to "
         "change these values."},
    };
    for (const Case& c : kCases) {
        const LevelDescription description = DescribeLevel(c.level, c.index, *c.texts);
        EXPECT_EQ(description.shown, c.shown);
        EXPECT_EQ(description.spoken, c.spoken);
    }
}

TEST_F(ChallengeLevelTest, TheChoiceListsTheOfferedLevelsWithTheirIndexes) {
    // Levels 2 and 4 are withdrawn, so the list holds Level 1 and Level 3; row 1 of the list must
    // map back to index 2 of the settings, not to index 1.
    Values().levels[1].offered = 0;
    Values().levels[3].offered = 0;
    ModalScript script;
    // The script is set up before DoModal, which blocks until the dialog has ended.
    script.OnDialog(kIddChooseLevel).Select(kIdcLevelList, 1).Press(kIdOk);
    CChooseLevel dialog;
    EXPECT_EQ(dialog.DoModal(), kIdOk);
    EXPECT_EQ(dialog.ChosenIndex(), 2);
    EXPECT_EQ(dialog.ChosenName(), "Level 3");
}

TEST_F(ChallengeLevelTest, TheLevelInForceIsSelectedByItsExactName) {
    // A name that differs in case or isn't in the list falls back to the first row, so "level 2"
    // selects Level 1.
    const struct Case {
        const char* given;
        const char* selected;
    } kCases[] = {{"Level 2", "Level 2"}, {"level 2", "Level 1"}, {"Nowhere", "Level 1"}};
    for (const Case& c : kCases) {
        std::string selected;
        std::string description;
        ActingHook hook([&](QDialog& dialog) {
            QWidget* list = ItemOf(dialog, kIdcLevelList);
            selected = platform::ListText(list, platform::ListCurrent(list));
            description = platform::ControlText(ItemOf(dialog, kIdcText6));
        });
        CChooseLevel dialog;
        dialog.SetChosenName(c.given);
        dialog.DoModal();
        EXPECT_EQ(selected, c.selected) << c.given;
        EXPECT_FALSE(description.empty());
    }
}

TEST_F(ChallengeLevelTest, NoOfferedLevelLeavesAnEmptyListAndNoOk) {
    // With nothing to choose, the description stays empty and OK is disabled, so there is no row
    // that could be confirmed.
    for (records::ChallengeLevel& level : Values().levels) level.offered = 0;
    ActingHook hook([](QDialog& dialog) {
        EXPECT_EQ(platform::ListCount(ItemOf(dialog, kIdcLevelList)), 0);
        EXPECT_EQ(platform::ControlText(ItemOf(dialog, kIdcText6)), "");
        EXPECT_FALSE(ItemOf(dialog, kIdOk)->isEnabled());
    });
    CChooseLevel dialog;
    dialog.DoModal();
}

TEST_F(ChallengeLevelTest, SpokenChoiceEndsASentenceBeforeEachNewLine) {
    Values().levels[1] = {1, 1, 1, 95, 20, 1, "Level 2"};
    std::string longForm;
    std::string shortForm;
    CChooseLevel dialog;
    dialog.SetChosenName("Level 2");
    // Both texts are asked for while the dialog runs; the hook holds dialog by reference, so
    // dialog is declared before it.
    ActingHook hook([&](QDialog&) {
        longForm = dialog.SpokenText();
        shortForm = dialog.SelectionSpokenText();
    });
    dialog.DoModal();
    // Unlike the spoken text of DescribeLevel, this one has a full stop right before the line
    // break. The long form adds the prompt and says which level is selected; the short form starts
    // with the name alone.
    EXPECT_EQ(longForm,
              "Choose a challenge level.. Level 2 is currently selected. Pass Level:  20 wpm  , 95 "
              "% accuracy, .\r\nPractice Amount:  Medium, , ");
    EXPECT_EQ(shortForm,
              "Level 2. Pass Level:  20 wpm  , 95 % accuracy, .\r\nPractice Amount:  Medium, , ");
}

// The student's form shows the fourth level in force, the managers' form the values it is
// given; both keep the values in range on OK.
struct SetYourOwnForm {
    const char* name;
    // Chooses the class RunForm creates: CSetYourOwnMgmt when true, CSetYourOwn when false.
    bool managers;
};
constexpr SetYourOwnForm kForms[] = {{"student's", false}, {"managers'", true}};

// Runs the form on 90 % and 35 wpm (Heavy practice); act works on the shown dialog. Returns the
// dialog's result and the values it ended with.
std::pair<int, OwnLevelValues> RunForm(const SetYourOwnForm& form,
                                       const OwnLevelValues& given,
                                       const std::function<void(QDialog&)>& act) {
    // The student's form reads the fourth level when it opens, so the values go there before
    // DoModal. The managers' form gets the same ones through SetValues.
    records::CurrentSettings().m_values.levels[3] = {1,           given.accuracyRequired,
                                                     given.speedRequired, given.accuracy,
                                                     given.speed, given.practice,
                                                     "Set Your Own"};
    ActingHook hook(act);
    if (form.managers) {
        CSetYourOwnMgmt dialog;
        dialog.SetValues(given);
        const int result = dialog.DoModal();
        return {result, dialog.Values()};
    }
    CSetYourOwn dialog;
    const int result = dialog.DoModal();
    // Read after DoModal: OK leaves the clamped edits here, while Cancel leaves what the form was
    // opened with.
    return {result, dialog.Values()};
}

TEST_F(ChallengeLevelTest, SetYourOwnShowsItsValuesAndKeepsThemInRange) {
    // 75 and 200 lie outside the ranges and end at 80 and 150; 100 and 0 are limits themselves and
    // stay. Cancel skips OnOK, so the typed 85 and 50 are dropped and the opening 90 and 35
    // remain.
    const struct Case {
        const char* accuracy;
        const char* speed;
        int button;
        int keptAccuracy;
        int keptSpeed;
    } kCases[] = {
        {"75", "200", kIdOk, 80, 150},
        {"100", "0", kIdOk, 100, 0},
        {"91", "40", kIdOk, 91, 40},
        {"85", "50", platform::kIdCancel, 90, 35},
    };
    for (const SetYourOwnForm& form : kForms) {
        for (const Case& c : kCases) {
            std::string shownAccuracy;
            std::string shownSpeed;
            bool talks = false;
            const auto [result, kept] = RunForm(form, {1, 1, 90, 35, 2}, [&](QDialog& dialog) {
                shownAccuracy = platform::ControlText(ItemOf(dialog, kIdcAccuracy));
                shownSpeed = platform::ControlText(ItemOf(dialog, kIdcSpeed));
                talks = ItemOf(dialog, kIdcSpeak) != nullptr;
                platform::SetControlText(ItemOf(dialog, kIdcAccuracy), c.accuracy);
                platform::SetControlText(ItemOf(dialog, kIdcSpeed), c.speed);
                // Comes last, because either button ends the dialog.
                qobject_cast<QAbstractButton*>(ItemOf(dialog, c.button))->click();
            });
            const std::string what = std::string(form.name) + " " + c.accuracy;
            EXPECT_EQ(result, c.button) << what;
            EXPECT_EQ(shownAccuracy, "90") << what;
            EXPECT_EQ(shownSpeed, "35") << what;
            EXPECT_EQ(talks, !form.managers) << what;
            EXPECT_EQ(kept.accuracy, c.keptAccuracy) << what;
            EXPECT_EQ(kept.speed, c.keptSpeed) << what;
            // The practice buttons aren't touched, so Heavy (2) must survive the trip to the
            // controls and back.
            EXPECT_EQ(kept.practice, 2) << what;
        }
    }
}

TEST_F(ChallengeLevelTest, SetYourOwnKeepsOneCriterionRequired) {
    for (const SetYourOwnForm& form : kForms) {
        // Starts with Accuracy as the sole criterion, so unticking it triggers the interlock at
        // once.
        const auto [result, kept] = RunForm(form, {1, 0, 90, 35, 1}, [](QDialog& dialog) {
            auto* accuracy = qobject_cast<QCheckBox*>(ItemOf(dialog, kIdcAccuracyRequired));
            auto* speed = qobject_cast<QCheckBox*>(ItemOf(dialog, kIdcSpeedRequired));
            accuracy->click();  // would leave neither
            EXPECT_FALSE(accuracy->isChecked());
            EXPECT_TRUE(speed->isChecked());
            // Unticking a criterion leaves its number in the field.
            EXPECT_EQ(platform::ControlText(ItemOf(dialog, kIdcAccuracy)), "90");
            // Speed is now the last one ticked, so clearing it moves the tick back to Accuracy and
            // the form ends as it began: 1 and 0.
            speed->click();
            EXPECT_TRUE(accuracy->isChecked());
            qobject_cast<QAbstractButton*>(ItemOf(dialog, kIdOk))->click();
        });
        EXPECT_EQ(result, kIdOk) << form.name;
        EXPECT_EQ(kept.accuracyRequired, 1) << form.name;
        EXPECT_EQ(kept.speedRequired, 0) << form.name;
    }
}

TEST_F(ChallengeLevelTest, SetYourOwnRefusesAnEmptyNumber) {
    std::string message;
    bool stayed = false;
    ActingHook hook([&](QDialog& dialog) {
        // The refusal opens a message box, itself a dialog, so the hook is entered a second time
        // from within the click on OK; this branch handles that call.
        if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
            message = box->text().toStdString();
            return;
        }
        platform::SetControlText(ItemOf(dialog, kIdcSpeed), "");
        qobject_cast<QAbstractButton*>(ItemOf(dialog, kIdOk))->click();
        // Reached after the box has gone; the form is still visible because OnOK returned before
        // EndDialog.
        stayed = dialog.isVisible();
    });
    CSetYourOwn dialog;
    dialog.DoModal();
    EXPECT_TRUE(stayed);
    EXPECT_EQ(message, "Please enter an integer.");
}

TEST_F(ChallengeLevelTest, SetYourOwnSpeaksTheValuesTheControlsShow) {
    // Opens with Speed required at 35 wpm, Accuracy not required and Light practice.
    Values().levels[3] = {1, 0, 1, 90, 35, 0, "Set Your Own"};
    std::string spoken;
    CSetYourOwn dialog;
    ActingHook hook([&](QDialog& shown) {
        // Typed over the 35 but not confirmed: the speech must say 42, which shows that it comes
        // from the controls and not from m_values. The accuracy of 90 is left out, as that
        // criterion isn't required.
        platform::SetControlText(ItemOf(shown, kIdcSpeed), "42");
        spoken = dialog.SpokenText();
    });
    dialog.DoModal();
    EXPECT_EQ(spoken,
              "What is required to pass a skill check?\r\nCheck the items and enter the values. "
              "Current settings, Pass Level,  Speed required, 42 wpm  , Accuracy not required, , "
              "How much practice should be provided in Lessons? Light, Medium, or Heavy. Current "
              "setting, Light, ,");
}

}  // namespace
}  // namespace management
