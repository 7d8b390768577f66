// Screen IDs, one per screen and sub-screen the main view can switch to, as
// `inline constexpr int kScreen<Name> = <number>;`.
#pragma once

// The first screen of every run.
inline constexpr int kScreenStartup = 5105;

// Start-up and management screens.
inline constexpr int kScreenStartupClass = 5106;
inline constexpr int kScreenStartupStudent = 5107;
inline constexpr int kScreenManagement = 5110;
inline constexpr int kScreenGeneralManagement = 5111;
inline constexpr int kScreenClassLogon = 5112;
inline constexpr int kScreenManageClass = 5113;
inline constexpr int kScreenGeneralRecords = 5114;
inline constexpr int kScreenClassLogonGeneral = 5115;
inline constexpr int kScreenManageClassGeneral = 5116;
// The student's main menu; every activity screen has a higher ID.
inline constexpr int kScreenMainMenu = 5119;
// Activity screens (first and last of each range).
inline constexpr int kScreenPostureFirst = 5120;
inline constexpr int kScreenPostureStart = 5121;  // where the Posture button leads
inline constexpr int kScreenPostureLast = 5125;
inline constexpr int kScreenFingerFirst = 5130;
inline constexpr int kScreenFingerPositions = 5131;
inline constexpr int kScreenFingerLast = 5133;
inline constexpr int kScreenLessonMenu = 5138;
inline constexpr int kScreenLessonStep = 5139;
inline constexpr int kScreenLessonFirst = 5140;
inline constexpr int kScreenLessonLast = 5149;
inline constexpr int kScreenSkillMenu = 5158;
inline constexpr int kScreenSkillStep = 5159;
inline constexpr int kScreenSkillSelection = 5160;
inline constexpr int kScreenSkillGetReady = 5161;
inline constexpr int kScreenSkillCheck = 5162;
inline constexpr int kScreenSkillReportFirst = 5163;
inline constexpr int kScreenSkillReportLast = 5167;
inline constexpr int kScreenForumMenu = 5180;
inline constexpr int kScreenForumSelection = 5181;
inline constexpr int kScreenForumStep = 5182;
inline constexpr int kScreenForumStep2 = 5183;
inline constexpr int kScreenForumGetReady = 5184;
inline constexpr int kScreenForumGetReady2 = 5185;
inline constexpr int kScreenFreeTyping = 5186;
inline constexpr int kScreenTypingTest = 5187;
inline constexpr int kScreenForumReportFirst = 5188;
inline constexpr int kScreenForumReportLast = 5191;
inline constexpr int kScreenForumSelection2 = 5192;
inline constexpr int kScreenFingersFirst = 5200;
inline constexpr int kScreenFingersPositions = 5203;
inline constexpr int kScreenFingersLast = 5203;
inline constexpr int kScreenNoHandsFirst = 5300;
inline constexpr int kScreenNoHandsLast = 5301;
