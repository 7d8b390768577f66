// The derived values of a student's report, as tables of cases.
#include "reports/student/report_values.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "records/records_globals.h"

namespace reports {
namespace {

// Several tests read or change the global settings, so the fixture puts the fields they depend on
// back to known values around each test.
class ReportValuesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The expected dates are in UTC. tzset must follow setenv so that the C library takes up
        // the new zone before a date is formatted.
        setenv("TZ", "UTC", 1);
        tzset();
        records::CurrentSettings().m_values.resultSaved = 0;
        records::CurrentSettings().m_currentLevel = 0;
    }
    void TearDown() override { records::CurrentSettings().m_values.resultSaved = 0; }
};

// Codes 0 to 2 are one to three paragraphs and 3 is the entire text. The minute codes tested are
// three above their minutes, so 8 gives 5 minutes. A code outside the known ones, such as -1 or 9,
// comes back as its plain number.
TEST_F(ReportValuesTest, LengthTextsOfEveryCodeAndBeyond) {
    struct Case {
        int amount;
        const char* shortText;
        const char* longText;
    };
    const Case cases[] = {
        {-1, "-1", "-1"},           {0, "1 P", "1 Paragraph"},
        {1, "2 P", "2 Paragraphs"}, {2, "3 P", "3 Paragraphs"},
        {3, "E", "Entire Text"},    {4, "1 M", "1 Minute"},
        {5, "2 M", "2 Minutes"},    {6, "3 M", "3 Minutes"},
        {8, "5 M", "5 Minutes"},    {9, "9", "9"},
        {1000, "1000", "1000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        EXPECT_EQ(ShortLengthText(c.amount), c.shortText);
        EXPECT_EQ(LongLengthText(c.amount), c.longText);
    }
}

// Up to two characters come back unchanged. Longer text gets a blank after each whole pair, the
// last included, and an odd character at the end is dropped: "thhes" gives "th he ".
TEST_F(ReportValuesTest, ChainPairsCutIntoWholePairs) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"a", "a"},
        {"th", "th"},
        {"the", "th "},
        {"thhesr", "th he sr "},
        {"thhes", "th he "},
        {"^0a^", "^0 a^ "},
    };
    for (const auto& [chains, pairs] : cases) EXPECT_EQ(ChainPairs(chains), pairs) << chains;
}

TEST_F(ReportValuesTest, DatesAndLessonProgress) {
    const time_t stamp = 1709821800;  // 2024-03-07 14:30 UTC
    EXPECT_EQ(DateText(stamp), "03/07/24");
    EXPECT_EQ(DateTimeText(stamp), "03/07/24 02:30 PM");
    // One slot holds either a step number or a date. Zero means nothing yet, 1 to 19 are steps,
    // and from 20 on the value is read as a time, so 20 seconds after the epoch shows as 01/01/70.
    const std::pair<time_t, const char*> progress[] = {
        {0, " -- "},     {1, "Step 1"},    {7, "Step 7"},
        {19, "Step 19"}, {20, "01/01/70"}, {stamp, "03/07/24"},
    };
    for (const auto& [slot, text] : progress) EXPECT_EQ(LessonProgressText(slot), text) << slot;
}

records::CResultRec Result(int accuracy, int correct, int seconds, time_t date) {
    records::CResultRec result;
    result.m_accuracy = accuracy;
    result.m_nonErrors = correct;
    result.m_seconds = seconds;
    result.m_date = date;
    result.m_speed = 999;  // never what the report shows
    return result;
}

TEST_F(ReportValuesTest, SpeedIsRecomputedByTheMethodInForce) {
    records::CConfigDoc settings;
    const records::CResultRec result = Result(100, 300, 60, 1);
    EXPECT_EQ(ResultSpeed(result, settings), 60);  // 300 keys / 5 a word in one minute
    settings.m_values.speedCalc[0] = 2;            // custom: 10 keys a word
    settings.m_values.speedCalc[1] = 10;
    EXPECT_EQ(ResultSpeed(result, settings), 30);
}

// Index 0 is the first result added and index 1 the second. A resultSaved of 0 picks the latest
// and 1 the best, so the two settings must give different indexes for level 4.
TEST_F(ReportValuesTest, ReportedResultIsTheLatestOrTheBest) {
    records::CDravimoxDoc doc;
    records::CConfigDoc& settings = records::CurrentSettings();
    doc.AddSkillCheckResult(4, Result(99, 300, 60, 100));  // the best: accurate and passing
    doc.AddSkillCheckResult(4, Result(80, 100, 60, 200));  // the latest
    struct Case {
        int resultSaved;
        int level;
        int index;
    };
    // Level 3 has no results, and -1, 13 and 99 are no usable levels. All of them must give -1
    // rather than an index.
    const Case cases[] = {{0, 4, 1},   {1, 4, 0},   {0, 3, -1}, {1, 3, -1},
                          {0, -1, -1}, {0, 13, -1}, {1, 99, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.resultSaved << " " << c.level);
        settings.m_values.resultSaved = c.resultSaved;
        EXPECT_EQ(ReportedResultIndex(doc, c.level, settings), c.index);
        records::CResultRec out;
        EXPECT_EQ(GetReportedResult(doc, c.level, settings, &out), c.index >= 0);
        if (c.index >= 0) {
            // The date shows which record was copied out: 100 belongs to index 0 and 200 to index
            // 1. It is read only when a result was reported.
            EXPECT_EQ(out.m_date, c.index == 0 ? 100 : 200);
        }
    }
}

TEST_F(ReportValuesTest, ChallengeLevelInForceAndOutside) {
    records::CConfigDoc settings;
    settings.m_values.levels[1].name = "Intermediate";
    settings.m_currentLevel = 1;
    EXPECT_EQ(ChallengeLevelText(settings), "Intermediate (20 wpm  95 % accuracy)  ");
    EXPECT_EQ(PassValuesOf(settings).accuracy, 95);
    EXPECT_EQ(PassValuesOf(settings).speed, 20);
    // An index outside the levels must give zero pass values and an empty name. 4 is tried as well
    // as -1 and 100 to test close to the upper end.
    for (int outside : {-1, 4, 100}) {
        settings.m_currentLevel = outside;
        EXPECT_EQ(PassValuesOf(settings).accuracy, 0) << outside;
        EXPECT_EQ(PassValuesOf(settings).speed, 0) << outside;
        EXPECT_EQ(ChallengeLevelInForce(settings).name, "") << outside;
    }
}

TEST_F(ReportValuesTest, NamesAndBasis) {
    records::CDravimoxDoc doc;
    doc.m_firstName = "Zoë^0";
    doc.m_lastName = "O'Brien";
    records::CurrentClass().m_name = "Room 5";
    // The class line comes from the global class record, while the student's name comes from the
    // document passed in. The "^0" in the first name must come through untouched.
    const StudentReportRun run = MakeStudentReportRun(doc, records::CurrentSettings(), 1234, true);
    EXPECT_EQ(run.nameLine, "Zoë^0 O'Brien");
    EXPECT_EQ(run.classLine, "Room 5");
    EXPECT_EQ(run.now, 1234);
    EXPECT_TRUE(run.textExport);
    records::CConfigDoc settings;
    EXPECT_EQ(BasedOnText(settings), "(based on latest results)");
    settings.m_values.resultSaved = 1;
    EXPECT_EQ(BasedOnText(settings), "(based on best results)");
}

}  // namespace
}  // namespace reports
