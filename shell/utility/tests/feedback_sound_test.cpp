/*
 * Plays feedback sounds through the shared player and judges them by the samples that reach a
 * capture file. The capture path goes into the environment once, before the first test, and the
 * file keeps growing across tests, so each measurement looks only at what was added since it
 * began. Settings, player and speech state are shared too: each test starts with the sound options
 * on and ends with sound and speech stopped.
 */
#include "shell/utility/feedback_sound.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdlib>

#include "platform/media/sound_player.h"
#include "platform/speech/speech_service.h"
#include "platform/speech/tests/audio_probe.h"
#include "records/records_globals.h"
#include "shell/speech/speaker.h"
#include "shell/speech/speech_state.h"

namespace shell {
namespace {

using platform::testing::ReadCapture;
using platform::testing::Rms;
using platform::testing::WaitUntil;

// Root-mean-square level, in sample units, that a recording must exceed to count as heard.
constexpr double kSilenceRms = 100;

const std::string& CapturePath() {
    // Both statics live until the program ends, so one capture file serves all the tests and its
    // folder is removed afterwards.
    static QTemporaryDir dir;
    static const std::string path = dir.filePath("played.wav").toStdString();
    return path;
}

class FeedbackSoundTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { setenv("DRAVIMOX_AUDIO_CAPTURE", CapturePath().c_str(), 1); }

    // Also called in the middle of a test to switch every option on again.
    void SetUp() override {
        records::SettingsValues& values = records::CurrentSettings().m_values;
        values.sound = {1, 1, 1, 1, 1};
        values.sound2 = {1};
        records::CurrentSettings().m_speechAvailable = 1;
        values.speech[0] = kSpeechModeAutomatic;
    }
    void TearDown() override {
        platform::SoundPlayer::Shared().Stop();
        CSpeaker().Close();
        SetSpeechEngineKind(kSpeechEngineNone);
        // Speech may take a moment to end after it is closed. Waiting here keeps a sentence from
        // running on into the next test after the shared state is reset.
        WaitUntil([] { return platform::SpeechService::Shared().UtterancesInProgress() == 0; });
        SharedSpeechState() = SpeechState{};
    }

    // Plays the request and returns its result with what it added to the capture once done.
    std::pair<int, platform::PcmSamples> Play(int request, int soundId = 0) {
        // The length before playing marks where the new samples start: with 8000 samples before
        // and 12000 after, the last 4000 belong to this request.
        const size_t before = ReadCapture(CapturePath()).size();
        const int result = PlayFeedbackSound(request, soundId);
        // Some requests return while their sound is still playing, so the capture is read only
        // once the player is idle.
        WaitUntil([] { return !platform::SoundPlayer::Shared().IsPlaying(); });
        const platform::PcmSamples all = ReadCapture(CapturePath());
        return {result,
                platform::PcmSamples(all.begin() + static_cast<ptrdiff_t>(before), all.end())};
    }

    static void SetOption(size_t soundValue, int on) {
        records::CurrentSettings().m_values.sound[soundValue] = on;
    }
};

struct RequestCase {
    int request;
    int soundId;
    int option;  // the SOUND value (0-based) that switches it, -1 SOUND2, -2 none
};

// Both button requests share one option, and the five numbered sounds from 23026 to 23030 share
// SOUND2. The last two rows have no option and are only checked for being heard.
const RequestCase kRequestCases[] = {
    {kSoundRequestKeyClick, 0, 0},        {kSoundRequestBell, 0, 1},
    {kSoundRequestThird, 0, 2},           {kSoundRequestButtonClick, 0, 3},
    {kSoundRequestButton, 0, 3},          {kSoundRequestById, 23026, -1},
    {kSoundRequestById, 23027, -1},       {kSoundRequestById, 23028, -1},
    {kSoundRequestById, 23029, -1},       {kSoundRequestById, 23030, -1},
    {kSoundRequestById, kSoundSpare, -2}, {kSoundRequestById, kSoundKeyClick, -2},
};

TEST_F(FeedbackSoundTest, EachSoundIsHeardWhileItsOptionIsOnAndSilentWhenOff) {
    for (const RequestCase& c : kRequestCases) {
        const auto [played, heard] = Play(c.request, c.soundId);
        EXPECT_EQ(played, 1) << c.request << " " << c.soundId;
        EXPECT_GT(Rms(heard), kSilenceRms) << c.request << " " << c.soundId;
        // Nothing can switch this sound off, so the silent half of the check does not apply.
        if (c.option == -2) continue;
        if (c.option >= 0) SetOption(static_cast<size_t>(c.option), 0);
        if (c.option == -1) records::CurrentSettings().m_values.sound2[0] = 0;
        const auto [silentResult, silence] = Play(c.request, c.soundId);
        EXPECT_EQ(silentResult, 0) << c.request << " " << c.soundId;
        EXPECT_TRUE(silence.empty()) << c.request << " " << c.soundId;
        // Restores the option just cleared, so the next row starts with all of them on.
        SetUp();
    }
}

// An id of 0 names no sound: the result is 0 and nothing is captured, even with every option on.
TEST_F(FeedbackSoundTest, NoSoundIdPlaysNothing) {
    const auto [played, heard] = Play(kSoundRequestById, 0);
    EXPECT_EQ(played, 0);
    EXPECT_TRUE(heard.empty());
}

TEST_F(FeedbackSoundTest, WaitingSoundsReturnOnceHeardAtTheirNaturalLength) {
    QElapsedTimer clock;
    clock.start();
    const size_t before = ReadCapture(CapturePath()).size();
    ASSERT_EQ(PlayFeedbackSound(kSoundRequestBell), 1);
    const qint64 elapsed = clock.elapsed();
    // The bell has already finished when the call returns, which shows that the call itself
    // waited.
    EXPECT_FALSE(platform::SoundPlayer::Shared().IsPlaying());
    const int64_t length = platform::PcmMilliseconds(ReadCapture(CapturePath()).size() - before);
    EXPECT_GT(length, 50);
    // The length comes from the captured samples, and 60 ms of slack is allowed: a 300 ms sound
    // must take at least 240 ms.
    EXPECT_GE(elapsed, length - 60) << "played in real time, even into the null sink";

    ASSERT_EQ(PlayFeedbackSound(kSoundRequestById, 23027), 1);
    EXPECT_TRUE(platform::SoundPlayer::Shared().IsPlaying()) << "23027 does not wait";
    ASSERT_EQ(PlayFeedbackSound(kSoundRequestThird), 1);
    EXPECT_TRUE(platform::SoundPlayer::Shared().IsPlaying()) << "23003 does not wait";
}

TEST_F(FeedbackSoundTest, ASoundStopsRunningSpeechButASoundSwitchedOffDoesNot) {
    SetSpeechEngineKind(kSpeechEngineKind5);
    CSpeaker speaker;
    speaker.Speak("This sentence is long enough to be still running when the click comes.");
    // One sentence is under way; without this the checks below could pass with nothing to
    // interrupt.
    ASSERT_EQ(GetUtteranceCounter(), 1);

    SetOption(0, 0);
    EXPECT_EQ(PlayFeedbackSound(kSoundRequestKeyClick), 0);
    EXPECT_EQ(GetUtteranceCounter(), 1) << "nothing played, speech goes on";

    SetOption(0, 1);
    EXPECT_EQ(PlayFeedbackSound(kSoundRequestKeyClick), 1);
    EXPECT_EQ(GetUtteranceCounter(), 0);
    // The counter is already 0, but the speech service may need a little longer to stop, so its
    // own count is polled up to a limit.
    EXPECT_TRUE(WaitUntil(
        [] { return platform::SpeechService::Shared().UtterancesInProgress() == 0; }, 1000))
        << "the sentence was cut off, long before its natural end";
}

}  // namespace
}  // namespace shell
