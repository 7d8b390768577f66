// IDs the management screens and dialogs share with the start-up screens, the student's
// dialogs and the help commands, named as those name them.
#pragma once

namespace management {

// Dialog controls: the class text of the record lists, the name entry, the masked password
// entry and "Don't require password.".
inline constexpr int kIdcText3 = 25003;
inline constexpr int kIdcFirstName = 25015;
inline constexpr int kIdcPassword = 25130;
inline constexpr int kIdcNoPassword = 25131;

// File > Page Setup... and Help > About Management.
inline constexpr int kCmdFilePageSetup = 57606;
inline constexpr int kCmdAboutManagement = 32850;

// Texts.
inline constexpr int kIdsOpenClassButton = 5898;
inline constexpr int kIdsIntroductionMovie = 5907;
inline constexpr int kIdsRightClickReads = 7022;
inline constexpr int kIdsPlaysIntroductionMovie = 7051;
inline constexpr int kIdsOpensClass = 7075;
inline constexpr int kIdsNameTooShort = 7101;
inline constexpr int kIdsCannotOpenOrCreateRecord = 7138;

}  // namespace management
