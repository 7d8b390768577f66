// The printed progress charts of the report engine: a student's results as a bar chart on a
// page, or three rows of a text export. Speed is a black bar on a words-per-minute axis at
// the left, accuracy an outlined box on a fixed 80 to 100 per cent axis at the right; the pass
// levels are marked, and a table of the values can stand under the chart.
//
// On a page a chart is drawn only on the page being drawn and starts where the caller is (the
// caller starts it where its height fits); in a text export its rows are always written. In
// every case it ends with current y at the bottom margin, so the next item starts a new page.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace reports {

// The speed axis: five intervals of step from bottom (top - 5 x step, possibly below 0) to top.
struct ChartSpeedAxis {
    int top = 0;
    int step = 0;
    int bottom = 0;

    bool operator==(const ChartSpeedAxis&) const = default;
};
// From the largest and smallest speed shown, held open to the pass speed when it is above 0.
ChartSpeedAxis ComputeChartSpeedAxis(int top, int low, int passSpeed);

// What both charts are given. Columns without a result carry accuracy 0. The accuracies are
// clamped to 80..100 in the caller's array (the boxes stand at the clamped values); the value
// table and the text rows show the values as they came.
struct ChartValues {
    int columns = 1;
    std::string_view speedCaption;
    std::span<const int> speeds;
    int top = 0;
    int low = 0;
    int passSpeed = 0;  // 0 or less: none
    std::string_view accuracyCaption;
    int passAccuracy = 0;  // 0 or less: none
    std::span<int> accuracies;
    bool valueTable = false;
};

// Up to ten results in the order they were made, labelled by date; the reported result
// (reportedColumn, -1 none) is framed in black in the value table, passing values in grey.
void DrawChartByDate(const ChartValues& values, std::span<const std::string> labels,
                     int reportedColumn);
// One column per skill-check level (1 to 9, and N1 to N3 for the last three of more than ten);
// passing values are framed in grey when passFrames is not 0.
void DrawChartByLevel(const ChartValues& values, int passFrames);

}  // namespace reports
