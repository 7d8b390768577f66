#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include "platform/media/movie_view.h"

namespace {

// The build stages the movies beside the program: where the test environment says, else
// where this build put them.
QString StagedMovie(const char* name) {
    const QString stage = qEnvironmentVariable("DRAVIMOX_STAGE_DIR", DRAVIMOX_BUILD_STAGE_DIR);
    return QDir(stage).filePath(QString("DMOXMOV1/") + name);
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

}  // namespace
