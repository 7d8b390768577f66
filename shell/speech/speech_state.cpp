/*
 * Holds the single speech state of the process and moves utterance ids through it. Queueing a text
 * puts its id in countedTexts, a stop moves the ids to stoppedTexts, and an end report removes the
 * id from whichever set has it. The counter and the stop state are kept in step with those two
 * sets. The functions before speaking check the settings, open speech when needed and pass the
 * prepared text to an engine, which queues it from the shared pending text.
 */
#include "shell/speech/speech_state.h"

#include <algorithm>

#include "platform/core/trace.h"
#include "platform/ui/standard_dialogs.h"
#include "records/records_globals.h"
#include "resources/ids/strings.h"
#include "resources/strings.h"
#include "shell/speech/spoken_text.h"

namespace shell {

namespace {

SpeechMessageHandler& MessageHandler() {
    static SpeechMessageHandler handler;
    return handler;
}

VoiceDialogs& InstalledVoiceDialogs() {
    static VoiceDialogs dialogs;
    return dialogs;
}

}  // namespace

SpeechState& SharedSpeechState() {
    static SpeechState state;
    return state;
}

void OnUtteranceEnded(platform::UtteranceId id) {
    platform::TraceLine("speech end");
    SpeechState& state = SharedSpeechState();
    if (state.countedTexts.erase(id) == 1) {
        state.utteranceCounter = std::max(state.utteranceCounter - 1, 0);
    }
    // Goes on only when this report removed the last awaited id. After stopping two texts, the
    // first end leaves one id and the stop state at 1, and the second returns it to 0.
    if (state.stoppedTexts.erase(id) == 0 || !state.stoppedTexts.empty()) return;
    state.stopState = 0;
    // Speaking an empty text adds nothing to the buffer, so what goes out is the text already
    // pending.
    if (!state.pendingText.empty()) CSpeaker().Speak(std::string());
}

void RecordSpeechStopped() {
    SpeechState& state = SharedSpeechState();
    // Ids from an earlier stop remain in the set, so a second stop waits for the ends of both.
    state.stoppedTexts.merge(state.countedTexts);
    state.countedTexts.clear();
    if (state.stopState == 0 && !state.stoppedTexts.empty()) state.stopState = 1;
    state.utteranceCounter = 0;
    state.pendingText.clear();
}

void RecordSpeechClosed() {
    SpeechState& state = SharedSpeechState();
    state.countedTexts.clear();
    state.stoppedTexts.clear();
    state.utteranceCounter = 0;
    state.stopState = 0;
}

bool PrepareToSpeak(CSpeaker& engine) {
    if (!IsSpeechAvailable()) {
        // The availability test comes first, so a single call shows at most one message even when
        // speech is also switched off.
        ShowSpeechMessage(IsBadSpeechEngine() ? kIdsSpeechEngineTooOld : kIdsSpeechNotAvailable);
        return false;
    }
    if (GetSpeechMode() <= kSpeechModeOff) {
        ShowSpeechMessage(kIdsSpeechDisabled);
        return false;
    }
    // A failed opening shows no message; the caller learns of it from the false result.
    if (!IsSpeechOpen()) OpenWithSharedVoice(engine);
    return IsSpeechOpen();
}

int OpenWithSharedVoice(CSpeaker& opener) {
    SpeechState& state = SharedSpeechState();
    // Both arguments refer to the shared fields themselves, so whatever the engine writes during
    // Open is stored without a copy back.
    return opener.Open(state.voiceModeId, state.voiceName);
}

void SpeakWithSubstitutions(CSpeaker& engine, const std::string& text) {
    if (!PrepareToSpeak(engine)) return;
    engine.SpeakRaw(ApplySpokenSubstitutions(text));
}

platform::UtteranceId QueuePendingText(bool counted) {
    SpeechState& state = SharedSpeechState();
    if (counted) ++state.utteranceCounter;
    const platform::UtteranceId id = platform::SpeechService::Shared().Speak(
        SsmlFromTaggedText(state.pendingText), platform::SpeechMarkup::kSsml);
    // A refusal takes back the count added above: with one text running the counter goes 1, 2, 1.
    if (counted && id == 0) state.utteranceCounter = std::max(state.utteranceCounter - 1, 0);
    if (counted && id != 0) state.countedTexts.insert(id);
    if (id != 0) platform::TraceLine("speech start", state.pendingText);
    // Emptied after a refusal too, otherwise the refused text would be spoken together with the
    // next one. The trace above needs it still filled.
    state.pendingText.clear();
    return id;
}

void ShowSpeechMessage(int stringId) {
    // An empty handler is the default state and leads to the plain message box.
    if (MessageHandler()) {
        MessageHandler()(stringId);
        return;
    }
    platform::ShowMessageBox(resources::LoadString(stringId));
}

// Returns the installed object itself, so a reference kept by a caller shows dialogs installed
// later.
const VoiceDialogs& CurrentVoiceDialogs() { return InstalledVoiceDialogs(); }

void SetSpeechMessageHandler(SpeechMessageHandler handler) {
    MessageHandler() = std::move(handler);
}

void SetVoiceDialogs(VoiceDialogs dialogs) { InstalledVoiceDialogs() = std::move(dialogs); }

void SetSpeechEngineKind(int kind) { SharedSpeechState().engineKind = kind; }
int GetSpeechEngineKind() { return SharedSpeechState().engineKind; }
VoiceModeId GetVoiceModeId() { return SharedSpeechState().voiceModeId; }
void SetVoiceModeId(const VoiceModeId& id) { SharedSpeechState().voiceModeId = id; }
int GetUtteranceCounter() { return SharedSpeechState().utteranceCounter; }
bool IsSpeaking() { return GetUtteranceCounter() > 0; }
int GetStopState() { return SharedSpeechState().stopState; }
bool IsSpeechOpen() { return SharedSpeechState().speechOpen; }
const std::string& GetVoiceName() { return SharedSpeechState().voiceName; }
void SetVoiceName(const std::string& name) { SharedSpeechState().voiceName = name; }
bool IsBadSpeechEngine() { return SharedSpeechState().badEngine; }
void SetBadSpeechEngine(bool bad) { SharedSpeechState().badEngine = bad; }

bool IsSpeechAvailable() { return records::CurrentSettings().m_speechAvailable != 0; }
int GetSpeechMode() { return records::CurrentSettings().m_values.speech[0]; }

}  // namespace shell
