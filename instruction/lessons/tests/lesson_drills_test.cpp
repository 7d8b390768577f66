// The lesson screen's drills, driven by key events through the view: the warm-up and its two
// phases, the Shift script with its exact capitals, a new key through its lines, chains,
// pairs and "M", the digits without chains, the end of a step, and the remedial drill of the
// lessons and of the skill checks.
#include <gtest/gtest.h>

#include <algorithm>

#include "instruction/drills/finger_tables.h"
#include "instruction/lessons/lesson_layouts.h"
#include "instruction/lessons/tests/lesson_test_support.h"
#include "instruction/state/activity_state.h"
#include "instruction/state/lesson_state.h"
#include "platform/core/text_codec.h"
#include "platform/ui/testing/scripted_modals.h"
#include "records/records_globals.h"
#include "resources/ids/screens.h"
#include "shell/elements/talk_label.h"
#include "shell/utility/texts.h"

namespace instruction {
namespace {

using platform::testing::ModalScript;
using testing::LessonTest;

// The practice amount that makes the warm-up's first phase 54 keys long, where the light amount
// gives 27.
constexpr int kMedium = 1;

// Lessons and steps are counted from 0 in the code and from 1 in the texts on screen:
// StartLesson(5, 1) opens what the screen calls Lesson 6, at its step 2.
class LessonDrillsTest : public LessonTest {
  protected:
    // The lesson from the menu, its step from the step choice, then the get-ready page: the
    // lesson screen is on display afterwards, at the sub-screen the step leads to.
    void StartLesson(int lesson, int step) {
        OpenStepChoice(lesson);
        Step()->SelectStep(step, false);
        Type("\r");
        // A failed ASSERT returns from this helper only, not from the test that called it, so each
        // test checks again where it has landed before it types on.
        ASSERT_EQ(SubScreen(), kSubGetReady);
        ASSERT_TRUE(WaitReady());
        // Cleared while the get-ready page is still up, before the space bar leaves it. The tests
        // that start past step 0 count on landing at their own step's sub-screen.
        g_offerWarmUp = 0;
        Type(" ");
    }
    // Counts the exact matches in the whole trace, not just the latest ones. A test about one key
    // therefore takes a count before it and compares, as the Shift test does with its bells, or
    // adds up every sound since the start.
    int Sounds(const std::string& sound) {
        const std::vector<std::string> lines = m_trace.Lines("sound");
        return static_cast<int>(std::count(lines.begin(), lines.end(), sound));
    }
    // The warm-up names its letters as capitals but is typed without Shift. The space and the
    // semicolon come through unchanged.
    std::string Lower(char key) { return std::string(1, platform::ToLowerAscii(key)); }
    // Types the warm-up's expected key count times.
    void TypeWarmUpKeys(int count) {
        // The expected key is asked for again on each turn, because each right key moves the drill
        // on to another one.
        for (int i = 0; i < count; ++i) Type(Lower(Lesson()->ExpectedKey()));
    }
    // The nine cells have consecutive control ids, and a cell's index is the finger number that
    // KeyToFinger returns for a key.
    std::string CellText(int cell) { return TextOf(kIdcInstrLine + cell); }
};

TEST_F(LessonDrillsTest, WarmUpDrillsTheHomeRowThenEveryLearnedKeyUntilEnter) {
    StartLesson(2, 0);
    ASSERT_TRUE(WaitSubScreen(kSubWarmUp));
    EXPECT_EQ(Lesson()->WarmUpLength(), 27) << "light practice: 27 home-row keys";
    const char first = Lesson()->ExpectedKey();
    const int cell = drills::KeyToFinger(first);
    EXPECT_EQ(CellText(cell), first == ' ' ? "Space" : std::string(1, first));
    EXPECT_EQ(Keyboard()->Key(), platform::ToLowerAscii(first)) << "the keyboard shows the key";

    // Q is not on the home row, so it is wrong whichever key the drill expects at this moment.
    Type("q");
    EXPECT_EQ(Sounds("23002"), 1) << "a wrong key rings the bell";
    EXPECT_EQ(Lesson()->WarmUpCount(), 0) << "and counts nothing";

    // Stops one key short of the 27 to show that the phase changes on the last key and not before;
    // the wrong Q above has not used up a place.
    TypeWarmUpKeys(26);
    EXPECT_EQ(Lesson()->Phase(), 0);
    // Only the cell of the key expected now may hold text, so a cell left filled by an earlier key
    // would fail here.
    for (int c = 0; c < 9; ++c) {
        const std::string text = CellText(c);
        EXPECT_TRUE(text.empty() || c == drills::KeyToFinger(Lesson()->ExpectedKey())) << c;
    }
    TypeWarmUpKeys(1);
    EXPECT_EQ(Lesson()->Phase(), 1) << "after 27 keys the drill takes every learned key";
    EXPECT_EQ(Lesson()->WarmUpLength(), 40);
    // The second phase repeats itself: after 40 keys the count starts again at 0 and the phase
    // stays 1, so it takes Enter to leave the warm-up.
    TypeWarmUpKeys(40);
    EXPECT_EQ(Lesson()->Phase(), 1);
    EXPECT_EQ(Lesson()->WarmUpCount(), 0) << "a new drill of 40 follows";
    // The trace holds 1 + 27 + 40 = 68 of these sounds; the wrong Q rang the bell instead and is
    // not among them.
    EXPECT_EQ(Sounds("23001"), 1 + 27 + 40) << "the space bar of the get-ready page, then each key";

    Type("\r");
    ASSERT_TRUE(WaitSubScreen(kSubNewKey));
    EXPECT_EQ(g_currentStep, 1);
    // The progress slot counts the steps done, so finishing step 0 stores 1, which is also the
    // index of the step that follows.
    EXPECT_EQ(m_record.GetLessonProgress(2), 1) << "the warm-up of step 0 is recorded";
    EXPECT_EQ(Lesson()->NewKey(), 'O');
}

TEST_F(LessonDrillsTest, EnterEndsTheWarmUpAtAnyMomentOfEitherPhase) {
    SetPracticeAmount(kMedium);
    StartLesson(1, 0);
    ASSERT_TRUE(WaitSubScreen(kSubWarmUp));
    EXPECT_EQ(Lesson()->WarmUpLength(), 54);
    // Three keys of 54 leave the drill in its first phase; the test above presses Enter in the
    // second.
    TypeWarmUpKeys(3);
    Type("\r");
    ASSERT_TRUE(WaitSubScreen(kSubNewKey));
    EXPECT_EQ(Lesson()->NewKey(), 'I');
}

TEST_F(LessonDrillsTest, AWarmUpKeyNoFingerNamesTellsTheStudentAndTouchesNoCell) {
    StartLesson(1, 0);
    ASSERT_TRUE(WaitSubScreen(kSubWarmUp));
    // Replaced while the first phase is running. That phase deals home-row keys, so the odd
    // character can only come up once the second phase draws on the learned keys.
    g_learnedKeys = "ASDF JKL;~";  // a damaged lesson list
    ModalScript user;
    // The answer has to be in place before any key is typed, since the message may come as soon as
    // the second phase begins, and it must serve again if the character is dealt more than once.
    user.OnText("More practice is necessary.").Press(platform::kIdOk).Repeatedly();
    TypeWarmUpKeys(27);
    // The keys come in no order the test knows, so it types until the odd one is expected. The
    // limit of 40, one whole drill, keeps the loop from running on, and the ASSERT below reports a
    // drill that never dealt it.
    for (int i = 0; i < 40 && Lesson()->ExpectedKey() != '~'; ++i) TypeWarmUpKeys(1);
    ASSERT_EQ(Lesson()->ExpectedKey(), '~');
    EXPECT_TRUE(user.WasShownText("More practice is necessary."));
    for (int c = 0; c < 9; ++c) EXPECT_EQ(CellText(c), "") << c;
    TypeWarmUpKeys(1);
    EXPECT_NE(Lesson(), nullptr) << "the warm-up goes on";
}

TEST_F(LessonDrillsTest, TheShiftScriptWantsExactCapitalsThenPracticesNames) {
    StartLesson(5, 1);
    ASSERT_TRUE(WaitSubScreen(kSubShiftIntroduction));
    EXPECT_EQ(TextOf(kIdcInstrText), "Let's start Lesson 6 by learning the Shift keys.");
    EXPECT_EQ(TextOf(kIdcKeyLine), "Strike the space bar to continue.");
    Type("x");
    EXPECT_EQ(TextOf(kIdcInstrText), shell::LoadPlainString(6122));
    // The opening page went on at x, but this page stays where it is for a letter.
    Type("j");
    EXPECT_EQ(Lesson()->Phase(), 1) << "phase 1 waits for the space bar";
    Type(" ");
    EXPECT_EQ(TextOf(kIdcKeyLine), "Shift with your A finger and strike J.");
    EXPECT_EQ(Keyboard()->Key(), 'J');
    EXPECT_TRUE(Keyboard()->ShiftNeeded()) << "the keyboard shows the capital with Shift";
    // Taken just before the small j, so that any bell from the keys above does not count.
    const int bells = Sounds("23002");
    Type("j");
    EXPECT_EQ(Sounds("23002"), bells + 1) << "a small j is not a capital";
    EXPECT_EQ(Lesson()->Phase(), 2);
    // The script wants the capitals J, F, F, J in this order, each with a prompt of its own. The
    // small j before left the phase at 2, so the script still stands at its first capital.
    Type("J");
    EXPECT_EQ(TextOf(kIdcKeyLine), "Shift with your semi-colon (;) finger and strike F.");
    Type("F");
    EXPECT_EQ(TextOf(kIdcKeyLine), "Anchor your J finger and make a capital F.");
    Type("F");
    EXPECT_EQ(TextOf(kIdcKeyLine), "Anchor your F finger and make a capital J.");
    Type("J");
    EXPECT_EQ(TextOf(kIdcInstrText), shell::LoadPlainString(6127));
    ASSERT_EQ(Lesson()->PracticeEntries().size(), 3u);
    const std::string name = Lesson()->LineText(0);
    EXPECT_TRUE(std::isupper(static_cast<unsigned char>(name[0]))) << name;
    EXPECT_EQ(Keyboard()->Key(), name[0]);
    EXPECT_TRUE(Keyboard()->ShiftNeeded()) << "names start with a capital";

    // Light practice: two repetitions of three names, then the first new key of the step.
    EXPECT_EQ(TypeLines(6), 6);
    ASSERT_TRUE(WaitSubScreen(kSubNewKey));
    // The Shift script, the names and the G key all belong to step 1, so the step index has not
    // moved although the sub-screen has.
    EXPECT_EQ(g_currentStep, 1);
    EXPECT_EQ(Lesson()->NewKey(), 'G');
}

TEST_F(LessonDrillsTest, AShiftLessonWithoutNamesSkipsTheNames) {
    // This setting moves the Shift introduction from lesson 6, where the test above finds it, to
    // lesson 8, which is index 7 in the next line. It is set before the lesson is opened.
    records::CurrentSettings().m_values.caseOption[1] = 8;  // lesson 8 has no names
    StartLesson(7, 1);
    ASSERT_TRUE(WaitSubScreen(kSubShiftIntroduction));
    // One string runs the whole script: x leaves the opening page, the space leaves phase 1, and
    // the four capitals are the script itself.
    Type("x JFFJ");
    ASSERT_TRUE(WaitSubScreen(kSubNewKey));
    EXPECT_EQ(Lesson()->NewKey(), 'V');
}

TEST_F(LessonDrillsTest, ANewKeyGoesThroughItsLinesChainsPairsAndMore) {
    StartLesson(1, 1);
    ASSERT_TRUE(WaitSubScreen(kSubNewKey));
    EXPECT_EQ(TextOf(kIdcInstrText),
              "The I key is struck with the K finger which returns quickly to home row.  Watch "
              "the screen.");
    EXPECT_EQ(TextOf(kIdcKeyLine), "Strike the I key to go on.");
    Type("o");
    EXPECT_EQ(Lesson()->Phase(), 0) << "only the new key goes on";
    Type("i");
    EXPECT_EQ(TextOf(kIdcInstrText),
              "Practice striking the I key with its home key.  Keep your ; finger anchored.")
        << "with the lesson's hint for the key";
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Lesson()->LineText(0), "ik");
    EXPECT_FALSE(IsShown(kIdcKeyLine));
    // The first line is typed key by key to look at the keyboard between its two letters. That
    // leaves 11 of the 2 x 6 = 12 lines for TypeLines below.
    Type("i");
    EXPECT_EQ(Keyboard()->Key(), 'k') << "the keyboard shows the next key";

    Type("k");
    EXPECT_EQ(TypeLines(11), 11) << "two repetitions of six lines";
    EXPECT_EQ(Lesson()->Phase(), 2);
    EXPECT_EQ(TextOf(kIdcKeyLine).rfind("Type the chain ", 0), 0u) << TextOf(kIdcKeyLine);
    EXPECT_FALSE(IsShown(kIdcInstrLine)) << "the first chain is typed blind";
    EXPECT_EQ(TypeLines(1), 1);
    EXPECT_EQ(Lesson()->Phase(), 3);
    EXPECT_EQ(TextOf(kIdcInstrText), "Keyboard each chain without stopping between letters.");
    EXPECT_EQ(TypeLines(1), 1);
    EXPECT_EQ(Lesson()->LineText(1), "ik") << "chains alternate with the key and its home key";
    EXPECT_EQ(TypeLines(11), 11);
    EXPECT_EQ(Lesson()->Phase(), 4);
    EXPECT_EQ(TextOf(kIdcInstrText), "Sometimes one hand is used to type letter pairs.");
    EXPECT_EQ(TypeLines(1), 1);
    EXPECT_EQ(Lesson()->Phase(), 5);
    EXPECT_EQ(TypeLines(12), 12);
    EXPECT_EQ(Lesson()->Phase(), 6);
    // The step is recorded on reaching phase 6, before Space or M is struck, so a student who
    // leaves here keeps it.
    EXPECT_EQ(m_record.GetLessonProgress(1), 2) << "the key's step is recorded";
    EXPECT_EQ(TextOf(kIdcInstrText), "\r\nYou have finished step 2: Learn the I key.");
    EXPECT_EQ(TextOf(kIdcKeyLine), "Strike Space to go on, M for more chains and pairs.");

    Type("x");
    EXPECT_EQ(Lesson()->Phase(), 6);
    Type("m");
    // M goes back to phase 3, not 2, so the first chain typed blind is not repeated either.
    EXPECT_EQ(Lesson()->Phase(), 3) << "more: the chains again";
    EXPECT_EQ(TypeLines(12), 12);
    EXPECT_EQ(Lesson()->Phase(), 5) << "and the pairs without their introduction";
    EXPECT_EQ(TextOf(kIdcInstrText), shell::LoadPlainString(6138));
    EXPECT_EQ(TypeLines(12), 12);
    Type(" ");
    ASSERT_TRUE(WaitSubScreen(kSubNewKey));
    EXPECT_EQ(g_currentStep, 2);
    EXPECT_EQ(Lesson()->NewKey(), 'T');
}

TEST_F(LessonDrillsTest, DigitsAndPunctuationHaveNoChainsOrPairs) {
    // The field next is the key taught by the following step, or 0 where the step teaches the
    // lesson's last key. In the first case step 1 teaches 3 and step 2 goes on with 1.
    struct Case {
        int lesson;
        int step;
        char key;
        const char* line;
        char next;
    };
    const Case kCases[] = {{9, 1, '3', "3d", '1'}, {1, 3, '.', ".l", 0}, {11, 4, '-', "-;", 0}};
    for (const Case& c : kCases) {
        StartLesson(c.lesson, c.step);
        ASSERT_TRUE(WaitSubScreen(kSubNewKey)) << c.key;
        EXPECT_EQ(Lesson()->NewKey(), c.key);
        Type(std::string(1, c.key));
        ASSERT_TRUE(WaitReady());
        EXPECT_EQ(Lesson()->LineText(0), c.line);
        // The two repetitions of six lines are the whole step here: the last line records it and
        // moves on, with no page that waits for Space or M.
        EXPECT_EQ(TypeLines(12), 12) << c.key;
        EXPECT_EQ(m_record.GetLessonProgress(c.lesson), c.step + 1) << c.key;
        EXPECT_EQ(g_currentStep, c.step + 1);
        if (c.next != 0) {
            ASSERT_TRUE(WaitSubScreen(kSubNewKey));
            EXPECT_EQ(Lesson()->NewKey(), c.next) << "straight on to the next key";
        } else {
            ASSERT_TRUE(WaitSubScreen(kSubStretchBreak)) << "the last key leads to the break";
        }
    }
}

TEST_F(LessonDrillsTest, TheEndOfTheWordsStepOffersMoreWords) {
    StartLesson(1, 4);
    ASSERT_TRUE(WaitSubScreen(kSubPracticeWords));
    // The list holds four words although light practice shows three at a time, so the six lines
    // typed next are 2 x 3.
    EXPECT_EQ(Lesson()->PracticeEntries().size(), 4u);
    EXPECT_EQ(TypeLines(6), 6) << "light: two repetitions of three words";
    ASSERT_TRUE(WaitSubScreen(kSubStepFinished));
    EXPECT_EQ(m_record.GetLessonProgress(1), 5);
    EXPECT_EQ(TextOf(kIdcInstrText), "You have finished step 5: Practice Words.");
    EXPECT_EQ(TextOf(kIdcKeyLine), "Strike Space to go on, M for more word practice.");
    Type("M");
    ASSERT_TRUE(WaitSubScreen(kSubPracticeWords));
    // Asking for more words returns to the words step itself, and finishing it again leads to the
    // same end page.
    EXPECT_EQ(g_currentStep, 4);
    EXPECT_EQ(TypeLines(6), 6);
    ASSERT_TRUE(WaitSubScreen(kSubStepFinished));
    Type(" ");
    EXPECT_EQ(ScreenId(), kScreenNoHandsLast);
}

TEST_F(LessonDrillsTest, TheNumberLessonsPracticeNumbers) {
    StartLesson(11, 5);
    ASSERT_TRUE(WaitSubScreen(kSubPracticeWords));
    EXPECT_EQ(TextOf(kIdcInstrText), "Now put the numbers together. Keyboard what you see.");
    for (const std::string& number : Lesson()->PracticeEntries()) {
        // The search starts behind a leading minus sign, so "-47" passes with its two digits and
        // its size of 3, while a sign anywhere else, as in "4-7", fails.
        EXPECT_EQ(number.find_first_not_of("0123456789", number[0] == '-' ? 1 : 0),
                  std::string::npos)
            << number;
        if (number[0] == '-') {
            EXPECT_EQ(number.size(), 3u) << number;
        }
    }
    EXPECT_EQ(TypeLines(6), 6);
    ASSERT_TRUE(WaitSubScreen(kSubStepFinished));
    EXPECT_EQ(TextOf(kIdcKeyLine), "Strike Space to go on, M for more numbers.");
}

TEST_F(LessonDrillsTest, ASkillChecksDrillEndsWithItsNoteAndGoesBackToTheReport) {
    Open();
    g_currentModule = kModuleSkillChecks;
    g_currentLesson = 1;
    g_lessonKeys = "IT.";
    // Builds twelve "ki" pairs, 24 letters, and then the end mark. The globals above are set by
    // hand because no skill check has been run to leave them behind.
    g_troubleDrill = std::string(24, 'x');
    for (size_t i = 0; i < g_troubleDrill.size(); i += 2) g_troubleDrill.replace(i, 2, "ki");
    g_troubleDrill += "*";
    Go(kSubRemedial);
    ASSERT_TRUE(WaitSubScreen(kSubRemedial));
    EXPECT_EQ(TextOf(kIdcInstrText), shell::LoadPlainString(6145));
    EXPECT_EQ(Lesson()->LineText(0), "ki");
    EXPECT_EQ(TypeLines(6), 6);
    // The drill is taken from the string twelve letters at a time, which makes six lines of two.
    // After the first six lines the second twelve are already on the screen, so the mark alone is
    // left while six lines are still to be typed.
    EXPECT_EQ(g_troubleDrill, "*");
    EXPECT_EQ(TypeLines(6), 6);
    ASSERT_TRUE(WaitSubScreen(kSubCheckDrillEnd));
    EXPECT_EQ(TextOf(kIdcInstrText), shell::LoadPlainString(6088));
    Type(" ");
    EXPECT_EQ(ScreenId(), kScreenSkillReportLast);

    // A drill down to its end mark goes straight to the note; Escape leaves for the menu.
    g_troubleDrill = "*";
    Go(kSubRemedial);
    ASSERT_TRUE(WaitSubScreen(kSubCheckDrillEnd));
    Type("\x1b");
    // Escape depends on the module: from a skill check's drill it leads to the skill menu, from a
    // lesson's drill to the lesson menu.
    EXPECT_EQ(ScreenId(), kScreenSkillMenu);
}

TEST_F(LessonDrillsTest, ALessonsRemedialDrillEndsWithMoreSentences) {
    Open();
    g_currentLesson = 2;
    g_lessonKeys = "ORN";
    // Twelve letters make one round of six pairs: or, rj, or, oj, or, rj. There is no end mark,
    // and the drill closes on a phase of its own sub-screen instead of the skill check's note.
    g_troubleDrill = "orrjorojorrj";
    Go(kSubRemedial);
    ASSERT_TRUE(WaitSubScreen(kSubRemedial));
    EXPECT_EQ(TextOf(kIdcInstrText), shell::LoadPlainString(6233));
    EXPECT_EQ(TypeLines(6), 6);
    EXPECT_EQ(Lesson()->Phase(), 1);
    EXPECT_EQ(TextOf(kIdcKeyLine), "Strike the space bar to continue.");
    Type(" ");
    EXPECT_EQ(ScreenId(), kScreenNoHandsLast);
}

TEST_F(LessonDrillsTest, EscapeLeavesEveryDrillForTheLessonMenu) {
    // One step of each kind: the warm-up, a new key and the words. They lead to different
    // sub-screens, so the loop waits for the screen to be ready and not for a particular one.
    for (int step : {0, 1, 4}) {
        StartLesson(1, step);
        ASSERT_TRUE(WaitReady());
        Type("\x1b");
        EXPECT_EQ(ScreenId(), kScreenLessonMenu) << step;
    }
}

}  // namespace
}  // namespace instruction
