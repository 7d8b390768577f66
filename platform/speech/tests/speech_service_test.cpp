/*
 * Speaks short texts through a real SpeechService and judges them by the length and loudness of
 * the captured samples, as two readings of one text need not match sample for sample. The fixture
 * puts the service on an AudioOutput with the null sink, so speech takes real time and ends up in
 * a capture file. Speak returns an id at once; UtteranceEnded later brings that id and a stopped
 * flag into m_ended while WaitEnded runs the event loop. A service has to be opened before it
 * accepts text, and lengths are compared within margins.
 */
#include "platform/speech/speech_service.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <set>

#include "platform/speech/tests/audio_probe.h"

namespace platform {
namespace {

using testing::CapturedFrames;
using testing::ReadCapture;
using testing::Rms;
using testing::WaitUntil;

constexpr char kSentence[] = "The quick brown fox jumps over the lazy dog.";
// In 16-bit sample units, about one percent of the full scale of 32767; a louder capture counts as
// heard.
constexpr double kSilenceRms = 300;

class SpeechServiceTest : public ::testing::Test {
  protected:
    SpeechServiceTest() {
        AudioOutput::Options options;
        options.nullSink = true;
        options.capturePath = CapturePath();
        m_output = std::make_unique<AudioOutput>(options);
        m_speech = std::make_unique<SpeechService>(*m_output);
        QObject::connect(
            m_speech.get(), &SpeechService::UtteranceEnded, [this](UtteranceId id, bool stopped) {
                // Once false it stays false, so a single signal on another thread is remembered to
                // the end of the test.
                m_onUiThread = m_onUiThread && QThread::currentThread() == qApp->thread();
                m_ended[id] = stopped;
            });
    }

    std::string CapturePath() const { return m_dir.filePath("speech.wav").toStdString(); }
    bool WaitEnded(UtteranceId id) {
        return WaitUntil([&] { return m_ended.count(id) == 1; });
    }
    // Speaks a text to its end and returns the samples it added to the capture.
    PcmSamples SpeakToEnd(std::string_view text, SpeechMarkup markup = SpeechMarkup::kPlain) {
        // The capture grows through the whole test, so its length before the call marks where the
        // new samples begin. Nothing else may be playing or queued at this point, or its samples
        // would be counted too.
        const size_t before = ReadCapture(CapturePath()).size();
        const UtteranceId id = m_speech->Speak(text, markup);
        // EXPECT rather than ASSERT, because gtest's fatal checks compile only in functions that
        // return void.
        EXPECT_NE(id, 0u);
        EXPECT_TRUE(WaitEnded(id));
        const PcmSamples all = ReadCapture(CapturePath());
        return PcmSamples(all.begin() + static_cast<ptrdiff_t>(before), all.end());
    }

    QTemporaryDir m_dir;
    std::unique_ptr<AudioOutput> m_output;
    // Declared after the output it is built on, so the service is destroyed first, then the
    // output, then the folder.
    std::unique_ptr<SpeechService> m_speech;
    // Maps an utterance to its stopped flag; an id is absent until its end has been reported.
    std::map<UtteranceId, bool> m_ended;
    bool m_onUiThread = true;
};

TEST_F(SpeechServiceTest, ASpokenSentenceIsHeardAtItsNaturalLengthAndReportsItsEnd) {
    ASSERT_TRUE(m_speech->Open());
    QElapsedTimer clock;
    clock.start();
    const UtteranceId id = m_speech->Speak(kSentence);
    // The count rises within Speak itself, before any event has run, and is back at 0 once the end
    // has been reported.
    EXPECT_EQ(m_speech->UtterancesInProgress(), 1);
    ASSERT_TRUE(WaitEnded(id));
    // Taken before the capture is read and parsed, so that only the speaking is timed.
    const qint64 elapsed = clock.elapsed();
    EXPECT_FALSE(m_ended[id]);
    EXPECT_TRUE(m_onUiThread);
    EXPECT_EQ(m_speech->UtterancesInProgress(), 0);

    const PcmSamples heard = ReadCapture(CapturePath());
    const int64_t ms = PcmMilliseconds(heard.size());
    EXPECT_GT(Rms(heard), kSilenceRms);
    EXPECT_GT(ms, 1500) << "nine words take well over a second";
    EXPECT_LT(ms, 6000);
    EXPECT_GE(elapsed, ms - 100) << "the null sink plays in real time";
}

TEST_F(SpeechServiceTest, StopEndsSpeechEarlyAndEveryQueuedTextReportsStopped) {
    ASSERT_TRUE(m_speech->Open());
    // Read whole, this text takes well over a minute: longer than any stall of a busy
    // computer between the first words and the stop.
    std::string longText;
    // Twelve times nine words make 108.
    for (int i = 0; i < 12; ++i) longText += std::string(kSentence) + " ";
    const UtteranceId first = m_speech->Speak(longText);
    const UtteranceId second = m_speech->Speak("And this one never gets a word in.");
    // A quarter of a second in the capture shows that the first text is being spoken, so the stop
    // meets one text in the middle and one still waiting.
    ASSERT_TRUE(WaitUntil([&] { return CapturedFrames(CapturePath()) > kPcmSampleRate / 4; }));
    m_speech->Stop();
    EXPECT_TRUE(m_ended.empty()) << "ends arrive later, as posted signals";
    ASSERT_TRUE(WaitEnded(first));
    ASSERT_TRUE(WaitEnded(second));
    EXPECT_TRUE(m_ended[first]);
    EXPECT_TRUE(m_ended[second]);
    // Well under half of the full reading, so the rest of the text was really dropped.
    EXPECT_LT(PcmMilliseconds(ReadCapture(CapturePath()).size()), 30'000);

    // The service speaks normally after a stop.
    EXPECT_GT(Rms(SpeakToEnd("Again.")), kSilenceRms);
}

TEST_F(SpeechServiceTest, QueuedTextsFollowOneAnother) {
    ASSERT_TRUE(m_speech->Open());
    // The length of one reading, by which the queued ones are measured.
    const size_t one = SpeakToEnd("one two three").size();
    const UtteranceId a = m_speech->Speak("one two three");
    const UtteranceId b = m_speech->Speak("one two three");
    ASSERT_TRUE(WaitEnded(a));
    EXPECT_EQ(m_ended.count(b), 0u) << "the second text is still to come";
    ASSERT_TRUE(WaitEnded(b));
    const size_t total = ReadCapture(CapturePath()).size();
    // The capture holds the reference reading and both queued ones, hence three times the length.
    // Texts spoken over each other would bring it nearer to two.
    EXPECT_NEAR(double(total), 3.0 * one, one * 0.1);
}

TEST_F(SpeechServiceTest, VoicesComeFromEspeakWithStableIdentities) {
    ASSERT_TRUE(m_speech->Open());
    const auto& voices = SpeechService::Voices();
    ASSERT_GT(voices.size(), 1u);
    std::set<VoiceId> ids;
    for (const VoiceInfo& voice : voices) {
        EXPECT_FALSE(voice.name.empty());
        EXPECT_FALSE(voice.identifier.empty());
        EXPECT_EQ(voice.id, VoiceIdFromName(voice.name));
        ids.insert(voice.id);
    }
    // The set drops duplicates, so equal sizes mean that no two voices share an id. As the id is
    // made from the name, this also demands that names differ.
    EXPECT_EQ(ids.size(), voices.size()) << "every voice has its own identity";
    EXPECT_EQ(m_speech->VoiceName(), SpeechService::DefaultVoiceName());
    const bool listed = std::any_of(voices.begin(), voices.end(), [](const VoiceInfo& v) {
        return v.name == SpeechService::DefaultVoiceName();
    });
    EXPECT_TRUE(listed);
}

TEST(SpeechLibrary, TheVersionIsTheInstalledLibrarysOwn) {
    const std::string version = SpeechLibraryVersion();
    ASSERT_FALSE(version.empty());
    // isdigit is undefined for negative values, which a plain char may hold, hence the cast.
    EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(version.front()))) << version;
    EXPECT_NE(version.find('.'), std::string::npos) << version;
}

TEST(VoiceIdentity, IsAVersion5UuidThatDependsOnlyOnTheName) {
    const VoiceId a = VoiceIdFromName("English (Great Britain)");
    EXPECT_EQ(a, VoiceIdFromName("English (Great Britain)"));
    // Only the case of one letter differs: names are not folded before the id is made.
    EXPECT_NE(a, VoiceIdFromName("English (great Britain)"));
    EXPECT_NE(a, VoiceIdFromName(""));
    // A UUID keeps its version in the upper four bits of byte 6 and its variant in the top two
    // bits of byte 8, so byte 8 lies between 0x80 and 0xBF and gives 2 when shifted.
    EXPECT_EQ(a[6] >> 4, 5) << "version";
    EXPECT_EQ(a[8] >> 6, 2) << "variant";
}

TEST_F(SpeechServiceTest, SelectingAnotherVoiceByNameChangesTheSpeech) {
    // A number reads differently in another language; espeak-ng's voicing noise makes two
    // readings in one voice differ by a few samples only.
    ASSERT_TRUE(m_speech->Open());
    const double british = double(SpeakToEnd("1234").size());
    ASSERT_TRUE(m_speech->SelectVoice("German"));
    EXPECT_EQ(m_speech->VoiceName(), "German");
    const PcmSamples german = SpeakToEnd("1234");
    EXPECT_GT(Rms(german), kSilenceRms);
    // Another voice must change the length by more than 5 percent, while going back to the default
    // must come within 2 percent of the first reading. The gap between the limits keeps noise from
    // passing as a change of voice.
    EXPECT_GT(std::abs(double(german.size()) - british), british * 0.05);
    ASSERT_TRUE(m_speech->SelectVoice(SpeechService::DefaultVoiceName()));
    EXPECT_NEAR(double(SpeakToEnd("1234").size()), british, british * 0.02);
}

TEST_F(SpeechServiceTest, SelectingANameNotListedKeepsTheVoice) {
    // Even a name that can be selected on an open service is refused here.
    EXPECT_FALSE(m_speech->SelectVoice("German")) << "closed";
    ASSERT_TRUE(m_speech->Open());
    const std::string before = m_speech->VoiceName();
    // Names must match exactly: another case, a trailing space and an empty name all fail, and
    // none of them falls back to the default voice.
    for (const char* name : {"german", "German ", "", "No Such Voice"}) {
        EXPECT_FALSE(m_speech->SelectVoice(name)) << name;
        EXPECT_EQ(m_speech->VoiceName(), before);
    }
}

TEST_F(SpeechServiceTest, MarkupIsObeyedOnlyWhenAsked) {
    ASSERT_TRUE(m_speech->Open());
    const int64_t plain = PcmMilliseconds(SpeakToEnd("yes no").size());
    const int64_t paused =
        PcmMilliseconds(SpeakToEnd("yes <break time=\"1000ms\"/> no", SpeechMarkup::kSsml).size());
    // The tag asks for a break of 1000 ms, of which at least 700 must show up as extra length.
    EXPECT_GT(paused, plain + 700);
    // Spelt out, the two words become the names of five letters.
    const int64_t spelt = PcmMilliseconds(
        SpeakToEnd("<say-as interpret-as=\"characters\">yes no</say-as>", SpeechMarkup::kSsml)
            .size());
    EXPECT_GT(spelt, plain + 300) << "letter by letter takes longer";
}

TEST_F(SpeechServiceTest, WindowsTextIsSpokenInItsOwnCharacters) {
    ASSERT_TRUE(m_speech->Open());
    // "£" is 0xA3 in the program's 8-bit text; spoken it becomes a word, not silence.
    const int64_t pound = PcmMilliseconds(SpeakToEnd("\xA3").size());
    EXPECT_GT(pound, 250);
}

TEST_F(SpeechServiceTest, AClosedServiceAcceptsNothing) {
    // 0 is the id of a refused text, both before the first Open and after Close.
    EXPECT_EQ(m_speech->Speak(kSentence), 0u);
    ASSERT_TRUE(m_speech->Open());
    m_speech->Close();
    EXPECT_EQ(m_speech->Speak(kSentence), 0u);
    EXPECT_TRUE(m_speech->Open()) << "it can be opened again";
    // A text spoken to its end after those refusals is the only one that reports an end.
    const UtteranceId marker = m_speech->Speak("Yes.");
    ASSERT_TRUE(WaitEnded(marker));
    EXPECT_EQ(m_ended.size(), 1u);
}

TEST_F(SpeechServiceTest, OnlyOneServiceSpeaksAtATime) {
    ASSERT_TRUE(m_speech->Open());
    SpeechService other(*m_output);
    // The place is taken by an open service, not by an existing one: closing the first is enough
    // to free it, without destroying it.
    EXPECT_FALSE(other.Open());
    m_speech->Close();
    EXPECT_TRUE(other.Open());
}

TEST_F(SpeechServiceTest, ClosingWhileSpeakingStillReportsTheEnd) {
    ASSERT_TRUE(m_speech->Open());
    const UtteranceId id = m_speech->Speak(kSentence);
    // The event loop has not run since Speak, so the end is still outstanding when the service
    // closes. It arrives afterwards, marked as stopped.
    m_speech->Close();
    ASSERT_TRUE(WaitEnded(id));
    EXPECT_TRUE(m_ended[id]);
}

}  // namespace
}  // namespace platform
