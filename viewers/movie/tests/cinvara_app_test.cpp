/*
 * Drives CCinvaraApp through its start-up paths: no file, a playable movie, a missing file or an
 * address, an unplayable file, and a second start. Most tests run the app object in this process
 * and read the messages that ScriptedPrompts recorded; the last one starts the real program twice.
 * Opening a movie finishes in the event loop, so those tests create a signal spy before
 * InitInstance and wait on it before they check the window.
 */
#include "viewers/movie/cinvara_app.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMediaPlayer>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "platform/media/testing/media_fixtures.h"
#include "viewers/movie/cinvara_view.h"
#include "viewers/movie/main_frame.h"
#include "viewers/movie/movie_window.h"
#include "viewers/web/companion_channel.h"
#include "viewers/web/pagora_client.h"
#include "viewers/web/tests/viewers_test_support.h"

namespace cinvara {
namespace {

using platform::testing::MakeTestMovie;
using platform::testing::MovieTracks;

// Only bounds a failure; every wait ends at its event.
constexpr int kTimeoutMs = 300000;

class CinvaraAppTest : public ::testing::Test {
  protected:
    // Makes the movie in the test's own temporary directory. The tests below expect its picture to
    // be 320 by 240.
    QString Movie() {
        return MakeTestMovie(m_dir.filePath("DMOXMOV1/intro.mov"), MovieTracks::kPicture);
    }

    QTemporaryDir m_dir;
    viewers::ScriptedPrompts m_prompts;
};

TEST(CinvaraFrameSizeTest, FrameIsTheMovieBoxPlusTheControlBar) {
    // The width passes through and the height gains the bar: 240 + 18 = 258.
    EXPECT_EQ(FrameSizeForMovieBox(QRect(0, 0, 320, 240)), QSize(320, 258));
    EXPECT_EQ(FrameSizeForMovieBox(QRect(0, 0, 100, 100)), QSize(100, 118));
}

TEST_F(CinvaraAppTest, WithoutAFileAnEmptyWindowShows) {
    CCinvaraApp app;
    ASSERT_TRUE(app.InitInstance({}));
    ASSERT_TRUE(app.MainFrame()->isVisible());
    // No movie has set a size, so the view keeps the app's starting box of 100 by 100, plus 18 for
    // the bar.
    EXPECT_EQ(app.MainFrame()->View()->size(), QSize(100, 118));
    EXPECT_EQ(app.MainFrame()->windowTitle(), "Cinvara for Dravimox");
}

TEST_F(CinvaraAppTest, MoviePlaysAtOnceInAWindowSizedToIt) {
    CCinvaraApp app;
    QSignalSpy playing(&app, &CCinvaraApp::moviePlaying);
    ASSERT_TRUE(app.InitInstance({Movie()}));
    EXPECT_FALSE(app.MainFrame()->isVisible());  // until the movie's size is known
    ASSERT_TRUE(playing.wait(kTimeoutMs));

    CMainFrame* frame = app.MainFrame();
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(app.MovieBox(), QRect(0, 0, 320, 240));
    EXPECT_EQ(frame->View()->size(), QSize(320, 258));
    // The view's size excludes the menu bar, which the frame adds on top.
    EXPECT_EQ(frame->size(), QSize(320, 258 + frame->menuBar()->height()));
    EXPECT_EQ(frame->windowTitle(), "Cinvara for Dravimox - intro.mov");
    QMediaPlayer* player = frame->View()->MovieWindow()->Player();
    // moviePlaying is emitted from within opened(), before the movie window calls play(). The
    // spy's wait returns only after that whole call has finished, so the player is already playing
    // here.
    EXPECT_EQ(player->playbackState(), QMediaPlayer::PlayingState);
    EXPECT_TRUE(m_prompts.messages.isEmpty());

    // Space stops and starts the movie.
    QTest::keyClick(frame->View(), Qt::Key_Space);
    EXPECT_EQ(player->playbackState(), QMediaPlayer::PausedState);
    QTest::keyClick(frame->View(), Qt::Key_Space);
    EXPECT_EQ(player->playbackState(), QMediaPlayer::PlayingState);
}

TEST_F(CinvaraAppTest, MenusOfferExitAndAboutWhileEditingStaysDisabled) {
    CCinvaraApp app;
    ASSERT_TRUE(app.InitInstance({}));
    QStringList enabled;
    QStringList disabled;
    for (QAction* top : app.MainFrame()->menuBar()->actions()) {
        for (QAction* item : top->menu()->actions()) {
            if (item->isSeparator()) continue;
            (item->isEnabled() ? enabled : disabled) << item->text();
        }
    }
    EXPECT_EQ(enabled, QStringList({"E&xit", "&About Cinvara for Dravimox..."}));
    EXPECT_EQ(disabled,
              QStringList({"&Undo\tCtrl+Z", "Cu&t\tCtrl+X", "&Copy\tCtrl+C", "&Paste\tCtrl+V"}));

    // Picks the items by place: About is the first item of the last menu, and Exit below is the
    // first item of the first. About must run first, because Exit closes the frame.
    app.MainFrame()->menuBar()->actions().last()->menu()->actions().first()->trigger();
    EXPECT_EQ(m_prompts.messages, QStringList({"About Cinvara for Dravimox"}));
    app.MainFrame()->menuBar()->actions().first()->menu()->actions().first()->trigger();
    EXPECT_FALSE(app.MainFrame()->isVisible());
}

TEST_F(CinvaraAppTest, MissingFileOrAddressEndsWithAMessage) {
    struct Case {
        QString parameter;
        const char* message;
    };
    // The first case has no scheme and fails the file test. The others have a scheme longer than
    // one letter and name no existing file, so they are refused as addresses before that test.
    const Case cases[] = {
        {m_dir.filePath("none.mov"), "The movie file \"%1\" was not found."},
        {"http://example.com/m.mov",
         "Cinvara plays only movie files on this computer; \"%1\" is "
         "not one."},
        {"file:///tmp/m.mov",
         "Cinvara plays only movie files on this computer; \"%1\" is not one."},
        {"rtsp://example.com/stream",
         "Cinvara plays only movie files on this computer; \"%1\" "
         "is not one."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.parameter.toStdString());
        // m_prompts is shared by all the cases, so the previous message must go before the exact
        // comparison below.
        m_prompts.messages.clear();
        CCinvaraApp app;
        EXPECT_FALSE(app.InitInstance({c.parameter}));
        EXPECT_EQ(app.ExitCode(), 1);
        // Both checks come before the frame is created, so the message has no parent window and
        // MainFrame() stays null.
        EXPECT_EQ(app.MainFrame(), nullptr);
        EXPECT_EQ(m_prompts.messages,
                  QStringList({"Cinvara for Dravimox: " + QString(c.message).arg(c.parameter)}));
    }
}

TEST_F(CinvaraAppTest, UnplayableFileEndsWithAMessage) {
    // The file exists, so it passes the start-up checks and InitInstance returns true; the failure
    // comes later, from the media player, through openFailed() and then ended().
    QString bad = viewers::WriteTestFile(m_dir.filePath("bad.mov"), QByteArray(2000, 'x'));
    CCinvaraApp app;
    QSignalSpy ended(&app, &CCinvaraApp::ended);
    ASSERT_TRUE(app.InitInstance({bad}));
    ASSERT_TRUE(ended.wait(kTimeoutMs));
    EXPECT_EQ(ended.first().first().toInt(), 1);
    // The frame shows only on opened(), which a failed movie never emits.
    EXPECT_FALSE(app.MainFrame()->isVisible());
    EXPECT_EQ(
        m_prompts.messages,
        QStringList(
            {QString("Cinvara for Dravimox: The movie file \"%1\" cannot be played.").arg(bad)}));
}

TEST_F(CinvaraAppTest, SecondStartAsksTheRunningOneToComeForwardAndEnds) {
    CCinvaraApp second;
    // InitInstance claims the window class before it looks at its arguments, so the movie given
    // here is never opened. A forwarded start is no failure, hence exit code 0 and no frame below.
    EXPECT_TRUE(viewers::AsksRunningCopyForward(
        viewers::kCinvaraWindowClass, [&] { EXPECT_FALSE(second.InitInstance({Movie()})); }));
    EXPECT_EQ(second.ExitCode(), 0);
    EXPECT_EQ(second.MainFrame(), nullptr);
}

TEST_F(CinvaraAppTest, RunningPlayerComesForwardAndClosesWhenLeft) {
    CCinvaraApp app;
    ASSERT_TRUE(app.InitInstance({}));
    CMainFrame* frame = app.MainFrame();
    frame->showMinimized();
    // The request takes the same path as a second start: the server emits raiseRequested, and the
    // app brings the minimised frame forward.
    ASSERT_TRUE(
        viewers::SendCompanionRequest(viewers::kCinvaraWindowClass, viewers::kRaiseRequest, 1000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !frame->isMinimized(); }, kTimeoutMs));

    // The frame ignores inactivity until it has been active once, so this call must come first.
    frame->OnActivateApp(true);
    frame->OnActivateApp(false);  // the user switched to another application
    // The close is queued, so the frame disappears only when the event loop runs.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !frame->isVisible(); }, kTimeoutMs));
}

// The real program, twice: the second start ends at once and the first keeps playing.
TEST_F(CinvaraAppTest, SecondProgramEndsAtOnce) {
    QString movie = Movie();
    viewers::ProgramRun first(CINVARA_PROGRAM, {movie});
    // The second program may start only once the first holds the channel; otherwise either of them
    // could become the running player.
    ASSERT_TRUE(first.WaitForChannel(viewers::kCinvaraWindowClass)) << first.Output();

    viewers::ProgramRun second(CINVARA_PROGRAM, {movie});
    EXPECT_EQ(second.WaitForEnd(), 0) << second.Output();
    EXPECT_TRUE(first.IsRunning());
}

}  // namespace
}  // namespace cinvara
