/*
 * Asks for confirmation record by record and lets one answer cover the rest. CYesToAll ends with
 * the ID of the button clicked, and CYesToAllBatch::Confirm turns that into perform, skip or end.
 * The remembered answer lives in the batch object, so one object must serve the whole batch and no
 * other.
 */
#include "management/dialogs/yes_to_all.h"

#include <QPushButton>

#include "management/dialogs/talking_dialog.h"
#include "platform/ui/data_exchange.h"
#include "platform/ui/modal.h"
#include "resources/ids/controls.h"
#include "resources/ids/dialogs.h"
#include "shell/dialogs/message_dialogs.h"
#include "shell/utility/texts.h"

namespace management {

CYesToAll::CYesToAll(QWidget* parent) : CYesToAll(parent, kIddYesToAll) {}

CYesToAll::CYesToAll(QWidget* parent, int templateId)
    : platform::TemplateDialog(templateId, parent ? parent : shell::DialogOwnerWindow()) {}

void CYesToAll::DoDataExchange(platform::DataExchange& exchange) {
    // Carries m_text to the control, so the text has to be set before DoModal.
    exchange.Text(kIdcText1, m_text);
}

void CYesToAll::OnInitDialog() {
    CentreOverOwner(this);
    // Enter answers with the default button: it starts with the focus, so that no other
    // button takes Enter for itself.
    for (int id : {platform::kIdYes, platform::kIdNo}) {
        if (auto* button = qobject_cast<QPushButton*>(Item(id)); button && button->isDefault()) {
            button->setFocus();
        }
    }
}

bool CYesToAll::OnCommand(int id, int notification) {
    if (notification == platform::kNotifyClicked &&
        (id == kResultYesToAll || id == platform::kIdYes || id == platform::kIdNo)) {
        EndDialog(id);
        return true;
    }
    // Cancel is left to the base class, as are notifications other than clicks.
    return platform::TemplateDialog::OnCommand(id, notification);
}

// Template 0 stands for the usual one, whose default button is Yes.
CYesToAllBatch::CYesToAllBatch(int templateId)
    : m_templateId(templateId ? templateId : kIddYesToAll) {}

CYesToAllBatch::Answer CYesToAllBatch::Confirm(int stringId, const std::string& name,
                                               const std::string& further) {
    if (m_yesToAll) return Answer::kPerform;
    // The placeholders are set before FillPlaceholders puts them into the loaded string.
    shell::SetPlaceholders(name, further);
    std::string text = shell::LoadPlainString(stringId);
    shell::FillPlaceholders(text);
    CYesToAll dialog(nullptr, m_templateId);
    dialog.SetText(text);
    switch (dialog.DoModal()) {
        case kResultYesToAll:
            m_yesToAll = true;
            return Answer::kPerform;
        case platform::kIdYes:
            return Answer::kPerform;
        case platform::kIdNo:
            return Answer::kSkip;
        // Any result other than the three buttons ends the batch, so an unexpected one does not
        // perform the action.
        default:
            return Answer::kEndBatch;
    }
}

}  // namespace management
