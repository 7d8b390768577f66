// The class status reports: "Class Status by Lesson" (per skill-check level, how many students
// completed the lesson, attempted and passed the check, with medians and averages) and "Class
// Status By Student" (one row per student), printed from the class report figures that Class
// Reports leaves in the class in use. One job writes both sections on a page and, with a
// filler cell wherever a heading spans columns, into a text export whose lines of a section
// all have the same number of TAB-separated cells.
#pragma once

#include <ctime>
#include <functional>
#include <string>

namespace records {
class CStudentRec;
}

namespace reports {

// The time the sections' headers show; the program's clock unless a test sets another.
std::function<time_t()>& ClassStatusClock();

// Print-job type 2: both sections on the page being drawn (and counted in the counting pass).
void PrintClassStatus();
// The same sections into the text export begun with BeginTextReport.
void ExportClassStatus();

// Registers the job and its text twin with the print cycle.
void RegisterClassStatusJob();

// The text of a skill-check or typing-test length code: "1 P", "2 P", "3 P", "E", "1 M" to
// "5 M"; any other code as its number.
std::string ClassStatusLengthText(int code);
// "Last,First", cut to 17 characters and "..." when longer than 19.
std::string ClassStatusNameCell(const std::string& firstName, const std::string& lastName);
// The challenge-level cell: 1 to 3 for the standard levels, the student's own criteria for
// "Set Your Own" ("20 wpm 95%"), any other level as its number.
std::string ClassStatusLevelCell(const records::CStudentRec& student);

}  // namespace reports
