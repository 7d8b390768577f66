// The feedback sounds: key click, bell, button clicks and the musical sounds, each played by
// its option of the settings in force.
#pragma once

namespace shell {

// Sound requests.
inline constexpr int kSoundRequestById = 23000;  // the sound id given (musical sounds)
inline constexpr int kSoundRequestKeyClick = 23001;
inline constexpr int kSoundRequestBell = 23002;
inline constexpr int kSoundRequestThird = 23003;
inline constexpr int kSoundRequestButtonClick = 23004;
inline constexpr int kSoundRequestButton = 23005;  // what the talking buttons ask for

// Sound resources (WAVE).
inline constexpr int kSoundKeyClick = 23020;
inline constexpr int kSoundBell = 23021;
inline constexpr int kSoundThird = 23022;
inline constexpr int kSoundButtonClick = 23023;
inline constexpr int kSoundButton = 23024;
inline constexpr int kSoundSpare = 23025;
inline constexpr int kSoundMusicalFirst = 23026;
inline constexpr int kSoundMusicalLast = 23030;
inline constexpr int kSoundTimeUp = 23029;

// Plays the sound of a request when its option is on, stopping running speech first. Returns
// 1 when the sound was played, 0 when nothing was (or the default sound played in place of
// one that cannot be). Waiting sounds return once heard; the window keeps painting meanwhile.
int PlayFeedbackSound(int request, int soundId = 0);

}  // namespace shell
