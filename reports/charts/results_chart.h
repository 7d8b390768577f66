// The result charts of the typing-test and skill-check report pages: for each of the last ten
// results a speed bar and an accuracy bar over a table of their values, speed on a scale
// fitted to the results (and the pass speed), accuracy from 80 to 100 per cent. The
// skill-check chart shades the cells of passing values, frames the best result and marks the
// pass levels of the challenge level in force. Both read the record when they paint and speak
// their content on a right click.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/window.h"
#include "reports/charts/chart_scale.h"

namespace records {
class CDravimoxDoc;
}

namespace reports {

// What a result chart shows.
struct ResultsChartContent {
    std::vector<ChartResult> results;  // oldest first, at most 10
    int passSpeed = 0;                 // 0: no pass speed
    int passAccuracy = 0;              // 0: no pass accuracy
    int best = -1;                     // the best result's index, -1 none
};

// Spoken as "Result n, ... Speed s wpm. Accuracy a percent. " for each result.
std::string ResultSentences(const std::vector<ChartResult>& results);

class ResultsChart : public platform::Window {
  public:
    // The record whose results are drawn (none: no results).
    void SetRecord(const records::CDravimoxDoc* record);

    virtual ResultsChartContent Content() const = 0;
    virtual std::string SpokenText() const = 0;

  protected:
    explicit ResultsChart(bool shadesPasses);
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

    const records::CDravimoxDoc* m_record = nullptr;

  private:
    bool m_shadesPasses;
};

// The record's typing-test results.
class CTestResultsChart : public ResultsChart {
  public:
    CTestResultsChart() : ResultsChart(false) {}
    ResultsChartContent Content() const override;
    std::string SpokenText() const override;
};

// The results of one skill-check level with the pass levels of the challenge level in force.
class CSkillResultsChart : public ResultsChart {
  public:
    CSkillResultsChart() : ResultsChart(true) {}
    // The skill-check level whose results are drawn.
    void SetLevel(int level);
    ResultsChartContent Content() const override;
    std::string SpokenText() const override;

  private:
    int m_level = 0;
};

}  // namespace reports
