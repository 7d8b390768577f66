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

// Class management: the new-record wizard, record passwords, check-out and check-in, the
// student's name, summary and challenge level, and the roster batches' confirmation.
inline constexpr int kIddNameEntry = 24501;
inline constexpr int kIddNewRecordLevel = 24502;
inline constexpr int kIddNewRecordFinish = 24503;
inline constexpr int kIddRecordNewPassword = 24537;
inline constexpr int kIddRecordPassword = 24538;
inline constexpr int kIddRecordPasswordVerify = 24539;
inline constexpr int kIddSetYourOwn = 24540;
inline constexpr int kIddChangeName = 24542;
inline constexpr int kIddChooseLevel = 24543;
inline constexpr int kIddNewRecordBackdrop = 24549;
inline constexpr int kIddCheckOut = 24551;
inline constexpr int kIddStudentSummary = 24552;
inline constexpr int kIddCheckOutCaution = 24553;
inline constexpr int kIddCheckIn = 24615;
inline constexpr int kIddYesToAll = 24644;
inline constexpr int kIddYesToAllNoDefault = 24647;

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
// The options window: the blank form it is measured by, its option pages, the printing font
// dialog and the managers' "Set Your Own".
inline constexpr int kIddOptionsProbe = 24599;
inline constexpr int kIddOptionHelp = 24617;
inline constexpr int kIddOptionUserPrefs = 24618;
inline constexpr int kIddOptionSound = 24505;
inline constexpr int kIddOptionSpeech = 24506;
inline constexpr int kIddOptionKeyboardDisplay = 24507;
inline constexpr int kIddOptionSkinTone = 24510;
inline constexpr int kIddOptionScreenFont = 24509;
inline constexpr int kIddOptionTimeBar = 24544;
inline constexpr int kIddOptionEditing = 24516;
inline constexpr int kIddOptionAutoSave = 24522;
inline constexpr int kIddOptionProgOptions = 24619;
inline constexpr int kIddOptionChalWhichLevels = 24524;
inline constexpr int kIddOptionChalLevel = 24525;
inline constexpr int kIddOptionChalUser = 24526;
inline constexpr int kIddOptionSpaces = 24512;
inline constexpr int kIddOptionShiftKey = 24517;
inline constexpr int kIddOptionSequence = 24519;
inline constexpr int kIddOptionLengthSkill = 23990;
inline constexpr int kIddOptionLengthTest = 23991;
inline constexpr int kIddOptionLengthFree = 23992;
inline constexpr int kIddOptionSpeedCalc = 24514;
inline constexpr int kIddOptionWhatsBetter = 24515;
inline constexpr int kIddOptionResultSaved = 23993;
inline constexpr int kIddOptionPasswords = 24521;
inline constexpr int kIddOptionWebAccess = 24523;
inline constexpr int kIddOptionStudentFileIO = 23989;
inline constexpr int kIddFontChange = 24554;
inline constexpr int kIddSetYourOwnMgmt = 24556;

// Change Voice.
inline constexpr int kIddChangeVoice = 24527;

// The report choice dialogs: the sections of the student report set (View and Print), the
// levels of the skill-check charts, and the output of the class reports.
inline constexpr int kIddViewReports = 24613;
inline constexpr int kIddPrintReports = 24614;
inline constexpr int kIddPrintLevels = 24645;
inline constexpr int kIddClassReportOutput = 24651;

// The class roster's dialogs.
inline constexpr int kIddEnrolStudents = 24631;
inline constexpr int kIddEnrolConfirm = 24646;
inline constexpr int kIddAdoptStudents = 24632;
inline constexpr int kIddStudentInformation = 23972;
inline constexpr int kIddSetLevel = 23970;
inline constexpr int kIddLockUnlock = 23971;
// The manager's name and password, the access key, the class name and password dialogs and
// the class and record lists of General Management.
inline constexpr int kIddManagerEntry = 24528;
inline constexpr int kIddAccessKey = 24529;
inline constexpr int kIddSetAccessKey = 24530;
inline constexpr int kIddManagerNewPassword = 24534;
inline constexpr int kIddManagerPasswordVerify = 24535;
inline constexpr int kIddManagerPassword = 24536;
inline constexpr int kIddTeacherEntry = 24545;
inline constexpr int kIddClassPassword = 24546;
inline constexpr int kIddClassNewPassword = 24547;
inline constexpr int kIddClassPasswordVerify = 24548;
inline constexpr int kIddStudentListDelete = 24628;
inline constexpr int kIddStudentListPassword = 24629;
inline constexpr int kIddStudentListReport = 24630;
inline constexpr int kIddClassListDelete = 24634;
inline constexpr int kIddClassListPassword = 24635;
inline constexpr int kIddClassListChoose = 24636;

// The passage libraries and editors.
inline constexpr int kIddTestLibrary = 24594;
inline constexpr int kIddTestEditor = 24595;
inline constexpr int kIddSkillCheckLibrary = 24597;
inline constexpr int kIddSkillCheckEditor = 24598;
