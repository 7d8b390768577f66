/*
 * Checks the panorama reader, the hot spot hit test and the wrapping of angles, all without a
 * window. Tests of the reader write descriptions and pictures into a temporary folder and load
 * them; the tables pair an input with the exact result or with a fragment of the error text. The
 * last test reads back what the fixture writer produces, so that other tests can build on those
 * files.
 */
#include "platform/media/panorama.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <cmath>

#include "platform/media/testing/media_fixtures.h"

namespace platform {
namespace {

class PanoramaTest : public ::testing::Test {
  protected:
    QString Write(const QString& name, const QByteArray& bytes) {
        QFile file(m_dir.filePath(name));
        // EXPECT rather than ASSERT, since a fatal assertion needs a function that returns
        // nothing. The file is closed on return, so the bytes are on disk before the caller loads
        // them, and writing a name again replaces its old content.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }
    void Picture(const QString& name, QSize size, const char* format = "PNG") {
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        ASSERT_TRUE(picture.save(m_dir.filePath(name), format));
    }

    QTemporaryDir m_dir;
};

TEST_F(PanoramaTest, ReadsNodesAndHotSpotsInTheirOrder) {
    Picture("a.png", QSize(1200, 100));
    Picture("B.JPG", QSize(400, 100), "JPEG");
    // The text mixes what the reader must put up with: a comment, an empty line, spare spaces, a
    // fraction, a carriage return before a line end, and a picture name in another letter case.
    // Node 128 stands before 127 to show that the file's order is kept, not sorted.
    const QString path = Write("room.pano",
                               "# a comment\n"
                               "\n"
                               "  panorama   200 100  \n"
                               "node 128 a.png\n"
                               "spot 183 350 10\n"
                               "spot 5 90 120.5 20 60\r\n"
                               "node 127 b.jpg\n");
    QString error;
    const auto panorama = LoadPanorama(path, &error);
    ASSERT_TRUE(panorama) << error.toStdString();
    EXPECT_EQ(panorama->box, QSize(200, 100));
    ASSERT_EQ(panorama->nodes.size(), 2u);
    const PanoramaNode& first = panorama->nodes[0];
    EXPECT_EQ(first.id, 128);
    EXPECT_EQ(first.picture.size(), QSize(1200, 100));
    ASSERT_EQ(first.hotSpots.size(), 2u);
    EXPECT_EQ(first.hotSpots[1].id, 5);
    EXPECT_DOUBLE_EQ(first.hotSpots[1].to, 120.5);
    EXPECT_EQ(first.hotSpots[1].top, 20);
    EXPECT_EQ(first.hotSpots[1].bottom, 60);
    EXPECT_EQ(first.hotSpots[0].bottom, 100) << "no rows given: all of them";
    EXPECT_EQ(panorama->FindNode(127)->picture.size(), QSize(400, 100))
        << "the picture's name is matched ignoring letter case";
    EXPECT_EQ(panorama->FindNode(1), nullptr);
}

TEST_F(PanoramaTest, HotSpotsCoverTheirAnglesAndRows) {
    PanoramaNode node;
    // The fields are id, from, to, top and bottom. The start of a range belongs to the spot and
    // its end does not, for angles and rows alike. A start above the end runs across 0: 350 to 10
    // holds 355, 0 and 9.9, but neither 10 nor 349.9.
    node.hotSpots = {{183, 350, 10, 0, 100}, {5, 90, 120, 20, 60}, {6, 100, 200, 0, 100}};
    struct Case {
        double angle;
        int row;
        int spot;
    };
    // Spots 5 and 6 overlap between 100 and 120 degrees, where the one listed first wins: at 100
    // degrees row 59 gives 5, while row 60 is past its bottom and gives 6. The answer 0 means no
    // spot.
    const Case kCases[] = {
        {355, 50, 183}, {0, 0, 183},  {9.9, 99, 183}, {10, 50, 0},    {349.9, 50, 0},
        {100, 20, 5},   {100, 59, 5}, {100, 60, 6},   {100, 19, 6},   {95, 10, 0},
        {120, 30, 6},   {200, 30, 0}, {89.9, 30, 0},  {199.9, 99, 6}, {180, 100, 0},
    };
    for (const Case& c : kCases) {
        EXPECT_EQ(node.HotSpotAt(c.angle, c.row), c.spot) << c.angle << " " << c.row;
    }
}

TEST_F(PanoramaTest, AnglesWrapIntoOneTurn) {
    const double kCases[][2] = {{0, 0},       {360, 0},  {365, 5},   {-5, 355},
                                {720.5, 0.5}, {-360, 0}, {1e300, 0}, {NAN, 0}};
    for (const auto& c : kCases) {
        const double wrapped = WrapDegrees(c[0]);
        EXPECT_GE(wrapped, 0);
        EXPECT_LT(wrapped, 360);
        // The remainder of a huge number is not worth pinning down, and NaN fails this comparison
        // too, so both are held only to the range. A NaN result would already have failed the two
        // checks above.
        if (c[0] < 1e100) {
            EXPECT_DOUBLE_EQ(wrapped, c[1]) << c[0];
        }
    }
}

TEST_F(PanoramaTest, TheDescriptionLiesBesideTheMovie) {
    // Only the last extension is replaced, in either letter case, and a name without one just
    // gains it.
    EXPECT_EQ(PanoramaDescriptionPath("/m/DMOXMOV1/PostVRSm.mov"), "/m/DMOXMOV1/PostVRSm.pano");
    EXPECT_EQ(PanoramaDescriptionPath("/m/a.b.MOV"), "/m/a.b.pano");
    EXPECT_EQ(PanoramaDescriptionPath("/m/plain"), "/m/plain.pano");
}

// Whatever is wrong, nothing is shown and the error names the fault.
TEST_F(PanoramaTest, ADamagedDescriptionOrPictureIsRefusedWithItsReason) {
    // Against a box of 200 by 100 the wide picture is valid, so a case that uses it fails for its
    // text alone. The next three break one size rule each: 90 rows instead of 100, 150 columns
    // where 200 are needed, and one column over the limit.
    Picture("wide.png", QSize(800, 100));
    Picture("low.png", QSize(800, 90));
    Picture("narrow.png", QSize(150, 100));
    Picture("huge.png", QSize(kMaxPanoramaPictureWidth + 1, 100));
    // A true PNG signature followed by filler looks like a PNG from its first bytes but cannot be
    // decoded, so it reaches a later check than the plain text file does.
    Write("broken.png", QByteArray("\x89PNG\r\n\x1a\n") + QByteArray(200, 'x'));
    Write("text.png", "just some words");
    struct Case {
        QByteArray text;
        const char* reason;
    };
    // A reason is only a fragment, so the wording around it may change. The word nan is a case of
    // its own because Qt reads it as a number, and 0 to 360 is refused because both ends are the
    // same direction. The last text passes the length limit by the 17 bytes of its panorama line.
    const Case kCases[] = {
        {"", "no panorama line"},
        {"# only a comment\n", "no panorama line"},
        {"node 1 wide.png\n", "first line must be the panorama line"},
        {"panorama 200 100\n", "no node"},
        {"panorama 200\nnode 1 wide.png\n", "expected: panorama"},
        {"panorama 8 100\nnode 1 wide.png\n", "16 to 1024"},
        {"panorama 200 5000\nnode 1 wide.png\n", "16 to 1024"},
        {"panorama 200 100\nnode 0 wide.png\n", "above 0"},
        {"panorama 200 100\nnode x wide.png\n", "above 0"},
        {"panorama 200 100\nnode 1 wide.png\nnode 1 wide.png\n", "listed twice"},
        {"panorama 200 100\nnode 1 missing.png\n", "not a PNG or JPEG"},
        {"panorama 200 100\nnode 1 text.png\n", "not a PNG or JPEG"},
        {"panorama 200 100\nnode 1 broken.png\n", "broken.png"},
        {"panorama 200 100\nnode 1 ../wide.png\n", "without a folder"},
        {"panorama 200 100\nnode 1 low.png\n", "100 pixels high"},
        {"panorama 200 100\nnode 1 narrow.png\n", "200 to 16384 wide"},
        {"panorama 200 100\nnode 1 huge.png\n", "200 to 16384 wide"},
        {"panorama 200 100\nspot 1 0 10\n", "after its node"},
        {"panorama 200 100\nnode 1 wide.png\nspot 1 0\n", "expected: spot"},
        {"panorama 200 100\nnode 1 wide.png\nspot 1 0 10 5\n", "expected: spot"},
        {"panorama 200 100\nnode 1 wide.png\nspot -3 0 10\n", "above 0"},
        {"panorama 200 100\nnode 1 wide.png\nspot 1 0 361\n", "0 to 360"},
        {"panorama 200 100\nnode 1 wide.png\nspot 1 nan 10\n", "0 to 360"},
        {"panorama 200 100\nnode 1 wide.png\nspot 1 -1 10\n", "0 to 360"},
        {"panorama 200 100\nnode 1 wide.png\nspot 1 0 360\n", "must differ"},
        {"panorama 200 100\nnode 1 wide.png\nspot 1 0 10 60 20\n", "within the picture"},
        {"panorama 200 100\nnode 1 wide.png\nspot 1 0 10 0 101\n", "within the picture"},
        {"panorama 200 100\nnode 1 wide.png\nlink 2 0 10\n", "unknown line \"link\""},
        {"panorama 200 100\n" + QByteArray(kMaxPanoramaDescriptionBytes, '#'), "too long"},
    };
    for (const Case& c : kCases) {
        QString error;
        EXPECT_FALSE(LoadPanorama(Write("bad.pano", c.text), &error)) << c.text.toStdString();
        EXPECT_TRUE(error.contains(c.reason))
            << c.text.toStdString() << " -> " << error.toStdString();
    }
    QString error;
    EXPECT_FALSE(LoadPanorama(m_dir.filePath("none.pano"), &error));
    EXPECT_TRUE(error.contains("cannot be read")) << error.toStdString();
}

TEST_F(PanoramaTest, TheFixtureWritesWhatTheReaderReads) {
    // The subfolder does not exist yet, so the writer has to make it.
    const QString path = testing::WriteFixturePanorama(
        m_dir.filePath("DMOXMOV1/Fixture.mov"), QSize(160, 120),
        {{7, 960, {{70, 30, 60, 0, 0}, {71, 345, 15, 10, 50}}}, {8, 480, {}}});
    ASSERT_FALSE(path.isEmpty());
    const auto panorama = LoadPanorama(path);
    ASSERT_TRUE(panorama);
    ASSERT_EQ(panorama->nodes.size(), 2u);
    const PanoramaNode& node = panorama->nodes[0];
    ASSERT_EQ(node.hotSpots.size(), 2u);
    // Spot 70 was given rows 0 and 0, is written without rows and comes back covering all 120, so
    // the bottom row 119 hits it.
    EXPECT_EQ(node.HotSpotAt(45, 119), 70);
    EXPECT_EQ(node.HotSpotAt(0, 10), 71);
    EXPECT_EQ(node.HotSpotAt(0, 50), 0);
    // Sector 3 (90 to 120 degrees) of node 7 in its own colour, clear of its number.
    EXPECT_EQ(node.picture.pixel(960 * 105 / 360, 3), testing::FixtureSectorColour(7, 3));
    // Both have the hue 90 and differ only in saturation, 139 against 176.
    EXPECT_NE(testing::FixtureSectorColour(7, 3), testing::FixtureSectorColour(8, 3));
}

}  // namespace
}  // namespace platform
