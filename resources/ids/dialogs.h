// Dialog resource IDs (dialog templates in resources/dialogs/), as
// `inline constexpr int kIdd<Name> = <number>;`.
#pragma once

// Application shell: start-up notices, the About card and the talking message dialogs.
inline constexpr int kIddAbout = 24500;
inline constexpr int kIddProcessing = 24550;
inline constexpr int kIddSplash = 24555;
inline constexpr int kIddBestScore = 24621;
inline constexpr int kIddMessageYesNo = 24623;
inline constexpr int kIddMessageOkCancel = 24624;
inline constexpr int kIddMessageOk = 24625;
inline constexpr int kIddDelay = 24640;
inline constexpr int kIddGoBackExit = 24650;

// Change Skin Tone.
inline constexpr int kIddSkinTone = 24541;

// Change Voice.
inline constexpr int kIddChangeVoice = 24527;
