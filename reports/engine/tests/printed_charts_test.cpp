#include "reports/engine/printed_charts.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "reports/engine/report_engine.h"
#include "reports/engine/testing/recording_device.h"
#include "reports/engine/text_export_device.h"

namespace reports {
namespace {

using testing::RecordedOp;
using testing::RecordingDevice;
using Kind = RecordedOp::Kind;

// A landscape page of 300 units per inch: margins 225, 2850, 150, 2325; lines of 50.
constexpr testing::RecordingMetrics kLandscape{300, 3150, 2400, 30, 50};
constexpr int kBottomMargin = 2325;
// A chart started at the top margin: plot from 300 to 1500, four columns from 637 on, each
// 4 x 121 wide.
constexpr int kPlotBottom = 1500;
constexpr int kX0 = 637;
constexpr int kQuarter = 121;

struct Fixture {
    std::vector<int> speeds{20, 30, 40, 0};
    std::vector<int> accuracies{72, 96, 90, 0};
    std::vector<std::string> labels{"01/02", "01/09", "01/16", ""};

    ChartValues Values(bool table = true) {
        ChartValues values;
        values.columns = 4;
        values.speedCaption = "Speed";
        values.speeds = speeds;
        values.top = 40;
        values.low = 20;
        values.passSpeed = 25;
        values.accuracyCaption = "Accuracy";
        values.passAccuracy = 92;
        values.accuracies = accuracies;
        values.valueTable = table;
        return values;
    }
};

const RecordedOp* FindText(const RecordingDevice& page, const std::string& text) {
    for (const RecordedOp& op : page.Ops())
        if (op.kind == Kind::kText && op.text == text) return &op;
    return nullptr;
}

std::vector<ReportRect> FramesIn(const RecordingDevice& page, QRgb colour) {
    std::vector<ReportRect> frames;
    for (const RecordedOp& op : page.OpsOf(Kind::kFrame))
        if (op.penColour == colour) frames.push_back(op.rect);
    return frames;
}

TEST(PrintedChartsTest, TheSpeedAxisFitsTheSpeedsAndThePassSpeed) {
    const struct {
        int top, low, pass;
        ChartSpeedAxis axis;
    } kCases[] = {
        {40, 20, 25, {50, 10, 0}},    // t = 25: step 10, top raised to 50
        {44, 42, 0, {45, 5, 20}},     // t = 5: step 5, top stays 45
        {160, 0, 0, {160, 35, -15}},  // t = 160: step 35, the bottom below 0
        {150, 0, 0, {150, 35, -25}},
        {30, 28, 0, {30, 5, 5}},
        {40, 30, 10, {50, 10, 0}},   // a pass speed below the speeds lowers the bottom
        {20, 10, 70, {100, 20, 0}},  // and one above them raises the top
        {3, 1, 0, {25, 5, 0}},
        {99, 0, 0, {150, 30, 0}},  // t = 100: step 30, top raised to 150
    };
    for (const auto& c : kCases) {
        EXPECT_EQ(ComputeChartSpeedAxis(c.top, c.low, c.pass), c.axis)
            << c.top << " " << c.low << " " << c.pass;
    }
}

TEST(PrintedChartsTest, BarsAndBoxesStandOnTheirAxesAndShowTheValuesAsTheyCame) {
    RecordingDevice page(kLandscape);
    ReportPageSetup(0, 1, 1, page);
    Fixture data;
    DrawChartByDate(data.Values(), data.labels, 2);

    // Speed 20 on the 0..50 axis: 24 units a word per minute.
    const std::vector<RecordedOp> boxes = page.OpsOf(Kind::kBox);
    const auto box = [&](const ReportRect& rect) {
        return std::find_if(boxes.begin(), boxes.end(),
                            [&](const RecordedOp& op) { return op.rect == rect; });
    };
    const auto bar = box({kX0 + kQuarter, kPlotBottom - 480, kX0 + 2 * kQuarter, kPlotBottom - 3});
    ASSERT_NE(bar, boxes.end());
    EXPECT_EQ(bar->fillColour, kReportBlack);
    EXPECT_EQ(bar->penWidth, 5);
    // Accuracy 72 is drawn at the 80 line; 96 four fifths up the plot.
    ASSERT_NE(box({kX0 + 2 * kQuarter, kPlotBottom, kX0 + 3 * kQuarter, kPlotBottom - 3}),
              boxes.end());
    const int c1 = kX0 + 4 * kQuarter;
    const auto accuracy =
        box({c1 + 2 * kQuarter, kPlotBottom - 960, c1 + 3 * kQuarter, kPlotBottom - 3});
    ASSERT_NE(accuracy, boxes.end());
    EXPECT_EQ(accuracy->fillColour, kReportWhite);
    EXPECT_EQ(accuracy->penWidth, 3);
    // The column without a result still has its box at the 80 line (and no bar: speed 0).
    const int c3 = kX0 + 12 * kQuarter;
    EXPECT_NE(box({c3 + 2 * kQuarter, kPlotBottom, c3 + 3 * kQuarter, kPlotBottom - 3}),
              boxes.end());
    EXPECT_NE(box({c3 + kQuarter, kPlotBottom, c3 + 2 * kQuarter, kPlotBottom - 3}), boxes.end());
    EXPECT_EQ(data.accuracies, (std::vector<int>{80, 96, 90, 80})) << "clamped for the caller";

    // The axis labels and the pass marks.
    for (const char* label :
         {"0", "10", "20", "30", "40", "50", "80", "84", "88", "92", "96", "100"})
        EXPECT_NE(FindText(page, label), nullptr) << label;
    const RecordedOp* passSpeed = FindText(page, "Pass>");
    ASSERT_NE(passSpeed, nullptr);
    EXPECT_EQ(passSpeed->rect.left, kX0 - 262);
    EXPECT_EQ(passSpeed->rect.top, kPlotBottom - 25 * 24 - 18);
    const RecordedOp* passAccuracy = FindText(page, "<Pass");
    ASSERT_NE(passAccuracy, nullptr);
    EXPECT_EQ(passAccuracy->rect.left, kX0 + 16 * kQuarter + 262 - 5 * 30);

    // The value table: 72 as it came, "--" for the column without a result.
    std::vector<std::string> texts = page.Texts();
    const auto after = std::find(texts.begin(), texts.end(), "01/02");
    ASSERT_NE(after, texts.end());
    EXPECT_EQ(std::vector<std::string>(after, texts.end()),
              (std::vector<std::string>{"01/02", "01/09", "01/16", "", "Speed", "Accuracy", "20",
                                        "72", "30", "96", "40", "90", "--", "--"}));
    EXPECT_EQ(Report().currentY, kBottomMargin);
}

TEST(PrintedChartsTest, TheReportedColumnIsFramedBlackAndPassingValuesGrey) {
    // Cells of the speed row from 1663 to 1787 and the accuracy row from 1788 to 1912; each
    // frame starts 3 / 100 inch and one unit inside its cell.
    const auto frame = [](int column, int rowTop, int rowBottom) {
        const int left = kX0 + 4 * kQuarter * column;
        return ReportRect{left + 10, rowTop + 10, left + 4 * kQuarter - 10, rowBottom - 10};
    };
    const ReportRect speed1 = frame(1, 1663, 1787);
    const ReportRect speed2 = frame(2, 1663, 1787);
    const ReportRect accuracy1 = frame(1, 1788, 1912);
    const ReportRect accuracy2 = frame(2, 1788, 1912);
    RecordingDevice page(kLandscape);
    ReportPageSetup(0, 1, 1, page);
    Fixture data;
    DrawChartByDate(data.Values(), data.labels, 2);
    // Three nested frames each at 300 units per inch: the first one is compared.
    const auto firsts = [](const std::vector<ReportRect>& frames) {
        std::vector<ReportRect> kept;
        for (size_t i = 0; i < frames.size(); i += 3) kept.push_back(frames[i]);
        return kept;
    };
    EXPECT_EQ(firsts(FramesIn(page, kReportBlack)), (std::vector<ReportRect>{speed2, accuracy2}));
    EXPECT_EQ(firsts(FramesIn(page, kReportGrey)), (std::vector<ReportRect>{speed1, accuracy1}));
    EXPECT_EQ(FramesIn(page, kReportBlack).size(), 6u);

    // By level: never black; grey only with the pass frames asked for.
    for (const int passFrames : {0, 1}) {
        page.Clear();
        ReportPageSetup(0, 1, 1, page);
        Fixture levels;
        DrawChartByLevel(levels.Values(), passFrames);
        EXPECT_TRUE(FramesIn(page, kReportBlack).empty());
        EXPECT_EQ(firsts(FramesIn(page, kReportGrey)),
                  passFrames ? (std::vector<ReportRect>{speed1, accuracy1, speed2})
                             : std::vector<ReportRect>{});
    }
}

TEST(PrintedChartsTest, ATextExportWritesThreeRowsEndingWithAnEmptyItem) {
    Fixture data;
    TextExportDevice file;
    BeginTextReport(file);
    DrawChartByDate(data.Values(false), data.labels, 2);
    EXPECT_EQ(file.Text(),
              "Date\t01/02\t01/09\t01/16\t\t\r\n"
              "Speed\t20\t30\t40\t--\t\r\n"
              "Accuracy\t72\t96\t90\t--\t\r\n");

    TextExportDevice levels;
    BeginTextReport(levels);
    std::vector<int> speeds(12, 30);
    std::vector<int> accuracies(12, 95);
    ChartValues values;
    values.columns = 12;
    values.speedCaption = "wpm";
    values.speeds = speeds;
    values.top = 30;
    values.low = 30;
    values.accuracyCaption = "%";
    values.accuracies = accuracies;
    DrawChartByLevel(values, 1);
    EXPECT_EQ(levels.Text().substr(0, levels.Text().find("\r\n") + 2),
              "Level\t1\t2\t3\t4\t5\t6\t7\t8\t9\tN1\tN2\tN3\t\r\n");
}

TEST(PrintedChartsTest, AChartEndsAtTheBottomMarginInEveryPass) {
    for (const int drawn : {0, 1, 2}) {
        RecordingDevice page(kLandscape);
        ReportPageSetup(0, drawn, 1, page);
        Fixture data;
        DrawChartByDate(data.Values(), data.labels, -1);
        EXPECT_EQ(page.Ops().empty(), drawn != 1) << drawn;
        EXPECT_EQ(Report().currentY, kBottomMargin);
        ReportWriteText("after", {225, 0, 2850, 0}, kAlignLeft, kLineEnd);
        EXPECT_EQ(Report().pageCounter, 2) << "the next item starts a new page";
        EXPECT_EQ(FindText(page, "after") != nullptr, drawn == 2);
    }
}

}  // namespace
}  // namespace reports
