/*
 * Checks what a right click on selected text does to speech that is already running, and that the
 * passage display keeps neither a typed key nor the focus. The speech tests read a shared
 * utterance counter, so the fixture drains speech and resets the shared state before and after
 * each test. With a long text started first, a count of 1 after the click means that it was
 * replaced, and 2 that the selection waits behind it.
 */
#include "shell/typing/display_edit.h"

#include <gtest/gtest.h>

#include "platform/speech/speech_service.h"
#include "platform/speech/tests/audio_probe.h"
#include "records/records_globals.h"
#include "shell/speech/speaker.h"
#include "shell/speech/speech_state.h"
#include "shell/typing/tests/typing_test_support.h"
#include "shell/typing/typing_edit.h"

namespace shell {
namespace {

using platform::testing::WaitUntil;
using testing::RecordingScreen;

// Has to be still in progress when the click arrives: stopping and queueing can be told apart only
// while it is being said.
constexpr char kLongText[] =
    "This sentence is long enough to take several seconds to say, and it goes on and on for "
    "a good while longer than the test will let it.";

void SelectAll(QPlainTextEdit& box) {
    QTextCursor cursor = box.textCursor();
    cursor.select(QTextCursor::Document);
    box.setTextCursor(cursor);
}

class SpokenSelection : public ::testing::Test {
  protected:
    void SetUp() override {
        Reset();
        records::CurrentSettings().m_speechAvailable = 1;
        records::CurrentSettings().m_values.speech[0] = kSpeechModeOnRequest;
        SetSpeechEngineKind(kSpeechEngineKind5);
        m_screen.show();
    }
    void TearDown() override {
        // The test's own speaker goes before Reset closes speech and overwrites the shared state.
        m_running.reset();
        Reset();
    }
    // The order matters: the temporary speaker closes speech and is destroyed, the wait lets the
    // utterances in progress come to an end, and only then is the shared state replaced, so that
    // the next count starts from 0.
    static void Reset() {
        {
            CSpeaker closer;
            closer.Close();
        }
        WaitUntil([] { return platform::SpeechService::Shared().UtterancesInProgress() == 0; });
        SharedSpeechState() = SpeechState{};
    }
    // Speech of something long is running when the selection is right-clicked.
    void StartLongSpeech() {
        m_running = std::make_unique<CSpeaker>();
        m_running->Speak(kLongText);
        ASSERT_EQ(GetUtteranceCounter(), 1);
    }

    RecordingScreen m_screen;
    std::unique_ptr<CSpeaker> m_running;
};

TEST_F(SpokenSelection, TheDisplayStopsRunningSpeechAndSpeaksTheSelection) {
    auto* display = new CDisplayEdit(&m_screen);
    display->setGeometry(0, 10, 526, 205);
    display->setPlainText(QString::fromUtf8("A frog sat on a log.\u00B6\n\nIt was wet."));
    display->m_speechAllowed = 1;
    SelectAll(*display);
    StartLongSpeech();
    // Sent to the viewport, because that is the child widget of a QPlainTextEdit that receives its
    // mouse events.
    testing::Click(display->viewport(), Qt::RightButton, QPoint(10, 10));
    EXPECT_EQ(GetUtteranceCounter(), 1) << "the long text was stopped, the selection queued";
    EXPECT_EQ(SharedSpeechState().countedTexts.size(), 1u);
}

TEST_F(SpokenSelection, TheReviewedTypingBoxQueuesTheSelectionAfterRunningSpeech) {
    auto* box = new CTypingEdit(&m_screen);
    box->setGeometry(0, 10, 526, 205);
    box->setPlainText("I typed this.");
    box->setReadOnly(true);
    box->m_reviewMode = 1;
    SelectAll(*box);
    StartLongSpeech();
    testing::Click(box->viewport(), Qt::RightButton, QPoint(10, 10));
    EXPECT_EQ(GetUtteranceCounter(), 2);
}

TEST_F(SpokenSelection, NothingIsSpokenWithoutPermissionSelectionOrSpeech) {
    struct Case {
        const char* what;
        int allowed;
        bool select;
        int mode;
    };
    // Each row takes away one condition and leaves the other two in place, so a count of 0 can be
    // put down to that condition.
    const Case kCases[] = {
        {"not allowed", 0, true, kSpeechModeOnRequest},
        {"nothing selected", 1, false, kSpeechModeOnRequest},
        {"speech off", 1, true, kSpeechModeOff},
    };
    for (const Case& c : kCases) {
        records::CurrentSettings().m_values.speech[0] = c.mode;
        // On the stack although it has a parent: it is destroyed at the end of each turn and
        // leaves m_screen's child list, so the parent does not delete it again.
        CDisplayEdit display(&m_screen);
        display.setPlainText("Words.");
        display.show();
        display.m_speechAllowed = c.allowed;
        if (c.select) SelectAll(display);
        testing::Click(display.viewport(), Qt::RightButton, QPoint(5, 5));
        EXPECT_EQ(GetUtteranceCounter(), 0) << c.what;
    }
}

TEST(PassageDisplay, KeysNeverStayInIt) {
    RecordingScreen screen;
    auto* display = new CDisplayEdit(&screen);
    display->setPlainText("Read me.");
    screen.show();
    screen.activateWindow();
    display->setFocus();
    // Some test platforms never give a window the focus; the second half lets the test go on
    // there.
    ASSERT_TRUE(display->hasFocus() || !QApplication::focusWindow());
    testing::TypeKeys(display, "x");
    EXPECT_EQ(display->toPlainText(), QStringLiteral("Read me."));
    EXPECT_TRUE(display->isReadOnly());
    EXPECT_EQ(screen.focusWidget() == display, false) << "the keyboard went to the main window";
}

}  // namespace
}  // namespace shell
