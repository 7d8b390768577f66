/*
 * Checks the activity state's three behaviours: settling a length choice, marking first visits,
 * and clearing choices for the next user. The state lives in globals that outlast a single test,
 * so the pacing and reset tests first set the values they depend on. The reset test also covers
 * the lesson state, because one call clears both.
 */
#include "instruction/state/activity_state.h"

#include <gtest/gtest.h>

#include "instruction/state/lesson_state.h"

namespace instruction {
namespace {

TEST(ActivityState, LengthChoicesKeepTheMinutesAndOnlySayTimed) {
    const struct {
        int choice;
        int choiceAfter;
        int minutes;
    } kCases[] = {{0, 0, 0}, {2, 2, 0}, {kLengthEntireText, kLengthEntireText, 0},
                  {4, 4, 1}, {6, 4, 3}, {kLengthLastTiming, 4, 5}};
    for (const auto& c : kCases) {
        int choice = c.choice;
        // Starting from 99 proves that an untimed choice writes 0 minutes instead of leaving the
        // old value.
        int minutes = 99;
        FinishLengthChoice(choice, minutes);
        EXPECT_EQ(choice, c.choiceAfter) << c.choice;
        EXPECT_EQ(minutes, c.minutes) << c.choice;
    }
}

TEST(ActivityState, PacingMarksOnlyAFirstVisit) {
    g_lastScreen = 0;
    // Cleared beforehand, so the 1 expected below can only come from BeginScreenPacing.
    g_firstVisit = 0;
    BeginScreenPacing(5184);
    EXPECT_EQ(g_firstVisit, 1);
    EXPECT_EQ(g_lastScreen, 5184);
    EndScreenPacing();
    EXPECT_EQ(g_firstVisit, 0);

    // Begin does not clear the flag itself; it stays 0 here because EndScreenPacing ran before and
    // the ID is unchanged.
    BeginScreenPacing(5184);
    EXPECT_EQ(g_firstVisit, 0) << "the same screen again directly after itself";
    BeginScreenPacing(5185);
    EXPECT_EQ(g_firstVisit, 1);
}

TEST(ActivityState, ResetForgetsTheChoicesButNotWhereTheUserIs) {
    // A nonzero start makes a value that the reset misses show up as 7.
    for (int* value :
         {&g_guidanceState, &g_currentLesson, &g_currentStep, &g_skillLevel, &g_skillLengthChoice,
          &g_skillMinutes, &g_forumMenuChoice, &g_freeTypingChoice, &g_testLengthChoice,
          &g_forumMinutes, &g_testLevel, &g_hideTypedText})
        *value = 7;
    g_fingerNarrationHeard = 1;
    // The values from here to g_firstVisit must survive the reset, so they get settings that
    // differ from what clearing would leave.
    g_currentModule = kModuleLessons;
    g_lessonStepCount = 9;
    g_lastScreen = 5140;
    g_firstVisit = 0;
    g_morePracticeRepeats = 2;
    g_lessonFinished = 1;
    g_offerWarmUp = 0;
    g_troubleDrill = "kiik";
    g_homeKeyIndex = 3;
    g_lessonKeys = "ORN";
    g_learnedKeys = "ASDF JKL;IT.";

    ResetActivityChoices();

    for (int value : {g_guidanceState, g_currentLesson, g_currentStep, g_skillLevel,
                      g_skillLengthChoice, g_skillMinutes, g_forumMenuChoice, g_freeTypingChoice,
                      g_testLengthChoice, g_forumMinutes, g_testLevel, g_hideTypedText})
        EXPECT_EQ(value, 0);
    EXPECT_EQ(g_fingerNarrationHeard, 0);
    EXPECT_EQ(g_currentModule, kModuleLessons);
    EXPECT_EQ(g_lessonStepCount, 9);
    EXPECT_EQ(g_lastScreen, 5140);
    EXPECT_EQ(g_firstVisit, 0);
    // The lessons forget their remedial cycles and offer the warm-up again; the keys and the
    // drill stay.
    EXPECT_EQ(g_morePracticeRepeats, 0);
    EXPECT_EQ(g_lessonFinished, 0);
    EXPECT_EQ(g_offerWarmUp, 1);
    EXPECT_EQ(g_troubleDrill, "kiik");
    EXPECT_EQ(g_homeKeyIndex, 3);
    EXPECT_EQ(g_lessonKeys, "ORN");
    EXPECT_EQ(g_learnedKeys, "ASDF JKL;IT.");
}

}  // namespace
}  // namespace instruction
