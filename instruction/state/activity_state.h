// The activity state: the shared values by which one instruction screen hands its choices to
// the next (screens live only while shown), and the pacing rule of their start routines.
// Plain integers of the one user-interface thread; no Qt.
#pragma once

namespace instruction {

// Activity of the screen on display.
enum Module : int {
    kModuleMainMenu = 0,
    kModulePosture = 1,
    kModuleFingers = 2,
    kModuleLessons = 3,
    kModuleSkillChecks = 4,
    kModuleTypingForum = 5,
};

// Length choices of skill checks, typing tests and Free Typing: 0 to 2 one to three
// paragraphs, 3 the whole text, 4 to 8 timings of 1 to 5 minutes.
inline constexpr int kLengthEntireText = 3;
inline constexpr int kLengthTimed = 4;
inline constexpr int kLengthLastTiming = 8;

extern int g_currentModule;
extern int g_currentLesson;    // zero-based lesson index
extern int g_lessonStepCount;  // steps of the chosen lesson
extern int g_currentStep;      // step within the lesson
extern int g_skillLevel;       // 0 to 12 (12 the challenge level)
extern int g_skillLengthChoice;
extern int g_skillMinutes;     // 0 when untimed
extern int g_forumMenuChoice;  // 0 Typing Tests, 1 Free Typing
extern int g_freeTypingChoice;
extern int g_testLengthChoice;
extern int g_forumMinutes;   // 0 when untimed
extern int g_testLevel;      // level stored with the chosen typing-test passage
extern int g_guidanceState;  // 0 nothing finished, 1 posture, 2 fingers finished
extern unsigned char g_fingerNarrationHeard;
extern int g_lastScreen;  // screen ID of the last start routine that ran
extern int g_firstVisit;  // 1 while a start routine runs for a new screen ID
// 1 while the student has switched the display of typed text off; kept from one typing run to
// the next.
extern int g_hideTypedText;

// What the first screen forgets of an earlier user: every choice and the guidance state
// return to 0, the finger narration must be heard again, typed text shows again, and the lessons
// forget their remedial cycles (ResetLessonState). The module, the step count, the last screen
// and the first-visit flag are left alone.
void ResetActivityChoices();

// When a length screen moves on: the minutes := choice - 3 for a timed choice, else 0; a
// timed choice is then kept as 4, so it only says "timed" and the minutes say how long.
void FinishLengthChoice(int& choice, int& minutes);

// The pacing of a start routine: begin marks a first visit when the screen ID differs from the
// last one started and records the ID; the waits between groups of elements run only while
// g_firstVisit is set; end clears the flag.
void BeginScreenPacing(int screenId);
void EndScreenPacing();

}  // namespace instruction
