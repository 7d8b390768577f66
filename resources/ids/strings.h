// String-table IDs. The texts live in resources/strings/*.txt under the same numbers; code
// names a text by its constant here and reads it with resources::LoadString.
// Keep each group in ascending order; add new groups as a subsystem needs them.
#pragma once

// Program title and start-up.
inline constexpr int kIdsProgramVersionLine = 1805;  // first line of a log header
// The spoken form of the title is a text of its own, kIdsProgramTitleSpoken (5930). A new title
// therefore has to be entered under both numbers, or the window and the speech will disagree.
inline constexpr int kIdsProgramTitle = 1806;        // main window title
inline constexpr int kIdsMovieEngineMissing = 7123;
inline constexpr int kIdsFirstRun = 7148;
inline constexpr int kIdsLocalSetupFailed = 7149;
inline constexpr int kIdsRemoteSetupFailed = 7150;
inline constexpr int kIdsPanoramaEngineMissing = 7196;
// The movie engine has two reports: 7123 for an engine that is missing and this one for an engine
// that is failing. The numbers are far apart, so name the one that is meant and don't derive it
// from the other.
inline constexpr int kIdsMovieEngineFailing = 7197;

// Default names of the four challenge levels.
inline constexpr int kIdsLevelName1 = 5867;
// The four default names run without a gap, 5867 to 5870, in the order of levels 0 to 3. Level 2,
// for example, has 5867 + 2 = 5869. Keep them adjacent and in this order so that the number still
// follows the level.
inline constexpr int kIdsLevelName2 = 5868;
inline constexpr int kIdsLevelName3 = 5869;
// The student's own level is level 3 and takes the last number, 5867 + 3 = 5870. A level of 4 or
// more has no default name.
inline constexpr int kIdsLevelNameOwn = 5870;

// Passwords.
inline constexpr int kIdsWrongPassword = 7108;
inline constexpr int kIdsPasswordMismatch = 7109;

// The management directory, its copy and merge, the file options and the index update.
inline constexpr int kIdsLocalSetupsQuestion = 7105;
inline constexpr int kIdsDismissDirectoryQuestion = 7106;
inline constexpr int kIdsIsCurrentDirectory = 7125;
inline constexpr int kIdsHoldsDirectory = 7126;
inline constexpr int kIdsNotADirectory = 7127;
inline constexpr int kIdsNoRemoteDirectory = 7128;
inline constexpr int kIdsLocalSetupsFailed = 7129;
inline constexpr int kIdsLocalSetupsUpdated = 7130;
inline constexpr int kIdsInsideDirectory = 7139;
// This name differs from kIdsIndexesNotUpdated (7140), in the passage libraries' group, by two
// letters only. Both are plain ints, so using the wrong one compiles and simply reads the other
// text.
inline constexpr int kIdsIndexNotUpdated = 7141;
// Texts of the directory commands that have no number of their own.
inline constexpr int kIdsCreateNetworkNote = 2600;
// Nothing checks that a number is used once: two constants with the same value compile, and both
// read the same text. Search the whole file for a number before giving it to a new constant,
// because the groups interleave.
inline constexpr int kIdsChooseNetworkNote = 2601;
inline constexpr int kIdsCreateFolderTitle = 2602;
inline constexpr int kIdsChooseFolderTitle = 2603;
inline constexpr int kIdsCreateWithRecords = 2604;
// The directory texts come in pairs, the "with" form first and the "without" form one higher: 2604
// and 2605 here, then 2609 and 2610, 2613 and 2614, 2615 and 2616. Keep this order when a pair is
// renumbered.
inline constexpr int kIdsCreateWithoutRecords = 2605;
inline constexpr int kIdsCreateFailed = 2606;
inline constexpr int kIdsCreated = 2607;
inline constexpr int kIdsNoDirectoryChosen = 2608;
inline constexpr int kIdsChangeWithMerge = 2609;
inline constexpr int kIdsChangeWithoutMerge = 2610;
inline constexpr int kIdsMergeFailed = 2611;
inline constexpr int kIdsMergeDuplicates = 2612;
inline constexpr int kIdsChangedWithMerge = 2613;
inline constexpr int kIdsChangedWithoutMerge = 2614;
inline constexpr int kIdsMergeQuestion = 2615;
inline constexpr int kIdsNoMergeQuestion = 2616;
inline constexpr int kIdsUpdatingManagementFiles = 2620;
inline constexpr int kIdsUpdatingSkillChecks = 2621;
inline constexpr int kIdsUpdatingTypingTests = 2622;
inline constexpr int kIdsUpdatingClasses = 2623;
inline constexpr int kIdsUpdatingAllSkillIndexes = 2624;
inline constexpr int kIdsUpdatingAllTestIndexes = 2625;
inline constexpr int kIdsUpdatingIndexes = 2626;
inline constexpr int kIdsLogFileErrorsText = 2630;

// Speech facade messages.
inline constexpr int kIdsSpeechNotAvailable = 7103;
inline constexpr int kIdsSpeechEngineTooOld = 7153;
inline constexpr int kIdsSpeechDisabled = 7154;

// Lesson and level vocabulary lists: a count, or the first of a range indexed from 0.
inline constexpr int kIdsLessonCount = 7801;
// The lesson lists start 15 numbers apart: keys at 7811, names at 7826, labels at 7841. An index
// may therefore run from 0 to 14. Index 14 of the keys is 7825, while index 15 would be 7826, the
// first lesson name.
inline constexpr int kIdsLessonKeysFirst = 7811;
inline constexpr int kIdsLessonNameFirst = 7826;
inline constexpr int kIdsLessonLabelFirst = 7841;
// The level lists repeat the layout of the lesson lists 100 numbers higher: 7801 becomes 7901,
// 7811 becomes 7911, 7826 becomes 7926 and 7841 becomes 7941. As with kIdsLessonCount, the
// constant is the number of a text that holds the count, not the count itself.
inline constexpr int kIdsLevelCount = 7901;
// The text gives a position counted from 1, so subtract 1 before using it as an index. A text of
// "8", for instance, means index 7, whose keys are at 7911 + 7 = 7918. Without the subtraction
// every lookup lands one level too far.
inline constexpr int kIdsFirstNumberLevel = 7907;  // one more than the index
inline constexpr int kIdsLevelKeysFirst = 7911;
inline constexpr int kIdsLevelNameFirst = 7926;
inline constexpr int kIdsLevelLabelFirst = 7941;
// The activity names are a range too: add the index, counted from 0, to this ID. It starts 30
// numbers after kIdsLevelLabelFirst, so a level label index of 30 would read the first activity
// name.
inline constexpr int kIdsActivityNameFirst = 7971;

// Start-up messages and the splash dialog's status lines.
inline constexpr int kIdsEssentialFilesMissing = 1950;
inline constexpr int kIdsRemoteDirectoryNotAvailable = 1951;
inline constexpr int kIdsStatusOneMoment = 1960;
// The splash dialog's status lines fill 1960 to 1969 without a free number. A further line needs a
// number from elsewhere, as 1970 would be the next one only if no text uses it yet.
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
// The reports of failed saves sit side by side but in two groups: 7315 for a student's record
// here, and 7316 for the management data and 7317 for a class file further down. The disk-full
// report before them, 7314, is a separate text.
inline constexpr int kIdsRecordNotUpdated = 7315;

// Record files: the choosers' titles and filters.
inline constexpr int kIdsOpenOldRecordTitle = 2300;
inline constexpr int kIdsOldRecordFilterName = 2301;
// A filter is made of two texts, the name the chooser displays and the pattern that selects the
// files. The pairs are 2301 with 2302, 2304 with 2305, 2307 with 2308 and 2311 with 2312; change
// both halves together, or the name will promise other files than the pattern finds.
inline constexpr int kIdsOldRecordFilterPattern = 2302;
inline constexpr int kIdsOpenRecordTitle = 2303;
inline constexpr int kIdsRecordFilterName = 2304;
inline constexpr int kIdsRecordFilterPattern = 2305;
// The numbers 2306 to 2308 are skipped here because the class list import uses them for its title,
// filter name and pattern. They are declared in the roster group, so the gap is not free.
inline constexpr int kIdsSaveRecordTitle = 2309;

// Check-out and check-in.
inline constexpr int kIdsCheckedOut = 6630;
inline constexpr int kIdsCheckedIn = 6631;
inline constexpr int kIdsNotTheCheckedOutRecord = 6632;
inline constexpr int kIdsReallyNeverCheckIn = 6636;
inline constexpr int kIdsReallyCheckInLater = 6637;

// The student's record: summary, practice mode, level descriptions, names, resets.
inline constexpr int kIdsSummaryPassBlock = 7092;
inline constexpr int kIdsPracticeModeNotice = 7093;
// The practice amount may be 0 to 2, giving 7096, 7097 or 7098. An amount of 3 would give 7099,
// which is kIdsLevelDescription, so check the range before adding.
inline constexpr int kIdsPracticeLight = 7096;  // + practice amount
// A level's description has two forms, this one for the preset levels and 7100 for the student's
// own level. The level choice has a separate pair, 7118 and 7119, so a change of wording may
// concern four texts.
inline constexpr int kIdsLevelDescription = 7099;
inline constexpr int kIdsOwnLevelDescription = 7100;
inline constexpr int kIdsNameTooShort = 7101;
inline constexpr int kIdsResetForumQuestion = 7112;
inline constexpr int kIdsChooseLevelWpmSuffix = 7113;
inline constexpr int kIdsChooseLevelAccuracySuffix = 7114;
// The same scheme as kIdsPracticeLight with the same limit: amounts 0 to 2 give 7115 to 7117, and
// 3 would already read kIdsChooseLevelDescription (7118).
inline constexpr int kIdsChooseLevelPracticeLight = 7115;  // + practice amount
inline constexpr int kIdsChooseLevelDescription = 7118;
inline constexpr int kIdsChooseOwnLevelDescription = 7119;
inline constexpr int kIdsNameAlreadyUsed = 7124;
inline constexpr int kIdsCannotOpenOrCreateRecord = 7138;
inline constexpr int kIdsResetLessonsQuestion = 7151;
inline constexpr int kIdsClassFolderMissing = 7313;
inline constexpr int kIdsResetSkillChecksQuestion = 7330;
// The three reset questions and this refusal belong to the student's own resets. Resets made from
// the class roster use other texts, kIdsReadyToModifyRecord (7331) and the items 7332 to 7335, so
// a change to one set does not reach the other.
inline constexpr int kIdsResetOnlyOnMainScreen = 7336;

// What the student's dialogs speak and show beyond their templates.
inline constexpr int kIdsNewPasswordSpoken = 2400;
inline constexpr int kIdsNewPasswordBoxSpoken = 2401;
inline constexpr int kIdsCheckInSpoken = 2402;
inline constexpr int kIdsFirstNameSpoken = 2403;
inline constexpr int kIdsLastNameSpoken = 2404;
inline constexpr int kIdsSummaryNameSpoken = 2405;
inline constexpr int kIdsSummaryClassSpoken = 2406;
inline constexpr int kIdsCheckedOutOn = 2407;
inline constexpr int kIdsLevelSelectedSpoken = 2408;
inline constexpr int kIdsOwnLevelCriteriaSpoken = 2409;
inline constexpr int kIdsOwnLevelPracticeSpoken = 2410;
inline constexpr int kIdsSpeedRequiredSpoken = 2411;
// Speed and accuracy each have a "required" text and a "not required" text one number higher: 2411
// and 2412 for speed, 2413 and 2414 for accuracy. The two criteria are spoken from separate texts,
// so any combination of them can be said.
inline constexpr int kIdsSpeedNotRequiredSpoken = 2412;
inline constexpr int kIdsAccuracyRequiredSpoken = 2413;
inline constexpr int kIdsAccuracyNotRequiredSpoken = 2414;
inline constexpr int kIdsSaveRecordAsTitle = 2415;
inline constexpr int kIdsLocalDirectoryInUse = 2416;
inline constexpr int kIdsOpenTitle = 2417;
// A spoken sentence in two halves, this start and the end in 2419, with a variable part between
// them. Load and join both, and keep the spaces at the inner ends in step with how they are
// joined.
inline constexpr int kIdsClassOpenSpokenStart = 2418;
inline constexpr int kIdsClassOpenSpokenEnd = 2419;

// The start-up screens.
inline constexpr int kIdsBackButton = 1830;
inline constexpr int kIdsNextButton = 1831;
inline constexpr int kIdsChooseClass = 5857;
inline constexpr int kIdsChooseClassSpoken = 5858;
// The three name prompts have spoken forms exactly three numbers higher: 5859 and 5862, 5860 and
// 5863, 5861 and 5864. The class prompt before them doesn't follow this; its spoken form is the
// next number, 5857 and 5858.
inline constexpr int kIdsChooseNameWelcome = 5859;
inline constexpr int kIdsChooseName = 5860;
inline constexpr int kIdsChooseNameNoNewRecords = 5861;
inline constexpr int kIdsChooseNameWelcomeSpoken = 5862;
inline constexpr int kIdsChooseNameSpoken = 5863;
inline constexpr int kIdsChooseNameNoNewRecordsSpoken = 5864;
inline constexpr int kIdsManagementButton = 5875;
inline constexpr int kIdsSpeakButton = 5876;
inline constexpr int kIdsReadsScreen = 5877;
inline constexpr int kIdsNewRecordButton = 5885;
inline constexpr int kIdsOpenFileButton = 5887;
inline constexpr int kIdsOpenClassButton = 5898;
inline constexpr int kIdsProgramTitleSpoken = 5930;
inline constexpr int kIdsLogoMovie = 6083;
inline constexpr int kIdsRightClickReads = 7022;
inline constexpr int kIdsCreatesRecord = 7065;
inline constexpr int kIdsOpensRecord = 7067;
inline constexpr int kIdsGoesToManagement = 7068;
inline constexpr int kIdsOpensClass = 7075;
inline constexpr int kIdsGoesToLogin = 7080;
inline constexpr int kIdsGoesBack = 7081;

// The main menu.
inline constexpr int kIdsMainScreenCaption = 2000;
inline constexpr int kIdsIntroductionMovie = 5907;
inline constexpr int kIdsMenuMovieNote = 5908;
inline constexpr int kIdsMenuSpeakNote = 5909;
inline constexpr int kIdsMenuBeginWithPosture = 5910;
inline constexpr int kIdsMenuPostureDone = 5911;
inline constexpr int kIdsMenuAllDone = 5912;
inline constexpr int kIdsMenuSkillCheckNote = 5913;
inline constexpr int kIdsMenuForumNote = 5914;
inline constexpr int kIdsMenuInfoNote = 5915;
// The spoken forms of the menu notes have no fixed distance from the displayed ones: 5909 goes
// with 5926, 5927 with 5928 and 5913 with 5929. Name both constants instead of computing one from
// the other.
inline constexpr int kIdsMenuSpeakNoteSpoken = 5926;
inline constexpr int kIdsMenuAutomaticSpeechNote = 5927;
inline constexpr int kIdsMenuAutomaticSpeechNoteSpoken = 5928;
inline constexpr int kIdsMenuSkillCheckNoteSpoken = 5929;
inline constexpr int kIdsPlaysIntroductionMovie = 7051;
inline constexpr int kIdsInfoButtonTip = 7054;
// Lesson parameters (one more than the index), step titles and the anchor hints: the code
// strings of each lesson (first set, second set) and the templates, by template digit.
inline constexpr int kIdsFirstNumberLesson = 7807;
// Like kIdsFirstNumberLesson, this text counts from 1, so a text of "8" stands for index 7 and for
// the keys at 7811 + 7 = 7818. Both are texts that have to be turned into numbers before they can
// be compared with a lesson index.
inline constexpr int kIdsEndOfNumberLessons = 7809;
inline constexpr int kIdsStepLetterIntroduction = 6048;
inline constexpr int kIdsStepLearnKey = 6099;
inline constexpr int kIdsStepWarmUp = 6110;
inline constexpr int kIdsStepPracticeNumbers = 6112;
inline constexpr int kIdsStepPracticeWords = 6113;
inline constexpr int kIdsStepPracticeSentences = 6114;
inline constexpr int kIdsAnchorCodesFirst = 7871;
// Template digits of the first set must stay below 3: 7883 + 2 = 7885 is the last number before
// the second set's code strings, and 7883 + 3 = 7886 is already kIdsAnchorCodes2First.
inline constexpr int kIdsAnchorTemplateBase = 7883;  // + template digit
// The second set's code strings can be indexed from 0 to 14, since 7886 + 14 = 7900 and the next
// number, 7901, is kIdsLevelCount. The first set is tighter: index 12 there gives 7871 + 12 =
// 7883, the template base.
inline constexpr int kIdsAnchorCodes2First = 7886;
// The second set's templates are not next to its code strings. The base has to be chosen by set,
// 7883 or 8015, before the digit is added; digit 1 gives 7884 in the first set and 8016 in the
// second.
inline constexpr int kIdsAnchorTemplate2Base = 8015;  // + template digit
// Lesson k's block of vocabulary starts at this ID + 1000 x k.
inline constexpr int kIdsLessonBlockFirst = 12000;

// Lessons: the lesson menu's recommendation texts.
inline constexpr int kIdsLessonsIntro = 6101;
inline constexpr int kIdsBeginWithLessonOne = 6102;
inline constexpr int kIdsLessonRecommended = 6103;
inline constexpr int kIdsAllLessonsCompleted = 6104;
inline constexpr int kIdsLessonsInOrderWorking = 6105;
inline constexpr int kIdsLessonsInOrderReview = 6106;
inline constexpr int kIdsChooseLesson = 6107;
inline constexpr int kIdsChooseLessonOrReview = 6108;
// The counterpart for the skill-check menu is the next number, kIdsSkillMenuLimited (6251),
// declared with the skill checks.
inline constexpr int kIdsLessonsLimitedByChecks = 6250;

// Lessons: drill instructions and messages.
inline constexpr int kIdsWarmUpAllKeys = 6096;
inline constexpr int kIdsShiftRightHandCapitals = 6123;
// The two capitals drills take the odd numbers 6123 and 6125. The numbers between and around them,
// 6122, 6124, 6126 and 6127, belong to the Shift key introduction further down, so these two
// groups share one run.
inline constexpr int kIdsShiftLeftHandCapitals = 6125;
inline constexpr int kIdsPracticeWordsIntro = 6140;
inline constexpr int kIdsMorePracticeNecessary = 7304;

// Lessons: the lesson menu and the step choice.
inline constexpr int kIdsChooseAStep = 2212;
inline constexpr int kIdsLessonCaption = 6094;
inline constexpr int kIdsLessonsCaption = 6095;
inline constexpr int kIdsLessonSelected = 6109;

// Lessons: captions, the get-ready and stretch-break pages and the warm-up question.
inline constexpr int kIdsLessonStepCaption = 6097;
// The number lies outside the 6100s and 6200s around it, at 6628, directly after the result chart
// captions that end at 6627. It is not the number of the skill checks' or typing tests' get-ready
// caption, which is kIdsGetReadyCaption (6741).
inline constexpr int kIdsLessonGetReadyCaption = 6628;
inline constexpr int kIdsLearnShiftCaption = 6229;
inline constexpr int kIdsMorePracticeCaption = 6227;
inline constexpr int kIdsStretchBreak = 6805;
inline constexpr int kIdsReadyForNumbers = 6084;
inline constexpr int kIdsReadyForWords = 6091;
inline constexpr int kIdsWarmUpQuestion = 6115;
inline constexpr int kIdsWarmUpLearnedLetters = 6116;

// Lessons: the key drills.
inline constexpr int kIdsKeyStruckWith = 6128;
inline constexpr int kIdsNewKeyStruckWith = 6129;
inline constexpr int kIdsTypeKeyAndSpace = 6132;
inline constexpr int kIdsUseInAChain = 6134;
inline constexpr int kIdsTypeTheChain = 6136;
inline constexpr int kIdsKeyboardEachChain = 6137;
inline constexpr int kIdsSameHandPairs = 6138;
inline constexpr int kIdsPutNumbersTogether = 6139;
inline constexpr int kIdsOneHandPairs = 6092;
inline constexpr int kIdsTypePairToGoOn = 6093;
inline constexpr int kIdsStrikeKeyToGoOn = 6225;
inline constexpr int kIdsPracticeWithHomeKey = 6226;

// Lessons: the ends of steps and lessons, and the remedial drills.
inline constexpr int kIdsSpaceOrMoreSentences = 6085;
inline constexpr int kIdsFinishedStep = 6086;
inline constexpr int kIdsSpaceOrMoreWords = 6087;
inline constexpr int kIdsExtraPracticeDone = 6088;
inline constexpr int kIdsSpaceOrMoreChains = 6089;
inline constexpr int kIdsFinishedKeyStep = 6090;
inline constexpr int kIdsImproveChains = 6145;
inline constexpr int kIdsFinishedLesson = 6148;
inline constexpr int kIdsSpaceOrMoreNumbers = 6232;
inline constexpr int kIdsDifficultiesWithChains = 6233;

// Lessons: the practice sentences.
inline constexpr int kIdsKeyboardSentences = 6142;
inline constexpr int kIdsContinueSentences = 6231;

// Tip of the tips button of the instruction screens (the Back and Next tips are below).
inline constexpr int kIdsTipsButtonTip = 7021;  // the text of kIdsTipsTip

// Skill-check advice: first paragraph, second paragraph, spacing reminders.
inline constexpr int kIdsAdvicePerfect = 6516;
inline constexpr int kIdsAdviceFewErrors = 6517;
inline constexpr int kIdsAdviceImproveAccuracy = 6518;
inline constexpr int kIdsAdviceRoomForImprovement = 6519;
// The spacing reminder exists once for each spacing rule, this text for one space and
// kIdsAdviceTwoSpaces (6559) for two. They are 39 numbers apart, with other advice between them,
// so pick by name.
inline constexpr int kIdsAdviceOneSpace = 6520;
inline constexpr int kIdsAdvicePassingCombination = 6522;
inline constexpr int kIdsAdvicePerfectAndFaster = 6529;
inline constexpr int kIdsAdviceBothUp = 6531;
inline constexpr int kIdsAdviceAccuracyUp = 6532;
// The accuracy band is added as 0, 1 or 2. The four banded advices follow each other in steps of
// three, 6533, 6536, 6539 and 6542, so a band of 3 would silently read the next advice: 6533 + 3
// is kIdsAdviceSteadyFirst.
inline constexpr int kIdsAdviceFasterSteadyFirst = 6533;   // three accuracy bands: 6533-6535
inline constexpr int kIdsAdviceSteadyFirst = 6536;         // 6536-6538
inline constexpr int kIdsAdviceFasterSlippedFirst = 6539;  // 6539-6541
// The last of the banded ranges ends at 6542 + 2 = 6544. The next number, 6545, is a single text
// without bands.
inline constexpr int kIdsAdviceSlippedFirst = 6542;        // 6542-6544
inline constexpr int kIdsAdviceAccuracyDropped = 6545;
inline constexpr int kIdsAdviceNextLessonPerfect = 6546;
inline constexpr int kIdsAdviceKeepBuildingPerfect = 6547;
inline constexpr int kIdsAdviceNextLesson = 6548;
inline constexpr int kIdsAdviceKeepBuilding = 6549;
inline constexpr int kIdsAdviceContinueLevel = 6550;
inline constexpr int kIdsAdviceExtraKeys = 6551;
inline constexpr int kIdsAdviceMissedKeys = 6552;
inline constexpr int kIdsAdviceWrongKeys = 6553;
inline constexpr int kIdsAdviceNoKindOfError = 6554;
inline constexpr int kIdsAdviceTwoSpaces = 6559;

// Pass criteria of a challenge level.
inline constexpr int kIdsCriteriaFrame = 4101;
inline constexpr int kIdsCriteriaSpeed = 7094;
inline constexpr int kIdsCriteriaAccuracy = 7095;

// Skill-check report: the progress headline and the pairs note.
inline constexpr int kIdsProgressHeadline = 6608;
inline constexpr int kIdsPairsNoteNextScreen = 6611;
// The pairs note has three alternatives, 6611, 6612 and 6620. The last is not adjacent to the
// others because 6613 to 6619 are used by the typing-test report and the length choices.
inline constexpr int kIdsPairsNoteNone = 6612;
inline constexpr int kIdsPairsNotePassed = 6620;
// The progress headline has four forms: displayed 6608, spoken 6643, small spoken 6644 and small
// displayed 6669. A change of its wording or its placeholders has to be made in all four.
inline constexpr int kIdsProgressHeadlineSpoken = 6643;
inline constexpr int kIdsProgressHeadlineSpokenSmall = 6644;
// This number is also the upper limit of the time bar's labels: kIdsTimeBarLabelBase + 6 is 6669,
// so the labels can cover at most 5 minutes, 6663 + 5 = 6668.
inline constexpr int kIdsProgressHeadlineSmall = 6669;

// Skill checks: the choice screens, the run and the report.
inline constexpr int kIdsSkillCheckCaption = 6650;
inline constexpr int kIdsMenuItemsSpeakHint = 6656;
inline constexpr int kIdsSkillMenuIntro = 6401;
inline constexpr int kIdsSkillMenuLimited = 6251;
inline constexpr int kIdsChooseSkillPassage = 6492;
inline constexpr int kIdsSkillCheckLabel = 6500;
inline constexpr int kIdsNoSkillChecks = 6679;
inline constexpr int kIdsCaptionChooseSkillCheck = 6651;
inline constexpr int kIdsCaptionSkillLength = 6652;
inline constexpr int kIdsChooseSkillLength = 6494;
inline constexpr int kIdsChosenSkillCheck = 6493;
inline constexpr int kIdsChosenSkillCheckSpoken = 6645;
inline constexpr int kIdsOnWithSkillCheck = 6502;
inline constexpr int kIdsCaptionSkillRun = 6653;
// The messages for a run ended early are split between groups: 7133 for a typing test, 7134 for
// Free Typing and 7135 here for a skill check.
inline constexpr int kIdsSkillStoppedByEnd = 7135;
inline constexpr int kIdsCaptionSkillReport = 6654;
inline constexpr int kIdsCaptionSkillPractice = 6655;
inline constexpr int kIdsTrySkillAgainTip = 6999;
inline constexpr int kIdsExitSkillCheckTip = 6998;
// Trend codes start at 1, so the ID is this one plus the code minus 1: code 1 gives 7300 and code
// 4 gives 7303. Adding the code directly would shift each message by one and send code 4 to 7304,
// kIdsMorePracticeNecessary.
inline constexpr int kIdsTrendMessageFirst = 7300;  // 7300-7303: trend codes 1 to 4
inline constexpr int kIdsBetterResult = 6505;
inline constexpr int kIdsPracticeChainsIntro = 6605;
inline constexpr int kIdsTroublesomeChains = 6606;
inline constexpr int kIdsPracticeButton = 5924;
inline constexpr int kIdsPracticeChainsTip = 7078;

// Lessons: the Shift key introduction.
inline constexpr int kIdsStrikeSpaceToContinue = 6119;
inline constexpr int kIdsStartWithShiftKeys = 6121;
inline constexpr int kIdsShiftIntroduction = 6122;
inline constexpr int kIdsShiftWithFinger = 6124;
inline constexpr int kIdsAnchorAndCapital = 6126;
inline constexpr int kIdsShiftPracticeWords = 6127;
// The time bar's labels: 6663 + minutes, ^0 the minutes.
inline constexpr int kIdsTimeBarLabelBase = 6663;
// Captions of the screen result charts.
inline constexpr int kIdsChartAccuracy = 6621;
inline constexpr int kIdsChartSpeed = 6622;
inline constexpr int kIdsChartPercent = 6623;
inline constexpr int kIdsChartWpm = 6624;
inline constexpr int kIdsChartPassAccuracy = 6625;
// These are the captions of the screen charts. The printed charts have their own pass texts,
// kIdsChartPrintedPassSpeed (2502) and kIdsChartPrintedPassAccuracy (2503), so a change here does
// not reach the printout.
inline constexpr int kIdsChartPassSpeed = 6626;
inline constexpr int kIdsChartPassesShaded = 6627;

// Riziza Duvov: the choice screens (lengths and timings, passage choice, get ready).
inline constexpr int kIdsLengthOneParagraph = 6495;  // 6495-6497: one to three paragraphs
// Directly follows the three paragraph lengths 6495 to 6497. An offset of 3 from
// kIdsLengthOneParagraph reads this text and not a fourth length; the entire passage has its own
// number, 6501.
inline constexpr int kIdsOrTimed = 6498;
inline constexpr int kIdsLengthEntirePassage = 6501;
inline constexpr int kIdsUseShiftFromNow = 6503;
inline constexpr int kIdsLengthEntireText = 6617;
// The singular and the plural are separate texts, this one and 6619, so the number of minutes has
// to be looked at before the suffix is chosen.
inline constexpr int kIdsMinuteSuffix = 6618;
inline constexpr int kIdsMinutesSuffix = 6619;
inline constexpr int kIdsChosenTypingTest = 6647;
inline constexpr int kIdsChosenTypingTestSpoken = 6648;
inline constexpr int kIdsTypingTest = 6661;
inline constexpr int kIdsCaptionChooseTypingTest = 6671;
inline constexpr int kIdsCaptionTestLength = 6672;
inline constexpr int kIdsCaptionFreeTypingLength = 6673;
inline constexpr int kIdsCaptionTestReport = 6674;
inline constexpr int kIdsCaptionFreeTypingReport = 6675;
inline constexpr int kIdsOnWithTypingTest = 6676;
inline constexpr int kIdsOnWithFreeTyping = 6677;
inline constexpr int kIdsFreeTyping = 6678;
inline constexpr int kIdsNoTypingTests = 6680;
inline constexpr int kIdsForumIntroSpoken = 6698;
inline constexpr int kIdsTypingTestLabel = 6699;
inline constexpr int kIdsForumIntro = 6700;
inline constexpr int kIdsChooseTestsOrFreeTyping = 6701;
inline constexpr int kIdsChooseTypingTest = 6703;
inline constexpr int kIdsHowMuchFreeTyping = 6705;
inline constexpr int kIdsChooseLength = 6706;
inline constexpr int kIdsForumCaption = 6740;
inline constexpr int kIdsGetReadyCaption = 6741;
inline constexpr int kIdsIsCurrentlySelected = 6742;
inline constexpr int kIdsChartSpeakHint = 6743;
inline constexpr int kIdsMoreInfoTip = 6744;
// The items start at one minute, so the ID is this one plus the minutes minus 1: three minutes
// give 6745 + 2 = 6747. The time bar's labels differ, as their base is added to the minutes as
// they are.
inline constexpr int kIdsTimingItemFirst = 6745;  // 6745-6749: "1" to "5"
inline constexpr int kIdsGetReady = 6800;
inline constexpr int kIdsHandsOverHomeRow = 6801;
inline constexpr int kIdsCheckPosture = 6802;
inline constexpr int kIdsCapsLockOff = 6803;
inline constexpr int kIdsStrikeSpaceBar = 6806;
// Riziza Duvov: the typing-test and Free Typing screens and their messages.
inline constexpr int kIdsStrikeEndOrHome = 6607;
// Two displayed forms of the hint exist, 6607 and this longer one, while the spoken form is a
// third text, 6731. Check all three when the keys that end a run change.
inline constexpr int kIdsStrikeEndOrHomeIfFinished = 6649;
inline constexpr int kIdsBeginWhenReadyTest = 6730;
inline constexpr int kIdsStrikeEndOrHomeSpoken = 6731;
inline constexpr int kIdsBeginWhenReady = 6732;
inline constexpr int kIdsTypedTextOffTip = 7025;
inline constexpr int kIdsTypedTextOnTip = 7026;
inline constexpr int kIdsAnalysisFailed = 7121;
inline constexpr int kIdsTimeIsUp = 7132;
inline constexpr int kIdsTestStoppedByEnd = 7133;
inline constexpr int kIdsTypingStoppedByEnd = 7134;
inline constexpr int kIdsAccuracyBelow80 = 7137;
inline constexpr int kIdsClockNotReliable = 7311;
// Riziza Duvov: the report pages and the buttons' tips.
inline constexpr int kIdsWrongKeys = 6511;  // 6511-6514: wrong, missed, extra, total
inline constexpr int kIdsSpeedValue = 6609;
inline constexpr int kIdsAccuracyValue = 6610;
inline constexpr int kIdsTypedPerfectly = 6613;
inline constexpr int kIdsErrorsHighlighted = 6614;
inline constexpr int kIdsShouldHaveTyped = 6615;
inline constexpr int kIdsWhatYouTyped = 6616;
inline constexpr int kIdsWhatYouTypedShiftCorrected = 6633;
inline constexpr int kIdsTestPerformance = 6634;
inline constexpr int kIdsTestPerformanceSmall = 6635;
inline constexpr int kIdsYourResults = 6718;
inline constexpr int kIdsFreeTypingWords = 6719;
inline constexpr int kIdsFreeTypingOneWord = 6727;
inline constexpr int kIdsStartFreeTypingAgainTip = 6994;
inline constexpr int kIdsTryTestAgainTip = 6995;
inline constexpr int kIdsExitFreeTypingTip = 6996;
inline constexpr int kIdsExitTypingTestTip = 6997;
inline constexpr int kIdsBackTip = 7019;
inline constexpr int kIdsNextTip = 7020;
// The number 7021 has four names. kIdsModuleInfoTip and kIdsInstructionTipsTip are defined from
// this constant and follow a change of it, but kIdsTipsButtonTip repeats the number and has to be
// changed by hand. Two of these names as case labels in one switch will not compile, because their
// values are equal.
inline constexpr int kIdsTipsTip = 7021;
inline constexpr int kIdsPrintActivityTip = 7034;
// The report engine: the page-header text before a section's title, and the printed charts.
inline constexpr int kIdsReportPageHeader = 6906;
inline constexpr int kIdsChartDateItem = 2500;
inline constexpr int kIdsChartLevelItem = 2501;
inline constexpr int kIdsChartPrintedPassSpeed = 2502;
inline constexpr int kIdsChartPrintedPassAccuracy = 2503;
// Stands in a printed chart where there is no result. The student reports and the class status
// reports have their own such texts, kIdsReportNoValue (4111) and kIdsClassStatusNoValue (2538).
inline constexpr int kIdsChartNoValue = 2504;
// The report commands and the print cycle.
inline constexpr int kIdsSaveReportTitle = 2310;
inline constexpr int kIdsReportFilterName = 2311;
inline constexpr int kIdsReportFilterPattern = 2312;
inline constexpr int kIdsPrintingFontNotice = 2505;
inline constexpr int kIdsReportNotPrinted = 2506;
inline constexpr int kIdsPrintPreviewTitle = 2507;
inline constexpr int kIdsPreviewPageOf = 2508;
// The report choice dialogs' spoken texts.
inline constexpr int kIdsReportsToPrintSpoken = 2510;
inline constexpr int kIdsReportsToViewSpoken = 2511;
inline constexpr int kIdsBoxSelectedSpoken = 2512;
// The selected and not selected forms are complete texts, 2512 and 2513, not one text with a word
// exchanged. The same holds for the chosen levels in 2514 and 2515.
inline constexpr int kIdsBoxNotSelectedSpoken = 2513;
inline constexpr int kIdsLevelsChosenSpoken = 2514;
inline constexpr int kIdsNoLevelsChosenSpoken = 2515;
inline constexpr int kIdsNoLevelsSelected = 2516;

// Module panel: tips and spoken texts of its buttons.
inline constexpr int kIdsHidesModuleButtons = 7006;
// The six modules run from 7007 to 7012 in the order main screen, posture, fingers, lessons, skill
// check, typing forum. The number before them, 7006, hides the panel and is no module.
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
// The automatic speech button has two tips, 7048 and 7049. The tip has to be exchanged whenever
// the setting changes, or the button describes the wrong state.
inline constexpr int kIdsAutoSpeechOnTip = 7049;
inline constexpr int kIdsActivityTip = 7069;

// Refusals of the screen switch by the sequence settings.
inline constexpr int kIdsNeedPostureForFingers = 7783;
inline constexpr int kIdsNeedPostureFingersForLessons = 7784;
inline constexpr int kIdsNeedLessonForSkillChecks = 7785;
inline constexpr int kIdsNeedPostureFingersForSkillChecks = 7786;
inline constexpr int kIdsNeedSkillChecksForTypingForum = 7789;

// The class roster: enrolment, import, delete, transfer, adopt, levels, locks, reports.
inline constexpr int kIdsRosterBothNames = 2480;
inline constexpr int kIdsRosterPasswordLength = 2481;
inline constexpr int kIdsRosterPasswordComma = 2482;
inline constexpr int kIdsRosterControlCharacter = 2483;
// The texts use numbered placeholders, so the values must be passed in the stated order: first
// name as ^0, last name as ^1. A translation may turn the order of the marks around without a
// change in the code.
inline constexpr int kIdsRosterAlreadyInClass = 2484;     // ^0 first, ^1 last name
inline constexpr int kIdsRosterCannotCreate = 2485;       // ... Continue process?
// The same failure in two wordings: 2485 asks whether to go on and so needs an answer, while this
// one only announces the stop. The box that displays each must offer matching buttons.
inline constexpr int kIdsRosterCannotCreateStop = 2486;   // ... Process will be stopped.
inline constexpr int kIdsRosterRecordAdded = 2487;        // " record was added to the roster."
// Both result texts open with a space because they continue something put before them. Adding
// another space there would double it, and removing the one in the text would run the words
// together.
inline constexpr int kIdsRosterRecordsAdded = 2488;       // " records were added ..."
inline constexpr int kIdsRosterOneItemOnly = 2489;
inline constexpr int kIdsRosterImportDuplicate = 2490;
inline constexpr int kIdsRosterImported = 2491;
inline constexpr int kIdsRosterCannotDelete = 2492;
inline constexpr int kIdsRosterAlreadyInGeneral = 2493;
inline constexpr int kIdsRosterCannotMove = 2494;
inline constexpr int kIdsRosterAdoptDuplicate = 2495;
inline constexpr int kIdsRosterCannotMoveStop = 2496;
inline constexpr int kIdsRosterCannotUpdate = 2497;
inline constexpr int kIdsRosterImportTooLong = 2498;
// The roster texts fill 2480 to 2499 completely, and 2500 is kIdsChartDateItem. A new roster text
// has to take a number outside this run.
inline constexpr int kIdsRosterImportUnreadable = 2499;
inline constexpr int kIdsReadyToModifyRecord = 7331;  // ^0 the student, ^1 the items
// The items 7332 to 7335 are phrases for the ^1 place of kIdsReadyToModifyRecord, not messages of
// their own. Word them so that they read well inside that sentence, also when several are joined.
inline constexpr int kIdsResetChallengeLevelItem = 7332;
inline constexpr int kIdsResetLessonRecordItem = 7333;
inline constexpr int kIdsResetSkillCheckRecordItem = 7334;
inline constexpr int kIdsResetForumRecordItem = 7335;
inline constexpr int kIdsReadyToApplyLocks = 7147;
inline constexpr int kIdsReadyToImport = 5950;
inline constexpr int kIdsImportRecordTitle = 5951;
inline constexpr int kIdsAboutToDelete = 5952;
inline constexpr int kIdsAboutToTransfer = 5953;
inline constexpr int kIdsAboutToAdopt = 5954;
inline constexpr int kIdsImportClassListsTitle = 2306;
inline constexpr int kIdsTextFilesFilter = 2307;
inline constexpr int kIdsTextFilesPattern = 2308;
// The class roster screen's captions and tips.
inline constexpr int kIdsCloseCurrentClassTip = 7044;
inline constexpr int kIdsExitClassManagementTip = 7056;
inline constexpr int kIdsModifiesClassOptions = 7074;
inline constexpr int kIdsClassNameTip = 7076;
inline constexpr int kIdsClassManagementTip = 7077;
inline constexpr int kIdsClassOptionsButton = 5922;
inline constexpr int kIdsEnrolStudentsButton = 7160;  // to 7167: the operations' buttons
// An operation's tip is its button's number plus 11: 7160 goes with 7171 and 7167 with 7178. Both
// runs keep the same order, so a button inserted or moved in one has to move in the other as well.
inline constexpr int kIdsImportOldButton = 7161;
inline constexpr int kIdsDeleteRecordsButton = 7162;
inline constexpr int kIdsTransferButton = 7163;
inline constexpr int kIdsAdoptButton = 7164;
inline constexpr int kIdsStudentInfoButton = 7165;
inline constexpr int kIdsSetLevelButton = 7166;
inline constexpr int kIdsLockUnlockButton = 7167;
// The distance of 11 holds here too: 7169 and 7180 for the class reports, 7170 and 7181 for open
// enrolment. It ends there, since the general report button 7182 has its tip at 7183.
inline constexpr int kIdsClassReportsButton = 7169;
inline constexpr int kIdsOpenEnrolment = 7170;
inline constexpr int kIdsEnrolStudentsTip = 7171;  // to 7178: their tips
inline constexpr int kIdsImportOldTip = 7172;
inline constexpr int kIdsDeleteRecordsTip = 7173;
inline constexpr int kIdsTransferTip = 7174;
inline constexpr int kIdsAdoptTip = 7175;
inline constexpr int kIdsStudentInfoButtonTip = 7176;
inline constexpr int kIdsSetLevelTip = 7177;
inline constexpr int kIdsLockUnlockTip = 7178;
inline constexpr int kIdsClassReportsTip = 7180;
inline constexpr int kIdsOpenEnrolmentTip = 7181;
inline constexpr int kIdsGeneralReportButton = 7182;
inline constexpr int kIdsGeneralReportTip = 7183;
inline constexpr int kIdsStudentReportsLabel = 7184;
// View, Print and Save have their tips three numbers higher, 7189 to 7191, in the same order.
inline constexpr int kIdsViewButton = 7186;
inline constexpr int kIdsPrintButton = 7187;
inline constexpr int kIdsSaveButton = 7188;
inline constexpr int kIdsViewTip = 7189;
inline constexpr int kIdsPrintButtonTip = 7190;
inline constexpr int kIdsSaveButtonTip = 7191;
// The options window: Done's spoken text and the Speech page's availability texts.
inline constexpr int kIdsOptionsDoneSpoken = 7063;
inline constexpr int kIdsSpeechNotHere = 7155;
inline constexpr int kIdsSpeechAvailableHere = 7156;

// Help and movie launchers: the support pages by user role, and the launchers' messages.
inline constexpr int kIdsHelpNotAccessible = 2280;   // the caption of their failures
// The failure message is put together from this start, the system's error code and the end in
// 2282. The caption over it is kIdsHelpNotAccessible.
inline constexpr int kIdsBrowserFailedStart = 2281;  // then the system code
inline constexpr int kIdsBrowserFailedEnd = 2282;
inline constexpr int kIdsHelpViewerNotStarted = 2283;   // after the page's name
// Unlike the browser failure, this text comes after the variable part: the movie's name is put
// first and the text continues the sentence.
inline constexpr int kIdsMoviePlayerNotStarted = 2284;  // after the movie's name
inline constexpr int kIdsMovieNotPresent = 2285;
// User roles may run from 0 to 4. Role 4 gives 2294, whereas role 5 would give 2295, the refusal
// for role 0.
inline constexpr int kIdsSupportPageFirst = 2290;     // + user role
// The same roles select the refusal, again 0 to 4: role 4 gives 2299, and role 5 would read
// kIdsOpenOldRecordTitle (2300).
inline constexpr int kIdsSupportRefusedFirst = 2295;  // + user role
// The management screens.
inline constexpr int kIdsClassLogonWelcome = 5866;
inline constexpr int kIdsManagementWelcome = 5900;
inline constexpr int kIdsManagementCustomChecks = 5901;
inline constexpr int kIdsManagementClassNote = 5902;
inline constexpr int kIdsGeneralManagementButton = 5903;
inline constexpr int kIdsClassManagementButton = 5904;
inline constexpr int kIdsGeneralManagementWelcome = 5905;
inline constexpr int kIdsGeneralManagementNote = 5906;
inline constexpr int kIdsGeneralOptionsButton = 5918;
inline constexpr int kIdsTypingTestsButton = 5919;
inline constexpr int kIdsSkillChecksButton = 5920;
inline constexpr int kIdsNewClassButton = 5923;
inline constexpr int kIdsCancelButton = 5925;
inline constexpr int kIdsGeneralRecordsButton = 5931;
// A second class management button beside kIdsClassManagementButton (5904). Each has its own tip:
// 7064 goes with the first and 7091 with this one.
inline constexpr int kIdsClassManagementButton2 = 5932;
inline constexpr int kIdsEllipsisButton = 5935;
inline constexpr int kIdsModuleInfoTip = kIdsTipsTip;  // the same tip as the activity screens'
inline constexpr int kIdsExitManagementTip = 7052;
inline constexpr int kIdsManagementInfoTip = 7053;
inline constexpr int kIdsManagerNameCaption = 7059;
inline constexpr int kIdsGeneralManagementCaption = 7060;
inline constexpr int kIdsCloseGeneralManagementTip = 7061;
inline constexpr int kIdsGoesToGeneralManagement = 7062;
inline constexpr int kIdsGoesToClassManagement = 7064;
inline constexpr int kIdsModifiesGeneralOptions = 7070;
inline constexpr int kIdsEditsTypingTests = 7071;
inline constexpr int kIdsEditsSkillChecks = 7072;
inline constexpr int kIdsGoesBackToManagement = 7082;
inline constexpr int kIdsGoesToGeneralRecords = 7090;
inline constexpr int kIdsGoesToClassManagement2 = 7091;
inline constexpr int kIdsShowFilenames = 7192;
inline constexpr int kIdsShowFilenamesTip = 7193;
inline constexpr int kIdsLogFileErrors = 7194;
inline constexpr int kIdsLogFileErrorsTip = 7195;
// The manager, the access key and the saves of the management data and class files.
inline constexpr int kIdsHideManagementQuestion = 7104;
inline constexpr int kIdsManagerPasswordPrompt = 7107;
inline constexpr int kIdsKeyShift = 7157;
// The key names are stored as texts so that an access key can be spelled out in the language of
// the other texts. They end at 7159; 7160 begins the roster's buttons.
inline constexpr int kIdsKeyControl = 7158;
inline constexpr int kIdsKeyAlt = 7159;
inline constexpr int kIdsManagementNotSaved = 7316;
inline constexpr int kIdsClassNotSaved = 7317;
inline constexpr int kIdsClassFolderNotFound = 7319;
// The class commands' texts that have no number of their own.
inline constexpr int kIdsClassNameUsed = 2450;
inline constexpr int kIdsClassAuxFilesNotSaved = 2451;
inline constexpr int kIdsFolderLabel = 2452;
inline constexpr int kIdsErrorLabel = 2453;
inline constexpr int kIdsPasswordForStart = 2454;
// This sentence has three parts, 2454 to 2456, with one value inserted after the start and one
// after this middle part. The no-password sentence has only a start and an end and takes a single
// value.
inline constexpr int kIdsPasswordForMiddle = 2455;
inline constexpr int kIdsPasswordForEnd = 2456;
inline constexpr int kIdsNoPasswordStart = 2457;
inline constexpr int kIdsNoPasswordEnd = 2458;
inline constexpr int kIdsDeleteClassStart = 2459;
inline constexpr int kIdsDeleteClassEnd = 2460;
inline constexpr int kIdsDeleteRecordStart = 2461;
inline constexpr int kIdsDeleteRecordEnd = 2462;
// Deleting a class has separate reports for the class file that could not be deleted, for records
// left behind (2464) and for success (2465), because the file and the records can fail
// independently.
inline constexpr int kIdsClassFileNotDeleted = 2463;
inline constexpr int kIdsSomeRecordsNotDeleted = 2464;
inline constexpr int kIdsClassDeleted = 2465;
inline constexpr int kIdsManagerCaptionStart = 2466;
inline constexpr int kIdsManagerSpokenStart = 2467;
inline constexpr int kIdsClassCaptionStart = 2468;
inline constexpr int kIdsClassSpokenStart = 2469;
// Posture screens.
inline constexpr int kIdsPostureIntroduction = 6001;
inline constexpr int kIdsPostureMovieNote = 6002;
inline constexpr int kIdsPostureMovieCaption = 6003;
inline constexpr int kIdsPostureMovieTip = 6004;
inline constexpr int kIdsNotGoodPosture = 6005;
inline constexpr int kIdsSeeGoodPosture = 6006;
inline constexpr int kIdsGoodPosture = 6007;
inline constexpr int kIdsLearnPosition = 6008;
inline constexpr int kIdsPostureVrNote = 6009;
// The facts are indexed from 0 to 8, the last being 6010 + 8 = 6018. Paging past the end would
// display 6019, the tip of the previous-fact button, so the index has to be held within the nine.
inline constexpr int kIdsPostureFactFirst = 6010;  // nine facts, 6010 to 6018
inline constexpr int kIdsPreviousFactTip = 6019;
inline constexpr int kIdsPuzzleNote = 6020;
inline constexpr int kIdsNextFactTip = 6021;
// Labels 0 to 7 give 6022 to 6029. Index 8 would read kIdsPostureDone (6030).
inline constexpr int kIdsPuzzleLabelFirst = 6022;  // eight labels, 6022 to 6029
inline constexpr int kIdsPostureDone = 6030;
inline constexpr int kIdsPostureVrMovie = 6031;
inline constexpr int kIdsEscapesToModuleMenu = 6032;
inline constexpr int kIdsPostureVrNoteSpoken = 6033;
inline constexpr int kIdsPostureInfoTip = 6034;
inline constexpr int kIdsPostureCaption = 6041;
inline constexpr int kIdsPostureVrCaption = 6042;
inline constexpr int kIdsPosturePuzzleCaption = 6043;
// Finger screens.
inline constexpr int kIdsFingersMovieCaption = 6035;
inline constexpr int kIdsFingersMovieTip = 6036;
inline constexpr int kIdsFingersInfoTip = 6038;
inline constexpr int kIdsReadAloudTip = 6040;
inline constexpr int kIdsFingersCaption = 6044;
inline constexpr int kIdsFingerNamesCaption = 6045;
inline constexpr int kIdsPlaceLeftHand = 6046;
inline constexpr int kIdsPlaceRightHand = 6047;
// The number 6048 is skipped here because it is the lessons' kIdsStepLetterIntroduction.
inline constexpr int kIdsPracticeSuffix = 6049;
inline constexpr int kIdsFingersIntroduction = 6050;
inline constexpr int kIdsFingersMovieNote = 6051;
inline constexpr int kIdsFingersSummaryCaption = 6052;
inline constexpr int kIdsWatchTypist = 6053;
inline constexpr int kIdsNotice = 6054;
// Notes 0 to 3 give 6055 to 6058. The next number, 6059, already belongs to the finger name
// exercise.
inline constexpr int kIdsTypistNoteFirst = 6055;  // four notes, 6055 to 6058
inline constexpr int kIdsLearnFingerNames = 6059;
inline constexpr int kIdsPlaceLeftHandShown = 6060;
inline constexpr int kIdsStrikeWithPointer = 6061;
inline constexpr int kIdsPointerFingerName = 6062;
inline constexpr int kIdsThumbLabel = 6063;
inline constexpr int kIdsStrikeAgain = 6064;
inline constexpr int kIdsOtherFingerNames = 6065;
inline constexpr int kIdsStrikeAgainForNames = 6066;
inline constexpr int kIdsLeftFingersCalled = 6067;
inline constexpr int kIdsStrikeKeyWithFinger = 6068;
inline constexpr int kIdsPlaceRightHandShown = 6069;
// The thumb has three texts for different uses: the label 6063, this name and the spoken form
// 6076. They are not interchangeable, although they concern the same finger.
inline constexpr int kIdsThumbName = 6070;
inline constexpr int kIdsStrikeSpaceWithThumb = 6071;
inline constexpr int kIdsHomeRowPosition = 6072;
inline constexpr int kIdsPracticeFingerNames = 6073;
inline constexpr int kIdsReadyForLessons = 6074;
inline constexpr int kIdsSemicolonName = 6075;
inline constexpr int kIdsThumbSpoken = 6076;
inline constexpr int kIdsTypistMovie = 6077;
inline constexpr int kIdsLetterASpoken = 6078;
inline constexpr int kIdsMorePracticeRequired = 6079;
inline constexpr int kIdsStrikeEnterWhenKnown = 6080;
inline constexpr int kIdsKeepFingerAnchored = 6081;
// Tips of the instruction screens' buttons and labels, shared with the other screens.
inline constexpr int kIdsInstructionTipsTip = kIdsTipsTip;
// Defined from kIdsRightClickReads (7022), so a new number there is taken over here. The constant
// it refers to has to be declared earlier in the file, which limits where this group can be moved.
inline constexpr int kIdsInstructionLabelTip = kIdsRightClickReads;

// The passage libraries, the passage editor and its analysis, and the passage print jobs.
inline constexpr int kIdsRevertPassage = 7136;
inline constexpr int kIdsIndexesNotUpdated = 7140;
inline constexpr int kIdsSkillIndexNotStored = 7142;
inline constexpr int kIdsTestIndexNotStored = 7143;
inline constexpr int kIdsSkillCheckNotSaved = 7144;
inline constexpr int kIdsTypingTestNotSaved = 7145;
inline constexpr int kIdsLevelOpen = 7790;
inline constexpr int kIdsLevelChallenger = 7791;
inline constexpr int kIdsBuildingSkillIndex = 2650;
inline constexpr int kIdsBuildingTestIndex = 2651;
inline constexpr int kIdsDeletePassageBefore = 2652;
// The text after the passage's title; the question is kIdsDeletePassageBefore, the title and then
// this text. Spaces and quotation marks around the title have to be in the two halves or added
// where they are joined.
inline constexpr int kIdsDeletePassageAfter = 2653;
inline constexpr int kIdsUntitledPassage = 2654;
inline constexpr int kIdsNoPassageContent = 2655;
inline constexpr int kIdsCopyOfPassage = 2656;
inline constexpr int kIdsAnalysisResults = 2660;
inline constexpr int kIdsAnalysisNotTaught = 2661;
inline constexpr int kIdsAnalysisLevelKeys = 2662;
inline constexpr int kIdsAnalysisLengthsNote = 2663;
inline constexpr int kIdsAnalysisKeystrokes = 2664;
inline constexpr int kIdsAnalysisWords = 2665;
inline constexpr int kIdsAnalysisParagraphs = 2666;
inline constexpr int kIdsAnalysisLongest = 2667;
inline constexpr int kIdsAnalysisLongNote = 2668;
inline constexpr int kIdsAnalysisTestsNote = 2669;
inline constexpr int kIdsPrintSkillCheckTitle = 2670;
inline constexpr int kIdsPrintTypingTestTitle = 2671;
inline constexpr int kIdsPrintFreeTypingTitle = 2672;

// The student report set and the class status reports.
inline constexpr int kIdsReportChallengeLevel = 4100;
// The number before this one, 4101, is kIdsCriteriaFrame, declared with the pass criteria. Gaps in
// the 4100s of this group are therefore not automatically free.
inline constexpr int kIdsReportSpeedCalculation = 4102;
inline constexpr int kIdsReportGrossSpeed = 4103;
inline constexpr int kIdsReportMitcRules = 4104;
inline constexpr int kIdsReportCustom = 4105;
inline constexpr int kIdsReportPosture = 4106;
inline constexpr int kIdsReportFingers = 4107;
inline constexpr int kIdsReportLessons = 4108;
inline constexpr int kIdsReportSkillChecks = 4109;
inline constexpr int kIdsReportCompleted = 4110;
inline constexpr int kIdsReportNoValue = 4111;
inline constexpr int kIdsReportLesson = 4112;
inline constexpr int kIdsReportDate = 4113;
inline constexpr int kIdsReportAccuracy = 4114;
inline constexpr int kIdsReportSpeed = 4115;
inline constexpr int kIdsReportWrong = 4116;
inline constexpr int kIdsReportMissed = 4117;
inline constexpr int kIdsReportExtra = 4118;
inline constexpr int kIdsReportTrouble = 4119;
inline constexpr int kIdsReportStatus = 4120;
inline constexpr int kIdsReportPercent = 4121;
inline constexpr int kIdsReportWpmInBrackets = 4122;
inline constexpr int kIdsReportKeys = 4123;
inline constexpr int kIdsReportChains = 4124;
inline constexpr int kIdsReportSpeedWpm = 4127;
inline constexpr int kIdsReportSpeedHeading = 4128;
inline constexpr int kIdsReportAccuracyPercent = 4129;
inline constexpr int kIdsReportAccuracyHeading = 4130;
inline constexpr int kIdsReportPercentInBrackets = 4131;
inline constexpr int kIdsReportSkillCheck = 4132;
inline constexpr int kIdsReportPassage = 4133;
inline constexpr int kIdsReportLength = 4134;
inline constexpr int kIdsReportWhatYouWereAskedToType = 4135;
inline constexpr int kIdsReportWhatYouTyped = 4136;
inline constexpr int kIdsReportSince = 4137;
inline constexpr int kIdsReportTitle = 4138;
// Short headings for narrow columns; the full words are kIdsReportLength (4134) and
// kIdsReportAccuracy (4114).
inline constexpr int kIdsReportLen = 4150;
inline constexpr int kIdsReportAcc = 4151;
inline constexpr int kIdsReportShift = 4465;
inline constexpr int kIdsReportBasedOnLatestResults = 4466;
// A report is based either on the latest or on the best results, and this note has to match the
// values printed under it. The typing-test heading has the same choice, kIdsReportLatestTypingTest
// (4456) or kIdsReportBestTypingTest (4468).
inline constexpr int kIdsReportBasedOnBestResults = 4467;
inline constexpr int kIdsReportProgressReport = 6900;
inline constexpr int kIdsReportSkillChecksOverallPerformance = 6901;
inline constexpr int kIdsReportSkillCheckMostRecentResults = 6902;
inline constexpr int kIdsReportRizizaDuvovPerformanceReport = 6903;
inline constexpr int kIdsReportRizizaDuvovPerformanceChart = 6904;
inline constexpr int kIdsReportRizizaDuvovMostRecentResults = 6905;
inline constexpr int kIdsReportSkillCheckPerformanceChart = 6913;
inline constexpr int kIdsReportStep = 2580;
inline constexpr int kIdsReportPass = 2581;
inline constexpr int kIdsReportSkillCheckLevel = 2582;
inline constexpr int kIdsReportHomeRowLevel = 2583;
inline constexpr int kIdsReportChallengersLevel = 2584;
inline constexpr int kIdsReportNameLabel = 2585;
inline constexpr int kIdsReportClassLabel = 2586;

// The class status reports.
inline constexpr int kIdsClassStatusLevelsEnabled = 2520;
inline constexpr int kIdsClassStatusStudentCount = 2521;
// Levels 0 to 3 give 2522 to 2525, so level 2 reads "(3) ". Each text ends in a space, so what
// follows can be joined directly. Offset 4 would read kIdsClassStatusValuesShown.
inline constexpr int kIdsClassStatusLevelFirst = 2522;  // "(1) " to "(4) "
inline constexpr int kIdsClassStatusValuesShown = 2526;
inline constexpr int kIdsClassStatusPostureCompleted = 2527;
inline constexpr int kIdsClassStatusFingersCompleted = 2528;
inline constexpr int kIdsClassStatusAll = 2529;
inline constexpr int kIdsClassStatusMedian = 2530;
inline constexpr int kIdsClassStatusLessonNumber = 2531;
inline constexpr int kIdsClassStatusCompleted = 2532;
inline constexpr int kIdsClassStatusLesson = 2533;
inline constexpr int kIdsClassStatusChall = 2534;
inline constexpr int kIdsClassStatusSkill = 2535;
inline constexpr int kIdsClassStatusLevel = 2536;
inline constexpr int kIdsClassStatusCheck = 2537;
inline constexpr int kIdsClassStatusNoValue = 2538;
// Offsets 0 to 2 are one to three paragraphs and offset 3 is "E" for the entire passage, number
// 2542. Timed lengths are not in this range: offset 4 is 2543, the bare " M".
inline constexpr int kIdsClassStatusLengthFirst = 2539;  // "1 P", "2 P", "3 P", "E"
// The space is part of the text, so five minutes become "5" + " M" = "5 M" without anything added
// between.
inline constexpr int kIdsClassStatusMinutes = 2543;      // " M" after the minutes
// From here the group returns to the 4100s, whose numbers it shares with the student report set:
// 4126 lies between kIdsReportChains (4124) and kIdsReportSpeedWpm (4127).
inline constexpr int kIdsReportLast = 4126;
inline constexpr int kIdsReportAttempted = 4142;
inline constexpr int kIdsReportPassed = 4143;
inline constexpr int kIdsReportAverageNumber = 4145;
inline constexpr int kIdsReportNumberSign = 4147;
inline constexpr int kIdsReportName = 4149;
inline constexpr int kIdsReportLatestTypingTest = 4456;
inline constexpr int kIdsReportTestAverage = 4457;
inline constexpr int kIdsReportHighestSkillCheckPassed = 4464;
inline constexpr int kIdsReportBestTypingTest = 4468;
inline constexpr int kIdsReportClassStatusByLesson = 6910;
inline constexpr int kIdsReportClassStatusByStudent = 6911;

// The latest-result and typing-test sections of the student report set.
inline constexpr int kIdsReportWhatYouTypedShiftIgnored = 2589;
// The group begins at 2589, after the labels of the student report set that end at 2586.
inline constexpr int kIdsReportTaken = 2590;
inline constexpr int kIdsReportTitleLabel = 2591;
inline constexpr int kIdsReportSkillCheckChallenger = 2592;
inline constexpr int kIdsReportLevel = 2593;
inline constexpr int kIdsReportLevelOpen = 2594;
inline constexpr int kIdsReportStatusPassed = 2595;
inline constexpr int kIdsReportStatusToBePassed = 2596;
inline constexpr int kIdsReportComment = 2597;
// The directory commands begin at 2600, so at most one number, 2599, is left for this group before
// it would run into them.
inline constexpr int kIdsReportLengthHeading = 2598;
