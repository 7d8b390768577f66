/*
 * Fits a chart's speed axis to the results and the pass speed, then converts speeds and accuracies
 * to heights by linear scaling from the baseline.
 */
#include "reports/charts/chart_scale.h"

#include <algorithm>

namespace reports {

namespace {

// The span for a range of speeds: the first that holds it, else 500.
int SpanFor(int range) {
    constexpr int kSpans[] = {25, 50, 100, 150};
    for (int span : kSpans) {
        if (range < span) return span;
    }
    return 500;
}

}  // namespace

SpeedScale ComputeSpeedScale(const std::vector<ChartResult>& results, int passSpeed) {
    int first = passSpeed > 0 ? passSpeed : (results.empty() ? 0 : results.front().speed);
    int low = first;
    int high = first;
    for (const ChartResult& result : results) {
        low = std::min(low, result.speed);
        high = std::max(high, result.speed);
    }
    // Low and high are widened to multiples of 5 strictly outside them. Speeds from 20 to 40 give
    // 15 and 45, a range of 30 and so a span of 50.
    const int bottomLine = low > 0 ? ((low - 1) / 5) * 5 : low;
    SpeedScale scale;
    scale.top = ((high + 5) / 5) * 5;
    scale.span = SpanFor(scale.top - bottomLine);
    scale.step = scale.span / 5;
    // Raising the top to the span keeps the bottom from going below 0: a top of 45 with span 50
    // becomes 50, and the bottom 0.
    scale.top = std::max(scale.top, scale.span);
    scale.bottom = scale.top - scale.span;
    return scale;
}

int SpeedY(int speed, const SpeedScale& scale) {
    // Multiplying before dividing keeps the fraction that integer division would lose.
    return kChartBaseline + ((scale.bottom - speed) * kChartScaleHeight) / scale.span;
}

int AccuracyY(int accuracy) {
    return kChartBaseline + ((kChartLowestAccuracy - accuracy) * kChartScaleHeight) / 20;
}

}  // namespace reports
