/*
 * Registers the report dialogs and jobs, and has a print cycle made for each view through an
 * installer.
 */
#include "reports/print/report_setup.h"

#include "reports/print/passage_jobs.h"
#include "reports/print/print_cycle.h"
#include "resources/dialogs/report_dialogs.h"
#include "shell/app/dravimox_view.h"
#ifdef DRAVIMOX_HAVE_STUDENT_REPORTS
#include "reports/student/student_report.h"
#endif

namespace reports {

void RegisterReports() {
    resources::RegisterReportDialogs();
    RegisterPassageJobs();
#ifdef DRAVIMOX_HAVE_STUDENT_REPORTS
    RegisterStudentReports();
#endif
    // A second call registers dialogs and jobs again, but a second installer would give a view two
    // cycles.
    static bool installed = false;
    if (installed) return;
    installed = true;
    // The view becomes the cycle's parent and deletes it.
    shell::AddViewCommandInstaller([](shell::CDravimoxView& view) { new CReportPrintCycle(view); });
}

}  // namespace reports
