#include "platform/media/movie_view.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "platform/speech/tests/audio_probe.h"

namespace platform {
namespace {

// A one-second 320 x 240 Motion JPEG clip, made the way the build makes the program's movies.
class MovieViewTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        s_dir = new QTemporaryDir;
        const int rc = QProcess::execute(
            "ffmpeg",
            {"-v", "error", "-y", "-f", "lavfi", "-i", "testsrc=size=320x240:rate=15:duration=1",
             "-c:v", "mjpeg", "-q:v", "5", "-pix_fmt", "yuvj420p", s_dir->filePath("clip.mov")});
        ASSERT_EQ(rc, 0) << "ffmpeg makes the test clip";
    }
    static void TearDownTestSuite() { delete s_dir; }
    static QString Clip() { return s_dir->filePath("clip.mov"); }

    static QTemporaryDir* s_dir;
};
QTemporaryDir* MovieViewTest::s_dir = nullptr;

TEST_F(MovieViewTest, OpensAMovieAtItsNaturalSizeAndPlaysItToTheEnd) {
    MovieView view;
    view.show();
    ASSERT_TRUE(view.Open(Clip()));
    EXPECT_TRUE(view.IsOpen());
    EXPECT_EQ(view.NaturalSize(), QSize(320, 240));
    EXPECT_NEAR(double(view.DurationMs()), 1000, 100);
    EXPECT_FALSE(view.IsPlaying()) << "opening shows the first frame and waits";

    int finished = 0;
    QObject::connect(&view, &MovieView::Finished, [&] { ++finished; });
    view.Play();
    EXPECT_TRUE(view.IsPlaying());
    ASSERT_TRUE(testing::WaitUntil([&] { return finished == 1; }));

    // It can be played again from the start.
    view.Stop();
    view.Play();
    ASSERT_TRUE(testing::WaitUntil([&] { return finished == 2; }));
}

TEST_F(MovieViewTest, TheControlBarAddsToTheSizeOnlyWhenItShows) {
    MovieView view;
    ASSERT_TRUE(view.Open(Clip()));
    view.SetControlBarVisible(false);
    EXPECT_EQ(view.sizeHint(), QSize(320, 240));
    view.SetControlBarVisible(true);
    EXPECT_EQ(view.sizeHint().width(), 320);
    EXPECT_GT(view.sizeHint().height(), 240);
}

TEST_F(MovieViewTest, WhatCannotBePlayedLeavesTheViewClosed) {
    QTemporaryDir dir;
    const QString junk = dir.filePath("junk.mov");
    QFile file(junk);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("this is no movie at all");
    file.close();

    MovieView view;
    for (const QString& path : {QString(), dir.filePath("missing.mov"), junk}) {
        EXPECT_FALSE(view.Open(path)) << path.toStdString();
        EXPECT_FALSE(view.IsOpen());
        EXPECT_TRUE(view.NaturalSize().isEmpty());
        EXPECT_TRUE(view.Path().isEmpty());
    }
    // A good movie after a bad one opens as usual; closing forgets it.
    ASSERT_TRUE(view.Open(Clip()));
    EXPECT_EQ(view.Path(), Clip());
    view.Close();
    EXPECT_FALSE(view.IsOpen());
    EXPECT_TRUE(view.NaturalSize().isEmpty());
}

}  // namespace
}  // namespace platform
