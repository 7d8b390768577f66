/*
 * Paints through the device onto an in-memory image and reads single pixels back, after checking
 * that a device without a painter measures just as one with a painter does. That equality matters
 * because a pass that only counts pages must break them where the drawing passes do.
 */
#include "reports/engine/painter_device.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

namespace reports {
namespace {

// An image page of 300 dots per inch, 3 by 2 inches.
QImage Page() {
    QImage image(900, 600, QImage::Format_RGB32);
    // A new image holds undefined pixels, so the checks for white need this fill.
    image.fill(Qt::white);
    // 11811 dots per metre x 0.0254 = 299.9994, which the device has to report as 300.
    image.setDotsPerMeterX(11811);
    image.setDotsPerMeterY(11811);
    return image;
}

TEST(PainterDeviceTest, MetricsComeFromThePaintDeviceWithOrWithoutAPainter) {
    QImage image = Page();
    PainterDevice counting(image, nullptr);
    EXPECT_EQ(counting.UnitsPerInchX(), 300);
    EXPECT_EQ(counting.UnitsPerInchY(), 300);
    EXPECT_EQ(counting.PrintableWidth(), 900);
    EXPECT_EQ(counting.PrintableHeight(), 600);
    const ReportFont courier{"Courier New", -37, 400};
    counting.SelectFont(courier);
    const int lineHeight = counting.LineHeight();
    EXPECT_GE(lineHeight, 37);
    EXPECT_LE(lineHeight, 50);
    // A fixed-pitch face: ten characters are ten times one (each advance rounded).
    EXPECT_NEAR(counting.TextWidth("MMMMMMMMMM"), 10 * counting.TextWidth("i"), 10);
    EXPECT_GT(counting.TextWidth("Total"), 0);
    EXPECT_EQ(counting.TextWidth(""), 0);
    counting.DrawText(10, 10, "nothing to draw on");

    QPainter painter(&image);
    PainterDevice drawing(image, &painter);
    drawing.SelectFont(courier);
    EXPECT_EQ(drawing.LineHeight(), lineHeight);
    EXPECT_EQ(drawing.TextWidth("Total"), counting.TextWidth("Total"));
}

TEST(PainterDeviceTest, BoxesFramesAndLinesLandOnTheirPixels) {
    QImage image = Page();
    {
        QPainter painter(&image);
        PainterDevice page(image, &painter);
        page.DrawBox({100, 100, 200, 200}, 10, kReportBlack, kReportGrey);
        page.FrameRect({300, 100, 400, 200}, kReportGrey);
        page.DrawLine(500, 150, 800, 150, 9);
        page.SelectFont({"Courier New", -60, 400});
        page.DrawText(500, 300, "MMMM");
    }
    EXPECT_EQ(image.pixel(150, 150), kReportGrey) << "the box is filled";
    // The 10-unit pen straddles the edge at x = 100, so the edge itself is black.
    EXPECT_EQ(image.pixel(100, 150), kReportBlack) << "and outlined";
    EXPECT_EQ(image.pixel(300, 150), kReportGrey) << "a frame's left column";
    // Right 400 and bottom 200 are exclusive: the last column is 399 and the last row 199.
    EXPECT_EQ(image.pixel(399, 199), kReportGrey) << "its bottom-right corner, inside the box";
    EXPECT_EQ(image.pixel(301, 150), kReportWhite) << "one unit wide";
    // A 9-unit pen centred on y = 150 covers about 146 to 154, so 148 is inked and 140 is not.
    EXPECT_EQ(image.pixel(650, 148), kReportBlack);
    EXPECT_EQ(image.pixel(650, 140), kReportWhite);
    // The text stands below its top-left corner.
    bool inked = false;
    for (int y = 300; y < 360 && !inked; ++y)
        for (int x = 500; x < 600 && !inked; ++x) inked = qGray(image.pixel(x, y)) < 100;
    EXPECT_TRUE(inked);
    // Glyphs drawn with y = 300 as their baseline would ink rows above it, this one included.
    for (int x = 500; x < 600; ++x) ASSERT_EQ(image.pixel(x, 298), kReportWhite);
}

}  // namespace
}  // namespace reports
