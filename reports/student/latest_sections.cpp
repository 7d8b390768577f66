#include "reports/student/latest_sections.h"

namespace reports {

void WriteSkillCheckLatestSection(const StudentReportRun&) {}
void WriteTypingTestTableSection(const StudentReportRun&) {}
void WriteTypingTestChartSection(const StudentReportRun&) {}
void WriteTypingTestLatestSection(const StudentReportRun&) {}

}  // namespace reports
