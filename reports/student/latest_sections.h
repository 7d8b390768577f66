// The sections of a student's report about the latest skill check and the typing tests. Each
// writes its section after the header, which the frame has written with the title font
// selected; it selects the body font itself where it needs it. In a text export (the run's
// textExport) it writes the export's form of the section.
#pragma once

#include "reports/student/report_values.h"

namespace reports {

void WriteSkillCheckLatestSection(const StudentReportRun& run);  // section 2
void WriteTypingTestTableSection(const StudentReportRun& run);   // section 3
void WriteTypingTestChartSection(const StudentReportRun& run);   // section 4
void WriteTypingTestLatestSection(const StudentReportRun& run);  // section 5

}  // namespace reports
