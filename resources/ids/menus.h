// Menu resource IDs (menus in resources/menus/), as `inline constexpr int kMenu<Name> = <number>;`.
#pragma once

// The File, Edit and Help menus of the start-up screens.
inline constexpr int kMenuStartup = 28630;
// The student's main menu and the management screens' menus.
inline constexpr int kMenuMainMenu = 28631;
inline constexpr int kMenuManagement = 28632;
inline constexpr int kMenuGeneralManagement = 28633;
inline constexpr int kMenuClassLogon = 28634;
inline constexpr int kMenuManageClass = 28635;
inline constexpr int kMenuClassLogonGeneral = 28636;
inline constexpr int kMenuManageClassGeneral = 28637;
inline constexpr int kMenuGeneralRecords = 28638;
// The edit commands of the passage editor's content box, opened from the box.
inline constexpr int kMenuPassageContent = 28640;
