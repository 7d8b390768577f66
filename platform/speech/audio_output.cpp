/*
 * Plays the mixer's streams by moving them, slice by slice, into a sink on a separate thread.
 * Public calls change the mixer under m_mutex and then wake the engine, whose ticks take the same
 * mutex, ask the sink for its free room, mix up to that much and write it. The sink's played
 * count, kept on the mixer's frame timeline, then decides which streams have finished, and these
 * are posted back as signals. The timer runs only while streams remain, so a change to the mixer
 * must be followed by WakeEngine.
 */
#include "platform/speech/audio_output.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <vector>

#include "platform/core/system_info.h"
#include "platform/speech/qt_media_environment.h"
#include "platform/speech/wave_file.h"

namespace platform {

namespace {

constexpr int kTickMs = 10;
// How far the output may run ahead of what has been heard; this bounds how late a stop is.
constexpr size_t kLeadFrames = kPcmSampleRate * 60 / 1000;
// 22050 * 2 / 10 is 4410 bytes, or 2205 mono samples: about ten ticks' worth.
constexpr int kDeviceBufferBytes = kPcmSampleRate * 2 / 10;  // 100 ms

using Clock = std::chrono::steady_clock;

// Where mixed samples go. Frame counts are on the mixer's timeline (MixedFrames).
class Sink {
  public:
    virtual ~Sink() = default;
    // Room in samples, not bytes; it is the upper bound for the next mix and write.
    virtual size_t Capacity() = 0;
    virtual void Write(const int16_t* samples, size_t count) = 0;
    // Includes the start frame, so it can be compared directly with the frames at which streams
    // end.
    virtual uint64_t Played() = 0;
    virtual bool Failed() const = 0;
};

// Consumes samples at real-time pace without a device.
class NullSink : public Sink {
  public:
    explicit NullSink(uint64_t startFrame)
        : m_written(startFrame), m_base(startFrame), m_clockStart(Clock::now()) {}

    size_t Capacity() override {
        // After a full lead of 1323 frames written from frame 0, 10 ms of clock time makes Played
        // 220, the limit 1543 and the room 220 frames.
        const uint64_t limit = Played() + kLeadFrames;
        return limit > m_written ? static_cast<size_t>(limit - m_written) : 0;
    }
    void Write(const int16_t*, size_t count) override {
        if (count == 0) return;
        // Without this restart the idle time would count as playing time, and new samples would be
        // reported as played at once.
        if (Played() >= m_written) {  // idle until now: the clock starts again here
            m_base = m_written;
            m_clockStart = Clock::now();
        }
        m_written += count;
    }
    uint64_t Played() override {
        const auto elapsed = Clock::now() - m_clockStart;
        const uint64_t frames =
            static_cast<uint64_t>(
                std::chrono::duration_cast<std::chrono::microseconds>(elapsed).count()) *
            kPcmSampleRate / 1000000;
        // The clock runs on when the samples run out, so the result is capped at what was written.
        return std::min(m_written, m_base + frames);
    }
    bool Failed() const override { return false; }

  private:
    uint64_t m_written;
    uint64_t m_base;
    Clock::time_point m_clockStart;
};

QAudioFormat OutputFormat() {
    QAudioFormat format;
    format.setSampleRate(kPcmSampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

// Qt Multimedia's sink in push mode, with a short buffer so that a stop is heard at once.
class DeviceSink : public Sink {
  public:
    DeviceSink(const QAudioDevice& device, uint64_t startFrame)
        : m_sink(device, OutputFormat()), m_start(startFrame), m_written(startFrame) {
        // The size must be set before start, since Qt ignores a change made afterwards.
        m_sink.setBufferSize(kDeviceBufferBytes);
        m_io = m_sink.start();
    }
    ~DeviceSink() override { m_sink.stop(); }

    size_t Capacity() override { return m_io ? static_cast<size_t>(m_sink.bytesFree() / 2) : 0; }
    void Write(const int16_t* samples, size_t count) override {
        if (!m_io || count == 0) return;
        const qint64 bytes =
            m_io->write(reinterpret_cast<const char*>(samples), static_cast<qint64>(count * 2));
        if (bytes > 0) m_written += static_cast<uint64_t>(bytes / 2);
    }
    uint64_t Played() override {
        if (m_sink.state() == QAudio::IdleState) return m_written;  // drained
        // The processed time counts from this sink's own start, so m_start shifts it onto the
        // mixer's timeline: a sink opened at frame 50000 that has processed one second gives
        // 72050, if that much was written.
        const uint64_t frames =
            static_cast<uint64_t>(m_sink.processedUSecs()) * kPcmSampleRate / 1000000;
        return std::min(m_written, m_start + frames);
    }
    bool Failed() const override {
        if (!m_io) return true;
        const QAudio::Error error = m_sink.error();
        // An underrun is left out: it only means that the samples ran out, and playing can go on
        // after it.
        return error == QAudio::OpenError || error == QAudio::IOError ||
               error == QAudio::FatalError;
    }

  private:
    QAudioSink m_sink;
    QIODevice* m_io = nullptr;
    uint64_t m_start;
    uint64_t m_written;
};

}  // namespace

// Runs on the output's thread: a timer mixes the next slice into the sink while streams are
// active, records it, and reports the streams that finished.
class AudioEngine : public QObject {
  public:
    AudioEngine(AudioOutput& output, QAudioDevice device, std::string capturePath)
        : m_output(output), m_device(std::move(device)), m_capturePath(std::move(capturePath)) {}

    void Start() {
        // Made here and not in the constructor, so that the timer belongs to the output's thread,
        // where it has to be started and stopped.
        m_timer = new QTimer(this);
        m_timer->setInterval(kTickMs);
        connect(m_timer, &QTimer::timeout, this, [this] { Tick(); });
        if (!m_capturePath.empty()) m_capture = std::make_unique<WaveFileWriter>(m_capturePath);
        OpenSink(0);
    }

    // Has to run on the engine's thread because of the timer. The null m_timer turns a Wake that
    // comes later into a no-op.
    void Shutdown() {
        delete m_timer;
        m_timer = nullptr;
        m_sink.reset();
        m_capture.reset();
    }

    void Wake() {
        // Cleared before the mixer is read: a change made after this posts a new wake, and one
        // made before it is seen by the next tick.
        m_output.m_wakePending = false;
        if (m_timer && !m_timer->isActive()) {
            m_timer->start();
            // Mixes the first slice at once instead of waiting out a timer interval.
            Tick();
        }
    }

    bool UsesNullSink() const { return m_null; }

  private:
    void OpenSink(uint64_t startFrame) {
        // The old sink is destroyed first, so that it has let go of the device before the device
        // is opened again.
        m_sink.reset();
        if (!m_device.isNull()) {
            auto device = std::make_unique<DeviceSink>(m_device, startFrame);
            if (!device->Failed()) {
                m_sink = std::move(device);
                m_null = false;
                return;
            }
            qWarning("Audio output: the device could not be opened; playing silently");
            // Makes the fallback last: NullSink never reports a failure, so the device is not
            // tried again.
            m_device = QAudioDevice();
        }
        m_sink = std::make_unique<NullSink>(startFrame);
        m_null = true;
    }

    void Tick() {
        std::vector<FinishedStream> finished;
        bool active = false;
        {
            std::lock_guard lock(m_output.m_mutex);
            // The replacement starts at the current mixed count, so frames given to the failed
            // sink count as played and their streams can finish.
            if (m_sink->Failed()) OpenSink(m_output.m_mixer.MixedFrames());
            m_buffer.resize(m_sink->Capacity());
            const size_t made = m_output.m_mixer.Mix(m_buffer.data(), m_buffer.size());
            m_sink->Write(m_buffer.data(), made);
            if (m_capture) m_capture->Append(m_buffer.data(), made);
            // Read under the same lock as the mix, so that the finished list and the active flag
            // describe one state of the mixer.
            finished = m_output.m_mixer.TakeFinished(m_sink->Played());
            active = m_output.m_mixer.HasStreams();
        }
        // A stream opened since the lock was released is not lost: its queued Wake runs on this
        // thread after the tick and starts the timer again.
        if (!active) m_timer->stop();
        if (finished.empty()) return;
        // Posted to the output's own thread, so that every receiver, even one connected
        // without a context object, hears of the end there.
        QMetaObject::invokeMethod(
            &m_output,
            [output = &m_output, finished = std::move(finished)] {
                for (const FinishedStream& f : finished)
                    emit output->StreamFinished(f.id, f.stopped);
            },
            Qt::QueuedConnection);
    }

    AudioOutput& m_output;
    QAudioDevice m_device;
    std::string m_capturePath;
    QTimer* m_timer = nullptr;
    std::unique_ptr<Sink> m_sink;
    std::unique_ptr<WaveFileWriter> m_capture;
    std::vector<int16_t> m_buffer;
    // Atomic because UsesNullSink may read it from another thread while OpenSink sets it.
    std::atomic<bool> m_null{true};
};

AudioOutput::AudioOutput(Options options, QObject* parent) : QObject(parent) {
    SelectQtMediaBackend();
    // Devices are looked up here, on the creating thread, so that Qt's audio back end lives
    // there and not on the output's own thread.
    QAudioDevice device = options.nullSink ? QAudioDevice() : QMediaDevices::defaultAudioOutput();
    // Has no parent, because Qt refuses to move a parented object to another thread; the
    // destructor deletes it instead.
    m_engine = new AudioEngine(*this, device, options.capturePath);
    m_engine->moveToThread(&m_thread);
    m_thread.setObjectName("audio output");
    m_thread.start();
    // Waits for Start, so that the sink is already chosen, and UsesNullSink answers correctly,
    // when the constructor returns.
    QMetaObject::invokeMethod(
        m_engine, [this] { m_engine->Start(); }, Qt::BlockingQueuedConnection);
}

AudioOutput::~AudioOutput() {
    // The shared speech service and sound player are parented here, so that they go while
    // the output still works.
    const QObjectList users = children();
    // Works on the copied list, since each deleted child removes itself from the live one.
    qDeleteAll(users);
    QMetaObject::invokeMethod(
        m_engine, [this] { m_engine->Shutdown(); }, Qt::BlockingQueuedConnection);
    m_thread.quit();
    m_thread.wait();
    // Deleted only after the thread has ended, when no tick or wake can still be using it.
    delete m_engine;
}

AudioOutput& AudioOutput::Shared() {
    // Becomes null when the application object deletes the output, so no dangling pointer is kept.
    static QPointer<AudioOutput> shared;
    if (!shared) {
        Options options;
        options.capturePath = EnvValue("DRAVIMOX_AUDIO_CAPTURE");
        shared = new AudioOutput(options, QCoreApplication::instance());
    }
    return *shared;
}

void AudioOutput::WakeEngine() {
    // Many calls in a row post one wake: while the flag is set, a Wake is still due and will cover
    // this change too.
    if (m_wakePending.exchange(true)) return;
    QMetaObject::invokeMethod(
        m_engine, [this] { m_engine->Wake(); }, Qt::QueuedConnection);
}

AudioStreamId AudioOutput::OpenStream(AudioChannel channel) {
    AudioStreamId id;
    {
        std::lock_guard lock(m_mutex);
        id = m_mixer.Open(channel);
    }
    WakeEngine();
    return id;
}

void AudioOutput::Append(AudioStreamId id, const int16_t* samples, size_t count) {
    {
        std::lock_guard lock(m_mutex);
        m_mixer.Append(id, samples, count);
    }
    WakeEngine();
}

void AudioOutput::EndStream(AudioStreamId id) {
    {
        std::lock_guard lock(m_mutex);
        m_mixer.End(id);
    }
    WakeEngine();
}

void AudioOutput::StopStream(AudioStreamId id) {
    {
        std::lock_guard lock(m_mutex);
        m_mixer.Stop(id);
    }
    WakeEngine();
}

void AudioOutput::StopChannel(AudioChannel channel) {
    {
        std::lock_guard lock(m_mutex);
        m_mixer.StopChannel(channel);
    }
    WakeEngine();
}

AudioStreamId AudioOutput::Play(AudioChannel channel, const PcmSamples& samples) {
    AudioStreamId id;
    {
        // One lock around all three steps keeps a tick from seeing the stream before it has its
        // samples and its end.
        std::lock_guard lock(m_mutex);
        id = m_mixer.Open(channel);
        m_mixer.Append(id, samples.data(), samples.size());
        m_mixer.End(id);
    }
    WakeEngine();
    return id;
}

bool AudioOutput::UsesNullSink() const { return m_engine->UsesNullSink(); }

}  // namespace platform
