/*
 * Fills a record with known results, places a chart on a page and compares its content, its spoken
 * text and single pixels of a grab with what the results call for. The pass values go into the
 * shared current settings, from which the skill chart reads them, so the fixture resets those
 * settings before each test. Bar and label heights are found with the same scale functions as the
 * painter uses, while x positions are written out from the cell layout.
 */
#include "reports/charts/results_chart.h"

#include <gtest/gtest.h>

#include "reports/charts/chart_support.h"
#include "reports/charts/tests/chart_test_support.h"

namespace reports {
namespace {

using testing::At;
using testing::DarkPixels;
using testing::Grab;
using testing::ResultOf;

constexpr QRgb kSpeedBlue = qRgb(0, 0, 223);
constexpr QRgb kAccuracyGreen = qRgb(0, 238, 112);
constexpr QRgb kSpeedShade = qRgb(216, 232, 248);
constexpr QRgb kAccuracyShade = qRgb(184, 248, 176);
constexpr QRgb kWhite = qRgb(255, 255, 255);

class ResultsChartTest : public ::testing::Test {
  protected:
    // The current settings are shared by all tests, so each starts from fresh ones. Level 2 is the
    // entry that SetPass changes.
    void SetUp() override {
        records::CConfigDoc fresh;
        fresh.CopyTo(records::CurrentSettings());
        records::CurrentSettings().m_currentLevel = 2;
    }
    template <typename Chart>
    Chart* Place(Chart* chart, bool large = false) {
        // The page becomes the chart's owner, so the tests never delete a placed chart.
        chart->setParent(&m_page);
        // The two sizes differ only in height: 280 cuts off the caption area from y 275 to 305,
        // and 310 holds it.
        chart->setGeometry(large ? QRect(55, 129, 496, 310) : QRect(24, 68, 496, 280));
        chart->SetRecord(&m_record);
        return chart;
    }
    // The level in force requires speed and accuracy (or not).
    void SetPass(int speed, int accuracy, bool speedRequired = true, bool accuracyRequired = true) {
        records::ChallengeLevel& level = records::CurrentSettings().m_values.levels[2];
        level.speed = speed;
        level.accuracy = accuracy;
        level.speedRequired = speedRequired;
        level.accuracyRequired = accuracyRequired;
    }

    QWidget m_page;
    records::CDravimoxDoc m_record;
};

TEST_F(ResultsChartTest, TypingTestsAreDrawnOldestFirstWithTheirBarsAndValues) {
    m_record.AddTypingTestResult(ResultOf(18, 96));
    m_record.AddTypingTestResult(ResultOf(31, 75));
    auto* chart = Place(new CTestResultsChart);
    const ResultsChartContent content = chart->Content();
    ASSERT_EQ(content.results.size(), 2u);
    EXPECT_EQ(content.results[0].speed, 18);
    EXPECT_EQ(content.results[1].accuracy, 80) << "75 per cent is drawn as 80";
    // Neither pass value applies to typing tests.
    EXPECT_EQ(content.passSpeed + content.passAccuracy, 0);

    const QImage image = Grab(*chart, "test_results_chart");
    const SpeedScale scale = ComputeSpeedScale(content.results, 0);
    EXPECT_EQ(scale.bottom, 10);
    // x 87 lies inside the first speed bar, 83 to 90. The probes 2 pixels below and above the
    // computed height enclose the bar's top edge.
    EXPECT_EQ(At(image, 87, SpeedY(18, scale) + 2), kSpeedBlue);
    EXPECT_EQ(At(image, 87, SpeedY(18, scale) - 2), kWhite);
    EXPECT_EQ(At(image, 97, AccuracyY(96) + 2), kAccuracyGreen);
    // The second result's bars lie 34 pixels further right, and y 213 is just above the baseline,
    // where even a low bar would show.
    EXPECT_EQ(At(image, 97 + 34, 213), kWhite) << "an accuracy of 80 has no bar";
    EXPECT_EQ(At(image, 87 + 34, SpeedY(31, scale) + 1), kSpeedBlue);
    EXPECT_EQ(At(image, 75, 100), qRgb(0, 0, 0)) << "the chart frame";
    EXPECT_EQ(At(image, 200, 25 + 38), qRgb(0, 0, 0)) << "a grid line";
    EXPECT_GT(DarkPixels(image, Box(76, 246, 109, 274)), 0) << "the first accuracy value";
    EXPECT_EQ(At(image, 65, 5), kSpeedBlue) << "the speed key";
    EXPECT_EQ(At(image, 430, 5), kAccuracyGreen) << "the accuracy key";

    EXPECT_EQ(chart->SpokenText(),
              "Your typing test results are. Result 1, Speed 18 wpm. Accuracy 96 percent. "
              "Result 2, most recent result. Speed 31 wpm. Accuracy 80 percent. ");
}

TEST_F(ResultsChartTest, TheTenthCellReachesTheRightOfTheChart) {
    SetPass(10, 80);
    // The speeds 20 to 29 all pass 10, so every speed cell is shaded, and the last result is the
    // fastest.
    for (int i = 0; i < 10; ++i) m_record.AddSkillCheckResult(0, ResultOf(20 + i, 90));
    auto* chart = Place(new CSkillResultsChart);
    chart->SetLevel(0);
    const QImage image = Grab(*chart, "skill_results_chart_ten");
    EXPECT_EQ(At(image, 384, 218), kSpeedShade);
    EXPECT_EQ(At(image, 417, 218), kSpeedShade) << "the tenth cell runs to x 421";
    EXPECT_EQ(At(image, 419, 230), kSpeedBlue) << "and its best frame with it";
    EXPECT_EQ(At(image, 415, 218), kSpeedShade) << "no cell line at x 415";
    // The ninth cell ends at 75 + 34 * 9 = 381.
    EXPECT_EQ(At(image, 381, 230), qRgb(0, 0, 0)) << "the ninth cell's right line";
}

TEST_F(ResultsChartTest, SkillChecksShadePassesFrameTheBestAndMarkThePassLevels) {
    SetPass(30, 95);
    // The first result passes on accuracy only, the second on speed only and the third on both, so
    // each kind of shading is seen both present and absent.
    m_record.AddSkillCheckResult(4, ResultOf(25, 96));
    m_record.AddSkillCheckResult(4, ResultOf(35, 90));
    m_record.AddSkillCheckResult(4, ResultOf(36, 97));
    auto* chart = Place(new CSkillResultsChart);
    chart->SetLevel(4);
    const ResultsChartContent content = chart->Content();
    EXPECT_EQ(content.passSpeed, 30);
    EXPECT_EQ(content.passAccuracy, 95);
    ASSERT_EQ(content.best, 2);

    const QImage image = Grab(*chart, "skill_results_chart");
    // Cell i starts at 75 + 1 + 34 * i.
    const int cell[] = {76, 110, 144};  // left x of each cell
    // The probe lies inside the frame lines and above the digits, so it sees only the shading. The
    // one at y 271 does the same below the accuracy digits.
    EXPECT_EQ(At(image, cell[0] + 3, 219), kWhite) << "25 wpm does not pass";
    EXPECT_EQ(At(image, cell[0] + 3, 271), kAccuracyShade) << "96 per cent passes";
    EXPECT_EQ(At(image, cell[1] + 3, 219), kSpeedShade);
    EXPECT_EQ(At(image, cell[1] + 3, 271), kWhite);
    EXPECT_EQ(At(image, cell[2] + 1, 230), kSpeedBlue) << "the best speed cell is framed";
    EXPECT_EQ(At(image, cell[2] + 1, 260), kAccuracyGreen) << "the best accuracy cell too";
    EXPECT_EQ(At(image, cell[2] + 3, 219), kSpeedShade);
    EXPECT_EQ(At(image, cell[1] + 1, 230), kSpeedShade) << "other cells are not framed";

    const SpeedScale scale = ComputeSpeedScale(content.results, 30);
    const int passY = SpeedY(30, scale);
    // The box stops at x 45, where the scale's own numbers begin, so only the pass label can
    // darken it.
    EXPECT_GT(DarkPixels(image, Box(0, passY - 5, 45, passY + 5)), 0) << "Pass > at 30 wpm";
    EXPECT_EQ(DarkPixels(image, Box(0, passY + 12, 40, passY + 22)), 0);
    const int accuracyY = AccuracyY(95);
    EXPECT_GT(DarkPixels(image, Box(452, accuracyY - 5, 496, accuracyY + 5)), 0)
        << "< Pass at 95 per cent";
    EXPECT_EQ(image.height(), 280) << "the small chart leaves out the caption below it";

    auto* large = Place(new CSkillResultsChart, true);
    large->SetLevel(4);
    EXPECT_GT(DarkPixels(Grab(*large, "skill_results_chart_large"), Box(75, 276, 415, 305)), 0)
        << "the shading caption";

    EXPECT_EQ(chart->SpokenText(),
              "Pass levels are.  Speed 30 wpm. Accuracy 95 percent. Your skill check results are. "
              "Result 1, Speed 25 wpm. Accuracy 96 percent. Result 2, Speed 35 wpm. Accuracy 90 "
              "percent. Result 3, most recent result. Speed 36 wpm. Accuracy 97 percent. ");
}

TEST_F(ResultsChartTest, APassValueNotRequiredShadesEveryCellAndIsNotMarked) {
    // The level keeps its speed of 30, but as it is not required the content reports 0. A result
    // of 5 wpm is then shaded as passing, and no pass speed is marked or spoken.
    SetPass(30, 95, false, true);
    m_record.AddSkillCheckResult(1, ResultOf(5, 99));
    auto* chart = Place(new CSkillResultsChart);
    chart->SetLevel(1);
    EXPECT_EQ(chart->Content().passSpeed, 0);
    const QImage image = Grab(*chart, "skill_results_chart_no_speed");
    EXPECT_EQ(At(image, 79, 219), kSpeedShade);
    EXPECT_EQ(DarkPixels(image, Box(0, 30, 44, 205)), 0) << "no Pass > label";
    // rfind from position 0 can match only at the start, so this tests how the text begins, with
    // no speed sentence before the accuracy.
    EXPECT_EQ(chart->SpokenText().rfind("Pass levels are.  Accuracy 95 percent. Your", 0), 0u);
}

TEST_F(ResultsChartTest, WithoutResultsOnlyTheAxesCaptionsAndFrameAreDrawn) {
    auto* chart = Place(new CTestResultsChart);
    const SpeedScale scale = ComputeSpeedScale(chart->Content().results, 0);
    EXPECT_EQ(scale.bottom, 0);
    EXPECT_EQ(scale.top, 25);
    const QImage image = Grab(*chart, "test_results_chart_empty");
    // The boxes lie between the grid lines at y 63, 101, 177 and 215 and inside the frame, so an
    // empty chart leaves no dark pixel in them.
    EXPECT_EQ(DarkPixels(image, Box(77, 26, 419, 62)), 0);
    EXPECT_EQ(DarkPixels(image, Box(77, 64, 419, 100)), 0) << "no bars";
    EXPECT_EQ(DarkPixels(image, Box(77, 178, 419, 214)), 0);
    EXPECT_EQ(DarkPixels(image, Box(77, 216, 419, 244)), 0) << "no values";
    EXPECT_GT(DarkPixels(image, Box(0, 215, 75, 275)), 0) << "the captions";
    EXPECT_EQ(chart->SpokenText(), "Your typing test results are. ");

    // A chart that was never given a record has to yield empty content too.
    CTestResultsChart noRecord;
    EXPECT_TRUE(noRecord.Content().results.empty());
}

}  // namespace
}  // namespace reports
