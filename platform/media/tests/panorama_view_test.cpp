/*
 * Drives a real PanoramaView with simulated keys, clicks, drags and rests, and checks its angle,
 * node, hot spots and painted pixels. The fixture writes a panorama of two nodes into a temporary
 * folder and opens it in a visible view. SectorAt works out from a grabbed pixel which sector is
 * painted at a column, so the picture is checked apart from the angle the view reports. The dwell
 * test puts in a clock that moves only when told, which makes delays exact and costs no real time.
 */
#include "platform/media/panorama_view.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QSignalSpy>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "platform/media/testing/fake_dwell_clock.h"
#include "platform/media/testing/media_fixtures.h"

namespace platform {
namespace {

using testing::FixtureSectorColour;

// At four columns per degree the 240 columns show 60 degrees of node 1, so a view facing 105 spans
// 75 to 135. Node 2 has two columns per degree and shows 120 degrees.
constexpr QSize kBox(240, 120);
constexpr int kWide = 1440;  // node 1: four columns per degree
// Centred across, but at row 90, which is below hot spot 11 with its rows 0 to 59; only hot spots
// of full height are met here.
constexpr QPoint kCentre(120, 90);

// Node 1: hot spot 10 over sector 3 (90 to 120 degrees), hot spot 11 over 350 to 10 degrees
// in the upper half only. Node 2, half as wide: hot spot 20 over 180 to 210 degrees.
class PanoramaViewTest : public ::testing::Test {
  protected:
    void SetUp() override {
        m_description =
            testing::WriteFixturePanorama(m_dir.filePath("Room.mov"), kBox,
                                          {{1, kWide, {{10, 90, 120, 0, 0}, {11, 350, 10, 0, 60}}},
                                           {2, kWide / 2, {{20, 180, 210, 0, 0}}}});
        ASSERT_FALSE(m_description.isEmpty());
        // A fatal failure in here skips the test body, so the tests can count on an open panorama.
        ASSERT_TRUE(m_view.Open(m_description));
        m_view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_view));
    }

    // The sector shown at a column of the picture area, read from a grab.
    int SectorAt(int x) {
        // Only the picture area is grabbed, so columns count from its left edge and the control
        // bar stays out.
        const QImage shot = m_view.Scene()->grab().toImage();
        // Row 3 lies above the sector's number and the node's label, so the pixel has the plain
        // sector colour. A pixel that matches no sector of the current node gives -1, which no
        // test expects.
        const QRgb pixel = shot.pixel(x, 3);
        for (int sector = 0; sector < testing::kFixtureSectors; ++sector) {
            if (pixel == FixtureSectorColour(m_view.Node(), sector)) return sector;
        }
        return -1;
    }

    QTemporaryDir m_dir;
    QString m_description;
    PanoramaView m_view;
};

TEST_F(PanoramaViewTest, OpensAtItsFirstNodeFacingZeroDegrees) {
    EXPECT_EQ(m_view.Node(), 1);
    EXPECT_EQ(m_view.PanAngle(), 0);
    EXPECT_EQ(m_view.NaturalSize(), kBox);
    EXPECT_EQ(m_view.Scene()->size(), kBox);
    EXPECT_GT(m_view.sizeHint().height(), kBox.height()) << "the control bar shows";
    m_view.SetControlBarVisible(false);
    EXPECT_EQ(m_view.sizeHint(), kBox);
    // 0 degrees is at the centre: sector 0 to its right, sector 11 to its left.
    EXPECT_EQ(SectorAt(kCentre.x() + 8), 0);
    // Eight columns are 2 degrees, so the two checks look at 2 and 358 degrees, on either side of
    // the seam.
    EXPECT_EQ(SectorAt(kCentre.x() - 8), 11);
}

TEST_F(PanoramaViewTest, TurnsToAnglesByArrowsAndByDragging) {
    struct Case {
        const char* how;
        std::function<void(PanoramaView&)> act;
        double pan;
    };
    // The cases run in order on one view, each from the angle the last one left. Arrows and keys
    // turn by 5 degrees, and 105 plus 300 makes 405, which wraps to 45.
    const Case kCases[] = {
        {"set", [](PanoramaView& v) { v.SetPanAngle(105); }, 105},
        {"right key", [](PanoramaView& v) { QTest::keyClick(&v, Qt::Key_Right); }, 110},
        {"left key", [](PanoramaView& v) { QTest::keyClick(&v, Qt::Key_Left); }, 105},
        {"right arrow", [](PanoramaView& v) { v.TurnButton(true)->click(); }, 110},
        {"left arrow", [](PanoramaView& v) { v.TurnButton(false)->click(); }, 105},
        {"past 360", [](PanoramaView& v) { v.PanBy(300); }, 45},
        {"below 0", [](PanoramaView& v) { v.SetPanAngle(-30); }, 330},
        {"drag right",
         [](PanoramaView& v) {
             // The picture follows the pointer, so dragging right lowers the angle: 40 columns are
             // 10 degrees, from 330 to 320.
             QTest::mousePress(v.Scene(), Qt::LeftButton, {}, QPoint(100, 60));
             QTest::mouseMove(v.Scene(), QPoint(140, 60));
             QTest::mouseRelease(v.Scene(), Qt::LeftButton, {}, QPoint(140, 60));
         },
         320},
        {"drag left across 0",
         [](PanoramaView& v) {
             // Two moves in one drag must add up: 50 and 150 columns are 12.5 and 37.5 degrees,
             // and 320 plus 50 wraps to 10. The case after this one shows that the release really
             // ended the drag.
             QTest::mousePress(v.Scene(), Qt::LeftButton, {}, QPoint(200, 60));
             QTest::mouseMove(v.Scene(), QPoint(150, 60));
             QTest::mouseMove(v.Scene(), QPoint(0, 60));
             QTest::mouseRelease(v.Scene(), Qt::LeftButton, {}, QPoint(0, 60));
         },
         10},
        {"pointer moves without a button",
         [](PanoramaView& v) { QTest::mouseMove(v.Scene(), QPoint(30, 60)); }, 10},
    };
    for (const Case& c : kCases) {
        c.act(m_view);
        EXPECT_NEAR(m_view.PanAngle(), c.pan, 1e-9) << c.how;
        // What shows follows: the sector of the angle at the centre.
        EXPECT_EQ(SectorAt(kCentre.x()), int(c.pan + 0.25) / 30) << c.how;
    }
}

TEST_F(PanoramaViewTest, GoesToNodesKeepingThePanAngle) {
    m_view.SetPanAngle(200);
    EXPECT_TRUE(m_view.GoToNode(2));
    EXPECT_EQ(m_view.Node(), 2);
    EXPECT_EQ(m_view.PanAngle(), 200);
    // Sector 6 begins at 180 degrees in both nodes, though node 2 has half the columns; the angle
    // is kept, not the column.
    EXPECT_EQ(SectorAt(kCentre.x()), 6);
    EXPECT_FALSE(m_view.GoToNode(99));
    // An unknown node is refused and the view stays where it was.
    EXPECT_EQ(m_view.Node(), 2);
}

TEST_F(PanoramaViewTest, HotSpotsAreHitAtTheirAnglesAndRows) {
    struct Case {
        int node;
        double pan;
        QPoint at;
        int spot;
    };
    // The angle at a column is the pan angle plus its distance from column 120, divided by the
    // columns per degree. Column 239 at pan 75 is 75 + 119 / 4 = 104.75, inside hot spot 10;
    // column 0 of node 2 at pan 195 is 195 - 120 / 2 = 135. The last two points lie just outside
    // the picture, where nothing is hit.
    const Case kCases[] = {
        {1, 105, kCentre, 10},         {1, 105, QPoint(0, 90), 0},  // 75 degrees
        {1, 75, QPoint(239, 90), 10},  {1, 0, QPoint(120, 30), 11},
        {1, 0, QPoint(120, 90), 0},    {1, 355, QPoint(150, 10), 11},  // 2.5 degrees
        {2, 195, kCentre, 20},         {2, 195, QPoint(0, 60), 0},     // 135 degrees
        {1, 105, QPoint(120, 120), 0}, {1, 105, QPoint(-1, 60), 0},
    };
    for (const Case& c : kCases) {
        ASSERT_TRUE(m_view.GoToNode(c.node));
        m_view.SetPanAngle(c.pan);
        EXPECT_EQ(m_view.HotSpotAt(c.at), c.spot) << c.node << " " << c.pan << " " << c.at.x();
    }
}

// Resting on a hot spot, on the fake clock. The view faces hot spot 10 at the centre, with
// nothing at the left edge; the dwell delay is 500 ms.
TEST_F(PanoramaViewTest, RestingLongerThanTheDelayChoosesTheHotSpotOnce) {
    enum Kind { kMove, kPress, kRelease, kWait, kTurn, kUnwatch };
    struct Step {
        Kind kind;
        int value = 0;  // the x of a move, milliseconds of a wait, degrees of a turn
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        std::vector<int> chosen;
    };
    const int kOn = kCentre.x();
    const int kOff = 0;
    // A wait of exactly 500 ms is not enough, 501 is. Facing 105, a move of 20 columns reaches 110
    // degrees and stays on hot spot 10, which ends at 120. Turning by 60 puts 165 under the
    // pointer and takes the spot away, while turning by 30 brings 105 to the left edge, which
    // showed 75.
    const Case kCases[] = {
        {"a rest as long as the delay", {{kMove, kOn}, {kWait, 500}}, {}},
        {"a rest longer than the delay", {{kMove, kOn}, {kWait, 501}}, {10}},
        {"resting on chooses once",
         {{kMove, kOn}, {kWait, 600}, {kMove, kOn + 4}, {kWait, 5000}},
         {10}},
        {"moving within the hot spot keeps the wait",
         {{kMove, kOn}, {kWait, 300}, {kMove, kOn + 20}, {kWait, 201}},
         {10}},
        {"leaving and coming back waits again",
         {{kMove, kOn}, {kWait, 400}, {kMove, kOff}, {kMove, kOn}, {kWait, 400}},
         {}},
        {"... the whole delay",
         {{kMove, kOn}, {kWait, 400}, {kMove, kOff}, {kMove, kOn}, {kWait, 501}},
         {10}},
        {"a held button never chooses",
         {{kMove, kOn}, {kWait, 100}, {kPress, kOn}, {kWait, 5000}},
         {}},
        {"a click on the hot spot starts the wait again",
         {{kMove, kOn}, {kWait, 400}, {kPress, kOn}, {kRelease, kOn}, {kWait, 400}},
         {}},
        {"after the release the wait starts again",
         {{kMove, kOn}, {kPress, kOn}, {kWait, 5000}, {kRelease, kOn}, {kWait, 500}},
         {}},
        {"... and chooses after the delay",
         {{kMove, kOn}, {kPress, kOn}, {kWait, 5000}, {kRelease, kOn}, {kWait, 501}},
         {10}},
        {"a hot spot turned away under the pointer",
         {{kMove, kOn}, {kWait, 400}, {kTurn, 60}, {kWait, 5000}},
         {}},
        {"a hot spot turned under the resting pointer waits from then",
         {{kMove, kOff}, {kWait, 400}, {kTurn, 30}, {kWait, 501}},
         {10}},
        {"two rests, two choices",
         {{kMove, kOn}, {kWait, 501}, {kMove, kOff}, {kMove, kOn}, {kWait, 501}},
         {10, 10}},
        {"hot spots that are not watched", {{kUnwatch}, {kMove, kOn}, {kWait, 5000}}, {}},
    };
    m_view.hide();  // each case has a window of its own
    for (const Case& c : kCases) {
        // Declared before the view, so it is destroyed after it; the view is given a pointer to
        // this clock.
        testing::FakeDwellClock clock;
        PanoramaView view;
        ASSERT_TRUE(view.Open(m_description));
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
        view.SetPanAngle(105);
        // The clock and the delay are set before watching begins, so each wait is timed by them
        // from the start.
        view.SetDwellClock(&clock);
        view.SetDwellDelay(500);
        view.WatchHotSpots(true);
        QSignalSpy chosen(&view, &PanoramaView::HotSpotChosen);
        for (const Step& step : c.steps) {
            const QPoint at(step.value, kCentre.y());
            switch (step.kind) {
                case kMove:
                    QTest::mouseMove(view.Scene(), at);
                    break;
                case kPress:
                    QTest::mousePress(view.Scene(), Qt::LeftButton, {}, at);
                    break;
                case kRelease:
                    QTest::mouseRelease(view.Scene(), Qt::LeftButton, {}, at);
                    break;
                case kWait:
                    // A due alarm runs inside this call, so its choice is already in the spy when
                    // the next step starts.
                    clock.Advance(step.value);
                    break;
                case kTurn:
                    view.PanBy(step.value);
                    break;
                case kUnwatch:
                    view.WatchHotSpots(false);
                    break;
            }
        }
        std::vector<int> ids;
        // The first argument of the signal is the id of the chosen hot spot.
        for (const QList<QVariant>& signal : chosen) ids.push_back(signal.first().toInt());
        EXPECT_EQ(ids, c.chosen) << c.name;
        // A press left over would hold the button in the next case, and a move to where
        // the pointer already is would not count as one.
        QTest::mouseRelease(view.Scene(), Qt::LeftButton, {}, QPoint(kOff, kCentre.y()));
        QTest::mouseMove(view.Scene(), QPoint(1, 1));
    }
}

TEST_F(PanoramaViewTest, TheDelayIsTheTooltipDelayUnlessGiven) {
    PanoramaView view;
    // The style is asked for the value, as the delay differs from one style to another.
    EXPECT_EQ(view.DwellDelay(), view.style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay));
    view.SetDwellDelay(1234);
    EXPECT_EQ(view.DwellDelay(), 1234);
}

TEST_F(PanoramaViewTest, ADamagedPanoramaLeavesTheViewEmptyAndUsable) {
    // Sixty bytes keep the PNG signature and header but cut off the rest. Node 1 and the
    // description are intact, so this shows that one bad picture refuses the whole panorama. The
    // fixture's own view opened it before the cut.
    QFile::resize(m_dir.filePath("node2.png"), 60);
    PanoramaView view;
    QString error;
    EXPECT_FALSE(view.Open(m_description, &error));
    EXPECT_TRUE(error.contains("node2.png")) << error.toStdString();
    EXPECT_FALSE(view.IsOpen());
    EXPECT_EQ(view.Node(), 0);
    EXPECT_TRUE(view.NaturalSize().isEmpty());
    // Without a panorama each point gives 0, the same answer as a place without a hot spot.
    EXPECT_EQ(view.HotSpotAt(QPoint(1, 1)), 0);
    view.PanBy(10);  // nothing to turn, nothing breaks
    view.show();
    EXPECT_FALSE(view.grab().isNull());

    // An open panorama that is closed forgets everything.
    m_view.Close();
    EXPECT_FALSE(m_view.IsOpen());
    EXPECT_TRUE(m_view.NaturalSize().isEmpty());
    // With nothing left to turn, the arrow is disabled as well.
    EXPECT_FALSE(m_view.TurnButton(true)->isEnabled());
}

}  // namespace
}  // namespace platform
