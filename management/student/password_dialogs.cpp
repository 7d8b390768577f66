/*
 * Three dialogs that pass their entries through DoDataExchange and, for the two that take a new
 * password, keep OK disabled until the entry is acceptable. Each change of the entry runs
 * ApplyEnablingRule, which reads the controls themselves and not the members. In
 * CRecordNewPassword the entry and the "Don't require password" box exclude each other: typing
 * unticks the box, and ticking the box empties the entry.
 */
#include "management/student/password_dialogs.h"

#include <QApplication>
#include <QWidget>

#include "platform/ui/controls.h"
#include "platform/ui/data_exchange.h"
#include "platform/ui/modal.h"
#include "resources/ids/controls.h"
#include "resources/ids/dialogs.h"
#include "resources/ids/strings.h"
#include "shell/utility/texts.h"

namespace management {

namespace {

constexpr int kPasswordsRequired = 2;
constexpr size_t kMinVerifyEntry = 2;

// The test for empty comes first because front() must not be called on an empty string.
bool BeginsWithBlank(const std::string& text) { return !text.empty() && text.front() == ' '; }

}  // namespace

CRecordPassword::CRecordPassword(QWidget* parent) : CTalkingDialog(kIddRecordPassword, parent) {}

void CRecordPassword::DoDataExchange(platform::DataExchange& exchange) {
    exchange.Text(kIdcText1, m_prompt);
    exchange.Text(kIdcPassword, m_password);
}

void CRecordPassword::OnInitDialog() {
    Centre();
    CTalkingDialog::OnInitDialog();
}

// ---------------------------------------------------------------------------------------------

CRecordPasswordVerify::CRecordPasswordVerify(QWidget* parent)
    : CTalkingDialog(kIddRecordPasswordVerify, parent) {}

void CRecordPasswordVerify::DoDataExchange(platform::DataExchange& exchange) {
    exchange.Text(kIdcPassword, m_password);
}

void CRecordPasswordVerify::OnInitDialog() {
    Centre();
    ApplyEnablingRule();
    CTalkingDialog::OnInitDialog();
}

// Looser than the rule for a new password: "ab" enables OK, while "a" and " ab" do not, and there
// is no upper limit. Whether the entry equals the first one is left to the caller.
void CRecordPasswordVerify::ApplyEnablingRule() {
    const std::string entry = ItemText(kIdcPassword);
    EnableItem(platform::kIdOk, entry.size() >= kMinVerifyEntry && !BeginsWithBlank(entry));
}

bool CRecordPasswordVerify::OnCommand(int id, int notification) {
    if (id == kIdcPassword && notification == platform::kNotifyEditChange) {
        ApplyEnablingRule();
        return true;
    }
    return CTalkingDialog::OnCommand(id, notification);
}

// ---------------------------------------------------------------------------------------------

CRecordNewPassword::CRecordNewPassword(int form, int passwordsSetting, QWidget* parent)
    : CTalkingDialog(kIddRecordNewPassword, parent),
      m_form(form),
      m_passwordsSetting(passwordsSetting) {}

void CRecordNewPassword::DoDataExchange(platform::DataExchange& exchange) {
    // The entry first: showing it unticks the box, which then shows the flag.
    exchange.Text(kIdcPassword, m_password);
    exchange.Check(kIdcNoPassword, m_noPassword);
}

void CRecordNewPassword::OnInitDialog() {
    // Form 1 stands alone, without a page to return to, so Back is hidden and the button reads OK.
    // Other values leave both buttons as they are.
    if (m_form == 1) {
        SetItemText(platform::kIdOk, "OK");
        ShowItem(kIdcBack, false);
    }
    // Has to come before ApplyEnablingRule: a box left ticked would enable OK with an empty entry
    // even while hidden.
    if (m_passwordsSetting == kPasswordsRequired) {
        // A required password cannot be declined, whatever the record held.
        platform::SetControlChecked(Item(kIdcNoPassword), false);
        ShowItem(kIdcNoPassword, false);
    }
    ApplyEnablingRule();
    Centre();
    CTalkingDialog::OnInitDialog();
}

void CRecordNewPassword::ApplyEnablingRule() {
    const std::string entry = ItemText(kIdcPassword);
    // "abcd" enables OK; "abc" and a nine-character entry do not. A ticked box enables it whatever
    // the entry holds.
    const bool validEntry = entry.size() >= kMinRecordPassword &&
                            entry.size() <= kMaxRecordPassword && !BeginsWithBlank(entry);
    EnableItem(platform::kIdOk, validEntry || platform::IsControlChecked(Item(kIdcNoPassword)));
}

void CRecordNewPassword::OnEntryChanged() {
    platform::SetControlChecked(Item(kIdcNoPassword), false);
    // One blank anywhere discards the whole entry. Emptying it may bring this handler up again,
    // which then finds no blank and stops.
    if (ItemText(kIdcPassword).find(' ') != std::string::npos) {
        QApplication::beep();
        SetItemText(kIdcPassword, "");
    }
    ApplyEnablingRule();
}

void CRecordNewPassword::OnBoxClicked() {
    // Covers the box being unticked, where the entry alone decides about OK.
    ApplyEnablingRule();
    if (platform::IsControlChecked(Item(kIdcNoPassword))) {
        // The order matters: were the box ticked before the entry is emptied, the change of the
        // entry would untick it.
        SetItemText(kIdcPassword, "");  // which unticks the box again
        platform::SetControlChecked(Item(kIdcNoPassword), true);
        ApplyEnablingRule();
    }
    if (QWidget* entry = Item(kIdcPassword)) entry->setFocus();
}

bool CRecordNewPassword::OnCommand(int id, int notification) {
    if (id == kIdcPassword && notification == platform::kNotifyEditChange) {
        OnEntryChanged();
        return true;
    }
    if (id == kIdcNoPassword && notification == platform::kNotifyClicked) {
        OnBoxClicked();
        return true;
    }
    if (id == kIdcBack && notification == platform::kNotifyClicked) {
        EndWith(kIdcBack);
        return true;
    }
    return CTalkingDialog::OnCommand(id, notification);
}

void CRecordNewPassword::OnOK() {
    StopSpeech();
    // Without this, Password and NoPassword would still return what SetValues put in.
    UpdateData(true);
    EndDialog(platform::kIdOk);
}

std::string CRecordNewPassword::SpokenText() const {
    std::string text = shell::LoadPlainString(kIdsNewPasswordSpoken);
    // The sentence about the box is spoken only when the box is on show.
    if (m_passwordsSetting != kPasswordsRequired) {
        text += shell::LoadPlainString(kIdsNewPasswordBoxSpoken);
    }
    return text;
}

}  // namespace management
