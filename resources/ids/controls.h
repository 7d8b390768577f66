// Control IDs of screen elements and dialog controls, as
// `inline constexpr int kIdc<Name> = <number>;`.
#pragma once

// Dialog controls shared by many dialogs: the first and second text lines.
inline constexpr int kIdcText1 = 25001;
inline constexpr int kIdcText2 = 25002;
// Buttons of the Go back / Exit choice.
inline constexpr int kIdcGoBack = 25016;
inline constexpr int kIdcExit = 25190;
// The management directory dialogs: the path, the copy or merge check box and Change
// Directory.
inline constexpr int kIdcDirectoryPath = 25010;
inline constexpr int kIdcDirectoryCopy = 26035;
inline constexpr int kIdcChangeDirectory = 26036;
// The file option dialogs and the index updates: radio groups and check boxes.
inline constexpr int kIdcChoiceFirst = 25060;  // "Off", "Don't display", "Don't make available"
inline constexpr int kIdcChoiceSecond = 25061;
inline constexpr int kIdcEnrolmentOpenAll = 25134;
inline constexpr int kIdcEnrolmentOpenClasses = 25135;
inline constexpr int kIdcEnrolmentClosed = 25136;
inline constexpr int kIdcClassManagerControl = 25021;
inline constexpr int kIdcSoundsOff = 25022;
inline constexpr int kIdcFullFilenames = 25070;
inline constexpr int kIdcShortFilenames = 25071;
inline constexpr int kIdcListByFilename = 25072;
inline constexpr int kIdcListByUserName = 25073;
// The About card's two picture buttons and the splash's program icon.
inline constexpr int kIdcAboutPictureLeft = 25000;
inline constexpr int kIdcAboutPictureRight = 24999;
inline constexpr int kIdcProgramIcon = 28630;

// Student record dialogs: further text lines, the name edits, the level list and its
// description, the record and class names of the new-record finish page.
inline constexpr int kIdcText3 = 25003;
inline constexpr int kIdcText4 = 25004;
inline constexpr int kIdcText5 = 25005;
inline constexpr int kIdcText6 = 25006;
inline constexpr int kIdcText7 = 25007;
inline constexpr int kIdcText8 = 25008;
inline constexpr int kIdcFirstName = 25015;
inline constexpr int kIdcLastName = 24998;
inline constexpr int kIdcLevelList = 25017;
inline constexpr int kIdcClassName = 25018;
inline constexpr int kIdcRecordName = 25019;
// Wizard pages: "<< Back" (the same ID as Go back), and the Speak button of talking dialogs.
inline constexpr int kIdcBack = 25016;
inline constexpr int kIdcSpeak = 25208;
// Record passwords: the masked entry and "Don't require password".
inline constexpr int kIdcPassword = 25130;
inline constexpr int kIdcNoPassword = 25131;
// The check-in choices.
inline constexpr int kIdcCheckInNow = 26055;
inline constexpr int kIdcCheckInLater = 26056;
inline constexpr int kIdcNeverCheckIn = 26063;
// The roster batches' confirmation.
inline constexpr int kIdcYesToAll = 25189;
// A challenge level's values: the two criteria, their values and the practice amounts.
inline constexpr int kIdcAccuracyRequired = 25089;
inline constexpr int kIdcSpeedRequired = 25090;
inline constexpr int kIdcAccuracy = 25091;
inline constexpr int kIdcSpeed = 25092;
inline constexpr int kIdcPracticeLight = 25093;
inline constexpr int kIdcPracticeMedium = 25094;
inline constexpr int kIdcPracticeHeavy = 25095;
// The module panel and its buttons.
inline constexpr int kIdcModulePanel = 24590;
inline constexpr int kIdcModuleHide = 26005;
inline constexpr int kIdcModuleHome = 26009;
inline constexpr int kIdcModulePosture = 26010;
inline constexpr int kIdcModuleFingers = 26011;
inline constexpr int kIdcModuleLessons = 26012;
inline constexpr int kIdcModuleSkillCheck = 26013;
inline constexpr int kIdcModuleTypingForum = 26015;
// The Change Skin Tone dialog: the tone scroll bar, its preview and the Speak button.
inline constexpr int kIdcToneScroll = 25037;
inline constexpr int kIdcTonePreview = 25038;
// The Change Voice dialog's voice list.
inline constexpr int kIdcVoiceList = 25096;
// The typing box of typing tests, Free Typing and skill checks.
inline constexpr int kIdcTypingBox = 26241;
// The typing controls of the typing tests, Free Typing and skill checks and their reports.
inline constexpr int kIdcDisplay = 26240;  // the passage display, or a chart or overlay
inline constexpr int kIdcTimeBar = 26242;
inline constexpr int kIdcReportTextBox = 26245;  // a report page's passage or reviewed text
// Controls shared by the instruction screens: the buttons, the container panel, the texts
// from 26206, a picture, the two title pictures (the first shown while a screen appears, the
// second for good), the lines and cells from 26227 and the menu items from 26260.
inline constexpr int kIdcInstrMoreInfo = 26200;
inline constexpr int kIdcInstrMovie = 26201;
inline constexpr int kIdcInstrBack = 26202;
inline constexpr int kIdcInstrNext = 26203;
inline constexpr int kIdcInstrTips = 26204;
inline constexpr int kIdcInstrPanel = 26205;
inline constexpr int kIdcInstrText = 26206;
inline constexpr int kIdcInstrPicture = 26218;
inline constexpr int kIdcInstrTitleFirst = 26222;
inline constexpr int kIdcInstrTitle = 26223;
inline constexpr int kIdcInstrLine = 26227;
inline constexpr int kIdcInstrItem = 26260;

// The report choice dialogs: the boxes of the seven report sections, the level summary's
// button, the first of the thirteen level boxes, and the class reports' output buttons.
inline constexpr int kIdcSectionSkillCharts = 26038;
inline constexpr int kIdcSectionProgress = 26039;
inline constexpr int kIdcSectionSkillOverall = 26040;
inline constexpr int kIdcSectionSkillLatest = 26041;
inline constexpr int kIdcSectionForumReport = 26042;
inline constexpr int kIdcSectionForumChart = 26043;
inline constexpr int kIdcSectionForumLatest = 26044;
inline constexpr int kIdcChooseLevels = 25010;
inline constexpr int kIdcFirstLevelBox = 26260;
inline constexpr int kIdcOutputPrint = 26103;
inline constexpr int kIdcOutputView = 26051;
inline constexpr int kIdcOutputSave = 26104;

// The class roster's dialogs.
inline constexpr int kIdcEnrolNames = 25102;
inline constexpr int kIdcEnrolLayoutFirst = 25049;  // then 25050, 25051
inline constexpr int kIdcEnrolImport = 26047;
inline constexpr int kIdcOkToAll = 25016;
inline constexpr int kIdcAdoptList = 26045;
inline constexpr int kIdcInfoFirstName = 25010;
inline constexpr int kIdcInfoLastName = 25011;
inline constexpr int kIdcInfoPassword = 25012;
inline constexpr int kIdcInfoNotRequired = 25150;
inline constexpr int kIdcRosterChange = 26034;
// Student Information's "Locked" boxes beside the name, password and level rows.
inline constexpr int kIdcInfoNameLocked = 25144;
inline constexpr int kIdcInfoPasswordLocked = 25145;
inline constexpr int kIdcInfoLevelLocked = 25146;
// Set Level's boxes.
inline constexpr int kIdcSetLevelReset = 25148;
inline constexpr int kIdcSetLevelLock = 25144;
inline constexpr int kIdcSetLevelUnlock = 25145;
inline constexpr int kIdcSetLevelLessons = 25146;
inline constexpr int kIdcSetLevelSkillChecks = 25149;
inline constexpr int kIdcSetLevelForum = 25147;
// Lock/Unlock's rows: the Lock box of each row, its Unlock box one above.
inline constexpr int kIdcLockName = 25144;
inline constexpr int kIdcLockPassword = 25146;
inline constexpr int kIdcLockLevel = 25148;
// The management screens: the container, texts, the movie and i-buttons, the class list and
// its buttons, the check pictures of General Management with their frame and "..." buttons.
inline constexpr int kIdcManageContainer = 26205;
inline constexpr int kIdcManageText1 = 26206;
inline constexpr int kIdcManageText2 = 26207;
inline constexpr int kIdcManageText3 = 26208;
inline constexpr int kIdcManageText4 = 26209;
inline constexpr int kIdcManageMovie = 26201;
inline constexpr int kIdcManageInfo = 26204;
inline constexpr int kIdcClassList = 26027;
inline constexpr int kIdcNewClass = 26028;
inline constexpr int kIdcOpenClass = 26030;
inline constexpr int kIdcManagementButton = 26031;
inline constexpr int kIdcFrameBarTop = 26227;
inline constexpr int kIdcFrameBarLeft = 26228;
inline constexpr int kIdcFrameBarBottom = 26229;
inline constexpr int kIdcFrameBarRight = 26230;
inline constexpr int kIdcShowNamesOff = 26238;
inline constexpr int kIdcShowNamesOn = 26239;
inline constexpr int kIdcLogErrorsOff = 26249;
inline constexpr int kIdcLogErrorsOn = 26250;
inline constexpr int kIdcShowNamesMore = 26260;
inline constexpr int kIdcLogErrorsMore = 26261;
// Dialogs of the manager and the classes: the access key shown, its letter and modifiers,
// Change, and the lists of classes and records.
inline constexpr int kIdcAccessKeyText = 25006;
inline constexpr int kIdcAccessKeyLetter = 25010;
inline constexpr int kIdcShiftCtrl = 25074;
inline constexpr int kIdcShiftCtrlAlt = 25075;
inline constexpr int kIdcCtrlAlt = 25076;
inline constexpr int kIdcChangeAccessKey = 26034;
inline constexpr int kIdcNameList = 26045;

// The passage libraries and the passage editor.
inline constexpr int kIdcPassageList = 25097;
inline constexpr int kIdcPassageNew = 25098;
inline constexpr int kIdcPassageDuplicate = 25099;
inline constexpr int kIdcPassageDelete = 25101;
inline constexpr int kIdcPassagePrint = 25103;
inline constexpr int kIdcPassageUpdateAll = 25140;
inline constexpr int kIdcPassageContent = 25102;
inline constexpr int kIdcPassageLevel = 25104;
inline constexpr int kIdcPassageAnalyse = 25105;
inline constexpr int kIdcPassageAnalysisText = 25106;
inline constexpr int kIdcPassagePanel = 25107;
inline constexpr int kIdcPassagePanelBar = 25108;
inline constexpr int kIdcPassageTitle = 25110;
inline constexpr int kIdcPassageRevert = 25111;
inline constexpr int kIdcPassageNote = 25112;
inline constexpr int kIdcPassageSave = 25113;
