/*
 * Gives the management commands a shared way to reach the view, show message boxes and save data.
 * A lookup starts at the running program and goes through its main frame to the view, and a
 * missing link gives null or 0 instead of a failure. Management data is saved in two steps:
 * SaveWorkstation returns a result, and the caller hands it to ReportManagementSave.
 * SaveCurrentClass does both itself, so its callers need not report again.
 */
#include "management/manage/manage_support.h"

#include "platform/core/filesystem.h"
#include "platform/ui/modal.h"
#include "platform/ui/standard_dialogs.h"
#include "records/records_globals.h"
#include "resources/ids/commands.h"
#include "resources/ids/strings.h"
#include "shell/app/dravimox_app.h"
#include "shell/app/dravimox_view.h"
#include "shell/app/main_frame.h"
#include "shell/dialogs/message_dialogs.h"
#include "shell/elements/talking_buttons.h"
#include "shell/screens/tvc_screen.h"
#include "shell/utility/data_folders.h"
#include "shell/utility/texts.h"

namespace management {

namespace {

constexpr int kIdcNameButton = kCmdStudentInfo;

// The caption and the spoken text come from two different strings, so both get the name. Without a
// view, a screen or the button on that screen nothing happens, so callers need not check which
// screen is up.
void SetNameButton(int captionStart, int spokenStart, const std::string& name) {
    shell::CDravimoxView* view = View();
    shell::CTVCScreen* screen = view ? view->CurrentScreen() : nullptr;
    if (!screen) return;
    if (shell::CBitmapTextButton* button = screen->FindBitmapButton(kIdcNameButton)) {
        button->SetTexts(shell::LoadPlainString(captionStart) + name,
                         shell::LoadPlainString(spokenStart) + name);
    }
}

}  // namespace

shell::CDravimoxView* View() {
    shell::CDravimoxApp* app = shell::TheApp();
    return app && app->MainFrame() ? app->MainFrame()->View() : nullptr;
}

int CurrentScreenId() {
    shell::CDravimoxView* view = View();
    return view ? view->CurrentScreenId() : 0;
}

int ShowPlainMessage(const std::string& text) {
    return platform::ShowMessageBox(text, platform::MessageButtons::kOk,
                                    platform::MessageIcon::kNone, 1, {},
                                    shell::DialogOwnerWindow());
}

int ShowPlainMessageOkCancel(const std::string& text) {
    return platform::ShowMessageBox(text, platform::MessageButtons::kOkCancel,
                                    platform::MessageIcon::kNone, 1, {},
                                    shell::DialogOwnerWindow());
}

// The 2 makes the second button, No, the default. Any answer other than Yes counts as false.
bool AskYesNoDefaultNo(const std::string& text) {
    return platform::ShowMessageBox(text, platform::MessageButtons::kYesNo,
                                    platform::MessageIcon::kQuestion, 2, {},
                                    shell::DialogOwnerWindow()) == platform::kIdYes;
}

// Callers write straight into the workstation values, so the modified mark is set here, before the
// save, and not at each change.
int SaveWorkstation() {
    records::CMConfigDoc& data = records::ManagementSettings();
    data.SetWorkstationModified();
    return data.SaveWorkstationFile(platform::JoinPath(
        shell::GetDirectoryPath(shell::kDirManagementData), records::kWorkstationFileName));
}

// A result of 0 gives back 0, which differs from both OK and Cancel. A caller can therefore
// compare the answer with Cancel without looking at the result first.
int ReportManagementSave(int result, const std::string& tag, int type) {
    if (result == 0) return 0;
    if (result == platform::kErrorDiskFull) return shell::ReportWriteError(0, tag, type, type);
    const std::string text = shell::LoadPlainString(kIdsManagementNotSaved);
    return type == shell::kMessageOkCancel ? ShowPlainMessageOkCancel(text)
                                           : ShowPlainMessage(text);
}

int SaveCurrentClass() {
    records::CRoomDoc& room = records::CurrentClass();
    // Save gets this copy of the name, while the disk-full report below takes the name from the
    // class itself.
    std::string fileName = room.m_fileName;
    // A class without its file is not saved: an empty name would make a new class file.
    const int result =
        fileName.empty() ? platform::kErrorFileNotFound : room.Save(room.m_folder, fileName);
    // The modified mark is cleared here only after a successful save; the failure paths do not
    // touch it.
    if (result == 0) {
        room.m_modified = false;
        return 0;
    }
    if (result == platform::kErrorDiskFull) {
        shell::ReportWriteError(0, platform::JoinPath(room.m_folder, room.m_fileName),
                                shell::kMessageOk, shell::kMessageOk);
    } else {
        ShowPlainMessage(shell::LoadPlainString(kIdsClassNotSaved));
    }
    return result;
}

void SetManagerNameButton(const std::string& name) {
    SetNameButton(kIdsManagerCaptionStart, kIdsManagerSpokenStart, name);
}

void SetClassNameButton(const std::string& name) {
    SetNameButton(kIdsClassCaptionStart, kIdsClassSpokenStart, name);
}

// An empty stem gives an empty result and not the management folder with a slash, so a caller can
// tell that there is no class folder.
std::string ClassFolderOf(const std::string& managementFolder, const std::string& fileName) {
    const std::string stem = records::ClassFolderName(fileName);
    return stem.empty() ? std::string() : platform::JoinPath(managementFolder, stem) + "/";
}

}  // namespace management
