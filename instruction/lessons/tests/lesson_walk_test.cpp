// A student's way through whole lessons, by key events through the view with speech off and
// waits that pass at once: the first lesson from the main menu to its end with the keyboard showing
// every next key and one sentence rejected, the record on disk holding the completion, the
// menu afterwards; and a lesson resumed at a later step after the warm-up.
#include <gtest/gtest.h>

#include <QTest>
#include <filesystem>

#include "instruction/lessons/lesson_layouts.h"
#include "instruction/lessons/tests/lesson_test_support.h"
#include "instruction/state/activity_state.h"
#include "instruction/state/lesson_state.h"
#include "platform/core/text_codec.h"
#include "platform/ui/testing/scripted_modals.h"
#include "records/records_globals.h"
#include "resources/ids/controls.h"
#include "resources/ids/screens.h"
#include "shell/elements/talking_buttons.h"
#include "shell/panels/module_panel.h"
#include "shell/typing/typing_lines.h"
#include "shell/utility/texts.h"

namespace instruction {
namespace {

using platform::testing::ModalScript;
using testing::LessonTest;
using testing::LineResults;

class LessonWalkTest : public LessonTest {
  protected:
    void SetUp() override {
        LessonTest::SetUp();
        // The record is a file of its own, opened for its student and saved as it changes.
        records::CurrentSettings().m_values.autoSave[0] = 1;
        m_path = m_folder.Path() + "FILE1000.DX4";
        m_record.m_firstName = "Ada";
        m_record.m_lastName = "Lee";
        ASSERT_EQ(m_record.SaveRecord(m_path), 0);
        ASSERT_TRUE(m_record.OnOpenDocument(m_path));
        m_record.SetPathName(m_path);
    }
    // Types the word line on display key by key; before each key the keyboard shows it.
    void TypeShownLine() {
        ASSERT_TRUE(WaitReady());
        CLesson* lesson = Lesson();
        const std::string model = lesson->LineText(lesson->LineIndex());
        ASSERT_FALSE(model.empty());
        for (char c : model) {
            EXPECT_EQ(Keyboard()->FirstKey(), platform::ToLowerAscii(c)) << "line " << model;
            Type(std::string(1, c == '\xB6' ? '\r' : c));
        }
    }
    // The lesson's progress slot as the record file on disk holds it.
    time_t StoredProgress(int lesson) {
        records::CDravimoxDoc stored;
        EXPECT_EQ(stored.LoadRecord(m_path), 0);
        return stored.GetLessonProgress(lesson);
    }

    std::string m_path;
};

TEST_F(LessonWalkTest, TheFirstLessonFromTheMenuToItsEnd) {
    Open();
    Go(kScreenMainMenu);
    // The module panel's Lessons button, as the student clicks it on the main menu.
    QWidget* lessons = View().ModulePanel()->FindItemById(kIdcModuleLessons);
    ASSERT_NE(lessons, nullptr);
    ASSERT_TRUE(lessons->isVisibleTo(&View()));
    QTest::mouseClick(lessons, Qt::LeftButton, {}, lessons->rect().center());
    Deliver();
    ASSERT_EQ(ScreenId(), kScreenLessonMenu);
    Type("\r");
    ASSERT_EQ(ScreenId(), kScreenLessonStep);
    EXPECT_EQ(g_learnedKeys, "\xB6");
    Type("\r");
    ASSERT_EQ(SubScreen(), kSubGetReady);
    ASSERT_TRUE(WaitReady());
    Type(" ");

    // The letter introduction: each home key, then Enter, struck alone and then in six lines.
    const std::string keys = "asdfjkl;\r";
    for (char key : keys) {
        ASSERT_TRUE(WaitSubScreen(kSubLetterIntroduction)) << key;
        EXPECT_EQ(Keyboard()->Key(), key == '\r' ? '\xB6' : key);
        Type(std::string(1, key));
        for (int line = 0; line < 6; ++line) TypeShownLine();
    }
    EXPECT_EQ(m_record.GetLessonProgress(0), 0) << "the letter introduction records nothing";
    ASSERT_TRUE(WaitSubScreen(kSubStretchBreak));
    EXPECT_EQ(g_currentStep, 1);
    Type(" ");

    ASSERT_TRUE(WaitSubScreen(kSubPracticeWords));
    for (int line = 0; line < 6; ++line) TypeShownLine();
    ASSERT_TRUE(WaitSubScreen(kSubStepFinished));
    EXPECT_EQ(StoredProgress(0), 2) << "the words step is on disk";
    Type(" ");

    // The sentences: the first is typed badly and starts over.
    ASSERT_NE(Sentences(), nullptr);
    TypeSentence("qqqqqqqqqqqqqqqqqq");
    TypeSentence();
    TypeSentence();
    TypeSentence();
    EXPECT_EQ(LineResults(m_trace, kIdcInstrLine), (std::vector<int>{-1, 4}));
    Type(" ");
    ASSERT_TRUE(WaitSubScreen(kSubRemedial));
    EXPECT_EQ(TextOf(kIdcInstrText),
              "You have finished Lesson 1.\rUse Skill Check 1 to build your speed and accuracy.");
    const time_t completed = StoredProgress(0);
    EXPECT_GT(completed, records::kMaxLessonSteps) << "the completion time is on disk";

    Type(" ");
    ASSERT_NE(Menu(), nullptr);
    auto* first = View().CurrentScreen()->FindMenuItem(kIdcInstrItem);
    EXPECT_TRUE(first->IsChecked());
    EXPECT_EQ(TextOf(kIdcInstrText), "Choose a lesson.  Lesson 2 is recommended.");
    EXPECT_EQ(g_currentLesson, 1);
    EXPECT_EQ(StoredProgress(0), completed);
    // What a driving script waits on: each start and when keys count.
    const std::vector<std::string> ready = m_trace.Lines("ready");
    EXPECT_NE(std::find(ready.begin(), ready.end(), "5147"), ready.end());
    EXPECT_EQ(m_trace.Lines("complete"), (std::vector<std::string>{"0"}));
}

TEST_F(LessonWalkTest, ALessonResumedAtALaterStepWarmsUpWhenAskedAndGoesOnThere) {
    m_record.SetLessonStepDone(2, 1, 6);  // the warm-up and the first key done, on disk
    ASSERT_EQ(StoredProgress(2), 2);
    g_offerWarmUp = 1;
    Open();
    Go(kScreenLessonMenu);
    Type("3\r");
    ASSERT_EQ(ScreenId(), kScreenLessonStep);
    EXPECT_EQ(g_currentStep, 2);
    Type("\r");
    ASSERT_TRUE(WaitReady());
    ModalScript user;
    user.OnText("Would you like to warm up?").Press(platform::kIdYes);
    Type(" ");
    ASSERT_TRUE(WaitSubScreen(kSubWarmUp));
    EXPECT_EQ(g_offerWarmUp, 0) << "the question comes once";
    for (int i = 0; i < 5; ++i)
        Type(std::string(1, platform::ToLowerAscii(Lesson()->ExpectedKey())));
    Type("\r");
    ASSERT_TRUE(WaitSubScreen(kSubNewKey));
    EXPECT_EQ(g_currentStep, 2);
    EXPECT_EQ(Lesson()->NewKey(), 'R');
    EXPECT_EQ(m_record.GetLessonProgress(2), 2) << "the warm-up records nothing";
    EXPECT_EQ(StoredProgress(2), 2);
}

TEST_F(LessonWalkTest, NoAnswersWarmUpAgainAfterTheFirstQuestion) {
    m_record.m_lessonProgress[1] = 3;
    g_offerWarmUp = 1;
    Open();
    Go(kScreenLessonMenu);
    Type("2\r\r");
    ASSERT_TRUE(WaitReady());
    ModalScript user;
    user.OnText("Would you like to warm up?").Press(platform::kIdNo);
    Type(" ");
    ASSERT_TRUE(WaitSubScreen(kSubNewKey));
    EXPECT_EQ(Lesson()->NewKey(), '.');
    Type("\x1b");
    Type("2\r\r");
    ASSERT_TRUE(WaitReady());
    Type(" ");
    ASSERT_TRUE(WaitSubScreen(kSubNewKey)) << "no second question";
}

}  // namespace
}  // namespace instruction
