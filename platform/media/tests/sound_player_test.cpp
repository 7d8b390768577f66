#include "platform/media/sound_player.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cmath>

#include "platform/speech/tests/audio_probe.h"
#include "platform/speech/wave_file.h"

namespace platform {
namespace {

using testing::ReadCapture;
using testing::WaitUntil;

QByteArray ToneWave(int milliseconds) {
    PcmSamples samples(static_cast<size_t>(kPcmSampleRate) * milliseconds / 1000);
    for (size_t i = 0; i < samples.size(); ++i) {
        samples[i] = static_cast<int16_t>(6000 * std::sin(2 * M_PI * 660.0 * i / kPcmSampleRate));
    }
    const std::string wave = MakeWave(samples);
    return QByteArray(wave.data(), static_cast<qsizetype>(wave.size()));
}

size_t Frames(int milliseconds) {
    return static_cast<size_t>(kPcmSampleRate) * milliseconds / 1000;
}

class SoundPlayerTest : public ::testing::Test {
  protected:
    SoundPlayerTest()
        : m_output(AudioOutput::Options{true, m_dir.filePath("sounds.wav").toStdString()}),
          m_player(m_output) {}

    PcmSamples Captured() const { return ReadCapture(m_dir.filePath("sounds.wav").toStdString()); }

    QTemporaryDir m_dir;
    AudioOutput m_output;
    SoundPlayer m_player;
};

TEST_F(SoundPlayerTest, AWaitingPlayReturnsWhenTheSoundHasBeenHeard) {
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(m_player.PlayWave(ToneWave(300), SoundWait::kUntilDone));
    EXPECT_GE(clock.elapsed(), 290);
    EXPECT_LT(clock.elapsed(), 2000);
    EXPECT_FALSE(m_player.IsPlaying());
    EXPECT_EQ(Captured().size(), Frames(300));
}

TEST_F(SoundPlayerTest, APlayWithoutWaitingReturnsAtOnceAndFinishesInTheBackground) {
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(m_player.PlayWave(ToneWave(300), SoundWait::kNo));
    EXPECT_LT(clock.elapsed(), 150);
    EXPECT_TRUE(m_player.IsPlaying());
    ASSERT_TRUE(WaitUntil([&] { return !m_player.IsPlaying(); }));
    EXPECT_GE(clock.elapsed(), 290);
    EXPECT_EQ(Captured().size(), Frames(300));
}

TEST_F(SoundPlayerTest, ANewSoundCutsOffTheOneStillPlaying) {
    ASSERT_TRUE(m_player.PlayWave(ToneWave(2000), SoundWait::kNo));
    WaitUntil([] { return false; }, 100);
    ASSERT_TRUE(m_player.PlayWave(ToneWave(200), SoundWait::kUntilDone));
    const size_t captured = Captured().size();
    EXPECT_LT(captured, Frames(600)) << "the first sound stopped when the second began";
    EXPECT_GE(captured, Frames(200));
}

TEST_F(SoundPlayerTest, StopEndsTheSound) {
    ASSERT_TRUE(m_player.PlayWave(ToneWave(2000), SoundWait::kNo));
    WaitUntil([] { return false; }, 100);
    m_player.Stop();
    EXPECT_FALSE(m_player.IsPlaying());
    WaitUntil([] { return false; }, 200);
    EXPECT_LT(Captured().size(), Frames(400));
}

TEST_F(SoundPlayerTest, SomethingThatIsNotAWaveInTheOutputFormatPlaysNothing) {
    const std::string stereo = [] {
        std::string wave = MakeWave(PcmSamples(100, 1000));
        wave[22] = 2;
        return wave;
    }();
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
