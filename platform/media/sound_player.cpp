/*
 * Turns WAVE bytes, read from a resource or given by the caller, into PCM samples and plays them
 * on the sounds channel of an audio output, one stream at a time. Both public play calls parse
 * first and meet in Play, which stops the current stream, starts the new one and, if asked, waits
 * in a nested event loop. m_current holds the id of the current stream, 0 for none, and is cleared
 * by Stop or by the output's StreamFinished signal.
 */
#include "platform/media/sound_player.h"

#include <QEventLoop>
#include <QFile>
#include <QPointer>
#include <QTimer>

#include "platform/speech/wave_file.h"

namespace platform {

namespace {

// A waiting play gives up this long after the sound should have ended, so that a stuck
// output can never hold the program; a busy computer that plays a sound late is not stuck.
constexpr int kWaitMarginMs = 10'000;

std::optional<PcmSamples> SamplesOfWave(const QByteArray& wave) {
    return ParseWave(std::string_view(wave.constData(), static_cast<size_t>(wave.size())));
}

}  // namespace

QString SoundResourcePath(int soundId) { return QStringLiteral(":/sounds/%1.wav").arg(soundId); }

QString DefaultSoundResourcePath() { return QStringLiteral(":/sounds/default.wav"); }

SoundPlayer::SoundPlayer(AudioOutput& output, QObject* parent) : QObject(parent), m_output(output) {
    connect(&m_output, &AudioOutput::StreamFinished, this,
            [this](AudioStreamId id, bool) { OnStreamFinished(id); });
}

SoundPlayer& SoundPlayer::Shared() {
    static QPointer<SoundPlayer> shared;
    // The player is a child of the output and is deleted with it; the QPointer then turns null, so
    // a later call builds a new player.
    if (!shared) {
        AudioOutput& output = AudioOutput::Shared();
        shared = new SoundPlayer(output, &output);
    }
    return *shared;
}

std::optional<PcmSamples> SoundPlayer::LoadResource(const QString& path) {
    if (auto loaded = m_loaded.constFind(path); loaded != m_loaded.constEnd()) return *loaded;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    std::optional<PcmSamples> samples = SamplesOfWave(file.readAll());
    // Only samples that parsed are kept, so a missing or damaged resource is tried again at each
    // call.
    if (samples) m_loaded.insert(path, *samples);
    return samples;
}

bool SoundPlayer::PlayResource(int soundId, SoundWait wait) {
    if (std::optional<PcmSamples> samples = LoadResource(SoundResourcePath(soundId))) {
        Play(*samples, wait);
        return true;
    }
    if (std::optional<PcmSamples> fallback = LoadResource(DefaultSoundResourcePath())) {
        Play(*fallback, wait);
    }
    return false;
}

bool SoundPlayer::PlayWave(const QByteArray& wave, SoundWait wait) {
    std::optional<PcmSamples> samples = SamplesOfWave(wave);
    if (!samples) return false;
    Play(*samples, wait);
    return true;
}

void SoundPlayer::Stop() {
    if (m_current == 0) return;
    m_output.StopStream(m_current);
    m_current = 0;
}

void SoundPlayer::Play(const PcmSamples& samples, SoundWait wait) {
    Stop();
    const AudioStreamId id = m_output.Play(AudioChannel::kSounds, samples);
    m_current = id;
    if (wait == SoundWait::kNo) return;

    QEventLoop loop;
    // With the loop as context object the connection ends with the loop, so the captured reference
    // cannot outlive it.
    connect(&m_output, &AudioOutput::StreamFinished, &loop, [&loop, id](AudioStreamId ended, bool) {
        if (ended == id) loop.quit();
    });
    QTimer::singleShot(static_cast<int>(PcmMilliseconds(samples.size())) + kWaitMarginMs, &loop,
                       &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

void SoundPlayer::OnStreamFinished(AudioStreamId id) {
    // A replaced stream may finish late; its id no longer matches and leaves the new sound's id
    // alone.
    if (id == m_current) m_current = 0;
}

}  // namespace platform
