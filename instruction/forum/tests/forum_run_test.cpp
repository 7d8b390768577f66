// The typing test and Free Typing as a student runs them in the real program: chosen from the
// menu, typed key by key on the run clock, scored, stored in the record on disk and reported;
// the runs that cannot be scored start again with nothing stored.
#include "instruction/forum/forum_run.h"

#include <QFile>
#include <QListWidget>
#include <QPointer>
#include <QScrollBar>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdlib>

#include "instruction/analysis/wpm.h"
#include "instruction/forum/forum_report.h"
#include "instruction/forum/tests/forum_test_support.h"
#include "instruction/state/activity_state.h"
#include "platform/core/tests/test_support.h"
#include "platform/media/sound_player.h"
#include "platform/speech/tests/audio_probe.h"
#include "platform/speech/wave_file.h"
#include "records/result_rules.h"
#include "resources/ids/commands.h"
#include "resources/ids/screens.h"
#include "shell/elements/talk_label.h"
#include "shell/elements/talking_buttons.h"
#include "shell/panels/module_toolbar.h"
#include "shell/screens/screen_globals.h"
#include "shell/typing/time_bar.h"
#include "shell/typing/typing_edit.h"

namespace instruction::forum {
namespace {

using platform::kIdOk;

// The first paragraph of the starter library's first typing test.
constexpr const char* kFirstParagraph = "a lad asks dad; dad asks a lad";
// The same with one wrong key ("lsd") and one missed key ("ass").
constexpr const char* kTypedWithTwoErrors = "a lad ass dad; dad asks a lsd";

// Everything the program plays goes to this file too.
const std::string& CapturePath() {
    // Static, so the folder lasts until the program ends and the tests share one path. Sound from
    // earlier tests stays in the capture, so a test looking for a sound must note the size first.
    static QTemporaryDir folder;
    static const std::string path = folder.filePath("played.wav").toStdString();
    return path;
}

// The samples of a sound resource of the program.
platform::PcmSamples SoundSamples(int soundId) {
    // Empty when the file cannot be opened or parsed. Callers must check, because an empty
    // sequence is found in anything and a search for it would prove nothing.
    QFile file(platform::SoundResourcePath(soundId));
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray bytes = file.readAll();
    return platform::ParseWave(std::string_view(bytes.constData(), bytes.size()))
        .value_or(platform::PcmSamples{});
}

class ForumRunTest : public testing::ForumProgram {
  protected:
    // Runs once before the first SetUp, so the variable is in place before the program starts and
    // its sound is captured.
    static void SetUpTestSuite() { setenv("DRAVIMOX_AUDIO_CAPTURE", CapturePath().c_str(), 1); }
    void SetUp() override {
        Start();
        ResetActivityChoices();
    }

    // Typing Tests, the first passage, the length chosen with the keys given, get ready.
    void ChooseTypingTest(const std::string& lengthKeys) {
        GoTo(kScreenForumMenu);
        Press(Qt::Key_Return, QStringLiteral("\r"));
        ASSERT_TRUE(WaitForScreen(kScreenForumSelection2));
        Press(Qt::Key_Return, QStringLiteral("\r"));
        ASSERT_TRUE(WaitForScreen(kScreenForumStep2));
        Type(lengthKeys);
        Press(Qt::Key_Return, QStringLiteral("\r"));
        ASSERT_TRUE(WaitForScreen(kScreenForumGetReady2));
        Press(Qt::Key_Space, QStringLiteral(" "));
        ASSERT_TRUE(WaitForScreen(kScreenTypingTest));
    }
    CForum2* Run() { return ScreenAs<CForum2>(); }
    CForumReport* Report() { return ScreenAs<CForumReport>(); }

    std::string SlideText(int id) {
        auto* bar = dynamic_cast<shell::CSlideBar*>(Item(id));
        return bar ? bar->FirstText() : "(none)";
    }
};

// The cells of the overlay painted in the colour.
int CellsOf(const QImage& image, QRgb colour) {
    // Counts single pixels. The OR makes each pixel opaque, since qRgb gives opaque colours and an
    // image without alpha may hold other top bits.
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) count += (image.pixel(x, y) | 0xFF000000) == colour;
    }
    return count;
}

// Follows one run from the menu to the file on disk. Against "a lad asks dad; dad asks a lad" the
// typed text lacks the k of "asks" and has s for a in "lad": one missed key and one wrong key, two
// errors in all.
TEST_F(ForumRunTest, AParagraphTypedWithTwoErrorsIsScoredStoredAndReported) {
    ChooseTypingTest("");
    EXPECT_EQ(View().Toolbar().ButtonAt(shell::CModuleToolbar::kActivity)->Caption(),
              "Typing Test: 1 Paragraph");
    // The run's time starts at its first key, so the clock must be set before typing. Enter at
    // 5030 completes the only paragraph and ends the run after 30 seconds.
    m_clock.Set(5000);
    Type(kTypedWithTwoErrors);
    EXPECT_EQ(Run()->GetRunState(), CTypingRunScreen::kRunning);
    m_clock.Set(5030);
    Type("\r");
    ASSERT_TRUE(WaitForScreen(kPageTestResult));

    EXPECT_EQ(Shown(26206), "Errors found are highlighted.");
    EXPECT_EQ(Shown(26208), "This is what you typed (shift errors corrected):");
    // The four bars stand for wrong, missed and extra keys, then the total.
    EXPECT_EQ((std::vector<std::string>{SlideText(26227), SlideText(26228), SlideText(26229),
                                        SlideText(26230)}),
              (std::vector<std::string>{"1", "1", "0", "2"}));
    EXPECT_EQ(Spoken(26209), "Wrong Keys: 1.");
    ASSERT_NE(Report()->Overlay(), nullptr);
    EXPECT_TRUE(Report()->Overlay()->isVisible());
    Grab("5189_result");
    // The picture is checked by colour because the marks exist only as paint. An extra key has a
    // colour of its own, which must be absent here.
    const QImage overlay = Report()->Overlay()->grab().toImage();
    EXPECT_GT(CellsOf(overlay, qRgb(248, 208, 184)), 0) << "the wrong key";
    EXPECT_GT(CellsOf(overlay, qRgb(184, 248, 176)), 0) << "the missed key";
    EXPECT_EQ(CellsOf(overlay, qRgb(248, 248, 176)), 0) << "no extra key";

    Press(Qt::Key_Space, QStringLiteral(" "));
    EXPECT_EQ(Report()->Page(), kPageTestChart);
    ASSERT_NE(Report()->Chart(), nullptr);
    EXPECT_TRUE(Report()->Chart()->isVisible());
    EXPECT_EQ(Report()->Overlay(), nullptr) << "the result page's controls went with it";
    Grab("5190_chart");

    // A fresh document reads the file again, so this shows that the result reached the disk and
    // not just the open record.
    records::CDravimoxDoc stored;
    ASSERT_EQ(stored.LoadRecord(m_recordPath), 0);
    ASSERT_EQ(stored.GetTypingTestCount(), 1);
    records::CResultRec result;
    ASSERT_TRUE(stored.GetTypingTest(0, &result));
    EXPECT_EQ(result.m_name, "Home Row Warm-Up");
    // Lengths by paragraph count from 0, so 0 means one paragraph.
    EXPECT_EQ(result.m_length, 0);
    EXPECT_EQ(result.m_seconds, 30);
    EXPECT_EQ(result.m_replaceErrors, 1);
    EXPECT_EQ(result.m_deleteErrors, 1);
    EXPECT_EQ(result.m_insertErrors, 0);
    EXPECT_EQ(result.m_totalErrors, 2);
    // Whole-number division drops the fraction: 28 right with 2 errors would give 2800 / 30 = 93.
    EXPECT_EQ(result.m_accuracy, result.m_nonErrors * 100 / (result.m_nonErrors + 2));
    // The speed depends on the settings, so it is worked out again from the stored counts instead
    // of being written as a number. The check below keeps two zeros from passing as agreement.
    EXPECT_EQ(result.m_speed,
              analysis::ComputeWpm(result.m_nonErrors, 0, 1, 1, result.m_wordErrors, 30,
                                   records::SpeedSettingsOf(records::CurrentSettings())));
    EXPECT_GT(result.m_speed, 0);
}

TEST_F(ForumRunTest, ATimedTestEndsByEndOnlyNearItsEndAndOtherwiseWhenTimeIsUp) {
    platform::testing::TraceFile trace;
    ChooseTypingTest("t");
    EXPECT_EQ(g_testLengthChoice, kLengthTimed);
    EXPECT_EQ(g_forumMinutes, 1);
    ASSERT_NE(Run()->TimeBar(), nullptr);
    EXPECT_TRUE(Run()->TimeBar()->isVisible());

    // The first key starts the minute at second 100. End is then pressed with no time gone and
    // most of the passage untyped, so it is refused.
    m_clock.Set(100);
    Type("a lad asks");
    EXPECT_EQ(Run()->TimeBar()->GetState(), shell::CTimeBar::kRunning);
    Press(Qt::Key_End);
    EXPECT_EQ(Run()->GetRunState(), CTypingRunScreen::kRunning) << "too early: only a beep";
    EXPECT_EQ(trace.Lines("beep").size(), 1u);
    EXPECT_TRUE(m_script.Shown().size() == 1) << "no message but the first run's notice";

    // Time runs out while WaitForScreen is waiting, so the answer to the message has to be ready
    // before the clock moves to 160, that is 100 + 60.
    m_script.OnText("Time is up.").Press(kIdOk);
    // Marks where the capture ends now, so a sound played earlier cannot satisfy the search.
    const std::size_t before = platform::testing::ReadCapture(CapturePath()).size();
    m_clock.Set(160);
    ASSERT_TRUE(WaitForScreen(kPageTestResult));
    EXPECT_TRUE(m_script.WasShownText("Time is up."));
    // The time-up sound was played, whole, before the message.
    const platform::PcmSamples all = platform::testing::ReadCapture(CapturePath());
    const platform::PcmSamples sound = SoundSamples(23029);
    ASSERT_FALSE(sound.empty());
    // Looks for the sound's samples as one unbroken run; a sound cut short or mixed with another
    // would not match.
    EXPECT_NE(std::search(all.begin() + static_cast<std::ptrdiff_t>(before), all.end(),
                          sound.begin(), sound.end()),
              all.end());
    EXPECT_EQ(Record().m_lastTypingTest.length, 4) << "3 + 1 minute";
    EXPECT_EQ(Record().m_lastTypingTest.seconds, 60);
}

TEST_F(ForumRunTest, ATimedTestTypedToItsEndIsRelabelledAndEndedByEnd) {
    ChooseTypingTest("t");
    EXPECT_EQ(View().Toolbar().ButtonAt(shell::CModuleToolbar::kActivity)->Caption(),
              "Typing Test: 1 Minute");
    m_clock.Set(100);
    // Two of the three paragraphs leave the label as it was; the third, below, completes the
    // passage and changes it.
    Type("a lad asks dad; dad asks a lad\rall lads add a salad; a lass adds alfalfa\r");
    EXPECT_EQ(Run()->TimeBar()->Label(), "1 minute timing");
    Type("dad falls; a flask falls; alas\r");
    EXPECT_EQ(Run()->TimeBar()->Label(), "Strike END or HOME if finished.")
        << "the passage's paragraphs are all typed";
    EXPECT_EQ(Run()->GetRunState(), CTypingRunScreen::kRunning) << "a timed run goes on";
    // Half the minute is left, yet the run may be ended because the passage is typed to its end.
    // The stored time is the 130 - 100 = 30 seconds used, not the full minute.
    m_clock.Set(130);
    m_script.OnText("Test was stopped by End key.").Press(kIdOk);
    // Home ends the run as End does, and the message names the End key in both cases.
    Press(Qt::Key_Home);
    ASSERT_TRUE(WaitForScreen(kPageTestResult));
    EXPECT_EQ(Record().m_lastTypingTest.seconds, 30);
    EXPECT_EQ(Record().m_lastTypingTest.totalErrors, 0);
    EXPECT_EQ(Shown(26206), "You keyboarded perfectly!");
}

TEST_F(ForumRunTest, ThePassageScrollsOneLineForEveryLineTypedBeyondTheBox) {
    // Goes straight to the run screen with a passage of its own, since the starter one is too
    // short for this. Passage and length must be set before the screen opens.
    View().TypingTextsRecord() = std::make_unique<analysis::TypingTexts>();
    std::string passage;
    for (int i = 0; i < 20; ++i) passage += "line " + std::to_string(i) + "\r\n";
    View().TypingTextsRecord()->passage = passage;
    g_testLengthChoice = kLengthEntireText;
    GoTo(kScreenTypingTest);
    m_clock.Set(100);
    for (int i = 0; i < 6; ++i) Type("line " + std::to_string(i) + "\r");
    const shell::CTypingEdit& box = *Run()->TypingBox();
    // Taken from the box itself, so the test does not depend on how many lines fit. It must be
    // above 0, or an unscrolled display would pass as well.
    const int beyond = box.LineCount() - shell::TypingBoxVisibleLines();
    ASSERT_GT(beyond, 0);
    EXPECT_EQ(Run()->PassageDisplay()->verticalScrollBar()->value(), beyond);
}

TEST_F(ForumRunTest, RunsThatCannotBeScoredStartAgainWithNothingStored) {
    // The third case needs this: its Backspace removes the x, so only the paragraph end is left to
    // score.
    records::CurrentSettings().m_values.editing[0] = 1;  // Backspace corrects
    // The first text is perfect but takes 0 seconds, which allows no speed. The second has 13 of
    // its 30 characters wrong, far below 80% right. The third leaves no character of the passage
    // typed.
    const struct {
        const char* name;
        std::string keys;  // typed after the first key starts the run at second 100
        int seconds;       // the clock at the last key
        const char* message;
    } kCases[] = {
        {"the same second", std::string(kFirstParagraph) + "\r", 0, "computer's clock"},
        {"low accuracy", "a lxx xxxs xxd; dxx xxks a xxd\r", 20, "less than 80%"},
        {"only a paragraph end", "x\b\r", 20, "Too many errors"},
    };
    // Called once, outside the loop: a rejected run starts again on the same screen, ready for the
    // next case.
    ChooseTypingTest("");
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        CForum2* run = Run();
        ASSERT_NE(run, nullptr);
        // A QPointer turns null when its object is deleted, which a plain pointer could not show.
        const QPointer<shell::CTimeBar> oldBar = run->TimeBar();
        m_script.OnText(c.message).Press(kIdOk);
        m_clock.Set(100);
        // The first key is typed alone to start the time at 100. The rest follows after the clock
        // has moved, so the run lasts exactly the seconds of its case.
        Type(c.keys.substr(0, 1));
        m_clock.Set(100 + c.seconds);
        Type(c.keys.substr(1));
        EXPECT_TRUE(m_script.WasShownText(c.message));
        Settle();
        ASSERT_EQ(Screen(), run) << "the same screen starts again";
        EXPECT_EQ(run->GetRunState(), CTypingRunScreen::kBeforeFirstKey);
        EXPECT_TRUE(oldBar.isNull()) << "the old time bar is gone";
        ASSERT_NE(run->TimeBar(), nullptr);
        EXPECT_EQ(run->TimeBar()->GetState(), shell::CTimeBar::kIdle) << "a new time bar";
        // An armed and empty box is what the next case relies on: leftover text would change its
        // score, and its first key must start a new run.
        EXPECT_TRUE(run->TypingBox()->IsArmed());
        EXPECT_TRUE(run->TypingBox()->toPlainText().isEmpty());
        EXPECT_EQ(Record().GetTypingTestCount(), 0);
    }
    // Next (the run screens have no button of their own for it) before the first key: nothing
    // was typed.
    m_script.OnText("Too many errors").Press(kIdOk);
    platform::SendCommand(Screen(), 26203);
    EXPECT_TRUE(m_script.WasShownText("Too many errors"));
    EXPECT_EQ(Record().GetTypingTestCount(), 0);
}

TEST_F(ForumRunTest, FreeTypingOfFiveCharactersIsOneWordAndNoHistory) {
    // Sets five characters to a word, so "abcde" is one word. Typed from 300 to 312 it takes 12
    // seconds, and 60 / 12 gives the 5 wpm of the headline.
    records::CurrentSettings().m_values.speedCalc[1] = 5;
    GoTo(kScreenForumMenu);
    Type("f\r");
    ASSERT_TRUE(WaitForScreen(kScreenForumStep));
    Type("e\r");
    ASSERT_TRUE(WaitForScreen(kScreenForumGetReady));
    Press(Qt::Key_Space, QStringLiteral(" "));
    ASSERT_TRUE(WaitForScreen(kScreenFreeTyping));
    EXPECT_TRUE(IsShown(26226)) << "the entire text asks for End or Home";
    m_clock.Set(300);
    Type("abcde");
    m_clock.Set(312);
    m_script.OnText("Typing was stopped by End key.").Press(kIdOk);
    Press(Qt::Key_End);
    ASSERT_TRUE(WaitForScreen(kPageFreeTypingResult));
    EXPECT_EQ(Shown(26207), "You keyboarded 1 word in 12 seconds (5 wpm).");
    EXPECT_EQ(Record().m_lastFreeTyping.nonErrors, 5);
    // Free Typing leaves its latest result in the record, but adds nothing to the typing tests or
    // to the skill checks of any level.
    EXPECT_EQ(Record().GetTypingTestCount(), 0);
    for (int level = 0; level < records::kLevelCount; ++level)
        EXPECT_EQ(Record().GetSkillCheckCount(level), 0);
    Grab("5191_free_typing");
}

TEST_F(ForumRunTest, HiddenTypedTextIsBlackOnBlackAndStaysHiddenForTheNextTest) {
    ChooseTypingTest("");
    // Hiding swaps the two buttons: 26239 goes and 26238 takes its place, so the text can be shown
    // again.
    Click(26239);
    EXPECT_EQ(g_hideTypedText, 1);
    EXPECT_TRUE(IsShown(26238));
    EXPECT_FALSE(IsShown(26239));
    m_clock.Set(10);
    Type("a lad asks");
    const QImage box = Run()->TypingBox()->viewport()->grab().toImage();
    // Looks at every third pixel in both directions, which is enough to meet letters or
    // background. Text and ground must both be pure black, so nothing typed can be made out.
    for (int y = 0; y < box.height(); y += 3) {
        for (int x = 0; x < box.width(); x += 3) {
            ASSERT_EQ(qGray(box.pixel(x, y)), 0) << x << "," << y;
        }
    }
    Press(Qt::Key_Escape, QStringLiteral("\x1b"));
    ASSERT_TRUE(WaitForScreen(kScreenForumMenu));
    EXPECT_EQ(g_hideTypedText, 0) << "Escape shows typed text again";

    // Set by hand because Escape has just cleared it. This stands for a test that follows another
    // without Escape in between.
    g_hideTypedText = 1;
    GoTo(kScreenTypingTest);
    EXPECT_EQ(Run()->TypingBox()->IsTextHidden(), 1) << "the choice carries to the next test";
    ResetActivityChoices();
    EXPECT_EQ(g_hideTypedText, 0) << "the first screen forgets it";
}

}  // namespace
}  // namespace instruction::forum
