#include "reports/print/report_setup.h"

#include "reports/print/passage_jobs.h"
#include "reports/print/print_cycle.h"
#include "resources/dialogs/report_dialogs.h"
#include "shell/app/dravimox_view.h"

namespace reports {

void RegisterReports() {
    resources::RegisterReportDialogs();
    RegisterPassageJobs();
    static bool installed = false;
    if (installed) return;
    installed = true;
    shell::AddViewCommandInstaller([](shell::CDravimoxView& view) { new CReportPrintCycle(view); });
}

}  // namespace reports
