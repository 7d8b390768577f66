#include "instruction/drills/typing_errors.h"

#include <gtest/gtest.h>

#include "instruction/drills/lesson_vocabulary.h"
#include "instruction/drills/tests/drills_test_support.h"

namespace drills {
namespace {

using Three = std::array<std::string, 3>;

AnalysedLesson Lesson(int lesson, std::string newKeys, int shiftLesson = 5) {
    return AnalysedLesson{lesson, shiftLesson, 9, std::move(newKeys)};
}

struct Case {
    const char* name;
    AnalysedLesson lesson;
    Three expected;
    Three typed;
    int accuracy;
    const char* troublePairs;
    const char* troubleLetters;
};

const Case kCases[] = {
    {"all typed right",
     Lesson(1, "IT."),
     {"it is it", "Sid sat.", "a kit"},
     {"it is it", "Sid sat.", "a kit"},
     100,
     "",
     ""},
    // "it" six times in the sentences, never typed right; "i" missed six times.
    {"a pair and a letter",
     Lesson(1, "IT."),
     {"it is it", "it is it", "it is it"},
     {"ot is ot", "ot is ot", "ot is ot"},
     75,
     "it",
     "i"},
    // Two short of the sentences is trouble, one short is not; two misses of a key are not.
    {"two short", Lesson(1, "IT."), {"it is", "it", "sit"}, {"ot is", "ot", "sit"}, 80, "it", ""},
    {"one short", Lesson(1, "IT."), {"it is", "it", "sit"}, {"ot is", "it", "sit"}, 90, "", ""},
    // Three misses of a new key make it trouble (whichever way it was missed).
    {"letter missed thrice", Lesson(2, "ORN"), {"no", "on", "nod"}, {"o", "o", "od"}, 57, "", "n"},
    // Letter case counts only from the Shift lesson on.
    {"case below the Shift lesson",
     Lesson(1, "IT."),
     {"Sid", "Tad", "Kit"},
     {"sid", "tad", "kit"},
     100,
     "",
     ""},
    {"case from the Shift lesson",
     Lesson(5, "GY,"),
     {"Greg", "Gina", "Gary"},
     {"greg", "gina", "gary"},
     75,
     "",
     "g"},
    // The home-row lesson and the number lessons look for no trouble at all.
    {"home row",
     Lesson(0, ""),
     {"it is it", "it is it", "it is it"},
     {"ot is ot", "ot is ot", "ot is ot"},
     75,
     "",
     ""},
    {"number lesson",
     Lesson(9, "319\xA3"),
     {"it is 3", "it is 1", "it is 9"},
     {"ot is 1", "ot is 3", "ot is 3"},
     71,
     "",
     ""},
    // An attempt that no alignment within ten errors fits is left out of everything.
    {"unaligned attempt",
     Lesson(1, "IT."),
     {"it is it", "sit", "kit"},
     {"zzzzzzzzzzzzzzzzzzzzzzzz", "sit", "kit"},
     100,
     "",
     ""},
    {"nothing typed", Lesson(1, "IT."), {"", "", ""}, {"", "", ""}, 0, "", ""},
};

TEST(TypingErrorsTest, TroublePairsLettersAndAccuracyOfThreeSentences) {
    const std::string pairList = "it is ti si";
    for (const Case& c : kCases) {
        const TypingErrorAnalysis result =
            AnalyseTypingErrors(c.expected, c.typed, pairList, c.lesson);
        EXPECT_EQ(result.accuracy, c.accuracy) << c.name;
        EXPECT_EQ(result.troublePairs, c.troublePairs) << c.name;
        EXPECT_EQ(result.troubleLetters, c.troubleLetters) << c.name;
    }
}

TEST(TypingErrorsTest, PairDrillPractisesEachLetterWithItsHomeKey) {
    // k is its own home key, so both K(k) and K(i) are "ik".
    EXPECT_EQ(BuildPairTroubleDrill("ki", 1), "kiikkiikkiik");
    EXPECT_EQ(BuildPairTroubleDrill("ki", 2), "kiikkiikkiikkiikkiikkiik");
    EXPECT_EQ(BuildPairTroubleDrill("it", 1), "itikittfitik");
    EXPECT_EQ(BuildPairTroubleDrill("as", 1), "asssasaaasss");
    EXPECT_EQ(BuildPairTroubleDrill("", 3), "");
    EXPECT_EQ(BuildPairTroubleDrill("i", 3), "");
}

TEST(TypingErrorsTest, LetterDrillTakesSixChainsOfTheStepThatTeachesTheLetter) {
    const std::vector<std::string> lessonKeys{"ASDF JKL;", "IT.", "ORN"};
    const TextSource texts = testing::FixtureTexts({{StepChainsId(1, 2), "at ta st"},
                                                    {StepChainsId(2, 1), "on no to so do of of"},
                                                    {StepChainsId(2, 2), ""}});
    EXPECT_EQ(BuildLetterTroubleDrill("to", lessonKeys, texts), "attastattastonnotosodoof");
    // A key whose chains are missing, or that no lesson teaches, adds nothing and ends.
    EXPECT_EQ(BuildLetterTroubleDrill("rz", lessonKeys, texts), "");
}

TEST(TypingErrorsTest, OneRemedialCycleUnderLightPracticeThenTheLessonEnds) {
    const std::vector<std::string> lessonKeys{"ASDF JKL;", "IT.", "ORN"};
    const TextSource texts = testing::FixtureTexts({{StepChainsId(1, 1), "is it if ai"}});
    const TypingErrorAnalysis pairs{75, "it", "i"};
    const TypingErrorAnalysis letters{75, "", "i"};
    struct Case {
        const char* name;
        MorePracticeInputs inputs;
        bool remedial;
        const char* drill;
        int cyclesAfter;
    };
    const Case kCases[] = {
        {"light, first visit, a pair", {0, 1, 95, pairs}, true, "itikittfitik", 1},
        {"light, after its cycle", {1, 1, 95, pairs}, false, "", 0},
        {"heavy, after one cycle",
         {1, 3, 95, pairs},
         true,
         "itikittfitikitikittfitikitikittfitik",
         2},
        {"a letter only", {0, 2, 95, letters}, true, "isitifaiisit", 1},
        {"good enough", {0, 1, 75, pairs}, false, "", 0},
        {"nothing troubled", {0, 1, 95, {60, "", ""}}, false, "", 0},
        {"a letter without chains", {0, 1, 95, {60, "", "t"}}, false, "", 0},
    };
    for (const Case& c : kCases) {
        const MorePracticePlan plan = PlanMorePractice(c.inputs, lessonKeys, texts);
        EXPECT_EQ(plan.remedial, c.remedial) << c.name;
        EXPECT_EQ(plan.troubleDrill, c.drill) << c.name;
        EXPECT_EQ(plan.cyclesAfter, c.cyclesAfter) << c.name;
    }
}

}  // namespace
}  // namespace drills
