/*
 * Runs the class list and the record list, two dialogs whose mode number picks both the template
 * and what OK does. Each fills its list from an index in the same order, so a list line doubles as
 * the index line that leads to the file name. Record commands chain the two: the class list yields
 * a folder and a caption, which the record list takes over. On the way the shared class, the
 * current settings or the view's document are loaded with what was chosen. After a deletion the
 * list is rebuilt from disk.
 */
#include "management/manage/list_dialogs.h"

#include "management/manage/class_deletion.h"
#include "management/manage/manage_support.h"
#include "management/roster/roster_files.h"
#include "platform/core/filesystem.h"
#include "platform/ui/controls.h"
#include "platform/ui/data_exchange.h"
#include "platform/ui/modal.h"
#include "platform/ui/window.h"
#include "records/dravimox_doc.h"
#include "records/index_support.h"
#include "records/records_globals.h"
#include "resources/ids/commands.h"
#include "resources/ids/controls.h"
#include "resources/ids/dialogs.h"
#include "resources/ids/strings.h"
#include "shell/app/dravimox_view.h"
#include "shell/dialogs/message_dialogs.h"
#include "shell/utility/data_folders.h"
#include "shell/utility/texts.h"

namespace management {

namespace {

// Indexed by CClassList::Mode, as the next table is by CStudentList::Mode: the order of the
// templates must follow the enum values, or a dialog would show one action and carry out another.
constexpr int kClassTemplates[] = {kIddClassListDelete, kIddClassListPassword, kIddClassListChoose};
constexpr int kRecordTemplates[] = {kIddStudentListDelete, kIddStudentListPassword,
                                    kIddStudentListReport};
// Ends in a slash because it is appended as it stands and ChosenFolder promises that ending.
constexpr const char* kGeneralFolder = "GENERAL/";

QWidget* Parent(QWidget* parent) { return parent ? parent : shell::DialogOwnerWindow(); }

std::string Text(int id) { return shell::LoadPlainString(id); }

// "Password for X is 'P'." or "No password has been set for X.", in an OK dialog.
void ShowPassword(const std::string& line, int noPassword, const std::string& password) {
    const std::string text = noPassword == 0
                                 ? Text(kIdsPasswordForStart) + line + Text(kIdsPasswordForMiddle) +
                                       password + Text(kIdsPasswordForEnd)
                                 : Text(kIdsNoPasswordStart) + line + Text(kIdsNoPasswordEnd);
    shell::ShowMessageText(text, shell::kMessageOk);
}

// Fills the list with the display names in order and selects the first line.
template <typename Index>
void FillLines(QWidget* list, const Index& index) {
    // Names are appended in index order, and nothing may sort or filter the list afterwards: OnOK
    // passes the list line straight to GetFileName, so a shifted line would open or delete the
    // wrong file.
    platform::ListClear(list);
    for (int i = 0; i < index.GetCount(); ++i) {
        std::string name;
        index.GetDisplayName(i, name);
        platform::ListInsert(list, -1, name);
    }
    if (platform::ListCount(list) > 0) platform::ListSetCurrent(list, 0);
}

std::string ManagementFolder() { return shell::GetDirectoryPath(shell::kDirManagement); }

}  // namespace

// The class list --------------------------------------------------------------------------------

CClassList::CClassList(int mode, QWidget* parent)
    : platform::TemplateDialog(kClassTemplates[mode], Parent(parent)), m_mode(mode) {}

void CClassList::OnInitDialog() { FillList(); }

void CClassList::FillList() {
    m_index.BuildForDisplay(ManagementFolder(), m_mode == kChooseClass);
    QWidget* list = Item(kIdcNameList);
    FillLines(list, m_index);
    // An empty folder leaves nothing to act on, so OK is disabled until a refill finds a line.
    EnableItem(platform::kIdOk, platform::ListCount(list) > 0);
}

bool CClassList::OnCommand(int id, int notification) {
    if (id == kIdcNameList && notification == platform::kNotifyDoubleClick) {
        OnOK();
        return true;
    }
    return platform::TemplateDialog::OnCommand(id, notification);
}

bool CClassList::LoadClass(const std::string& path) {
    records::CRoomDoc& room = records::CurrentClass();
    // The previous class is given up before the load, so a failure leaves the class in use reset,
    // not restored.
    room.Reset();
    const int result = room.Load(path);
    if (result != 0) {
        shell::ReportFileError(path, result);
        return false;
    }
    room.m_fileName = platform::FileNameOf(path);
    room.m_folder = ManagementFolder();
    return true;
}

void CClassList::OnOK() {
    if (m_dead) return;
    QWidget* list = Item(kIdcNameList);
    const int line = platform::ListCurrent(list);
    if (line < 0) return;
    // Taken before the modes part ways: the delete question, the password message and ChosenText
    // all use this caption.
    m_text = platform::ListText(list, line);
    // The general entry has no class file, so it must be handled before the file name is looked
    // up. It takes its folder from the management data folder and its settings from management.
    if (m_mode == kChooseClass && line == 0) {
        m_folder = shell::GetDirectoryPath(shell::kDirManagementData) + kGeneralFolder;
        records::ManagementSettings().CopyTo(records::CurrentSettings());
        EndDialog(platform::kIdOk);
        return;
    }
    std::string fileName;
    m_index.GetFileName(line, fileName);
    const std::string path = platform::JoinPath(ManagementFolder(), fileName);
    // A file whose name names no class folder is never opened or deleted.
    if (!records::IsUsableClassFileName(fileName)) {
        shell::ReportFileError(path, records::kUnusableResult);
        // In the choosing mode an unusable class disables every later OK in this dialog. The other
        // two modes stay usable, so another line can be tried.
        if (m_mode == kChooseClass) m_dead = true;
        return;
    }
    if (m_mode == kDeleteClass) {
        DeleteSelectedClass(fileName);
        return;
    }
    m_folder = ClassFolderOf(ManagementFolder(), fileName);
    // The folder is tested before the class is loaded. When it is missing, the class in use is
    // untouched and m_dead stays false, so the user may pick another class.
    if (!platform::DirectoryExists(m_folder)) {
        std::string text = Text(kIdsClassFolderNotFound);
        shell::SetPlaceholders(records::ClassFolderName(fileName));
        shell::FillPlaceholders(text);
        ShowPlainMessage(text);
        return;
    }
    if (!LoadClass(path)) {
        if (m_mode == kChooseClass) m_dead = true;
        return;
    }
    const records::CRoomDoc& room = records::CurrentClass();
    if (m_mode == kChooseClass) {
        // The class's settings become current before the dialog closes, so the record list that
        // follows already runs under them.
        records::CurrentClass().Settings().CopyTo(records::CurrentSettings());
        EndDialog(platform::kIdOk);
        return;
    }
    // Only kClassPassword gets this far. The dialog is not ended, so more passwords can be looked
    // up.
    ShowPassword(m_text, room.m_noPassword, room.m_password);
}

void CClassList::DeleteSelectedClass(const std::string& fileName) {
    const std::string question = Text(kIdsDeleteClassStart) + m_text + Text(kIdsDeleteClassEnd);
    if (AskYesNoDefaultNo(question)) {
        const ClassDeletion deletion = DeleteClassFiles(ManagementFolder(), fileName);
        if (!deletion.classFileRemoved) {
            ShowPlainMessage(Text(kIdsClassFileNotDeleted));
        } else {
            // The class file is gone in both cases; the count only decides whether the message
            // admits that some records or indexes were left.
            ShowPlainMessage(
                Text(deletion.failures > 0 ? kIdsSomeRecordsNotDeleted : kIdsClassDeleted));
        }
    }
    // Runs after a No as well, which moves the selection back to the first line. After a deletion
    // it is essential, as the old index still holds the removed class.
    FillList();
}

// The record list --------------------------------------------------------------------------------

CStudentList::CStudentList(int mode, std::string folder, std::string classText, QWidget* parent)
    : platform::TemplateDialog(kRecordTemplates[mode], Parent(parent)),
      m_mode(mode),
      m_folder(std::move(folder)),
      m_classText(std::move(classText)) {}

void CStudentList::DoDataExchange(platform::DataExchange& exchange) {
    exchange.Text(kIdcText3, m_classText);
}

void CStudentList::OnInitDialog() { FillList(); }

void CStudentList::FillList() {
    m_roster.BuildForDisplay(m_folder);
    FillLines(Item(kIdcNameList), m_roster);
    // Needed after each fill, because a refill replaces the selection the button depends on.
    UpdateAction();
}

void CStudentList::UpdateAction() {
    QWidget* list = Item(kIdcNameList);
    // Deleting works on a selection of several lines and needs at least one; the other modes need
    // only a list that is not empty.
    const bool enabled = m_mode == kDeleteRecords ? !platform::ListSelected(list).empty()
                                                  : platform::ListCount(list) > 0;
    EnableItem(platform::kIdOk, enabled);
}

bool CStudentList::OnCommand(int id, int notification) {
    if (id == kIdcNameList && notification == platform::kNotifySelectionChange) {
        UpdateAction();
        return true;
    }
    if (id == kIdcNameList && notification == platform::kNotifyDoubleClick) {
        OnOK();
        return true;
    }
    if (id == kBack && notification == platform::kNotifyClicked) {
        // Back has its own result so that RunRecordCommand can tell it from OK and Cancel and show
        // the class list again.
        EndDialog(kBack);
        return true;
    }
    return platform::TemplateDialog::OnCommand(id, notification);
}

std::string CStudentList::RecordPath(int line) const {
    std::string fileName;
    // The line must come from the current fill of the list, since m_roster is rebuilt together
    // with it.
    m_roster.GetFileName(line, fileName);
    return platform::JoinPath(m_folder, fileName);
}

void CStudentList::OnOK() {
    if (m_mode == kDeleteRecords) {
        DeleteSelectedRecords();
        return;
    }
    QWidget* list = Item(kIdcNameList);
    const int line = platform::ListCurrent(list);
    shell::CDravimoxView* view = View();
    records::CDravimoxDoc* doc = view ? view->GetDocument() : nullptr;
    if (line < 0 || !doc) return;
    const std::string path = RecordPath(line);
    // Showing a password also loads the whole record into the view's document, replacing what was
    // there. The report command relies on this load.
    if (const int result = doc->LoadRecord(path); result != 0) {
        shell::ReportFileError(path, result);
        return;
    }
    if (m_mode == kViewReport) {
        // Posted instead of run here, so OnOK can finish and end the dialog without waiting for
        // the report.
        platform::PostCommand(view, kCmdShowReport);
        EndDialog(platform::kIdOk);
        return;
    }
    ShowPassword(platform::ListText(list, line), doc->m_noPassword, doc->m_password);
}

void CStudentList::DeleteSelectedRecords() {
    QWidget* list = Item(kIdcNameList);
    bool confirmed = false;
    for (const int line : platform::ListSelected(list)) {
        const std::string question = Text(kIdsDeleteRecordStart) + platform::ListText(list, line) +
                                     Text(kIdsDeleteRecordEnd);
        // A No spares this record only; the questions go on with the next one.
        if (!AskYesNoDefaultNo(question)) continue;
        confirmed = true;
        DeleteRecordFiles(RecordPath(line), SideFiles::kAlways);
    }
    // When every question was answered No, the list and its selection stay as they are.
    if (confirmed) FillList();
}

// The commands
// -------------------------------------------------------------------------------------

void GetClassPassword() {
    CClassList dialog(CClassList::kClassPassword);
    dialog.DoModal();
}

void DeleteClass() {
    CClassList dialog(CClassList::kDeleteClass);
    dialog.DoModal();
}

namespace {

// Choose Class, then the records of the chosen class; Back chooses again.
void RunRecordCommand(int mode) {
    for (;;) {
        // Built anew on each round, so after Back the class list is read from the folder again and
        // starts on its first line.
        CClassList classes(CClassList::kChooseClass);
        if (classes.DoModal() != platform::kIdOk) return;
        CStudentList records(mode, classes.ChosenFolder(), classes.ChosenText());
        if (records.DoModal() != CStudentList::kBack) return;
    }
}

}  // namespace

void DeleteStudentRecord() { RunRecordCommand(CStudentList::kDeleteRecords); }

void GetStudentPassword() { RunRecordCommand(CStudentList::kRecordPassword); }

// Unlike RunRecordCommand this makes a single pass, so every way of closing the record list ends
// the command.
void ViewStudentReport() {
    CClassList classes(CClassList::kChooseClass);
    if (classes.DoModal() != platform::kIdOk) return;
    CStudentList records(CStudentList::kViewReport, classes.ChosenFolder(), classes.ChosenText());
    records.DoModal();
}

}  // namespace management
