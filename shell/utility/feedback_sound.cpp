#include "shell/utility/feedback_sound.h"

#include <array>
#include <string>

#include "platform/core/trace.h"
#include "platform/media/sound_player.h"
#include "records/records_globals.h"
#include "resources/sounds/sound_resources.h"
#include "shell/speech/speaker.h"

namespace shell {

namespace {

// The fixed requests: the sound each plays, the value of "SOUND" (0-based) that switches it
// on, and whether the call waits until it has been heard.
struct SoundRule {
    int request;
    int sound;
    int option;
    bool wait;
};

constexpr std::array<SoundRule, 5> kSoundRules{{
    {kSoundRequestKeyClick, kSoundKeyClick, 0, true},
    {kSoundRequestBell, kSoundBell, 1, true},
    {kSoundRequestThird, kSoundThird, 2, false},
    {kSoundRequestButtonClick, kSoundButtonClick, 3, true},
    {kSoundRequestButton, kSoundButton, 3, true},
}};

// The one musical sound that plays on while the program goes on.
constexpr int kMusicalSoundWithoutWaiting = 23027;

struct ChosenSound {
    int sound = 0;  // 0: nothing to play
    bool wait = true;
};

ChosenSound ChooseSound(int request, int soundId) {
    const records::SettingsValues& values = records::CurrentSettings().m_values;
    for (const SoundRule& rule : kSoundRules) {
        if (rule.request != request) continue;
        if (values.sound[static_cast<size_t>(rule.option)] == 0) return {};
        return {rule.sound, rule.wait};
    }
    const bool musical = soundId >= kSoundMusicalFirst && soundId <= kSoundMusicalLast;
    if (musical && values.sound2[0] == 0) return {};
    return {soundId, soundId != kMusicalSoundWithoutWaiting};
}

}  // namespace

// The rule that holds sounds back under automatic speech concerns only very old systems and
// never applies here.
int PlayFeedbackSound(int request, int soundId) {
    // A driving script (and a test) sees every sound asked for, whether its option is on or not.
    platform::TraceLine("sound", soundId != 0
                                     ? std::to_string(request) + " " + std::to_string(soundId)
                                     : std::to_string(request));
    const ChosenSound chosen = ChooseSound(request, soundId);
    if (chosen.sound == 0) return 0;
    if (IsSpeaking()) CSpeaker().Stop();
    platform::TraceLine("played", std::to_string(chosen.sound));
    // Keeps the embedded sounds linked into the program.
    static const bool soundsLinked = resources::EmbeddedSoundCount() > 0;
    (void)soundsLinked;
    const bool played = platform::SoundPlayer::Shared().PlayResource(
        chosen.sound, chosen.wait ? platform::SoundWait::kUntilDone : platform::SoundWait::kNo);
    return played ? 1 : 0;
}

}  // namespace shell
