/*
 * Checks the finger introduction and the movie step after it by driving the screen window through
 * a ScreenHarness: the tests press keys, click buttons and call the timer handler by hand, then
 * look at which elements are visible, which timers run and where the screen has gone. Tests of the
 * movie step pass through ReachMovie, which opens the introduction and presses Space. The
 * narration is a chain of timers in which each note leaves just the next timer running, so the
 * timers have to be fired in order.
 */
#include "instruction/fingers/finger_screen.h"

#include <gtest/gtest.h>

#include <QAbstractEventDispatcher>
#include <QTest>

#include "instruction/common/instruction_ids.h"
#include "instruction/common/testing/screen_harness.h"
#include "instruction/fingers/fingers_screen.h"
#include "instruction/state/activity_state.h"
#include "platform/core/tests/test_support.h"
// The screens play movies and speak: the sanitizer settings of binaries that reach GStreamer.
#include "platform/media/movie_view.h"
#include "platform/speech/tests/lsan_defaults.h"
#include "resources/ids/screens.h"
#include "resources/ids/strings.h"
#include "resources/strings.h"
#include "shell/app/dravimox_view.h"
#include "shell/elements/talk_label.h"
#include "shell/movie/movie_host_wnd.h"
#include "shell/movie/movie_window.h"
#include "shell/speech/speaker.h"
#include "shell/speech/testing/real_speech.h"

namespace instruction {
namespace {

using testing::ScreenHarness;

class FingerTest : public ::testing::Test {
  protected:
    CFinger& Finger() { return m_screens.Current<CFinger>(); }
    // False for a missing element as well as for a hidden one, so EXPECT_FALSE(Shown(id)) does not
    // prove that the element exists.
    bool Shown(int id) {
        QWidget* element = m_screens.Find(id);
        return element && element->isVisible();
    }
    // The intervals of the window timers that run on the screen, in milliseconds.
    std::vector<int> TimerIntervals() {
        std::vector<int> intervals;
        // Qt lists only the timers registered on this one widget, not those of its children. An
        // expected {3000} therefore also proves that no second timer runs on the screen.
        for (const auto& timer : QAbstractEventDispatcher::instance()->registeredTimers(&Finger()))
            intervals.push_back(timer.interval);
        return intervals;
    }
    // The ASSERT macros return from this helper only: after a failure here the calling test is
    // marked failed but still runs on.
    void ReachMovie() {
        ASSERT_TRUE(m_screens.Go(kScreenFingerIntroduction));
        ASSERT_TRUE(Finger().IsReady());
        m_screens.Key(32);
        ASSERT_EQ(Finger().CurrentStep(), kScreenFingerMovie);
    }
    // Calls the handler directly, so the 3 or 6 seconds need not pass; the check before it makes
    // sure that the timer really was pending.
    void FireNarration(int id) {
        ASSERT_TRUE(Finger().HasTimer(id)) << id;
        Finger().OnTimer(id);
    }

    ScreenHarness m_screens;
};

TEST_F(FingerTest, TheIntroductionLeadsToTheMovieOrBackToTheMainMenu) {
    struct Case {
        int key;
        int toScreen;
    };
    const Case kCases[] = {{29, kScreenFingerMovie},
                           {32, kScreenFingerMovie},
                           {27, kScreenMainMenu},
                           {8, kScreenFingerIntroduction},
                           {28, kScreenFingerIntroduction}};
    for (const Case& c : kCases) {
        ASSERT_TRUE(m_screens.Go(kScreenFingerIntroduction));
        for (int id : {kIdcText1, kIdcText2, kIdcBack, kIdcNext, kIdcMovieButton})
            EXPECT_TRUE(Shown(id)) << id;
        EXPECT_FALSE(Shown(kIdcTitleSecondForm));
        m_screens.Key(c.key);
        // Escape leaves for the main menu, where the cast gives null and the harness's current id
        // is compared instead. While a CFinger is on show, its own step tells the introduction
        // from the movie.
        auto* finger = dynamic_cast<CFinger*>(m_screens.Current());
        EXPECT_EQ(finger ? finger->CurrentStep() : m_screens.CurrentId(), c.toScreen) << c.key;
    }
    ASSERT_TRUE(m_screens.Go(kScreenFingerIntroduction));
    m_screens.Click(kIdcBack);
    EXPECT_EQ(m_screens.CurrentId(), kScreenMainMenu);
}

TEST_F(FingerTest, TheMovieAndHelpButtonsAskTheLaunchers) {
    ASSERT_TRUE(m_screens.Go(kScreenFingerIntroduction));
    m_screens.Click(kIdcMovieButton);
    m_screens.Click(kIdcMoreInfo);
    m_screens.Click(kIdcTips);
    EXPECT_EQ(m_screens.movies, std::vector<std::string>{"FingersI.mov"});
    // The pages are listed in click order: More Info asks for the first and Tips for the second.
    EXPECT_EQ(m_screens.helpPages, std::vector<std::string>({"mfingers.htm", "ifingers.htm"}));
}

// The typist's movie plays with its controller; the notes come 3 s after the start and then
// every 6 s; Next shows 6 s after the last.
TEST_F(FingerTest, TheNarrationRevealsTheNotesOneByOneThenNext) {
    ReachMovie();
    auto* host =
        dynamic_cast<shell::CMovieHostWnd*>(Finger().Single(shell::CTVCScreen::kSinglePanorama));
    ASSERT_NE(host, nullptr);
    platform::MovieView* movie = host->MovieWindow()->GetMovie();
    ASSERT_NE(movie, nullptr);
    EXPECT_TRUE(movie->Path().endsWith("FingersL.mov")) << movie->Path().toStdString();
    EXPECT_TRUE(movie->IsControlBarVisible());
    EXPECT_TRUE(host->isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return movie->IsPlaying(); }, 60000));
    m_screens.Grab("fingers_5132_playing");

    for (int note = 0; note < 4; ++note) EXPECT_FALSE(Shown(kIdcText3 + note)) << note;
    EXPECT_FALSE(Shown(kIdcNext));
    EXPECT_FALSE(Finger().IsReady());
    // Only the first note's timer runs yet. With 3 s to the first note and 6 s after each, the
    // notes fall at 3, 9, 15 and 21 s and Next at 27 s if speech holds nothing up.
    EXPECT_EQ(TimerIntervals(), std::vector<int>{3000});
    for (int note = 0; note < 4; ++note) {
        FireNarration(CFinger::kTimerFirstNote + note);
        EXPECT_TRUE(Shown(kIdcText3 + note)) << note;
        EXPECT_TRUE(Finger().IsReady());
        EXPECT_EQ(TimerIntervals(), std::vector<int>{6000}) << note;
        // IsReady is already true here, yet Space must not leave: without a finger date in the
        // record the narration has to run its course first.
        m_screens.Key(32);
        EXPECT_EQ(Finger().CurrentStep(), kScreenFingerMovie) << "Next keys wait for the end";
    }
    EXPECT_FALSE(Shown(kIdcNext));
    FireNarration(CFinger::kTimerNextShown);
    EXPECT_TRUE(Shown(kIdcNext));
    // The narration counts as heard once Next shows, before the last timer has fired.
    EXPECT_EQ(g_fingerNarrationHeard, 1);
    FireNarration(CFinger::kTimerLast);
    EXPECT_TRUE(TimerIntervals().empty());
    m_screens.Key(32);
    EXPECT_EQ(m_screens.CurrentId(), kScreenLeftFingerNames);
}

TEST_F(FingerTest, ARecordWithAFingerDateShowsNextAtOnceButItWorksAfterTheFirstNote) {
    int guidance = 0;
    // The date has to be in the record before the movie step starts, for it is what brings Next up
    // at once.
    m_screens.Record().StampFingerDate(&guidance);
    ReachMovie();
    EXPECT_TRUE(Shown(kIdcNext));
    m_screens.Click(kIdcNext);
    m_screens.Key(29);
    EXPECT_EQ(Finger().CurrentStep(), kScreenFingerMovie);
    FireNarration(CFinger::kTimerFirstNote);
    m_screens.Click(kIdcNext);
    EXPECT_EQ(m_screens.CurrentId(), kScreenLeftFingerNames);
}

TEST_F(FingerTest, BackAndEscapeStopTheNarration) {
    for (int key : {8, 28, 27}) {
        ReachMovie();
        CFinger* leaving = &Finger();
        ASSERT_TRUE(leaving->HasTimer(CFinger::kTimerFirstNote));
        m_screens.Key(key);
        // After Escape the current screen is the main menu, so there is no CFinger whose timers
        // could be listed.
        if (key == 27) {
            EXPECT_EQ(m_screens.CurrentId(), kScreenMainMenu);
        } else {
            EXPECT_EQ(Finger().CurrentStep(), kScreenFingerIntroduction) << key;
            EXPECT_TRUE(TimerIntervals().empty()) << key;
        }
    }
}

// With a real voice: a note waits while something is still being said.
TEST_F(FingerTest, EachNoteWaitsForSpeechToEnd) {
    shell::testing::RealSpeech speech;
    if (!speech.Use(shell::kSpeechModeAutomatic)) GTEST_SKIP() << "no voice on this computer";
    platform::testing::TraceFile trace;
    ReachMovie();
    speech.Keeper().Speak("Closely watch how an experienced typist strikes the keys.");
    ASSERT_TRUE(shell::IsSpeaking());
    // Fired while the voice still speaks, the handler must show nothing and keep its timer, so
    // that the note comes later instead of being lost.
    Finger().OnTimer(CFinger::kTimerFirstNote);
    EXPECT_FALSE(Shown(kIdcText3)) << "the note waits while speech runs";
    EXPECT_TRUE(Finger().HasTimer(CFinger::kTimerFirstNote));

    for (int note = 0; note < 2; ++note) {
        ASSERT_TRUE(QTest::qWaitFor([] { return !shell::IsSpeaking(); }, 120000));
        FireNarration(CFinger::kTimerFirstNote + note);
        EXPECT_TRUE(Shown(kIdcText3 + note));
        const std::string text = resources::LoadString(kIdsTypistNoteFirst + note);
        const std::vector<std::string> spoken = trace.Lines("speech start");
        ASSERT_FALSE(spoken.empty());
        // The first twelve characters are enough to recognise the note in the latest speech line;
        // the whole text need not stand there.
        EXPECT_NE(spoken.back().find(text.substr(0, 12)), std::string::npos) << spoken.back();
        if (note == 0) {
            ASSERT_TRUE(shell::IsSpeaking());
            // The second note is tried too early on purpose, while the first is being spoken; the
            // next turn of the loop waits for silence and fires it again.
            Finger().OnTimer(CFinger::kTimerFirstNote + 1);
            EXPECT_FALSE(Shown(kIdcText3 + 1)) << "the next note waits for this one";
        }
    }
}

}  // namespace
}  // namespace instruction
