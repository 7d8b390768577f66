#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include "platform/media/movie_view.h"

namespace {

// The build stages the movies beside the program; the tests are told where.
QString StagedMovie(const char* name) {
    return QDir(qEnvironmentVariable("DRAVIMOX_STAGE_DIR")).filePath(QString("DMOXMOV1/") + name);
}

TEST(EssentialMovies, AreStagedAndPlayAt320By240) {
    ASSERT_FALSE(qEnvironmentVariableIsEmpty("DRAVIMOX_STAGE_DIR"));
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
