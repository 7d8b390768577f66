/*
 * Drives the one shared speech service and turns its end-of-utterance signals into updates of the
 * shared speech state. Open connects a receiver object to that signal and then selects the default
 * voice. SpeakRaw adds to the shared pending text and queues it, while Stop and Close silence the
 * service and then correct the bookkeeping. The speechOpen flag guards speaking, stopping and
 * choosing a voice, so a successful Open has to come before them.
 */
#include "shell/speech/sapi5_engine.h"

#include <QObject>
#include <memory>

#include "platform/speech/speech_service.h"
#include "shell/speech/speech_state.h"

namespace shell {

namespace {

platform::SpeechService& Service() { return platform::SpeechService::Shared(); }

// The voice object: while it exists the engine's event function receives the end of every
// text the service speaks.
std::unique_ptr<QObject>& VoiceObject() {
    static std::unique_ptr<QObject> voice;
    return voice;
}

// The end of each input stream ends the utterance it belongs to.
void OnVoiceEvent(platform::UtteranceId id, bool) { OnUtteranceEnded(id); }

// Destroying the receiver ends its signal connection, and that happens before the service closes,
// so an end reported during Close no longer reaches the shared state.
void ReleaseVoice() {
    SharedSpeechState().speechOpen = false;
    VoiceObject().reset();
    Service().Close();
}

}  // namespace

CSapi5Engine::CSapi5Engine() : CSpeaker(EngineBase{}) { ++SharedSpeechState().enginesAlive; }

CSapi5Engine::~CSapi5Engine() {
    // With two engines alive the first destruction lowers the count to 1 and leaves speech open
    // for the other; the second reaches 0 and closes it.
    if (--SharedSpeechState().enginesAlive == 0) Close();
}

int CSapi5Engine::Open(VoiceModeId&, std::string& name) {
    SpeechState& state = SharedSpeechState();
    if (!Service().Open()) {
        state.speechOpen = false;
        return 0;
    }
    // A new voice object starts with the default voice.
    auto voice = std::make_unique<QObject>();
    QObject::connect(&Service(), &platform::SpeechService::UtteranceEnded, voice.get(),
                     &OnVoiceEvent);
    VoiceObject() = std::move(voice);
    state.speechOpen = true;
    const std::string description = platform::SpeechService::DefaultVoiceName();
    if (description.empty() || !Service().SelectVoice(description)) {
        ReleaseVoice();
        return 0;
    }
    // Written after the selection has succeeded, so a failed Open leaves the caller's name as it
    // was.
    name = description;
    return 1;
}

void CSapi5Engine::Close() {
    if (SharedSpeechState().speechOpen) {
        Stop();
        ReleaseVoice();
    }
    VoiceObject().reset();
    SharedSpeechState().speechOpen = false;
    RecordSpeechClosed();
}

void CSapi5Engine::Speak(const std::string& text) { SpeakWithSubstitutions(*this, text); }

int CSapi5Engine::SpeakPlain(const std::string& text) { return SpeakRaw(text); }

int CSapi5Engine::SpeakRaw(std::string_view text) {
    SpeechState& state = SharedSpeechState();
    if (!state.speechOpen) return 0;
    // Text still pending goes out ahead of the new text in the same utterance; QueuePendingText
    // empties the buffer afterwards.
    state.pendingText.append(text);
    return QueuePendingText(true) != 0 ? 1 : 0;
}

void CSapi5Engine::Stop() {
    if (!SharedSpeechState().speechOpen) return;
    Service().Stop();
    RecordSpeechStopped();
}

int CSapi5Engine::EnumVoiceModes(std::vector<std::string>&, std::vector<VoiceModeId>&, int) {
    return -1;
}

int CSapi5Engine::SelectVoice(const VoiceModeId&, const std::string& name) {
    for (const platform::VoiceInfo& voice : platform::SpeechService::Voices()) {
        if (voice.name == name) {
            // The result is not passed on: the caller gets 0 with or without a match.
            Service().SelectVoice(voice.name);
            break;
        }
    }
    return 0;
}

int CSapi5Engine::ChooseVoice() {
    SpeechState& state = SharedSpeechState();
    if (!state.speechOpen) return 2;
    const VoiceDialogs& dialogs = CurrentVoiceDialogs();
    if (!dialogs.chooseVoiceName) return 2;
    const std::optional<std::string> chosen = dialogs.chooseVoiceName(state.voiceName);
    if (!chosen) return 2;
    state.voiceName = *chosen;
    SelectVoice(state.voiceModeId, state.voiceName);
    return 1;
}

}  // namespace shell
