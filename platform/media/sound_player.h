// Feedback sounds: WAVE resources played by sound id through the shared audio output. A new
// sound replaces one still playing, as the program's sounds always have.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>
#include <optional>

#include "platform/speech/audio_output.h"

namespace platform {

enum class SoundWait {
    kNo,         // returns at once
    kUntilDone,  // returns when the sound has been heard; the window keeps painting and
                 // input waits in the queue until then
};

// The resource path of a sound id; the sounds library embeds its WAVE files under it.
QString SoundResourcePath(int soundId);
// The sound played in place of one that cannot be played.
QString DefaultSoundResourcePath();

class SoundPlayer : public QObject {
    Q_OBJECT
  public:
    explicit SoundPlayer(AudioOutput& output, QObject* parent = nullptr);

    // The program's one player over AudioOutput::Shared(), which owns it.
    static SoundPlayer& Shared();

    // Plays the WAVE resource of the id. When it has none (or it is damaged) the default
    // sound plays instead and false is returned.
    bool PlayResource(int soundId, SoundWait wait);
    // Plays a WAVE file's bytes; false, and nothing played, when they are not a WAVE file in
    // the output format.
    bool PlayWave(const QByteArray& wave, SoundWait wait);
    void Stop();
    bool IsPlaying() const { return m_current != 0; }

  private:
    std::optional<PcmSamples> LoadResource(const QString& path);
    void Play(const PcmSamples& samples, SoundWait wait);
    void OnStreamFinished(AudioStreamId id);

    AudioOutput& m_output;
    AudioStreamId m_current = 0;
    QHash<QString, PcmSamples> m_loaded;
};

}  // namespace platform
