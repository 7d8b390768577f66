// Control IDs of the options window and its option pages, as
// `inline constexpr int kIdc<Name> = <number>;`. Pages reuse numbers for controls of their own:
// each name below says the page it belongs to. The challenge level values (25089 to 25095),
// the tone scroll bar and preview (25037, 25038) and the text lines (25001 to 25007) are in
// controls.h.
#pragma once

// The options window itself.
inline constexpr int kIdcOptionsWindow = 10010;

// "Allow user control" on every user preference page.
inline constexpr int kIdcAllowUserControl = 25021;

// Sounds.
inline constexpr int kIdcKeyClickSound = 25022;
inline constexpr int kIdcBellSoundOn = 25023;
inline constexpr int kIdcButtonClickSounds = 25024;
inline constexpr int kIdcMusicalSoundsOn = 25025;
// Speech: the three speech modes, then "speak during login" and "spell words".
inline constexpr int kIdcNoSpeech = 25027;
inline constexpr int kIdcSpeechOnRequest = 25028;
inline constexpr int kIdcSpeechAutomatic = 25029;
inline constexpr int kIdcSpeakDuringLogin = 25143;
inline constexpr int kIdcSpellWordsInLessons = 26006;
// Keyboard Display: the first ("No") button of each question.
inline constexpr int kIdcKeyNamesNo = 25030;
inline constexpr int kIdcKeyNamesYes = 25031;
inline constexpr int kIdcColourCodedNo = 25032;
inline constexpr int kIdcColourCodedYes = 25033;
inline constexpr int kIdcKeysFramedNo = 25138;
inline constexpr int kIdcKeysFramedYes = 25139;
inline constexpr int kIdcHandsShownNo = 25153;
inline constexpr int kIdcHandsShownYes = 25154;
// Screen Font.
inline constexpr int kIdcStandardScreenFont = 25035;
inline constexpr int kIdcLargeScreenFont = 25036;
// Time Bar, Editing, Automatic Saving.
inline constexpr int kIdcTimeBarNo = 25132;
inline constexpr int kIdcTimeBarYes = 25133;
inline constexpr int kIdcEditingNo = 25060;
inline constexpr int kIdcEditingYes = 25061;
inline constexpr int kIdcSaveOnClosing = 25077;
inline constexpr int kIdcSaveAutomatically = 25078;

// Challenge Levels: the offered boxes of levels 0 to 3 and the name fields of levels 0 to 2.
inline constexpr int kIdcOfferLevel1 = 25081;
inline constexpr int kIdcOfferLevel2 = 25082;
inline constexpr int kIdcOfferLevel3 = 25083;
inline constexpr int kIdcOfferOwnLevel = 25084;
inline constexpr int kIdcLevelName1 = 25085;
inline constexpr int kIdcLevelName2 = 25086;
inline constexpr int kIdcLevelName3 = 25087;

// Spacing.
inline constexpr int kIdcOneSpace = 25041;
inline constexpr int kIdcTwoSpaces = 25042;
// Shift Key Usage.
inline constexpr int kIdcMixedCase = 25062;
inline constexpr int kIdcAllUpperCase = 25063;
inline constexpr int kIdcShiftLesson = 25064;
// Sequence Control: the seven rules from this ID on.
inline constexpr int kIdcFirstSequenceRule = 25144;
// The length pages: "1 Paragraph" to "Entire Passage", then "1" to "5" minutes, from this ID on.
inline constexpr int kIdcFirstLength = 25144;
// Speed Calculation.
inline constexpr int kIdcKeystrokesPerWord = 25046;
inline constexpr int kIdcWordsPerError = 25047;
inline constexpr int kIdcWpmPerError = 25048;
inline constexpr int kIdcGrossSpeed = 25049;
inline constexpr int kIdcContestRules = 25050;
inline constexpr int kIdcCustomSpeed = 25051;
inline constexpr int kIdcPenaltyWords = 25052;
inline constexpr int kIdcPenaltyWpm = 25053;
// What's Better.
inline constexpr int kIdcSpeedDrop = 25058;
inline constexpr int kIdcHighAccuracy = 25059;
// Report Best or Last Results.
inline constexpr int kIdcLastResult = 25132;
inline constexpr int kIdcBestResult = 25133;
// Passwords.
inline constexpr int kIdcPasswordsNo = 25074;
inline constexpr int kIdcPasswordsOptional = 25075;
inline constexpr int kIdcPasswordsRequired = 25076;
// World Wide Web Access.
inline constexpr int kIdcWebAccessNo = 25079;
inline constexpr int kIdcWebAccessYes = 25080;
// User Access Functions.
inline constexpr int kIdcCheckOutAllowed = 25144;
inline constexpr int kIdcImportAllowed = 25145;
inline constexpr int kIdcResetLessonsAllowed = 25146;
inline constexpr int kIdcResetForumAllowed = 25147;
inline constexpr int kIdcResetSkillChecksAllowed = 25148;

// Font Change: "Change..." (its sample is kIdcText5).
inline constexpr int kIdcChangeFont = 25040;
