/*
 * Puts the record's questions to the user through modal dialogs and turns the closing button into
 * one of the record's result codes: OK gives kResultOk, and a close the method does not otherwise
 * recognise counts as a cancel. Typed values go back through the caller's pointers after OK alone,
 * so a cancelled question leaves the caller's variables as they were. The save chooser answers
 * true or false in the same spirit, while messages and write errors pass straight to the shell.
 */
#include "management/student/record_dialog_prompts.h"

#include "management/student/password_dialogs.h"
#include "platform/ui/modal.h"
#include "platform/ui/standard_dialogs.h"
#include "records/records_globals.h"
#include "resources/ids/strings.h"
#include "shell/dialogs/message_dialogs.h"
#include "shell/utility/texts.h"

namespace management {

QFont StudentDialogFont() { return shell::StandardMessageFont(); }

std::string RecordFilterName() { return shell::LoadPlainString(kIdsRecordFilterName); }
std::string RecordFilterPattern() { return shell::LoadPlainString(kIdsRecordFilterPattern); }

int RecordDialogPrompts::AskOwnerPassword(int promptId, const std::string& ownerName,
                                          std::string* entry) {
    // The name has to be stored before FillPlaceholders runs, because the prompt's placeholder
    // takes it from there.
    shell::SetPlaceholders(ownerName);
    std::string prompt = shell::LoadPlainString(promptId);
    shell::FillPlaceholders(prompt);
    CRecordPassword dialog;
    dialog.SetDialogFont(StudentDialogFont());
    dialog.SetPrompt(prompt);
    const int result = dialog.DoModal();
    if (result == platform::kIdOk && entry) *entry = dialog.Password();
    return result == platform::kIdOk ? records::kResultOk : records::kResultCancel;
}

int RecordDialogPrompts::AskNewPassword(int form, std::string* password, bool* noPassword) {
    CRecordNewPassword dialog(form, records::CurrentSettings().m_values.passwords[0]);
    dialog.SetDialogFont(StudentDialogFont());
    // A caller without a password or flag to show may pass null: the entry then starts empty and
    // the box unticked.
    dialog.SetValues(password ? *password : std::string(), noPassword && *noPassword);
    const int result = dialog.DoModal();
    if (result == platform::kIdOk) {
        if (password) *password = dialog.Password();
        if (noPassword) *noPassword = dialog.NoPassword();
        return records::kResultOk;
    }
    // Back is passed on as a result of its own, so that a caller showing this dialog as a wizard
    // page can tell it from a cancel.
    return result == records::kResultGoBack ? records::kResultGoBack : records::kResultCancel;
}

int RecordDialogPrompts::AskPasswordVerify(std::string* entry) {
    CRecordPasswordVerify dialog;
    dialog.SetDialogFont(StudentDialogFont());
    const int result = dialog.DoModal();
    if (result == platform::kIdOk && entry) *entry = dialog.Password();
    return result == platform::kIdOk ? records::kResultOk : records::kResultCancel;
}

int RecordDialogPrompts::ShowMessage(int stringId, int type) {
    return shell::ShowMessage(stringId, type);
}

int RecordDialogPrompts::ReportWriteError(int extraSteps, const std::string& tag, int firstType,
                                          int secondType) {
    return shell::ReportWriteError(extraSteps, tag, firstType, secondType);
}

bool RecordDialogPrompts::ChooseSavePath(std::string* path) {
    platform::FileChoice choice;
    choice.caption = shell::LoadPlainString(kIdsSaveRecordAsTitle);
    choice.filters = {{RecordFilterName(), RecordFilterPattern()}};
    choice.defaultSuffix = "dx4";
    const std::optional<std::string> chosen =
        platform::ChooseSaveFile(choice, shell::DialogOwnerWindow());
    // Leaving the chooser without a file is no error; *path keeps its old value.
    if (!chosen) return false;
    if (path) *path = *chosen;
    return true;
}

}  // namespace management
