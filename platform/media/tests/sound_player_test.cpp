/*
 * Plays generated tones through a SoundPlayer whose AudioOutput writes what it plays to a WAV file
 * in a temporary directory. The tests judge each run by two records: the frames in that capture
 * and the stopped flags collected from StreamFinished. Tests that cut a sound off first wait for
 * captured frames, so that the cut falls in the middle of playback.
 */
#include "platform/media/sound_player.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cmath>
#include <vector>

#include "platform/speech/tests/audio_probe.h"
#include "platform/speech/wave_file.h"

namespace platform {
namespace {

using testing::CapturedFrames;
using testing::ReadCapture;
using testing::WaitUntil;

QByteArray ToneWave(int milliseconds) {
    // Multiplying before dividing matters: 300 / 1000 on its own would be zero in integers, while
    // this gives three tenths of a second's samples.
    PcmSamples samples(static_cast<size_t>(kPcmSampleRate) * milliseconds / 1000);
    for (size_t i = 0; i < samples.size(); ++i) {
        // A 660 Hz sine with a peak of 6000, well inside the 16-bit limit of 32767.
        samples[i] = static_cast<int16_t>(6000 * std::sin(2 * M_PI * 660.0 * i / kPcmSampleRate));
    }
    const std::string wave = MakeWave(samples);
    return QByteArray(wave.data(), static_cast<qsizetype>(wave.size()));
}

// The same arithmetic as in ToneWave, rounding included, so captured sizes can be compared for
// equality.
size_t Frames(int milliseconds) {
    return static_cast<size_t>(kPcmSampleRate) * milliseconds / 1000;
}

// Long enough that no stall of a busy computer lets it end before the test cuts it off.
constexpr int kLongSoundMs = 60'000;

class SoundPlayerTest : public ::testing::Test {
  protected:
    SoundPlayerTest() : m_output(AudioOutput::Options{true, CapturePath()}), m_player(m_output) {
        QObject::connect(&m_output, &AudioOutput::StreamFinished,
                         [this](AudioStreamId, bool stopped) { m_ends.push_back(stopped); });
    }

    std::string CapturePath() const { return m_dir.filePath("sounds.wav").toStdString(); }
    PcmSamples Captured() const { return ReadCapture(CapturePath()); }
    // Waits until the output has begun to play the sound.
    bool WaitForSound() {
        return WaitUntil([&] { return CapturedFrames(CapturePath()) > 0; });
    }

    // The order of these members matters: the directory must exist before the output is given a
    // path in it, and the output before the player that is built on it. Destruction runs the other
    // way round.
    QTemporaryDir m_dir;
    AudioOutput m_output;
    SoundPlayer m_player;
    std::vector<bool> m_ends;  // the stopped flag of each sound's end, in order
};

TEST_F(SoundPlayerTest, AWaitingPlayReturnsWhenTheSoundHasBeenHeard) {
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(m_player.PlayWave(ToneWave(300), SoundWait::kUntilDone));
    // Ten milliseconds of tolerance on a 300 ms sound.
    EXPECT_GE(clock.elapsed(), 290) << "the sound plays at its natural pace";
    EXPECT_FALSE(m_player.IsPlaying());
    // Exactly one end, and not a stopped one.
    EXPECT_EQ(m_ends, std::vector<bool>{false});
    EXPECT_EQ(Captured().size(), Frames(300));
}

TEST_F(SoundPlayerTest, APlayWithoutWaitingReturnsAtOnceAndFinishesInTheBackground) {
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(m_player.PlayWave(ToneWave(300), SoundWait::kNo));
    // The end is a posted event: a play that had waited for it would have handled it.
    EXPECT_TRUE(m_player.IsPlaying());
    EXPECT_TRUE(m_ends.empty());
    ASSERT_TRUE(WaitUntil([&] { return !m_player.IsPlaying(); }));
    EXPECT_GE(clock.elapsed(), 290);
    EXPECT_EQ(m_ends, std::vector<bool>{false});
    EXPECT_EQ(Captured().size(), Frames(300));
}

TEST_F(SoundPlayerTest, ANewSoundCutsOffTheOneStillPlaying) {
    ASSERT_TRUE(m_player.PlayWave(ToneWave(kLongSoundMs), SoundWait::kNo));
    // Without this wait the first sound could be cut before its first frame, and the capture would
    // then hold nothing but the second one.
    ASSERT_TRUE(WaitForSound());
    const QByteArray second = ToneWave(200);
    ASSERT_TRUE(m_player.PlayWave(second, SoundWait::kUntilDone));
    EXPECT_EQ(m_ends, (std::vector<bool>{true, false})) << "the first one was stopped";
    const PcmSamples captured = Captured();
    // Also guards the tail below: with fewer frames than this, its start iterator would lie before
    // the beginning of the capture.
    ASSERT_GT(captured.size(), Frames(200));
    EXPECT_LT(captured.size(), Frames(kLongSoundMs));
    const PcmSamples tail(captured.end() - static_cast<ptrdiff_t>(Frames(200)), captured.end());
    EXPECT_EQ(tail, *ParseWave(second.toStdString())) << "the second sound is heard whole";
}

TEST_F(SoundPlayerTest, StopEndsTheSound) {
    ASSERT_TRUE(m_player.PlayWave(ToneWave(kLongSoundMs), SoundWait::kNo));
    ASSERT_TRUE(WaitForSound());
    m_player.Stop();
    EXPECT_FALSE(m_player.IsPlaying());
    // IsPlaying() is false straight after Stop(), but the end may be reported later, so it is
    // waited for. The assertion also keeps front() off an empty vector.
    ASSERT_TRUE(WaitUntil([&] { return !m_ends.empty(); }));
    EXPECT_TRUE(m_ends.front()) << "reported as stopped";
    // Nothing more of the stopped sound comes: a short sound played next follows at once.
    const size_t stoppedAt = CapturedFrames(CapturePath());
    EXPECT_LT(stoppedAt, Frames(kLongSoundMs));
    ASSERT_TRUE(m_player.PlayWave(ToneWave(100), SoundWait::kUntilDone));
    // An exact sum: leftover samples of the long sound, or silence between the two, would make it
    // larger.
    EXPECT_EQ(Captured().size(), stoppedAt + Frames(100));
}

TEST_F(SoundPlayerTest, SomethingThatIsNotAWaveInTheOutputFormatPlaysNothing) {
    const std::string stereo = [] {
        std::string wave = MakeWave(PcmSamples(100, 1000));
        // Byte 22 of a canonical WAV header is the low byte of the channel count, so this turns
        // the mono wave into a stereo one and leaves the rest as it was.
        wave[22] = 2;
        return wave;
    }();
    // The stereo wave is passed with its length because its bytes include zeros, at which a plain
    // C string would end.
    for (const QByteArray& bytes :
         {QByteArray("hello"), QByteArray(stereo.data(), stereo.size())}) {
        EXPECT_FALSE(m_player.PlayWave(bytes, SoundWait::kUntilDone));
    }
    EXPECT_FALSE(m_player.IsPlaying());
    EXPECT_TRUE(Captured().empty());
}

TEST_F(SoundPlayerTest, AnIdWithoutAResourceReportsFailure) {
    // This binary embeds no sounds, so neither the sound nor the default one can play.
    EXPECT_FALSE(m_player.PlayResource(23020, SoundWait::kUntilDone));
    EXPECT_EQ(SoundResourcePath(23020), ":/sounds/23020.wav");
}

}  // namespace
}  // namespace platform
