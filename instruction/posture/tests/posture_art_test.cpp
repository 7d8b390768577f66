/*
 * Compares the posture pictures with the sizes and click areas the screens rely on, so that
 * artwork and layout cannot drift apart. The fixture registers the pictures before each test. The
 * tests then check sizes, each fault's mask over its own click area, and finally all masks
 * together against the two posture pictures.
 */
#include "instruction/posture/posture_art.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "resources/pictures/pictures.h"

namespace instruction {
namespace {

// Takes the largest difference of the three colour channels and ignores alpha: (10, 20, 30)
// against (12, 20, 25) gives 5.
int Difference(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b))});
}

class PostureArtTest : public ::testing::Test {
  protected:
    void SetUp() override { RegisterPosturePictures(); }
};

TEST_F(PostureArtTest, EveryPictureOfTheScreensExistsAtItsSize) {
    struct Case {
        int id;
        QSize size;
    };
    std::vector<Case> cases = {{kPicturePoorPosture, kPosturePictureSize},
                               {kPictureGoodPosture, kPosturePictureSize},
                               {kPictureFactFrame, kFactFrameSize},
                               {kPictureCheckMark, kCheckMarkSize}};
    // Fact pictures, and the masks below, are found by adding an index to a first id, so both runs
    // of ids must stay consecutive.
    for (int fact = 0; fact < kPostureFactCount; ++fact)
        cases.push_back({kPictureFactFirst + fact, kFactPictureSize});
    for (int fault = 0; fault < kPostureFaultCount; ++fault)
        cases.push_back({kPictureFaultMaskFirst + fault, kPosturePictureSize});
    for (const Case& c : cases) EXPECT_EQ(resources::LoadPicture(c.id).size(), c.size) << c.id;
    for (const char* name : {"IDB_POSTURETITLEU", "IDB_POSTURETITLED", "IDB_POSTURETITLE2U"})
        EXPECT_FALSE(resources::LoadPictureByName(name).isNull()) << name;
}

// Black in a mask lets the good posture through; each mask is black over its whole click area.
TEST_F(PostureArtTest, EachMaskOpensItsClickArea) {
    for (int fault = 0; fault < kPostureFaultCount; ++fault) {
        const QImage mask = FaultMask(fault);
        const PictureArea& area = kFaultAreas[static_cast<size_t>(fault)];
        // Right and bottom are exclusive: the area ends one pixel before them.
        for (int y = area.top; y < area.bottom; ++y)
            for (int x = area.left; x < area.right; ++x)
                ASSERT_EQ(qGray(mask.pixel(x, y)), 0)
                    << "fault " << fault << " at " << x << "," << y;
        EXPECT_EQ(qGray(mask.pixel(0, 0)), 255) << "closed far from the area";
    }
}

// The two postures share one framing: wherever they differ, some fault's mask is open, so
// finding all eight faults shows the good posture whole.
TEST_F(PostureArtTest, TheMasksTogetherCoverEveryDifferenceOfTheTwoPostures) {
    const QImage poor = PosturePicture(false);
    const QImage good = PosturePicture(true);
    std::vector<QImage> masks;
    for (int fault = 0; fault < kPostureFaultCount; ++fault) masks.push_back(FaultMask(fault));
    int differing = 0;
    for (int y = 0; y < poor.height(); ++y) {
        for (int x = 0; x < poor.width(); ++x) {
            if (Difference(poor.pixel(x, y), good.pixel(x, y)) <= 2) continue;
            ++differing;
            // Only pure black counts as open; a grey mask pixel would leave part of the poor
            // posture visible.
            const bool open = std::any_of(masks.begin(), masks.end(), [&](const QImage& mask) {
                return qGray(mask.pixel(x, y)) == 0;
            });
            ASSERT_TRUE(open) << "the postures differ at " << x << "," << y;
        }
    }
    // Without this, two equal pictures would pass, as the loop would have nothing to check.
    EXPECT_GT(differing, 5000) << "the two postures really differ";
}

}  // namespace
}  // namespace instruction
