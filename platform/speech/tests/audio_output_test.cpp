/*
 * Plays generated tones through an AudioOutput and checks two results: the StreamFinished signals
 * and the samples in the capture file. The fixture uses the null sink, so no sound hardware is
 * needed, yet playing takes real time that the tests can measure. The signals are posted, so a
 * test starts its streams and then waits in WaitUntil, which runs the event loop, before it looks
 * at m_finished or the file. Two tests outside the fixture cover the default device and the shared
 * output.
 */
#include "platform/speech/audio_output.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cmath>
#include <map>

#include "platform/speech/tests/audio_probe.h"

namespace platform {
namespace {

using testing::CapturedFrames;
using testing::ReadCapture;
using testing::WaitUntil;

// Equal arguments give equal samples, so a test can call this again to get the expected capture or
// just its length. Multiplying before dividing keeps lengths below one second from rounding to
// zero.
PcmSamples Tone(int milliseconds, int16_t amplitude = 8000) {
    PcmSamples samples(static_cast<size_t>(kPcmSampleRate) * milliseconds / 1000);
    for (size_t i = 0; i < samples.size(); ++i) {
        samples[i] =
            static_cast<int16_t>(amplitude * std::sin(2 * M_PI * 440.0 * i / kPcmSampleRate));
    }
    return samples;
}

class AudioOutputTest : public ::testing::Test {
  protected:
    AudioOutputTest() {
        AudioOutput::Options options;
        options.nullSink = true;
        options.capturePath = CapturePath();
        m_output = std::make_unique<AudioOutput>(options);
        // Connected without a context object, the lambda runs in whichever thread emits the
        // signal, so the check inside it shows that the output emits on the application's thread.
        QObject::connect(m_output.get(), &AudioOutput::StreamFinished,
                         [this](AudioStreamId id, bool stopped) {
                             EXPECT_EQ(QThread::currentThread(), qApp->thread());
                             m_finished[id] = stopped;
                             m_order.push_back(id);
                         });
    }

    std::string CapturePath() const { return m_dir.filePath("capture.wav").toStdString(); }
    bool WaitFinished(AudioStreamId id) {
        return WaitUntil([&] { return m_finished.count(id) == 1; });
    }

    // Declared before the output and so destroyed after it: the folder outlives the object that
    // writes the capture there.
    QTemporaryDir m_dir;
    std::unique_ptr<AudioOutput> m_output;
    // Maps a stream to its stopped flag; an id is absent until its end is reported. Reading with
    // [] would add a missing id as "not stopped", so wait for the end first.
    std::map<AudioStreamId, bool> m_finished;
    // Ends in order of arrival, which the map, sorted by id, cannot show.
    std::vector<AudioStreamId> m_order;
};

TEST_F(AudioOutputTest, WithoutADeviceASoundLastsItsNaturalLengthAndIsCaptured) {
    EXPECT_TRUE(m_output->UsesNullSink());
    const PcmSamples tone = Tone(400);
    QElapsedTimer clock;
    clock.start();
    const AudioStreamId id = m_output->Play(AudioChannel::kSounds, tone);
    ASSERT_TRUE(WaitFinished(id));
    EXPECT_GE(clock.elapsed(), 380) << "the null sink takes samples at real-time pace";
    EXPECT_FALSE(m_finished[id]);
    EXPECT_EQ(ReadCapture(CapturePath()), tone);
}

TEST_F(AudioOutputTest, TheEndIsReportedLaterAsAPostedSignalNeverInsideTheCall) {
    const AudioStreamId id = m_output->Play(AudioChannel::kSounds, {});
    m_output->StopStream(id);
    // The event loop has not run since Play, so an entry here could only come from a signal
    // emitted inside one of the two calls.
    EXPECT_TRUE(m_finished.empty());
    ASSERT_TRUE(WaitFinished(id));
}

TEST_F(AudioOutputTest, AStopEndsTheStreamEarlyAndLetsTheNextOnePlay) {
    // A tone far longer than any stall of a busy computer, so only the stop can end it.
    const PcmSamples longTone = Tone(60'000);
    const AudioStreamId longOne = m_output->Play(AudioChannel::kSpeech, longTone);
    const AudioStreamId next = m_output->Play(AudioChannel::kSpeech, Tone(100));
    // Once 150 ms are captured the long tone is surely playing, and the stop hits it in the
    // middle.
    ASSERT_TRUE(WaitUntil([&] { return CapturedFrames(CapturePath()) >= Tone(150).size(); }));
    m_output->StopStream(longOne);
    ASSERT_TRUE(WaitFinished(longOne));
    EXPECT_TRUE(m_finished[longOne]);
    ASSERT_TRUE(WaitFinished(next));
    EXPECT_FALSE(m_finished[next]);
    const PcmSamples captured = ReadCapture(CapturePath());
    EXPECT_LT(captured.size(), longTone.size() / 2) << "the long tone was cut off";
    // At least the 150 ms waited for plus the 100 ms of the next stream.
    ASSERT_GE(captured.size(), Tone(250).size());
    // The last 100 ms must equal the short tone exactly; leftovers of the long one or a lost
    // beginning would shift or change these samples.
    const PcmSamples tail(captured.end() - static_cast<ptrdiff_t>(Tone(100).size()),
                          captured.end());
    EXPECT_EQ(tail, Tone(100)) << "the next stream is heard whole after the stop";
}

TEST_F(AudioOutputTest, SpeechAndSoundsOverlapWhileEachChannelKeepsItsOrder) {
    QElapsedTimer clock;
    clock.start();
    m_output->Play(AudioChannel::kSpeech, Tone(300));
    const AudioStreamId b = m_output->Play(AudioChannel::kSpeech, Tone(300));
    const AudioStreamId sound = m_output->Play(AudioChannel::kSounds, Tone(300));
    ASSERT_TRUE(WaitFinished(b));
    ASSERT_TRUE(WaitFinished(sound));
    // Two tones of 300 ms in a row take 600 ms; 20 ms are left as a margin.
    EXPECT_GE(clock.elapsed(), 580) << "the second utterance follows the first";
    ASSERT_EQ(m_order.size(), 3u);
    EXPECT_EQ(m_order.back(), b) << "the sound ends with the first utterance, not after both";
    // The sound lies within the first 300 ms of speech, so the capture stays at 600 ms, where
    // queueing would give 900.
    EXPECT_EQ(ReadCapture(CapturePath()).size(), Tone(600).size()) << "mixed, not queued";
}

TEST_F(AudioOutputTest, AStreamFilledWhilePlayingPlaysAllItsSamples) {
    const AudioStreamId id = m_output->OpenStream(AudioChannel::kSpeech);
    const PcmSamples slice = Tone(50);
    // Each round waits until everything appended so far is captured, 50, 100, 150 and then 200 ms,
    // so the stream runs out of samples after each slice.
    for (size_t i = 1; i <= 4; ++i) {
        m_output->Append(id, slice.data(), slice.size());
        // The output runs dry before the next slice comes.
        ASSERT_TRUE(WaitUntil([&] { return CapturedFrames(CapturePath()) >= i * slice.size(); }));
    }
    EXPECT_EQ(m_finished.count(id), 0u) << "an open stream does not end by running dry";
    m_output->EndStream(id);
    ASSERT_TRUE(WaitFinished(id));
    EXPECT_FALSE(m_finished[id]);
    // An exact count: the waits between the slices add no silence to the capture.
    EXPECT_EQ(ReadCapture(CapturePath()).size(), 4 * slice.size());
}

TEST_F(AudioOutputTest, StoppingAChannelStopsEveryStreamOnIt) {
    // Both share one channel, so the stop has to end the second stream while it still waits behind
    // the first.
    const AudioStreamId a = m_output->Play(AudioChannel::kSounds, Tone(2000));
    const AudioStreamId b = m_output->Play(AudioChannel::kSounds, Tone(2000));
    m_output->StopChannel(AudioChannel::kSounds);
    ASSERT_TRUE(WaitFinished(a));
    ASSERT_TRUE(WaitFinished(b));
    EXPECT_TRUE(m_finished[a]);
    EXPECT_TRUE(m_finished[b]);
}

// The default device where there is one; on a machine without (CI) the output falls back to
// the null sink and sounds still last their natural length.
TEST(AudioOutputDevice, ASoundCompletesWithTheDefaultDeviceOrWithoutOne) {
    QTemporaryDir dir;
    AudioOutput output({false, dir.filePath("c.wav").toStdString()});
    bool finished = false;
    QObject::connect(&output, &AudioOutput::StreamFinished, [&] { finished = true; });
    QElapsedTimer clock;
    clock.start();
    output.Play(AudioChannel::kSounds, Tone(300));
    ASSERT_TRUE(WaitUntil([&] { return finished; }));
    EXPECT_GE(clock.elapsed(), 250);
    EXPECT_EQ(ReadCapture(dir.filePath("c.wav").toStdString()).size(), Tone(300).size());
}

// The program's own output records to the file that $DRAVIMOX_AUDIO_CAPTURE names.
TEST(AudioOutputShared, RecordsToTheCaptureFileOfTheEnvironment) {
    QTemporaryDir dir;
    const std::string capture = dir.filePath("shared.wav").toStdString();
    // The variable is gone again before the sound is played, so the capture path must have been
    // taken up during the call to Shared().
    qputenv("DRAVIMOX_AUDIO_CAPTURE", capture.c_str());
    AudioOutput& shared = AudioOutput::Shared();
    qunsetenv("DRAVIMOX_AUDIO_CAPTURE");
    EXPECT_EQ(&shared, &AudioOutput::Shared());
    // As a child of the application object the shared output is deleted along with it.
    EXPECT_EQ(shared.parent(), qApp);
    bool finished = false;
    QObject::connect(&shared, &AudioOutput::StreamFinished, [&] { finished = true; });
    shared.Play(AudioChannel::kSounds, Tone(100));
    ASSERT_TRUE(WaitUntil([&] { return finished; }));
    EXPECT_EQ(ReadCapture(capture), Tone(100));
}

}  // namespace
}  // namespace platform
