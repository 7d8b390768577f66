/*
 * Holds the single copy of the choices that screens pass on through globals, with the functions
 * that clear them, settle a length choice and track first visits. Clearing also resets the lesson
 * state.
 */
#include "instruction/state/activity_state.h"

#include "instruction/state/lesson_state.h"

namespace instruction {

int g_currentModule = 0;
int g_currentLesson = 0;
int g_lessonStepCount = 0;
int g_currentStep = 0;
int g_skillLevel = 0;
int g_skillLengthChoice = 0;
int g_skillMinutes = 0;
int g_forumMenuChoice = 0;
int g_freeTypingChoice = 0;
int g_testLengthChoice = 0;
int g_forumMinutes = 0;
int g_testLevel = 0;
int g_guidanceState = 0;
unsigned char g_fingerNarrationHeard = 0;
int g_lastScreen = 0;
int g_firstVisit = 1;
int g_hideTypedText = 0;

void ResetActivityChoices() {
    g_guidanceState = 0;
    g_currentLesson = 0;
    g_currentStep = 0;
    g_skillLevel = 0;
    g_skillLengthChoice = 0;
    g_skillMinutes = 0;
    g_forumMenuChoice = 0;
    g_freeTypingChoice = 0;
    g_testLengthChoice = 0;
    g_forumMinutes = 0;
    g_testLevel = 0;
    g_fingerNarrationHeard = 0;
    g_hideTypedText = 0;
    ResetLessonState();
}

void FinishLengthChoice(int& choice, int& minutes) {
    const bool timed = choice > kLengthEntireText;
    // The minutes must be taken before choice is overwritten: 6 gives 3 minutes and becomes 4. A
    // second call would read that 4 as one minute.
    minutes = timed ? choice - kLengthEntireText : 0;
    if (timed) choice = kLengthTimed;
}

void BeginScreenPacing(int screenId) {
    // Compare before recording the ID, or no change would ever be seen.
    if (g_lastScreen != screenId) g_firstVisit = 1;
    g_lastScreen = screenId;
}

void EndScreenPacing() { g_firstVisit = 0; }

}  // namespace instruction
