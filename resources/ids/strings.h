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

// Speech facade messages.
inline constexpr int kIdsSpeechNotAvailable = 7103;
inline constexpr int kIdsSpeechEngineTooOld = 7153;
inline constexpr int kIdsSpeechDisabled = 7154;

// Lesson and level vocabulary lists: a count, or the first of a range indexed from 0.
inline constexpr int kIdsLessonCount = 7801;
inline constexpr int kIdsLessonKeysFirst = 7811;
inline constexpr int kIdsLessonNameFirst = 7826;
inline constexpr int kIdsLessonLabelFirst = 7841;
inline constexpr int kIdsLevelCount = 7901;
inline constexpr int kIdsFirstNumberLevel = 7907;  // one more than the index
inline constexpr int kIdsLevelKeysFirst = 7911;
inline constexpr int kIdsLevelNameFirst = 7926;
inline constexpr int kIdsLevelLabelFirst = 7941;
inline constexpr int kIdsActivityNameFirst = 7971;

// Start-up messages and the splash dialog's status lines.
inline constexpr int kIdsEssentialFilesMissing = 1950;
inline constexpr int kIdsRemoteDirectoryNotAvailable = 1951;
inline constexpr int kIdsStatusOneMoment = 1960;
inline constexpr int kIdsStatusMediaCore = 1961;
inline constexpr int kIdsStatusPanorama = 1962;
inline constexpr int kIdsStatusMovies = 1963;
inline constexpr int kIdsStatusEssentialFiles = 1964;
inline constexpr int kIdsStatusControls = 1965;
inline constexpr int kIdsStatusSpeech = 1966;
inline constexpr int kIdsStatusFirstTime = 1967;
inline constexpr int kIdsStatusSettingUpData = 1968;
inline constexpr int kIdsStatusFinishing = 1969;

// File error reports and the disk-full report of a failed save.
inline constexpr int kIdsFileNotAccessible = 1955;
inline constexpr int kIdsFileInvalid = 1956;
inline constexpr int kIdsFileNotFound = 1957;
inline constexpr int kIdsDiskFull = 7314;
inline constexpr int kIdsRecordNotUpdated = 7315;

// Module panel: tips and spoken texts of its buttons.
inline constexpr int kIdsHidesModuleButtons = 7006;
inline constexpr int kIdsModuleMainScreen = 7007;
inline constexpr int kIdsModulePosture = 7008;
inline constexpr int kIdsModuleFingers = 7009;
inline constexpr int kIdsModuleLessons = 7010;
inline constexpr int kIdsModuleSkillCheck = 7011;
inline constexpr int kIdsModuleTypingForum = 7012;

// Module toolbar: tips and spoken texts of its buttons.
inline constexpr int kIdsStudentInfoTip = 7000;
inline constexpr int kIdsSaveTip = 7001;
inline constexpr int kIdsReportTip = 7002;
inline constexpr int kIdsPrintTip = 7003;
inline constexpr int kIdsCloseTip = 7004;
inline constexpr int kIdsModuleButtonsTip = 7005;
inline constexpr int kIdsSpeakTip = 7013;
inline constexpr int kIdsWebTip = 7014;
inline constexpr int kIdsAutoSpeechOffTip = 7048;
inline constexpr int kIdsAutoSpeechOnTip = 7049;
inline constexpr int kIdsActivityTip = 7069;

// Refusals of the screen switch by the sequence settings.
inline constexpr int kIdsNeedPostureForFingers = 7783;
inline constexpr int kIdsNeedPostureFingersForLessons = 7784;
inline constexpr int kIdsNeedLessonForSkillChecks = 7785;
inline constexpr int kIdsNeedPostureFingersForSkillChecks = 7786;
inline constexpr int kIdsNeedSkillChecksForTypingForum = 7789;
