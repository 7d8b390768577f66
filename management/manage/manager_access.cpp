/*
 * Controls who gets into General Management and how the way in is shown. The entry goes from the
 * name to the password step and then to the screen, and the password step calls the new-password
 * command when no decision has been stored yet. The functions share the workstation values of the
 * management settings: they change them in memory, save them at once and report a failure. A
 * failed save does not take the change in memory back.
 */
#include "management/manage/manager_access.h"

#include "management/manage/manage_support.h"
#include "management/manage/manager_dialogs.h"
#include "platform/core/errors.h"
#include "platform/ui/modal.h"
#include "platform/ui/standard_dialogs.h"
#include "platform/ui/window.h"
#include "records/manager_password.h"
#include "records/records_globals.h"
#include "resources/ids/commands.h"
#include "resources/ids/controls.h"
#include "resources/ids/screens.h"
#include "resources/ids/strings.h"
#include "shell/app/dravimox_view.h"
#include "shell/dialogs/message_dialogs.h"
#include "shell/screens/tvc_screen.h"
#include "shell/utility/texts.h"

namespace management {

namespace {

// This is a reference into the settings, so an assignment through it changes what SaveWorkstation
// writes.
records::WorkstationValues& Workstation() { return records::ManagementSettings().m_workstation; }

// Both texts go through the same folding, so a password and its repetition match even if their
// letter case differs.
bool SamePassword(const std::string& a, const std::string& b) {
    return records::FoldPasswordCase(a) == records::FoldPasswordCase(b);
}

// The password step of the entry: true when it passed.
bool PasswordStepPasses(const std::string& managerName) {
    const records::WorkstationValues& stored = Workstation();
    // pInit is 1 once a password decision has been made, and a pFlag other than 0 then means that
    // no password is required.
    if (stored.pInit == 1 && stored.pFlag != 0) return true;
    if (stored.pInit == 1) {
        // The dialog is made anew for each try, so the entry starts empty after a wrong password.
        // The loop ends with the right password or with Cancel.
        for (;;) {
            CManagerPassword dialog(managerName);
            if (dialog.DoModal() != platform::kIdOk) return false;
            if (records::ManagementSettings().VerifyManagerPassword(dialog.m_text)) return true;
            ShowPlainMessage(shell::LoadPlainString(kIdsWrongPassword));
        }
    }
    SetManagerPassword();
    // SetManagerPassword returns nothing, so the outcome is read from pInit: if the user cancelled
    // before any decision, it is still not 1 and the entry fails.
    return Workstation().pInit == 1;
}

// Shows or hides the current screen's Management button.
void ShowManagementButton(bool show) {
    shell::CDravimoxView* view = View();
    shell::CTVCScreen* screen = view ? view->CurrentScreen() : nullptr;
    if (!screen) return;
    if (show) {
        screen->ShowItem(kIdcManagementButton, screen);
    } else {
        screen->HideItem(kIdcManagementButton, screen);
    }
}

}  // namespace

void EnterGeneralManagement() {
    CManagerEntry nameDialog;
    nameDialog.m_text = Workstation().manager;
    // With a stored name the dialog never opens; the object then only carries the name to the
    // steps below.
    if (nameDialog.m_text.empty() && nameDialog.DoModal() != platform::kIdOk) return;
    if (!PasswordStepPasses(nameDialog.m_text)) return;
    // The name is stored only after the password step, so cancelling that step does not store a
    // newly typed name.
    Workstation().manager = nameDialog.m_text;
    ReportManagementSave(SaveWorkstation(), "mgr pswd", shell::kMessageOk);
    if (shell::CDravimoxView* view = View())
        platform::PostCommand(view, kCmdGoToScreen, kScreenGeneralManagement);
}

void SetManagerPassword() {
    records::CMConfigDoc& data = records::ManagementSettings();
    records::WorkstationValues& stored = data.m_workstation;
    // The stored password is kept only as a hash, so the entry starts empty.
    CManagerNewPassword newPassword;
    newPassword.m_noPassword = stored.pFlag != 0 ? 1 : 0;
    // One dialog object serves all rounds, so its text and check carry over to the next round
    // unless they are cleared here.
    for (;;) {
        if (newPassword.DoModal() != platform::kIdOk) return;
        if (newPassword.m_noPassword != 0) {
            data.SetManagerPassword({});
            stored.pFlag = 1;
            stored.pInit = 1;
            const int answer =
                ReportManagementSave(SaveWorkstation(), "mgr pswd", shell::kMessageOkCancel);
            // The answer is Cancel only after a failed save, because a successful one gives 0.
            // Cancel then opens the dialog again.
            if (answer == platform::kIdCancel) continue;
            return;
        }
        const std::string typed = newPassword.m_text;
        // Typing the stored password again changes nothing, so it needs neither the second entry
        // nor a save.
        if (!stored.pText.empty() && data.VerifyManagerPassword(typed)) return;
        CManagerPasswordVerify verify;
        // Cancel in the second dialog leads back to the first, which still holds the typed
        // password; after a mismatch it is emptied instead.
        if (verify.DoModal() != platform::kIdOk) continue;
        if (!SamePassword(verify.m_text, typed)) {
            ShowPlainMessage(shell::LoadPlainString(kIdsPasswordMismatch));
            newPassword.m_text.clear();
            continue;
        }
        data.SetManagerPassword(verify.m_text);
        stored.pFlag = 0;
        stored.pInit = 1;
        const int result = SaveWorkstation();
        ReportManagementSave(
            result, "mgr pswrd",
            result == platform::kErrorDiskFull ? shell::kMessageOkCancel : shell::kMessageOk);
        return;
    }
}

// An accepted name is never empty, which matters because EnterGeneralManagement takes an empty
// stored name as a sign to ask for one.
void EditManagerName() {
    CManagerEntry dialog;
    dialog.m_text = Workstation().manager;
    if (dialog.DoModal() != platform::kIdOk) return;
    Workstation().manager = dialog.m_text;
    const int result = SaveWorkstation();
    if (result != 0) {
        // The new name stays in memory; the button keeps the name last saved.
        ReportManagementSave(result, "mgr edit name", shell::kMessageOk);
        return;
    }
    SetManagerNameButton(dialog.m_text);
}

// Only OK ends the loop; after any other way of closing, the dialog comes up again and reads the
// stored key afresh.
void SetManagementAccessKey() {
    for (;;) {
        CAccessKey dialog;
        if (dialog.DoModal() == platform::kIdOk) return;
    }
}

void HideManagementAccess() {
    const int answer = platform::ShowMessageBox(
        shell::LoadPlainString(kIdsHideManagementQuestion), platform::MessageButtons::kOkCancel,
        platform::MessageIcon::kNone, 2, {}, shell::DialogOwnerWindow());
    if (answer != platform::kIdOk) return;
    // repaint() draws at once and does not wait for the event loop, so the view is redrawn before
    // the button goes and the save begins.
    if (shell::CDravimoxView* view = View()) view->repaint();
    ShowManagementButton(false);
    Workstation().accShow = 0;
    ReportManagementSave(SaveWorkstation(), "mgr hide", shell::kMessageOk);
}

// Needs no question, unlike hiding. The button changes on the current screen only, while accShow
// keeps the choice in the saved data.
void ShowManagementAccess() {
    ShowManagementButton(true);
    Workstation().accShow = 1;
    ReportManagementSave(SaveWorkstation(), "mgr show mgmt", shell::kMessageOk);
}

}  // namespace management
