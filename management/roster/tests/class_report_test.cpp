/*
 * Feeds made-up records through ClassReportBuilder and checks the figures it leaves in the room
 * document. Each test constructs a builder on the room, adds its records and calls Finish before
 * it reads rows, counts or student entries. The settings in force are shared by the whole process:
 * they shape both the made results and what is reported, so the fixture resets their values around
 * each test.
 */
#include "management/roster/class_report.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "records/records_globals.h"
#include "records/result_rules.h"

namespace management {
namespace {

struct Result {
    int wpm;
    int accuracy;
    int wrong = 0;
    int missed = 0;
    int extra = 0;
};

// A skill-check result of the given speed under the settings in force.
records::CResultRec MakeResult(const Result& r) {
    records::CResultRec result;
    result.m_seconds = 60;
    result.m_nonErrors = 6000;
    // The keystrokes that make one word per minute are measured through ResultWpm rather than
    // assumed. If 6000 keystrokes in 60 seconds rated 1200, one word would be 5 keystrokes. The
    // rating must lie between 1 and 6000, or the divisions give no usable factor.
    const int wpmOf6000 = records::ResultWpm(result, records::CurrentSettings());
    const int keystrokes = 6000 / wpmOf6000;
    // Wrong and missed keystrokes are taken out of the total, extra ones are not. At 5 keystrokes
    // a word, 30 wpm with 2 wrong and 1 missed leaves 150 - 2 - 1 = 147.
    result.m_nonErrors = r.wpm * keystrokes - r.wrong - r.missed;
    result.m_replaceErrors = r.wrong;
    result.m_deleteErrors = r.missed;
    result.m_insertErrors = r.extra;
    result.m_accuracy = r.accuracy;
    return result;
}

class ClassReportTest : public ::testing::Test {
  protected:
    void SetUp() override {
        records::CurrentSettings().m_values = records::SettingsValues{};
        records::CurrentSettings().m_currentLevel = 0;
    }
    // Keeps a changed value, such as resultSaved, from reaching tests that run later in the same
    // process.
    void TearDown() override { records::CurrentSettings().m_values = records::SettingsValues{}; }

    // One record per result, each with the result at level 0.
    const records::ClassReportRow& Run(const std::vector<Result>& results) {
        // The room outlives the builder, so the returned row stays valid after this function ends.
        // The next Run on the same room overwrites it.
        ClassReportBuilder builder(m_room);
        for (const Result& r : results) {
            records::CDravimoxDoc record;
            record.AddSkillCheckResult(0, MakeResult(r));
            builder.AddRecord(record, "FILE.DX4");
        }
        builder.Finish();
        return m_room.m_reportRows[0];
    }

    records::CRoomDoc m_room;
};

TEST_F(ClassReportTest, MediansFromHistograms) {
    struct Case {
        std::vector<Result> results;
        int medianSpeed;
        int medianAccuracy;
    };
    // An even number of results averages the middle two: speeds 40 and 60 give 50, accuracies 80
    // and 90 give 85. An odd number takes the middle one. In the last case the accuracies count as
    // 0, 0 and 50, so the median is 0.
    const Case kCases[] = {
        {{{40, 90}, {60, 80}}, 50, 85},          {{{40, 90}, {50, 91}, {90, 99}}, 50, 91},
        {{{41, 41}, {42, 42}}, 42, 42},        // halves go up
        {{{40, 70}, {40, 70}}, 40, 70},        // the two middle results in one cell
        {{{250, 150}, {300, 150}}, 200, 100},  // beyond the ends count at the ends
        {{{10, -5}, {20, -5}, {30, 50}}, 20, 0},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.medianSpeed);
        const records::ClassReportRow& row = Run(c.results);
        // The cases share one room, so this also fails if results of an earlier case are still
        // counted.
        EXPECT_EQ(row.attempted, static_cast<int>(c.results.size()));
        EXPECT_EQ(row.medianSpeed, c.medianSpeed);
        EXPECT_EQ(row.medianAccuracy, c.medianAccuracy);
    }
}

TEST_F(ClassReportTest, AveragesRoundHalvesUp) {
    struct Case {
        int sum;
        int count;
        int average;
    };
    // Remainders can go up below one half: 4 over 3 is expected as 2, while 3 over 3 stays 1. A
    // count of 0 gives 0 whatever the sum, so nothing is divided by zero.
    const Case kCases[] = {{5, 2, 3}, {4, 3, 2}, {3, 3, 1}, {7, 4, 2}, {0, 0, 0}, {9, 0, 0}};
    for (const Case& c : kCases) {
        EXPECT_EQ(RoundedAverage(c.sum, c.count), c.average) << c.sum << "/" << c.count;
    }
    const records::ClassReportRow& row =
        Run({{30, 90, 2, 1, 0}, {30, 90, 3, 1, 4}});  // wrong 5/2, missed 2/2, extra 4/2
    EXPECT_EQ(row.averageWrong, 3);
    EXPECT_EQ(row.averageMissed, 1);
    EXPECT_EQ(row.averageExtra, 2);
}

TEST_F(ClassReportTest, EmptyRosterGivesNoResults) {
    // A leftover count is planted so that the 0 below proves a reset and not just an untouched
    // default.
    m_room.m_reportCount = 9;
    Run({});
    EXPECT_EQ(m_room.m_reportCount, 0);
    EXPECT_TRUE(m_room.m_studentRecs.empty());
    for (const records::ClassReportRow& row : m_room.m_reportRows) {
        EXPECT_EQ(row.attempted, 0);
        // -1 marks a row without results, because 0 is a possible median.
        EXPECT_EQ(row.medianSpeed, -1);
        EXPECT_EQ(row.medianAccuracy, -1);
        EXPECT_EQ(row.averageWrong, 0);
    }
}

TEST_F(ClassReportTest, LastLessonIsTheEndOfTheUnbrokenRun) {
    records::CDravimoxDoc record;
    // Lesson 2 is left out, so the run ends at 1. Lesson 3 still counts in its own row although it
    // does not move the last lesson.
    for (const int lesson : {0, 1, 3}) record.CompleteLesson(lesson);
    int guidance = 0;
    record.StampPostureDate(&guidance);
    ClassReportBuilder builder(m_room);
    builder.AddRecord(record, "FILE1000.DX4");
    builder.Finish();
    // Stops the test here on a wrong size, before element 0 is read.
    ASSERT_EQ(m_room.m_studentRecs.size(), 1u);
    EXPECT_EQ(m_room.m_studentRecs[0].m_lastLesson, 1);
    EXPECT_EQ(m_room.m_studentRecs[0].m_fileName, "FILE1000.DX4");
    EXPECT_EQ(m_room.m_studentRecs[0].m_testDate, 0);
    EXPECT_EQ(m_room.m_postureCompleted, 1);
    EXPECT_EQ(m_room.m_fingersCompleted, 0);
    EXPECT_EQ(m_room.m_reportRows[0].lessonsCompleted, 1);
    EXPECT_EQ(m_room.m_reportRows[2].lessonsCompleted, 0);
    EXPECT_EQ(m_room.m_reportRows[3].lessonsCompleted, 1);
}

TEST_F(ClassReportTest, ReportedResultIsBestOrLastByResultSaved) {
    for (const int resultSaved : {0, 1}) {
        SCOPED_TRACE(resultSaved);
        records::CurrentSettings().m_values.resultSaved = resultSaved;
        ClassReportBuilder builder(m_room);
        records::CDravimoxDoc record;
        // The better result goes in first, so best and last differ: resultSaved 1 must report 60
        // and 99, 0 must report 20 and 70.
        record.AddSkillCheckResult(0, MakeResult({60, 99}));
        record.AddSkillCheckResult(0, MakeResult({20, 70}));
        builder.AddRecord(record, "FILE1000.DX4");
        builder.Finish();
        EXPECT_EQ(m_room.m_reportRows[0].medianSpeed, resultSaved ? 60 : 20);
        EXPECT_EQ(m_room.m_reportRows[0].medianAccuracy, resultSaved ? 99 : 70);
    }
}

}  // namespace
}  // namespace management
