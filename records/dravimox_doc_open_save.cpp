// Opening a student record with its owner check, and saving it: automatically, through the
// document's own save, and on closing.
#include <algorithm>
#include <cctype>

#include "platform/core/filesystem.h"
#include "records/dravimox_doc.h"
#include "records/manager_password.h"
#include "records/mconfig_doc.h"
#include "records/old_record.h"
#include "records/record_prompts.h"
#include "records/record_session.h"
#include "records/records_globals.h"
#include "records/side_file.h"

namespace records {

namespace {

// Others may read the record while it is being opened but not write it, which is stricter than
// kLoadFlags.
constexpr unsigned kOpenFlags = platform::kModeRead | platform::kShareDenyWrite;
constexpr unsigned kWriteFlags =
    platform::kModeCreate | platform::kModeReadWrite | platform::kShareExclusive;

// The operation named in the disk-full report of a record that could not be saved on closing.
constexpr const char* kClosingTag = "student close";

bool SamePassword(const std::string& a, const std::string& b) {
    return FoldPasswordCase(a) == FoldPasswordCase(b);
}

// The path is upper-cased before the search, so kManagementFolderName must be in upper case to
// match. A match anywhere in the path counts, not only in the last folder.
bool InManagementFolder(const std::string& path) {
    std::string upper = path;
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return upper.find(kManagementFolderName) != std::string::npos;
}

// As OwnerCheck uses it, 0 turns passwords off and 2 makes a record without one get a new one;
// with other values only a record that requires a password is asked for it.
int PasswordsSetting() { return CurrentSettings().m_values.passwords[0]; }

}  // namespace

void CDravimoxDoc::ReportSaveLoadException(const platform::FileError& error) {
    // A cause already given wins; otherwise it is worked out from the system code.
    const platform::FileCause cause = error.cause != platform::FileCause::kNone
                                          ? error.cause
                                          : platform::CauseFromSysError(error.sysCode);
    m_lastFileError = static_cast<int>(cause);
}

bool CDravimoxDoc::OnNewDocument() {
    DeleteContents();
    m_pathName.clear();
    m_modified = false;
    return true;
}

bool CDravimoxDoc::OnOpenDocument(const std::string& path) {
    m_recordOpen = false;
    const auto status = platform::GetFileStatus(path);
    // Refused before DeleteContents, so the fields in memory survive, though the record no longer
    // counts as open.
    if (status && !status->isDirectory && status->size == 0) return false;

    platform::FileError error;
    std::unique_ptr<CSafeSaveFile> file = GetFile(path, kOpenFlags, &error);
    if (!file) {
        ReportSaveLoadException(error);
        return false;
    }
    DeleteContents();
    std::string bytes;
    const bool read = file->File().ReadAll(&bytes, &error);
    // The bytes are in memory by now, so the file is given up before the owner check, which may
    // save to this same path with exclusive sharing.
    file->Abort();
    if (!read) {
        ReportSaveLoadException(error);
        return false;
    }
    Archive archive = Archive::ForLoading(std::move(bytes));
    if (IsOldRecordName(path)) {
        ReadOldRecord(archive.Bytes(), *this);
    } else {
        Serialize(archive);
    }
    m_modified = false;
    // The fields read before the data ran out stay in the record, but it is neither open nor
    // following the settings in force.
    if (archive.Failed()) {
        ReportSaveLoadException({platform::FileCause::kEndOfFile, archive.Status()});
        m_followsSettingsInForce = false;
        return false;
    }
    m_recordOpen = OwnerCheck(path);
    // Only a record open for its student follows the settings in force.
    m_followsSettingsInForce = m_recordOpen;
    return m_recordOpen;
}

bool CDravimoxDoc::OwnerCheck(const std::string& path) {
    const int passwords = PasswordsSetting();
    if (passwords == 0) {
        m_noPassword = 1;
        m_password.clear();
        return true;
    }
    if (IsOwnerPasswordSkipped()) return true;
    RecordPrompts& prompts = CurrentRecordPrompts();
    if (m_noPassword == 0) {
        const std::string owner = m_firstName + " " + m_lastName;
        // Ends only with a matching password or when the prompt returns something other than
        // kResultOk.
        while (true) {
            std::string entry;
            if (prompts.AskOwnerPassword(kIdsOwnerPasswordPrompt, owner, &entry) != kResultOk) {
                return false;
            }
            if (SamePassword(entry, m_password)) return true;
            prompts.ShowMessage(kIdsWrongPassword, kMessageOk);
        }
    }
    if (passwords == 2) {
        // Cleared first so that the form starts with its no-password choice off.
        m_noPassword = 0;
        if (EnterNewPassword(kNewPasswordOkForm) != kResultOk) return false;
        // The path has to be set before the record is marked, because SetModifiedFlag saves
        // automatically only when m_pathName is not empty.
        m_pathName = path;
        SetModifiedFlag();
    }
    return true;
}

int CDravimoxDoc::EnterNewPassword(int form) {
    RecordPrompts& prompts = CurrentRecordPrompts();
    std::string preset = m_password;
    while (true) {
        std::string entry = preset;
        bool noPassword = m_noPassword != 0;
        const int result = prompts.AskNewPassword(form, &entry, &noPassword);
        if (result != kResultOk) return result;
        if (noPassword) {
            m_password.clear();
            m_noPassword = 1;
            m_recordOpen = true;
            return kResultOk;
        }
        // An entry equal to the present password, ignoring case, keeps it without asking for
        // verification.
        if (SamePassword(entry, m_password)) return kResultOk;
        std::string verify;
        // Restores the preset that an earlier mismatch may have emptied. Leaving the verify prompt
        // thus returns to the form with the present password filled in, while a mismatch returns
        // to an empty one.
        preset = m_password;
        if (prompts.AskPasswordVerify(&verify) != kResultOk) continue;
        if (SamePassword(verify, entry)) {
            m_password = entry;
            m_noPassword = 0;
            m_recordOpen = true;
            return kResultOk;
        }
        prompts.ShowMessage(kIdsPasswordMismatch, kMessageOk);
        preset.clear();
    }
}

// A successful automatic save clears the mark again through OnSaveDocument; a failed one leaves it
// set and its cause in m_lastFileError.
void CDravimoxDoc::SetModifiedFlag(bool modified) {
    if (IsPracticeMode()) return;
    m_modified = modified;
    if (m_modified && CurrentSettings().m_values.autoSave[0] != 0 && m_recordOpen &&
        !m_pathName.empty()) {
        OnSaveDocument(m_pathName);
    }
}

bool CDravimoxDoc::OnSaveDocument(const std::string& path) {
    if (IsPracticeMode()) return true;
    platform::FileError error;
    std::unique_ptr<CSafeSaveFile> file = GetFile(path, kWriteFlags, &error);
    if (!file) {
        ReportSaveLoadException(error);
        return false;
    }
    Archive archive = Archive::ForStoring();
    Serialize(archive);
    if (!file->File().WriteString(archive.Bytes(), &error)) {
        file->Abort();
        ReportSaveLoadException(error);
        return false;
    }
    if (!file->Close(&error)) {
        ReportSaveLoadException(error);
        return false;
    }
    // Reached only after Close has succeeded, so a failure at any earlier step leaves the changes
    // marked and the side file in place.
    m_modified = false;
    if (!InManagementFolder(path)) RemoveSideFile(path);
    return true;
}

bool CDravimoxDoc::SaveModified() {
    // Reset so that HandleFailedClosingSave sees only the cause of this save, not one left from
    // earlier.
    m_lastFileError = 0;
    if (!m_modified) return true;
    std::string path = m_pathName;
    if (path.empty() && !CurrentRecordPrompts().ChooseSavePath(&path)) return false;
    if (OnSaveDocument(path)) {
        // A newly chosen path is adopted only once the record has been saved there.
        m_pathName = path;
    } else if (!HandleFailedClosingSave()) {
        return false;
    }
    // Also reached after the user's Exit, where clearing the mark is what drops the changes.
    m_modified = false;
    m_lastFileError = 0;
    return true;
}

// Depends on OnSaveDocument having just left its cause in m_lastFileError, which selects the
// message shown.
bool CDravimoxDoc::HandleFailedClosingSave() {
    RecordPrompts& prompts = CurrentRecordPrompts();
    // Only the user's Exit drops the changes; Go back, Cancel and Escape keep the record open.
    // A failure that kept no cause is reported like any other, never taken for a success.
    if (m_lastFileError == kCauseDiskFull) {
        return prompts.ReportWriteError(1, kClosingTag, kMessageOkCancel, kMessageGoBackExit) ==
               kResultExit;
    }
    return prompts.ShowMessage(kIdsRecordNotUpdated, kMessageGoBackExit) == kResultExit;
}

}  // namespace records
