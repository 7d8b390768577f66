// The keyboard panel's pictures: every picture the tables and formulas name exists in the
// registry in its expected form, each hand lies wholly inside its picture, and the hands at
// rest run under the home letters' boxes.
#include "shell/keyboard/keyboard_art.h"

#include <gtest/gtest.h>

#include <QImage>
#include <cstdlib>
#include <set>
#include <string>

#include "resources/pictures/pictures.h"
#include "shell/keyboard/key_tables.h"
#include "shell/keyboard/panel_kbd.h"
#include "shell/panels/skin_tone_dialog.h"

namespace shell::keyboard {
namespace {

// The registry is shared by the whole program, so the pictures are registered once for the suite.
// A test that replaces one must put things back before it ends, or the tests after it see the
// change.
class KeyboardArtTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { RegisterKeyboardPictures(); }
};

// Every picture id the key table, the pose formulas and the display settings lead to.
std::set<int> NamedPictures() {
    // A set, so an id reached by two routes counts once; the size check in the first test relies
    // on this to notice ids that collide.
    std::set<int> ids;
    for (bool names : {false, true}) {
        for (bool colours : {false, true}) {
            for (bool large : {false, true}) ids.insert(KeyboardPictureId(names, colours, large));
            ids.insert(EnterFaceId(names, colours));
        }
    }
    for (int row = 0; row <= kRowRightRest; ++row) {
        const int pose = kKeyGeometry[row].pose;
        ids.insert({pose, pose + 1});
        // The rest poses are never drawn pressing.
        if (row < kRowLeftRest) ids.insert({pose + kPressedPose, pose + kPressedPose + 1});
        // A pictureId of 0 means that the key has no picture of its own. Otherwise the mask
        // follows at the next id, as with the poses.
        if (kKeyGeometry[row].pictureId) {
            ids.insert({kKeyGeometry[row].pictureId, kKeyGeometry[row].pictureId + 1});
        }
    }
    for (int tone = 0; tone < kSkinToneCount; ++tone) ids.insert(kFirstTonePreview + tone);
    return ids;
}

bool IsMask(int id) {
    if (id == kEnterMask) return true;
    // Within the poses a picture has an even id and its mask the odd one after it, such as 64 and
    // 65. The + 3 takes in the last of right Shift's four ids. The range is needed because
    // keyboards and Enter faces also have odd ids, 31 and 353 among them, without being masks.
    return id >= kPoseLeftRest && id <= kPoseRightShift + 3 && id % 2 == 1;
}

TEST_F(KeyboardArtTest, EveryPictureTheTablesNameIsRegistered) {
    const std::set<int> named = NamedPictures();
    // In order: keyboards, Enter faces, two rest poses with masks, 44 keys with four pictures
    // each, the Enter outline with its mask, and the tone previews, 202 in all. A smaller number
    // means that two groups share an id.
    EXPECT_EQ(named.size(), 8u + 4 + 2 * 2 + 44 * 4 + 2 + 8);
    for (int id : named) {
        SCOPED_TRACE("picture " + std::to_string(id));
        EXPECT_TRUE(resources::HasPicture(id));
        EXPECT_FALSE(resources::LoadPicture(id).isNull());
    }
    // Compared as sets in both directions: a named picture that is not drawn fails just as a drawn
    // one that nothing names.
    const std::vector<int> drawn = KeyboardArtIds();
    EXPECT_EQ(std::set<int>(drawn.begin(), drawn.end()), named) << "nothing drawn that is unused";
}

TEST_F(KeyboardArtTest, PicturesHaveTheSizesTheirPlacesNeed) {
    for (int id : {31, 32, 33, 34}) {
        EXPECT_EQ(resources::LoadPicture(id).size(), QSize(kNormalPanelWidth, kNormalPanelHeight));
    }
    for (int id : {36, 37, 38, 39}) {
        EXPECT_EQ(resources::LoadPicture(id).size(), QSize(kLargePanelWidth, kLargePanelHeight));
    }
    const GrRect enter = kKeyGeometry[kRowEnter].Rect();
    // Relies on the outline, the mask and the four faces having consecutive ids. They must match
    // the key's box, because a graphic item of another size than its picture would scale it.
    for (int id = kEnterOutline; id <= kEnterFaceFull; ++id) {
        EXPECT_EQ(resources::LoadPicture(id).size(), QSize(enter.Width(), enter.Height())) << id;
    }
}

TEST_F(KeyboardArtTest, MasksAreTheAlphaOfTheirPicturesWithZeroOpaque) {
    for (int id : NamedPictures()) {
        if (!IsMask(id)) continue;
        SCOPED_TRACE("mask " + std::to_string(id));
        const QImage mask = RenderKeyboardArt(id);
        // In ARGB32 each pixel is one QRgb with colours not premultiplied, so the scan line can be
        // read through the cast below. An alpha of 200 must give a mask byte of 55.
        const QImage picture = RenderKeyboardArt(id - 1).convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(mask.format(), QImage::Format_Grayscale8);
        ASSERT_EQ(mask.size(), picture.size());
        int opaque = 0;
        int clear = 0;
        for (int y = 0; y < mask.height(); y += 3) {
            const uchar* m = mask.constScanLine(y);
            const QRgb* p = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
            for (int x = 0; x < mask.width(); x += 3) {
                ASSERT_EQ(m[x], 255 - qAlpha(p[x])) << x << "," << y;
                opaque += m[x] == 0;
                clear += m[x] == 255;
            }
        }
        // A blank picture with a blank mask would pass the comparison above, so both extremes must
        // occur among the sampled pixels. The Enter mask may be opaque all over its box.
        EXPECT_GT(opaque, 0);
        if (id != kEnterMask) {
            EXPECT_GT(clear, 0);
        }
    }
}

TEST_F(KeyboardArtTest, EachHandLiesWhollyInsideItsPicture) {
    for (int id : NamedPictures()) {
        const QRectF place = HandPictureRect(id);
        // Ids that are not a hand picture have an empty rectangle and are passed over.
        if (place.isEmpty()) continue;
        SCOPED_TRACE("pose " + std::to_string(id));
        const QRectF drawn = HandDrawnBounds(id);
        EXPECT_GE(drawn.left(), place.left());
        EXPECT_GE(drawn.top(), place.top());
        EXPECT_LE(drawn.right(), place.right());
        // Nothing is cut at the picture's top or side edges; the arm runs off the bottom.
        const QImage mask = RenderKeyboardArt(id + 1);
        for (int x = 0; x < mask.width(); ++x) ASSERT_EQ(mask.constScanLine(0)[x], 255) << x;
        for (int y = 0; y < mask.height(); ++y) {
            ASSERT_EQ(mask.constScanLine(y)[0], 255) << y;
            ASSERT_EQ(mask.constScanLine(y)[mask.width() - 1], 255) << y;
        }
    }
}

TEST_F(KeyboardArtTest, RestingFingersRunUnderTheirHomeLetters) {
    for (int pose : {kPoseLeftRest, kPoseRightRest}) {
        const QRectF place = HandPictureRect(pose);
        const QImage mask = RenderKeyboardArt(pose + 1);
        const QImage picture = RenderKeyboardArt(pose).convertToFormat(QImage::Format_ARGB32);
        // kHomeLetters lists the left hand's four letters first, then the right hand's four.
        const int first = pose == kPoseLeftRest ? 0 : 4;
        for (int i = first; i < first + 4; ++i) {
            const HomeLetter& letter = kHomeLetters[i];
            SCOPED_TRACE(std::string("letter ") + letter.letter);
            // The whole middle of the box is on the finger, in plain skin.
            for (int dy = 4; dy <= 16; dy += 4) {
                for (int dx = 6; dx <= 14; dx += 4) {
                    // Letters are placed on the panel, the mask starts at the hand picture's
                    // corner, so that corner is subtracted. The validity check must come first,
                    // since constScanLine would otherwise be read outside the image.
                    const int x = letter.x + dx - static_cast<int>(place.left());
                    const int y = letter.y + dy - static_cast<int>(place.top());
                    ASSERT_TRUE(mask.valid(x, y));
                    EXPECT_EQ(mask.constScanLine(y)[x], 0) << dx << "," << dy;
                    const QRgb skin = picture.pixel(x, y);
                    EXPECT_GT(qRed(skin), 240) << dx << "," << dy;
                    EXPECT_GT(qRed(skin), qGreen(skin));
                    EXPECT_GT(qGreen(skin), qBlue(skin));
                }
            }
        }
    }
}

TEST_F(KeyboardArtTest, KeyboardsSitOnThePartOfTheDesktopTheyCover) {
    // A desktop whose every pixel tells where it is.
    resources::RegisterPictureByName("IDB_DESKTOP1B", [] {
        QImage desktop(808, 620, QImage::Format_RGB32);
        // Red and green carry the position: (300, 250) gives red 49 and green 9. The colours
        // repeat only after 251 columns or 241 rows, so a keyboard drawn a few pixels off its
        // place is noticed.
        for (int y = 0; y < desktop.height(); ++y) {
            for (int x = 0; x < desktop.width(); ++x)
                desktop.setPixel(x, y, qRgb(x % 251, y % 241, 7));
        }
        return desktop;
    });
    RegisterKeyboardPictures();  // made again, on that desktop
    const struct {
        int id;
        QPoint place;
    } kCases[] = {{39, {kLargePanelLeft, kLargePanelTop}},
                  {31, {kNormalPanelLeft, kNormalPanelTop}}};
    for (const auto& c : kCases) {
        const QImage keyboard = resources::LoadPicture(c.id);
        const QImage desktop = resources::LoadPictureByName("IDB_DESKTOP1B");
        for (const QPoint corner :
             {QPoint(0, 0), QPoint(keyboard.width() - 1, 0), QPoint(0, keyboard.height() - 1),
              QPoint(keyboard.width() - 1, keyboard.height() - 1)}) {
            // Only the corners are compared, where the desktop shows past the keyboard.
            EXPECT_EQ(keyboard.pixel(corner), desktop.pixel(corner + c.place)) << c.id;
        }
    }
    // Takes the test desktop out again and redraws the keyboards without it, so later tests do not
    // work on its pattern.
    resources::RegisterPictureByName("IDB_DESKTOP1B", [] { return QImage(); });
    RegisterKeyboardPictures();
}

TEST_F(KeyboardArtTest, TonePreviewsShowTheRestingHandInEachTone) {
    // A point on the right palm, three quarters of the way into the preview's scale.
    const QPoint palm(153, 120);
    // One above the highest red value, so the first tone passes whatever its colour.
    int previousRed = 256;
    for (int tone = 0; tone < kSkinToneCount; ++tone) {
        SCOPED_TRACE("tone " + std::to_string(tone));
        const QImage preview = resources::LoadPicture(kFirstTonePreview + tone);
        EXPECT_EQ(preview.size(), QSize(272, 172));
        // Saves the previews for viewing when the environment variable names a folder; the checks
        // do not depend on it.
        if (const char* folder = std::getenv("DRAVIMOX_GRAB_DIR")) {
            preview.save(QString::fromLocal8Bit(folder) + "/tone_preview_" + QString::number(tone) +
                         ".png");
        }
        const QRgb skin = preview.pixel(palm);
        if (kSkinTones[tone].opacity == 255) {
            // Each opaque tone darker than the one before, and warm.
            EXPECT_LT(qRed(skin), previousRed);
            previousRed = qRed(skin);
            EXPECT_GT(qRed(skin), qBlue(skin));
        } else {
            // The translucent form of the same tint lets the blue-grey background through.
            const QRgb opaque = resources::LoadPicture(kFirstTonePreview + tone - 1).pixel(palm);
            // Expects the opaque form of the tint directly before the translucent one, so the
            // first tone must be opaque. Blue minus red is compared because the background shifts
            // the skin towards blue. previousRed is left alone here, so the next opaque tone is
            // measured against the last opaque one.
            EXPECT_GT(qBlue(skin) - qRed(skin), qBlue(opaque) - qRed(opaque));
        }
    }
}

}  // namespace
}  // namespace shell::keyboard
