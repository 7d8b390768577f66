// The class reports: every record of the roster summarised into the class's report figures,
// then the chosen output of the class status reports.
#include <QApplication>
#include <QGuiApplication>

#include "management/roster/class_report.h"
#include "management/roster/roster_support.h"
#include "platform/core/filesystem.h"
#include "records/config_doc.h"
#include "records/records_globals.h"
#include "records/room_doc.h"
#include "reports/dialogs/report_choice_dialogs.h"
#include "resources/ids/commands.h"
#include "resources/ids/controls.h"
#include "shell/dialogs/message_dialogs.h"
#include "shell/dialogs/notice_dialogs.h"
#include "shell/screens/screen_globals.h"
#include "shell/utility/data_folders.h"

namespace management {

namespace {

constexpr const char* kPreparing = "Preparing Class Reports -";

// The output command of each choice of the output dialog.
int OutputCommand(int choice) {
    switch (choice) {
        case kIdcOutputView:
            return kCmdFilePrintPreview;
        case kIdcOutputPrint:
            return kCmdFilePrint;
        case kIdcOutputSave:
            return kCmdSaveClassReport;
        default:
            return 0;
    }
}

class WaitCursor {
  public:
    WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

}  // namespace

void MakeClassReports(RosterHost& host) {
    reports::CClassReportOutput output(host.DialogParent());
    const int command = OutputCommand(output.DoModal());
    if (command == 0) return;
    {
        shell::CProcessingDialog notice(host.DialogParent());
        notice.SetTexts(kPreparing, "");
        notice.Create();
        WaitCursor wait;
        // Loading a record puts its student's level and own criteria in force; the settings
        // in force before the run are put back once the figures are made, so the reports and
        // the class's options afterwards show the class's own.
        records::CConfigDoc inForce;
        inForce.CopyFrom(records::CurrentSettings());
        ClassReportBuilder builder(records::CurrentClass());
        const records::CRosterIndex& roster = host.Roster();
        for (int i = 0; i < roster.GetCount(); ++i) {
            const RosterLine line = LineOf(host, i);
            if (const int result = LoadRosterRecord(host, line.fileName); result != 0) {
                shell::ReportFileError(platform::JoinPath(RosterFolder(), line.fileName), result);
                continue;
            }
            notice.SetTexts(kPreparing, line.display);
            builder.AddRecord(host.Document(), line.fileName);
        }
        builder.Finish();
        inForce.CopyTo(records::CurrentSettings());
    }
    shell::ReportOrientation() = 2;
    shell::PrintJobType() = shell::kPrintJobClassStatus;
    // The general manager's reports, from General Management, are made in that role.
    if (host.Mode() != 0) shell::UserRole() = shell::kRoleGeneralManager;
    host.SendToMainWindow(command);
    shell::UserRole() = shell::kRoleClassManager;
}

}  // namespace management
