/*
 * Keeps the jobs and preparations by print-job type and finds the routine to run for a type.
 * PageJobFor goes through the dispatch table, which lets several types share one routine. The
 * pointers that the lookups return point into the maps here, so they must not be kept past
 * ClearReportJobs.
 */
#include "reports/print/print_jobs.h"

#include <map>

#include "shell/screens/screen_globals.h"

namespace reports {
namespace {

// The job routine each print-job type runs.
struct Dispatch {
    int printJobType;
    int routine;
};
// The two section types are the entries that run another type's routine.
constexpr Dispatch kDispatch[] = {
    {shell::kPrintJobStudentReports, shell::kPrintJobStudentReports},
    {shell::kPrintJobClassStatus, shell::kPrintJobClassStatus},
    {shell::kPrintJobSkillCheckPassage, shell::kPrintJobSkillCheckPassage},
    {shell::kPrintJobTypingTestPassage, shell::kPrintJobTypingTestPassage},
    {shell::kPrintJobSkillCheckSection, shell::kPrintJobStudentReports},
    {shell::kPrintJobTypingTestSection, shell::kPrintJobStudentReports},
    {shell::kPrintJobFreeTyping, shell::kPrintJobFreeTyping},
};

std::map<int, ReportJob>& Jobs() {
    static std::map<int, ReportJob> jobs;
    return jobs;
}

std::map<int, std::function<bool()>>& Preparations() {
    static std::map<int, std::function<bool()>> preparations;
    return preparations;
}

int RoutineOf(int printJobType) {
    for (const Dispatch& entry : kDispatch)
        if (entry.printJobType == printJobType) return entry.routine;
    return 0;
}

const ReportJob* JobOf(int routine) {
    const auto found = Jobs().find(routine);
    return found == Jobs().end() ? nullptr : &found->second;
}

}  // namespace

bool RegisterReportJob(int printJobType, ReportJob job) {
    // A section type maps to the student report set and not to itself, so it is refused here.
    if (RoutineOf(printJobType) != printJobType) return false;
    Jobs()[printJobType] = std::move(job);
    return true;
}

void ClearReportJobs() {
    Jobs().clear();
    Preparations().clear();
}

records::CDravimoxDoc*& JobRecord() {
    static records::CDravimoxDoc* record = nullptr;
    return record;
}

// A job registered without a page routine also gives null, since calling an empty std::function
// would throw.
const ReportJobRoutine* PageJobFor(int printJobType) {
    const ReportJob* job = JobOf(RoutineOf(printJobType));
    return job && job->page ? &job->page : nullptr;
}

void RegisterReportJobPreparation(int printJobType, std::function<bool()> prepare) {
    Preparations()[printJobType] = std::move(prepare);
}

// The type is looked up as it stands, not through the dispatch table: a preparation for the
// student report set does not run for the section types.
const std::function<bool()>* PrepareJobFor(int printJobType) {
    const auto found = Preparations().find(printJobType);
    return found == Preparations().end() || !found->second ? nullptr : &found->second;
}

const ReportJobRoutine* TextJobFor(int printJobType) {
    if (printJobType != shell::kPrintJobStudentReports &&
        printJobType != shell::kPrintJobClassStatus)
        return nullptr;
    const ReportJob* job = JobOf(printJobType);
    return job && job->text ? &job->text : nullptr;
}

}  // namespace reports
