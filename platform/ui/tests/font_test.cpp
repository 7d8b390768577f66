/*
 * Checks how a face name, a signed height and style values become a QFont. Several checks go
 * through QFontInfo, which reports the font Qt resolved, so the Liberation and DejaVu Sans fonts
 * must be installed.
 */
#include "platform/ui/font.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>

namespace platform {
namespace {

TEST(FontTest, ProgramFacesMapToInstalledFaces) {
    const struct {
        const char* face;
        const char* installed;
    } kCases[] = {{"Arial", "Liberation Sans"},       {"arial", "Liberation Sans"},
                  {"Courier New", "Liberation Mono"}, {"MS Sans Serif", "Liberation Sans"},
                  {"SYSTEM", "Liberation Sans"},      {"System", "Liberation Sans"},
                  {"DejaVu Sans", "DejaVu Sans"}};
    for (const auto& c : kCases) {
        EXPECT_EQ(InstalledFaceFor(c.face), c.installed) << c.face;
        // The face Qt really draws with, not only the name asked for.
        EXPECT_EQ(QFontInfo(MakeFont({c.face, -19})).family(), QString::fromUtf8(c.installed))
            << c.face;
    }
}

TEST(FontTest, NegativeHeightIsTheCharacterHeightInPixels) {
    const QFont font = MakeFont({"Arial", -22});
    EXPECT_EQ(font.pixelSize(), 22);
    EXPECT_EQ(QFontInfo(font).pixelSize(), 22);
}

TEST(FontTest, PositiveHeightIsTheCellHeight) {
    for (int cell : {14, 19, 30}) {
        // Ascent plus descent is the cell height. One pixel of tolerance is allowed because pixel
        // sizes are whole numbers and cannot meet every cell height exactly.
        const QFontMetrics metrics(MakeFont({"SYSTEM", cell}));
        EXPECT_NEAR(metrics.ascent() + metrics.descent(), cell, 1) << cell;
        EXPECT_LT(MakeFont({"SYSTEM", cell}).pixelSize(), cell) << "the cell includes the leading";
    }
}

TEST(FontTest, WeightItalicAndUnderlineApply) {
    const QFont bold = MakeFont({"Arial", -20, 700, true, true});
    EXPECT_EQ(bold.weight(), QFont::Bold);
    EXPECT_TRUE(QFontInfo(bold).bold());
    EXPECT_TRUE(QFontInfo(bold).italic());
    EXPECT_TRUE(bold.underline());
    // A weight of 0 means normal, and a height of 0 gives the default of 16 pixels.
    EXPECT_EQ(MakeFont({"Arial", -20, 0}).weight(), QFont::Normal);
    EXPECT_EQ(MakeFont({"Arial", 0}).pixelSize(), 16);
}

TEST(FontTest, PointSizesBecomeCharacterHeightsAt96Dpi) {
    const struct {
        // The height is points * 96 / 72, rounded to the nearest pixel and negated: 10 points give
        // 13.33 and so -13, 14 points give 18.67 and so -19.
        int points;
        int height;
    } kCases[] = {{8, -11}, {9, -12}, {10, -13}, {12, -16}, {14, -19}};
    for (const auto& c : kCases) EXPECT_EQ(CharacterHeightOfPoints(c.points), c.height) << c.points;
}

}  // namespace
}  // namespace platform
