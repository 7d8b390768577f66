/*
 * Checks how the lesson menu and the step menu decide what is open, what is preselected and how
 * keys move the choice. The planning tests build inputs from done flags and stored suggestions and
 * compare the whole plan; the key tests feed one key at a time against a list of open items.
 * Damaged stored values are among the cases, because a plan must still point at an existing, open
 * item. Lessons and steps are counted from 0 here, though the digits typed by the user start at 1.
 */
#include "instruction/drills/lesson_choice.h"

#include <gtest/gtest.h>

namespace drills {
namespace {

// Twelve lessons with number lessons from index 9 make N1, N2 and N3 the indexes 9, 10 and 11.
constexpr int kLessons = 12;
constexpr int kFirstNumberLesson = 9;

// The argument is a count, which must not exceed kLessons because the loop writes without a bounds
// check.
std::vector<bool> FirstDone(int done) {
    std::vector<bool> flags(kLessons, false);
    for (int i = 0; i < done; ++i) flags[static_cast<size_t>(i)] = true;
    return flags;
}

// The argument is an index, hence the one added: AvailableUpTo(3) opens lessons 0 to 3.
std::vector<bool> AvailableUpTo(int last) { return FirstDone(last + 1); }

// A textLesson of -1 goes with texts that name no lesson, and a followingTextId of 0 means that no
// second text follows.
struct MenuCase {
    const char* name;
    LessonMenuInputs inputs;
    std::vector<bool> available;
    int currentLesson;
    int textId;
    int textLesson;
    int followingTextId;
};

const std::vector<bool> kAll(kLessons, true);

TEST(LessonChoiceTest, MenuOffersRecommendsAndWordsTheChoice) {
    // The inputs begin with the lessons done and the checks passed; the last two flags ask for
    // lessons in order and for passed checks. Three lessons done in order open 0 to 3 and
    // preselect 3. When checks are required, the passed checks limit the open lessons even if
    // lessons may be taken in any order.
    const MenuCase kCases[] = {
        {"a new record",
         {FirstDone(0), FirstDone(0), 0, 0, 0, false, false},
         kAll,
         0,
         6101,
         -1,
         6102},
        {"in order, three lessons done",
         {FirstDone(3), FirstDone(3), 0, 0, 0, true, false},
         AvailableUpTo(3),
         3,
         6108,
         3,
         0},
        {"in order, none done",
         {FirstDone(0), FirstDone(0), 0, 0, 0, true, false},
         AvailableUpTo(0),
         0,
         6101,
         -1,
         6102},
        {"not in order, two done",
         {FirstDone(2), FirstDone(0), 0, 0, 0, false, false},
         kAll,
         2,
         6103,
         2,
         0},
        // Passed checks: lesson 1 done without its check keeps only lesson 1 open.
        {"check of lesson 1 not passed",
         {FirstDone(1), FirstDone(0), 0, 0, 0, true, true},
         AvailableUpTo(0),
         0,
         6250,
         -1,
         0},
        {"checks passed up to lesson 2",
         {FirstDone(2), FirstDone(2), 0, 0, 0, false, true},
         AvailableUpTo(2),
         2,
         6103,
         2,
         0},
        {"every lesson done",
         {FirstDone(kLessons), FirstDone(0), 0, 0, 0, false, false},
         kAll,
         0,
         6104,
         -1,
         0},
        {"working with a suggested lesson",
         {FirstDone(4), FirstDone(0), 1, 4, 0, false, false},
         kAll,
         4,
         6105,
         4,
         0},
        {"reviewing a remedial lesson",
         {FirstDone(4), FirstDone(0), 2, 5, 2, false, false},
         kAll,
         2,
         6106,
         2,
         0},
        // A damaged record's suggestion falls to the last lesson, then to an open one.
        {"suggestion beyond the lessons",
         {FirstDone(4), FirstDone(0), 1, 40, 0, false, false},
         kAll,
         11,
         6105,
         11,
         0},
        {"suggestion below the open lessons",
         {FirstDone(2), FirstDone(0), 1, 7, 0, true, false},
         AvailableUpTo(2),
         2,
         6105,
         7,
         0},
    };
    for (const MenuCase& c : kCases) {
        const LessonMenuPlan plan = PlanLessonMenu(c.inputs);
        EXPECT_EQ(plan.available, c.available) << c.name;
        EXPECT_EQ(plan.currentLesson, c.currentLesson) << c.name;
        EXPECT_EQ(plan.textId, c.textId) << c.name;
        // The lesson named in the text may differ from the preselected one: a suggestion of 7 with
        // only 0 to 2 open preselects 2 but still names 7.
        EXPECT_EQ(plan.textLesson, c.textLesson) << c.name;
        EXPECT_EQ(plan.followingTextId, c.followingTextId) << c.name;
        // An existing lesson message must keep its stored suggestion, so only plans made without
        // one ask for storing.
        EXPECT_EQ(plan.storesSuggestion, c.inputs.lessonMessage == 0) << c.name;
    }
    // These indexes pick "in order, three lessons done" and "every lesson done"; a case inserted
    // above them shifts both.
    EXPECT_EQ(PlanLessonMenu(kCases[1].inputs).suggestion, 3);
    EXPECT_EQ(PlanLessonMenu(kCases[6].inputs).suggestion, 0);
}

TEST(LessonChoiceTest, MenuKeysMoveOverOpenLessonsAndPickByNumber) {
    const std::vector<bool> firstFour = AvailableUpTo(3);
    std::vector<bool> numbers(kLessons, false);
    // Lesson 9 is closed while 10 and 11 are open, so N has to move on to the first open number
    // lesson.
    numbers[0] = numbers[10] = numbers[11] = true;
    // The flag remembers that N was just pressed, which gives the next digit another meaning. The
    // available member is a reference, so the vectors must outlive the table.
    struct KeyCase {
        const char* name;
        int key;
        int current;
        const std::vector<bool>& available;
        bool flagBefore;
        ChoiceAction action;
        int item;
        bool flagAfter;
    };
    // After N, a digit counts from the first number lesson: '2' gives 9 + 2 - 1 = 10. '7' would
    // give 15, past the twelve lessons, so it is read as a plain digit and selects 6. A digit
    // clears the flag, an unrelated key leaves it set, and N sets it only when a number lesson is
    // open.
    const KeyCase kCases[] = {
        {"Up from the first wraps to the last open", 30, 0, firstFour, false, ChoiceAction::kSelect,
         3, false},
        {"Backspace", 8, 2, firstFour, false, ChoiceAction::kSelect, 1, false},
        {"Left", 28, 2, firstFour, false, ChoiceAction::kSelect, 1, false},
        {"Down from the last open wraps to the first", 31, 3, firstFour, false,
         ChoiceAction::kSelect, 0, false},
        {"Tab", 9, 1, firstFour, false, ChoiceAction::kSelect, 2, false},
        {"Right", 29, 1, firstFour, false, ChoiceAction::kSelect, 2, false},
        {"Enter", 13, 1, firstFour, false, ChoiceAction::kNext, -1, false},
        {"Space", 32, 1, firstFour, false, ChoiceAction::kNext, -1, false},
        {"Escape", 27, 1, firstFour, false, ChoiceAction::kBack, -1, false},
        {"a digit", '3', 0, firstFour, false, ChoiceAction::kSelect, 2, false},
        {"a digit of a closed lesson", '6', 0, firstFour, false, ChoiceAction::kNone, -1, false},
        {"the digit of the current lesson", '1', 0, firstFour, false, ChoiceAction::kNone, -1,
         false},
        {"N", 'N', 0, kAll, false, ChoiceAction::kSelect, 9, true},
        {"n with N1 closed", 'n', 0, numbers, false, ChoiceAction::kSelect, 10, true},
        {"N with neither open", 'N', 0, firstFour, false, ChoiceAction::kNone, -1, false},
        {"2 after N", '2', 9, kAll, true, ChoiceAction::kSelect, 10, false},
        {"3 after N", '3', 9, numbers, true, ChoiceAction::kSelect, 11, false},
        {"7 after N", '7', 9, kAll, true, ChoiceAction::kSelect, 6, false},
        {"another key", 'x', 0, kAll, true, ChoiceAction::kNone, -1, true},
    };
    for (const KeyCase& c : kCases) {
        // LessonMenuKey changes the flag it is given, so each case works on its own copy.
        bool flag = c.flagBefore;
        const ChoiceKey result =
            LessonMenuKey(c.key, c.current, c.available, kFirstNumberLesson, flag);
        EXPECT_EQ(result.action, c.action) << c.name;
        EXPECT_EQ(result.item, c.item) << c.name;
        EXPECT_EQ(flag, c.flagAfter) << c.name;
    }
    // With nothing open the search must end with -1; with a single open lesson it comes back to
    // that same lesson.
    EXPECT_EQ(PreviousAvailable(std::vector<bool>(3, false), 1), -1);
    EXPECT_EQ(NextAvailable(std::vector<bool>{false, true, false}, 1), 1);
}

TEST(LessonChoiceTest, StepChoiceContinuesWhereTheLessonWasLeft) {
    // A completed lesson carries this large value where an unfinished one keeps its step position.
    // The completed flag must be looked at first: this case starts again at step 0, whereas a
    // position of 12 without the flag is limited to step 5.
    const long long kCompleted = 1'200'000'000;
    struct StepCase {
        const char* name;
        StepChoiceInputs inputs;
        int currentStep;
        std::vector<bool> available;
        std::vector<bool> ticked;
    };
    const std::vector<bool> none(6, false);
    const std::vector<bool> all(6, true);
    // Each input starts with the lesson, its number of steps and the stored position, and ends
    // with the steps-in-order flag. Position 3 ticks steps 0 to 2 and opens 0 to 3. In a new
    // lesson steps 0 and 1 are both open, except in lesson 0, which opens only its first. A
    // suggested step counts only for its own lesson: step 4 suggested for lesson 2 leaves lesson 3
    // at its stored step 1.
    const StepCase kCases[] = {
        {"a new lesson, steps in order",
         {2, 6, 0, false, 0, 0, 0, 0, 0, true},
         0,
         {true, true, false, false, false, false},
         none},
        {"three steps done",
         {2, 6, 3, false, 0, 0, 0, 0, 0, true},
         3,
         {true, true, true, true, false, false},
         {true, true, true, false, false, false}},
        {"steps in any order", {2, 6, 0, false, 0, 0, 0, 0, 0, false}, 0, all, none},
        {"a completed lesson", {2, 6, kCompleted, true, 0, 0, 0, 0, 0, true}, 0, all, all},
        {"the home-row lesson",
         {0, 3, 0, false, 0, 0, 0, 0, 0, true},
         0,
         {true, false, false},
         {false, false, false}},
        {"the suggested step",
         {2, 6, 1, false, 1, 2, 4, 0, 0, true},
         4,
         {true, true, true, true, true, false},
         {true, false, false, false, false, false}},
        {"another lesson's suggested step",
         {3, 6, 1, false, 1, 2, 4, 0, 0, true},
         1,
         {true, true, false, false, false, false},
         {true, false, false, false, false, false}},
        {"the remedial step",
         {2, 6, 1, false, 2, 0, 0, 2, 2, true},
         2,
         {true, true, true, false, false, false},
         {true, false, false, false, false, false}},
        // A damaged slot or step never points past the lesson's steps.
        {"a slot past the steps", {2, 6, 12, false, 0, 0, 0, 0, 0, true}, 5, all, all},
        {"a negative slot",
         {2, 6, -3, false, 0, 0, 0, 0, 0, true},
         0,
         {true, true, false, false, false, false},
         none},
        {"a suggested step past the steps", {2, 6, 0, false, 1, 2, 99, 0, 0, true}, 5, all, none},
    };
    for (const StepCase& c : kCases) {
        const StepChoicePlan plan = PlanStepChoice(c.inputs);
        EXPECT_EQ(plan.currentStep, c.currentStep) << c.name;
        EXPECT_EQ(plan.available, c.available) << c.name;
        EXPECT_EQ(plan.ticked, c.ticked) << c.name;
    }
    // A lesson without steps must give empty lists even with a position of 3 stored.
    EXPECT_TRUE(PlanStepChoice({2, 0, 3, false, 0, 0, 0, 0, 0, true}).available.empty());
}

// The shown number is the step plus one. Only the spoken form changes: punctuation is read by
// name, and the G row of a shift lesson also mentions the shift keys, while the Y row stays as it
// is.
TEST(LessonChoiceTest, StepItemsAndTheirSpokenForms) {
    struct ItemCase {
        int step;
        const char* title;
        bool shiftLesson;
        const char* display;
        const char* spoken;
    };
    const ItemCase kCases[] = {
        {0, "Warm-up", false, "1.  Warm-up", "1.  Warm-up"},
        {1, "Learn the I key", false, "2.  Learn the I key", "2.  Learn the I key"},
        {3, "Learn the . key", false, "4.  Learn the . key", "4.  Learn the period key"},
        {3, "Learn the , key", true, "4.  Learn the , key", "4.  Learn the comma key"},
        {1, "Learn the G key", true, "2.  Learn the G key", "2.  Learn the G and shift keys."},
        {2, "Learn the Y key", true, "3.  Learn the Y key", "3.  Learn the Y key"},
    };
    for (const ItemCase& c : kCases) {
        const StepItemText item = StepItem(c.step, c.title, c.shiftLesson);
        EXPECT_EQ(item.display, c.display);
        EXPECT_EQ(item.spoken, c.spoken);
    }
}

TEST(LessonChoiceTest, StepKeys) {
    // Steps 3 and 4 are closed between open ones, so moves must jump over a gap and not just stop
    // at the end.
    const std::vector<bool> available{true, true, true, false, false, true};
    EXPECT_EQ(StepChoiceKey('3', 0, available).item, 2);
    EXPECT_EQ(StepChoiceKey('4', 0, available).action, ChoiceAction::kNone);
    // A digit is ignored when its step is already the current one, as '1' is here, or lies past
    // the list, as '7' does with six steps.
    EXPECT_EQ(StepChoiceKey('1', 0, available).action, ChoiceAction::kNone);
    EXPECT_EQ(StepChoiceKey('7', 0, available).action, ChoiceAction::kNone);
    // '9' is refused even with nine open steps.
    EXPECT_EQ(StepChoiceKey('9', 0, std::vector<bool>(9, true)).action, ChoiceAction::kNone);
    // Up from the first step wraps to 5, the last open one; below, Down from 2 skips the closed 3
    // and 4, and Down from 5 wraps to 0.
    EXPECT_EQ(StepChoiceKey(30, 0, available).item, 5);
    EXPECT_EQ(StepChoiceKey(31, 2, available).item, 5);
    EXPECT_EQ(StepChoiceKey(31, 5, available).item, 0);
    EXPECT_EQ(StepChoiceKey(13, 2, available).action, ChoiceAction::kNext);
    EXPECT_EQ(StepChoiceKey(27, 2, available).action, ChoiceAction::kBack);
}

}  // namespace
}  // namespace drills
