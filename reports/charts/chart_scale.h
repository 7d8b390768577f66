// The scales of the screen result charts: speeds on a scale fitted to the results, accuracy
// from 80 to 100 per cent, and the heights both give on the chart (y grows downward).
#pragma once

#include <vector>

namespace reports {

// The chart's baseline and the height of its scales, in pixels.
inline constexpr int kChartBaseline = 215;
inline constexpr int kChartScaleHeight = 190;
// Accuracies below this are drawn, labelled and spoken as this.
inline constexpr int kChartLowestAccuracy = 80;

struct ChartResult {
    int accuracy = 0;  // per cent, raised to 80 when lower
    int speed = 0;     // words per minute
};

struct SpeedScale {
    int bottom = 0;
    int top = 0;
    int span = 0;  // top - bottom: 25, 50, 100, 150 or 500
    int step = 0;  // span / 5
};

// The speed scale of the results, held open to the pass speed when that is above 0. With no
// results and no pass speed the scale runs from 0 to 25.
SpeedScale ComputeSpeedScale(const std::vector<ChartResult>& results, int passSpeed);

int SpeedY(int speed, const SpeedScale& scale);
int AccuracyY(int accuracy);

}  // namespace reports
