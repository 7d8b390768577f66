// Screen IDs, one per screen and sub-screen the main view can switch to, as
// `inline constexpr int kScreen<Name> = <number>;`.
#pragma once

// The first screen of every run.
inline constexpr int kScreenStartup = 5105;
