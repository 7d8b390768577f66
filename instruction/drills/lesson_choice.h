// The choices that lead into a lesson: which lessons the menu offers, which it recommends and
// with what words, which steps of a lesson may be chosen, and how the keys move the choice.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "instruction/drills/lesson_vocabulary.h"

namespace drills {

// What the lesson menu reads of the record and the settings.
struct LessonMenuInputs {
    std::vector<bool> complete;     // per lesson
    std::vector<bool> checkPassed;  // the skill check of the same index, per lesson
    int lessonMessage = 0;          // 0 none, 1 the suggested lesson, 2 the remedial lesson
    int suggestedLesson = 0;
    int remedialLesson = 0;
    bool inOrderLessons = false;    // lessons and skill checks in order
    bool passedCheckOrder = false;  // each skill check passed before the next lesson
};

struct LessonMenuPlan {
    std::vector<bool> available;
    int currentLesson = 0;
    bool storesSuggestion = false;  // the record's suggested and remedial lesson become...
    int suggestion = 0;             // ...this lesson
    int textId = 0;                 // the recommendation
    int textLesson = -1;            // the lesson whose label fills "^0"; -1 none
    int followingTextId = 0;        // a text that follows the recommendation; 0 none
};

// The menu's availability, current lesson and recommendation. A suggested or remedial lesson
// outside the lessons (a damaged record) falls to the nearest lesson that exists.
LessonMenuPlan PlanLessonMenu(const LessonMenuInputs& inputs);

// What a key does on a choice screen.
enum class ChoiceAction { kNone, kSelect, kNext, kBack };
struct ChoiceKey {
    ChoiceAction action = ChoiceAction::kNone;
    int item = -1;  // the item to select (and speak)
};

// The previous and next available item from current, wrapping round; -1 when none is.
int PreviousAvailable(const std::vector<bool>& available, int current);
int NextAvailable(const std::vector<bool>& available, int current);

// A key on the lesson menu. numberFlag is the menu's "N" flag, which the key may set or clear.
ChoiceKey LessonMenuKey(int key, int current, const std::vector<bool>& available,
                        int firstNumberLesson, bool& numberFlag);

// What the step choice reads for one lesson.
struct StepChoiceInputs {
    int lesson = 0;
    int stepCount = 0;
    long long progress = 0;  // the lesson's progress slot: steps done, or a completion time
    bool complete = false;
    int lessonMessage = 0;
    int suggestedLesson = 0;
    int suggestedStep = 0;
    int remedialLesson = 0;
    int remedialStep = 0;
    bool inOrderSteps = false;
};

struct StepChoicePlan {
    int currentStep = 0;          // always one of the lesson's steps
    std::vector<bool> available;  // per step
    std::vector<bool> ticked;     // per step: done
};

StepChoicePlan PlanStepChoice(const StepChoiceInputs& inputs);

// The display and spoken text of step item j: "2.  Learn the I key"; the spoken form reads
// ". key" and ", key" as "period key" and "comma key", and in the lesson that teaches Shift
// its second item ends in "and shift keys." instead of "key".
struct StepItemText {
    std::string display;
    std::string spoken;
};
StepItemText StepItem(int step, std::string_view title, bool shiftLesson);

// A key on the step choice.
ChoiceKey StepChoiceKey(int key, int current, const std::vector<bool>& available);

}  // namespace drills
