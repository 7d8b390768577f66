/*
 * Lets a student enter a first and last name, for a new record or as a change. The fields are
 * checked on each edit to enable OK, and again when OK is chosen. Only then are they copied into
 * the members that the caller reads.
 */
#include "management/student/name_dialogs.h"

#include <QWidget>

#include "platform/ui/data_exchange.h"
#include "platform/ui/modal.h"
#include "resources/ids/controls.h"
#include "resources/ids/dialogs.h"
#include "resources/ids/strings.h"
#include "shell/utility/texts.h"

namespace management {

// Only a leading blank is refused: " Ann" fails and "Ann " passes. The test for empty comes first,
// as front() needs a character.
bool IsValidStudentName(const std::string& name) { return !name.empty() && name.front() != ' '; }

CNameDialog::CNameDialog(int templateId, QWidget* parent) : CTalkingDialog(templateId, parent) {}

void CNameDialog::DoDataExchange(platform::DataExchange& exchange) {
    exchange.Text(kIdcFirstName, m_firstName);
    exchange.Text(kIdcLastName, m_lastName);
}

void CNameDialog::OnInitDialog() {
    Centre();
    ApplyEnablingRule();
    CTalkingDialog::OnInitDialog();
}

// Looks at the fields, since the members still hold the earlier names while the student types.
void CNameDialog::ApplyEnablingRule() {
    EnableItem(platform::kIdOk, IsValidStudentName(ItemText(kIdcFirstName)) &&
                                    IsValidStudentName(ItemText(kIdcLastName)));
}

bool CNameDialog::OnCommand(int id, int notification) {
    if ((id == kIdcFirstName || id == kIdcLastName) &&
        notification == platform::kNotifyEditChange) {
        ApplyEnablingRule();
        return true;
    }
    return CTalkingDialog::OnCommand(id, notification);
}

// A refused name leaves the dialog open and the stored names unchanged.
void CNameDialog::OnOK() {
    StopSpeech();
    if (!IsValidStudentName(ItemText(kIdcFirstName)) ||
        !IsValidStudentName(ItemText(kIdcLastName))) {
        shell::MessageBoxFromId(kIdsNameTooShort);
        if (QWidget* first = Item(kIdcFirstName)) first->setFocus();
        return;
    }
    UpdateData(true);
    EndDialog(platform::kIdOk);
}

CNameEntry::CNameEntry(QWidget* parent) : CNameDialog(kIddNameEntry, parent) {}

bool CNameEntry::OnCommand(int id, int notification) {
    // Back is answered here, without any check of the names.
    if (id == kIdcBack && notification == platform::kNotifyClicked) {
        EndWith(kIdcBack);
        return true;
    }
    return CNameDialog::OnCommand(id, notification);
}

CChangeName::CChangeName(QWidget* parent) : CNameDialog(kIddChangeName, parent) {}

// Speaks the names as they now stand in the fields, including edits not yet confirmed.
std::string CChangeName::SpokenText() const {
    return ItemText(kIdcText1) + " " + shell::LoadPlainString(kIdsFirstNameSpoken) +
           ItemText(kIdcFirstName) + ". " + shell::LoadPlainString(kIdsLastNameSpoken) +
           ItemText(kIdcLastName) + ". ";
}

}  // namespace management
