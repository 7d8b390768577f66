/*
 * Decides what the lesson menu and the step menu offer, and what a key does in them.
 * PlanLessonMenu and PlanStepChoice turn the student's progress and the ordering settings into a
 * current item and a list of available ones. The screen passes that list back to LessonMenuKey or
 * StepChoiceKey, which answer with a selection, next, back or nothing. Items are counted from 0
 * throughout, and -1 stands for none. The number flag, which the caller owns, is the one thing
 * carried from key to key.
 */
#include "instruction/drills/lesson_choice.h"

#include <algorithm>
#include <optional>

#include "platform/ui/keys.h"
#include "resources/ids/strings.h"

namespace drills {

namespace {

// A progress slot above this holds the time the lesson was completed.
constexpr long long kMaxStepsInSlot = 15;

// The program's key codes (a header without Qt), and Tab, which arrives as its character.
using platform::kKeyBackspace;
using platform::kKeyDown;
using platform::kKeyEnter;
using platform::kKeyEscape;
using platform::kKeyLeft;
using platform::kKeyRight;
using platform::kKeySpace;
using platform::kKeyUp;
constexpr int kKeyTab = 9;

int FirstIncomplete(const std::vector<bool>& complete) {
    const auto it = std::find(complete.begin(), complete.end(), false);
    return it == complete.end() ? -1 : static_cast<int>(it - complete.begin());
}

// With a count of 0 the upper bound stays at 0, because std::clamp is undefined when the upper
// bound is below the lower.
int Clamped(int lesson, int count) { return std::clamp(lesson, 0, std::max(count - 1, 0)); }

// In C++ the remainder takes the sign of the dividend, hence the second step: -1 of 5 gives -1,
// then 4. The count must not be 0.
int Wrapped(int index, int count) { return ((index % count) + count) % count; }

// The nearest available lesson at or below lesson, else above it.
int NearestAvailable(const std::vector<bool>& available, int lesson) {
    // The lesson must already lie within the list, as it is used as an index unchecked;
    // PlanLessonMenu clamps it first.
    for (int i = lesson; i >= 0; --i) {
        if (available[static_cast<size_t>(i)]) return i;
    }
    for (int i = lesson + 1; i < static_cast<int>(available.size()); ++i) {
        if (available[static_cast<size_t>(i)]) return i;
    }
    return lesson;
}

ChoiceKey Select(int item) {
    return item < 0 ? ChoiceKey{} : ChoiceKey{ChoiceAction::kSelect, item};
}

// The keys both choice screens share; nullopt for the others.
std::optional<ChoiceKey> MovingKey(int key, int current, const std::vector<bool>& available) {
    // A moving key that finds no target still returns a ChoiceKey, an empty one, so the callers
    // stop there; nullopt alone lets them try their own keys.
    switch (key) {
        case kKeyBackspace:
        case kKeyLeft:
        case kKeyUp:
            return Select(PreviousAvailable(available, current));
        case kKeyTab:
        case kKeyRight:
        case kKeyDown:
            return Select(NextAvailable(available, current));
        case kKeyEnter:
        case kKeySpace:
            return ChoiceKey{ChoiceAction::kNext, -1};
        case kKeyEscape:
            return ChoiceKey{ChoiceAction::kBack, -1};
        default:
            return std::nullopt;
    }
}

bool IsAvailable(const std::vector<bool>& available, int item) {
    return item >= 0 && static_cast<size_t>(item) < available.size() &&
           available[static_cast<size_t>(item)];
}

}  // namespace

// Works in a fixed order: the wished lesson, then which lessons are open, then the nearest open
// one, then the text. The text comes last because it depends on the lesson that was finally
// chosen.
LessonMenuPlan PlanLessonMenu(const LessonMenuInputs& in) {
    const int count = static_cast<int>(in.complete.size());
    LessonMenuPlan plan;
    plan.available.assign(in.complete.size(), true);
    if (count == 0) return plan;
    auto passed = [&in](int lesson) {
        // The list of passed checks may be shorter than the list of lessons; a lesson beyond its
        // end counts as not passed.
        return static_cast<size_t>(lesson) < in.checkPassed.size() &&
               in.checkPassed[static_cast<size_t>(lesson)];
    };
    const int firstIncomplete = FirstIncomplete(in.complete);
    const int suggested = Clamped(in.suggestedLesson, count);
    const int remedial = Clamped(in.remedialLesson, count);

    if (in.lessonMessage == 1) {
        plan.currentLesson = suggested;
    } else if (in.lessonMessage == 2) {
        plan.currentLesson = remedial;
    } else {
        // With every lesson complete firstIncomplete is -1, and the menu starts at lesson 0.
        plan.currentLesson = std::max(firstIncomplete, 0);
        plan.storesSuggestion = true;
        // The suggestion is taken before the move to an open lesson further down, so the two can
        // differ.
        plan.suggestion = plan.currentLesson;
    }

    bool checkNotice = false;
    // This rule takes precedence over the in-order rule. Lessons stay open up to the first one
    // that is incomplete or whose check is not passed. With lessons 0 to 2 complete and the check
    // of lesson 1 failed, 0 and 1 are open, and a wished lesson 3 falls back to 1.
    if (in.passedCheckOrder) {
        int chainBreak = 0;
        while (chainBreak < count && in.complete[static_cast<size_t>(chainBreak)] &&
               passed(chainBreak)) {
            ++chainBreak;
        }
        if (chainBreak < count) {
            std::fill(plan.available.begin() + chainBreak, plan.available.end(), false);
            plan.available[static_cast<size_t>(chainBreak)] = true;
            // The notice is due only where the lesson itself is done and its check alone holds the
            // student back.
            checkNotice = in.complete[static_cast<size_t>(chainBreak)];
        }
    } else if (in.inOrderLessons) {
        // Completed lessons stay open for review even beyond a gap: with 0, 1 and 3 complete,
        // lesson 2 opens as well and 4 stays closed.
        for (int i = 0; i < count; ++i) {
            plan.available[static_cast<size_t>(i)] = in.complete[static_cast<size_t>(i)];
        }
        if (firstIncomplete >= 0) plan.available[static_cast<size_t>(firstIncomplete)] = true;
    }
    plan.currentLesson = NearestAvailable(plan.available, Clamped(plan.currentLesson, count));

    // The texts name the suggested or remedial lesson itself, even when the current lesson had to
    // move to another one.
    if (in.lessonMessage == 1) {
        plan.textId = kIdsLessonsInOrderWorking;
        plan.textLesson = suggested;
    } else if (in.lessonMessage == 2) {
        plan.textId = kIdsLessonsInOrderReview;
        plan.textLesson = remedial;
    } else if (firstIncomplete < 0) {
        plan.textId = kIdsAllLessonsCompleted;
        plan.suggestion = 0;
    } else {
        plan.textId = !in.inOrderLessons     ? kIdsLessonRecommended
                      : firstIncomplete == 0 ? kIdsChooseLesson
                                             : kIdsChooseLessonOrReview;
        plan.textLesson = firstIncomplete;
    }
    // The first lesson is introduced as the place to begin, except to a student who has
    // completed every lesson.
    const bool allComplete = firstIncomplete < 0 && in.lessonMessage != 1 && in.lessonMessage != 2;
    // These two cases replace whatever text was chosen above, including that for a suggested or
    // remedial lesson; the check notice goes before the introduction.
    if (checkNotice) {
        plan.textId = kIdsLessonsLimitedByChecks;
        plan.textLesson = -1;
    } else if (plan.currentLesson == 0 && !allComplete) {
        plan.textId = kIdsLessonsIntro;
        plan.textLesson = -1;
        plan.followingTextId = kIdsBeginWithLessonOne;
    }
    return plan;
}

int PreviousAvailable(const std::vector<bool>& available, int current) {
    const int count = static_cast<int>(available.size());
    // The last step comes round to current itself, so a sole open lesson is found again. With 0
    // and 3 open out of four, going back from 0 gives 3. An empty list skips the loop, and with it
    // the division by 0.
    for (int step = 1; step <= count; ++step) {
        const int item = Wrapped(current - step, count);
        if (available[static_cast<size_t>(item)]) return item;
    }
    return -1;
}

int NextAvailable(const std::vector<bool>& available, int current) {
    const int count = static_cast<int>(available.size());
    for (int step = 1; step <= count; ++step) {
        const int item = Wrapped(current + step, count);
        if (available[static_cast<size_t>(item)]) return item;
    }
    return -1;
}

ChoiceKey LessonMenuKey(int key, int current, const std::vector<bool>& available,
                        int firstNumberLesson, bool& numberFlag) {
    if (std::optional<ChoiceKey> moved = MovingKey(key, current, available)) return *moved;
    if (key >= '1' && key <= '9') {
        const int digit = key - '0';
        // After N the digits 1 to 3 count from the first number lesson: if that is 10, '2' gives
        // 11 instead of 1. Digits from 4 up keep their plain meaning, but still clear the flag.
        const int lesson = numberFlag && digit <= 3 ? firstNumberLesson + digit - 1 : digit - 1;
        numberFlag = false;
        if (lesson != current && IsAvailable(available, lesson)) return Select(lesson);
        return {};
    }
    if (key == 'N' || key == 'n') {
        // N1 and N2: the number lessons before the last lesson.
        for (int lesson = firstNumberLesson; lesson + 1 < static_cast<int>(available.size());
             ++lesson) {
            if (IsAvailable(available, lesson)) {
                numberFlag = true;
                return Select(lesson);
            }
        }
    }
    return {};
}

StepChoicePlan PlanStepChoice(const StepChoiceInputs& in) {
    StepChoicePlan plan;
    if (in.stepCount <= 0) return plan;
    // A slot that holds a completion time, or a negative value, says nothing about a step, so the
    // choice starts at step 0.
    const long long slot = in.progress > kMaxStepsInSlot || in.progress < 0 ? 0 : in.progress;
    long long step = slot;
    // A suggested or remedial step counts only in the lesson it was meant for; in other lessons
    // the student's progress decides.
    if (in.lessonMessage == 1 && in.lesson == in.suggestedLesson) step = in.suggestedStep;
    if (in.lessonMessage == 2 && in.lesson == in.remedialLesson) step = in.remedialStep;
    // Progress counts finished steps and can equal the step count: 8 of 8 gives step 7, the last.
    plan.currentStep = static_cast<int>(std::clamp<long long>(step, 0, in.stepCount - 1));

    plan.available.assign(static_cast<size_t>(in.stepCount), false);
    plan.ticked.assign(static_cast<size_t>(in.stepCount), false);
    for (int i = 0; i < in.stepCount; ++i) {
        // Steps up to the current one are open, and all of them when order is not required or the
        // lesson is complete. The second step is also open from the second lesson on.
        plan.available[static_cast<size_t>(i)] = i == 0 || plan.currentStep >= i ||
                                                 !in.inOrderSteps || in.complete ||
                                                 (i == 1 && in.lesson > 0);
        // Compares progress itself and not slot, so that a large completion time ticks the steps,
        // where slot would be 0 and tick none.
        plan.ticked[static_cast<size_t>(i)] = i < in.progress;
    }
    return plan;
}

StepItemText StepItem(int step, std::string_view title, bool shiftLesson) {
    StepItemText item;
    item.display = std::to_string(step + 1) + ".  " + std::string(title);
    item.spoken = item.display;
    // Only the spoken form changes: "The . key" is read as "The period key". The two spaces after
    // the step number keep its own full stop from matching.
    ReplaceAll(item.spoken, ". key", "period key");
    ReplaceAll(item.spoken, ", key", "comma key");
    if (shiftLesson && step == 1) {
        // Searches from the end, so that the last "key" of the title is the one replaced: "the a
        // key" becomes "the a and shift keys."
        const size_t at = item.spoken.rfind("key");
        if (at != std::string::npos) item.spoken.replace(at, 3, "and shift keys.");
    }
    return item;
}

ChoiceKey StepChoiceKey(int key, int current, const std::vector<bool>& available) {
    if (std::optional<ChoiceKey> moved = MovingKey(key, current, available)) return *moved;
    // Digits map straight to steps, '1' to step 0 and '8' to step 7; a closed step or the current
    // one gives no action.
    if (key >= '1' && key <= '8') {
        const int step = key - '1';
        if (step != current && IsAvailable(available, step)) return Select(step);
    }
    return {};
}

}  // namespace drills
