// The talking dialogs of class management: modal dialogs that take the font their caller
// gives, read a summary of their choices with their Speak button (25208), read it at once when
// they open under automatic speech, disable Speak while speech is unavailable or off, and stop
// running speech before any button ends them.
#pragma once

#include <QFont>
#include <optional>
#include <string>

#include "platform/ui/template_dialog.h"
#include "shell/speech/speaker.h"

namespace management {

// Places a dialog over the middle of its owner window (the screen without one).
void CentreOverOwner(QWidget* dialog);

class CTalkingDialog : public platform::TemplateDialog {
  public:
    // parent null: the program's dialog owner window (the main frame).
    explicit CTalkingDialog(int templateId, QWidget* parent = nullptr);

    // The font every control takes when the dialog opens.
    void SetDialogFont(const QFont& font) { m_font = font; }

    // What Speak reads: the prompt (25001) unless a dialog says more.
    virtual std::string SpokenText() const;

  protected:
    // The font, then the talking start. Dialogs that fill controls first do so before calling
    // this, so that what is read is what is shown.
    void OnInitDialog() override;
    bool OnCommand(int id, int notification) override;
    void OnOK() override;
    void OnCancel() override;

    // Reads SpokenText() afresh (after stopping what is running) while speech is available and
    // not off.
    void SpeakNow();
    void SpeakText(const std::string& text);
    // Stops running speech, then ends the dialog with the result.
    void EndWith(int result);
    void StopSpeech();
    void Centre() { CentreOverOwner(this); }

  private:
    std::optional<QFont> m_font;
    // The dialog's own facade: what it says goes on while the dialog is open.
    shell::CSpeaker m_speaker;
};

// Whether the talking dialogs may speak now: speech available and not off.
bool CanSpeak();
// Whether they speak on their own: speech available and automatic.
bool SpeaksAutomatically();

}  // namespace management
