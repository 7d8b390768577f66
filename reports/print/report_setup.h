// Puts the reports in place: the report dialogs' templates and, on every main view, the print
// cycle with the report commands. The program calls it once at start-up, after making the
// application object; the report jobs register themselves by print-job type (print_jobs.h).
#pragma once

namespace reports {

void RegisterReports();

}  // namespace reports
