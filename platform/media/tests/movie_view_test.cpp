/*
 * Plays short generated movies through a real MovieView and checks its sizes, signals and
 * pictures. One silent clip of 320 by 240 pixels, a second long, is made once and shared by the
 * tests; movies with sound and damaged files are made in a folder of the test that needs them.
 * Playing goes on in the background, so the tests count signals with a spy and wait in qWaitFor,
 * which keeps events running. The ffmpeg program must be installed.
 */
#include "platform/media/movie_view.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "platform/media/testing/media_fixtures.h"

namespace platform {
namespace {

using testing::MakeTestMovie;
using testing::MovieTracks;

// Only bounds a failure; every wait ends at its event.
constexpr int kBoundMs = 300000;

class MovieViewTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        s_dir = new QTemporaryDir;
        ASSERT_FALSE(MakeTestMovie(Clip()).isEmpty()) << "ffmpeg makes the test clip";
    }
    static void TearDownTestSuite() { delete s_dir; }
    static QString Clip() { return s_dir->filePath("clip.mov"); }

    // A pointer, so that the folder is made when the suite starts and removed when it ends, not at
    // the program's own start and exit.
    static QTemporaryDir* s_dir;
};
QTemporaryDir* MovieViewTest::s_dir = nullptr;

TEST_F(MovieViewTest, OpensAMovieAtItsNaturalSizeAndPlaysItToTheEnd) {
    MovieView view;
    view.show();
    ASSERT_TRUE(view.Open(Clip()));
    EXPECT_TRUE(view.IsOpen());
    EXPECT_TRUE(view.HasPicture());
    EXPECT_EQ(view.NaturalSize(), QSize(320, 240));
    // The clip has 10 pictures a second, so the margin of 100 ms is the length of one picture.
    EXPECT_NEAR(double(view.DurationMs()), 1000, 100);
    EXPECT_FALSE(view.IsPlaying()) << "opening shows the first picture and waits";
    EXPECT_EQ(view.CurrentPicture().size(), QSize(320, 240));

    // The spy is in place before Play, so an end that comes quickly is counted too.
    QSignalSpy finished(&view, &MovieView::Finished);
    view.Play();
    EXPECT_TRUE(view.IsPlaying());
    ASSERT_TRUE(QTest::qWaitFor([&] { return finished.count() == 1; }, kBoundMs));

    // It can be played again from the start.
    view.Stop();
    view.Play();
    // The spy keeps its count from the first play, so the second end shows as 2.
    ASSERT_TRUE(QTest::qWaitFor([&] { return finished.count() == 2; }, kBoundMs));
}

// The view draws the movie's pictures itself, so a grab shows them as they change.
TEST_F(MovieViewTest, GrabsShowThePicturesAsThePlayGoesOn) {
    MovieView view;
    view.SetControlBarVisible(false);
    ASSERT_TRUE(view.Open(Clip()));
    // With the bar hidden the hint is the picture's own size, so the grab has one pixel for each
    // of the movie's and the fixed points below lie inside it.
    view.resize(view.sizeHint());
    view.show();
    const QImage first = view.grab().toImage();
    ASSERT_EQ(first.size(), QSize(320, 240));
    EXPECT_NE(first.pixel(10, 10), first.pixel(300, 200)) << "a picture, not a blank";

    QSignalSpy shown(&view, &MovieView::PictureShown);
    view.Play();
    // Three pictures at 10 a second take the play beyond the opening one that was grabbed above.
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown.count() >= 3; }, kBoundMs));
    EXPECT_NE(view.grab().toImage(), first);
}

TEST_F(MovieViewTest, TheControlBarAddsToTheSizeOnlyWhenItShows) {
    MovieView view;
    ASSERT_TRUE(view.Open(Clip()));
    view.SetControlBarVisible(false);
    EXPECT_EQ(view.sizeHint(), QSize(320, 240));
    view.SetControlBarVisible(true);
    // Only the height may grow; how tall the bar is stays open.
    EXPECT_EQ(view.sizeHint().width(), 320);
    EXPECT_GT(view.sizeHint().height(), 240);
}

// Sound plays through an audio output: with no sound device, into a null sink at real-time
// pace, so a movie with sound plays to its end like any other.
TEST_F(MovieViewTest, MoviesWithSoundPlayToTheEndWithOrWithoutAPicture) {
    QTemporaryDir dir;
    struct Case {
        MovieTracks tracks;
        QSize size;
    };
    // A movie without a picture reports an empty size, and its view falls back to a width of 320.
    const Case kCases[] = {
        {MovieTracks::kSound, QSize()},
        {MovieTracks::kPictureAndSound, QSize(160, 120)},
    };
    int n = 0;
    for (const Case& c : kCases) {
        // Traced before the name below raises n, so a failure marked 1 belongs to m1.mov.
        SCOPED_TRACE(n);
        const QString path =
            MakeTestMovie(dir.filePath(QString("m%1.mov").arg(n++)), c.tracks, QSize(160, 120));
        ASSERT_FALSE(path.isEmpty());
        MovieView view;
        view.show();
        ASSERT_TRUE(view.Open(path));
        EXPECT_EQ(view.NaturalSize(), c.size);
        EXPECT_EQ(view.HasPicture(), !c.size.isEmpty());
        EXPECT_EQ(view.sizeHint().width(), c.size.isEmpty() ? 320 : c.size.width());
        QSignalSpy finished(&view, &MovieView::Finished);
        view.Play();
        ASSERT_TRUE(QTest::qWaitFor([&] { return finished.count() == 1; }, kBoundMs));
    }
}

TEST_F(MovieViewTest, WhatCannotBePlayedLeavesTheViewClosed) {
    QTemporaryDir dir;
    const QString junk = dir.filePath("junk.mov");
    QFile file(junk);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("this is no movie at all");
    // Closing writes the buffered bytes out before the view opens the file.
    file.close();

    MovieView view;
    // No path, no file, a file that is not a movie, and a folder. One view takes them all in turn,
    // so nothing of a failed attempt may linger in it.
    for (const QString& path : {QString(), dir.filePath("missing.mov"), junk, dir.path()}) {
        EXPECT_FALSE(view.Open(path)) << path.toStdString();
        EXPECT_FALSE(view.IsOpen());
        EXPECT_TRUE(view.NaturalSize().isEmpty());
        EXPECT_TRUE(view.Path().isEmpty());
        EXPECT_TRUE(view.CurrentPicture().isNull());
    }
    // A good movie after a bad one opens as usual; closing forgets it.
    ASSERT_TRUE(view.Open(Clip()));
    EXPECT_EQ(view.Path(), Clip());
    view.Close();
    EXPECT_FALSE(view.IsOpen());
    EXPECT_TRUE(view.NaturalSize().isEmpty());
    EXPECT_TRUE(view.CurrentPicture().isNull());
}

}  // namespace
}  // namespace platform
