/*
 * Gives dialogs a spoken summary and keeps speech in step with their life. Opening applies the
 * font, silences running speech and, in automatic mode, reads SpokenText(), which derived dialogs
 * can override. Speaking passes through SpeakText, which checks the mode before it interrupts
 * anything, and both OK and Cancel stop speech before the dialog ends.
 */
#include "management/dialogs/talking_dialog.h"

#include <QGuiApplication>
#include <QScreen>

#include "platform/ui/modal.h"
#include "resources/ids/controls.h"
#include "shell/dialogs/message_dialogs.h"

namespace management {

bool CanSpeak() {
    return shell::IsSpeechAvailable() && shell::GetSpeechMode() > shell::kSpeechModeOff;
}

bool SpeaksAutomatically() {
    return shell::IsSpeechAvailable() && shell::GetSpeechMode() == shell::kSpeechModeAutomatic;
}

CTalkingDialog::CTalkingDialog(int templateId, QWidget* parent)
    : platform::TemplateDialog(templateId, parent ? parent : shell::DialogOwnerWindow()) {}

std::string CTalkingDialog::SpokenText() const { return ItemText(kIdcText1); }

void CTalkingDialog::OnInitDialog() {
    if (m_font) SetControlsFont(*m_font);
    StopSpeech();
    // SpokenText() reads the control by default, so a derived dialog must have filled it by now.
    if (SpeaksAutomatically()) SpeakNow();
    EnableItem(kIdcSpeak, CanSpeak());
}

bool CTalkingDialog::OnCommand(int id, int notification) {
    if (id == kIdcSpeak && notification == platform::kNotifyClicked) {
        SpeakNow();
        return true;
    }
    return platform::TemplateDialog::OnCommand(id, notification);
}

void CTalkingDialog::OnOK() {
    StopSpeech();
    platform::TemplateDialog::OnOK();
}

void CTalkingDialog::OnCancel() { EndWith(platform::kIdCancel); }

void CTalkingDialog::SpeakNow() { SpeakText(SpokenText()); }

void CTalkingDialog::SpeakText(const std::string& text) {
    if (!CanSpeak()) return;
    StopSpeech();
    m_speaker.Speak(text);
}

void CTalkingDialog::EndWith(int result) {
    StopSpeech();
    EndDialog(result);
}

void CTalkingDialog::StopSpeech() {
    // The test asks about speech in the program as a whole, not only this dialog's.
    if (shell::IsSpeaking()) m_speaker.Stop();
}

void CentreOverOwner(QWidget* dialog) {
    QRect area;
    if (QWidget* owner = dialog->parentWidget(); owner && owner->isVisible()) {
        area = owner->window()->frameGeometry();
    } else if (QScreen* screen = QGuiApplication::primaryScreen()) {
        area = screen->availableGeometry();
    }
    // Without a visible owner or a screen the dialog stays where it is. A 400x200 dialog over an
    // 800x600 owner at (100, 100) lands at (300, 300).
    if (area.isEmpty()) return;
    QRect placed(QPoint(0, 0), dialog->size());
    placed.moveCenter(area.center());
    dialog->move(placed.topLeft());
}

}  // namespace management
