// The lessons' typing lines, built from layout rows and typed through the screen: the lesson
// line's scores and refusals, the word line's expected characters, letter case around the Shift
// lesson, the sounds asked for and the right click.
#include "shell/typing/typing_lines.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <memory>

#include "instruction/state/activity_state.h"
#include "platform/core/tests/test_support.h"
#include "records/records_globals.h"
#include "shell/elements/element_support.h"
#include "shell/screens/tvc_screen.h"
#include "shell/speech/speaker.h"
#include "shell/typing/tests/typing_test_support.h"

namespace shell {
namespace {

using platform::testing::TraceFile;

constexpr int kIdcLessonLine = 26227;
constexpr int kIdcWordLine = 26228;
constexpr std::string_view kPilcrow = "\xB6";
constexpr int kShiftLessonNumber = 6;  // the Shift lesson's number in the settings

// clang-format off
constexpr ScreenItem kLines[] = {
    {0, 0, 526, 398, 1, kKindContainer, 0, 0, 0, 26205, "", 0, 0, 0, ""},
    {10, 10, 516, 80, 0, kKindLessonText, 0, 0, 0, kIdcLessonLine, "", 0, 5, 25, ""},
    {10, 90, 110, 150, 0, kKindWordText, 0, 0, 0, kIdcWordLine, "", 0, 8, 22, ""},
};
// clang-format on

class LinesScreen : public CTVCScreen {
  protected:
    // The rows are built here rather than in the constructor, so the lines can be looked up once
    // the fixture has called Create.
    void OnCreate() override { BuildScreenItems(kLines, nullptr); }
};

// Builds one screen with a lesson line and a word line. The settings and the current lesson are
// globals that outlive a test, so SetUp gives them known values and TearDown puts the case option
// and the lesson back for the tests that follow.
class TypingLinesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        RegisterTypingLines();
        // The first value asks for capitals and the second is the number of the Shift lesson. That
        // number counts from 1 while g_currentLesson counts from 0, so lesson 0 is below the Shift
        // lesson and lesson 5 is the Shift lesson itself.
        records::CurrentSettings().m_values.caseOption = {0, kShiftLessonNumber, 0};
        records::CurrentSettings().m_values.speech[0] = kSpeechModeOff;
        instruction::g_currentLesson = 0;
        m_screen.Create("Lines", true, QRect(0, 0, 526, 398), nullptr, 5143);
    }
    void TearDown() override {
        records::CurrentSettings().m_values.caseOption = {0, kShiftLessonNumber, 0};
        instruction::g_currentLesson = 0;
    }

    // The cast is unchecked and the pointer is dereferenced at once, so this may be used only
    // after the screen has built its rows. The first test checks the real types with dynamic_cast.
    CCustomObjectA& LessonLine() {
        return *static_cast<CCustomObjectA*>(m_screen.FindLessonText(kIdcLessonLine));
    }
    CCustomObjectB& WordLine() {
        return *static_cast<CCustomObjectB*>(m_screen.FindWordText(kIdcWordLine));
    }
    // Types the keys into a line through the screen; the result of each key.
    std::vector<int> Type(int id, std::string_view keys) {
        std::vector<int> results;
        // Each key goes through unsigned char, so that a byte above 127 arrives as a positive code
        // and not as a negative int.
        for (char key : keys)
            results.push_back(m_screen.TypeIntoLine(id, static_cast<unsigned char>(key)));
        return results;
    }
    // Gives the result of the last key alone, which for keys ending in "\r" is the score of the
    // line; no keys give 0.
    int TypeLine(std::string_view keys) {
        const std::vector<int> results = Type(kIdcLessonLine, keys);
        return results.empty() ? 0 : results.back();
    }

    TraceFile m_trace;
    LinesScreen m_screen;
};

TEST_F(TypingLinesTest, BothKindsAreBuiltFromTheirRowsWithTheirOffsets) {
    QWidget* lesson = m_screen.FindLessonText(kIdcLessonLine);
    QWidget* word = m_screen.FindWordText(kIdcWordLine);
    ASSERT_NE(dynamic_cast<CCustomObjectA*>(lesson), nullptr);
    ASSERT_NE(dynamic_cast<CCustomObjectB*>(word), nullptr);
    EXPECT_EQ(lesson->objectName(), "LessonText");
    EXPECT_EQ(word->objectName(), "WordText");
    // The row's third and fourth numbers are the right and bottom edges, not a size: 516 - 10 =
    // 506 wide and 80 - 10 = 70 high.
    EXPECT_EQ(lesson->geometry(), QRect(10, 10, 506, 70));
    EXPECT_EQ(m_screen.TypeIntoLine(kIdcLessonLine, 'a'), 0) << "an empty line takes nothing";
    EXPECT_TRUE(LessonLine().TypedText().empty());
}

TEST_F(TypingLinesTest, LessonLineScoresTheLineOnEnter) {
    struct Case {
        const char* keys;
        int score;
        bool caretAfter;
    };
    // The score is not simply 4 less the number of errors: none gives 4 and one gives 3, but four
    // still give 1, and five give -1 and leave the line open.
    const Case kCases[] = {
        {"asdf\r", 4, false},   // no error
        {"asdg\r", 3, false},   // one replacement
        {"asd\r", 3, false},    // one omission
        {"assdf\r", 3, false},  // one insertion
        {"qwer\r", 1, false},   // four replacements, the pilcrows match
        {"qwert\r", -1, true},  // five errors: the line stays open
        {"ASDF\r", 4, false},   // below the Shift lesson the comparison is blind to case
        // Too far off to align (more than ten errors): the check gives 0, which scores -1.
        {"zzzzzzzzzzzzzzzzzz\r", -1, true},
    };
    for (const Case& c : kCases) {
        // Setting the text also drops what was typed, so a case does not inherit the keys of the
        // one before, even when that line stayed open.
        m_screen.SetItemText(kIdcLessonLine, "asdf");
        // The pilcrow belongs to the model, which makes "asdf" five characters long and lets Enter
        // be compared like any other character.
        EXPECT_EQ(LessonLine().ModelText(), std::string("asdf") + std::string(kPilcrow));
        EXPECT_EQ(TypeLine(c.keys), c.score) << c.keys;
        EXPECT_EQ(LessonLine().IsCaretShown(), c.caretAfter) << c.keys;
        std::string typed;
        m_screen.GetLineText(kIdcLessonLine, typed);
        std::string shown = c.keys;
        // Enter is stored as the pilcrow, so the "\r" that ends each case is swapped before
        // comparing.
        shown.back() = kPilcrow[0];
        EXPECT_EQ(typed, shown) << "the typed text is kept as typed, with its pilcrow";
    }
}

TEST_F(TypingLinesTest, LessonLineRefusesAnEarlyEnterAndA34thCharacterWithTheMusicalSound) {
    m_screen.SetItemText(kIdcLessonLine, "asdf");
    EXPECT_EQ(TypeLine("a\r"), 0) << "1 is less than half of 5";
    EXPECT_EQ(LessonLine().TypedText(), "a");
    EXPECT_EQ(m_trace.Lines("sound"), (std::vector<std::string>{"23000 23026"}));
    // Half of the five model characters is rounded down to 2: one typed character is refused
    // above, while two are enough although 2 is below 2.5.
    EXPECT_EQ(TypeLine("s\r"), 2) << "two typed: accepted and scored (two omissions)";

    m_screen.SetItemText(kIdcLessonLine, std::string(33, 'a'));
    EXPECT_EQ(TypeLine(std::string(34, 'a')), 0);
    EXPECT_EQ(LessonLine().TypedText(), std::string(33, 'a')) << "the 34th is refused";
    // The trace runs on through the test: one entry is the refused Enter, the other the refused
    // 34th character. The Enter that was scored in between added none.
    EXPECT_EQ(m_trace.Lines("sound").size(), 2u);
    // The limit of 33 does not count the pilcrow, so a full line can still be finished, here
    // without an error.
    EXPECT_EQ(TypeLine("\r"), 4) << "Enter is still taken";
}

TEST_F(TypingLinesTest, KeyZeroStartsTheLessonLineOver) {
    m_screen.SetItemText(kIdcLessonLine, "asdf");
    TypeLine("as");
    // Code 0 is a command and not a character: it empties the line and leaves it open. Its result
    // is 0, the same as for an ordinary key.
    EXPECT_EQ(m_screen.TypeIntoLine(kIdcLessonLine, 0), 0);
    EXPECT_TRUE(LessonLine().TypedText().empty());
    EXPECT_TRUE(LessonLine().IsCaretShown());
}

TEST_F(TypingLinesTest, CapitalsArePresentedAndTypedBelowTheShiftLessonWhenTheSettingAsks) {
    // The setting changes after the lines were built, so they have to read it when a text is set
    // and not keep a copy from their creation.
    records::CurrentSettings().m_values.caseOption[0] = 1;
    m_screen.SetItemText(kIdcLessonLine, "a sad lad");
    EXPECT_EQ(LessonLine().ModelText(), std::string("A SAD LAD") + std::string(kPilcrow));
    TypeLine("a sad");
    EXPECT_EQ(LessonLine().TypedText(), "A SAD");

    // The model comes from the first text alone: "fj" becomes "FJ", without the space of the
    // second text.
    m_screen.SetItemTexts(kIdcWordLine, "fj", "F J");
    EXPECT_EQ(WordLine().ModelText(), "FJ");
    // A right key gives 0 while letters remain and 1 when it completes the word; a wrong key gives
    // -1.
    EXPECT_EQ(Type(kIdcWordLine, "fj"), (std::vector<int>{0, 1}));

    // Capitals are still asked for at this point, so the text below shows that reaching the Shift
    // lesson overrides the setting.
    instruction::g_currentLesson = kShiftLessonNumber - 1;
    m_screen.SetItemText(kIdcLessonLine, "Sid sat");
    EXPECT_EQ(LessonLine().ModelText(), std::string("Sid sat") + std::string(kPilcrow))
        << "from the Shift lesson on, text keeps its case";
}

TEST_F(TypingLinesTest, FromTheShiftLessonOnTheLessonLineCountsCaseErrors) {
    instruction::g_currentLesson = kShiftLessonNumber - 1;
    m_screen.SetItemText(kIdcLessonLine, "Sid");
    // The small s is the one error, hence 3; a comparison blind to case would have given 4.
    EXPECT_EQ(TypeLine("sid\r"), 3);
    m_screen.SetItemText(kIdcLessonLine, "Sid");
    EXPECT_EQ(TypeLine("Sid\r"), 4);
}

TEST_F(TypingLinesTest, WordLineTakesOnlyTheExpectedCharacter) {
    struct Case {
        int lesson;
        const char* word;
        const char* keys;
        std::vector<int> results;
        const char* typed;
    };
    const Case kCases[] = {
        // Below the Shift lesson with capitals off, a letter of either case is the expected one.
        {0, "Fj", "fJ", {0, 1}, "Fj"},
        {0, "as", "ax", {0, -1}, "a"},
        {0, "as", "as", {0, 1}, "as"},
        {0, "as", "asd", {0, 1, -1}, "as"},    // after the word every key is a mismatch
        {0, "\xB6;", "\r;", {0, 1}, "\xB6;"},  // Enter is the pilcrow
        // From the Shift lesson on the word wants the exact case.
        {kShiftLessonNumber - 1, "Fj", "f", {-1}, ""},
        {kShiftLessonNumber - 1, "Fj", "Fj", {0, 1}, "Fj"},
    };
    for (const Case& c : kCases) {
        // The lesson is set before the text, so that both the preparation of the word and the
        // check of its keys see the same lesson.
        instruction::g_currentLesson = c.lesson;
        m_screen.SetItemTexts(kIdcWordLine, c.word, c.word);
        EXPECT_EQ(Type(kIdcWordLine, c.keys), c.results) << c.word << " " << c.keys;
        // The line keeps the word's own letters, not the keys: typing "fJ" for "Fj" leaves "Fj".
        EXPECT_EQ(WordLine().TypedText(), c.typed) << c.word << " " << c.keys;
        EXPECT_EQ(WordLine().IsCaretShown(), WordLine().TypedText() != c.word);
    }
}

TEST_F(TypingLinesTest, WordLineClicksOnAMatchAndRingsTheBellOnAWrongKey) {
    m_screen.SetItemTexts(kIdcWordLine, "as", "eh S");
    Type(kIdcWordLine, "aq");
    EXPECT_EQ(m_trace.Lines("sound"), (std::vector<std::string>{"23001", "23002"}));
    EXPECT_EQ(WordLine().TypedText(), "a") << "the wrong key changes nothing";
    // Unlike the lesson line, the word line does not start over on code 0 but takes it as a
    // mismatch.
    EXPECT_EQ(m_screen.TypeIntoLine(kIdcWordLine, 0), -1);
}

TEST_F(TypingLinesTest, RightClickWithSpeechOffSpeaksNothingAndGivesTheFocusBack) {
    // The main window's stand-in and a place the focus is moved to first, in the same window.
    QLineEdit main(&m_screen);
    // Both boxes are locals with a parent. They are destroyed before m_screen and leave its list
    // of children then, so they are not deleted twice.
    QLineEdit elsewhere(&m_screen);
    main.setGeometry(0, 380, 10, 10);
    elsewhere.setGeometry(20, 380, 10, 10);
    main.show();
    elsewhere.show();
    SetMainFocusWindow(&main);
    m_screen.SetItemTexts(kIdcWordLine, "as", "eh S");
    for (QWidget* line :
         {m_screen.FindLessonText(kIdcLessonLine), m_screen.FindWordText(kIdcWordLine)}) {
        // The focus is moved away for each line, since the first click has already put it on the
        // main box and the second check would then pass without a click doing anything.
        elsewhere.setFocus();
        ASSERT_EQ(m_screen.focusWidget(), &elsewhere);
        testing::Click(line, Qt::RightButton, QPoint(5, 5));
        EXPECT_EQ(GetUtteranceCounter(), 0);
        EXPECT_TRUE(m_trace.Lines("speech").empty());
        EXPECT_EQ(m_screen.focusWidget(), &main);
    }
    // The pointer is global and the box it names is a local, so it is cleared before the box goes.
    SetMainFocusWindow(nullptr);
}

TEST_F(TypingLinesTest, LinesPaintTheirTextsCaretAndUnderlineOnTheirBackground) {
    m_screen.resize(526, 398);
    m_screen.SetItemText(kIdcLessonLine, "asdf");
    TypeLine("as");
    const QImage image = testing::Grab(LessonLine(), "lesson_line");
    // This pixel lies in the top right corner, clear of the text and the underline, so it shows
    // the plain background.
    EXPECT_EQ(image.pixelColor(image.width() - 3, 3), QColor(kTypingLineBackground));
    // The underline runs from after the typed text to 10 pixels before the right edge.
    const int underlineY = 25 + kTypedBaselineOffset;
    // The line is 506 wide, so the underline ends at 496: x = 494 is still on it and x = 498 is
    // past it. The 25 in its height is the last offset in the lesson row of kLines, and the two
    // must change together.
    EXPECT_EQ(image.pixelColor(image.width() - 12, underlineY), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(image.width() - 8, underlineY), QColor(kTypingLineBackground));
    // These keys complete the "as" typed earlier, so Enter scores a line without errors and closes
    // it.
    TypeLine("df\r");
    const QImage finished = testing::Grab(LessonLine(), "lesson_line_scored");
    EXPECT_EQ(finished.pixelColor(finished.width() - 12, underlineY), QColor(kTypingLineBackground))
        << "a scored line has no caret or underline";
}

}  // namespace
}  // namespace shell
