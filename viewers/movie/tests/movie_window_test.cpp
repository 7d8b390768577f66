#include "viewers/movie/movie_window.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QMediaPlayer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QVideoFrame>
#include <QVideoSink>
#include <QVideoWidget>
#include <QWidget>

#include "platform/media/testing/media_fixtures.h"
#include "viewers/web/tests/viewers_test_support.h"

namespace cinvara {
namespace {

using platform::testing::MakeTestMovie;
using platform::testing::MovieTracks;

// Only bounds a failure; every wait ends at its event.
constexpr int kTimeoutMs = 300000;

class MovieWindowTest : public ::testing::Test {
  protected:
    MovieWindowTest() {
        m_movie.SetAppTitle("Cinvara for Dravimox");
        m_movie.Attach(&m_view, &m_frame);
    }
    ~MovieWindowTest() override { m_movie.Detach(); }

    // Opens path and waits for the outcome; true when it opened.
    bool OpenAndWait(const QString& path) {
        QSignalSpy opened(&m_movie, &CMovieWindow::opened);
        QSignalSpy failed(&m_movie, &CMovieWindow::openFailed);
        EXPECT_EQ(m_movie.Open(path), 1);
        bool done =
            QTest::qWaitFor([&] { return !opened.isEmpty() || !failed.isEmpty(); }, kTimeoutMs);
        return done && !opened.isEmpty();
    }

    QTemporaryDir m_dir;
    QWidget m_frame;
    QWidget m_view;
    CMovieWindow m_movie;
};

TEST_F(MovieWindowTest, MovieOpensSizedToItsBoxAndPlays) {
    ASSERT_TRUE(OpenAndWait(MakeTestMovie(m_dir.filePath("m.mov"), MovieTracks::kPicture)));
    EXPECT_TRUE(m_movie.IsOpen());
    EXPECT_EQ(m_movie.MovieBox(), QRect(0, 0, 320, 240));
    EXPECT_EQ(m_movie.Picture()->size(), QSize(320, 240));
    EXPECT_EQ(m_view.size(), QSize(320, 240 + kControlBarHeight));
    EXPECT_EQ(m_movie.Player()->playbackState(), QMediaPlayer::PlayingState);
    EXPECT_EQ(m_frame.windowTitle(), "Cinvara for Dravimox - m.mov");

    // Pictures keep arriving, and they are the movie's, not blank.
    QSignalSpy frames(m_movie.Picture()->videoSink(), &QVideoSink::videoFrameChanged);
    ASSERT_TRUE(QTest::qWaitFor([&] { return frames.count() >= 2; }, kTimeoutMs));
    QImage picture = m_movie.Picture()->videoSink()->videoFrame().toImage();
    ASSERT_EQ(picture.size(), QSize(320, 240));
    EXPECT_NE(picture.pixel(10, 10), picture.pixel(300, 200));
}

TEST_F(MovieWindowTest, OtherSizesAndSoundTracks) {
    struct Case {
        MovieTracks track;
        int width;
        int height;
        QSize view;
    };
    const Case cases[] = {
        {MovieTracks::kPicture, 160, 120, QSize(160, 120 + kControlBarHeight)},
        {MovieTracks::kPictureAndSound, 320, 240, QSize(320, 240 + kControlBarHeight)},
        {MovieTracks::kSound, 0, 0, QSize(kBarOnlyWidth, kControlBarHeight)},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(n);
        QString path = MakeTestMovie(m_dir.filePath(QString("m%1.mov").arg(n++)), c.track,
                                     QSize(c.width, c.height));
        QSignalSpy errors(m_movie.Player(), &QMediaPlayer::errorOccurred);
        ASSERT_TRUE(OpenAndWait(path));
        EXPECT_EQ(m_movie.MovieBox().size(), QSize(c.width, c.height));
        EXPECT_EQ(m_view.size(), c.view);
        // It plays to its end, the sound included, with or without a sound device.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return !errors.isEmpty() ||
                       m_movie.Player()->mediaStatus() == QMediaPlayer::EndOfMedia;
            },
            kTimeoutMs));
        EXPECT_TRUE(errors.isEmpty()) << errors.value(0).value(1).toString().toStdString();
    }
}

// Showing the window around the first picture can hold the program for a while (a slow
// display, a sanitizer build); the media library gives up on a movie whose picture is not
// taken soon, so the movie must not wait on the window.
TEST_F(MovieWindowTest, MoviePlaysToItsEndWhenShowingTheWindowIsSlow) {
    QObject::connect(&m_movie, &CMovieWindow::opened, [] { QThread::msleep(1500); });
    const QString path = MakeTestMovie(m_dir.filePath("slow.mov"), MovieTracks::kPicture);
    QSignalSpy errors(m_movie.Player(), &QMediaPlayer::errorOccurred);
    ASSERT_TRUE(OpenAndWait(path));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return !errors.isEmpty() || m_movie.Player()->mediaStatus() == QMediaPlayer::EndOfMedia;
        },
        kTimeoutMs));
    EXPECT_TRUE(errors.isEmpty()) << errors.value(0).value(1).toString().toStdString();
}

TEST_F(MovieWindowTest, TitleNamesTheFileWhateverThePathLength) {
    QString deep = m_dir.filePath(QString(100, 'd') + '/' + QString(100, 'e') + '/' +
                                  QString(100, 'f') + "/long.mov");
    ASSERT_GT(deep.size(), 300);
    struct Case {
        QString path;
        const char* title;
    };
    const Case cases[] = {
        {deep, "Cinvara for Dravimox - long.mov"},
        // On this system a backslash is part of a file name.
        {m_dir.filePath("a\\b.mov"), "Cinvara for Dravimox - a\\b.mov"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        ASSERT_TRUE(OpenAndWait(MakeTestMovie(c.path, MovieTracks::kPicture)));
        EXPECT_EQ(m_movie.GetFileName(), QFileInfo(c.path).fileName());
        EXPECT_EQ(m_frame.windowTitle(), c.title);
    }
}

TEST_F(MovieWindowTest, FileThatIsNoMovieFailsAndLeavesTheTitle) {
    QString path = viewers::WriteTestFile(m_dir.filePath("bad.mov"), "not a movie at all");
    EXPECT_FALSE(OpenAndWait(path));
    EXPECT_FALSE(m_movie.IsOpen());
    EXPECT_EQ(m_frame.windowTitle(), "Cinvara for Dravimox");
}

TEST_F(MovieWindowTest, EmptyPathOpensNothing) {
    EXPECT_EQ(m_movie.Open(QString()), 0);
    EXPECT_FALSE(m_movie.IsOpen());
}

}  // namespace
}  // namespace cinvara
