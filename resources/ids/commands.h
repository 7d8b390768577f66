// Command IDs: menu items, accelerators, toolbar buttons and posted commands (the screen
// navigation command among them), as `inline constexpr int kCmd<Name> = <number>;`.
#pragma once

// Screen switching: the navigation command (screen ID in the high word) and the deletion of
// the screen a switch replaced.
inline constexpr int kCmdGoToScreen = 26100;
inline constexpr int kCmdDeletePreviousScreen = 26102;
// The new-record and new-class buttons of the start-up screens; ignored when it reaches the
// frame.
inline constexpr int kCmdStartupNewButton = 26028;

// Menu commands of the start-up screens (menu 28630).
inline constexpr int kCmdFileNew = 32799;
inline constexpr int kCmdImportOldRecord = 32800;
inline constexpr int kCmdPracticeMode = 32801;
inline constexpr int kCmdHideManagementAccess = 32802;
inline constexpr int kCmdConnectToWww = 32803;
inline constexpr int kCmdFileClose = 32804;
inline constexpr int kCmdCheckOutRecord = 32805;
inline constexpr int kCmdSpeak = 32809;
inline constexpr int kCmdVoice = 32815;
inline constexpr int kCmdIntroductionMovie = 32843;
inline constexpr int kCmdPostureMovie = 32844;
inline constexpr int kCmdPostureVrMovie = 32845;
inline constexpr int kCmdFingersMovie = 32846;
inline constexpr int kCmdHelpByRole = 32847;  // F1 and Shift+F1
inline constexpr int kCmdUsingDravimox = 32848;
inline constexpr int kCmdMoreInformation = 32849;
inline constexpr int kCmdAboutManagement = 32850;
inline constexpr int kCmdFileOpen = 57601;
inline constexpr int kCmdEditClear = 57632;
inline constexpr int kCmdEditCopy = 57634;
inline constexpr int kCmdEditCut = 57635;
inline constexpr int kCmdEditPaste = 57637;
inline constexpr int kCmdEditSelectAll = 57642;
inline constexpr int kCmdEditUndo = 57643;
inline constexpr int kCmdAppAbout = 57664;
inline constexpr int kCmdAppExit = 57665;

// The module toolbar's and the module panel's commands, and the view's speech commands.
inline constexpr int kCmdActivityInfo = 26004;
inline constexpr int kCmdShowModulePanel = 32780;
inline constexpr int kCmdHideModulePanel = 32781;
inline constexpr int kCmdStudentInfo = 32783;
inline constexpr int kCmdSpellWord = 32796;
inline constexpr int kCmdSpellWords = 32797;
inline constexpr int kCmdPrintReport = 32798;
inline constexpr int kCmdShowReport = 32808;
inline constexpr int kCmdAutoSpeechOn = 32817;
inline constexpr int kCmdAutoSpeechOff = 32818;
inline constexpr int kCmdSkinTone = 32830;
inline constexpr int kCmdToggleAutoSpeech = 32831;
inline constexpr int kCmdSpeakObject = 32899;
inline constexpr int kCmdFileSave = 57603;

// The student's record, option and display commands (menu 28631).
inline constexpr int kCmdAutomaticSaving = 32806;
inline constexpr int kCmdEditName = 32810;
inline constexpr int kCmdEditPassword = 32812;
inline constexpr int kCmdResetForum = 32813;
inline constexpr int kCmdChallengeLevel = 32814;
inline constexpr int kCmdSpeechOff = 32816;
inline constexpr int kCmdSpeechManual = 32817;  // the toolbar's "automatic speech on" button too
inline constexpr int kCmdSpeechAuto = 32818;    // the toolbar's "automatic speech off" button too
inline constexpr int kCmdKeyClick = 32819;
inline constexpr int kCmdBellSound = 32820;
inline constexpr int kCmdButtonClicks = 32821;
inline constexpr int kCmdMusicalSounds = 32822;
inline constexpr int kCmdStandardFont = 32824;
inline constexpr int kCmdLargeFont = 32825;
inline constexpr int kCmdColourCodes = 32826;
inline constexpr int kCmdKeyLabels = 32827;
inline constexpr int kCmdShowTimeBar = 32828;
inline constexpr int kCmdAllowEditing = 32829;
inline constexpr int kCmdGoToMainScreen = 32832;
inline constexpr int kCmdGoToPosture = 32833;
inline constexpr int kCmdGoToPostureVr = 32834;
inline constexpr int kCmdGoToPosturePuzzle = 32835;
inline constexpr int kCmdGoToFingers = 32836;
inline constexpr int kCmdGoToFingerNames = 32837;
inline constexpr int kCmdGoToLessons = 32838;
inline constexpr int kCmdGoToMainScreenToo = 32839;
inline constexpr int kCmdGoToSkillCheck = 32840;
inline constexpr int kCmdGoToMainScreenAlso = 32841;
inline constexpr int kCmdGoToTypingForum = 32842;
inline constexpr int kCmdKeyFrames = 32892;
inline constexpr int kCmdShowHands = 32893;
inline constexpr int kCmdResetLessons = 32897;
inline constexpr int kCmdResetSkillChecks = 32907;
inline constexpr int kCmdFileSaveAs = 57604;
inline constexpr int kCmdFilePageSetup = 57606;
inline constexpr int kCmdFilePrint = 57607;
inline constexpr int kCmdFilePrintPreview = 57609;
// Events the typing box and the time bar post to their screen.
inline constexpr int kCmdParagraphLimit = 32786;        // the first paragraph limit is reached
inline constexpr int kCmdTimeUp = 32788;                // the time bar ran out
inline constexpr int kCmdTypingStarted = 32789;         // an armed box took its first key
inline constexpr int kCmdTypingEscape = 32791;          // Escape in the typing box
inline constexpr int kCmdTypingFinishKey = 32792;       // Home or End in a running box
inline constexpr int kCmdSecondParagraphLimit = 32793;  // the second paragraph limit is reached
// A window's vertical scrolling, passed on to its screen: the scroll code in the high word.
inline constexpr int kCmdVerticalScroll = 277;
inline constexpr int kScrollLineUp = 0;
inline constexpr int kScrollLineDown = 1;
inline constexpr int kScrollPageUp = 2;
inline constexpr int kScrollPageDown = 3;
inline constexpr int kScrollThumbPosition = 4;
inline constexpr int kScrollThumbTrack = 5;
inline constexpr int kScrollTop = 6;
inline constexpr int kScrollBottom = 7;

// The options window: a page chosen in its list (the page index as the high word), its Done
// button, and the management commands that open it.
inline constexpr int kCmdOptionPage = 32782;
inline constexpr int kCmdCloseOptionsWindow = 32785;
inline constexpr int kCmdGeneralOptions = 32865;
inline constexpr int kCmdClassOptions = 32886;
// The report commands beside Print, Print Preview and Page Setup: the printing font, the
// text exports the management screens ask for, and printing without the print dialog.
inline constexpr int kCmdFilePrintingFont = 32807;
inline constexpr int kCmdSaveStudentReport = 32901;
inline constexpr int kCmdPrintStudentReport = 32902;
inline constexpr int kCmdSaveClassReport = 32903;
inline constexpr int kCmdFilePrintDirect = 57608;
// The management menus (28632 to 28638) and the management screens' buttons.
inline constexpr int kCmdWinNtSound = 32795;
inline constexpr int kCmdGeneralManagement = 32854;
inline constexpr int kCmdClassManagement = 32855;
inline constexpr int kCmdExitManagement = 32856;
inline constexpr int kCmdExitGeneralManagement = 32857;
inline constexpr int kCmdManagerName = 32858;
inline constexpr int kCmdManagerPassword = 32859;
inline constexpr int kCmdSetAccessKey = 32860;
inline constexpr int kCmdShowManagementDirectory = 32861;
inline constexpr int kCmdCreateManagementDirectory = 32862;
inline constexpr int kCmdChooseManagementDirectory = 32863;
inline constexpr int kCmdUpdateLocalDirectory = 32864;
inline constexpr int kCmdEnrolmentControl = 32866;
inline constexpr int kCmdSkillChecks = 32868;
inline constexpr int kCmdTypingTests = 32869;
inline constexpr int kCmdGetClassPassword = 32870;
inline constexpr int kCmdDeleteClass = 32871;
inline constexpr int kCmdGetStudentPassword = 32872;
inline constexpr int kCmdViewStudentReport = 32873;
inline constexpr int kCmdDeleteStudentRecord = 32874;
inline constexpr int kCmdNewClass = 32875;
inline constexpr int kCmdOpenClass = 32876;
inline constexpr int kCmdExitClassManagement = 32877;
inline constexpr int kCmdCloseClass = 32878;
inline constexpr int kCmdClassName = 32879;
inline constexpr int kCmdClassPassword = 32881;
inline constexpr int kCmdClassSkillChecks = 32887;
inline constexpr int kCmdClassTypingTests = 32888;
inline constexpr int kCmdClassReports = 32889;
inline constexpr int kCmdLogFileErrors = 32890;
inline constexpr int kCmdShowFilenames = 32891;
inline constexpr int kCmdGeneralRecords = 32894;
inline constexpr int kCmdClassManagementGeneral = 32895;
inline constexpr int kCmdSetHelpViewer = 32896;
