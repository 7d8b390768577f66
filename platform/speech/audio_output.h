// The program's audio output: speech and feedback sounds play through Qt Multimedia's default
// output device. With no device (a server, CI) a null sink takes the samples at real-time
// pace instead, so every sound and utterance still lasts its natural length. The output can
// also record everything it plays into a WAVE file, for tests.
#pragma once

#include <QObject>
#include <QThread>
#include <atomic>
#include <memory>
#include <mutex>
#include <string>

#include "platform/speech/audio_mixer.h"
#include "platform/speech/pcm.h"

namespace platform {

class AudioEngine;

class AudioOutput : public QObject {
    Q_OBJECT
  public:
    struct Options {
        bool nullSink = false;    // never open a device
        std::string capturePath;  // a WAVE file that receives everything played; empty: none
    };

    // Mixing and playing run on a thread of the output's own; the calls below may come from
    // any thread. StreamFinished is posted to the thread the output was made on (the user
    // interface thread), so it never arrives inside the call that caused it.
    explicit AudioOutput(Options options, QObject* parent = nullptr);
    ~AudioOutput() override;

    // The program's one output, made on first use on the user-interface thread once the
    // application object exists, and owned by it. It records to $DRAVIMOX_AUDIO_CAPTURE when
    // that is set. Objects parented to it are deleted before it stops playing.
    static AudioOutput& Shared();

    AudioStreamId OpenStream(AudioChannel channel);
    void Append(AudioStreamId id, const int16_t* samples, size_t count);
    void EndStream(AudioStreamId id);
    void StopStream(AudioStreamId id);
    void StopChannel(AudioChannel channel);
    // A whole buffer as one stream at the back of the channel.
    AudioStreamId Play(AudioChannel channel, const PcmSamples& samples);

    bool UsesNullSink() const;

  signals:
    // Once for every stream: after its last sample was played, or when it was stopped.
    void StreamFinished(platform::AudioStreamId id, bool stopped);

  private:
    friend class AudioEngine;
    void WakeEngine();

    mutable std::mutex m_mutex;  // guards m_mixer
    AudioMixer m_mixer;
    std::atomic<bool> m_wakePending{false};
    QThread m_thread;
    AudioEngine* m_engine = nullptr;  // lives on m_thread
};

}  // namespace platform
