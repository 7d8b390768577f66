// Control IDs of screen elements and dialog controls, as
// `inline constexpr int kIdc<Name> = <number>;`.
#pragma once

// Dialog controls shared by many dialogs: the first and second text lines.
inline constexpr int kIdcText1 = 25001;
inline constexpr int kIdcText2 = 25002;
// Buttons of the Go back / Exit choice.
inline constexpr int kIdcGoBack = 25016;
inline constexpr int kIdcExit = 25190;
// The About card's two picture buttons and the splash's program icon.
inline constexpr int kIdcAboutPictureLeft = 25000;
inline constexpr int kIdcAboutPictureRight = 24999;
inline constexpr int kIdcProgramIcon = 28630;
