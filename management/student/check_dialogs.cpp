/*
 * Builds the check-out and check-in dialogs from their templates; the check-in one ends with the
 * number of the chosen button as its result, which the caller then acts on.
 */
#include "management/student/check_dialogs.h"

#include <QPushButton>

#include "platform/ui/modal.h"
#include "resources/ids/controls.h"
#include "resources/ids/dialogs.h"
#include "resources/ids/strings.h"
#include "shell/utility/texts.h"

namespace management {

CCheckIn::CCheckIn(QWidget* parent) : CTalkingDialog(kIddCheckIn, parent) {}

void CCheckIn::OnInitDialog() {
    // None of the choices answers Enter, not even the one that has the focus.
    for (QPushButton* button : findChildren<QPushButton*>()) button->setAutoDefault(false);
    CTalkingDialog::OnInitDialog();
}

// Other commands, Cancel among them, go on to the base class.
bool CCheckIn::OnCommand(int id, int notification) {
    if (notification == platform::kNotifyClicked &&
        (id == kIdcCheckInNow || id == kIdcCheckInLater || id == kIdcNeverCheckIn)) {
        EndWith(id);
        return true;
    }
    return CTalkingDialog::OnCommand(id, notification);
}

std::string CCheckIn::SpokenText() const { return shell::LoadPlainString(kIdsCheckInSpoken); }

CCheckOut::CCheckOut(QWidget* parent) : CTalkingDialog(kIddCheckOut, parent) {}

// Reads the texts from the dialog's own items, so what is spoken matches what is shown.
std::string CCheckOut::SpokenText() const {
    return ItemText(kIdcText1) + " " + ItemText(kIdcText2);
}

CCheckOutCaution::CCheckOutCaution(QWidget* parent) : CTalkingDialog(kIddCheckOutCaution, parent) {}

}  // namespace management
