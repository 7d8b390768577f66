// Enrolment of typed or imported names, and the import of records of the previous
// generation: both make new records in the roster folder under the first free number.
#include <QPointer>
#include <set>

#include "management/roster/enrol_lines.h"
#include "management/roster/roster_dialogs.h"
#include "management/roster/roster_files.h"
#include "management/roster/roster_support.h"
#include "management/student/record_files.h"
#include "platform/core/filesystem.h"
#include "platform/core/local_time.h"
#include "platform/ui/modal.h"
#include "records/new_record_batch.h"
#include "records/record_session.h"
#include "records/records_globals.h"
#include "resources/ids/controls.h"
#include "resources/ids/strings.h"
#include "shell/dialogs/message_dialogs.h"
#include "shell/dialogs/notice_dialogs.h"
#include "shell/utility/data_folders.h"
#include "shell/utility/texts.h"

namespace management {

namespace {

constexpr const char* kEnrolTag = "enroll student";
constexpr const char* kImportTag = "import student";

// The layout chosen last, for the rest of the run.
int& RememberedLayout() {
    static int layout = kLayoutFirstCommaLast;
    return layout;
}

// The roster folder, made when missing (through the management folder when it cannot be made
// directly).
std::string EnsureRosterFolder() {
    const std::string folder = RosterFolder();
    if (!platform::DirectoryExists(folder) && !platform::CreateDirectory(folder)) {
        platform::CreateDirectory(shell::GetDirectoryPath(shell::kDirManagementData));
        platform::CreateDirectory(folder);
    }
    return folder;
}

// The processing notice, hidden while another dialog is up.
class ProcessingNotice {
  public:
    explicit ProcessingNotice(QWidget* parent) : m_dialog(new shell::CProcessingDialog(parent)) {
        m_dialog->Create();
        m_dialog->hide();
    }
    ~ProcessingNotice() { delete m_dialog.data(); }
    ProcessingNotice(const ProcessingNotice&) = delete;
    ProcessingNotice& operator=(const ProcessingNotice&) = delete;

    void Show(const std::string& status) {
        if (!m_dialog) return;
        m_dialog->SetStatus(status);
        m_dialog->show();
    }
    void Hide() {
        if (m_dialog) m_dialog->hide();
    }

  private:
    QPointer<shell::CProcessingDialog> m_dialog;
};

// Marks the document modified without letting the automatic-save option write it (an
// imported record is open under the old file's name).
void MarkModifiedWithoutSaving(records::CDravimoxDoc& doc) {
    int& autoSave = records::CurrentSettings().m_values.autoSave[0];
    const int kept = autoSave;
    autoSave = 0;
    doc.SetModifiedFlag();
    autoSave = kept;
}

// How the making of one new record ended.
enum class Creation { kCreated, kStop, kSkip };

// Fills the emptied document as a new student's record.
void FillNewRecord(records::CDravimoxDoc& doc, const std::string& first, const std::string& last,
                   const std::string& password) {
    doc.DeleteContents();
    doc.m_firstName = first;
    doc.m_lastName = last;
    doc.m_noPassword = password.empty() ? 1 : 0;
    doc.m_password = password;
    doc.m_identityFirstName = first;
    doc.m_identityLastName = last;
    doc.m_identityStamp = platform::Now();
    doc.m_checkOutStamp = 0;
    MarkModifiedWithoutSaving(doc);
}

// Reserves the record file and saves the filled document into it; every failure is told and
// leaves no file behind. tag names the operation in the disk-full report.
Creation CreateRecord(RosterHost& host, ProcessingNotice& notice, const std::string& first,
                      const std::string& last, const char* tag) {
    records::CDravimoxDoc& doc = host.Document();
    const auto askGoOn = [&] {
        notice.Hide();
        return AskRosterYesNo(host, RosterText(kIdsRosterCannotCreate, first, last));
    };
    std::string path;
    const int reserved = ReserveRecordFile(EnsureRosterFolder(), askGoOn, &path);
    if (reserved == kReservationAbandoned) return Creation::kStop;
    bool saved = false;
    int cause = static_cast<int>(platform::FileCause::kDiskFull);
    if (reserved == 0) {
        doc.SetPathName(path);
        records::ScopedNewRecordBatch batch;
        saved = doc.OnSaveDocument(path);
        cause = doc.GetLastFileError();
    } else if (reserved != platform::kErrorDiskFull) {
        cause = static_cast<int>(platform::FileCause::kGeneric);
    }
    if (saved) return Creation::kCreated;
    notice.Hide();
    if (!path.empty()) DeleteRecordFiles(path, SideFiles::kWithTheRecord);
    doc.SetPathName({});
    if (cause == static_cast<int>(platform::FileCause::kDiskFull)) {
        shell::ReportWriteError(0, tag, shell::kMessageOk, shell::kMessageOk);
        ShowRosterMessage(host, RosterText(kIdsRosterCannotCreateStop, first, last));
        return Creation::kStop;
    }
    if (cause == static_cast<int>(platform::FileCause::kAccessDenied)) {
        shell::ShowMessage(kIdsCannotOpenOrCreateRecord, shell::kMessageOk);
        return Creation::kStop;
    }
    return AskRosterYesNo(host, RosterText(kIdsRosterCannotCreate, first, last)) ? Creation::kSkip
                                                                                 : Creation::kStop;
}

void ShowCount(RosterHost& host, int count) {
    const int id = count == 1 ? kIdsRosterRecordAdded : kIdsRosterRecordsAdded;
    ShowRosterMessage(host, RosterText(id, std::to_string(count)));
}

// One pass over the text: what is left of it and how the pass ended.
struct Pass {
    std::string remaining;
    int added = 0;
    bool goOn = true;
    bool finished = true;
    bool okToAll = false;
    std::set<std::string> enrolled;  // student names added in this pass

    void Stop() { goOn = finished = false; }
};

// Takes the next line of the pass; false when the pass stops at it.
void EnrolNextLine(RosterHost& host, ProcessingNotice& notice, Pass& pass, int layout) {
    size_t consumed = 0;
    const EnrolEntry entry = ParseEnrolLine(NextEnrolLine(pass.remaining, &consumed), layout);
    if (!(pass.okToAll && pass.added > 0)) {
        notice.Hide();
        CEnrolConfirm confirm(host.DialogParent());
        confirm.m_firstName = entry.firstName;
        confirm.m_lastName = entry.lastName;
        confirm.m_password = entry.password;
        const int answer = confirm.DoModal();
        if (answer == kIdcOkToAll) pass.okToAll = true;
        if (answer != platform::kIdOk && answer != kIdcOkToAll) {
            pass.Stop();
            return;
        }
    }
    for (const int rule : EnrolRuleBreaks(entry)) {
        notice.Hide();
        ShowRosterMessage(host, shell::LoadPlainString(rule));
        pass.Stop();
    }
    if (!pass.goOn) return;
    const std::string& first = entry.firstName;
    const std::string& last = entry.lastName;
    notice.Show(first + " " + last);
    const std::string student = last + ", " + first;
    if (RosterHasStudent(host, student) || pass.enrolled.count(student) > 0) {
        notice.Hide();
        ShowRosterMessage(host, RosterText(kIdsRosterAlreadyInClass, first, last));
        pass.Stop();
        return;
    }
    FillNewRecord(host.Document(), first, last, entry.password);
    switch (CreateRecord(host, notice, first, last, kEnrolTag)) {
        case Creation::kCreated:
            ++pass.added;
            pass.enrolled.insert(student);
            host.MarkRosterStale();
            pass.remaining.erase(0, consumed);
            break;
        case Creation::kSkip:
            pass.finished = false;
            pass.remaining.erase(0, consumed);
            break;
        case Creation::kStop:
            pass.Stop();
            break;
    }
}

}  // namespace

void EnrolStudents(RosterHost& host) {
    ProcessingNotice notice(host.DialogParent());
    std::string remaining;
    for (;;) {
        notice.Hide();
        CEnrolStudents dialog(host.DialogParent());
        dialog.m_text = remaining;
        dialog.m_layout = RememberedLayout();
        if (dialog.DoModal() != platform::kIdOk) break;
        RememberedLayout() = dialog.m_layout;
        Pass pass;
        pass.remaining = dialog.m_text;
        while (!pass.remaining.empty() && pass.goOn) {
            EnrolNextLine(host, notice, pass, dialog.m_layout);
            if (!pass.goOn && pass.added > 0) ShowCount(host, pass.added);
        }
        notice.Hide();
        if (host.RosterIsStale()) host.FillRoster();
        remaining = pass.remaining;
        if (!pass.finished) continue;
        if (pass.goOn && pass.added > 0) ShowCount(host, pass.added);
        break;
    }
    host.Document().SetModifiedFlag(false);
    host.FillRoster();
}

void ImportOldRecords(RosterHost& host) {
    if (ShowRosterMessage(host, shell::LoadPlainString(kIdsReadyToImport),
                          platform::MessageButtons::kOkCancel) != platform::kIdOk) {
        return;
    }
    records::CDravimoxDoc& doc = host.Document();
    ProcessingNotice notice(host.DialogParent());
    // Names imported in this run are on the roster too, though it is refilled only at the end.
    std::set<std::string> imported;
    platform::FileChoice choice;
    choice.caption = shell::LoadPlainString(kIdsImportRecordTitle);
    choice.filters = {{shell::LoadPlainString(kIdsOldRecordFilterName),
                       shell::LoadPlainString(kIdsOldRecordFilterPattern)}};
    for (;;) {
        doc.SetModifiedFlag(false);
        doc.DeleteContents();
        const std::optional<std::string> chosen =
            platform::ChooseOpenFile(choice, host.DialogParent());
        if (!chosen) break;
        doc.DeleteContents();
        doc.m_noPassword = 1;
        bool opened = false;
        {
            // The old record's owner password and the new-password steps do not apply: the
            // imported record starts without a password.
            records::ScopedOwnerPasswordSkip skipOwner;
            opened = doc.OnOpenDocument(*chosen);
        }
        if (!opened) {
            shell::ReportFileError(*chosen, ReportedCodeOfCause(doc.GetLastFileError()));
            continue;
        }
        const EnrolEntry names =
            ParseEnrolLine(doc.m_firstName + "," + doc.m_lastName, kLayoutFirstCommaLast);
        const std::string& first = names.firstName;
        const std::string& last = names.lastName;
        if (HasControlCharacter(first) || HasControlCharacter(last)) {
            ShowRosterMessage(host, shell::LoadPlainString(kIdsRosterControlCharacter));
            continue;
        }
        const std::string student = last + ", " + first;
        if (RosterHasStudent(host, student) || imported.count(student) > 0) {
            ShowRosterMessage(host, RosterText(kIdsRosterImportDuplicate, first, last));
            continue;
        }
        doc.m_firstName = first;
        doc.m_lastName = last;
        doc.m_noPassword = 1;
        doc.m_password.clear();
        doc.m_identityFirstName = first;
        doc.m_identityLastName = last;
        doc.m_identityStamp = platform::Now();
        doc.m_checkOutStamp = 0;
        MarkModifiedWithoutSaving(doc);
        if (CreateRecord(host, notice, first, last, kImportTag) == Creation::kCreated) {
            host.MarkRosterStale();
            imported.insert(student);
            ShowRosterMessage(host, RosterText(kIdsRosterImported, first, last));
        }
    }
    doc.SetModifiedFlag(false);
    host.FillRoster();
}

}  // namespace management
