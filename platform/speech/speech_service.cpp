/*
 * Turns texts into sound by running espeak-ng on a worker thread and feeding the samples to
 * streams of the audio output. Speak opens a stream at once, which fixes the playing order, and
 * queues a job under the stream's id; the worker takes jobs in turn, and the library's callback
 * appends samples to the current one. The same id serves to cancel a text and to report its end
 * when the output signals that the stream finished. The library state belongs to the whole
 * process, so a service claims it in Open and releases it in Close, after its worker has ended.
 */
#include "platform/speech/speech_service.h"

#include <espeak-ng/espeak_ng.h>

#include <QPointer>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "platform/core/text_codec.h"

namespace platform {

namespace {

// espeak-ng is one library state per process: it is started once, its voice list read once,
// and only one open service at a time may synthesise with it.
struct EspeakLibrary {
    bool started = false;
    std::vector<VoiceInfo> voices;
    std::string defaultVoiceName;
    std::atomic<const SpeechService*> owner{nullptr};
};

EspeakLibrary& Library() {
    static EspeakLibrary library;
    return library;
}

// Declared ahead because StartLibrary registers it, while its body needs the complete
// SpeechWorker.
int OnSamples(short* samples, int count, espeak_EVENT* events);

std::vector<VoiceInfo> ListVoices() {
    std::vector<VoiceInfo> voices;
    const espeak_VOICE** list = espeak_ListVoices(nullptr);
    for (size_t i = 0; list && list[i]; ++i) {
        const espeak_VOICE& v = *list[i];
        // Voices are looked up by name and applied by identifier, so an entry lacking either could
        // not be used.
        if (!v.name || !v.identifier) continue;
        VoiceInfo info;
        info.name = Cp1252FromUtf8(v.name);
        // The languages field is a priority byte and a code, repeated; the first code is kept.
        info.language = v.languages && v.languages[0] ? v.languages + 1 : "";
        info.identifier = v.identifier;
        info.gender = v.gender;
        info.age = v.age;
        info.id = VoiceIdFromName(info.name);
        voices.push_back(std::move(info));
    }
    return voices;
}

bool StartLibrary() {
    static std::once_flag once;
    // Runs once even if it fails: later calls only return the stored result, so a failed start is
    // not retried in this process.
    std::call_once(once, [] {
        EspeakLibrary& library = Library();
        espeak_ng_InitializePath(nullptr);
        espeak_ng_ERROR_CONTEXT context = nullptr;
        if (espeak_ng_Initialize(&context) != ENS_OK) {
            espeak_ng_ClearErrorContext(&context);
            return;
        }
        // Samples reach the mixer without conversion, so at any rate but 22050 speech would play
        // at the wrong speed and pitch.
        if (espeak_ng_InitializeOutput(ENOUTPUT_MODE_SYNCHRONOUS, 0, nullptr) != ENS_OK ||
            espeak_ng_GetSampleRate() != kPcmSampleRate) {
            return;
        }
        espeak_SetSynthCallback(OnSamples);
        library.voices = ListVoices();
        if (espeak_ng_SetVoiceByName("en") == ENS_OK) {
            if (const espeak_VOICE* current = espeak_GetCurrentVoice(); current && current->name) {
                library.defaultVoiceName = Cp1252FromUtf8(current->name);
            }
        }
        // Falls back to the first listed voice when "en" cannot be set or gives no name.
        if (library.defaultVoiceName.empty() && !library.voices.empty()) {
            library.defaultVoiceName = library.voices.front().name;
        }
        library.started = !library.voices.empty();
    });
    return Library().started;
}

// The pointer goes into the shared voice list, which is not changed after the library has started.
const VoiceInfo* FindVoice(std::string_view name) {
    for (const VoiceInfo& voice : Library().voices) {
        if (voice.name == name) return &voice;
    }
    return nullptr;
}

}  // namespace

// Synthesises queued texts one at a time into the audio streams opened for them.
class SpeechWorker {
  public:
    struct Job {
        AudioStreamId stream = 0;
        std::string utf8;
        bool ssml = false;
        std::string voiceIdentifier;
    };

    explicit SpeechWorker(AudioOutput& output) : m_output(output), m_thread([this] { Run(); }) {}

    ~SpeechWorker() {
        {
            std::lock_guard lock(m_mutex);
            m_quit = true;
            m_jobs.clear();
        }
        // Puts every id at or below the limit, so a synthesis under way stops at its next callback
        // and the join does not wait for the whole text.
        m_cancelThrough = UINT64_MAX;
        m_wake.notify_one();
        m_thread.join();
    }

    void Queue(Job job) {
        {
            std::lock_guard lock(m_mutex);
            m_jobs.push_back(std::move(job));
        }
        m_wake.notify_one();
    }

    // Drops queued jobs and cuts short the one being synthesised (all ids up to lastId).
    void Cancel(AudioStreamId lastId) {
        std::lock_guard lock(m_mutex);
        m_jobs.clear();
        // A single limit is enough because later streams have higher ids. With 3, 4 and 5 in
        // progress, Cancel(5) ends them all, while a later text with id 6 is still spoken. The
        // maximum keeps the limit from moving back.
        m_cancelThrough = std::max(m_cancelThrough.load(), lastId);
    }

    // Called by espeak-ng on this worker's thread with each slice of samples.
    int Deliver(const short* samples, int count) {
        if (m_current <= m_cancelThrough) return 1;  // stops synthesis
        // The library also calls back without samples, for instance at the end of a text.
        if (samples && count > 0) {
            m_output.Append(m_current, samples, static_cast<size_t>(count));
        }
        return 0;
    }

  private:
    void Run() {
        for (;;) {
            Job job;
            {
                std::unique_lock lock(m_mutex);
                m_wake.wait(lock, [this] { return m_quit || !m_jobs.empty(); });
                if (m_quit) return;
                job = std::move(m_jobs.front());
                m_jobs.pop_front();
                m_current = job.stream;
            }
            Synthesise(job);
            // Also reached when synthesis failed or gave no samples; a stream that was never ended
            // would stay in progress and hold up those behind it.
            m_output.EndStream(job.stream);
        }
    }

    void Synthesise(const Job& job) {
        // Catches a Cancel that came after the job had left m_jobs but before synthesis began.
        if (job.stream <= m_cancelThrough) return;
        // The voice is set only when it changes. After a failure m_appliedVoice keeps its old
        // value, so the next job with that voice tries again.
        if (job.voiceIdentifier != m_appliedVoice &&
            espeak_ng_SetVoiceByName(job.voiceIdentifier.c_str()) == ENS_OK) {
            m_appliedVoice = job.voiceIdentifier;
        }
        const unsigned flags = espeakCHARS_UTF8 | (job.ssml ? espeakSSML : 0);
        // The size counts the terminating zero. The last argument comes back as user_data in the
        // events, which is how OnSamples finds this worker.
        espeak_Synth(job.utf8.c_str(), job.utf8.size() + 1, 0, POS_CHARACTER, 0, flags, nullptr,
                     this);
    }

    AudioOutput& m_output;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<Job> m_jobs;
    bool m_quit = false;
    std::atomic<AudioStreamId> m_current{0};
    std::atomic<AudioStreamId> m_cancelThrough{0};
    std::string m_appliedVoice;
    std::thread m_thread;  // last: starts once the members above exist
};

namespace {

int OnSamples(short* samples, int count, espeak_EVENT* events) {
    auto* worker = events ? static_cast<SpeechWorker*>(events->user_data) : nullptr;
    return worker ? worker->Deliver(samples, count) : 0;
}

}  // namespace

std::string SpeechLibraryVersion() {
    const char* version = espeak_Info(nullptr);
    return version ? std::string(version) : std::string();
}

SpeechService::SpeechService(AudioOutput& output, QObject* parent)
    : QObject(parent), m_output(output) {
    connect(&m_output, &AudioOutput::StreamFinished, this, &SpeechService::OnStreamFinished);
}

SpeechService::~SpeechService() { Close(); }

SpeechService& SpeechService::Shared() {
    static QPointer<SpeechService> shared;
    if (!shared) {
        AudioOutput& output = AudioOutput::Shared();
        shared = new SpeechService(output, &output);
    }
    return *shared;
}

bool SpeechService::Open() {
    if (IsOpen()) return true;
    if (!StartLibrary()) return false;
    const SpeechService* none = nullptr;
    // Claims the library only if nobody holds it; a second service gets false here and stays
    // closed.
    if (!Library().owner.compare_exchange_strong(none, this)) return false;
    const VoiceInfo* voice = FindVoice(Library().defaultVoiceName);
    m_voice = voice ? *voice : VoiceInfo{};
    m_worker = std::make_unique<SpeechWorker>(m_output);
    return true;
}

void SpeechService::Close() {
    if (!IsOpen()) return;
    // The order matters: Stop cancels the synthesis, the reset joins the worker's thread, and only
    // then may another service claim the library.
    Stop();
    m_worker.reset();
    Library().owner = nullptr;
}

const std::vector<VoiceInfo>& SpeechService::Voices() { return Library().voices; }

std::string SpeechService::DefaultVoiceName() { return Library().defaultVoiceName; }

bool SpeechService::SelectVoice(std::string_view name) {
    if (!IsOpen()) return false;
    const VoiceInfo* voice = FindVoice(name);
    if (!voice) return false;
    m_voice = *voice;
    return true;
}

UtteranceId SpeechService::Speak(std::string_view text, SpeechMarkup markup) {
    if (!IsOpen()) return 0;
    const UtteranceId id = m_output.OpenStream(AudioChannel::kSpeech);
    m_inProgress.insert(id);
    // The job carries its own copy of the voice identifier, so a later SelectVoice does not affect
    // texts already queued.
    m_worker->Queue({id, Utf8FromCp1252(text), markup == SpeechMarkup::kSsml, m_voice.identifier});
    return id;
}

void SpeechService::Stop() {
    if (m_inProgress.empty()) return;
    // The set is sorted, so its last element is the highest id. Cancelling comes before the
    // streams are stopped, so that the worker does not go on to synthesise the queued texts.
    if (m_worker) m_worker->Cancel(*m_inProgress.rbegin());
    for (UtteranceId id : m_inProgress) m_output.StopStream(id);
}

void SpeechService::OnStreamFinished(AudioStreamId id, bool stopped) {
    // The output signals the end of sounds and of other streams too; only ids this service opened
    // are in the set, and erasing them makes each end reported once.
    if (m_inProgress.erase(id) == 1) emit UtteranceEnded(id, stopped);
}

}  // namespace platform
