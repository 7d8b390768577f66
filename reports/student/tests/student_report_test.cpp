// The student report set on the recording device (section order, page breaks, the rows of
// the progress table, the level charts' titles) and as text exports compared byte for byte
// with golden files.
#include "reports/student/student_report.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include "platform/core/local_time.h"
#include "records/dravimox_doc.h"
#include "records/records_globals.h"
#include "reports/engine/report_engine.h"
#include "reports/engine/testing/recording_device.h"
#include "reports/engine/text_export_device.h"
#include "reports/print/print_jobs.h"
#include "shell/app/tests/app_test_support.h"
#include "shell/screens/screen_globals.h"
#include "shell/utility/vocabulary.h"

namespace reports {
namespace {

using reports::testing::RecordingDevice;
using reports::testing::RecordingMetrics;
using Pages = std::vector<std::vector<std::string>>;

constexpr time_t kNow = 1709301296;  // Fri 1 Mar 2024 13:54:56 UTC
constexpr time_t kDay = 24 * 60 * 60;
constexpr time_t kJan10 = 1704880800;  // Wed 10 Jan 2024 10:00 UTC
constexpr int kHomeRow = 0;
constexpr int kLevel5 = 4;
constexpr int kLevelN1 = 9;
constexpr int kChallengers = 12;

// Builds a result with fixed error counts of 1, 2 and 3, so the three error columns of a progress
// row can be told apart. The speeds the tests expect lie above correct / 5 per minute: 100 correct
// keys in 60 seconds print as 21, not 20.
records::CResultRec Result(int accuracy, int correct, int seconds, time_t date, int length,
                           const char* chains) {
    records::CResultRec result;
    result.m_accuracy = accuracy;
    result.m_nonErrors = correct;
    result.m_seconds = seconds;
    result.m_date = date;
    result.m_length = length;
    result.m_replaceErrors = 1;
    result.m_deleteErrors = 2;
    result.m_insertErrors = 3;
    result.m_troubleChains = chains;
    result.m_speed = 999;  // the report recomputes every speed
    return result;
}

// Binary mode keeps the \r\n line ends of the exports as they are. A file that cannot be opened
// gives an empty string, so a missing golden file shows up as a mismatch in ExpectGolden.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The report is reached through globals: JobRecord() points at m_record, and the sections, chart
// choices, clock and settings are set through their accessors. Tests change these between calls of
// Print() and Export().
class StudentReportTest : public ::testing::Test {
  protected:
    // The time zone is fixed before any date is formatted, so kJan10 prints as 01/10/24 on every
    // machine. ResetProgramState() has to come ahead of the assignments to the settings and the
    // class, which it could otherwise undo.
    void SetUp() override {
        ::setenv("TZ", "UTC", 1);
        ::tzset();
        shell::testing::ResetProgramState();
        ClearReportJobs();
        RegisterStudentReports();
        shell::ReportSections().fill(1);
        shell::LevelChartChoice() = {};
        // A fixed time keeps the date in the report headers, and so the golden files, the same
        // from run to run.
        StudentReportClock() = [] { return kNow; };
        records::CConfigDoc& settings = records::CurrentSettings();
        settings.m_values.levels[0].name = "Beginner";
        settings.m_values.levels[1].name = "Intermediate";
        settings.m_currentLevel = 1;
        records::CurrentClass().m_name = "Room 4";
        m_record.OnNewDocument();
        m_record.m_firstName = "Ann";
        m_record.m_lastName = "Lee";
        JobRecord() = &m_record;
    }
    // These globals outlive the fixture. JobRecord() must not keep pointing at m_record once the
    // test object is destroyed, and resultSaved goes back to 0 because some tests set it to 1.
    void TearDown() override {
        StudentReportClock() = [] { return platform::Now(); };
        JobRecord() = nullptr;
        records::CurrentSettings().m_values.resultSaved = 0;
        ClearReportJobs();
    }

    // Results at levels 0, 5 and N1, lessons at every kind of progress, the posture done.
    void GiveResults() {
        m_record.m_postureDate = kJan10 + 3600;
        m_record.m_lessonProgress[0] = kJan10;
        m_record.m_lessonProgress[1] = 7;
        // A progress value is read as a step number or as a time. 19 prints as "Step 19" and 20 as
        // the date 01/01/70, so these two sit on either side of the limit.
        m_record.m_lessonProgress[2] = 19;
        m_record.m_lessonProgress[3] = 20;
        // Level 0: the first result passes and is the best, the latest does not.
        m_record.AddSkillCheckResult(kHomeRow, Result(98, 200, 60, kJan10, 0, "asdfjk"));
        // Accuracy 90 misses the 95 % of the current level, while the 98 before it meets it.
        // Taking the best result for the latest, or the reverse, therefore changes the date, the
        // figures and the pass mark of the row.
        m_record.AddSkillCheckResult(kHomeRow, Result(90, 100, 60, kJan10 + kDay, 1, "as"));
        // Three chain characters leave one over after the first pair: the row shows "wm " and
        // drops the c.
        m_record.AddSkillCheckResult(kLevel5, Result(96, 150, 60, kJan10 + 2 * kDay, 3, "wmc"));
        // The literal is split after \xA3 because a hex escape takes in every hex digit that
        // follows, so the 3 would become part of it. The date 0 prints as " -- ".
        m_record.AddSkillCheckResult(kLevelN1, Result(99, 400, 180, 0, 6,
                                                      "\xA3"
                                                      "3"));
        m_record.SetModifiedFlag(false);
    }
    void GiveTypingTests() {
        m_record.AddTypingTestResult(Result(97, 250, 60, kJan10 + 5 * kDay, 4, ""));
        m_record.AddTypingTestResult(Result(94, 260, 60, kJan10 + 6 * kDay, 5, ""));
        m_record.AddTypingTestResult(Result(99, 270, 60, kJan10 + 7 * kDay, 8, ""));
        m_record.m_lastSkillCheck.date = kJan10 + 2 * kDay;
        m_record.m_lastSkillCheck.level = kLevel5;
    }

    // The device is local to this call, so EndReport() has to run before it goes out of scope.
    std::string Export() {
        TextExportDevice file;
        BeginTextReport(file);
        ExportStudentReportText();
        EndReport();
        return file.Text();
    }

    // The counting pass and every page on a landscape page (11 by 8.5 inches): the texts of
    // each page.
    Pages Print() {
        RecordingDevice device(RecordingMetrics{300, 3150, 2400, 30, 50});
        // The device is new on each call, so a font left in Report() by an earlier call is dropped
        // before the first page setup.
        Report().reportFont.reset();
        // Page 0 is the counting pass, which leaves the number of pages in pageCounter. Each later
        // pass runs the complete job again for one page number.
        ReportPageSetup(0, 0, 1, device);
        PrintStudentReports();
        const int pages = Report().pageCounter;
        Pages texts;
        for (int page = 1; page <= pages; ++page) {
            // Drops what the passes before have recorded, so Texts() holds this page alone.
            device.Clear();
            ReportPageSetup(0, page, 1, device);
            PrintStudentReports();
            texts.push_back(device.Texts());
        }
        EndReport();
        return texts;
    }

    // With DRAVIMOX_UPDATE_GOLDEN set, to whatever value, the text overwrites the golden file and
    // nothing is compared, so the test passes whatever the export holds.
    void ExpectGolden(const std::string& name, const std::string& text) {
        const std::string path = std::string(DRAVIMOX_GOLDEN_DIR) + "/" + name;
        if (std::getenv("DRAVIMOX_UPDATE_GOLDEN")) {
            std::ofstream(path, std::ios::binary) << text;
            return;
        }
        EXPECT_EQ(text, ReadFile(path)) << name;
    }

    shell::testing::ProgramFolder m_folder;
    records::CDravimoxDoc m_record;
};

// The sections each page starts with, by their titles: "0" to "5", and "6:<level>" for a
// level chart; "-" for a page without a header.
std::string SectionOf(const std::vector<std::string>& texts) {
    // A title counts only at the end of a text and after a space. The first text that matches
    // decides, so a page gives one section.
    static const std::pair<const char*, const char*> kTitles[] = {
        {"Progress Report", "0"},
        {"Skill Checks Overall Performance", "1"},
        {"Skill Check: Most Recent Results", "2"},
        {"Riziza Duvov: Performance Report", "3"},
        {"Riziza Duvov: Performance Chart", "4"},
        {"Riziza Duvov: Most Recent Results", "5"},
    };
    for (size_t i = 0; i < texts.size(); ++i) {
        for (const auto& [title, name] : kTitles) {
            if (texts[i].ends_with(std::string(" ") + title)) return name;
        }
        if (texts[i].ends_with("Skill Check Performance Chart ")) {
            // The text after the chart title names the level. "Skill Check Level " is 18
            // characters long, so in "Skill Check Level N1: ..." the colon is at 20 and the two
            // characters from 18 on give "6:N1". A level without a number, such as Challengers,
            // gives "6:".
            const std::string& line = texts[i + 1];
            return "6:" + line.substr(18, line.find(':') - 18);
        }
    }
    return "-";
}

std::vector<std::string> Sections(const Pages& pages) {
    std::vector<std::string> sections;
    for (const auto& page : pages) sections.push_back(SectionOf(page));
    return sections;
}

TEST_F(StudentReportTest, SectionOrderAndPageBreaksFollowTheFlagsAndTheChosenLevels) {
    GiveResults();
    GiveTypingTests();
    struct Case {
        // One flag for each section, by the number SectionOf gives it. The level charts are flag 6
        // but print between sections 1 and 2.
        shell::ReportSectionFlags on;
        std::vector<int> chosen;  // levels chosen for a chart
        std::vector<std::string> pages;
    };
    const Case cases[] = {
        {{1, 1, 1, 1, 1, 1, 1},
         {kHomeRow, kLevelN1},
         {"0", "1", "6:1", "6:N1", "2", "3", "4", "5"}},
        {{1, 0, 0, 0, 0, 0, 0}, {kHomeRow}, {"0"}},
        {{1, 0, 0, 0, 0, 0, 1}, {kLevel5}, {"0", "6:5"}},
        {{0, 0, 0, 0, 0, 0, 1}, {kHomeRow, kLevel5, kLevelN1}, {"6:1", "6:5", "6:N1"}},
        {{0, 0, 1, 0, 0, 0, 1}, {kLevelN1}, {"6:N1", "2"}},
        // A level chosen without results has no chart and leaves no empty page.
        {{0, 1, 0, 0, 0, 0, 1}, {kLevel5, 7}, {"1", "6:5"}},
        {{0, 1, 0, 0, 0, 0, 1}, {}, {"1"}},
        {{0, 1, 0, 0, 0, 0, 1}, {7}, {"1"}},
        {{0, 0, 1, 0, 0, 0, 0}, {}, {"2"}},  // the skill-check report screen's print
        {{0, 0, 0, 0, 0, 1, 0}, {}, {"5"}},  // the typing-test report screen's
        {{1, 0, 0, 1, 0, 1, 0}, {}, {"0", "3", "5"}},
        {{0, 0, 0, 0, 1, 0, 0}, {}, {"4"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.pages));
        shell::ReportSections() = c.on;
        // The choices are global and still hold the levels of the case before, so they are cleared
        // first.
        shell::LevelChartChoice().fill(shell::kLevelChartNotChosen);
        for (int level : c.chosen)
            shell::LevelChartChoice()[static_cast<size_t>(level)] = shell::kLevelChartChosen;
        EXPECT_EQ(Sections(Print()), c.pages);
    }
}

// The record has no typing tests here. Sections 3 and 4 still take a page each, without a header,
// whereas a chosen level without results takes no page.
TEST_F(StudentReportTest, TypingTestSectionsWithoutResultsLeaveTheirPagesEmpty) {
    GiveResults();
    shell::ReportSections() = {1, 0, 0, 1, 1, 0, 0};
    EXPECT_EQ(Sections(Print()), (std::vector<std::string>{"0", "-", "-"}));
}

// The texts of the progress table's row of a level, from its name to the next level's.
std::vector<std::string> RowOf(const std::vector<std::string>& texts, const std::string& name,
                               size_t count) {
    // An unknown name gives an empty row, and the count is cut to what is left on the page, so a
    // short row compares unequal instead of running past the end.
    const auto at = std::find(texts.begin(), texts.end(), name);
    if (at == texts.end()) return {};
    return {at, at + static_cast<long>(std::min<size_t>(count, texts.end() - at))};
}

TEST_F(StudentReportTest, ProgressRowsOnThePage) {
    GiveResults();
    shell::ReportSections() = {1, 0, 0, 0, 0, 0, 0};
    // A row is eleven texts: level name, lesson, date, length, accuracy, speed, the three error
    // counts, trouble chains and pass mark. A failed check leaves the pass mark empty, while a
    // level without results has " -- " there.
    const std::vector<std::string> page = Print().at(0);
    using Row = std::vector<std::string>;
    // Lesson progress 0, 7, 19, 20 (a time); the latest result with chain pairs of 2, 3
    // and 6 characters; "E" and "3 M"; a result without a date.
    EXPECT_EQ(RowOf(page, " 1. Home Row", 11), (Row{" 1. Home Row", "01/10/24", "01/11/24", "2 P",
                                                    "90", "21", "1", "2", "3", "as", ""}));
    EXPECT_EQ(RowOf(page, " 2.    I T .", 11),
              (Row{" 2.    I T .", "Step 7", " -- ", " -- ", " -- ", " -- ", " -- ", " -- ", " -- ",
                   " -- ", " -- "}));
    EXPECT_EQ(RowOf(page, " 3.    O R N", 2), (Row{" 3.    O R N", "Step 19"}));
    EXPECT_EQ(RowOf(page, " 4.    H E P", 2), (Row{" 4.    H E P", "01/01/70"}));
    EXPECT_EQ(RowOf(page, " 5.    W M C", 11), (Row{" 5.    W M C", " -- ", "01/12/24", "E", "96",
                                                    "31", "1", "2", "3", "wm ", "Pass"}));
    EXPECT_EQ(RowOf(page, "N1.  3 1 9 \xA3", 11),
              (Row{"N1.  3 1 9 \xA3", " -- ", " -- ", "3 M", "99", "27", "1", "2", "3",
                   "\xA3"
                   "3",
                   "Pass"}));
    const auto shift = std::find(page.begin(), page.end(), "   Shift");
    ASSERT_NE(shift, page.end());
    // Steps back over one full row of eleven texts: "   Shift" has to follow straight after the
    // row of the shift lesson's level.
    EXPECT_EQ(*(shift - 11), shell::LevelName(shell::ShiftLessonIndex()));

    // The best result under RESULTSAVED 1: it passes and shows every chain pair.
    records::CurrentSettings().m_values.resultSaved = 1;
    // Six chain characters give three pairs with a space after each, whereas exactly two, as in
    // the latest result, print without a space.
    EXPECT_EQ(RowOf(Print().at(0), " 1. Home Row", 11),
              (Row{" 1. Home Row", "01/10/24", "01/10/24", "1 P", "98", "41", "1", "2", "3",
                   "as df jk ", "Pass"}));
}

TEST_F(StudentReportTest, LevelChartTitlesAndOutOfRangeValues) {
    GiveResults();
    m_record.AddSkillCheckResult(kChallengers, Result(97, 300, 60, kJan10, 42, "^0^"));
    m_record.m_firstName = "^0 Ann^";
    shell::ReportSections() = {1, 0, 0, 0, 0, 0, 1};
    shell::LevelChartChoice().fill(shell::kLevelChartChosen);
    const Pages pages = Print();
    // One progress page and a chart each for levels 1, 5, N1 and Challengers. The other levels are
    // chosen too, but have no results.
    ASSERT_EQ(pages.size(), 5u);
    // The level name comes from SetUp, which makes that level current; 20 wpm and 95 % are what
    // the settings hold after the reset.
    const std::string criteria = "     Challenge Level: Intermediate (20 wpm  95 % accuracy)  ";
    const std::string titles[] = {"Skill Check Level 1: Home Row", "Skill Check Level 5: W M C ",
                                  "Skill Check Level N1: 3 1 9 \xA3 ",
                                  "Skill Check Level : Challengers"};
    for (int i = 0; i < 4; ++i) {
        const auto& page = pages[static_cast<size_t>(i + 1)];
        EXPECT_NE(std::find(page.begin(), page.end(), titles[i] + criteria), page.end()) << i;
        // A caret in a name prints as typed.
        EXPECT_EQ(page.at(0), "^0 Ann^ Lee");
    }
    // A length code beyond the table prints as its number; chains with carets as typed.
    EXPECT_EQ(RowOf(pages[0], "Challengers", 11),
              (std::vector<std::string>{"Challengers", " -- ", "01/10/24", "42", "97", "61", "1",
                                        "2", "3", "^0 ", "Pass"}));
}

TEST_F(StudentReportTest, PrintingChangesNoRecordSettingOrFile) {
    GiveResults();
    GiveTypingTests();
    // GiveTypingTests() adds results after GiveResults() has cleared the flag, so it is cleared
    // again; IsModified() below then answers for printing and exporting alone.
    m_record.SetModifiedFlag(false);
    const records::SettingsValues settings = records::CurrentSettings().m_values;
    const int level = records::CurrentSettings().m_currentLevel;
    shell::LevelChartChoice().fill(shell::kLevelChartChosen);
    const QStringList before = QDir(QString::fromStdString(m_folder.Path()))
                                   .entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    // Adding a passing result (96 % at 31 wpm) does not set the pass flag. The report run does,
    // without marking the record as modified.
    EXPECT_FALSE(m_record.IsSkillCheckLevelPassed(kLevel5));
    Print();
    Export();
    EXPECT_FALSE(m_record.IsModified());
    EXPECT_TRUE(m_record.IsSkillCheckLevelPassed(kLevel5)) << "the pass flag is refreshed";
    EXPECT_EQ(records::CurrentSettings().m_values, settings);
    EXPECT_EQ(records::CurrentSettings().m_currentLevel, level);
    EXPECT_EQ(QDir(QString::fromStdString(m_folder.Path()))
                  .entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              before);
}

TEST_F(StudentReportTest, GoldenExportOfANewRecord) { ExpectGolden("new_record.txt", Export()); }

TEST_F(StudentReportTest, GoldenExportsOfResultsByLatestAndBest) {
    GiveResults();
    ExpectGolden("results_latest.txt", Export());
    records::CurrentSettings().m_values.resultSaved = 1;
    ExpectGolden("results_best.txt", Export());
}

TEST_F(StudentReportTest, ExportPageBreaksFollowTheFlagsTheLastPrintLeft) {
    GiveResults();
    shell::ReportSections().fill(0);
    ExpectGolden("results_no_flags.txt", Export());
}

// Headers of the sections after the first carry an empty name, class and date.
TEST_F(StudentReportTest, ExportWritesEverySectionWhoseDataExist) {
    GiveResults();
    GiveTypingTests();
    // Only the progress flag is on, yet six more titles are expected: the export chooses its
    // sections by the data, not by the flags.
    shell::ReportSections() = {1, 0, 0, 0, 0, 0, 0};
    const std::string text = Export();
    const std::string titles[] = {
        "Skill Checks Overall Performance", "Skill Check Performance Chart ",
        "Skill Check: Most Recent Results", "Riziza Duvov: Performance Report",
        "Riziza Duvov: Performance Chart",  "Riziza Duvov: Most Recent Results"};
    size_t from = text.find("\r\n Progress Report\r\n");
    ASSERT_NE(from, std::string::npos);
    for (const std::string& title : titles) {
        // Searching on from the last hit checks the order as well as the presence. A missing title
        // leaves the start where it was, so the later ones are still looked for.
        const size_t at = text.find("\r\n\t\t\r\n " + title + "\r\n\r\n", from);
        EXPECT_NE(at, std::string::npos) << title;
        if (at != std::string::npos) from = at;
    }
    // Without typing tests or a latest skill check, their sections are left out.
    m_record.ClearTypingTestResults();
    m_record.m_lastSkillCheck.date = 0;
    const std::string without = Export();
    // The first two titles rest on the skill check results, which are still in the record, so the
    // check starts at the third.
    for (int i = 2; i < 6; ++i) EXPECT_EQ(without.find(titles[i]), std::string::npos) << titles[i];
}

}  // namespace
}  // namespace reports
