/*
 * Checks how a student record gathers progress in memory: lesson slots, guidance messages, result
 * lists, averages and pass flags. The fixture first puts one known level into the shared settings
 * in force, because whether a result passes depends on those settings as well as on the result.
 * The tests then feed a document through its adding, stamping and clearing methods and read back
 * counts, entries and summaries. One test loads a record file instead, to get a list longer than
 * adding results can build.
 */
#include <gtest/gtest.h>

#include "records/dravimox_doc.h"
#include "student_record_support.h"

namespace records {
namespace {

using testing::ResultAt;

class StudentProgress : public ::testing::Test {
  protected:
    StudentProgress() {
        // The level in force asks for 95 % at 30 wpm.
        CurrentSettings().m_currentLevel = 0;
        // This is the challenge level. The level passed to the skill check methods is a separate
        // index, so a skill check of level 7 is still judged by these limits.
        CurrentSettings().m_values.levels[0] = {1, 1, 1, 95, 30, 1, "Level 1"};
    }

    testing::StudentRecordState m_state;
    testing::ScratchFolder m_folder;
    CDravimoxDoc m_doc;
};

TEST_F(StudentProgress, LessonStepsOnlyEverRise) {
    struct Case {
        const char* what;
        time_t slot;
        int step, stepCount;
        time_t after;
    };
    // A slot holds either the number of steps done or, once the lesson is complete, a time. Steps
    // count from 0, so finishing step 3 stores 4, unless the slot already holds more. With 8 steps
    // the highest valid step is 7, which is why step 8 changes nothing.
    const time_t kDone = 1'200'000'000;
    const Case kCases[] = {
        {"first step of a new lesson", 0, 0, 8, 1},
        {"the next step", 3, 3, 8, 4},
        {"an earlier step", 5, 3, 8, 5},
        {"the same step again", 4, 3, 8, 4},
        {"a completed lesson", kDone, 3, 8, kDone},
        {"a step beyond the lesson", 2, 8, 8, 2},
        {"a damaged negative slot", -4, 3, 8, -4},
    };
    for (const Case& c : kCases) {
        CDravimoxDoc doc;
        // Written directly, so the document is still unmodified and the flag checked below can
        // come only from SetLessonStepDone.
        doc.m_lessonProgress[6] = c.slot;
        doc.SetLessonStepDone(6, c.step, c.stepCount);
        EXPECT_EQ(doc.GetLessonProgress(6), c.after) << c.what;
        EXPECT_EQ(doc.IsModified(), c.after != c.slot) << c.what;
    }
}

TEST_F(StudentProgress, CompletingALessonStampsItAndSetsTheGuidanceMessages) {
    struct Case {
        const char* what;
        int suggested, remedial, skillMessage;
        int lessonMessage, skillMessageAfter;
    };
    // The lesson completed is lesson 4.
    const Case kCases[] = {
        {"remedial lesson still to do", 5, 2, 3, 2, 3},
        {"remedial lesson is this one", 5, 4, 3, 0, 2},
        {"no remedial lesson", 5, 0, 3, 0, 2},
        {"remedial is the suggested one", 5, 5, 1, 0, 1},
    };
    // With lesson 2 still to do, the lesson message becomes 2 and the skill message stays 3. When
    // the remedial lesson is 4 itself or 0, the lesson message is 0 and skill message 3 turns into
    // 2.
    for (const Case& c : kCases) {
        CDravimoxDoc doc;
        doc.m_suggestedLesson = c.suggested;
        doc.m_remedialLesson = c.remedial;
        doc.m_skillMessage = c.skillMessage;
        // No row expects 9, so the check fails if CompleteLesson leaves the message alone.
        doc.m_lessonMessage = 9;
        doc.CompleteLesson(4, 1'200'000'000);
        EXPECT_EQ(doc.m_lessonMessage, c.lessonMessage) << c.what;
        EXPECT_EQ(doc.m_skillMessage, c.skillMessageAfter) << c.what;
        EXPECT_TRUE(doc.IsLessonComplete(4)) << c.what;
        EXPECT_TRUE(doc.IsModified());
    }
}

TEST_F(StudentProgress, PostureAndFingerStampsSetTheGuidanceState) {
    int guidance = 0;
    EXPECT_FALSE(m_doc.HasPostureDate());
    m_doc.StampPostureDate(&guidance, 1'100'000'000);
    EXPECT_EQ(guidance, 1);
    EXPECT_EQ(m_doc.GetPostureDate(), 1'100'000'000);
    // The later stamp moves the caller's guidance value on from 1 to 2.
    m_doc.StampFingerDate(&guidance, 1'100'000'100);
    EXPECT_EQ(guidance, 2);
    EXPECT_TRUE(m_doc.HasFingerDate());
    EXPECT_TRUE(m_doc.IsModified());
}

TEST_F(StudentProgress, EachListKeepsItsTenNewestResults) {
    // Accuracies 80 to 90 make eleven results, so 80 is dropped, 81 becomes entry 0, and the one
    // before the newest is 89.
    for (int i = 0; i < 11; ++i) m_doc.AddSkillCheckResult(4, ResultAt(80 + i, 20));
    EXPECT_EQ(m_doc.GetSkillCheckCount(4), 10);
    CResultRec first;
    ASSERT_TRUE(m_doc.GetSkillCheck(4, 0, &first));
    EXPECT_EQ(first.m_accuracy, 81) << "the oldest went";
    EXPECT_EQ(m_doc.Trend().previousAccuracy, 89) << "the trend is of the trimmed list";
    // Each level has its own list, so filling level 4 leaves level 5 empty.
    EXPECT_EQ(m_doc.GetSkillCheckCount(5), 0);

    // Of the accuracies 70 to 81, two must go, which leaves 72 at the front.
    for (int i = 0; i < 12; ++i) m_doc.AddTypingTestResult(ResultAt(70 + i, 20));
    EXPECT_EQ(m_doc.GetTypingTestCount(), 10);
    ASSERT_TRUE(m_doc.GetTypingTest(0, &first));
    EXPECT_EQ(first.m_accuracy, 72);
}

TEST_F(StudentProgress, ResultsBeyondTheCapFromAFileLeaveOneAtATime) {
    // Loading does not trim to ten. A later add drops just one entry for the one it appends, so 12
    // stays 12 and the first accuracy moves from 60 to 61.
    std::string file = "<BEGIN>\r\n<TYPINGFORUMS>12\r\n";
    for (int i = 0; i < 12; ++i) {
        file += "<BEGIN>\n<ACCURACY>" + std::to_string(60 + i) + "\n<END>\n";
    }
    file += "\r\n<END>\r\n";
    testing::WriteFile(m_folder / "r.DX4", file);
    ASSERT_EQ(m_doc.LoadRecord(m_folder / "r.DX4"), 0);
    EXPECT_EQ(m_doc.GetTypingTestCount(), 12);
    m_doc.AddTypingTestResult(ResultAt(99, 40));
    EXPECT_EQ(m_doc.GetTypingTestCount(), 12);
    CResultRec first;
    ASSERT_TRUE(m_doc.GetTypingTest(0, &first));
    EXPECT_EQ(first.m_accuracy, 61);
}

TEST_F(StudentProgress, LookUpsOutsideTheListLeaveTheOutputAlone) {
    m_doc.AddSkillCheckResult(2, ResultAt(90, 20));
    CResultRec out;
    out.m_name = "untouched";
    // The list has one entry, so index 1 is just past its end. The next calls try a negative
    // index, an empty level and the first level number out of range.
    EXPECT_FALSE(m_doc.GetSkillCheck(2, 1, &out));
    EXPECT_FALSE(m_doc.GetSkillCheck(2, -1, &out));
    EXPECT_FALSE(m_doc.GetSkillCheck(3, 0, &out));
    EXPECT_FALSE(m_doc.GetSkillCheck(kLevelCount, 0, &out));
    EXPECT_FALSE(m_doc.GetTypingTest(0, &out));
    EXPECT_EQ(out.m_name, "untouched");
    EXPECT_FALSE(m_doc.IsSkillCheckPassed(2, -1));
    EXPECT_EQ(m_doc.GetLastSkillCheckIndex(3), -1);
    EXPECT_EQ(m_doc.FindBestSkillCheck(3), -1);
    EXPECT_EQ(m_doc.FindBestTypingTest(), -1);
}

TEST_F(StudentProgress, TypingTestAveragesAndBestResult) {
    EXPECT_EQ(m_doc.AverageTypingTestAccuracy(), 0);
    m_doc.AddTypingTestResult(ResultAt(95, 30));
    EXPECT_EQ(m_doc.AverageTypingTestAccuracy(), 95);
    m_doc.AddTypingTestResult(ResultAt(96, 31));
    m_doc.AddTypingTestResult(ResultAt(96, 31));
    // The mean of 95, 96 and 96 is 95.67, and averages round to the nearest whole number.
    EXPECT_EQ(m_doc.AverageTypingTestAccuracy(), 96);
    EXPECT_EQ(m_doc.AverageTypingTestSpeed(), 31);
    CurrentSettings().m_values.speedCalc[0] = 1;  // contest rules: 2 words off per error word
    CResultRec slow = ResultAt(90, 40);
    slow.m_wordErrors = 5;  // 30 wpm by the contest rules
    m_doc.AddTypingTestResult(slow);
    // The slow result counts as 40 - 2 * 5 = 30 wpm. Adding half the divisor rounds the mean of
    // 30.5 up to 31; the raw 40 would have given 33.
    EXPECT_EQ(m_doc.AverageTypingTestSpeed(), (30 + 31 + 31 + 30 + 2) / 4);
    // Entries 1 and 2 tie, and the earlier one wins.
    EXPECT_EQ(m_doc.FindBestTypingTest(), 1);
}

TEST_F(StudentProgress, ReportedResultDecidesTheLevelsPassFlag) {
    m_doc.AddSkillCheckResult(1, ResultAt(96, 31));  // passes
    m_doc.AddSkillCheckResult(1, ResultAt(90, 20));  // fails
    CurrentSettings().m_values.resultSaved = 0;      // the latest counts
    // The flag is worked out again from the stored results at each call, so changing the setting
    // changes the answer without a new result.
    EXPECT_FALSE(m_doc.UpdateSkillCheckPassed(1));
    CurrentSettings().m_values.resultSaved = 1;  // the best counts
    EXPECT_TRUE(m_doc.UpdateSkillCheckPassed(1));
    EXPECT_TRUE(m_doc.IsSkillCheckLevelPassed(1));
    EXPECT_FALSE(m_doc.UpdateSkillCheckPassed(2)) << "a level without results";
}

TEST_F(StudentProgress, LatestTestsBecomeKeptResults) {
    m_doc.m_lastSkillCheck.passageName = "Gulls";
    m_doc.m_lastSkillCheck.accuracy = 96;
    m_doc.m_lastSkillCheck.nonErrors = 155;
    m_doc.m_lastSkillCheck.seconds = 60;
    // The result is filed under the level given here; the level field of the latest test is not
    // set in this test.
    m_doc.AddCurrentSkillCheck(7);
    CResultRec kept;
    ASSERT_TRUE(m_doc.GetSkillCheck(7, 0, &kept));
    EXPECT_EQ(kept.m_name, "Gulls");
    EXPECT_EQ(kept.m_comment, 1);
    EXPECT_EQ(m_doc.Trend().trendCode, 1) << "newly passed";

    m_doc.m_lastTypingTest.passageName = "Market Day";
    m_doc.m_lastTypingTest.passageText = "Passage.\r";
    m_doc.m_lastTypingTest.typedText = "Pasage.\r";
    m_doc.AddCurrentTypingTest();
    std::string passage, typed;
    EXPECT_EQ(m_doc.GetLastTypingTest(&kept, &passage, &typed), 0);
    EXPECT_EQ(kept.m_name, "Market Day");
    EXPECT_EQ(passage, "Passage.\r");
    EXPECT_EQ(typed, "Pasage.\r");
}

TEST_F(StudentProgress, ClearingEmptiesTheListsAndLatestTests) {
    m_doc.AddSkillCheckResult(0, ResultAt(96, 31));
    // Sets the pass flag first, so that the check after clearing shows it being reset.
    m_doc.UpdateSkillCheckPassed(0);
    m_doc.m_lastSkillCheck.level = 5;
    m_doc.m_lastSkillCheck.typedText = "typed";
    m_doc.AddTypingTestResult(ResultAt(96, 31));
    m_doc.m_lastTypingTest.level = 3;
    m_doc.m_lessonProgress[2] = 9;
    m_doc.ClearSkillCheckResults();
    m_doc.ClearTypingTestResults();
    m_doc.ClearLessonProgress();
    EXPECT_EQ(m_doc.GetSkillCheckCount(0), 0);
    EXPECT_FALSE(m_doc.IsSkillCheckLevelPassed(0));
    EXPECT_EQ(m_doc.m_lastSkillCheck.level, 0);
    EXPECT_TRUE(m_doc.m_lastSkillCheck.typedText.empty());
    EXPECT_EQ(m_doc.GetTypingTestCount(), 0);
    // An emptied typing test has level -1, while an emptied skill check has level 0.
    EXPECT_EQ(m_doc.m_lastTypingTest.level, -1);
    EXPECT_EQ(m_doc.GetLessonProgress(2), 0);
}

}  // namespace
}  // namespace records
