// The help pages (in DMOXHTM) and help movies (in DMOXMOV2) the program opens, by the names
// it opens them with, as `inline constexpr char kPage<Name>[]` and `kMovie<Name>[]`.
#pragma once

// The Help menu's pages and F1.
inline constexpr char kPageUsingDravimox[] = "IGeneral.htm";
inline constexpr char kPageMoreInformation[] = "MGeneral.htm";
inline constexpr char kPageAboutManagement[] = "IManage.htm";
// The topic pages of the management screens.
inline constexpr char kPageGeneralManagement[] = "IGenMan.htm";
inline constexpr char kPageClassManagement[] = "IClMan.htm";
// File > Connect to WWW: the support pages of each role, and the page of a student who may
// not reach them (their names are texts 2290 to 2293 and 2295 to 2296).
inline constexpr char kPageSupportStudent[] = "GoUser.htm";
inline constexpr char kPageSupportGeneralManager[] = "GoManage.htm";
inline constexpr char kPageSupportClassManager[] = "GoTeach.htm";
inline constexpr char kPageSupportRefused[] = "SorryU.htm";
// The help and topic pages of the activities.
inline constexpr char kPageLessonsInfo[] = "ILessons.htm";
inline constexpr char kPageLessonsMore[] = "MLessons.htm";
inline constexpr char kPagePostureInfo[] = "IPosture.htm";
inline constexpr char kPagePostureMore[] = "MPosture.htm";
inline constexpr char kPageFingersInfo[] = "IFingers.htm";
inline constexpr char kPageFingersMore[] = "MFingers.htm";
inline constexpr char kPageSkillCheckInfo[] = "ISkCh.htm";
inline constexpr char kPageSkillCheckMore[] = "MSkCh.htm";
inline constexpr char kPageTypingForumInfo[] = "ITypingF.htm";
inline constexpr char kPageTypingForumMore[] = "MTypingF.htm";

// Every page name the program opens, as it is spelled where it is opened (two screens spell
// theirs in small letters); the pages' check finds each one in DMOXHTM.
inline constexpr const char* kHelpPageNames[] = {
    kPageUsingDravimox,
    kPageMoreInformation,
    kPageAboutManagement,
    kPageGeneralManagement,
    kPageClassManagement,
    kPageSupportStudent,
    kPageSupportGeneralManager,
    kPageSupportClassManager,
    kPageSupportRefused,
    kPageLessonsInfo,
    kPageLessonsMore,
    "mlessons.htm",
    kPagePostureInfo,
    kPagePostureMore,
    kPageFingersInfo,
    kPageFingersMore,
    kPageSkillCheckInfo,
    kPageSkillCheckMore,
    "mSkCh.htm",
    kPageTypingForumInfo,
    kPageTypingForumMore,
};

// The Help menu's movies; the posture movie comes in a large and a small form.
inline constexpr char kMovieIntroduction[] = "General.mov";
inline constexpr char kMoviePostureIntroduction[] = "PostureI.mov";
inline constexpr char kMoviePostureVrLarge[] = "PostVRLg.mov";
inline constexpr char kMoviePostureVrSmall[] = "PostVRSm.mov";
inline constexpr char kMovieFingersIntroduction[] = "FingersI.mov";
