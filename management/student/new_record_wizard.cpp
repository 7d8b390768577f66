/*
 * Runs the pages as a small state machine: each page returns a result code, and Run turns it into
 * a step forward, a step back, a repeat or the end. The document is written twice outside practice
 * mode. The finish page first reserves a file and saves the document as it stands, so that a full
 * disk or a refused folder shows up while the page can still be repeated; then Complete fills in
 * names, identity, class and level, and Run saves again to the same path. Cancelling before Finish
 * therefore has no record file to clean up.
 */
#include "management/student/new_record_wizard.h"

#include "management/student/name_dialogs.h"
#include "management/student/new_record_pages.h"
#include "management/student/record_dialog_prompts.h"
#include "management/student/record_files.h"
#include "platform/core/file.h"
#include "platform/core/filesystem.h"
#include "platform/core/local_time.h"
#include "platform/ui/modal.h"
#include "records/new_record_batch.h"
#include "records/record_prompts.h"
#include "records/record_session.h"
#include "records/records_globals.h"
#include "records/room_index.h"
#include "resources/ids/controls.h"
#include "resources/ids/strings.h"
#include "shell/dialogs/message_dialogs.h"
#include "shell/utility/data_folders.h"
#include "shell/utility/texts.h"

namespace management {

namespace {

// Must differ from the pages' own results 1, 2 and 25016, because Run tells them apart by value
// alone.
constexpr int kShowAgain = 25020;  // a page result that is neither Next nor Back
constexpr int kCreationGivenUp = -2;
constexpr const char* kWriteTag = "new student";

// kShowAgain leads back to the finish page for another try; kGivenUp ends the wizard as Cancel
// would.
enum class Creation { kCreated, kShowAgain, kGivenUp };

// The class folder, made when missing (through the management folder when it cannot be made
// directly).
std::string ClassFolder() {
    const std::string folder = shell::GetDirectoryPath(shell::kDirCurrentClass);
    if (!platform::DirectoryExists(folder) && !platform::CreateDirectory(folder)) {
        platform::CreateDirectory(shell::GetDirectoryPath(shell::kDirManagementData));
        platform::CreateDirectory(folder);
    }
    return folder;
}

// Writes the new record; on failure tells the user why and removes the file.
bool SaveNewRecord(records::CDravimoxDoc& doc, bool accessDeniedMessage) {
    // Held as a copy, since the path is still needed for the report and the removal, and the
    // document's own path is emptied at the end.
    const std::string path = doc.GetPathName();
    bool saved = false;
    {
        // The inner block ends the batch before any message box opens.
        records::ScopedNewRecordBatch batch;
        saved = doc.OnSaveDocument(path);
    }
    if (saved) return true;
    const int cause = doc.GetLastFileError();
    if (cause == records::kCauseDiskFull) {
        shell::ReportWriteError(0, kWriteTag, shell::kMessageOk, shell::kMessageOk);
    } else if (accessDeniedMessage &&
               cause == static_cast<int>(platform::FileCause::kAccessDenied)) {
        shell::ShowMessage(kIdsCannotOpenOrCreateRecord, shell::kMessageOk);
    } else {
        shell::ReportFileError(path, kCreationGivenUp);
    }
    RemoveRecordFiles(path);
    // With the path emptied, the document no longer points at the removed file; another Finish
    // reserves a new one.
    doc.SetPathName({});
    return false;
}

// A full disk and a failed save return to the finish page, where the user can try again or go
// back. Other reservation errors end the wizard.
Creation CreateAndSave(records::CDravimoxDoc& doc) {
    const std::string folder = ClassFolder();
    std::string path;
    // The wizard gives up without asking after the failed creations the roster asks about.
    const int reserved = ReserveRecordFile(
        folder, [] { return false; }, &path);
    if (reserved == platform::kErrorDiskFull) {
        shell::ReportWriteError(0, kWriteTag, shell::kMessageOk, shell::kMessageOk);
        return Creation::kShowAgain;
    }
    if (reserved != 0) {
        // No path was reserved at this point, so the message names the first record file of the
        // folder instead.
        shell::ReportFileError(platform::JoinPath(folder, RecordFileName(kFirstRecordNumber)),
                               kCreationGivenUp);
        return Creation::kGivenUp;
    }
    doc.SetPathName(path);
    return SaveNewRecord(doc, true) ? Creation::kCreated : Creation::kShowAgain;
}

std::string CurrentClassName() {
    const std::string& name = records::CurrentClass().m_name;
    return name.empty() ? std::string(records::kGeneralClassName) : name;
}

// The level in force takes the chosen name, and the first offered level of that name.
void TakeChosenLevel(records::CDravimoxDoc& doc, const std::string& name) {
    // Example: if levels 1 and 3 are both offered under the chosen name, the loop stops at 1. A
    // level of that name that is not offered is passed over, and without a match index 0 is taken.
    records::CConfigDoc& inForce = records::CurrentSettings();
    int index = 0;
    for (int i = 0; i < static_cast<int>(inForce.m_values.levels.size()); ++i) {
        const records::ChallengeLevel& level = inForce.m_values.levels[static_cast<size_t>(i)];
        if (level.offered != 0 && level.name == name) {
            index = i;
            break;
        }
    }
    inForce.m_levelName = name;
    inForce.m_currentLevel = index;
    doc.SetChallengeLevel(index);
}

class Wizard {
  public:
    // Both references are kept, not copied, so they must outlive the wizard. The practice mode is
    // read once, which keeps page skipping and saving consistent for the whole run.
    Wizard(records::CDravimoxDoc& doc, const StudentNameCheck& nameUsed)
        : m_doc(doc), m_nameUsed(nameUsed), m_practice(records::IsPracticeMode()) {}

    WizardOutcome Run();

  private:
    int RunPage(int page);
    int NamePage();
    int PasswordPage();
    int FinishPage();
    // A page that is skipped passes on in the direction the wizard was going.
    int Skipped() const { return m_forward ? platform::kIdOk : kIdcBack; }
    void Complete();

    records::CDravimoxDoc& m_doc;
    const StudentNameCheck& m_nameUsed;
    bool m_practice;
    // Changes only on Next or Back, not when a page is shown again. Skipped relies on it: going
    // back from page 3 in practice mode, page 2 answers Back and the user lands on page 1 rather
    // than on page 3 again.
    bool m_forward = true;
    bool m_passwordsOff = false;
    CNameEntry m_names;
    CNewRecordLevel m_level;
    CNewRecordFinish m_finish;
};

WizardOutcome Wizard::Run() {
    CNewRecordBackdrop backdrop;
    backdrop.Show();
    m_names.SetDialogFont(StudentDialogFont());
    m_level.SetDialogFont(StudentDialogFont());
    m_finish.SetDialogFont(StudentDialogFont());
    m_names.SetNames(m_doc.m_firstName, m_doc.m_lastName);
    m_doc.m_noPassword = 0;

    int page = 1;
    int result = platform::kIdOk;
    // Next on page 4 leaves the loop with page 5 and result 1. Back on page 1 leaves it with page
    // 0 and result 25016, which counts as ended, just like Cancel.
    while (page >= 1 && page <= 4) {
        result = RunPage(page);
        if (result == platform::kIdOk) {
            ++page;
            m_forward = true;
        } else if (result == kIdcBack) {
            --page;
            m_forward = false;
        } else if (result != kShowAgain) {
            break;
        }
    }
    backdrop.hide();
    if (result != platform::kIdOk) return WizardOutcome::kEnded;
    Complete();
    if (!m_practice && !SaveNewRecord(m_doc, false)) return WizardOutcome::kEnded;
    if (!m_practice && m_passwordsOff) {
        // Reading the record back opens it for its student, as a record without a password
        // opens under a setting that asks for none.
        const std::string path = m_doc.GetPathName();
        if (m_doc.OnOpenDocument(path)) m_doc.SetPathName(path);
    }
    return WizardOutcome::kCompleted;
}

int Wizard::RunPage(int page) {
    switch (page) {
        case 1:
            return NamePage();
        case 2:
            return PasswordPage();
        case 3:
            return m_level.DoModal();
        default:
            return FinishPage();
    }
}

int Wizard::NamePage() {
    const int result = m_names.DoModal();
    if (result != platform::kIdOk) return result;
    // An empty function means no check for duplicates. The page keeps its entries, so the user can
    // correct the name.
    if (m_nameUsed && m_nameUsed(m_names.FirstName() + " " + m_names.LastName())) {
        shell::ShowMessage(kIdsNameAlreadyUsed, shell::kMessageOk);
        return kShowAgain;
    }
    return result;
}

int Wizard::PasswordPage() {
    if (m_practice) return Skipped();
    // The setting is read at each visit. Below 1 the page is skipped and a password entered on an
    // earlier visit is cleared.
    if (records::CurrentSettings().m_values.passwords[0] >= 1) {
        m_passwordsOff = false;
        return m_doc.EnterNewPassword(records::kNewPasswordWizardForm);
    }
    m_passwordsOff = true;
    m_doc.m_password.clear();
    m_doc.m_noPassword = 1;
    return Skipped();
}

int Wizard::FinishPage() {
    if (m_practice) return Skipped();
    m_finish.SetTexts(m_names.FirstName() + " " + m_names.LastName(), CurrentClassName());
    const int result = m_finish.DoModal();
    if (result != platform::kIdOk) return result;
    // The file is created only after Finish, and success moves past the last page, so the user
    // cannot go back once it exists.
    switch (CreateAndSave(m_doc)) {
        case Creation::kCreated:
            return result;
        case Creation::kShowAgain:
            return kShowAgain;
        case Creation::kGivenUp:
            break;
    }
    return platform::kIdCancel;
}

void Wizard::Complete() {
    m_doc.m_firstName = m_names.FirstName();
    m_doc.m_lastName = m_names.LastName();
    // The identity is a second copy of the name plus the creation time. Check-in compares these
    // fields, so a later change of the student's name does not affect the match.
    m_doc.m_identityFirstName = m_doc.m_firstName;
    m_doc.m_identityLastName = m_doc.m_lastName;
    m_doc.m_identityStamp = platform::Now();
    m_doc.m_checkOutStamp = 0;
    m_doc.m_className = CurrentClassName();
    TakeChosenLevel(m_doc, m_level.ChosenName());
    m_doc.SetModifiedFlag();
}

}  // namespace

WizardOutcome RunNewRecordWizard(records::CDravimoxDoc& doc, const StudentNameCheck& nameUsed) {
    Wizard wizard(doc, nameUsed);
    return wizard.Run();
}

}  // namespace management
