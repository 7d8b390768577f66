/*
 * Turns the speeds and accuracies of a series of results into a bar chart on a page or into
 * tab-separated rows of a text export. Both public chart functions pack their labels and framing
 * rules into a ChartRequest and hand it to DrawChart, which copies the values, clamps the
 * accuracies and picks the speed axis. On the page being drawn it then works out one Geometry,
 * from which the axes, columns, pass marks and value table take their positions, so they line up.
 * All output goes through the report engine and its shared context, which must already be set up
 * for a device.
 */
#include "reports/engine/printed_charts.h"

#include <algorithm>
#include <vector>

#include "reports/engine/report_engine.h"
#include "resources/ids/strings.h"
#include "shell/utility/texts.h"

namespace reports {
namespace {

constexpr int kAccuracyFloor = 80;
constexpr int kAccuracyCeiling = 100;

// Step and least top of the speed axis by the span it must show.
struct AxisStep {
    int spanBelow;  // the row holds spans below this one
    int step;
    int leastTop;
};
// The rows are tried from the top, so the spans must rise. In each row but the last, five steps
// make up spanBelow, so the axis is longer than any span the row accepts. The 0 in the last row
// means no limit.
constexpr AxisStep kAxisSteps[] = {
    {25, 5, 25}, {50, 10, 50}, {100, 20, 100}, {150, 30, 150}, {0, 35, 150},
};

struct ChartRequest {
    const ChartValues& values;
    int firstTextItem;  // the string of the first item of the text rows' first line
    std::vector<std::string> labels;
    int reportedColumn;  // framed black; -1 none
    bool passFrames;
};

std::string Number(int value) { return shell::NumberToText(value); }

// The speed copy of a column, or "--" where the column has no result.
std::string SpeedCell(int speed, int accuracy) {
    // Accuracy 0 marks a column without a result whatever its speed is; a negative speed gives the
    // same text even with an accuracy.
    return accuracy != 0 && speed >= 0 ? Number(speed) : shell::LoadPlainString(kIdsChartNoValue);
}

std::string AccuracyCell(int accuracy) {
    return accuracy != 0 ? Number(accuracy) : shell::LoadPlainString(kIdsChartNoValue);
}

void WriteTextRows(const ChartRequest& request, const std::vector<int>& speeds,
                   const std::vector<int>& accuracies) {
    const ChartValues& values = request.values;
    const auto row = [](std::string_view first, auto&& cell, int count) {
        // Each cell ends with a tab and the empty last item ends the line, so a row with the
        // values 40 and 50 is the caption, tab, 40, tab, 50, tab, CR LF. The empty rectangles do
        // no harm, as a text export ignores positions.
        ReportWriteText(first, {}, kAlignLeft, kLineMore);
        for (int i = 0; i < count; ++i) ReportWriteText(cell(i), {}, kAlignLeft, kLineMore);
        ReportWriteText("", {}, kAlignLeft, kLineEnd);
    };
    const int n = static_cast<int>(speeds.size());
    row(
        shell::LoadPlainString(request.firstTextItem),
        [&](int i) { return request.labels[static_cast<size_t>(i)]; }, n);
    row(
        values.speedCaption,
        [&](int i) {
            return SpeedCell(speeds[static_cast<size_t>(i)], accuracies[static_cast<size_t>(i)]);
        },
        n);
    row(
        values.accuracyCaption,
        [&](int i) { return AccuracyCell(accuracies[static_cast<size_t>(i)]); }, n);
}

// The chart's geometry on the page (L units per inch).
struct Geometry {
    int perInch = 0;
    int x0 = 0;
    int x1 = 0;
    int top = 0;      // plot top
    int bottom = 0;   // plot bottom, the axis line
    int quarter = 0;  // a quarter of a column's slot

    // A slot is four quarters wide: one empty, one for the speed bar, one for the accuracy box and
    // one empty. ColumnLeft(i + 1) is therefore also the right edge of column i, and for the
    // number of columns it is x1.
    int ColumnLeft(int i) const { return x0 + 4 * quarter * i; }
};

void DrawAxes(const Geometry& g, const ChartSpeedAxis& axis, const ChartValues& values) {
    const int L = g.perInch;
    DrawReportLine(g.x0, g.top, g.x0, g.bottom, L / 30);
    DrawReportLine(g.x0, g.bottom, g.x1, g.bottom, L / 30);
    DrawReportLine(g.x1, g.top, g.x1, g.bottom, L / 30);
    ReportDrawText(Number(axis.bottom), {g.x0 - 3 * L / 8, g.bottom - L / 8, g.x0, g.bottom},
                   kAlignCentre);
    ReportDrawText(Number(kAccuracyFloor), {g.x1, g.bottom - L / 8, g.x1 + 3 * L / 8, g.bottom},
                   kAlignCentre);
    int y5 = g.bottom;
    for (int k = 1; k <= 5; ++k) {
        // The plot is 4 inches high and has five intervals. At 600 units per inch they are 480
        // units each, and the fifth line falls on the plot top.
        const int y = g.bottom - k * (4 * L / 5);
        // Counts down from the top label: with top 50 and step 10 the labels are 10, 20, 30, 40
        // and 50, above the 0 at the axis line. The accuracy labels beside them go from 84 to 100.
        ReportDrawText(Number(axis.top - (5 - k) * axis.step),
                       {g.x0 - 3 * L / 8, y - L / 16, g.x0, y + L / 16}, kAlignCentre);
        ReportDrawText(Number(kAccuracyFloor + 4 * k),
                       {g.x1, y - L / 16, g.x1 + 3 * L / 8, y + L / 16}, kAlignCentre);
        DrawReportLine(g.x0, y, g.x1, y, L / 100);
        y5 = y;
    }
    ReportDrawText(values.speedCaption, {g.x0 - L / 4, y5 - L / 4, g.x0 + L / 4, y5}, kAlignCentre);
    ReportDrawText(values.accuracyCaption, {g.x1, y5 - L / 4, g.x1 + L / 4, y5}, kAlignCentre);
}

void DrawColumns(const Geometry& g, const ChartSpeedAxis& axis, const std::vector<int>& speeds,
                 std::span<const int> clamped) {
    const int L = g.perInch;
    const int G = g.quarter;
    for (size_t i = 0; i < speeds.size(); ++i) {
        const int c = g.ColumnLeft(static_cast<int>(i));
        const int speed = speeds[i];
        // Five steps take up the 4 inches, so with 600 units per inch, bottom 0 and step 10 a
        // speed of 35 gives 35 * 2400 / 50 = 1680 units. Multiplying first keeps the integer
        // division from losing height. A speed of 0 or less gets height 0.
        const int bar = speed > 0 ? (speed - axis.bottom) * 4 * L / (5 * axis.step) : 0;
        FillReportBox(c + G, g.bottom - bar, c + 2 * G, g.bottom - L / 100, kReportBlack);
        // The 20 points from 80 to 100 fill the plot, so 90 stands at half height. The clamped
        // accuracy keeps the box from reaching below the axis or above the plot.
        const int box = (clamped[i] - kAccuracyFloor) * 4 * L / 20;
        DrawReportBox(c + 2 * G, g.bottom - box, c + 3 * G, g.bottom - L / 100, L / 100,
                      kReportBlack);
    }
}

void DrawPassMarks(const Geometry& g, const ChartSpeedAxis& axis, const ChartValues& values) {
    const int L = g.perInch;
    if (values.passSpeed > 0) {
        // The same scale as the bars, so a bar that just reaches the pass speed ends level with
        // this text.
        const int y = g.bottom - (values.passSpeed - axis.bottom) * 4 * L / (5 * axis.step);
        ReportDrawText(shell::LoadPlainString(kIdsChartPrintedPassSpeed),
                       {g.x0 - 7 * L / 8, y - L / 16, g.x0 - 3 * L / 8, y + L / 16}, kAlignLeft);
    }
    if (values.passAccuracy > 0) {
        const int y = g.bottom - (values.passAccuracy - kAccuracyFloor) * 4 * L / 20;
        ReportDrawText(shell::LoadPlainString(kIdsChartPrintedPassAccuracy),
                       {g.x1 + 3 * L / 8, y - L / 16, g.x1 + 7 * L / 8, y + L / 16}, kAlignRight);
    }
}

// A cell of the value table with its text, moved down by an eighth of an inch.
void Cell(const ReportRect& cell, std::string_view text, int alignment, int textShift = 0) {
    const int L = Report().unitsPerInch;
    // The box is filled white as it is drawn, so it has to come before the text it would otherwise
    // cover.
    DrawReportBox(cell.left, cell.top, cell.right, cell.bottom, L / 80, kReportBlack);
    ReportDrawText(
        text,
        {cell.left + textShift, cell.top + L / 8, cell.right + textShift, cell.bottom + L / 8},
        alignment);
}

void FrameCell(const ReportRect& cell, QRgb colour) {
    const int inset = 3 * Report().unitsPerInch / 100;
    FrameReportBox(cell.left + inset, cell.top + inset, cell.right - inset, cell.bottom - inset,
                   colour);
}

// The frame a value's cell gets: black for the reported column, grey for a passing value.
void FrameValue(const ChartRequest& request, const ReportRect& cell, int column, int value,
                int pass) {
    // The reported column is tested first: its cells are black even when their values pass, and
    // also when they do not.
    if (column == request.reportedColumn) {
        FrameCell(cell, kReportBlack);
    } else if (request.passFrames && pass > 0 && value >= pass) {
        FrameCell(cell, kReportGrey);
    }
}

void DrawValueTable(const ChartRequest& request, const Geometry& g, const std::vector<int>& speeds,
                    const std::vector<int>& accuracies) {
    const ChartValues& values = request.values;
    const int L = g.perInch;
    // The text starts an eighth of an inch below the cell's top, so the extra quarter inch leaves
    // the same eighth under it.
    const int h = Report().lineHeight + L / 4;
    const int r1 = g.bottom + L / 8;
    const int r2 = r1 + h;
    const int r3 = r2 + h;
    const int n = static_cast<int>(speeds.size());
    for (int i = 0; i < n; ++i) {
        const int c = g.ColumnLeft(i);
        Cell({c, r1, g.ColumnLeft(i + 1), r1 + h}, request.labels[static_cast<size_t>(i)],
             kAlignCentre);
    }
    const ReportRect speedCaption{g.x0 - 10 * L / 8, r2, g.x0, r2 + h};
    // The shift leaves room for the key to the chart, a black or an outlined bar at the left of
    // the caption. The text starts 1/32 inch to the right of that bar.
    Cell(speedCaption, values.speedCaption, kAlignLeft, 7 * L / 32);
    FillReportBox(g.x0 - 19 * L / 16, r2 + L / 8, g.x0 - 17 * L / 16, r2 + 5 * L / 16,
                  kReportBlack);
    const ReportRect accuracyCaption{g.x0 - 10 * L / 8, r3, g.x0, r3 + h};
    Cell(accuracyCaption, values.accuracyCaption, kAlignLeft, 7 * L / 32);
    DrawReportBox(g.x0 - 19 * L / 16, r3 + L / 8, g.x0 - 17 * L / 16, r3 + 5 * L / 16, 1,
                  kReportBlack);
    for (int i = 0; i < n; ++i) {
        const size_t at = static_cast<size_t>(i);
        const int left = g.ColumnLeft(i);
        const int right = g.ColumnLeft(i + 1);
        const ReportRect speedCell{left, r2 + 1, right, r2 + h};
        Cell(speedCell, SpeedCell(speeds[at], accuracies[at]), kAlignCentre);
        FrameValue(request, speedCell, i, speeds[at], values.passSpeed);
        const ReportRect accuracyCell{left, r3 + 1, right, r3 + h};
        Cell(accuracyCell, AccuracyCell(accuracies[at]), kAlignCentre);
        FrameValue(request, accuracyCell, i, accuracies[at], values.passAccuracy);
    }
}

void DrawChart(const ChartRequest& request) {
    ReportContext& report = Report();
    if (!report.device) return;
    const ChartValues& values = request.values;
    // Never more columns than the arrays hold.
    const size_t columns =
        std::min({static_cast<size_t>(std::max(values.columns, 1)), values.speeds.size(),
                  values.accuracies.size(), request.labels.size()});
    // Both copies must be made before the clamping below. Otherwise the table would show 80 for an
    // accuracy of 72, and also for the 0 that should appear as no value.
    const std::vector<int> speeds(values.speeds.begin(), values.speeds.begin() + columns);
    const std::vector<int> accuracies(values.accuracies.begin(),
                                      values.accuracies.begin() + columns);
    // This writes to the caller's array in each pass and also for a text export, so an array that
    // is passed again no longer holds its zeros.
    for (size_t i = 0; i < columns; ++i)
        values.accuracies[i] = std::clamp(values.accuracies[i], kAccuracyFloor, kAccuracyCeiling);
    const ChartSpeedAxis axis = ComputeChartSpeedAxis(values.top, values.low, values.passSpeed);

    if (report.TextMode()) {
        WriteTextRows(request, speeds, accuracies);
    } else if (report.OnPageBeingDrawn() && columns > 0) {
        const int L = report.unitsPerInch;
        const int n = static_cast<int>(columns);
        Geometry g;
        g.perInch = L;
        // The space left of the axis holds the axis labels and the pass speed text, and below the
        // chart the caption cells, which are 10/8 inch wide.
        g.x0 = report.leftMargin + 11 * L / 8;
        g.top = report.currentY + L / 2;
        g.bottom = g.top + 4 * L;
        // The width of 6.5 inches is rounded down to a multiple of four quarters per column, so
        // that the last slot ends exactly on the right axis. With 600 units per inch and 7
        // columns, 3900 becomes 139 * 28 = 3892 and a quarter is 139.
        const int width = ((13 * L / 2) / (4 * n)) * 4 * n;
        g.x1 = g.x0 + width;
        g.quarter = width / (4 * n);
        DrawAxes(g, axis, values);
        report.currentY = g.bottom;
        DrawColumns(g, axis, speeds, values.accuracies.first(columns));
        DrawPassMarks(g, axis, values);
        report.currentY = g.bottom + L / 2;
        if (values.valueTable) DrawValueTable(request, g, speeds, accuracies);
    }
    // Done on pages that are not drawn too, so every pass counts the same pages. Any item with a
    // height then no longer fits and moves to the next page.
    report.currentY = report.bottomMargin;
}

}  // namespace

ChartSpeedAxis ComputeChartSpeedAxis(int top, int low, int passSpeed) {
    if (passSpeed > 0) {
        // With low no larger than top, the pass speed can lie outside at one end only, so at most
        // one of them moves.
        if (low > passSpeed) {
            low = passSpeed;
        } else if (top < passSpeed) {
            top = passSpeed;
        }
    }
    // Rounds up to a multiple of 5, and the next line takes the low end down to a multiple below
    // it: 42 and 18 become 45 and 15, a span of 30. The second row then gives step 10 and an axis
    // from 0 to 50.
    top = ((top + 4) / 5) * 5;
    const int span = top - ((low - 1) / 5) * 5;
    for (const AxisStep& row : kAxisSteps) {
        if (row.spanBelow != 0 && span >= row.spanBelow) continue;
        const int shownTop = std::max(top, row.leastTop);
        // A top of 150 with a low of 1 has a span of 150 and reaches the last row, where five
        // steps of 35 put the bottom at -25.
        return ChartSpeedAxis{shownTop, row.step, shownTop - 5 * row.step};
    }
    return {};
}

void DrawChartByDate(const ChartValues& values, std::span<const std::string> labels,
                     int reportedColumn) {
    DrawChart(ChartRequest{values, kIdsChartDateItem,
                           std::vector<std::string>(labels.begin(), labels.end()), reportedColumn,
                           true});
}

void DrawChartByLevel(const ChartValues& values, int passFrames) {
    const int n = std::max(values.columns, 1);
    std::vector<std::string> labels;
    for (int i = 0; i < n; ++i) {
        // With 12 columns the indexes 9, 10 and 11 become N1, N2 and N3; with ten or fewer all are
        // plain numbers.
        labels.push_back(n > 10 && i >= n - 3 ? "N" + Number(i + 1 - 9) : Number(i + 1));
    }
    DrawChart(ChartRequest{values, kIdsChartLevelItem, std::move(labels), -1, passFrames != 0});
}

}  // namespace reports
