// The practice sentences, typed by key events through the view: scores and their badges, a
// rejected sentence starting over, the Next button after the third sentence, the analysis
// of the last repetition and the remedial drill it leads to, and the lesson's end.
#include <gtest/gtest.h>

#include "instruction/drills/tests/drills_test_support.h"
#include "instruction/lessons/lesson_art.h"
#include "instruction/lessons/lesson_layouts.h"
#include "instruction/lessons/lesson_support.h"
#include "instruction/lessons/tests/lesson_test_support.h"
#include "instruction/state/activity_state.h"
#include "instruction/state/lesson_state.h"
#include "records/records_globals.h"
#include "resources/ids/screens.h"
#include "resources/pictures/pictures.h"
#include "shell/elements/talking_buttons.h"
#include "shell/utility/texts.h"
#include "shell/utility/vocabulary.h"

namespace instruction {
namespace {

using testing::LessonTest;
using testing::LineResults;

constexpr int kMedium = 1;

class MorePracticeTest : public LessonTest {
  protected:
    // The sentences of the lesson, as the lesson screen's words step leaves them.
    void OpenSentences(int lesson) {
        Open();
        g_currentLesson = lesson;
        g_lessonKeys = lesson == 0 ? "" : shell::LessonKeys(lesson);
        g_lessonStepCount = static_cast<int>(g_lessonKeys.size()) + 3;
        g_currentStep = g_lessonStepCount - 1;
        Go(kScreenNoHandsLast);
        ASSERT_NE(Sentences(), nullptr);
        ASSERT_TRUE(WaitReady());
    }
    // The sentence of the line being typed.
    std::string Current() {
        return Sentences()->Sentences()[static_cast<size_t>(3 * Sentences()->Repetition() +
                                                            Sentences()->LineIndex())];
    }
    // Types the three sentences of a repetition, each changed as asked, then the space bar.
    void TypeRepetition(std::string (*change)(std::string) = nullptr) {
        for (int line = 0; line < 3; ++line) {
            const std::string sentence = Current();
            TypeSentence(change ? change(sentence) : sentence);
        }
        ASSERT_TRUE(Sentences()->IsDone());
        Type(" ");
    }
    // "ki" broken by a wrong k: "kit" typed "xit".
    static std::string BreakKi(std::string text) {
        for (size_t at = 0; at + 1 < text.size(); ++at) {
            const char k = text[at];
            if ((k == 'k' || k == 'K') && text[at + 1] == 'i') text[at] = 'x';
        }
        return text;
    }
    // Two characters wrong.
    static std::string Sloppy(std::string text) {
        for (size_t at : {1, 5}) text[at] = text[at] == 'x' ? 'z' : 'x';
        return text;
    }

    drills::testing::ScriptedRange m_script;
};

TEST_F(MorePracticeTest, EachSentenceIsScoredWithABadgeAndTheNextButtonComesAfterTheThird) {
    OpenSentences(1);
    EXPECT_EQ(TextOf(kIdcInstrText), shell::LoadPlainString(6142));
    EXPECT_EQ(Sentences()->Sentences().size(), 9u);
    EXPECT_FALSE(IsShown(kIdcInstrNext));
    EXPECT_FALSE(IsShown(kIdcInstrItem));
    const std::string first = Current();
    TypeSentence(first);
    EXPECT_EQ(LineResults(m_trace, kIdcInstrLine), (std::vector<int>{4}));
    EXPECT_TRUE(IsShown(kIdcInstrItem)) << "the line's badge";
    auto* badge = View().CurrentScreen()->FindPictButton(kIdcInstrItem);
    EXPECT_EQ(badge->Picture(), resources::LoadPicture(kPictureScoreNone + 4));
    EXPECT_EQ(m_trace.Lines("sound"),
              (std::vector<std::string>{"23000 23028", "23000 23028", "23000 23028", "23000 23028",
                                        "23000 23029"}));
    Type(" ");
    EXPECT_FALSE(Sentences()->IsDone()) << "the space bar is typed into the next sentence";
    Type("\b\x1b");
    EXPECT_EQ(ScreenId(), kScreenLessonMenu) << "Escape leaves; Backspace is ignored";
}

TEST_F(MorePracticeTest, ASentenceWithTooManyErrorsStartsOverWithTheBell) {
    OpenSentences(1);
    const std::string sentence = Current();
    TypeSentence("zzzzzzzzzzzzzzzz");
    EXPECT_EQ(LineResults(m_trace, kIdcInstrLine), (std::vector<int>{-1}));
    EXPECT_EQ(m_trace.Lines("sound").back(), "23002");
    EXPECT_EQ(Sentences()->LineIndex(), 0);
    std::string typed;
    View().CurrentScreen()->GetLineText(kIdcInstrLine, typed);
    EXPECT_TRUE(typed.empty()) << "the line starts over";
    EXPECT_EQ(g_repeatText, sentence);
    TypeSentence(sentence);
    EXPECT_EQ(Sentences()->LineIndex(), 1);
}

TEST_F(MorePracticeTest, TroubleWithAPairBringsOneRemedialCycleUnderLightPractice) {
    // The balanced draw picks "Lisa lifts a kit.", "A kid lifts a lid." and "Kit said it is a
    // fast kit." first.
    m_script.values = {2, 2, 10};
    LessonRandom() = m_script.Range();
    records::CurrentSettings().m_values.levels[0].accuracy = 97;  // the pass mark
    OpenSentences(1);
    ASSERT_EQ(Sentences()->Sentences()[0], "Lisa lifts a kit.");
    ASSERT_EQ(Sentences()->Sentences()[2], "Kit said it is a fast kit.");
    TypeRepetition(&MorePracticeTest::BreakKi);
    ASSERT_TRUE(WaitSubScreen(kSubRemedial));
    EXPECT_EQ(m_trace.Lines("analysis"), (std::vector<std::string>{"93 1"}));
    EXPECT_EQ(g_morePracticeRepeats, 1);
    EXPECT_EQ(g_lessonFinished, 0);
    // "ki": k is its finger's home key, so both letters are practised as "ik".
    std::vector<std::string> lines;
    for (int line = 0; line < 6; ++line) {
        ASSERT_TRUE(WaitReady());
        lines.push_back(Lesson()->LineText(line));
        TypeLines(1);
    }
    EXPECT_EQ(lines, (std::vector<std::string>{"ki", "ik", "ki", "ik", "ki", "ik"}));
    EXPECT_EQ(Lesson()->Phase(), 1);
    Type(" ");
    ASSERT_NE(Sentences(), nullptr) << "back to the sentences";
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(TextOf(kIdcInstrText), shell::LoadPlainString(6231));
    EXPECT_EQ(Sentences()->Repetitions(), 1);

    // The cycle is used up: errors or not, the lesson is finished.
    TypeRepetition(&MorePracticeTest::BreakKi);
    ASSERT_TRUE(WaitSubScreen(kSubRemedial));
    EXPECT_EQ(g_lessonFinished, 1);
    EXPECT_EQ(g_morePracticeRepeats, 0);
    EXPECT_TRUE(m_record.IsLessonComplete(1));
    EXPECT_EQ(TextOf(kIdcInstrText),
              "You have finished Lesson 2.\rUse Skill Check 2 to build your speed and accuracy.");
    Type(" ");
    EXPECT_EQ(ScreenId(), kScreenLessonMenu);
}

TEST_F(MorePracticeTest, SentencesWithoutErrorFinishTheLessonAtOnce) {
    OpenSentences(3);
    TypeRepetition();
    ASSERT_TRUE(WaitSubScreen(kSubRemedial));
    EXPECT_EQ(g_lessonFinished, 1);
    EXPECT_EQ(m_trace.Lines("analysis"), (std::vector<std::string>{"100 0"}));
    EXPECT_TRUE(m_record.IsLessonComplete(3));
}

TEST_F(MorePracticeTest, TheHomeRowAndTheNumberLessonsFinishWhateverTheErrors) {
    for (int lesson : {0, 9, 10, 11}) {
        g_morePracticeRepeats = 0;
        OpenSentences(lesson);
        TypeRepetition(&MorePracticeTest::Sloppy);
        ASSERT_TRUE(WaitSubScreen(kSubRemedial)) << lesson;
        EXPECT_EQ(g_lessonFinished, 1) << lesson;
        EXPECT_TRUE(m_record.IsLessonComplete(lesson)) << lesson;
    }
}

TEST_F(MorePracticeTest, MediumPracticeTypesTwoRepetitionsAndAllowsTwoCycles) {
    SetPracticeAmount(kMedium);
    OpenSentences(2);
    EXPECT_EQ(Sentences()->Repetitions(), 2);
    EXPECT_EQ(g_morePracticeMaxRepeats, 2);
    TypeRepetition();
    EXPECT_EQ(Sentences()->Repetition(), 1);
    EXPECT_FALSE(IsShown(kIdcInstrItem)) << "the badges go with the new sentences";
    EXPECT_EQ(Current(), Sentences()->Sentences()[3]);
}

}  // namespace
}  // namespace instruction
