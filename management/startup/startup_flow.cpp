/*
 * Holds the decisions behind the start-up screens, without touching their windows. Next on the
 * first screen leads to the main menu, the class choice or the student choice; opening a class
 * fills the current class and the settings in force, on which the student steps then rely. Opening
 * a record fills the caller's document and sets the application's student name and screen font.
 * Results travel back as a screen id, with 0 for staying after a cancel or a reported failure.
 */
#include "management/startup/startup_flow.h"

#include "management/student/record_commands.h"
#include "management/student/record_dialog_prompts.h"
#include "management/student/record_files.h"
#include "platform/core/filesystem.h"
#include "platform/ui/modal.h"
#include "platform/ui/standard_dialogs.h"
#include "records/enrollment_rule.h"
#include "records/index_support.h"
#include "records/mconfig_doc.h"
#include "records/records_globals.h"
#include "resources/ids/screens.h"
#include "resources/ids/strings.h"
#include "shell/app/dravimox_app.h"
#include "shell/dialogs/message_dialogs.h"
#include "shell/utility/data_folders.h"
#include "shell/utility/texts.h"

namespace management {

namespace {

constexpr const char* kGeneral = "GENERAL";
// The class file name that stands for the General records.
constexpr const char* kGeneralFileName = "    ";
constexpr const char* kTestWriteTag = "start open student";
constexpr int kEnrollmentOpenToAll = 0;

// The class in use becomes the General records, with the management settings in force.
void UseGeneralRecords() {
    records::CRoomDoc& room = records::CurrentClass();
    room.m_folder = shell::GetDirectoryPath(shell::kDirManagement);
    room.m_fileName = kGeneralFileName;
    room.m_name = kGeneral;
    // The settings are copied, so the management settings themselves stay separate from those in
    // force.
    records::ManagementSettings().CopyTo(records::CurrentSettings());
}

bool FindsClassFile() {
    const std::string folder = shell::GetDirectoryPath(shell::kDirManagementData);
    return !records::ScanIndexFolder(folder, "*.dxm").empty();
}

void SetStudentName(const records::CDravimoxDoc& doc) {
    if (shell::CDravimoxApp* app = shell::TheApp()) {
        app->m_studentName = doc.m_firstName + " " + doc.m_lastName;
    }
}

// Opens the record; a read that fails says why (a cancelled password says nothing).
bool OpenRecord(records::CDravimoxDoc& doc, const std::string& path) {
    doc.SetModifiedFlag(false);
    doc.DeleteContents();
    // The old error is cleared first, so that a cause found after a failed open belongs to this
    // attempt. The former contents are gone by now, whether or not the open succeeds.
    doc.SetLastFileError(0);
    if (doc.OnOpenDocument(path)) {
        doc.SetPathName(path);
        return true;
    }
    // With no cause recorded, the file size decides: a file of zero bytes is reported as unusable,
    // and other failures return silently.
    if (const int cause = doc.GetLastFileError(); cause != 0) {
        shell::ReportFileError(path, ReportedCodeOfCause(cause));
    } else if (const auto status = platform::GetFileStatus(path); status && status->size == 0) {
        shell::ReportFileError(path, records::kUnusableResult);
    }
    return false;
}

}  // namespace

int& ClassFilesFound() {
    // Shared through the returned reference: ContinueFromStartup writes it, and the student choice
    // reads it later for its prompt and for Back. It is 0 until a Next has found a class file.
    static int g_classFilesFound = 0;
    return g_classFilesFound;
}

void UseScreenFontOfSettings() {
    shell::CDravimoxApp* app = shell::TheApp();
    if (!app) return;
    // Both conditions must hold. A setting of 1 on a standard display still gives the standard
    // role.
    const bool large =
        records::CurrentSettings().m_values.screenFonts[0] == 1 && shell::IsLargeScreen();
    app->m_optionSettings.SetScreenFontRole(large ? records::FontRole::kLargeScreen
                                                  : records::FontRole::kStandardScreen);
}

int ContinueFromStartup(records::CDravimoxDoc& doc, bool recordOnCommandLine) {
    if (recordOnCommandLine) {
        SetStudentName(doc);
        // The record's own settings, its screen font among them.
        doc.Settings().CopyTo(records::CurrentSettings());
        // Must follow the copy above, because it reads the settings in force.
        UseScreenFontOfSettings();
        return kScreenMainMenu;
    }
    // An empty base path is the sign that the notice is due. An answer other than OK leaves before
    // the class search, so ClassFilesFound keeps its earlier value.
    if (records::ManagementSettings().m_manager.newMom == 1 &&
        shell::ManagementBasePath().empty()) {
        const int answer = platform::ShowMessageBox(shell::LoadPlainString(kIdsLocalDirectoryInUse),
                                                    platform::MessageButtons::kOkCancel);
        if (answer != platform::kIdOk) return 0;
    }
    ClassFilesFound() = FindsClassFile() ? 1 : 0;
    if (ClassFilesFound() == 1) return kScreenStartupClass;
    // With no class to choose, the General records take the place of a chosen class, so the
    // student choice finds a current class in either case.
    UseGeneralRecords();
    return kScreenStartupStudent;
}

int FillClassIndex(records::CRoomIndex& index) {
    // Decided by the management settings, not by the enrolment of the class now in use.
    const bool withGeneral =
        records::ManagementSettings().m_workstation.enrollment == kEnrollmentOpenToAll;
    return index.Build({}, withGeneral);
}

int OpenClassAtStartup(const records::CRoomIndex& index, int selected) {
    // Also covers a list with nothing selected, which gives a negative number.
    if (selected < 0 || selected >= index.GetCount()) return 0;
    const std::string folder = shell::GetDirectoryPath(shell::kDirManagement);
    records::CRoomDoc& room = records::CurrentClass();
    room.Reset();
    std::string name;
    index.GetDisplayName(selected, name);
    // This entry has no class file to load, so it is caught by its display name before a path is
    // made. Case does not matter.
    if (records::CompareIgnoringCase(name, kGeneral) == 0) {
        UseGeneralRecords();
        return kScreenStartupStudent;
    }
    std::string file;
    index.GetFileName(selected, file);
    const std::string path = platform::JoinPath(folder, file);
    room.Reset();
    // The folder and file name are filled in only after a good load. After a failure the previous
    // class is no longer in place, since the room was reset before loading.
    if (const int result = room.Load(path); result != 0) {
        shell::ReportFileError(path, result);
        return 0;
    }
    room.m_folder = folder;
    room.m_fileName = file;
    // The class's records lie in the folder named after its file, without the extension.
    const std::string recordFolder =
        file.size() > 4 ? platform::JoinPath(folder, file.substr(0, file.size() - 4)) : "";
    // Four characters are cut off the end, so Room4.dxm looks for the folder Room4. A name of four
    // characters or fewer gives an empty folder name and is refused like a missing folder.
    if (recordFolder.empty() || !platform::DirectoryExists(recordFolder)) {
        shell::ShowMessage(kIdsClassFolderMissing, shell::kMessageOk);
        return 0;
    }
    // Copied last, so a failed load or a missing folder leaves the settings in force unchanged.
    room.Settings().CopyTo(records::CurrentSettings());
    return kScreenStartupStudent;
}

bool StudentMayCreateRecord() {
    return records::StudentsMayCreateRecords(records::ManagementSettings().m_workstation,
                                             records::CurrentClass().m_enrollment);
}

int StudentChoiceBackScreen() {
    // The class choice is a step back only if the way here led through it; otherwise Back returns
    // to the first screen.
    return ClassFilesFound() == 1 ? kScreenStartupClass : kScreenStartup;
}

int OpenStudentRecord(records::CDravimoxDoc& doc, const std::string& path) {
    if (!OpenRecord(doc, path)) return 0;
    // A write at once proves that the record can be kept.
    if (const int result = doc.SaveRecord(path); result != 0) {
        // A full disk gets its own report; other write failures share one message. Either way the
        // student stays on the choice.
        if (result == platform::kErrorDiskFull) {
            shell::ReportWriteError(0, kTestWriteTag, shell::kMessageOk, shell::kMessageOk);
        } else {
            shell::ShowMessage(kIdsCannotOpenOrCreateRecord, shell::kMessageOk);
        }
        return 0;
    }
    // With 1, the check-in must end in kGoOn or the record is not used. The mark 2 is cleared in
    // the document without a question.
    if (doc.m_checkedOut == 1) {
        if (CheckInRecord(doc) != CheckInOutcome::kGoOn) return 0;
    } else if (doc.m_checkedOut == 2) {
        doc.m_checkedOut = 0;  // a copy opened here is an ordinary record
    }
    doc.m_className = records::CurrentClass().m_name;
    SetStudentName(doc);
    // The settings in force stay those of the class. Unlike OpenRecordFile, this function does not
    // copy the record's own block over them.
    UseScreenFontOfSettings();
    return kScreenMainMenu;
}

int OpenRecordFile(records::CDravimoxDoc& doc) {
    doc.DeleteContents();
    doc.m_noPassword = 0;
    platform::FileChoice choice;
    choice.caption = shell::LoadPlainString(kIdsOpenTitle);
    choice.filters = {{RecordFilterName(), RecordFilterPattern()}};
    const std::optional<std::string> chosen =
        platform::ChooseOpenFile(choice, shell::DialogOwnerWindow());
    // OpenRecord has already reported what needs reporting, so a cancelled chooser and a failed
    // open end alike. This path makes no test write and no check-in, and does not give the record
    // the current class's name.
    if (!chosen || !OpenRecord(doc, *chosen)) return 0;
    SetStudentName(doc);
    doc.Settings().CopyTo(records::CurrentSettings());
    UseScreenFontOfSettings();
    return kScreenMainMenu;
}

}  // namespace management
