/*
 * Checks the embedded sounds twice over: first as wave data, for length, loudness and a quiet
 * ending, then as played through SoundPlayer into a capture file. Both parts walk kSounds and read
 * the expected samples with Load, so a new sound needs a row in the table.
 */
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdlib>

#include "platform/media/sound_player.h"
#include "platform/speech/tests/audio_probe.h"
#include "platform/speech/wave_file.h"
#include "resources/sounds/sound_resources.h"

namespace resources {
namespace {

using platform::PcmMilliseconds;
using platform::PcmSamples;

// A file that cannot be opened or parsed gives no samples, which the callers check for.
PcmSamples Load(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray bytes = file.readAll();
    return platform::ParseWave(std::string_view(bytes.constData(), size_t(bytes.size())))
        .value_or(PcmSamples{});
}

struct Sound {
    int id;
    const char* what;
    int maxMs;  // clicks must stay short: they sound on every keystroke
};
const Sound kSounds[] = {
    {23020, "key click", 40},       {23021, "bell", 800},
    {23022, "button click", 60},    {23023, "button click", 60},
    {23024, "button click", 60},    {23025, "blip", 300},
    {23026, "too soon", 800},       {23027, "fingers learnt", 1200},
    {23028, "score point", 600},    {23029, "time up", 1200},
    {23030, "puzzle solved", 1200},
};

TEST(Sounds, EverySoundIsAShortSoftWaveInTheOutputFormat) {
    // Eleven rows and the default sound make 12 files.
    EXPECT_EQ(EmbeddedSoundCount(), int(std::size(kSounds)) + 1) << "the sounds and the default";
    for (const Sound& sound : kSounds) {
        const PcmSamples samples = Load(platform::SoundResourcePath(sound.id));
        ASSERT_FALSE(samples.empty()) << sound.id << " " << sound.what;
        EXPECT_LE(PcmMilliseconds(samples.size()), sound.maxMs) << sound.id;
        // The lower bound catches a sound that is present but silent.
        EXPECT_GT(platform::testing::Rms(samples), 500) << sound.id << " is heard";
        int peak = 0;
        for (int16_t s : samples) peak = std::max(peak, std::abs(int(s)));
        // The limit works out at 31128.
        EXPECT_LT(peak, 32767 * 95 / 100) << sound.id << " stays below full scale";
        // A last sample far from zero would make an audible jump to silence.
        EXPECT_LT(std::abs(int(samples.back())), 300) << sound.id << " ends without a click";
    }
    EXPECT_FALSE(Load(platform::DefaultSoundResourcePath()).empty());
}

class SoundsPlayed : public ::testing::Test {
  protected:
    SoundsPlayed()
        : m_output(platform::AudioOutput::Options{true, m_dir.filePath("c.wav").toStdString()}),
          m_player(m_output) {}
    PcmSamples Captured() const {
        return platform::testing::ReadCapture(m_dir.filePath("c.wav").toStdString());
    }

    // Must be declared before m_output, whose options use its path. Destruction runs in reverse,
    // so the player goes before the output and the folder goes last.
    QTemporaryDir m_dir;
    platform::AudioOutput m_output;
    platform::SoundPlayer m_player;
};

TEST_F(SoundsPlayed, EachSoundPlaysByItsIdAtItsNaturalLengthWithoutADevice) {
    PcmSamples expected;
    for (const Sound& sound : kSounds) {
        const PcmSamples samples = Load(platform::SoundResourcePath(sound.id));
        QElapsedTimer clock;
        clock.start();
        // Waiting for the end keeps the sounds in table order and makes the elapsed time
        // meaningful.
        EXPECT_TRUE(m_player.PlayResource(sound.id, platform::SoundWait::kUntilDone)) << sound.id;
        // Allows 10 ms of timer slack: a 300 ms sound must take at least 290 ms.
        EXPECT_GE(clock.elapsed(), PcmMilliseconds(samples.size()) - 10) << sound.id;
        expected.insert(expected.end(), samples.begin(), samples.end());
    }
    // Exact equality also rules out gaps, overlaps and changes of volume between sounds.
    EXPECT_EQ(Captured(), expected);
}

TEST_F(SoundsPlayed, AnIdWithoutASoundPlaysTheDefaultOne) {
    // The result is false although a sound is played; 23019 lies just below the first ID.
    EXPECT_FALSE(m_player.PlayResource(23019, platform::SoundWait::kUntilDone));
    EXPECT_EQ(Captured(), Load(platform::DefaultSoundResourcePath()));
}

}  // namespace
}  // namespace resources
