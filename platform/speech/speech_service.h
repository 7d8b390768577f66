// The speech service: espeak-ng synthesis on a worker thread, played through the audio output.
// Texts are queued and spoken one after another; each accepted text reports its end exactly
// once, as a posted signal on the thread that owns the service: after its last sample was
// heard, or, when Stop discarded it, with stopped set.
#pragma once

#include <QObject>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/speech/audio_output.h"
#include "platform/speech/speech_voice.h"

namespace platform {

using UtteranceId = AudioStreamId;  // 0: the text was not accepted

enum class SpeechMarkup {
    kPlain,  // the text is read as it stands
    kSsml,   // SSML elements (say-as, prosody, break) are obeyed; "<", "&" must be escaped
};

class SpeechWorker;

// The installed espeak-ng's version text ("1.51"), read without starting it; empty when the
// library gives none.
std::string SpeechLibraryVersion();

class SpeechService : public QObject {
    Q_OBJECT
  public:
    explicit SpeechService(AudioOutput& output, QObject* parent = nullptr);
    ~SpeechService() override;

    // The program's one service over AudioOutput::Shared(), which owns it.
    static SpeechService& Shared();

    // Starts espeak-ng (once per process) and the worker, and selects the default voice.
    // False when espeak-ng cannot start or another service holds it; opening an open
    // service changes nothing.
    bool Open();
    // Stops speech and ends the worker. Ends of stopped texts still arrive afterwards.
    void Close();
    bool IsOpen() const { return m_worker != nullptr; }

    // Every installed espeak-ng voice, in espeak-ng's order; empty until the first open.
    static const std::vector<VoiceInfo>& Voices();
    // The voice an open starts with.
    static std::string DefaultVoiceName();

    // The voice that the next text is spoken in (Windows-1252).
    const std::string& VoiceName() const { return m_voice.name; }
    // Selects the voice whose name equals the given one byte for byte; false (and the voice
    // unchanged) when there is none or the service is closed.
    bool SelectVoice(std::string_view name);

    // Queues a Windows-1252 text; returns its id, or 0 when the service is closed.
    UtteranceId Speak(std::string_view text, SpeechMarkup markup = SpeechMarkup::kPlain);
    // Discards the text being spoken and every queued one; each reports its end as stopped.
    void Stop();
    // Texts accepted whose end has not been reported yet.
    int UtterancesInProgress() const { return static_cast<int>(m_inProgress.size()); }

  signals:
    void UtteranceEnded(platform::UtteranceId id, bool stopped);

  private:
    void OnStreamFinished(AudioStreamId id, bool stopped);

    AudioOutput& m_output;
    std::unique_ptr<SpeechWorker> m_worker;
    VoiceInfo m_voice;
    std::set<UtteranceId> m_inProgress;
};

}  // namespace platform
