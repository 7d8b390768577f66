// Screen IDs, one per screen and sub-screen the main view can switch to, as
// `inline constexpr int kScreen<Name> = <number>;`.
#pragma once

// The first screen of every run.
inline constexpr int kScreenStartup = 5105;

// Start-up and management screens.
inline constexpr int kScreenStartupClass = 5106;
inline constexpr int kScreenStartupStudent = 5107;
// The student's main menu; every activity screen has a higher ID.
inline constexpr int kScreenMainMenu = 5119;
