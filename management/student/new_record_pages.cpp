/*
 * Provides the level and finish pages of the new-record wizard and the backdrop behind them. Back
 * ends a page with its own result, so the caller can tell it from Next and Cancel.
 */
#include "management/student/new_record_pages.h"

#include "platform/ui/data_exchange.h"
#include "platform/ui/modal.h"
#include "resources/ids/controls.h"
#include "resources/ids/dialogs.h"
#include "shell/dialogs/message_dialogs.h"

namespace management {

namespace {

// Other notifications from the same button are left to the base class.
bool IsBackClick(int id, int notification) {
    return id == kIdcBack && notification == platform::kNotifyClicked;
}

}  // namespace

CNewRecordLevel::CNewRecordLevel(QWidget* parent)
    : CLevelChoiceDialog(kIddNewRecordLevel, kNewRecordLevelTexts, "To", parent) {}

void CNewRecordLevel::OnInitDialog() {
    Centre();
    CLevelChoiceDialog::OnInitDialog();
}

bool CNewRecordLevel::OnCommand(int id, int notification) {
    if (IsBackClick(id, notification)) {
        EndWith(kIdcBack);
        return true;
    }
    return CLevelChoiceDialog::OnCommand(id, notification);
}

CNewRecordFinish::CNewRecordFinish(QWidget* parent) : CTalkingDialog(kIddNewRecordFinish, parent) {}

void CNewRecordFinish::DoDataExchange(platform::DataExchange& exchange) {
    if (exchange.Saving()) return;  // the two names are shown, never edited
    exchange.Text(kIdcRecordName, m_recordName);
    exchange.Text(kIdcClassName, m_className);
}

void CNewRecordFinish::OnInitDialog() {
    Centre();
    CTalkingDialog::OnInitDialog();
}

bool CNewRecordFinish::OnCommand(int id, int notification) {
    if (IsBackClick(id, notification)) {
        EndWith(kIdcBack);
        return true;
    }
    return CTalkingDialog::OnCommand(id, notification);
}

// Joins the page's three texts with the record and class names between them, in the order they are
// read.
std::string CNewRecordFinish::SpokenText() const {
    return ItemText(kIdcText1) + " " + ItemText(kIdcRecordName) + ", " + ItemText(kIdcText2) + " " +
           ItemText(kIdcClassName) + ", " + ItemText(kIdcText3);
}

CNewRecordBackdrop::CNewRecordBackdrop(QWidget* parent)
    : platform::TemplateDialog(kIddNewRecordBackdrop,
                               parent ? parent : shell::DialogOwnerWindow()) {
    // Set while the window is still hidden, because Qt hides a visible window when its flags
    // change.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
}

// Being modeless, it returns at once, so the pages can run while the backdrop stays up.
void CNewRecordBackdrop::Show() {
    CreateModeless();
    CentreOverOwner(this);
}

}  // namespace management
