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
// Change Skin Tone.
inline constexpr int kIddSkinTone = 24541;

// The report choice dialogs: the sections of the student report set (View and Print), the
// levels of the skill-check charts, and the output of the class reports.
inline constexpr int kIddViewReports = 24613;
inline constexpr int kIddPrintReports = 24614;
inline constexpr int kIddPrintLevels = 24645;
inline constexpr int kIddClassReportOutput = 24651;
