#include "shell/keyboard/gr_item.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace shell {
namespace {

using Bgra = std::array<int, 4>;

Bgra PixelAt(const Dib32& dib, int x, int y) {
    const uint8_t* p = dib.Pixel(x, y);
    return {p[0], p[1], p[2], p[3]};
}

void SetPixel(Dib32& dib, int x, int y, const Bgra& value) {
    uint8_t* p = dib.Pixel(x, y);
    for (int c = 0; c < 4; ++c) p[c] = static_cast<uint8_t>(value[c]);
}

Dib32 OnePixel(const Bgra& value, bool hasAlpha) {
    Dib32 dib(1, 1, hasAlpha);
    SetPixel(dib, 0, 0, value);
    return dib;
}

// One picture pixel blended onto one canvas pixel. Pixels are blue, green, red, alpha; the
// picture's alpha is its mask value (0 opaque, 255 clear).
struct BlendCase {
    const char* name;
    Bgra picture;
    bool hasAlpha;
    int opacity;
    uint32_t tint;
    Bgra canvas;
    Bgra expected;
};

// clang-format off
const BlendCase kBlendCases[] = {
    // weight = ((255 - alpha) x opacity) >> 8 = 254; (s x 254 + d) >> 8 over white
    {"opaque alpha pixel at full opacity",
     {10, 100, 200, 0}, true, 255, 0, {255, 255, 255, 77}, {10, 100, 199, 77}},
    // The fully opaque white pixel becomes one step darker: (255 x 255) >> 8 = 254.
    {"opaque white at full opacity over white",
     {255, 255, 255, 0}, true, 255, 0, {255, 255, 255, 0}, {254, 254, 254, 0}},
    // Weight 0: the canvas is left as it is (the blend would make it one step darker).
    {"clear alpha pixel leaves the canvas",
     {10, 100, 200, 255}, true, 255, 0, {255, 255, 255, 9}, {255, 255, 255, 9}},
    {"alpha pixel at opacity 0 leaves the canvas",
     {10, 100, 200, 0}, true, 0, 0, {200, 201, 202, 9}, {200, 201, 202, 9}},
    // Weight ((255 - 254) x 255) >> 8 = 0 as well.
    {"nearly clear pixel leaves the canvas",
     {10, 100, 200, 254}, true, 255, 0, {255, 255, 255, 0}, {255, 255, 255, 0}},
    {"half alpha",
     {10, 100, 200, 128}, true, 255, 0, {40, 80, 120, 0}, {25, 89, 158, 0}},
    // t = (tint x s) >> 8 per channel, tint red 204, green 204, blue 170
    {"alpha with a tint",
     {200, 220, 240, 0}, true, 255, MakeRgb(204, 204, 170), {255, 255, 255, 0}, {131, 174, 190, 0}},
    {"white tint: (255 x s) >> 8 before the blend",
     {100, 150, 200, 0}, true, 255, MakeRgb(255, 255, 255), {0, 0, 0, 0}, {98, 147, 197, 0}},
    {"translucent tinted hand",
     {100, 150, 200, 64}, true, 153, MakeRgb(119, 102, 119), {50, 60, 70, 0}, {48, 59, 79, 0}},
    // Opacity 153 over white: weight 152, so 103/256 (about 40 per cent) of the white shows.
    {"opacity 153 black over white",
     {0, 0, 0, 0}, true, 153, 0, {255, 255, 255, 0}, {102, 102, 102, 0}},
    {"opacity 153 grey over white",
     {200, 200, 200, 0}, true, 153, 0, {255, 255, 255, 0}, {221, 221, 221, 0}},
    {"only the low byte of the opacity counts",
     {10, 100, 200, 0}, true, 0x1FF, 0, {255, 255, 255, 0}, {10, 100, 199, 0}},
    {"no alpha at full opacity is copied",
     {10, 100, 200, 99}, false, 255, 0, {255, 255, 255, 5}, {10, 100, 200, 5}},
    {"no alpha ignores the tint",
     {10, 100, 200, 0}, false, 255, MakeRgb(119, 102, 119), {1, 2, 3, 0}, {10, 100, 200, 0}},
    {"no alpha below full opacity blends",
     {10, 100, 200, 0}, false, 128, 0, {255, 255, 255, 0}, {131, 176, 226, 0}},
    {"no alpha at opacity 0 leaves the canvas",
     {10, 100, 200, 0}, false, 0, 0, {255, 255, 255, 0}, {255, 255, 255, 0}},
};
// clang-format on

TEST(GrItemTest, BlendsEachPixelByTheTable) {
    for (const BlendCase& c : kBlendCases) {
        SCOPED_TRACE(c.name);
        const Dib32 picture = OnePixel(c.picture, c.hasAlpha);
        Dib32 canvas = OnePixel(c.canvas, false);
        CDIBGrItem item(0, 0, 1, 1, 0, c.opacity, picture, c.tint);
        item.Draw(canvas, item.GetBounds());
        EXPECT_EQ(PixelAt(canvas, 0, 0), c.expected);
    }
}

// A picture whose pixels are numbered by position (blue = 10 x row + column + 1).
Dib32 NumberedPicture(int width, int height) {
    Dib32 picture(width, height, false);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) SetPixel(picture, x, y, {10 * y + x + 1, 0, 0, 0});
    }
    return picture;
}

// The canvas as a picture of blue values, one string per row ('.' for 0).
std::string Rows(const Dib32& canvas) {
    std::string text;
    for (int y = 0; y < canvas.Height(); ++y) {
        for (int x = 0; x < canvas.Width(); ++x) {
            const int v = canvas.Pixel(x, y)[0];
            text += v == 0 ? std::string(".") : std::to_string(v);
            text += ' ';
        }
        text += '\n';
    }
    return text;
}

struct PlaceCase {
    const char* name;
    int x, y;
    GrRect update;  // relative to nothing: canvas coordinates
    bool useBounds;
    const char* expected;
};

TEST(GrItemTest, DrawsOnlyInsideItemCanvasAndUpdateRectangle) {
    // clang-format off
    const PlaceCase kCases[] = {
        {"whole item, right and bottom edges exclusive", 1, 1, {}, true,
         ". . . . . \n"
         ". 1 2 3 . \n"
         ". 11 12 13 . \n"
         ". . . . . \n"},
        {"item hanging over the top-left corner reads the right pixels", -1, -1, {}, true,
         "12 13 . . . \n"
         ". . . . . \n"
         ". . . . . \n"
         ". . . . . \n"},
        {"item hanging over the bottom-right corner", 3, 3, {}, true,
         ". . . . . \n"
         ". . . . . \n"
         ". . . . . \n"
         ". . . 1 2 \n"},
        {"update rectangle inside the item", 1, 1, {2, 1, 4, 2}, false,
         ". . . . . \n"
         ". . 2 3 . \n"
         ". . . . . \n"
         ". . . . . \n"},
        {"update rectangle wholly outside the canvas", 1, 1, {-9, -9, -1, -1}, false,
         ". . . . . \n"
         ". . . . . \n"
         ". . . . . \n"
         ". . . . . \n"},
        {"update rectangle beside the item", 1, 1, {4, 0, 5, 4}, false,
         ". . . . . \n"
         ". . . . . \n"
         ". . . . . \n"
         ". . . . . \n"},
    };
    // clang-format on
    const Dib32 picture = NumberedPicture(3, 2);
    for (const PlaceCase& c : kCases) {
        SCOPED_TRACE(c.name);
        Dib32 canvas(5, 4);
        CDIBGrItem item(c.x, c.y, 3, 2, 0, 255, picture, 0);
        item.Draw(canvas, c.useBounds ? item.GetBounds() : c.update);
        EXPECT_EQ(Rows(canvas), c.expected);
    }
}

TEST(GrItemTest, ClipsToTheItemAndTheCanvas) {
    const Dib32 canvas(10, 8);
    const Dib32 picture(4, 4);
    CDIBGrItem item(6, -2, 4, 4, 7, 255, picture, 0);
    EXPECT_EQ(item.GetBounds(), (GrRect{6, -2, 10, 2}));
    EXPECT_EQ(item.Flag(), 7);
    GrRect rect{0, 0, 100, 100};
    item.ClipToCanvas(canvas, rect);
    EXPECT_EQ(rect, (GrRect{6, 0, 10, 2}));
    GrRect outside{-5, -5, 0, 0};
    item.ClipToCanvas(canvas, outside);
    EXPECT_TRUE(outside.IsEmpty());
}

TEST(GrItemTest, ScaledItemSpreadsEveryPictureRowAndColumn) {
    // A 3 x 2 picture in a 6 x 4 item: each picture pixel covers 2 x 2 canvas pixels, so a
    // larger item shows both picture rows, not its first row four times.
    const Dib32 picture = NumberedPicture(3, 2);
    Dib32 canvas(6, 4);
    CDIBGrItem item(0, 0, 6, 4, 0, 255, picture, 0);
    item.Draw(canvas, item.GetBounds());
    EXPECT_EQ(Rows(canvas),
              "1 1 2 2 3 3 \n"
              "1 1 2 2 3 3 \n"
              "11 11 12 12 13 13 \n"
              "11 11 12 12 13 13 \n");

    // A smaller item samples: 3 x 2 into 2 x 1 takes columns 0 and 1 (1.5 apart) of row 0.
    Dib32 small(2, 1);
    CDIBGrItem shrunk(0, 0, 2, 1, 0, 255, picture, 0);
    shrunk.Draw(small, shrunk.GetBounds());
    EXPECT_EQ(Rows(small), "1 2 \n");
}

TEST(GrItemTest, ScaledItemBlendsLikeTheSameSizePath) {
    const Dib32 picture = OnePixel({200, 220, 240, 0}, true);
    Dib32 canvas(2, 2);
    canvas.Fill(255, 255, 255);
    CDIBGrItem item(0, 0, 2, 2, 0, 255, picture, MakeRgb(204, 204, 170));
    item.Draw(canvas, item.GetBounds());
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 2; ++x) EXPECT_EQ(PixelAt(canvas, x, y), (Bgra{131, 174, 190, 0}));
    }
}

TEST(GrItemTest, LaterItemsDrawOverEarlierOnes) {
    const Dib32 red = OnePixel({0, 0, 255, 0}, false);
    const Dib32 blue = OnePixel({255, 0, 0, 0}, false);
    Dib32 canvas(1, 1);
    for (const Dib32* picture : {&red, &blue}) {
        CDIBGrItem item(0, 0, 1, 1, 0, 255, *picture, 0);
        item.Draw(canvas, item.GetBounds());
    }
    EXPECT_EQ(PixelAt(canvas, 0, 0), (Bgra{255, 0, 0, 0}));
}

}  // namespace
}  // namespace shell
