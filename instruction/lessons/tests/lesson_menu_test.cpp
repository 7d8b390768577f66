// The lesson menu and the step choice, driven by key events through the view: what is offered
// and recommended under the sequence settings, how the keys move the choice, what the chosen
// lesson's keys are, and which steps may be chosen and are ticked.
#include <gtest/gtest.h>

#include "instruction/lessons/lesson_layouts.h"
#include "instruction/lessons/tests/lesson_test_support.h"
#include "instruction/state/activity_state.h"
#include "instruction/state/lesson_state.h"
#include "records/records_globals.h"
#include "resources/ids/screens.h"
#include "shell/elements/talk_label.h"
#include "shell/elements/talking_buttons.h"
#include "shell/utility/texts.h"

namespace instruction {
namespace {

using testing::LessonTest;

// A slot holds either a small count of steps done or, once the lesson is complete, a time. A value
// as large as this one is taken as complete, while the 14 in the damaged-slot test is still taken
// as a count.
constexpr time_t kCompleted = 1'700'000'000;  // a completion time in a progress slot

// The helpers ask whichever screen is on display, so the same class serves the tests of the step
// choice further down.
class LessonMenuTest : public LessonTest {
  protected:
    // The items have consecutive control ids from kIdcInstrItem. The pointer found is dereferenced
    // unchecked, so the index must be that of an item the current screen has.
    shell::CMenuItem& Item(int index) {
        return *View().CurrentScreen()->FindMenuItem(kIdcInstrItem + index);
    }
    std::vector<bool> Enabled(int count) {
        std::vector<bool> enabled;
        for (int i = 0; i < count; ++i) enabled.push_back(Item(i).IsItemEnabled());
        return enabled;
    }
    // Gives the index of the first selected item, or -1 if none of the first count items is
    // selected.
    int Selected(int count) {
        for (int i = 0; i < count; ++i)
            if (Item(i).IsSelected()) return i;
        return -1;
    }
    // Writes straight into the record and tells no screen, so a menu already on display has to be
    // opened again before it shows the change.
    void Complete(std::initializer_list<int> lessons) {
        for (int lesson : lessons) m_record.m_lessonProgress[lesson] = kCompleted;
    }
    // Returns a reference to the settings in force, so that a test can change them in place; the
    // tests do so before they open the screen that depends on them.
    records::SettingsValues& Settings() { return records::CurrentSettings().m_values; }
};

TEST_F(LessonMenuTest, ANewRecordOpensOnLessonOneWithTheIntroduction) {
    Open();
    Go(kScreenLessonMenu);
    ASSERT_NE(Menu(), nullptr);
    EXPECT_EQ(g_currentLesson, 0);
    EXPECT_EQ(Selected(12), 0);
    EXPECT_EQ(TextOf(kIdcInstrText), shell::LoadPlainString(6101) + shell::LoadPlainString(6102));
    const auto* text = View().CurrentScreen()->FindSpeakText(kIdcInstrText);
    // The spoken text is the shown text with a hint added that appears only there.
    EXPECT_EQ(text->GetSpokenText(),
              TextOf(kIdcInstrText) + " Right-click on any menu item to hear it red aloud.");
    EXPECT_EQ(Item(1).Caption(), " 2.  I T .");
    EXPECT_EQ(Item(5).Caption(), " 6.  G Y , Shift") << "the lesson that teaches Shift says so";
    EXPECT_EQ(Enabled(12), std::vector<bool>(12, true));
    for (int i = 0; i < 12; ++i) EXPECT_FALSE(Item(i).IsChecked()) << i;
    EXPECT_EQ(TextOf(kIdcText4), " 1.  Home Row is currently selected.");
    EXPECT_TRUE(IsShown(kIdcText4));
    EXPECT_EQ(m_record.m_suggestedLesson, 0);
}

TEST_F(LessonMenuTest, InOrderLessonsOpenTheDoneOnesAndTheNextAndTheKeysSkipTheRest) {
    // With this flag set, a lesson opens only when those before it are done. Lessons 0 to 2 are
    // complete below, so 0 to 3 are open and 4 to 11 are closed.
    Settings().seqFlags[1] = 1;
    Complete({0, 1, 2});
    Open();
    Go(kScreenLessonMenu);
    std::vector<bool> expected(12, false);
    for (int i = 0; i <= 3; ++i) expected[i] = true;
    EXPECT_EQ(Enabled(12), expected);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(Item(i).IsChecked());
    EXPECT_EQ(Selected(12), 3) << "the first lesson not done";
    EXPECT_EQ(m_record.m_suggestedLesson, 3);
    EXPECT_EQ(m_record.m_remedialLesson, 3);
    EXPECT_EQ(TextOf(kIdcInstrText), "Choose Lesson 4 or review a completed lesson.");

    // Down wraps from the last open lesson to the first; Up the other way; closed ones skipped.
    struct Case {
        int qtKey;
        int selected;
    };
    // Each key starts from the selection the one before it left: 3 goes to 0, back to 3, then 2,
    // 3, 2 and 1. Right acts like Down, and Left and Backspace act like Up.
    const Case kCases[] = {{Qt::Key_Down, 0},  {Qt::Key_Up, 3},   {Qt::Key_Up, 2},
                           {Qt::Key_Right, 3}, {Qt::Key_Left, 2}, {Qt::Key_Backspace, 1}};
    for (const Case& c : kCases) {
        testing::PressQtKey(View(), c.qtKey);
        EXPECT_EQ(Selected(12), c.selected) << c.qtKey;
        EXPECT_EQ(g_currentLesson, c.selected);
    }
    // The digit 8 stands for index 7, which is closed, so the selection stays at 1, where
    // Backspace left it.
    Type("8");
    EXPECT_EQ(Selected(12), 1) << "a closed lesson is not chosen by its digit";
    Type("3");
    EXPECT_EQ(Selected(12), 2);
}

TEST_F(LessonMenuTest, PassedCheckOrderLimitsTheLessonsToTheChecksPassed) {
    // This flag goes by the skill checks. Lesson 0 is done but no check has been passed, so lesson
    // 1 stays closed, although the flag for lessons in order would open it.
    Settings().seqFlags[3] = 1;
    Complete({0});
    Open();
    Go(kScreenLessonMenu);
    std::vector<bool> expected(12, false);
    expected[0] = true;
    EXPECT_EQ(Enabled(12), expected);
    EXPECT_EQ(TextOf(kIdcInstrText), shell::LoadPlainString(6250));
}

TEST_F(LessonMenuTest, TheRecordsMessageNamesTheSuggestedOrRemedialLesson) {
    struct Case {
        int message;
        int selected;
        const char* text;
    };
    // Message 1 selects the suggested lesson and message 2 the remedial one. Both fields are
    // filled with different indexes, 4 and 2, so a mix-up would show in the selection and in the
    // text, which says Lesson 5 or Lesson 3.
    const Case kCases[] = {
        {1, 4,
         "Lessons should be done in order. You have been working with Lesson 5. Blue boxes "
         "indicate available lessons."},
        {2, 2,
         "Lessons should be done in order. A review of Lesson 3 is recommended. Blue boxes "
         "indicate available lessons."},
    };
    for (const Case& c : kCases) {
        m_record.m_lessonMessage = c.message;
        m_record.m_suggestedLesson = 4;
        m_record.m_remedialLesson = 2;
        Open();
        Go(kScreenLessonMenu);
        EXPECT_EQ(Selected(12), c.selected);
        EXPECT_EQ(TextOf(kIdcInstrText), c.text);
        EXPECT_EQ(m_record.m_suggestedLesson, 4) << "only message 0 stores a suggestion";
    }
}

TEST_F(LessonMenuTest, AllLessonsDoneSuggestsAReview) {
    Complete({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
    // A suggestion other than 0 is planted, so that the 0 found afterwards proves the menu stored
    // a new one.
    m_record.m_suggestedLesson = 5;
    Open();
    Go(kScreenLessonMenu);
    EXPECT_EQ(TextOf(kIdcInstrText), shell::LoadPlainString(6104));
    EXPECT_EQ(m_record.m_suggestedLesson, 0);
    EXPECT_EQ(Selected(12), 0);
}

TEST_F(LessonMenuTest, NumberLessonsArePickedWithNAndADigit) {
    Open();
    Go(kScreenLessonMenu);
    // The number lessons begin at index 9, so N followed by a digit d gives 9 + d - 1: N2 is 10
    // and N3 is 11.
    Type("N");
    EXPECT_EQ(Selected(12), 9) << "N picks the first number lesson";
    Type("2");
    EXPECT_EQ(Selected(12), 10) << "then 2 is N2";
    // The N serves for one digit only, so this second 2 is read as lesson 2, index 1.
    Type("2");
    EXPECT_EQ(Selected(12), 1) << "without N a digit is a letter lesson";
    Type("n3");
    EXPECT_EQ(Selected(12), 11);
    Type("x");
    EXPECT_EQ(Selected(12), 11) << "any other key does nothing";
}

TEST_F(LessonMenuTest, NextFixesTheLessonsKeysAndEscapeGoesToTheMainMenu) {
    struct Case {
        const char* keys;
        const char* lessonKeys;
        const char* learnedKeys;
    };
    // The learned keys are those of the lessons before the chosen one: lesson 3 gets the home row
    // and the I T . of lesson 2, but not its own O R N. Both Enter and the space bar take the
    // selected lesson.
    const Case kCases[] = {{"1\r", "", "\xB6"},
                           {"3 ", "ORN", "ASDF JKL;IT."},
                           {"n1\r", "319\xA3", "ASDF JKL;IT.ORNHEPWMCGY,UBVXQZ"}};
    for (const Case& c : kCases) {
        Open();
        Go(kScreenLessonMenu);
        Type(c.keys);
        EXPECT_EQ(ScreenId(), kScreenLessonStep) << c.keys;
        EXPECT_EQ(g_lessonKeys, c.lessonKeys);
        EXPECT_EQ(g_learnedKeys, c.learnedKeys);
    }
    Go(kScreenLessonMenu);
    Type("\x1b");
    EXPECT_EQ(ScreenId(), kScreenMainMenu);
}

TEST_F(LessonMenuTest, AClickSelectsAnOpenLessonAndADoubleClickTakesIt) {
    Settings().seqFlags[1] = 1;
    Open();
    Go(kScreenLessonMenu);
    CLessonMenu* menu = Menu();
    // No lesson is done yet and lessons go in order, so only index 0 is open and a click on index
    // 4 has no effect.
    platform::SendCommand(menu, kIdcInstrItem + 4, 0);
    EXPECT_EQ(Selected(12), 0) << "a closed lesson is not selected";
    Complete({0});
    // The menu is opened again so that it works out the open lessons from the changed record, and
    // Menu() is asked again for the screen now on display.
    Go(kScreenLessonMenu);
    platform::SendCommand(Menu(), kIdcInstrItem + 1, shell::kNotifyMenuItemDoubleClick);
    Deliver();
    EXPECT_EQ(ScreenId(), kScreenLessonStep);
    EXPECT_EQ(g_currentLesson, 1);
}

// The step choice ------------------------------------------------------------------------------

using LessonStepTest = LessonMenuTest;

TEST_F(LessonStepTest, TheStepsOfALessonWithTheirSpokenForms) {
    OpenStepChoice(1);
    // One warm-up, one step for each of the keys I, T and the period, then the words and the
    // sentences make six.
    EXPECT_EQ(Step()->StepCount(), 6);
    EXPECT_EQ(g_lessonStepCount, 6);
    EXPECT_EQ(TextOf(kIdcInstrText), "Lesson 2 selected.");
    EXPECT_EQ(TextOf(kIdcText2), "Choose a Step:");
    const char* kDisplays[] = {"1.  Warm-up",         "2.  Learn the I key",
                               "3.  Learn the T key", "4.  Learn the . key",
                               "5.  Practice Words",  "6.  Practice Sentences"};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(Item(i).Caption(), kDisplays[i]);
    // The spoken form names the punctuation key in words, while the caption shows the bare sign.
    EXPECT_EQ(Item(3).SpokenText(), "4.  Learn the period key");
    EXPECT_FALSE(IsShown(kIdcInstrItem + 6)) << "a lesson of six steps hides the seventh item";
    EXPECT_FALSE(IsShown(kIdcShiftPicture));
    EXPECT_EQ(TextOf(kIdcText3), "1.  Warm-up is currently selected.");
}

TEST_F(LessonStepTest, TheShiftLessonShowsItsPictureAndSaysShiftKeys) {
    OpenStepChoice(5);
    EXPECT_TRUE(IsShown(kIdcShiftPicture));
    // Only the spoken form mentions Shift with the G key, whose step begins with the Shift script.
    EXPECT_EQ(Item(1).SpokenText(), "2.  Learn the G and shift keys.");
    EXPECT_EQ(Item(3).SpokenText(), "4.  Learn the comma key");
}

TEST_F(LessonStepTest, StepsInOrderOpenUpToTheStepReachedAndTickTheDoneOnes) {
    Settings().seqFlags[2] = 1;
    // Two steps done means that steps 0 and 1 are ticked, and step 2, the next one, is both open
    // and selected.
    m_record.m_lessonProgress[2] = 2;
    OpenStepChoice(2);
    EXPECT_EQ(g_currentStep, 2);
    EXPECT_EQ(Enabled(6), (std::vector<bool>{true, true, true, false, false, false}));
    std::vector<bool> ticked;
    for (int i = 0; i < 6; ++i) ticked.push_back(Item(i).IsChecked());
    EXPECT_EQ(ticked, (std::vector<bool>{true, true, false, false, false, false}));
    // Keys: digits of open steps, the arrows over open steps, wrapping round.
    Type("5");
    EXPECT_EQ(g_currentStep, 2) << "step 5 is not open yet";
    Type("1");
    EXPECT_EQ(g_currentStep, 0);
    // From step 0, Up wraps to step 2, the last open one, and not to the last step of the lesson.
    testing::PressQtKey(View(), Qt::Key_Up);
    EXPECT_EQ(g_currentStep, 2);
    testing::PressQtKey(View(), Qt::Key_Down);
    EXPECT_EQ(g_currentStep, 0);
    Type("\r");
    EXPECT_EQ(ScreenId(), 5141);
    EXPECT_EQ(g_currentStep, 0);
}

TEST_F(LessonStepTest, ACompletedLessonOpensOnItsFirstStepWithEveryStepOpenAndTicked) {
    Settings().seqFlags[2] = 1;
    // The slot now holds a time and not a count of steps, so the screen starts at step 0 and does
    // not look for the step after the last one done.
    Complete({3});
    OpenStepChoice(3);
    EXPECT_EQ(g_currentStep, 0);
    EXPECT_EQ(Enabled(6), std::vector<bool>(6, true));
    for (int i = 0; i < 6; ++i) EXPECT_TRUE(Item(i).IsChecked()) << i;
}

TEST_F(LessonStepTest, ADamagedProgressSlotNeverChoosesAStepPastTheLesson) {
    // Lesson 1 has three steps, so the count of 14 is brought down to the last index, 2.
    m_record.m_lessonProgress[0] = 14;  // more steps than lesson 1 has
    OpenStepChoice(0);
    EXPECT_EQ(Step()->StepCount(), 3);
    EXPECT_EQ(g_currentStep, 2);
    EXPECT_EQ(Selected(3), 2);
}

TEST_F(LessonStepTest, EscapeGoesBackToTheMenuAndClicksFollowTheOpenSteps) {
    Settings().seqFlags[2] = 1;
    OpenStepChoice(4);
    platform::SendCommand(Step(), kIdcInstrItem + 1, 0);
    EXPECT_EQ(g_currentStep, 1) << "the first two items may always be picked out";
    platform::SendCommand(Step(), kIdcInstrItem + 3, 0);
    EXPECT_EQ(g_currentStep, 1) << "a step not yet open is not";
    // A double click on a closed step neither selects it nor leaves the screen, so the step choice
    // is still on display when Escape is struck.
    platform::SendCommand(Step(), kIdcInstrItem + 3, shell::kNotifyMenuItemDoubleClick);
    Deliver();
    EXPECT_EQ(ScreenId(), kScreenLessonStep);
    Type("\x1b");
    EXPECT_EQ(ScreenId(), kScreenLessonMenu);
}

}  // namespace
}  // namespace instruction
