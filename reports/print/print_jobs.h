// The report jobs by print-job type. Each report is one job routine that writes through the
// report engine; the print cycle runs it to count the pages and once for every page, and a
// text export runs its text twin. Types 5 and 6 print the student report set (type 1) with
// one section; any type without a job prints and previews nothing.
#pragma once

#include <functional>

namespace records {
class CDravimoxDoc;
}

namespace reports {

using ReportJobRoutine = std::function<void()>;

struct ReportJob {
    ReportJobRoutine page;  // printing and preview
    ReportJobRoutine text;  // the save-as-text commands (types 1 and 2)
};

// Registers the job of a type that has a job routine of its own: 1, 2, 3, 4 or 7. A later
// registration replaces an earlier one; false for any other type.
bool RegisterReportJob(int printJobType, ReportJob job);
void ClearReportJobs();

// The routine that prints the type (1, 5 and 6 share type 1's); null when it prints nothing.
const ReportJobRoutine* PageJobFor(int printJobType);
// The record the running job prints from (the printing view's document), set by the print
// cycle before each run of a job; null when the view has none.
records::CDravimoxDoc*& JobRecord();

// A routine that runs once before a print or preview of the type asks for the printer (the
// passage jobs load their file here); false ends the print with nothing printed. Cleared
// with the jobs.
void RegisterReportJobPreparation(int printJobType, std::function<bool()> prepare);
// The preparation of the type's job; null when it has none.
const std::function<bool()>* PrepareJobFor(int printJobType);
// The text twin of type 1 or 2; null for any other.
const ReportJobRoutine* TextJobFor(int printJobType);

}  // namespace reports
