/*
 * Creates CPanel widgets under a plain window and checks what Create sets up, then compares
 * grabbed pixels with the background tile and looks at tool tips and drawing suspension. Each test
 * builds its own panel, while the pictures the background comes from are registered by the fixture
 * before the test body runs.
 */
#include "shell/panels/panel.h"

#include <gtest/gtest.h>

#include <QImage>

#include "resources/ids/strings.h"
#include "resources/pictures/pictures.h"
#include "resources/strings.h"

namespace shell {
namespace {

class PanelTest : public ::testing::Test {
  protected:
    void SetUp() override { RegisterPanelPictures(); }
};

TEST_F(PanelTest, CreatePlacesTheNamedPanelAboveItsSiblings) {
    platform::Window view;
    view.resize(300, 200);
    QWidget sibling(&view);
    // Declared after the view, so it is destroyed first and leaves the view's children before the
    // view deletes those it still has.
    CPanel panel;
    ASSERT_TRUE(panel.Create("PanelMain", true, QRect(5, 6, 60, 120), &view, 24590));
    EXPECT_EQ(panel.parentWidget(), &view);
    EXPECT_EQ(panel.objectName(), QStringLiteral("PanelMain"));
    EXPECT_EQ(panel.ControlId(), 24590);
    EXPECT_EQ(panel.geometry(), QRect(5, 6, 60, 120));
    EXPECT_EQ(view.children().last(), &panel) << "topmost among its siblings";
    EXPECT_EQ(view.FindItemById(24590), &panel);
    EXPECT_FALSE(panel.isHidden());

    CPanel hidden;
    hidden.Create("Hidden", false, QRect(0, 0, 10, 10), &view, 1);
    EXPECT_TRUE(hidden.isHidden());
}

TEST_F(PanelTest, BackgroundTilesFromTheTopLeftCorner) {
    CPanel panel;
    const QImage& tile = panel.Background();
    ASSERT_FALSE(tile.isNull());
    panel.Create("Tiled", true, QRect(0, 0, tile.width() * 2 + 7, tile.height() + 3), nullptr, 1);
    const QImage grab = panel.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage opaque = tile.convertToFormat(QImage::Format_ARGB32);
    for (const QPoint inTile : {QPoint(0, 0), QPoint(6, 6), QPoint(tile.width() - 1, 3)}) {
        EXPECT_EQ(grab.pixel(inTile), opaque.pixel(inTile));
        EXPECT_EQ(grab.pixel(inTile + QPoint(tile.width(), 0)), opaque.pixel(inTile));
    }
    // Column 2 * width + 6 is pixel 6 of the third tile and row height + 2 is row 2 of the second,
    // so the expected pixel is (6, 2).
    EXPECT_EQ(grab.pixel(2 * tile.width() + 6, tile.height() + 2), opaque.pixel(6, 2))
        << "partial tiles at the right and bottom edges are cut, not scaled";
}

TEST_F(PanelTest, ToolsGetTheirTipFromTheStringTable) {
    CPanel panel;
    QWidget button(&panel);
    panel.AddTool(&button, kIdsHidesModuleButtons);
    // Guards the comparison below, which two empty strings would also pass.
    EXPECT_FALSE(resources::LoadString(kIdsHidesModuleButtons).empty());
    EXPECT_EQ(button.toolTip().toStdString(), resources::LoadString(kIdsHidesModuleButtons));
}

TEST_F(PanelTest, SuspendDrawingOnTheBasePanelIsHarmless) {
    CPanel panel;
    panel.SuspendDrawing(1);
    panel.SuspendDrawing(0);
    EXPECT_FALSE(panel.grab().isNull());
}

}  // namespace
}  // namespace shell
