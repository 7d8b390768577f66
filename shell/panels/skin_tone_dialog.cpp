/*
 * Lets the user scroll through the skin tones with a painted preview and writes the chosen one to
 * the current settings. Two indexes keep browsing apart from choosing: m_previewIndex follows the
 * scroll bar, while m_toneIndex changes only when OK is pressed. Both ways out go through done,
 * which copies the table row at m_toneIndex into the settings. The prompt is spoken on opening or
 * on request, depending on the speech mode, and stopped on leaving.
 */
#include "shell/panels/skin_tone_dialog.h"

#include <QEvent>
#include <QPainter>
#include <algorithm>

#include "platform/ui/controls.h"
#include "platform/ui/modal.h"
#include "records/records_globals.h"
#include "resources/ids/controls.h"
#include "resources/ids/dialogs.h"
#include "resources/pictures/pictures.h"
#include "shell/elements/element_support.h"

namespace shell {
namespace {

constexpr const char* kPromptEnd = " by clicking on the arrow buttons.";

}  // namespace

CSkinToneDialog::CSkinToneDialog(QWidget* parent) : platform::TemplateDialog(kIddSkinTone, parent) {
    // A stored tone outside the table would pick a preview that does not exist.
    m_toneIndex =
        std::clamp(records::CurrentSettings().m_values.skinTones[4], 0, kSkinToneCount - 1);
    m_previewIndex = m_toneIndex;
}

std::string CSkinToneDialog::SpokenPrompt() {
    return "Hands can have different skin tone and translucency. Choose a hand display:" +
           std::string(kPromptEnd);
}

void CSkinToneDialog::OnInitDialog() {
    SetControlsFont(Arial19Font());
    QWidget* bar = Item(kIdcToneScroll);
    platform::SetScrollRange(bar, 0, kSkinToneCount - 1);
    platform::SetScrollPosition(bar, m_toneIndex);
    m_previewIndex = m_toneIndex;
    if (QWidget* preview = Item(kIdcTonePreview)) {
        // The preview control has no painting code of its own here; eventFilter draws the picture
        // when the control is asked to paint.
        preview->installEventFilter(this);
        preview->setFocusPolicy(Qt::NoFocus);
        preview->update();
    }
    StopSpeech();
    const bool available = IsSpeechAvailable();
    const int mode = GetSpeechMode();
    // Speaking needs speech to be there: without it the facade would only show its message.
    if (available && mode == kSpeechModeAutomatic) m_speaker.Speak(SpokenPrompt());
    EnableItem(kIdcSpeak, available && mode != kSpeechModeOff);
}

bool CSkinToneDialog::OnCommand(int id, int notification) {
    if (id == kIdcToneScroll) {
        // The position becomes part of a picture number, so it is held within the table: position
        // 3 loads picture 428. The repaint shows it at once instead of waiting for the event loop.
        m_previewIndex =
            std::clamp(platform::ScrollPosition(Item(kIdcToneScroll)), 0, kSkinToneCount - 1);
        if (QWidget* preview = Item(kIdcTonePreview)) preview->repaint();
        return true;
    }
    if (id == kIdcSpeak) {
        if (IsSpeechAvailable() && GetSpeechMode() > kSpeechModeOff) {
            // Stopping first makes a repeated click start the prompt again from the beginning.
            m_speaker.Stop();
            m_speaker.Speak(SpokenPrompt());
        }
        return true;
    }
    return platform::TemplateDialog::OnCommand(id, notification);
}

void CSkinToneDialog::StopSpeech() {
    if (IsSpeaking()) m_speaker.Stop();
}

void CSkinToneDialog::OnOK() {
    StopSpeech();
    // Must be set before EndDialog, because done reads it to fill the settings.
    m_toneIndex = std::clamp(platform::ScrollPosition(Item(kIdcToneScroll)), 0, kSkinToneCount - 1);
    EndDialog(platform::kIdOk);
}

void CSkinToneDialog::OnCancel() {
    StopSpeech();
    EndDialog(platform::kIdCancel);
}

// Runs for Cancel too, where m_toneIndex is still the starting tone. A stored index of 12, for
// example, was clamped to 7, so even cancelling then stores 119, 102, 119, 153 and 7.
void CSkinToneDialog::done(int result) {
    records::SettingsValues& values = records::CurrentSettings().m_values;
    const SkinTone& tone = kSkinTones[static_cast<size_t>(m_toneIndex)];
    values.skinTones[0] = tone.red;
    values.skinTones[1] = tone.green;
    values.skinTones[2] = tone.blue;
    values.skinTones[3] = tone.opacity;
    values.skinTones[4] = m_toneIndex;
    platform::TemplateDialog::done(result);
}

bool CSkinToneDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Paint || watched != Item(kIdcTonePreview))
        return platform::TemplateDialog::eventFilter(watched, event);
    auto* preview = static_cast<QWidget*>(watched);
    QPainter painter(preview);
    // White covers whatever part of the control the picture does not reach. Returning true
    // afterwards keeps the control's own painting from covering the preview.
    painter.fillRect(preview->rect(), Qt::white);
    painter.drawImage(0, 0, resources::LoadPicture(kFirstTonePreview + m_previewIndex));
    return true;
}

}  // namespace shell
