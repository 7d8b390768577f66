// The Change Voice dialog in the two forms of the two speech engines: CVoiceModeDialog lists
// the voice modes the kind-4 engine hands it and answers with the chosen mode, and
// CVoiceTokenDialog lists every voice of the speech service for the kind-5 engine and answers
// with the chosen voice's name. Both read their prompt aloud under automatic speech and have
// a Speak button.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/template_dialog.h"
#include "shell/speech/speaker.h"

namespace shell {

// The line a voice list shows when it has nothing to offer.
inline constexpr char kNoEngineModesLine[] = "No Engine Modes Available.";

// What both forms share: the display font, the speech rules and the Speak button.
class CVoiceDialog : public platform::TemplateDialog {
  public:
    explicit CVoiceDialog(QWidget* parent);

  protected:
    void OnInitDialog() override;
    bool OnCommand(int id, int notification) override;
    void OnOK() override;
    void OnCancel() override;

    // Fills the voice list; called first by OnInitDialog.
    virtual void FillList() = 0;
    // The list's current line changed (by the user).
    virtual void OnSelectionChange() = 0;
    // Takes the answer from the list before the dialog ends with OK.
    virtual void TakeAnswer() = 0;

    QWidget* List() const;
    void StopSpeech();

  private:
    void SpeakPrompt();

    // The dialog's own facade: the prompt goes on being read while the dialog is open.
    CSpeaker m_speaker;
};

class CVoiceModeDialog : public CVoiceDialog {
  public:
    // names and ids: the listed modes, side by side; current: the voice mode id in use.
    CVoiceModeDialog(std::vector<std::string> names, std::vector<VoiceModeId> ids,
                     const VoiceModeId& current, QWidget* parent = nullptr);

    // The line chosen on OK (-1: none).
    int SelectedLine() const { return m_selectedLine; }
    // For each mode in the order given, the list line that shows it.
    const std::vector<int>& LineMap() const { return m_lineMap; }
    // The index in the given lists of the mode shown at the selected line; -1 for none.
    int SelectedMode() const;

  protected:
    void FillList() override;
    void OnSelectionChange() override;
    void TakeAnswer() override;

  private:
    std::vector<std::string> m_names;
    std::vector<VoiceModeId> m_ids;
    VoiceModeId m_current;
    std::vector<int> m_lineMap;
    int m_selectedLine = -1;
};

class CVoiceTokenDialog : public CVoiceDialog {
  public:
    // chosenName: the voice name in use, which the list pre-selects.
    explicit CVoiceTokenDialog(std::string chosenName, QWidget* parent = nullptr);

    // The name chosen on OK; the name given when no voice line was chosen.
    const std::string& ChosenName() const { return m_chosenName; }
    // The number of voices listed.
    int LineCount() const { return m_lineCount; }
    int SelectedLine() const { return m_selectedLine; }

  protected:
    void FillList() override;
    void OnSelectionChange() override;
    void TakeAnswer() override;

  private:
    std::string m_chosenName;
    int m_lineCount = 0;
    int m_selectedLine = -1;
};

// Makes the two forms the dialogs of the speech engines' ChooseVoice.
void InstallVoiceDialogs();

}  // namespace shell
