#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include "platform/media/movie_view.h"

namespace {

// The build stages the movies beside the program: where the test environment says, else
// where this build put them.
QString StagedMovie(const char* name, const char* folder = "DMOXMOV1") {
    const QString stage = qEnvironmentVariable("DRAVIMOX_STAGE_DIR", DRAVIMOX_BUILD_STAGE_DIR);
    return QDir(stage).filePath(QString(folder) + "/" + name);
}

TEST(EssentialMovies, AreStagedAndPlayAt320By240) {
    for (const char* name : {"FingersL.mov", "Logo.mov", "PostVRSm.mov"}) {
        const QString path = StagedMovie(name);
        ASSERT_TRUE(QFileInfo(path).isFile()) << path.toStdString();
        platform::MovieView view;
        ASSERT_TRUE(view.Open(path)) << name;
        EXPECT_EQ(view.NaturalSize(), QSize(320, 240)) << name;
        EXPECT_GE(view.DurationMs(), 2500) << name;
        EXPECT_LE(view.DurationMs(), 6000) << name;
    }
}

TEST(HelpMovies, AreStagedInTheSecondFolderAndPlayAt640By480) {
    const struct {
        const char* name;
        int minimumMs;
    } kMovies[] = {{"General.mov", 8000}, {"PostVRLg.mov", 2500}};
    for (const auto& movie : kMovies) {
        const QString path = StagedMovie(movie.name, "DMOXMOV2");
        ASSERT_TRUE(QFileInfo(path).isFile()) << path.toStdString();
        platform::MovieView view;
        ASSERT_TRUE(view.Open(path)) << movie.name;
        EXPECT_EQ(view.NaturalSize(), QSize(640, 480)) << movie.name;
        EXPECT_GE(view.DurationMs(), movie.minimumMs) << movie.name;
        EXPECT_LE(view.DurationMs(), 12000) << movie.name;
    }
}

}  // namespace
