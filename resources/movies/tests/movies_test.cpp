/*
 * Checks the staged movie files themselves: that each one is present, opens, and has the picture
 * size and rough length expected of it, and that the posture movie has a two-node panorama. Both
 * tests find their files through StagedFile, so the movies must be staged before they run.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include "platform/media/movie_view.h"
#include "platform/media/panorama.h"

namespace {

// The build stages the movies beside the program: where the test environment says, else
// where this build put them.
QString StagedFile(const char* folder, const char* name) {
    // A variable that is set but empty still counts as set; the built-in folder serves only when
    // it is absent.
    const QString stage = qEnvironmentVariable("DRAVIMOX_STAGE_DIR", DRAVIMOX_BUILD_STAGE_DIR);
    return QDir(stage).filePath(QString(folder) + "/" + name);
}

TEST(ProgramMovies, AreStagedAndPlayAtTheirSlotsSizes) {
    const struct {
        const char* folder;
        const char* name;
        QSize size;
        // Both limits are inclusive: Logo.mov passes at 2500 ms and at 6000 ms.
        int minimumMs;
        int maximumMs;
    } kMovies[] = {
        {"DMOXMOV1", "Logo.mov", {160, 120}, 2500, 6000},
        {"DMOXMOV1", "FingersL.mov", {320, 240}, 7000, 12000},
        {"DMOXMOV1", "PostVRSm.mov", {320, 240}, 4000, 8000},
        {"DMOXMOV2", "PostureI.mov", {320, 240}, 8000, 14000},
        {"DMOXMOV2", "FingersI.mov", {320, 240}, 2500, 8000},
        // The Help menu's movies.
        {"DMOXMOV2", "General.mov", {640, 480}, 8000, 12000},
        {"DMOXMOV2", "PostVRLg.mov", {640, 480}, 4000, 8000},
    };
    for (const auto& movie : kMovies) {
        const QString path = StagedFile(movie.folder, movie.name);
        // A missing or unopenable movie ends the whole test, while a wrong size or length lets the
        // other movies be checked.
        ASSERT_TRUE(QFileInfo(path).isFile()) << path.toStdString();
        platform::MovieView view;
        ASSERT_TRUE(view.Open(path)) << movie.name;
        EXPECT_EQ(view.NaturalSize(), movie.size) << movie.name;
        EXPECT_GE(view.DurationMs(), movie.minimumMs) << movie.name;
        EXPECT_LE(view.DurationMs(), movie.maximumMs) << movie.name;
    }
}

TEST(ProgramMovies, ThePostureMovieHasItsPanoramaBesideIt) {
    QString error;
    const std::optional<platform::Panorama> panorama = platform::LoadPanorama(
        platform::PanoramaDescriptionPath(StagedFile("DMOXMOV1", "PostVRSm.mov")), &error);
    ASSERT_TRUE(panorama) << error.toStdString();
    // Must be fatal, as the lines below index both nodes.
    ASSERT_EQ(panorama->nodes.size(), 2u);
    EXPECT_EQ(panorama->nodes[0].id, 127);
    EXPECT_EQ(panorama->nodes[1].id, 128);
    for (const platform::PanoramaNode& node : panorama->nodes) {
        EXPECT_EQ(node.picture.height(), panorama->box.height());
        EXPECT_FALSE(node.hotSpots.empty());
    }
}

}  // namespace
