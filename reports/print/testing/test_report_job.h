// A report job for tests and benchmarks that uses every operation of the report engine and
// both printed charts over several pages: a section of text items (tab-separated, glued,
// wrapped, with skips, rules and boxes), a section with the chart by date, a section with the
// chart by level, and a long list that runs over as many pages as asked for.
#pragma once

#include <string>
#include <vector>

namespace reports::testing {

struct TestJobShape {
    int listLines = 60;  // lines of the long list at the end
};

// Where the last run put its charts: the page and the current y each chart started at.
struct ChartPlace {
    int page = 0;
    int top = 0;
};
struct TestJobLayout {
    ChartPlace byDate;
    ChartPlace byLevel;
};

// The values the charts show.
inline const std::vector<int> kDateSpeeds{22, 25, 28, 31, 0, 35, 38, 0, 41, 44};
inline const std::vector<int> kDateAccuracies{91, 72, 95, 0, 0, 97, 93, 0, 99, 96};
inline constexpr int kDatePassSpeed = 30;
inline constexpr int kDatePassAccuracy = 94;
inline constexpr int kDateReportedColumn = 8;
inline const std::vector<int> kLevelSpeeds{18, 24, 27, 30, 33, 0, 0, 0, 0, 26, 0, 0};
inline const std::vector<int> kLevelAccuracies{96, 94, 90, 98, 85, 0, 0, 0, 0, 92, 0, 0};

// Runs the job in the pass or export the engine is set up for.
void RunTestReportJob(const TestJobShape& shape = {});
const TestJobLayout& LastTestJobLayout();

}  // namespace reports::testing
