// The class status reports written into text exports (byte for byte) and onto a recording
// page.
#include "reports/status/class_status.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <set>
#include <sstream>
#include <vector>

#include "records/records_globals.h"
#include "records/room_doc.h"
#include "records/student_rec.h"
#include "reports/engine/report_engine.h"
#include "reports/engine/testing/recording_device.h"
#include "reports/engine/text_export_device.h"
#include "reports/status/testing/class_fixture.h"
#include "shell/app/tests/app_test_support.h"

namespace reports {
namespace {

using testing::RecordedOp;
using testing::RecordingDevice;
using testing::RecordingMetrics;
using Kind = RecordedOp::Kind;

// Pins time zone, clock, program state and settings before each test, so the dates, pass marks and
// titles in the expected texts do not depend on the machine. A test fills a class through the
// fixture helpers and then takes one of two ways: Exported returns the whole text export, while
// PrintPage records the drawing of a single page.
class ClassStatusTest : public ::testing::Test {
  protected:
    // The time zone comes first, and tzset makes the C library take it up, so local time equals
    // UTC. The settings are applied after the program state is reset; a test may apply others over
    // them, as the one for best results does.
    void SetUp() override {
        ::setenv("TZ", "UTC", 1);
        ::tzset();
        shell::testing::ResetProgramState();
        testing::UseClassStatusSettings();
        // The report headers print this fixed time as Fri Mar 01 2024 01:54 PM. With a running
        // clock the byte-for-byte comparisons would fail a minute later.
        ClassStatusClock() = [] { return testing::kClassStatusTime; };
    }
    void TearDown() override {
        ClassStatusClock() = nullptr;
        // The clock outlives a single test, so the system time is put back for whatever runs next
        // in the same process.
        ClassStatusClock() = [] { return ::time(nullptr); };
    }

    // Runs one complete export into a device that lives only for this call. The text is read after
    // EndReport has closed the report and while the device still exists. The returned string holds
    // both sections, so callers search or split it.
    static std::string Exported() {
        TextExportDevice file;
        BeginTextReport(file);
        ExportClassStatus();
        EndReport();
        return file.Text();
    }

    // The counting pass and then the given page, on a landscape page of 300 units per inch.
    int PrintPage(RecordingDevice& page, int pageToDraw) {
        // Page 0 asks for counting without drawing. The total is read from pageCounter before the
        // second setup, because the second pass runs the whole report again.
        ReportPageSetup(0, 0, 1, page);
        PrintClassStatus();
        const int pages = Report().pageCounter;
        // Drops whatever the counting pass recorded, so that the device holds the requested page
        // alone.
        page.Clear();
        ReportPageSetup(0, pageToDraw, 1, page);
        PrintClassStatus();
        EndReport();
        return pages;
    }

    shell::testing::ProgramFolder m_folder;
};

// The lines of a text export, each ended by CR LF.
std::string Lines(std::initializer_list<const char*> lines) {
    std::string text;
    // The inner += returns the text itself, so the line and its break are both appended in place.
    // The last line gets its break too, and an empty list gives an empty text.
    for (const char* line : lines) (text += line) += "\r\n";
    return text;
}

// Splits a line at its tabs and keeps empty cells, so n tabs give n + 1 cells:
// "Challengers\t--\t--" gives three, and an empty line gives one empty cell. The column counts
// below rely on this.
std::vector<std::string> Cells(const std::string& line) {
    std::vector<std::string> cells;
    size_t start = 0;
    for (size_t tab = line.find('\t'); tab != std::string::npos; tab = line.find('\t', start)) {
        cells.push_back(line.substr(start, tab - start));
        start = tab + 1;
    }
    // The text after the last tab has no tab to end it, so the loop misses it; after a trailing
    // tab this adds an empty cell.
    cells.push_back(line.substr(start));
    return cells;
}

// Percentages are shares of the class of seven, cut to whole numbers and not rounded: 3 of 7 is
// 42.86 and prints 42, 2 of 7 prints 28, 5 of 7 prints 71. A level nobody attempted has "--" for
// its medians but 0 for its averages. "All" stands before a number only when it equals the class
// size, so 7 has it and 6 does not.
TEST_F(ClassStatusTest, TheExportOfAClassOfSevenIsByteForByteTheReport) {
    testing::FillSevenStudentClass();
    const std::string exported = Exported();
    // The rows of section 2 also fix how odd stored values print: a lesson of 99, a skill check of
    // 40 or a length of -2 appears as the bare number, and a result that does not exist fills its
    // cells with "--". Non-ASCII letters are spelled as UTF-8 bytes, since the comparison is by
    // byte.
    EXPECT_EQ(exported,
              Lines({
                  "Room 4\t\tFri Mar 01 2024 01:54 PM",
                  " Class Status by Lesson",
                  "Challenge Levels Enabled: \tNumber of Students in Class: \t7",
                  "    (1) Beginner (10 wpm 92%)  (2) Intermediate (20 wpm 95%)  ",
                  "    (3) Advanced (30 wpm 97%)  (4) Set Your Own",
                  "",
                  "Posture (number completed): \t6",
                  "Fingers (number completed): All \t7",
                  "",
                  "Lessons: \t \tSkill Checks: (based on latest results)",
                  "\t\t\t\t\t\t\tMedian\tMedian\tAve#\tAve#\tAve#",
                  "Lesson #\tCompleted\t \tAttempted\t \tPassed\t "
                  "\tAccuracy\tSpeed\tWrong\tMissed\tExtra",
                  " \t#\t%\t#\t%\t#\t%\t%\t(WPM)\tKeys\tKeys\tKeys",
                  " 1. Home Row\t3\t42\t7\t100\t5\t71\t95\t31\t2\t1\t0",
                  " 2.  I T .\t2\t28\t4\t57\t2\t28\t93\t26\t1\t1\t1",
                  " 3.  O R N\t2\t28\t3\t42\t1\t14\t91\t22\t3\t0\t2",
                  " 4.  H E P\t0\t0\t0\t0\t0\t0\t--\t--\t0\t0\t0",
                  " 5.  W M C\t0\t0\t0\t0\t0\t0\t--\t--\t0\t0\t0",
                  " 6.  G Y ,\t1\t14\t0\t0\t0\t0\t--\t--\t0\t0\t0",
                  "   Shift",
                  " 7.  U B\t0\t0\t0\t0\t0\t0\t--\t--\t0\t0\t0",
                  " 8.  V X\t0\t0\t0\t0\t0\t0\t--\t--\t0\t0\t0",
                  " 9.  Q Z\t0\t0\t0\t0\t0\t0\t--\t--\t0\t0\t0",
                  "N1.  3 1 9 \xC2\xA3\t0\t0\t0\t0\t0\t0\t--\t--\t0\t0\t0",
                  "N2.  4 5 7 0\t0\t0\t0\t0\t0\t0\t--\t--\t0\t0\t0",
                  "N3.  2 6 8 -\t0\t0\t0\t0\t0\t0\t--\t--\t0\t0\t0",
                  "Challengers\t--\t--\t2\t28\t2\t28\t98\t44\t0\t0\t1",
                  "",
                  "",
                  "Room 4\t\tFri Mar 01 2024 01:54 PM",
                  " Class Status By Student",
                  "Challenge Levels Enabled: \tNumber of Students in Class: \t7",
                  "    (1) Beginner (10 wpm 92%)  (2) Intermediate (20 wpm 95%)  ",
                  "    (3) Advanced (30 wpm 97%)  (4) Set Your Own (values shown)",
                  "",
                  " \tLesson\tHighest Skill Check Passed\t\t\t\t\tLatest Typing Test\t\t\t\t\tTest "
                  "Average",
                  "\t\t(based on latest results)",
                  "Name\tLast\tChall\tSkill\tLen\tAcc\tSpeed\tDate\tLen\tAcc\tSpeed\tAcc\tSpeed",
                  " \tCompleted\tLevel\tCheck\t \t%\t(WPM)\t \t \t%\t(WPM)\t%\t(WPM)",
                  "Lee,Ann\t6\t1\t3\t1 P\t95\t31\t02/03/24\t1 M\t97\t41\t96\t39",
                  "Featherstonehaugh...\tN3\t3\tN1\tE\t98\t44\t02/04/24\t5 M\t99\t52\t98\t50",
                  "Montgomery,Beatrice\t1\t2\t1\t2 P\t92\t12\t--\t--\t--\t--\t--\t--",
                  "M\xC3\xBCller,Jos\xC3\xA9\t3\t1\t--\t--\t--\t--\t02/03/24\tE\t90\t18\t89\t16",
                  "O^1Neil,Pat\t99\t7\t40\t12\t80\t15\t02/03/24\t-2\t85\t20\t84\t18",
                  "Park,Kim\t4\t25 wpm 90%\t2\t2 M\t93\t26\t--\t--\t--\t--\t--\t--",
                  "Ng,Sam\t--\t2\t--\t--\t--\t--\t--\t--\t--\t--\t--\t--",
              }));
}

// With no students there is no class size to divide by, so every percentage is "--", while counts
// and key averages stay 0. Zero completed equals a class of zero, which is why both "All" marks
// appear. Section 2 ends after its column headings.
TEST_F(ClassStatusTest, AnEmptyClassExportsBothSectionsWithoutFiguresOrRows) {
    testing::FillEmptyClass();
    EXPECT_EQ(Exported(),
              Lines({
                  "Room 4\t\tFri Mar 01 2024 01:54 PM",
                  " Class Status by Lesson",
                  "Challenge Levels Enabled: \tNumber of Students in Class: \t0",
                  "    (1) Beginner (10 wpm 92%)  (2) Intermediate (20 wpm 95%)  ",
                  "    (3) Advanced (30 wpm 97%)  (4) Set Your Own",
                  "",
                  "Posture (number completed): All \t0",
                  "Fingers (number completed): All \t0",
                  "",
                  "Lessons: \t \tSkill Checks: (based on latest results)",
                  "\t\t\t\t\t\t\tMedian\tMedian\tAve#\tAve#\tAve#",
                  "Lesson #\tCompleted\t \tAttempted\t \tPassed\t "
                  "\tAccuracy\tSpeed\tWrong\tMissed\tExtra",
                  " \t#\t%\t#\t%\t#\t%\t%\t(WPM)\tKeys\tKeys\tKeys",
                  " 1. Home Row\t0\t--\t0\t--\t0\t--\t--\t--\t0\t0\t0",
                  " 2.  I T .\t0\t--\t0\t--\t0\t--\t--\t--\t0\t0\t0",
                  " 3.  O R N\t0\t--\t0\t--\t0\t--\t--\t--\t0\t0\t0",
                  " 4.  H E P\t0\t--\t0\t--\t0\t--\t--\t--\t0\t0\t0",
                  " 5.  W M C\t0\t--\t0\t--\t0\t--\t--\t--\t0\t0\t0",
                  " 6.  G Y ,\t0\t--\t0\t--\t0\t--\t--\t--\t0\t0\t0",
                  "   Shift",
                  " 7.  U B\t0\t--\t0\t--\t0\t--\t--\t--\t0\t0\t0",
                  " 8.  V X\t0\t--\t0\t--\t0\t--\t--\t--\t0\t0\t0",
                  " 9.  Q Z\t0\t--\t0\t--\t0\t--\t--\t--\t0\t0\t0",
                  "N1.  3 1 9 \xC2\xA3\t0\t--\t0\t--\t0\t--\t--\t--\t0\t0\t0",
                  "N2.  4 5 7 0\t0\t--\t0\t--\t0\t--\t--\t--\t0\t0\t0",
                  "N3.  2 6 8 -\t0\t--\t0\t--\t0\t--\t--\t--\t0\t0\t0",
                  "Challengers\t--\t--\t0\t--\t0\t--\t--\t--\t0\t0\t0",
                  "",
                  "",
                  "Room 4\t\tFri Mar 01 2024 01:54 PM",
                  " Class Status By Student",
                  "Challenge Levels Enabled: \tNumber of Students in Class: \t0",
                  "    (1) Beginner (10 wpm 92%)  (2) Intermediate (20 wpm 95%)  ",
                  "    (3) Advanced (30 wpm 97%)  (4) Set Your Own (values shown)",
                  "",
                  " \tLesson\tHighest Skill Check Passed\t\t\t\t\tLatest Typing Test\t\t\t\t\tTest "
                  "Average",
                  "\t\t(based on latest results)",
                  "Name\tLast\tChall\tSkill\tLen\tAcc\tSpeed\tDate\tLen\tAcc\tSpeed\tAcc\tSpeed",
                  " \tCompleted\tLevel\tCheck\t \t%\t(WPM)\t \t \t%\t(WPM)\t%\t(WPM)",
              }));
}

TEST_F(ClassStatusTest, EveryDataRowHasACellPerColumnOfItsSection) {
    testing::FillSevenStudentClass();
    const std::string exported = Exported();
    std::vector<std::string> lines;
    // Cuts the export at each CR LF and steps over both characters; the condition finds the end of
    // the line that the body then stores.
    for (size_t at = 0, end; (end = exported.find("\r\n", at)) != std::string::npos; at = end + 2)
        lines.push_back(exported.substr(at, end - at));
    // From a section's column headings to its end: section 1 up to its page break (its Shift
    // line aside), section 2 to the end of the file.
    const auto rowsFrom = [&](const std::string& heading) {
        // A heading that is not found leaves the rows empty, and the size checks below then fail,
        // so the per-row checks cannot pass by having nothing to look at.
        std::vector<std::string> rows;
        // rfind with position 0 tests whether the line starts with the heading, without searching
        // further along it.
        auto line = std::find_if(lines.begin(), lines.end(),
                                 [&](const std::string& l) { return l.rfind(heading, 0) == 0; });
        for (; line != lines.end() && !line->empty(); ++line)
            if (line->rfind("   ", 0) != 0) rows.push_back(*line);
        return rows;
    };
    const std::vector<std::string> byLesson = rowsFrom("Lesson #\t");
    // Thirteen levels are nine lessons, three levels marked N and the challengers. The second line
    // of lesson 6, "   Shift", has no cells and is left out by its three leading blanks.
    EXPECT_EQ(byLesson.size(), 2u + 13u) << "two heading rows, one row per level";
    for (const std::string& row : byLesson) EXPECT_EQ(Cells(row).size(), 12u) << row;
    const std::vector<std::string> byStudent = rowsFrom("Name\t");
    EXPECT_EQ(byStudent.size(), 2u + 7u) << "two heading rows, one row per student";
    // Section 2 has one column more than section 1. A missing cell would shift the later figures
    // under the wrong headings when the file is opened as a table.
    for (const std::string& row : byStudent) EXPECT_EQ(Cells(row).size(), 13u) << row;
}

TEST_F(ClassStatusTest, BestResultsNameTheirHeadings) {
    // Applied over the settings from SetUp; the argument 1 switches the report from latest to best
    // results.
    testing::UseClassStatusSettings(1);
    testing::FillEmptyClass();
    const std::string exported = Exported();
    EXPECT_NE(exported.find("Lessons: \t \tSkill Checks: (based on best results)\r\n"),
              std::string::npos);
    EXPECT_NE(exported.find("\tBest Typing Test\t"), std::string::npos);
    // The leading line break and two tabs tie this match to section 2, because section 1 has the
    // same words in the middle of a line.
    EXPECT_NE(exported.find("\r\n\t\t(based on best results)\r\n"), std::string::npos);
}

// Offered levels close up, two to a line, and keep their own numbers: with level 2 off, levels 1
// and 3 share the first line and 4 stands alone. With none offered, no level line is written at
// all.
TEST_F(ClassStatusTest, LevelLinesHoldTwoOfferedLevelsEach) {
    records::SettingsValues& values = records::CurrentSettings().m_values;
    const struct {
        std::array<int, 4> offered;
        std::vector<std::string> lines;
    } kCases[] = {
        {{1, 0, 1, 1},
         {"    (1) Beginner (10 wpm 92%)  (3) Advanced (30 wpm 97%)  ", "    (4) Set Your Own"}},
        {{0, 1, 0, 0}, {"    (2) Intermediate (20 wpm 95%)  "}},
        {{0, 0, 0, 1}, {"    (4) Set Your Own"}},
        {{0, 0, 0, 0}, {}},
    };
    testing::FillEmptyClass();
    for (const auto& c : kCases) {
        for (int i = 0; i < 4; ++i) values.levels[i].offered = c.offered[i];
        std::istringstream split(Exported());
        std::string line;
        // Reads up to and including the line with the number of students; the level lines of
        // section 1 come right after it.
        while (std::getline(split, line) && line.rfind("Number", 0) != 0 &&
               line.find("\tNumber") == std::string::npos) {
        }
        std::vector<std::string> lines;
        // getline splits at LF and leaves the CR, so the blank line that ends the levels reads as
        // "\r", and each stored line loses its last character.
        while (std::getline(split, line) && line != "\r")
            lines.push_back(line.substr(0, line.size() - 1));
        EXPECT_EQ(lines, c.lines) << c.offered[0] << c.offered[1] << c.offered[2] << c.offered[3];
    }
}

TEST_F(ClassStatusTest, CellsOfCodesNamesAndLevels) {
    const struct {
        int code;
        const char* text;
    } kLengths[] = {{0, "1 P"}, {1, "2 P"}, {2, "3 P"}, {3, "E"},    {4, "1 M"},
                    {8, "5 M"}, {9, "9"},   {-1, "-1"}, {250, "250"}};
    // Codes 0 to 2 print one more than the code with "P", 3 prints "E", and 4 and 8 print as 1 and
    // 5 with "M". Codes outside that range, such as 9 or -1, print as plain numbers.
    for (const auto& c : kLengths) EXPECT_EQ(ClassStatusLengthText(c.code), c.text) << c.code;

    const struct {
        const char* first;
        const char* last;
        const char* cell;
    } kNames[] = {
        {"Charles", "Featherstonehaugh", "Featherstonehaugh..."},  // 25 characters
        {"Beatrice", "Montgomery", "Montgomery,Beatrice"},         // 19: whole
        {"Beatrices", "Montgomery", "Montgomery,Beatri..."},       // 20
        {"", "", ","},
        {"A^0", "B^1", "B^1,A^0"},
    };
    // The cell is last name, comma, first name. Up to 19 characters stay whole; from 20 on, the
    // first 17 and "..." remain, so a cut cell is 20 characters long.
    for (const auto& c : kNames) EXPECT_EQ(ClassStatusNameCell(c.first, c.last), c.cell);

    const struct {
        int level;
        int ownAccuracy;
        int ownSpeed;
        const char* cell;
    } kLevels[] = {
        {0, 90, 25, "1"},   {2, 90, 25, "3"}, {3, 90, 25, "25 wpm 90%"}, {3, -1, 25, "25 wpm"},
        {3, 90, -1, "90%"}, {3, -1, -1, ""},  {4, 90, 25, "4"},          {-1, 90, 25, "-1"},
    };
    // Stored levels count from 0 and print from 1, so 2 gives "3". Level 3 prints the student's
    // own speed and accuracy, leaving out a value of -1. A level outside 0 to 3 prints as stored,
    // so 4 gives "4" and not "5".
    for (const auto& c : kLevels) {
        records::CStudentRec student;
        student.m_challengeLevel = c.level;
        student.m_ownAccuracy = c.ownAccuracy;
        student.m_ownSpeed = c.ownSpeed;
        EXPECT_EQ(ClassStatusLevelCell(student), c.cell) << c.level;
    }
}

// 300 units per inch, 11 x 8.5 inches less a quarter inch at each edge, characters 30 wide:
// margins 225 and 2850 across.
constexpr RecordingMetrics kLandscape{300, 3150, 2400, 30, 50};

// Matches a part of any drawn text, for asking whether something is on the page at all; TextOp
// needs the whole text.
bool HasText(const std::vector<RecordedOp>& ops, const std::string& part) {
    for (const RecordedOp& op : ops)
        if (op.kind == Kind::kText && op.text.find(part) != std::string::npos) return true;
    return false;
}

const RecordedOp* TextOp(const std::vector<RecordedOp>& ops, const std::string& text, int nth = 0) {
    // nth counts from 0 in drawing order and drops only on a match, since && stops at the first
    // false test. The result points into ops, so the caller's vector must outlive it, and nullptr
    // means too few matches.
    for (const RecordedOp& op : ops)
        if (op.kind == Kind::kText && op.text == text && nth-- == 0) return &op;
    return nullptr;
}

TEST_F(ClassStatusTest, OnAPageCellsSitInTheirColumnsAndSection2StartsAPage) {
    testing::FillSevenStudentClass();
    RecordingDevice page(kLandscape);
    const int pages = PrintPage(page, 1);
    ASSERT_GE(pages, 2);
    const std::vector<RecordedOp> first = page.Ops();
    EXPECT_TRUE(HasText(first, "Class Status by Lesson"));
    EXPECT_FALSE(HasText(first, "Class Status By Student"));
    // Columns are eighths of an inch (37.5 units) from the left margin at 225.
    const auto column = [](int eighths) { return 225 + 300 * eighths / 8; };
    const struct {
        const char* text;
        int nth;
        int x;
    } kCells[] = {
        {" 1. Home Row", 0, column(0)},                         // left in 0..8
        {"42", 0, column(15) - 2 * 30},                         // right in 10..15
        {"3", 0, column(10)},                                   // left
        {"Median", 0, (column(31) + column(35) - 6 * 30) / 2},  // centred
    };
    // With characters 30 wide, "42" ends at 787 and so starts at 727, and the six letters of
    // "Median" between 1387 and 1537 start at 1372.
    for (const auto& c : kCells) {
        const RecordedOp* op = TextOp(first, c.text, c.nth);
        ASSERT_NE(op, nullptr) << c.text;
        EXPECT_EQ(op->rect.left, c.x) << c.text;
    }
    // The last level's completed cells.
    const RecordedOp* last = TextOp(first, "Challengers");
    ASSERT_NE(last, nullptr);
    std::vector<const RecordedOp*> lastRow;
    // Texts with the same top form one table row, gathered in drawing order: the label first, then
    // the completed count and its percentage.
    for (const RecordedOp& op : first)
        if (op.kind == Kind::kText && op.rect.top == last->rect.top) lastRow.push_back(&op);
    ASSERT_GE(lastRow.size(), 3u);
    EXPECT_EQ(lastRow[1]->text, "--");
    EXPECT_EQ(lastRow[1]->rect.left, column(10));
    EXPECT_EQ(lastRow[2]->text, "--");
    EXPECT_EQ(lastRow[2]->rect.right, column(15));
    // The rules under the headings: 300 / 45 thick under the two spans, 300 / 60 under each
    // column.
    std::vector<std::pair<int, int>> thick, thin;
    // Whole-number division gives pens of 6 and 5 units, which tells the two kinds of rule apart.
    // Lines of the thin pen that reach the right margin at 2850 are not column rules and are left
    // out.
    for (const RecordedOp& op : page.OpsOf(Kind::kLine)) {
        if (op.penWidth == 300 / 45) thick.push_back({op.rect.left, op.rect.right});
        if (op.penWidth == 300 / 60 && op.rect.right != 2850)
            thin.push_back({op.rect.left, op.rect.right});
    }
    EXPECT_EQ(thick, (std::vector<std::pair<int, int>>{{column(0), column(15)},
                                                       {column(19), column(69)}}));
    EXPECT_EQ(thin.size(), 9u);
    // Headings in the title font, figures in the body font.
    EXPECT_EQ(TextOp(first, "Median")->fontWeight, 800);
    EXPECT_EQ(TextOp(first, "42")->fontWeight, 400);

    page.Clear();
    PrintPage(page, 2);
    const std::vector<RecordedOp> second = page.Ops();
    // Section 1 fits on one page for this class, so the page break between the sections puts
    // section 2 on page 2.
    ASSERT_TRUE(HasText(second, "Class Status By Student"));
    const RecordedOp* name = TextOp(second, "Park,Kim");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->rect.left, 225);
    const RecordedOp* own = TextOp(second, "25 wpm 90%");
    ASSERT_NE(own, nullptr);
    // The same top shows that the student's own values stand in the row of that name.
    EXPECT_EQ(own->rect.top, name->rect.top);
    EXPECT_EQ(own->rect.left, (column(20) + column(23) - 10 * 30) / 2);
}

TEST_F(ClassStatusTest, CountingDrawsNothingAndEveryPassLeavesTheSettingsAsTheyWere) {
    testing::FillLargeClass(60);
    const records::CConfigDoc& inForce = records::CurrentSettings();
    // A level set by hand, so that a pass which moved it and failed to put it back would show at
    // the end.
    records::CurrentSettings().m_currentLevel = 1;
    const records::SettingsValues before = inForce.m_values;
    RecordingDevice page(kLandscape);
    ReportPageSetup(0, 0, 1, page);
    PrintClassStatus();
    const int pages = Report().pageCounter;
    // One page for the lessons and at least two for sixty students.
    EXPECT_GE(pages, 3);
    EXPECT_TRUE(page.OpsOf(Kind::kText).empty());
    EXPECT_TRUE(page.OpsOf(Kind::kLine).empty());
    std::set<std::string> students;
    // Each page is drawn by a full pass over the report, which must count the same total whichever
    // page it draws; otherwise page numbers would change from page to page.
    for (int p = 1; p <= pages; ++p) {
        page.Clear();
        ReportPageSetup(0, p, 1, page);
        PrintClassStatus();
        EXPECT_EQ(Report().pageCounter, pages);
        for (const std::string& text : page.Texts())
            if (text.rfind("Student", 0) == 0) students.insert(text);
    }
    EndReport();
    // The set holds distinct names, so a student lost at a page break lowers the count.
    EXPECT_EQ(students.size(), 60u) << "every student on one of the pages";
    EXPECT_EQ(inForce.m_values, before);
    EXPECT_EQ(inForce.m_currentLevel, 1);
    // Printing must also leave the settings unmarked, not just equal in value.
    EXPECT_FALSE(inForce.IsModified());
}

}  // namespace
}  // namespace reports
