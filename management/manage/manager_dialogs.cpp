/*
 * Runs the small dialogs in which a name, a password or the access key is typed. CEntryDialog
 * carries the common path: the text is exchanged with m_text, and a change of the entry calls
 * OnEntryChanged and then sets OK by OkAllowed. The derived dialogs mostly differ in their
 * template and in that rule. Entry dialogs only collect text, and their callers check and store
 * it; the access key dialog instead writes the new key into the management settings and saves it
 * itself.
 */
#include "management/manage/manager_dialogs.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>

#include "management/manage/manage_support.h"
#include "platform/ui/controls.h"
#include "platform/ui/data_exchange.h"
#include "platform/ui/font.h"
#include "platform/ui/modal.h"
#include "records/records_globals.h"
#include "resources/ids/controls.h"
#include "resources/ids/dialogs.h"
#include "resources/ids/strings.h"
#include "shell/dialogs/message_dialogs.h"
#include "shell/utility/texts.h"

namespace management {

namespace {

// Lengths are counted in bytes of the std::string.
constexpr int kNewPasswordMinimum = 4;
// This is lower than the minimum for a new password because it only governs the OK button. With
// "ab" OK can be pressed, and the comparison with the first entry then decides.
constexpr int kVerifyMinimum = 2;
constexpr const char* kKeySeparator = " - ";

// An empty text does not count as beginning with a blank, so the rules below test for emptiness or
// length as well.
bool BeginsWithBlank(const std::string& text) { return !text.empty() && text.front() == ' '; }

// Centres the dialog on the screen and gives its controls the dialog font; the entry starts
// with the focus and its text selected, so that what is typed replaces it.
void Prepare(platform::TemplateDialog& dialog, int entryId) {
    dialog.SetControlsFont(ManagementDialogFont());
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // Puts the middle of the dialog on the middle of the free screen area. For an area of 1280
        // x 1024 at 0,0 and a dialog of 400 x 200, the centres are 639,511 and 199,99, so the
        // dialog moves to 440,412.
        dialog.move(area.center() - dialog.rect().center());
    }
    // The cast gives null for a missing item or one that is not a line edit, and the step is then
    // skipped. CAccessKey, which has no entry, passes 0 as the ID.
    if (auto* entry = qobject_cast<QLineEdit*>(dialog.Item(entryId))) {
        entry->setFocus();
        entry->selectAll();
    }
}

QWidget* Parent(QWidget* parent) { return parent ? parent : shell::DialogOwnerWindow(); }

}  // namespace

// The font is built from the current settings at each call, so a dialog opened after a change of
// the settings gets the new one.
QFont ManagementDialogFont() {
    const records::FontSpec& font = records::CurrentSettings().Font(records::FontRole::kDialog);
    return platform::MakeFont(
        platform::LogicalFont{std::string(font.face), font.height, font.weight});
}

// Entries -----------------------------------------------------------------------------------

CEntryDialog::CEntryDialog(int templateId, int entryId, QWidget* parent)
    : platform::TemplateDialog(templateId, Parent(parent)), m_entryId(entryId) {}

void CEntryDialog::DoDataExchange(platform::DataExchange& exchange) {
    exchange.Text(m_entryId, m_text);
}

void CEntryDialog::OnInitDialog() {
    Prepare(*this, m_entryId);
    // OK is set once at the start, so that it fits the initial text before the user has changed
    // anything.
    UpdateOk();
}

bool CEntryDialog::OnCommand(int id, int notification) {
    if (id == m_entryId && notification == platform::kNotifyEditChange) {
        // This has to come before UpdateOk, because it may change what OkAllowed looks at. If "a"
        // is typed while no password is checked, the check goes first and OK is then disabled; the
        // other way round OK would stay enabled.
        OnEntryChanged();
        UpdateOk();
        return true;
    }
    return platform::TemplateDialog::OnCommand(id, notification);
}

bool CEntryDialog::OkAllowed(const std::string&) const { return true; }

void CEntryDialog::UpdateOk() { EnableItem(platform::kIdOk, OkAllowed(ItemText(m_entryId))); }

CNameEntryDialog::CNameEntryDialog(int templateId, QWidget* parent)
    : CEntryDialog(templateId, kIdcFirstName, parent) {}

bool CNameEntryDialog::OkAllowed(const std::string& text) const {
    return !text.empty() && !BeginsWithBlank(text);
}

void CNameEntryDialog::OnOK() {
    // The rule is tested again here, so a name that breaks it cannot close the dialog even if this
    // is reached without the enabled button.
    if (!OkAllowed(ItemText(kIdcFirstName))) {
        shell::MessageBoxFromId(kIdsNameTooShort);
        if (QWidget* entry = Item(kIdcFirstName)) entry->setFocus();
        return;
    }
    CEntryDialog::OnOK();
}

CManagerEntry::CManagerEntry(QWidget* parent) : CNameEntryDialog(kIddManagerEntry, parent) {}

CTeacherEntry::CTeacherEntry(QWidget* parent) : CNameEntryDialog(kIddTeacherEntry, parent) {}

// There is no OkAllowed here, so even an empty entry can be confirmed; whether the password is
// right is for the caller to find out.
CManagerPassword::CManagerPassword(const std::string& managerName, QWidget* parent)
    : CEntryDialog(kIddManagerPassword, kIdcPassword, parent), m_managerName(managerName) {}

void CManagerPassword::OnInitDialog() {
    std::string prompt = shell::LoadPlainString(kIdsManagerPasswordPrompt);
    // The name has to be set before FillPlaceholders, which puts it into the prompt.
    shell::SetPlaceholders(m_managerName);
    shell::FillPlaceholders(prompt);
    SetItemText(kIdcText1, prompt);
    CEntryDialog::OnInitDialog();
}

CClassPassword::CClassPassword(QWidget* parent)
    : CEntryDialog(kIddClassPassword, kIdcPassword, parent) {}

CNewPasswordDialog::CNewPasswordDialog(int templateId, QWidget* parent)
    : CEntryDialog(templateId, kIdcPassword, parent) {}

void CNewPasswordDialog::DoDataExchange(platform::DataExchange& exchange) {
    CEntryDialog::DoDataExchange(exchange);
    exchange.Check(kIdcNoPassword, m_noPassword);
}

// Either condition is enough: "abcd" passes, "abc" and " abcd" do not, and an empty entry passes
// only with the check set.
bool CNewPasswordDialog::OkAllowed(const std::string& text) const {
    const bool typed =
        static_cast<int>(text.size()) >= kNewPasswordMinimum && !BeginsWithBlank(text);
    return typed || platform::IsControlChecked(Item(kIdcNoPassword));
}

// Typing a password takes back "Don't require password."; emptying the entry for the check
// does not.
void CNewPasswordDialog::OnEntryChanged() {
    if (!m_emptying) platform::SetControlChecked(Item(kIdcNoPassword), false);
}

bool CNewPasswordDialog::OnCommand(int id, int notification) {
    if (id == kIdcNoPassword && notification == platform::kNotifyClicked) {
        if (platform::IsControlChecked(Item(kIdcNoPassword))) {
            // Emptying the entry can report a change just as typing does. Without this mark
            // OnEntryChanged would take back the check the user has just set.
            m_emptying = true;
            SetItemText(kIdcPassword, "");
            m_emptying = false;
            if (QWidget* entry = Item(kIdcPassword)) entry->setFocus();
        }
        // Needed for both directions: taking the check away leaves the entry as it is, and OK then
        // depends on its text alone.
        UpdateOk();
        return true;
    }
    return CEntryDialog::OnCommand(id, notification);
}

CManagerNewPassword::CManagerNewPassword(QWidget* parent)
    : CNewPasswordDialog(kIddManagerNewPassword, parent) {}

CClassNewPassword::CClassNewPassword(QWidget* parent)
    : CNewPasswordDialog(kIddClassNewPassword, parent) {}

CPasswordVerifyDialog::CPasswordVerifyDialog(int templateId, QWidget* parent)
    : CEntryDialog(templateId, kIdcPassword, parent) {}

bool CPasswordVerifyDialog::OkAllowed(const std::string& text) const {
    return static_cast<int>(text.size()) >= kVerifyMinimum && !BeginsWithBlank(text);
}

CManagerPasswordVerify::CManagerPasswordVerify(QWidget* parent)
    : CPasswordVerifyDialog(kIddManagerPasswordVerify, parent) {}

CClassPasswordVerify::CClassPasswordVerify(QWidget* parent)
    : CPasswordVerifyDialog(kIddClassPasswordVerify, parent) {}

// The access key ------------------------------------------------------------------------------

std::string AccessKeyText(int shift, int ctrl, int alt, int letter) {
    // Each modifier brings the separator that follows it, so none is left over whichever are set.
    // With 1, 0, 1 and 77 the result is the Shift text, the Alt text and "M", joined by " - ".
    std::string text;
    if (shift) text += shell::LoadPlainString(kIdsKeyShift) + kKeySeparator;
    if (ctrl) text += shell::LoadPlainString(kIdsKeyControl) + kKeySeparator;
    if (alt) text += shell::LoadPlainString(kIdsKeyAlt) + kKeySeparator;
    text += static_cast<char>(letter);
    return text;
}

CAccessKey::CAccessKey(QWidget* parent) : platform::TemplateDialog(kIddAccessKey, Parent(parent)) {}

void CAccessKey::OnInitDialog() {
    Prepare(*this, 0);
    ShowKey();
}

// Reads the stored key and not a copy, so calling it after a change is enough to show the new one.
void CAccessKey::ShowKey() {
    const records::WorkstationValues& key = records::ManagementSettings().m_workstation;
    SetItemText(kIdcAccessKeyText,
                AccessKeyText(key.accShift, key.accCtrl, key.accAlt, key.accChar));
}

bool CAccessKey::OnCommand(int id, int notification) {
    if (id == kIdcChangeAccessKey && notification == platform::kNotifyClicked) {
        Change();
        return true;
    }
    return platform::TemplateDialog::OnCommand(id, notification);
}

void CAccessKey::Change() {
    records::WorkstationValues& key = records::ManagementSettings().m_workstation;
    // The dialog works on copies of the key's parts, so Cancel leaves the stored key as it was.
    CSetAccessKey dialog(this);
    dialog.m_shift = key.accShift;
    dialog.m_ctrl = key.accCtrl;
    dialog.m_alt = key.accAlt;
    dialog.m_key = std::string(1, static_cast<char>(key.accChar));
    // Finds the radio button for the stored modifiers: without Alt it is 0, with Alt and Shift 1,
    // with Alt alone or with Control 2. It only sets the starting choice; the modifiers themselves
    // are taken from the three fields.
    dialog.m_choice = key.accAlt == 0 ? 0 : (key.accShift == 1 ? 1 : 2);
    if (dialog.DoModal() != platform::kIdOk) return;
    key.accShift = dialog.m_shift != 0 ? 1 : 0;
    key.accCtrl = dialog.m_ctrl != 0 ? 1 : 0;
    key.accAlt = dialog.m_alt != 0 ? 1 : 0;
    // The cast keeps the character code from turning negative. front() needs a text that is not
    // empty, and UpdateOk enables OK only for such a text.
    key.accChar = static_cast<unsigned char>(dialog.m_key.front());
    ReportManagementSave(SaveWorkstation(), "mgr access key", shell::kMessageOk);
    ShowKey();
}

CSetAccessKey::CSetAccessKey(QWidget* parent)
    : platform::TemplateDialog(kIddSetAccessKey, Parent(parent)) {}

// m_choice only tells which radio button is set; the modifiers that belong to it are filled in by
// OnCommand.
void CSetAccessKey::DoDataExchange(platform::DataExchange& exchange) {
    exchange.Text(kIdcAccessKeyLetter, m_key);
    exchange.Radio(kIdcShiftCtrl, m_choice);
}

void CSetAccessKey::OnInitDialog() {
    Prepare(*this, kIdcAccessKeyLetter);
    UpdateOk();
}

void CSetAccessKey::UpdateOk() {
    const std::string text = ItemText(kIdcAccessKeyLetter);
    // Only the first character is tested, and only capitals pass: "M" enables OK, while "m", "5"
    // or an empty entry disables it.
    EnableItem(platform::kIdOk, !text.empty() && text.front() >= 'A' && text.front() <= 'Z');
}

bool CSetAccessKey::OnCommand(int id, int notification) {
    if (id == kIdcAccessKeyLetter && notification == platform::kNotifyEditChange) {
        UpdateOk();
        return true;
    }
    // A choice sets the three modifiers; without one they stay as they were given.
    struct Modifiers {
        int id, shift, ctrl, alt;
    };
    // The rows stand in the order of m_choice, 0 to 2. Clicking the last one, for example, sets
    // Shift to 0 and Control and Alt to 1.
    constexpr Modifiers kChoices[] = {
        {kIdcShiftCtrl, 1, 1, 0}, {kIdcShiftCtrlAlt, 1, 1, 1}, {kIdcCtrlAlt, 0, 1, 1}};
    for (const Modifiers& choice : kChoices) {
        if (id == choice.id && notification == platform::kNotifyClicked) {
            m_shift = choice.shift;
            m_ctrl = choice.ctrl;
            m_alt = choice.alt;
            return true;
        }
    }
    // Whatever is neither a change of the letter nor a click on a choice goes on to the base
    // dialog.
    return platform::TemplateDialog::OnCommand(id, notification);
}

}  // namespace management
