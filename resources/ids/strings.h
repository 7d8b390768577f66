// String-table IDs. The texts live in resources/strings/*.txt under the same numbers; code
// names a text by its constant here and reads it with resources::LoadString.
// Keep each group in ascending order; add new groups as a subsystem needs them.
#pragma once

// Program title and start-up.
inline constexpr int kIdsProgramVersionLine = 1805;  // first line of a log header
inline constexpr int kIdsProgramTitle = 1806;        // main window title
inline constexpr int kIdsMovieEngineMissing = 7123;
inline constexpr int kIdsFirstRun = 7148;
inline constexpr int kIdsLocalSetupFailed = 7149;
inline constexpr int kIdsRemoteSetupFailed = 7150;
inline constexpr int kIdsPanoramaEngineMissing = 7196;
inline constexpr int kIdsMovieEngineFailing = 7197;

// Default names of the four challenge levels.
inline constexpr int kIdsLevelName1 = 5867;
inline constexpr int kIdsLevelName2 = 5868;
inline constexpr int kIdsLevelName3 = 5869;
inline constexpr int kIdsLevelNameOwn = 5870;

// Passwords.
inline constexpr int kIdsWrongPassword = 7108;
inline constexpr int kIdsPasswordMismatch = 7109;
