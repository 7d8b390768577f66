// The student report set: up to seven sections made from the open record (the progress
// report, the skill checks' overall performance, the latest skill check, the typing tests'
// table, chart and latest result, and one chart per chosen skill-check level), printed and
// previewed as print-job type 1 (5 and 6 print one section of it), or saved as text.
//
// The sections run in the order 0, 1, 6, 2, 3, 4, 5 of the section flags; a page break
// follows a section whenever a later one is switched on. A run reads the record and the
// settings in force and changes neither: the levels' pass flags are refreshed in memory only.
#pragma once

#include <ctime>
#include <functional>

namespace reports {

// The device job of types 1, 5 and 6: the sections chosen in g_reportSections, the skill-check
// level charts those chosen in g_levelChartChoice, from the print cycle's record. Nothing in a
// text export or without a record.
void PrintStudentReports();
// The text twin: every section whose data exist, whatever the flags say; page breaks follow
// the flags the last print or preview left.
void ExportStudentReportText();

// Registers the device job and its text twin as print-job type 1.
void RegisterStudentReports();

// The clock a report takes its time from once, when a run starts (the system clock unless a
// test sets another).
std::function<time_t()>& StudentReportClock();

}  // namespace reports
