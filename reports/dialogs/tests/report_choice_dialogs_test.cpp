/*
 * Exercises the report choice dialogs by opening them on real templates, clicking their boxes and
 * buttons, and reading back control states, results and spoken text. The dialogs depend on
 * program-wide state, namely the level choice, the speech settings and the user's role, so the
 * fixture sets these before each test and resets the speech settings and role afterwards. Dialogs
 * under test are mostly created modeless so that a test can inspect them between clicks. Where a
 * dialog runs its own modal loop, a script is prepared beforehand to press its buttons.
 */
#include "reports/dialogs/report_choice_dialogs.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>

#include "platform/ui/controls.h"
#include "platform/ui/font.h"
#include "platform/ui/testing/scripted_modals.h"
#include "platform/ui/window.h"
#include "records/records_globals.h"
#include "resources/dialogs/report_dialogs.h"
#include "resources/ids/controls.h"
#include "resources/ids/dialogs.h"
#include "shell/utility/data_folders.h"

namespace reports {
namespace {

using platform::testing::ModalScript;
using shell::ReportSectionFlags;

// The standard display font the program gives its talking dialogs.
QFont DisplayFont() { return platform::MakeFont(platform::LogicalFont{"Arial", -19}); }

// Positions follow kSectionBoxes, so the last flag belongs to the skill charts. The later sets
// clear sections 3 to 5, then 1, 2 and 6, then everything but section 0.
constexpr ReportSectionFlags kAll{1, 1, 1, 1, 1, 1, 1};
constexpr ReportSectionFlags kNoTypingTests{1, 1, 1, 0, 0, 0, 1};
constexpr ReportSectionFlags kNoSkillChecks{1, 0, 0, 1, 1, 1, 0};
constexpr ReportSectionFlags kProgressOnly{1, 0, 0, 0, 0, 0, 0};

class ReportChoiceDialogsTest : public ::testing::Test {
  protected:
    // The templates have to be registered before a dialog is opened. Clearing the level choice
    // sets each level to 0, no results, and speech starts switched off so that dialogs open
    // silently unless a test asks otherwise.
    void SetUp() override {
        resources::RegisterReportDialogs();
        shell::LevelChartChoice() = {};
        SetSpeech(0, shell::kSpeechModeOff, shell::kRoleStudent);
    }
    void TearDown() override { SetSpeech(0, shell::kSpeechModeOff, 0); }

    // Writes straight into the settings and role that the dialogs consult when they open, so call
    // it before creating the dialog.
    static void SetSpeech(int available, int mode, int role) {
        records::CurrentSettings().m_speechAvailable = available;
        records::CurrentSettings().m_values.speech[0] = mode;
        shell::UserRole() = role;
    }

    // Opens the dialog without a modal loop, as DoModal fills it.
    template <typename Dialog>
    static void Open(Dialog& dialog, const ReportSectionFlags& sections,
                     const ReportSectionFlags& enabled) {
        // Flags must be in place before creation, because the boxes are filled and disabled while
        // the dialog is being set up.
        dialog.SetSections(sections);
        dialog.SetEnabled(enabled);
        dialog.CreateModeless();
    }

    static bool Ticked(const QDialog& dialog, int id) {
        return platform::IsControlChecked(platform::FindItemById(&dialog, id));
    }
    // The ID must exist in the dialog, since the lookup result is used without a check.
    static bool Enabled(const QDialog& dialog, int id) {
        return platform::FindItemById(&dialog, id)->isEnabled();
    }
    // A grab for a person to look at, when DRAVIMOX_GRAB_DIR names a folder.
    static void SaveGrab(QWidget& dialog, const char* name) {
        const QString folder = qEnvironmentVariable("DRAVIMOX_GRAB_DIR");
        if (!folder.isEmpty()) dialog.grab().save(folder + "/" + name + ".png");
    }
    // The cast is unchecked, so the ID must belong to a button or box. Qt ignores click() on a
    // disabled button, so clicking one changes nothing.
    static void Click(const QDialog& dialog, int id) {
        static_cast<QAbstractButton*>(platform::FindItemById(&dialog, id))->click();
    }
};

TEST_F(ReportChoiceDialogsTest, BoxesFollowTheirEnabledFlagsAndOkNeedsATick) {
    // The last case asks for six sections that are all disabled and leaves out the one that is
    // enabled. Every box therefore ends up unticked and OK is disabled, although the flags passed
    // in were not all zero.
    const struct {
        const char* what;
        ReportSectionFlags sections;
        ReportSectionFlags enabled;
        ReportSectionFlags ticked;
        bool okEnabled;
        bool levelsEnabled;
    } kCases[] = {
        {"all results", kAll, kAll, kAll, true, true},
        {"no typing tests: chosen last time, yet unticked",
         kAll,
         kNoTypingTests,
         {1, 1, 1, 0, 0, 0, 1},
         true,
         true},
        {"no skill checks", kAll, kNoSkillChecks, {1, 0, 0, 1, 1, 1, 0}, true, false},
        {"nothing ticked", {0, 1, 1, 1, 1, 1, 1}, kProgressOnly, {}, false, false},
    };
    for (const auto& c : kCases) {
        CPrintReports dialog;
        Open(dialog, c.sections, c.enabled);
        for (size_t i = 0; i < std::size(kSectionBoxes); ++i) {
            EXPECT_EQ(Ticked(dialog, kSectionBoxes[i]), c.ticked[i] != 0) << c.what << " " << i;
            EXPECT_EQ(Enabled(dialog, kSectionBoxes[i]), c.enabled[i] != 0) << c.what << " " << i;
        }
        EXPECT_EQ(Enabled(dialog, platform::kIdOk), c.okEnabled) << c.what;
        EXPECT_EQ(Enabled(dialog, kIdcChooseLevels), c.levelsEnabled) << c.what;
        // isVisibleTo asks whether the summary would show along with its dialog, so the answer
        // does not depend on the dialog being on screen.
        EXPECT_EQ(platform::FindItemById(&dialog, kIdcText1)->isVisibleTo(&dialog), c.levelsEnabled)
            << c.what;
        // OK cannot be clicked in this case, so the dialog is ended with Cancel and there is no
        // saved choice to compare.
        if (!c.okEnabled) {
            Click(dialog, platform::kIdCancel);
            continue;
        }
        Click(dialog, platform::kIdOk);
        EXPECT_EQ(dialog.result(), platform::kIdOk);
        // In the second case sections 3 to 5 went in as 1 and come back as 0, because their boxes
        // were unticked when disabled.
        EXPECT_EQ(dialog.Sections(), c.ticked) << c.what << ": disabled sections are 0";
    }
}

TEST_F(ReportChoiceDialogsTest, UntickingEveryBoxDisablesPrintUntilOneIsTickedAgain) {
    CViewReports dialog;
    dialog.SetDialogFont(DisplayFont());
    Open(dialog, kAll, kNoTypingTests);
    SaveGrab(dialog, "view_reports");
    // These are the four boxes that kNoTypingTests leaves enabled. They start ticked, so one click
    // on each clears the dialog.
    for (const int id : {26039, 26040, 26041, 26038}) Click(dialog, id);
    EXPECT_FALSE(Enabled(dialog, platform::kIdOk));
    Click(dialog, 26041);
    EXPECT_TRUE(Enabled(dialog, platform::kIdOk));
    EXPECT_EQ(platform::ControlText(platform::FindItemById(&dialog, platform::kIdOk)), "View");
}

TEST_F(ReportChoiceDialogsTest, TheLevelSummaryNamesTheChosenLevels) {
    const struct {
        std::vector<int> chosen;
        const char* summary;
    } kCases[] = {{{0, 3, 10, 12}, "1, 4, N2, C"}, {{8, 9}, "9, N1"}, {{}, "none selected"}};
    for (const auto& c : kCases) {
        shell::LevelChartChoices choices{};
        // Starting from "not chosen" rather than zero shows that levels with results stay out of
        // the summary until they are chosen.
        choices.fill(shell::kLevelChartNotChosen);
        // Levels count from 0 while labels do not: 0 is "1", 9 is "N1", 10 is "N2" and 12 is "C".
        for (const int level : c.chosen)
            choices[static_cast<size_t>(level)] = shell::kLevelChartChosen;
        EXPECT_EQ(LevelSummaryText(choices), c.summary);
    }
}

TEST_F(ReportChoiceDialogsTest, LevelsChosenWithLevelsAreKeptWhenTheReportIsCancelled) {
    // Results at levels 0 to 3 and 12; level 0 chosen before.
    shell::LevelChartChoice() = {2, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1};
    // The script must exist before the button is clicked, because the click does not return until
    // the level dialog has ended.
    ModalScript script;
    script.OnDialog(kIddPrintLevels)
        .Check(kIdcFirstLevelBox + 1)
        .Check(kIdcFirstLevelBox + 12)
        .Press(platform::kIdOk);
    // The second visit ticks level 2 but cancels, so that tick must not reach the shared choice.
    script.OnDialog(kIddPrintLevels).Check(kIdcFirstLevelBox + 2).Press(platform::kIdCancel);
    CPrintReports dialog;
    Open(dialog, kAll, kAll);
    EXPECT_EQ(platform::ControlText(platform::FindItemById(&dialog, kIdcText1)), "1");
    Click(dialog, kIdcChooseLevels);
    EXPECT_EQ(platform::ControlText(platform::FindItemById(&dialog, kIdcText1)), "1, 2, C");
    Click(dialog, kIdcChooseLevels);  // cancelled: nothing changes
    Click(dialog, platform::kIdCancel);
    // Levels 1 and 12 went from 1 to 2 in the first visit, level 2 is still 1 after the cancelled
    // one, and levels 4 to 11 keep 0. Cancelling the report dialog itself undoes none of this.
    EXPECT_EQ(shell::LevelChartChoice(),
              (shell::LevelChartChoices{2, 2, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 2}));
}

TEST_F(ReportChoiceDialogsTest, TheLevelsDialogDisablesLevelsWithoutResultsAndNeedsATick) {
    CPrintLevels levels;
    LevelFlags enabled{};
    LevelFlags ticks{};
    // Two levels have results but only level 0 is ticked, so one click is enough to empty the
    // choice.
    enabled[0] = enabled[4] = 1;
    ticks[0] = ticks[7] = 1;  // level 7 has no results: shown unticked
    levels.SetDialogFont(DisplayFont());
    levels.SetEnabled(enabled);
    levels.SetTicks(ticks);
    levels.CreateModeless();
    SaveGrab(levels, "print_levels");
    EXPECT_TRUE(Ticked(levels, kIdcFirstLevelBox));
    EXPECT_FALSE(Ticked(levels, kIdcFirstLevelBox + 7));
    EXPECT_FALSE(Enabled(levels, kIdcFirstLevelBox + 7));
    EXPECT_TRUE(Enabled(levels, platform::kIdOk));
    EXPECT_EQ(platform::ControlText(platform::FindItemById(&levels, kIdcFirstLevelBox + 9)),
              "N1.  3 1 9 \xA3");
    EXPECT_EQ(platform::ControlText(platform::FindItemById(&levels, kIdcFirstLevelBox + 10)),
              "N2.  4 5 7 0");
    // Level 7 is absent from the speech although its tick was passed in, since its box was cleared
    // when disabled.
    EXPECT_EQ(levels.SpokenText(), "The following levels have been chosen for printing: 1");
    Click(levels, kIdcFirstLevelBox);
    EXPECT_FALSE(Enabled(levels, platform::kIdOk));
    EXPECT_EQ(levels.SpokenText(), "No levels have been chosen for printing.");
    // Ticks follows the click at once, without OK having been pressed.
    EXPECT_EQ(levels.Ticks()[0], 0);
    Click(levels, kIdcFirstLevelBox + 4);
    EXPECT_TRUE(Enabled(levels, platform::kIdOk));
    EXPECT_EQ(levels.Ticks()[4], 1);
    Click(levels, platform::kIdCancel);
}

TEST_F(ReportChoiceDialogsTest, SpeakReadsTheEnabledBoxesInTheirOrderWithoutColons) {
    CPrintReports print;
    // Section 1 is enabled but not ticked and section 2 is both. Section 6 is enabled and
    // unticked, and is heard between them because of the spoken order; sections 3 to 5 are
    // disabled and not heard at all.
    Open(print, {1, 0, 1, 1, 1, 1, 0}, kNoTypingTests);
    EXPECT_EQ(print.SpokenText(),
              "Check the box of the reports to be printed. "
              "Progress Report selected. "
              "Skill Check Overall Performance not selected. "
              "Skill Checks Performance Charts not selected. "
              "Skill Check Most Recent Results selected. ");
    CViewReports view;
    // With the skill check sections disabled, sections 0, 3, 4 and 5 remain, and their spoken
    // order matches their index order.
    Open(view, kAll, kNoSkillChecks);
    EXPECT_EQ(view.SpokenText(),
              "Check the box of the reports to be viewed. "
              "Progress Report selected. "
              "Riziza Duvov Performance Report selected. "
              "Riziza Duvov Performance Chart selected. "
              "Riziza Duvov Most Recent Results selected. ");
}

TEST_F(ReportChoiceDialogsTest, OnlyAStudentHearsTheDialogAtOnce) {
    // The two outcomes are separate: speech at once needs a student, available speech and
    // automatic mode, while the button needs available speech and is refused only to a student
    // whose speech is off.
    const struct {
        const char* what;
        int available;
        int mode;
        int role;
        bool spokenAtOnce;
        bool speakEnabled;
    } kCases[] = {
        {"student, automatic", 1, shell::kSpeechModeAutomatic, shell::kRoleStudent, true, true},
        {"student, on request", 1, shell::kSpeechModeOnRequest, shell::kRoleStudent, false, true},
        {"student, speech off", 1, shell::kSpeechModeOff, shell::kRoleStudent, false, false},
        {"general manager, automatic", 1, shell::kSpeechModeAutomatic, 2, false, true},
        {"class manager, automatic", 1, shell::kSpeechModeAutomatic, 3, false, true},
        {"class manager, speech off", 1, shell::kSpeechModeOff, 3, false, true},
        {"no speech", 0, shell::kSpeechModeAutomatic, shell::kRoleStudent, false, false},
    };
    for (const auto& c : kCases) {
        SetSpeech(c.available, c.mode, c.role);
        CPrintReports dialog;
        Open(dialog, kAll, kAll);
        // The last spoken text serves as the evidence of speech, as it stays empty until Speak has
        // run with speech usable.
        EXPECT_EQ(!dialog.LastSpokenText().empty(), c.spokenAtOnce) << c.what;
        EXPECT_EQ(Enabled(dialog, kIdcSpeak), c.speakEnabled) << c.what;
        if (c.speakEnabled) {
            Click(dialog, kIdcSpeak);
            // Speak reads only while speech is on.
            EXPECT_EQ(dialog.LastSpokenText() == dialog.SpokenText(),
                      c.mode != shell::kSpeechModeOff)
                << c.what;
        }
        Click(dialog, platform::kIdCancel);
        CPrintLevels levels;
        // No flags are set, so nothing is ticked here. The dialog still has the "no levels"
        // sentence to say, which keeps this check meaningful for automatic speech.
        levels.CreateModeless();
        EXPECT_EQ(!levels.LastSpokenText().empty(), c.spokenAtOnce) << c.what;
        EXPECT_EQ(Enabled(levels, kIdcSpeak), c.speakEnabled) << c.what;
        Click(levels, platform::kIdCancel);
    }
}

TEST_F(ReportChoiceDialogsTest, ClassReportsEndsWithTheButtonChosen) {
    const struct {
        int button;
        int result;
    } kCases[] = {{kIdcOutputPrint, 26103},
                  {kIdcOutputView, 26051},
                  {kIdcOutputSave, 26104},
                  {platform::kIdCancel, 2}};
    for (const auto& c : kCases) {
        // A fresh script for each case lets DoModal return by itself, with the pressed button's ID
        // as the result.
        ModalScript script;
        script.OnDialog(kIddClassReportOutput).Press(c.button);
        CClassReportOutput output;
        EXPECT_EQ(output.DoModal(), c.result);
    }
    // The window's close box.
    CClassReportOutput output;
    output.CreateModeless();
    SaveGrab(output, "class_reports");
    // Closing the window takes a different route from pressing a button, yet it must give the same
    // result as Cancel, 2, so that callers do not mistake it for an output choice.
    output.close();
    EXPECT_EQ(output.result(), 2);
}

}  // namespace
}  // namespace reports
