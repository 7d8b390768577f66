// Dialog templates of the reports: the choice of the student report set's sections (Print
// Reports and View Reports), the levels of the skill-check charts, and the output of the
// class reports.
#pragma once

namespace resources {

// Registers the report templates with the dialog registry; safe to call more than once.
void RegisterReportDialogs();

}  // namespace resources
