/*
 * Speaks text through the shared speech service and reports the end of each queued text exactly
 * once. All engine objects work on one static state, so opening, closing or changing the voice
 * through one affects the others. Speech must be opened first; a text then joins the shared
 * pending text, is queued, and its end arrives as a service signal at two sinks. The
 * audioRegistered flag decides which sink passes it on: the audio sink while it is set, otherwise
 * the buffer sink.
 */
#include "shell/speech/sapi4_engine.h"

#include <QObject>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <set>

#include "platform/speech/speech_service.h"
#include "platform/speech/speech_voice.h"
#include "shell/speech/speech_state.h"

namespace shell {

namespace {

// Starts with a blank because it is appended directly to the mode name.
constexpr std::string_view kSpecificWordsMark = " (can only speak specific words)";

platform::SpeechService& Service() { return platform::SpeechService::Shared(); }

// Hears when the audio of a text has stopped, while it is registered with the engine.
class AudioNotifySink : public QObject {
  public:
    void AudioStopped(platform::UtteranceId id);
};

// Hears when the engine has finished with the text of a buffer queued with this sink.
class BufferNotifySink : public QObject {
  public:
    BufferNotifySink() {
        // Passing this as the context object ends the connection when the sink is deleted, so the
        // lambda cannot run on a dead sink.
        connect(&Service(), &platform::SpeechService::UtteranceEnded, this,
                [this](platform::UtteranceId id, bool) {
                    // The signal covers every utterance of the service; erase returns 1 only for
                    // an id queued here, and only the first time.
                    if (m_queued.erase(id) == 1) TextDataDone(id);
                });
    }
    void Queued(platform::UtteranceId id) { m_queued.insert(id); }

  private:
    void TextDataDone(platform::UtteranceId id);
    std::set<platform::UtteranceId> m_queued;
};

// Shared by all engine objects. registrationKeys holds the keys oldest first, registrations the
// connection behind each key; the two must be changed together.
struct Sapi4State {
    bool central = false;  // a mode is selected on the open service
    std::unique_ptr<AudioNotifySink> audioSink;
    std::unique_ptr<BufferNotifySink> bufferSink;
    bool audioRegistered = false;
    std::vector<uint32_t> registrationKeys;
    std::map<uint32_t, QMetaObject::Connection> registrations;
    uint32_t nextKey = 1;
};

Sapi4State& State() {
    static Sapi4State state;
    return state;
}

void AudioNotifySink::AudioStopped(platform::UtteranceId id) {
    // Both sinks hear the same signal, and the opposite tests on this flag let just one of them
    // report it. With the flag set, the buffer sink still drops the id from its set but stays
    // quiet.
    if (State().audioRegistered) OnUtteranceEnded(id);
}

void BufferNotifySink::TextDataDone(platform::UtteranceId id) {
    if (!State().audioRegistered) OnUtteranceEnded(id);
}

void MakeNotifySinksWhenMissing() {
    Sapi4State& state = State();
    if (!state.audioSink) state.audioSink = std::make_unique<AudioNotifySink>();
    if (!state.bufferSink) state.bufferSink = std::make_unique<BufferNotifySink>();
}

void DeleteNotifySinks() {
    State().audioSink.reset();
    State().bufferSink.reset();
}

// Removes the connection but leaves registrationKeys to the caller, which lets Close loop over
// that list while calling this. An unknown key is ignored.
void Unregister(uint32_t key) {
    Sapi4State& state = State();
    if (auto found = state.registrations.find(key); found != state.registrations.end()) {
        QObject::disconnect(found->second);
        state.registrations.erase(found);
    }
}

const platform::VoiceInfo* FindMode(const VoiceModeId& id) {
    for (const platform::VoiceInfo& voice : platform::SpeechService::Voices()) {
        if (voice.id == id) return &voice;
    }
    return nullptr;
}

}  // namespace

std::string VoiceModeLine(std::string_view modeName, bool speaksAnyWord) {
    std::string line(modeName);
    if (!speaksAnyWord) line += kSpecificWordsMark;
    // The cut comes after the mark is added. The mark has 32 characters, so a name of up to 229
    // keeps it whole, and one of 261 or more loses it entirely.
    if (line.size() > kVoiceModeLineMax) line.resize(kVoiceModeLineMax);
    return line;
}

CSapi4Engine::CSapi4Engine() : CSpeaker(EngineBase{}) {
    MakeNotifySinksWhenMissing();
    ++SharedSpeechState().enginesAlive;
}

CSapi4Engine::~CSapi4Engine() {
    // Only the last engine shuts speech down: with two alive, the first destructor lowers the
    // count to 1 and returns.
    if (--SharedSpeechState().enginesAlive != 0) return;
    if (State().audioSink || State().bufferSink) {
        Close();
        // Close deletes the sinks only if speech was open; this call covers the engine that never
        // opened, and repeating it is harmless.
        DeleteNotifySinks();
    }
}

bool CSapi4Engine::IsAudioNotifyRegistered() { return State().audioRegistered; }

int CSapi4Engine::Open(VoiceModeId& modeId, std::string&) {
    SpeechState& speech = SharedSpeechState();
    speech.speechOpen = false;
    // The best mode for empty criteria is the default voice.
    const std::string mode =
        Service().Open() ? platform::SpeechService::DefaultVoiceName() : std::string();
    // An empty name stands for a service that did not open or that names no default voice. modeId
    // is written on success only, so after a 0 the caller still has its old id.
    if (mode.empty() || !Service().SelectVoice(mode)) {
        Close();
        return 0;
    }
    State().central = true;
    speech.speechOpen = true;
    modeId = platform::VoiceIdFromName(mode);
    // An earlier Close may have deleted the sinks while this engine lived on, so reopening has to
    // provide them again.
    MakeNotifySinksWhenMissing();
    return 1;
}

void CSapi4Engine::Close() {
    Sapi4State& state = State();
    if (SharedSpeechState().speechOpen) {
        // Stop returns at once when speechOpen is false, so it must run before the flag is cleared
        // below.
        Stop();
        for (uint32_t key : state.registrationKeys) Unregister(key);
        state.registrationKeys.clear();
        Service().Close();
        DeleteNotifySinks();
    }
    // Without this the next open would believe its notification registered and never hear
    // the end of a text again.
    state.audioRegistered = false;
    state.central = false;
    SharedSpeechState().speechOpen = false;
    RecordSpeechClosed();
}

void CSapi4Engine::Speak(const std::string& text) { SpeakWithSubstitutions(*this, text); }

int CSapi4Engine::SpeakPlain(const std::string& text) { return SpeakRaw(text); }

int CSapi4Engine::SpeakRaw(std::string_view text) {
    SpeechState& speech = SharedSpeechState();
    if (!speech.speechOpen) return 0;
    speech.pendingText.append(text);
    // Registration happens with the first text and again after a voice change has ended it. It
    // comes before queueing so that the audio sink is listening when the text ends.
    if (!State().audioRegistered) BeginNotify();
    // Without a buffer notification object the text goes uncounted.
    BufferNotifySink* buffer = State().bufferSink.get();
    const platform::UtteranceId id = QueuePendingText(buffer != nullptr);
    // An id of 0 means nothing was queued. The id is noted even while the audio sink reports, so
    // the buffer sink can take over if the registration ends before the text does.
    if (buffer && id != 0) buffer->Queued(id);
    return id != 0 ? 1 : 0;
}

void CSapi4Engine::Stop() {
    if (!SharedSpeechState().speechOpen) return;
    Service().Stop();
    RecordSpeechStopped();
}

int CSapi4Engine::BeginNotify() {
    Sapi4State& state = State();
    if (!SharedSpeechState().speechOpen || !state.central || !state.audioSink) return 0;
    // Drops the oldest registration before adding one, so repeated calls leave a single connection
    // instead of several reporting the same end. The result is 0 on either path; audioRegistered
    // shows whether it registered.
    EndNotify();
    const uint32_t key = state.nextKey++;
    AudioNotifySink* sink = state.audioSink.get();
    state.registrations[key] =
        QObject::connect(&Service(), &platform::SpeechService::UtteranceEnded, sink,
                         [sink](platform::UtteranceId id, bool) { sink->AudioStopped(id); });
    state.registrationKeys.push_back(key);
    state.audioRegistered = true;
    return 0;
}

void CSapi4Engine::EndNotify() {
    Sapi4State& state = State();
    // Cleared before the early return, so the buffer sink takes over the reporting even when there
    // is nothing to unregister.
    state.audioRegistered = false;
    if (!SharedSpeechState().speechOpen || !state.central || !state.audioSink ||
        state.registrationKeys.empty()) {
        return;
    }
    Unregister(state.registrationKeys.front());
    state.registrationKeys.erase(state.registrationKeys.begin());
}

int CSapi4Engine::EnumVoiceModes(std::vector<std::string>& names, std::vector<VoiceModeId>& ids,
                                 int capacity) {
    names.clear();
    ids.clear();
    const std::vector<platform::VoiceInfo>& voices = platform::SpeechService::Voices();
    if (voices.empty()) return -1;
    for (const platform::VoiceInfo& voice : voices) {
        // names and ids grow in step, so a line number in one is valid in the other, which
        // ChooseVoice relies on. A capacity of 0 or less gives empty lists and the result 0,
        // whereas no voices at all gives -1.
        if (static_cast<int>(names.size()) >= capacity) break;
        // Every voice of the speech service reads any text.
        names.push_back(VoiceModeLine(voice.name, true));
        ids.push_back(voice.id);
    }
    return static_cast<int>(names.size());
}

int CSapi4Engine::SelectVoice(const VoiceModeId& modeId, const std::string&) {
    if (!SharedSpeechState().speechOpen) return 0;
    // Ends the audio registration even if the selection then fails; the next SpeakRaw renews it,
    // and until then the buffer sink reports.
    EndNotify();
    const platform::VoiceInfo* mode = FindMode(modeId);
    if (!mode || !Service().SelectVoice(mode->name)) return 0;
    return 1;
}

int CSapi4Engine::ChooseVoice() {
    if (!SharedSpeechState().speechOpen) return 2;
    std::vector<std::string> names;
    std::vector<VoiceModeId> ids;
    // The dialog offers every installed mode, however many there are.
    if (EnumVoiceModes(names, ids, std::numeric_limits<int>::max()) <= 0) return 2;
    const VoiceDialogs& dialogs = CurrentVoiceDialogs();
    if (!dialogs.chooseVoiceMode) return 2;
    const std::optional<int> line = dialogs.chooseVoiceMode(names, ids, GetVoiceModeId());
    // No choice and a line outside the list both count as no change: with three modes, 0 to 2 are
    // accepted and 3 returns 2.
    if (!line || *line < 0 || *line >= static_cast<int>(ids.size())) return 2;
    const VoiceModeId chosen = ids[static_cast<size_t>(*line)];
    if (SelectVoice(chosen, std::string()) != 1) return 2;
    // Stored only after the service has accepted the mode, so a failed selection leaves the
    // earlier id in place.
    SetVoiceModeId(chosen);
    return 1;
}

}  // namespace shell
