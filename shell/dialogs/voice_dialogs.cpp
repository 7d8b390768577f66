/*
 * Runs a modal list dialog for picking a voice, in one form over mode names handed in by the
 * caller and in the other over the voices the speech service reports. The base class owns the
 * sequence: setup fills the list, stops running speech and may then read the prompt, while OK
 * stops speech, takes the answer and ends the dialog last. The derived classes fill the list and
 * keep the answer in their own members, so it can still be read after DoModal returns.
 * InstallVoiceDialogs wraps both forms in callbacks that turn any result but OK into an empty
 * optional.
 */
#include "shell/dialogs/voice_dialogs.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "platform/speech/speech_service.h"
#include "platform/ui/controls.h"
#include "platform/ui/modal.h"
#include "resources/ids/controls.h"
#include "resources/ids/dialogs.h"
#include "shell/dialogs/message_dialogs.h"
#include "shell/elements/element_support.h"

namespace shell {

// The common part ------------------------------------------------------------------------------

CVoiceDialog::CVoiceDialog(QWidget* parent)
    : platform::TemplateDialog(kIddChangeVoice, parent ? parent : DialogOwnerWindow()) {}

QWidget* CVoiceDialog::List() const { return Item(kIdcVoiceList); }

void CVoiceDialog::OnInitDialog() {
    SetControlsFont(Arial19Font());
    FillList();
    StopSpeech();
    const bool available = IsSpeechAvailable();
    const int mode = GetSpeechMode();
    // Only the automatic mode reads the prompt unasked; in the other modes that are not off, the
    // Speak button is enabled and the prompt waits for a click.
    if (available && mode == kSpeechModeAutomatic) m_speaker.Speak(ItemText(kIdcText1));
    EnableItem(kIdcSpeak, available && mode != kSpeechModeOff);
}

bool CVoiceDialog::OnCommand(int id, int notification) {
    // Both the control and its notification must match; other notifications of the same two
    // controls go on to the base class.
    if (id == kIdcSpeak && notification == platform::kNotifyClicked) {
        SpeakPrompt();
        return true;
    }
    if (id == kIdcVoiceList && notification == platform::kNotifySelectionChange) {
        OnSelectionChange();
        return true;
    }
    return platform::TemplateDialog::OnCommand(id, notification);
}

void CVoiceDialog::OnOK() {
    StopSpeech();
    TakeAnswer();
    EndDialog(platform::kIdOk);
}

void CVoiceDialog::OnCancel() {
    StopSpeech();
    EndDialog(platform::kIdCancel);
}

void CVoiceDialog::StopSpeech() {
    if (IsSpeaking()) m_speaker.Stop();
}

// Checks availability and mode again at each click, since OnInitDialog set the button's state only
// once. The stop comes first, so a second click starts the prompt over.
void CVoiceDialog::SpeakPrompt() {
    if (!IsSpeechAvailable() || GetSpeechMode() == kSpeechModeOff) return;
    m_speaker.Stop();
    m_speaker.Speak(ItemText(kIdcText1));
}

// The voice modes ------------------------------------------------------------------------------

CVoiceModeDialog::CVoiceModeDialog(std::vector<std::string> names, std::vector<VoiceModeId> ids,
                                   const VoiceModeId& current, QWidget* parent)
    : CVoiceDialog(parent), m_names(std::move(names)), m_ids(std::move(ids)), m_current(current) {
    // Gives every name an id, so an index found in m_ids is also valid in m_lineMap. With 3 names
    // and 2 ids, the third id is a default one; surplus ids are dropped.
    m_ids.resize(m_names.size());
}

void CVoiceModeDialog::FillList() {
    QWidget* list = List();
    m_lineMap.clear();
    if (m_names.empty()) {
        // This line gets no entry in m_lineMap, so SelectedMode answers -1 even when the user
        // selects it.
        platform::ListInsert(list, 0, kNoEngineModesLine);
        m_selectedLine = -1;
        return;
    }
    // The list keeps its lines sorted: a line added above others moves their modes down.
    for (const std::string& name : m_names) {
        const int line = platform::ListAdd(list, name);
        for (int& earlier : m_lineMap) {
            if (earlier >= line) ++earlier;
        }
        m_lineMap.push_back(line);
    }
    m_selectedLine = -1;
    // If two modes share the current id, the first one given is selected; without a match the line
    // stays -1.
    const auto current = std::find(m_ids.begin(), m_ids.end(), m_current);
    if (current != m_ids.end()) m_selectedLine = m_lineMap[size_t(current - m_ids.begin())];
    platform::ListSetCurrent(list, m_selectedLine);
    // Reads the line back, so the member holds what the control really selected.
    m_selectedLine = platform::ListCurrent(list);
}

void CVoiceModeDialog::OnSelectionChange() { m_selectedLine = platform::ListCurrent(List()); }

void CVoiceModeDialog::TakeAnswer() {
    if (!m_names.empty()) m_selectedLine = platform::ListCurrent(List());
}

int CVoiceModeDialog::SelectedMode() const {
    if (m_selectedLine < 0) return -1;
    const auto mode = std::find(m_lineMap.begin(), m_lineMap.end(), m_selectedLine);
    return mode == m_lineMap.end() ? -1 : static_cast<int>(mode - m_lineMap.begin());
}

// The voices ------------------------------------------------------------------------------------

CVoiceTokenDialog::CVoiceTokenDialog(std::string chosenName, QWidget* parent)
    : CVoiceDialog(parent), m_chosenName(std::move(chosenName)) {}

void CVoiceTokenDialog::FillList() {
    QWidget* list = List();
    std::optional<int> first;
    for (const platform::VoiceInfo& voice : platform::SpeechService::Voices()) {
        const int line = platform::ListAdd(list, voice.name);
        if (line >= 0 && !first) first = line;
    }
    if (first) platform::ListSetCurrent(list, *first);
    // Counted before the placeholder line goes in, so that 0 keeps meaning "no voices" for
    // OnSelectionChange and TakeAnswer, which then never take the placeholder's text as a name.
    m_lineCount = platform::ListCount(list);
    if (m_lineCount == 0) {
        platform::ListInsert(list, 0, kNoEngineModesLine);
        m_selectedLine = -1;
        return;
    }
    // The voice in use is found by the start of its name; a voice no longer installed leaves
    // the list without a choice, so that OK keeps it.
    const int line = platform::ListFindPrefix(list, -1, m_chosenName);
    platform::ListSetCurrent(list, line);
    m_selectedLine = platform::ListCurrent(list);
}

void CVoiceTokenDialog::OnSelectionChange() {
    if (m_lineCount == 0) return;
    m_selectedLine = platform::ListCurrent(List());
    // The name follows the selection while the dialog is open; after Cancel the callback returns
    // nothing, so the change is lost with the dialog.
    if (m_selectedLine >= 0) m_chosenName = platform::ListText(List(), m_selectedLine);
}

void CVoiceTokenDialog::TakeAnswer() {
    if (m_lineCount == 0) return;
    m_selectedLine = platform::ListCurrent(List());
    // With no line selected, the name held so far stays the answer.
    if (m_selectedLine >= 0) m_chosenName = platform::ListText(List(), m_selectedLine);
}

// Installation ----------------------------------------------------------------------------------

void InstallVoiceDialogs() {
    VoiceDialogs dialogs;
    dialogs.chooseVoiceMode = [](const std::vector<std::string>& names,
                                 const std::vector<VoiceModeId>& ids,
                                 const VoiceModeId& current) -> std::optional<int> {
        CVoiceModeDialog dialog(names, ids, current);
        if (dialog.DoModal() != platform::kIdOk) return std::nullopt;
        // The caller must tell three results apart: empty when the dialog did not end with OK, -1
        // for OK without a chosen mode, and otherwise an index into names and ids.
        return dialog.SelectedMode();
    };
    dialogs.chooseVoiceName = [](const std::string& current) -> std::optional<std::string> {
        CVoiceTokenDialog dialog(current);
        if (dialog.DoModal() != platform::kIdOk) return std::nullopt;
        // ChosenName returns a reference into the local dialog; building the optional copies the
        // string before the dialog is destroyed.
        return dialog.ChosenName();
    };
    SetVoiceDialogs(std::move(dialogs));
}

}  // namespace shell
