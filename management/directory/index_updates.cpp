/*
 * Runs an index update with its user interface: ask for the choice, put up the processing notice,
 * call UpdateIndexesOfKind, and report a failure by the label it left behind. The two entry points
 * differ in how they treat an unreadable class index and in what they return after Cancel.
 */
#include "management/directory/index_updates.h"

#include <memory>

#include "management/directory/directory_dialogs.h"
#include "management/directory/index_update.h"
#include "platform/core/errors.h"
#include "platform/ui/modal.h"
#include "platform/ui/standard_dialogs.h"
#include "resources/ids/strings.h"
#include "shell/dialogs/message_dialogs.h"
#include "shell/dialogs/notice_dialogs.h"
#include "shell/utility/data_folders.h"
#include "shell/utility/texts.h"

namespace management {

namespace {

using records::PassageKind;

// Asks the make-available choice in the dialog, preset with the remembered one; the choice
// is remembered again on Update. nullopt after Cancel.
std::optional<int> AskChoice(CIndexUpdateDialog& dialog) {
    dialog.m_choice = MakeAvailableChoice();
    // Leaves before the assignment below, so a choice changed in a cancelled dialog is not
    // remembered.
    if (dialog.DoModal() != platform::kIdOk) return std::nullopt;
    MakeAvailableChoice() = dialog.m_choice;
    return dialog.m_choice;
}

// A full disk is the disk-full report naming the index; any other failure message 7141.
void ReportFailure(const IndexUpdateFailure& failure, shell::CProcessingDialog& notice) {
    if (failure.code == platform::kErrorDiskFull) {
        shell::ReportWriteError(0, failure.label, shell::kMessageOk, shell::kMessageOk);
        return;
    }
    // Taken off the screen before the message box opens, so the user is not shown work in progress
    // beside its failure.
    notice.hide();
    std::string text = shell::LoadPlainString(kIdsIndexNotUpdated);
    // The label has to be set before the text is filled, as FillPlaceholders is given nothing but
    // the text.
    shell::SetPlaceholders(failure.label);
    shell::FillPlaceholders(text);
    platform::ShowMessageBox(text, platform::MessageButtons::kOk, platform::MessageIcon::kNone, 1,
                             {}, shell::DialogOwnerWindow());
}

}  // namespace

std::optional<int> UpdateAllIndexes(PassageKind kind, QWidget* parent) {
    const bool skills = kind == PassageKind::kSkillCheck;
    std::unique_ptr<CIndexUpdateDialog> dialog;
    if (skills) {
        dialog = std::make_unique<CUpdateSkillIndexes>(parent);
    } else {
        dialog = std::make_unique<CUpdateTestIndexes>(parent);
    }
    const std::optional<int> choice = AskChoice(*dialog);
    if (!choice) return std::nullopt;
    // Created after the choice is made, so cancelling never shows it. It lives until the function
    // returns and is therefore still there for ReportFailure.
    shell::CProcessingDialog notice(parent);
    notice.Create();
    notice.SetTexts(
        shell::LoadPlainString(skills ? kIdsUpdatingAllSkillIndexes : kIdsUpdatingAllTestIndexes),
        {});
    IndexUpdateFailure failure;
    const int result = UpdateIndexesOfKind(kind, shell::GetDirectoryPath(shell::kDirManagementData),
                                           *choice, UnreadableClassIndex::kRefreshAsEmpty, failure);
    if (result != 0) ReportFailure(failure, notice);
    return result;
}

int UpdateClassIndexes(QWidget* parent, const std::string& managementFolder, int skillChecks,
                       int typingTests) {
    CUpdateIndexes dialog(parent);
    const std::optional<int> choice = AskChoice(dialog);
    if (!choice) return 0;
    shell::CProcessingDialog notice(parent);
    notice.Create();
    notice.SetStatus(shell::LoadPlainString(kIdsUpdatingIndexes));
    IndexUpdateFailure failure;
    // Stays 0 when both counts are 0: the user is asked, but no index is touched.
    int result = 0;
    if (skillChecks > 0) {
        result = UpdateIndexesOfKind(PassageKind::kSkillCheck, managementFolder, *choice,
                                     UnreadableClassIndex::kFail, failure);
    }
    // UpdateIndexesOfKind clears failure when it starts, so running the second kind after a failed
    // first would lose the label to report. Skill-check indexes already saved stay updated when
    // the typing tests fail.
    if (result == 0 && typingTests > 0) {
        result = UpdateIndexesOfKind(PassageKind::kTypingTest, managementFolder, *choice,
                                     UnreadableClassIndex::kFail, failure);
    }
    if (result != 0) ReportFailure(failure, notice);
    return result;
}

}  // namespace management
