/*
 * Checks the fitted speed scale against a table of results and pass speeds, then the pixel heights
 * that speeds and accuracies get on the chart.
 */
#include "reports/charts/chart_scale.h"

#include <gtest/gtest.h>

namespace reports {
namespace {

std::vector<ChartResult> Speeds(std::initializer_list<int> speeds) {
    std::vector<ChartResult> results;
    for (int speed : speeds) results.push_back({90, speed});
    return results;
}

TEST(SpeedScale, FitsTheResultsAndThePassSpeed) {
    struct Case {
        std::vector<ChartResult> results;
        int passSpeed;
        int bottom;
        int top;
        int step;
    };
    // Each row lists the results, the pass speed, and the expected bottom, top and step. In the
    // row with 10 and 12 the pass speed of 30 lies above both results, and the scale reaches 50.
    const Case kCases[] = {
        {Speeds({18, 31}), 0, 10, 35, 5},    {Speeds({40, 44, 42}), 0, 20, 45, 5},
        {Speeds({10, 160}), 0, 0, 500, 100}, {{}, 0, 0, 25, 5},
        {Speeds({10, 12}), 30, 0, 50, 10},   {Speeds({50, 80}), 0, 35, 85, 10},
        {Speeds({5, 120}), 0, 0, 150, 30},   {Speeds({30, 100}), 0, 5, 105, 20},
        {Speeds({20, 150}), 0, 5, 155, 30},  {Speeds({0, 3}), 0, 0, 25, 5},
    };
    for (const Case& c : kCases) {
        const SpeedScale scale = ComputeSpeedScale(c.results, c.passSpeed);
        EXPECT_EQ(scale.bottom, c.bottom) << c.top;
        EXPECT_EQ(scale.top, c.top);
        EXPECT_EQ(scale.step, c.step) << c.top;
        EXPECT_EQ(scale.span, scale.top - scale.bottom);
    }
}

TEST(SpeedScale, PlacesSpeedsAndAccuraciesOnTheChart) {
    const SpeedScale scale = ComputeSpeedScale(Speeds({18, 31}), 0);
    EXPECT_EQ(SpeedY(10, scale), 215);
    EXPECT_EQ(SpeedY(35, scale), 25);
    // 30 lies 20 above the bottom of a span of 25, and 190 * 20 / 25 is 152.
    EXPECT_EQ(SpeedY(30, scale), 215 - 152);
    EXPECT_EQ(AccuracyY(80), 215);
    EXPECT_EQ(AccuracyY(100), 25);
    // 190 * 15 / 20 is 142.5; cut to 142 it gives 215 - 142 = 73.
    EXPECT_EQ(AccuracyY(95), 73) << "divisions truncate";
}

}  // namespace
}  // namespace reports
