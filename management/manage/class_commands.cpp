/*
 * Creates, opens, renames and re-passwords classes, working throughout on the one shared class
 * that records::CurrentClass() returns. The name and password prompts loop until an answer is
 * accepted or cancelled and touch no file themselves; the commands that call them do the saving.
 * Creating a class saves its file first, because the class folder takes its name from the file
 * name Save hands back, and ends by posting the move to a roster screen. Opening a class loads it,
 * checks the password and writes the file back before its settings become the current ones. A
 * cancel or failure on the way can leave the shared class reset or partly filled in.
 */
#include "management/manage/class_commands.h"

#include "management/manage/manage_screens.h"
#include "management/manage/manage_support.h"
#include "management/manage/manager_dialogs.h"
#include "platform/core/errors.h"
#include "platform/core/filesystem.h"
#include "platform/core/text_codec.h"
#include "platform/ui/modal.h"
#include "platform/ui/window.h"
#include "records/index_support.h"
#include "records/manager_password.h"
#include "records/records_globals.h"
#include "records/room_index.h"
#include "resources/ids/commands.h"
#include "resources/ids/screens.h"
#include "resources/ids/strings.h"
#include "shell/app/dravimox_view.h"
#include "shell/dialogs/message_dialogs.h"
#include "shell/utility/data_folders.h"
#include "shell/utility/texts.h"

namespace management {

namespace {

constexpr int kEnrollmentClosed = 2;
constexpr const char* kPassageIndexes[] = {"SKILLIDX.DXI", "TESTIDX.DXI"};
constexpr int kModeClassManager = 0;

// Both sides get the same folding here, so the stored password can keep the letters as they were
// typed.
bool SamePassword(const std::string& a, const std::string& b) {
    return records::FoldPasswordCase(a) == records::FoldPasswordCase(b);
}

// The class choice on screen, when it is one.
CManageClassLogonScr* ClassChoice() {
    shell::CDravimoxView* view = View();
    return view ? dynamic_cast<CManageClassLogonScr*>(view->CurrentScreen()) : nullptr;
}

// The class name dialog until it gives a name the rule accepts; false on Cancel.
bool AskClassName(std::string& name, bool (*accepted)(const std::string&)) {
    CTeacherEntry dialog;
    dialog.m_text = name;
    for (;;) {
        if (dialog.DoModal() != platform::kIdOk) return false;
        // The rule is passed in because it differs by caller: a new class must also avoid the
        // names on the class choice, a renamed one only the reserved name.
        if (accepted(dialog.m_text)) break;
        ShowPlainMessage(shell::LoadPlainString(kIdsClassNameUsed));
    }
    // Written only after acceptance, so Cancel leaves the caller's string as it was.
    name = dialog.m_text;
    return true;
}

// A failed copy of a passage index into a new class's folder is reported by its name.
bool CopyIndex(const std::string& from, const std::string& to) {
    platform::FileError error;
    if (!platform::CopyFile(from, to, true, &error)) {
        // An error without a system code is reported as a general failure, so the message never
        // carries code 0.
        shell::ReportFileError(to, error.sysCode != 0 ? error.sysCode : platform::kErrorGenFailure);
        return false;
    }
    // A copy can inherit the read-only attribute of its source, which would block later writes to
    // the class's own index.
    platform::SetReadOnly(to, false);
    return true;
}

// The new class's folder with copies of the management folder's passage indexes; false, with
// the class file removed again, when the folder cannot be made.
bool MakeClassFolder(const std::string& managementFolder, const std::string& classFile,
                     const std::string& folderName) {
    const std::string folder = platform::JoinPath(managementFolder, folderName);
    // An existing folder is kept as it is and receives no index copies; the caller carries on as
    // after a fresh one.
    if (platform::FileExists(folder) || platform::DirectoryExists(folder)) return true;
    platform::FileError error;
    if (!platform::CreateDirectory(folder, &error)) {
        const int code = error.sysCode != 0 ? error.sysCode : platform::kErrorGenFailure;
        // The class file was saved before this call. Without its removal a class would stay behind
        // that has no folder for its records.
        platform::RemoveFile(classFile);
        if (code == platform::kErrorDiskFull)
            shell::ReportWriteError(0, "new class aux files", shell::kMessageOk, shell::kMessageOk);
        ShowPlainMessage(shell::LoadPlainString(kIdsClassAuxFilesNotSaved) + "\r\n[" +
                         shell::LoadPlainString(kIdsFolderLabel) + folderName + " " +
                         shell::LoadPlainString(kIdsErrorLabel) + std::to_string(code) + "]");
        return false;
    }
    // Both indexes or neither: a class folder with only one of them lists passages unevenly.
    const std::string skills = platform::JoinPath(folder, kPassageIndexes[0]);
    // A failed index copy does not undo the class: CopyIndex has already told the user, and the
    // folder stays without either index.
    if (!CopyIndex(platform::JoinPath(managementFolder, kPassageIndexes[0]), skills)) return true;
    if (!CopyIndex(platform::JoinPath(managementFolder, kPassageIndexes[1]),
                   platform::JoinPath(folder, kPassageIndexes[1])))
        platform::RemoveFile(skills);
    return true;
}

}  // namespace

bool IsAllowedClassName(const std::string& name) {
    return !platform::EqualsIgnoreCase(name, records::kGeneralClassName);
}

bool IsNewClassName(const std::string& name) {
    if (!IsAllowedClassName(name)) return false;
    const CManageClassLogonScr* choice = ClassChoice();
    return !choice || !choice->HasClassName(name);
}

bool AskClassPassword() {
    records::CRoomDoc& room = records::CurrentClass();
    CClassNewPassword newPassword;
    // Any non-zero flag in the class counts as "no password"; the dialog gets a plain 0 or 1.
    newPassword.m_noPassword = room.m_noPassword != 0 ? 1 : 0;
    for (;;) {
        if (newPassword.DoModal() != platform::kIdOk) return false;
        if (newPassword.m_noPassword != 0) {
            room.m_password.clear();
            room.m_noPassword = 1;
            break;
        }
        CClassPasswordVerify verify;
        // Cancel here goes back to the first dialog. Only a Cancel there ends the prompt, and then
        // the class is unchanged.
        if (verify.DoModal() != platform::kIdOk) continue;
        if (!SamePassword(verify.m_text, newPassword.m_text)) {
            ShowPlainMessage(shell::LoadPlainString(kIdsPasswordMismatch));
            newPassword.m_text.clear();
            continue;
        }
        // The two entries match after folding, so they may differ in letter case, and the second
        // is the one kept: "Blue" verified as "blue" stores "blue".
        room.m_password = verify.m_text;
        room.m_noPassword = 0;
        break;
    }
    // Set for both outcomes, since removing the password is a change as well.
    room.m_passwordChanged = true;
    room.m_modified = true;
    return true;
}

void NewClass() {
    records::CRoomDoc& room = records::CurrentClass();
    // Reset comes before the prompts so that the password dialog does not start from the previous
    // class's flag. Cancelling either prompt therefore leaves the class in use empty.
    room.Reset();
    std::string name;
    if (!AskClassName(name, IsNewClassName)) return;
    if (!AskClassPassword()) return;

    records::CMConfigDoc& management = records::ManagementSettings();
    room.m_modified = true;
    room.m_name = name;
    // The scale changes here: 2 in the management settings becomes 0 in the class, and every other
    // value becomes 1.
    room.m_enrollment = management.m_workstation.enrollment == kEnrollmentClosed ? 0 : 1;
    records::CurrentSettings().CopyFrom(management);
    room.Settings().CopyFrom(management);

    const std::string folder = shell::GetDirectoryPath(shell::kDirManagement);
    room.m_fileName.clear();
    room.m_folder = folder;
    std::string fileName;
    // fileName goes in empty and is read back afterwards, so the full path can only be built after
    // the call, also for the error messages.
    const int result = room.Save(folder, fileName);
    const std::string classFile = platform::JoinPath(folder, fileName);
    if (result == platform::kErrorDiskFull) {
        shell::ReportWriteError(0, classFile, shell::kMessageOk, shell::kMessageOk);
        return;
    }
    if (result != 0) {
        shell::ReportFileError(classFile, result);
        return;
    }
    // Cleared only once Save has returned 0; after a failed save the class still counts as
    // modified.
    room.m_modified = false;
    if (!MakeClassFolder(folder, classFile, records::ClassFolderName(fileName))) return;

    const int roster =
        CurrentScreenId() == kScreenClassLogon ? kScreenManageClass : kScreenManageClassGeneral;
    // The command is posted, so the screen changes after this function has returned and not in the
    // middle of it.
    if (shell::CDravimoxView* view = View()) platform::PostCommand(view, kCmdGoToScreen, roster);
}

int OpenClassForManagement(const records::CRoomIndex& index, int line, int mode) {
    // A line outside the index, such as -1, is turned away before the class in use is reset.
    if (line < 0 || line >= index.GetCount()) return 0;
    const std::string folder = shell::GetDirectoryPath(shell::kDirManagement);
    std::string fileName;
    index.GetFileName(line, fileName);
    const std::string path = platform::JoinPath(folder, fileName);
    records::CRoomDoc& room = records::CurrentClass();
    room.Reset();
    // A file name that fails the test is never loaded; it takes kUnusableResult through the same
    // error path as a failed load.
    const int loaded =
        records::IsUsableClassFileName(fileName) ? room.Load(path) : records::kUnusableResult;
    if (loaded != 0) {
        shell::ReportFileError(path, loaded);
        return 0;
    }
    room.m_fileName = fileName;
    room.m_folder = folder;

    // The password comes first: a class the manager may not open is not written.
    if (mode == kModeClassManager && room.m_noPassword == 0) {
        for (;;) {
            // A new dialog for each try, so a wrong password is not carried into the next. Cancel
            // returns 0 with the file unwritten, although the class stays loaded in memory.
            CClassPassword dialog;
            if (dialog.DoModal() != platform::kIdOk) return 0;
            if (SamePassword(dialog.m_text, room.m_password)) break;
            ShowPlainMessage(shell::LoadPlainString(kIdsWrongPassword));
        }
    }
    // A class file without its settings block takes the management settings, as a new
    // class does.
    if (!room.HasSettings()) room.Settings().CopyFrom(records::ManagementSettings());
    // Writing the class back proves that the class can be saved.
    std::string savedName = fileName;
    const int saved = room.Save(folder, savedName);
    if (saved == platform::kErrorDiskFull) {
        shell::ReportWriteError(0, "mgmt open class", shell::kMessageOk, shell::kMessageOk);
        return 0;
    }
    if (saved != 0) {
        shell::ShowMessage(kIdsCannotOpenOrCreateRecord, shell::kMessageOk);
        return 0;
    }
    // Settings and role change last, so every earlier return leaves both as they were.
    room.Settings().CopyTo(records::CurrentSettings());
    shell::UserRole() = shell::kRoleClassManager;
    return mode == kModeClassManager ? kScreenManageClass : kScreenManageClassGeneral;
}

void OpenClass() {
    if (CManageClassLogonScr* choice = ClassChoice()) choice->OpenSelectedClass();
}

void EditClassName() {
    records::CRoomDoc& room = records::CurrentClass();
    std::string name = room.m_name;
    // Only the reserved name is refused, so confirming the current name unchanged is accepted.
    if (!AskClassName(name, IsAllowedClassName)) return;
    room.m_name = name;
    room.m_modified = true;
    SetClassNameButton(name);
    SaveCurrentClass();
}

void SetClassPassword() {
    if (AskClassPassword()) SaveCurrentClass();
}

}  // namespace management
