/*
 * Checks the picture registry through its public functions, then the helpers that derive and
 * render images. The registry is shared by the whole process and is not cleared between tests, so
 * each test registers IDs from 9001 up or TEST_ names that no other test uses. Most tests pass
 * sources that count their calls, which shows when a picture is really made.
 */
#include "resources/pictures/pictures.h"

#include <gtest/gtest.h>

#include <QColor>

namespace resources {
namespace {

// A source that counts how often it is asked and makes a small opaque square.
PictureSource CountingSquare(int& calls, QColor colour, int edge = 4) {
    // The counter is held by reference while the source stays registered after the test, so a
    // picture may be loaded only in the test that registered it.
    return [&calls, colour, edge] {
        ++calls;
        // Deliberately not the registry's format, so that a look-up has to convert it.
        QImage image(edge, edge, QImage::Format_RGB32);
        image.fill(colour);
        return image;
    };
}

TEST(Pictures, MadeOnceOnFirstLookUpAndKept) {
    int calls = 0;
    RegisterPicture(9001, CountingSquare(calls, Qt::red));
    // Registering alone must not run the source.
    EXPECT_EQ(calls, 0);
    const QImage first = LoadPicture(9001);
    const QImage second = LoadPicture(9001);
    EXPECT_EQ(calls, 1);
    ASSERT_FALSE(first.isNull());
    EXPECT_EQ(first.format(), QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(second.pixelColor(0, 0), QColor(Qt::red));
}

TEST(Pictures, RegisteringAgainReplacesThePicture) {
    int calls = 0;
    RegisterPictureByName("TEST_REPLACED", CountingSquare(calls, Qt::red));
    // This look-up makes the red picture, so the next registration has a kept image to forget.
    ASSERT_EQ(LoadPictureByName("TEST_REPLACED").pixelColor(0, 0), QColor(Qt::red));
    RegisterPictureByName("TEST_REPLACED", CountingSquare(calls, Qt::blue));
    EXPECT_EQ(LoadPictureByName("TEST_REPLACED").pixelColor(0, 0), QColor(Qt::blue));
    // One call for each registration.
    EXPECT_EQ(calls, 2);
}

TEST(Pictures, UnknownOrFailedPicturesAreNull) {
    int calls = 0;
    RegisterPicture(9010, [&calls] {
        ++calls;
        return QImage();
    });
    EXPECT_TRUE(LoadPicture(9010).isNull());
    EXPECT_TRUE(LoadPicture(9010).isNull());
    EXPECT_EQ(calls, 1) << "a failed source is not asked again";
    // A picture counts as present once it is registered, even when its source fails.
    EXPECT_TRUE(HasPicture(9010));
    EXPECT_FALSE(HasPicture(9011));
    EXPECT_TRUE(LoadPicture(9011).isNull());
    EXPECT_TRUE(LoadPictureByName("TEST_NOT_THERE").isNull());
}

TEST(Pictures, IdsAndNamesAreSeparateKeys) {
    int calls = 0;
    RegisterPicture(9020, CountingSquare(calls, Qt::green));
    // The int 9020 and the text "9020" are different keys.
    EXPECT_FALSE(HasPictureByName("9020"));
    RegisterPictureByName("TEST_LISTED", CountingSquare(calls, Qt::green));
    const std::vector<int> ids = RegisteredPictureIds();
    const std::vector<std::string> names = RegisteredPictureNames();
    // Searches for its own entry rather than comparing whole lists, since other tests may have
    // registered more.
    EXPECT_NE(std::find(ids.begin(), ids.end(), 9020), ids.end());
    EXPECT_NE(std::find(names.begin(), names.end(), "TEST_LISTED"), names.end());
}

TEST(Pictures, ButtonFacesByIdAndByName) {
    int calls = 0;
    RegisterPicture(9030, CountingSquare(calls, Qt::red));
    RegisterPicture(9031, CountingSquare(calls, Qt::blue));
    const ButtonFaces byId = LoadButtonFaces(9030);
    ASSERT_TRUE(byId.IsComplete());
    EXPECT_EQ(byId.up.pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(byId.down.pixelColor(0, 0), QColor(Qt::blue));

    RegisterPictureByName("TEST_MOVEONU", CountingSquare(calls, Qt::red));
    RegisterPictureByName("TEST_MOVEOND", CountingSquare(calls, Qt::blue));
    const ButtonFaces byName = LoadButtonFacesByName("TEST_MOVEON");
    ASSERT_TRUE(byName.IsComplete());
    EXPECT_EQ(byName.down.pixelColor(0, 0), QColor(Qt::blue));

    // Neither 9040 nor 9041 is registered, so both faces are null.
    EXPECT_FALSE(LoadButtonFaces(9040).IsComplete());
    EXPECT_FALSE(LoadButtonFacesByName("TEST_MOVEONX").IsComplete());
}

TEST(Pictures, DerivedDownFaceIsShiftedDarkerAndKeepsTheMask) {
    RegisterButtonFacesByName("TEST_DERIVED", [] {
        QImage up = NewPicture({6, 6});
        // Fills columns and rows 0 to 4 and leaves the last of each clear, so the face shifted to
        // 1 to 5 still fits whole.
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 5; ++x) up.setPixelColor(x, y, QColor(200, 200, 200));
        return up;
    });
    const ButtonFaces faces = LoadButtonFacesByName("TEST_DERIVED");
    ASSERT_TRUE(faces.IsComplete());
    EXPECT_EQ(faces.down.size(), faces.up.size());
    EXPECT_EQ(qAlpha(faces.down.pixel(0, 0)), 0) << "the shift leaves the corner clear";
    const QColor pressed = faces.down.pixelColor(3, 3);
    EXPECT_EQ(pressed.alpha(), 255);
    // Black at alpha 40 takes 200 down to about 169.
    EXPECT_LT(pressed.red(), 200);
    EXPECT_EQ(qAlpha(faces.down.pixel(5, 5)), 255) << "the face moved 1 pixel right and down";
}

TEST(Pictures, SvgTextRendersAtItsOwnOrAGivenSize) {
    const QByteArray svg =
        "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='8'>"
        "<rect x='0' y='0' width='10' height='4' fill='#ff0000'/></svg>";
    const QImage own = RenderSvg(svg);
    ASSERT_EQ(own.size(), QSize(10, 8));
    // The rectangle covers rows 0 to 3 of 8, so row 1 is red and row 6 is clear.
    EXPECT_EQ(own.pixelColor(5, 1), QColor(Qt::red));
    EXPECT_EQ(qAlpha(own.pixel(5, 6)), 0) << "undrawn parts are transparent (the mask)";
    EXPECT_EQ(RenderSvg(svg, {20, 16}).size(), QSize(20, 16));
    EXPECT_TRUE(RenderSvg("not an svg document").isNull());
}

}  // namespace
}  // namespace resources
