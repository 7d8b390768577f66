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

// The management directory, the general manager's file options and the index updates.
inline constexpr int kIddMgmtDirectory = 24531;
inline constexpr int kIddCreateMgmtDirectory = 24532;
inline constexpr int kIddChangeMgmtDirectory = 24533;
inline constexpr int kIddEnrolment = 24596;
inline constexpr int kIddFilenamesControl = 24620;
inline constexpr int kIddLogFileErrors = 24638;
inline constexpr int kIddShowFilenames = 24639;
inline constexpr int kIddUpdateSkillIndexes = 24641;
inline constexpr int kIddUpdateTestIndexes = 24642;
inline constexpr int kIddUpdateIndexes = 24643;
inline constexpr int kIddHelpViewerChoice = 24648;
inline constexpr int kIddNtSoundAdjust = 24649;

// Change Skin Tone.
inline constexpr int kIddSkinTone = 24541;
