/*
 * Tests the summary of one student that class reports print. The fixture saves three records, and
 * Summaries walks the roster, puts the class settings in force, loads each record and fills a
 * summary from it. Saving, loading and summarising share the settings in CurrentSettings(), so
 * these are reset or copied afresh before each record. The tests then vary the class or the speed
 * method and check which results the summary picks.
 */
#include "records/student_rec.h"

#include <gtest/gtest.h>

#include <functional>

#include "records/dravimox_doc.h"
#include "records/room_doc.h"
#include "records/roster_index.h"
#include "records/tagged_line.h"
#include "student_record_support.h"

namespace records {
namespace {

using testing::ResultAt;

// ResultAt supplies keystroke counts that agree with the speed, for example 200 keystrokes in 60
// seconds for 40 words per minute.
CResultRec Result(int accuracy, int wpm, int length, time_t date = 0) {
    CResultRec result = ResultAt(accuracy, wpm);
    result.m_length = length;
    result.m_date = date;
    return result;
}

// A class of three students, summarised the way the class reports do it: for each record of
// the roster, the class settings are put in force and the record is loaded and summarised.
class ClassSummaries : public ::testing::Test {
  protected:
    ClassSummaries() {
        // File names and surnames run in the same order, so the summaries come out as Ann, Bob and
        // Cy.
        SaveStudent("FILE1000.DX4", "Ann", "Lee", [](CDravimoxDoc& ann) {
            // A progress entry holds either a small step count or the time of completion; a time
            // marks the lesson as complete.
            for (int lesson : {0, 1, 3}) ann.m_lessonProgress[lesson] = kDay;
            ann.m_lessonProgress[2] = 9;  // steps done, not complete
            // Level 0: a passing best, then a weaker latest that still passes.
            ann.AddSkillCheckResult(0, Result(98, 40, 4));
            ann.AddSkillCheckResult(0, Result(93, 20, 1));
            ann.AddSkillCheckResult(1, Result(80, 30, 2));  // not passed
            ann.AddSkillCheckResult(2, Result(96, 25, 3));  // passed, after a gap
            // The second test is the best and the third the latest, so the two ways of reporting
            // give different answers. The third is faster, 50 against 45, so speed alone does not
            // make a best result.
            ann.AddTypingTestResult(Result(95, 30, 3, kDay));
            ann.AddTypingTestResult(Result(99, 45, 5, kDay + 1));
            ann.AddTypingTestResult(Result(90, 50, 6, kDay + 2));
            // Her own level asks for accuracy only.
            CurrentSettings().m_values.levels[3] = {1, 1, 0, 96, 25, 1, "Mine"};
        });
        SaveStudent("FILE1001.DX4", "Bob", "Ray", [](CDravimoxDoc&) {});
        SaveStudent("FILE1002.DX4", "Cy", "Zed", [](CDravimoxDoc& cy) {
            cy.m_lessonProgress[1] = kDay;  // lesson 0 not complete
            cy.SetChallengeLevel(2);
        });
    }

    void SaveStudent(const std::string& fileName, const std::string& first, const std::string& last,
                     const std::function<void(CDravimoxDoc&)>& fill) {
        // fill may change the settings in force, as Ann's does. Without this reset her own level
        // would pass into the next student's record.
        testing::ResetSettingsInForce();
        CDravimoxDoc record;
        record.m_firstName = first;
        record.m_lastName = last;
        fill(record);
        ASSERT_EQ(record.SaveRecord(m_folder / fileName), 0);
    }

    std::vector<CStudentRec> Summaries() {
        testing::ResetSettingsInForce();
        CRosterIndex roster;
        roster.Build(m_folder.Path());
        std::vector<CStudentRec> summaries;
        for (int i = 0; i < roster.GetCount(); ++i) {
            std::string fileName;
            roster.GetFileName(i, fileName);
            // Copied again for each record: a record can carry a level of its own, and the next
            // student must start from the class settings.
            m_class.Settings().CopyTo(CurrentSettings());
            CDravimoxDoc record;
            EXPECT_EQ(record.LoadRecord(m_folder / fileName), 0);
            // The record has to be loaded first. The summary is filled in place, and the file name
            // is handed over separately.
            summaries.emplace_back().FillFromRecord(record, fileName);
        }
        return summaries;
    }

    static constexpr time_t kDay = 1'104'537'600;  // 2005-01-01 00:00 UTC

    testing::StudentRecordState m_state;
    testing::ScopedTimeZone m_zone{"UTC"};
    testing::ScratchFolder m_folder;
    CRoomDoc m_class;
};

TEST_F(ClassSummaries, LatestResultsWhenTheLatestIsReported) {
    const std::vector<CStudentRec> summaries = Summaries();
    ASSERT_EQ(summaries.size(), 3u);
    const CStudentRec& ann = summaries[0];
    EXPECT_EQ(ann.m_firstName, "Ann");
    EXPECT_EQ(ann.m_lastName, "Lee");
    EXPECT_EQ(ann.m_fileName, "FILE1000.DX4");
    // The lessons must be complete without a gap from lesson 0. Lesson 2 has just 9 steps, so the
    // run ends at 1 although lesson 3 is complete.
    EXPECT_EQ(ann.m_lastLesson, 1) << "lessons 0, 1 and 3 complete";
    EXPECT_EQ(ann.m_nextLesson, 0);
    EXPECT_EQ(ann.m_challengeLevel, 0);
    EXPECT_EQ(ann.m_highSkill, 0) << "levels 0 and 2 passed, 1 not";
    EXPECT_EQ(ann.m_highAccuracy, 93);
    EXPECT_EQ(ann.m_highSpeed, 20);
    EXPECT_EQ(ann.m_highLength, 1);
    EXPECT_EQ(ann.m_testDate, kDay + 2);
    EXPECT_EQ(ann.m_testAccuracy, 90);
    EXPECT_EQ(ann.m_testSpeed, 50);
    EXPECT_EQ(ann.m_testLength, 6);
    // Adding half the count before the division rounds to the nearest whole number: 284 / 3 is
    // 94.67 and gives 95.
    EXPECT_EQ(ann.m_testAverageAccuracy, 95) << "(284 + 1) / 3";
    EXPECT_EQ(ann.m_testAverageSpeed, 42) << "(125 + 1) / 3";
    EXPECT_EQ(ann.m_ownAccuracy, 96);
    // The level does store a speed of 25, but -1 is reported because it is not asked for.
    EXPECT_EQ(ann.m_ownSpeed, -1) << "her own level does not ask for speed";

    const CStudentRec& bob = summaries[1];
    EXPECT_EQ(bob.m_firstName, "Bob");
    // Lesson 0 and level 0 are real entries, so "none" is -1, while missing accuracies, speeds and
    // dates are 0.
    EXPECT_EQ(bob.m_lastLesson, -1);
    EXPECT_EQ(bob.m_highSkill, -1);
    EXPECT_EQ(bob.m_highAccuracy, 0);
    EXPECT_EQ(bob.m_highSpeed, 0);
    EXPECT_EQ(bob.m_testDate, 0);
    EXPECT_EQ(bob.m_testAccuracy, 0);
    EXPECT_EQ(bob.m_testSpeed, 0);
    EXPECT_EQ(bob.m_testLength, 0);
    EXPECT_EQ(bob.m_testAverageAccuracy, 0);
    EXPECT_EQ(bob.m_testAverageSpeed, 0);
    // Bob has no level of his own, so these values also show that Ann's 96 was not carried over.
    EXPECT_EQ(bob.m_ownAccuracy, 95);
    EXPECT_EQ(bob.m_ownSpeed, 20);

    const CStudentRec& cy = summaries[2];
    EXPECT_EQ(cy.m_lastLesson, -1) << "lesson 1 alone does not count";
    EXPECT_EQ(cy.m_challengeLevel, 2);
}

TEST_F(ClassSummaries, BestResultsWhenTheBestIsReported) {
    // Set on the class before Summaries runs, since the settings are copied from there for each
    // record.
    m_class.Settings().m_values.resultSaved = 1;
    const CStudentRec ann = Summaries()[0];
    // The level stays the same; what changes is the result reported for it, 98 at 40 instead of 93
    // at 20.
    EXPECT_EQ(ann.m_highSkill, 0);
    EXPECT_EQ(ann.m_highAccuracy, 98);
    EXPECT_EQ(ann.m_highSpeed, 40);
    EXPECT_EQ(ann.m_highLength, 4);
    EXPECT_EQ(ann.m_testDate, kDay + 1);
    EXPECT_EQ(ann.m_testAccuracy, 99);
    EXPECT_EQ(ann.m_testSpeed, 45);
    EXPECT_EQ(ann.m_testLength, 5);
}

TEST_F(ClassSummaries, SpeedsFollowTheSpeedMethodInForce) {
    // Five keystrokes a word with a two-word penalty per error word: a result with word
    // errors is slower than its stored speed.
    CDravimoxDoc record;
    CResultRec result = Result(95, 30, 3, kDay);
    result.m_wordErrors = 5;
    record.AddTypingTestResult(result);
    testing::ResetSettingsInForce();
    CurrentSettings().m_values.speedCalc[0] = 1;
    CStudentRec summary;
    summary.FillFromRecord(record, "FILE1009.DX4");
    // The comparison with 30 is needed as well: if both sides ignored the word errors, they would
    // still be equal.
    EXPECT_EQ(summary.m_testSpeed, ResultWpm(result, CurrentSettings()));
    EXPECT_LT(summary.m_testSpeed, 30);
}

TEST(CStudentRec, ANewSummaryIsEmpty) {
    CStudentRec summary;
    summary.m_firstName = "x";
    summary.m_highSkill = 4;
    summary.m_ownSpeed = 30;
    summary.Reset();
    EXPECT_EQ(summary.m_firstName, "");
    // Reset gives 0 here and for the last lesson, unlike a filled summary, which has -1 when
    // nothing is passed or complete.
    EXPECT_EQ(summary.m_highSkill, 0);
    EXPECT_EQ(summary.m_lastLesson, 0);
    EXPECT_EQ(summary.m_ownAccuracy, -1);
    EXPECT_EQ(summary.m_ownSpeed, -1);
}

}  // namespace
}  // namespace records
