/*
 * Writes the class status report with one set of code for both the printed page and the text
 * export. Each registered entry point returns at once in the other's mode; otherwise both run a
 * section with a row per skill-check level, then one with a row per student. The figures are read
 * ready-made from the current class and settings, so these must be filled before the job runs. A
 * row is a chain of cells flagged kLineMore, and its last cell must carry kLineEnd. On the page
 * columns come from positions, in the export from the number of cells, which is why filler cells
 * exist.
 */
#include "reports/status/class_status.h"

#include <algorithm>

#include "instruction/drills/skill_check_advice.h"
#include "platform/core/local_time.h"
#include "records/config_doc.h"
#include "records/records_globals.h"
#include "records/room_doc.h"
#include "records/student_rec.h"
#include "reports/engine/report_engine.h"
#include "reports/engine/report_fonts.h"
#include "reports/print/print_jobs.h"
#include "resources/ids/strings.h"
#include "shell/screens/screen_globals.h"
#include "shell/utility/helpers.h"
#include "shell/utility/texts.h"
#include "shell/utility/vocabulary.h"

namespace reports {

namespace {

// Length codes 4 to 8 are minutes, 1 to 5.
constexpr int kFirstMinutesCode = 4;
constexpr int kLastLengthCode = 8;
// Index of the level with the student's own criteria, both in the settings' four levels and in a
// student's m_challengeLevel.
constexpr int kOwnLevel = 3;
// A name cell of up to 19 characters is kept whole; a longer one becomes 17 characters and three
// dots, 20 in all.
constexpr size_t kWholeNameLimit = 19;
constexpr size_t kCutNameLength = 17;

std::string Text(int stringId) { return shell::LoadPlainString(stringId); }
std::string Number(long value) { return shell::NumberToText(value); }
// Goes into a cell that has no figure. The cell is still written, so the cells after it stay in
// their columns in the export.
std::string NoValue() { return Text(kIdsClassStatusNoValue); }

ReportRect FullWidth() {
    const ReportContext& report = Report();
    return ReportRect{report.leftMargin, 0, report.rightMargin, 0};
}

// Columns from..to of the eighth-inch grid.
ReportRect Span(int from, int to) {
    return ReportRect{ReportColumnX(from), 0, ReportColumnX(to), 0};
}

// Edges in grid steps of an eighth of an inch: {25, 29} is four steps, half an inch wide.
struct Column {
    int from;
    int to;
};

void Write(std::string_view text, Column column, int alignment, int lineFlag) {
    ReportWriteText(text, Span(column.from, column.to), alignment, lineFlag);
}
void WriteId(int stringId, Column column, int alignment, int lineFlag) {
    ReportWriteString(stringId, Span(column.from, column.to), alignment, lineFlag);
}
// An item that only the text export has: a filler cell that keeps the columns in line.
void TextOnly(std::string_view text) {
    // On a page this writes nothing, so a filler cannot disturb the cells placed by position.
    if (Report().TextMode()) ReportWriteText(text, FullWidth(), kAlignLeft, kLineMore);
}
void EmptyLine() { ReportWriteText("", FullWidth(), kAlignLeft, kLineEnd); }

// One cell of a heading row: a text of the string table in its columns, or (string ID 0) a
// filler cell of the text export.
struct Heading {
    int stringId;
    Column column{0, 0};
    // Most headings are centred, so a row lists just the ID and the column and gives an alignment
    // where it differs.
    int alignment = kAlignCentre;
    const char* filler = " ";
};
// Tabs in the text make one filler cover several columns. Six tabs, plus the one between cells,
// put the next heading in the eighth column, which is where a level row has its median accuracy.
constexpr Heading Filler(const char* text = " ") { return Heading{0, {0, 0}, kAlignLeft, text}; }

// The row's cells on one line; the last one (never a filler) ends it.
void WriteHeadingRow(std::initializer_list<Heading> row) {
    for (const Heading& cell : row) {
        if (cell.stringId == 0) {
            TextOnly(cell.filler);
            continue;
        }
        // The cells are visited by reference in a contiguous list, so comparing addresses finds
        // the last one. Looping over copies would never match, and the line would stay open.
        WriteId(cell.stringId, cell.column, cell.alignment,
                &cell == row.end() - 1 ? kLineEnd : kLineMore);
    }
}

// A rule under each span, units per inch / divisor wide, at the current line.
void RulesUnder(std::initializer_list<Column> spans, int divisor) {
    const ReportContext& report = Report();
    // Read once, so all the rules of a row lie at the same height. A larger divisor gives a
    // thinner rule: at 600 units an inch, 45 gives about 13 units and 60 gives 10.
    const int y = report.currentY;
    for (const Column& span : spans)
        DrawReportLine(ReportColumnX(span.from), y, ReportColumnX(span.to), y,
                       report.unitsPerInch / divisor);
}

// The rectangle is there because the engine's call takes one; what it holds afterwards is not
// used.
void SkipQuarter() {
    ReportRect band;
    ReportSkipQuarterLine(band);
}
void SkipHalf() {
    ReportRect band;
    ReportSkipHalfLine(band);
}

// A class without students gets the no-value text instead of a division by zero. The product is
// formed in long long so that it cannot overflow a 32-bit long, and the division cuts off the
// fraction: 2 of 3 gives 66.
std::string Percent(int count, int students) {
    if (students < 1) return NoValue();
    return Number(static_cast<long>(static_cast<long long>(count) * 100 / students));
}

// -1 marks a missing median. A median of 0 is a real figure and is printed.
std::string MedianText(int median) { return median == -1 ? NoValue() : Number(median); }

// Every run of four blanks in the level's name becomes two, so the names fit their column.
std::string NarrowedLevelName(int level) {
    std::string name = shell::LevelName(level);
    // The search goes on behind the two blanks just written, so they are not counted again. A run
    // of eight blanks becomes four and not two: the first four shrink to two, then the other four
    // do.
    for (size_t at = name.find("    "); at != std::string::npos; at = name.find("    ", at + 2))
        name.replace(at, 4, "  ");
    return name;
}

// -1 means no lesson yet. Any other index outside the lesson table is printed as a plain number,
// so the table is never read out of range.
std::string LessonLabelText(int lesson) {
    if (lesson == -1) return NoValue();
    return lesson >= 0 && lesson < shell::LessonCount() ? shell::LessonLabel(lesson)
                                                        : Number(lesson);
}

// Has no special case for -1, which would come out as a number; WriteStudentRow deals with a
// missing level before it calls this.
std::string LevelLabelText(int level) {
    return level >= 0 && level < shell::LevelCount() ? shell::LevelLabel(level) : Number(level);
}

std::string CriteriaShort(const records::ChallengeLevel& level) {
    return drills::FormatLevelCriteriaShort(level, shell::LoadPlainString);
}

// The title lines, the level lines and an empty line that open both sections.
void WriteLevelsBlock(int titleId, bool valuesShown, const ReportFonts& fonts) {
    const records::CRoomDoc& room = records::CurrentClass();
    const std::array<records::ChallengeLevel, 4>& levels =
        records::CurrentSettings().m_values.levels;
    SelectReportFont(fonts.title);
    ReportSectionHeaderById(room.m_name, "", titleId, ClassStatusClock()());
    // The line stays open, so the student count written next shares it, aligned to the right
    // margin.
    ReportWriteString(kIdsClassStatusLevelsEnabled, FullWidth(), kAlignLeft, kLineMore);
    std::string count = Text(kIdsClassStatusStudentCount);
    // In the export the tab moves the count into a cell of its own, apart from its label.
    if (Report().TextMode()) count += '\t';
    ReportWriteProgramText(count + Number(room.m_reportCount), FullWidth(), kAlignRight, kLineEnd);
    SelectReportFont(fonts.body);
    SkipHalf();

    const std::string indent = "    ";
    std::string line = indent;
    int onLine = 0;
    // The first three levels go two to a line, and those not offered are skipped without leaving a
    // gap. With all three offered, the first two fill a line and the third starts the next one,
    // where the own level can join it.
    for (int k = 0; k < kOwnLevel; ++k) {
        if (levels[k].offered == 0) continue;
        line +=
            Text(kIdsClassStatusLevelFirst + k) + levels[k].name + " " + CriteriaShort(levels[k]);
        if (++onLine == 2) {
            ReportWriteText(line, FullWidth(), kAlignLeft, kLineEnd);
            SkipQuarter();
            // Text and counter start again together. The counter, not the text, tells whether
            // anything is waiting, because the text already holds the indent.
            line = indent;
            onLine = 0;
        }
    }
    // The own level is listed without criteria, since they differ from student to student. The
    // student section adds a note here, because its rows show each student's values.
    if (levels[kOwnLevel].offered != 0) {
        line += Text(kIdsClassStatusLevelFirst + kOwnLevel) + levels[kOwnLevel].name;
        if (valuesShown) line += Text(kIdsClassStatusValuesShown);
        ++onLine;
    }
    // Writes the line left over. After a full pair, or when no level is offered, the counter is 0
    // and no line with a bare indent appears.
    if (onLine > 0) ReportWriteText(line, FullWidth(), kAlignLeft, kLineEnd);
    EmptyLine();
}

// Both sections take this heading from the same setting, so they cannot disagree about which
// results are shown.
int BasedOnId() {
    return records::CurrentSettings().m_values.resultSaved != 0 ? kIdsReportBasedOnBestResults
                                                                : kIdsReportBasedOnLatestResults;
}

// Section 1: per skill-check level (and the lesson of the same index).
constexpr Column kLessonColumn{0, 8};
constexpr Column kCompletedColumn{10, 15};
constexpr Column kAttemptedColumn{19, 23};
constexpr Column kPassedColumn{25, 29};
constexpr Column kMedianAccuracyColumn{31, 35};
constexpr Column kMedianSpeedColumn{37, 41};
constexpr Column kWrongColumn{43, 47};
constexpr Column kMissedColumn{49, 53};
constexpr Column kExtraColumn{55, 59};

// "Posture (number completed): All " or "... 5 " (in a text export the count in a cell of
// its own).
void WriteCompletedLine(int labelId, int completed, int students) {
    std::string line = Text(labelId);
    // With 5 of 5 the page shows the word for all in place of the number, and the export shows
    // both. With no students, 0 of 0 counts as all too.
    const bool all = completed == students;
    if (all) line += Text(kIdsClassStatusAll);
    if (Report().TextMode()) {
        line += '\t';
        line += Number(completed);
    } else if (!all) {
        line += Number(completed) + " ";
    }
    ReportWriteProgramText(line, FullWidth(), kAlignLeft, kLineEnd);
}

// The count sits at the left edge and the percentage at the right edge of the same span, yet they
// are two cells in the export. Both leave the line open, so the caller has to write a cell that
// ends it.
void WriteCountAndPercent(const std::string& count, const std::string& percent, Column column) {
    Write(count, column, kAlignLeft, kLineMore);
    Write(percent, column, kAlignRight, kLineMore);
}

// The heading rows, the rules and the data rows each spell out the columns in their own list, so a
// column added or moved has to change in all of them.
void WriteByLesson(const ReportFonts& fonts) {
    const records::CRoomDoc& room = records::CurrentClass();
    const int students = room.m_reportCount;
    WriteLevelsBlock(kIdsReportClassStatusByLesson, false, fonts);
    WriteCompletedLine(kIdsClassStatusPostureCompleted, room.m_postureCompleted, students);
    WriteCompletedLine(kIdsClassStatusFingersCompleted, room.m_fingersCompleted, students);
    EmptyLine();

    SelectReportFont(fonts.title);
    WriteId(kIdsReportLessons, kLessonColumn, kAlignLeft, kLineMore);
    TextOnly(" ");
    Write(Text(kIdsReportSkillChecks) + Text(BasedOnId()), {19, 69}, kAlignLeft, kLineEnd);
    SkipQuarter();
    // These rules lie under the two group titles and are thicker than those under the single
    // columns below.
    RulesUnder({{0, 15}, {19, 69}}, 45);
    SkipHalf();

    // Row 1 over the medians and the averages; row 2 with a filler cell after each heading
    // that spans a count and its percentage; row 3 the units.
    WriteHeadingRow({Filler("\t\t\t\t\t\t"),
                     {kIdsClassStatusMedian, kMedianAccuracyColumn},
                     {kIdsClassStatusMedian, kMedianSpeedColumn},
                     {kIdsReportAverageNumber, kWrongColumn},
                     {kIdsReportAverageNumber, kMissedColumn},
                     {kIdsReportAverageNumber, kExtraColumn}});
    WriteHeadingRow({{kIdsClassStatusLessonNumber, kLessonColumn, kAlignLeft},
                     {kIdsClassStatusCompleted, kCompletedColumn},
                     Filler(),
                     {kIdsReportAttempted, kAttemptedColumn},
                     Filler(),
                     {kIdsReportPassed, kPassedColumn},
                     Filler(),
                     {kIdsReportAccuracy, kMedianAccuracyColumn},
                     {kIdsReportSpeed, kMedianSpeedColumn},
                     {kIdsReportWrong, kWrongColumn},
                     {kIdsReportMissed, kMissedColumn},
                     {kIdsReportExtra, kExtraColumn}});
    // Twelve cells, as many as a data row writes: the level name, three pairs of count and
    // percentage, and five single figures. The filler stands over the name, which has no unit.
    WriteHeadingRow({Filler(),
                     {kIdsReportNumberSign, kCompletedColumn, kAlignLeft},
                     {kIdsReportPercent, kCompletedColumn, kAlignRight},
                     {kIdsReportNumberSign, kAttemptedColumn, kAlignLeft},
                     {kIdsReportPercent, kAttemptedColumn, kAlignRight},
                     {kIdsReportNumberSign, kPassedColumn, kAlignLeft},
                     {kIdsReportPercent, kPassedColumn, kAlignRight},
                     {kIdsReportPercent, kMedianAccuracyColumn},
                     {kIdsReportWpmInBrackets, kMedianSpeedColumn},
                     {kIdsReportKeys, kWrongColumn},
                     {kIdsReportKeys, kMissedColumn},
                     {kIdsReportKeys, kExtraColumn}});
    SkipQuarter();
    RulesUnder(
        {kLessonColumn, kCompletedColumn, kAttemptedColumn, kPassedColumn, kMedianAccuracyColumn,
         kMedianSpeedColumn, kWrongColumn, kMissedColumn, kExtraColumn},
        60);
    SelectReportFont(fonts.body);
    SkipHalf();

    // The smaller of the two counts bounds the loop, so neither the level names nor the class's
    // fixed set of rows is read past its end.
    const int levels = std::min(shell::LevelCount(), records::kClassReportRows);
    const int shiftLesson = shell::ShiftLessonIndex();
    for (int i = 0; i < levels; ++i) {
        const records::ClassReportRow& row = room.m_reportRows[i];
        SkipHalf();
        Write(NarrowedLevelName(i), kLessonColumn, kAlignLeft, kLineMore);
        // The last level has no lesson of its own.
        if (i == levels - 1) {
            // Two no-value cells and not one, so that the export still has both the count and the
            // percentage column.
            WriteCountAndPercent(NoValue(), NoValue(), kCompletedColumn);
        } else {
            WriteCountAndPercent(Number(row.lessonsCompleted),
                                 Percent(row.lessonsCompleted, students), kCompletedColumn);
        }
        WriteCountAndPercent(Number(row.attempted), Percent(row.attempted, students),
                             kAttemptedColumn);
        // The share is of the whole class and not of those who tried: with 20 students, 10
        // attempts and 5 passes it shows 25, not 50.
        WriteCountAndPercent(Number(row.passed), Percent(row.passed, students), kPassedColumn);
        Write(MedianText(row.medianAccuracy), kMedianAccuracyColumn, kAlignCentre, kLineMore);
        Write(MedianText(row.medianSpeed), kMedianSpeedColumn, kAlignCentre, kLineMore);
        Write(Number(row.averageWrong), kWrongColumn, kAlignCentre, kLineMore);
        Write(Number(row.averageMissed), kMissedColumn, kAlignCentre, kLineMore);
        Write(Number(row.averageExtra), kExtraColumn, kAlignCentre, kLineEnd);
        // The row has already ended, so the shift label gets a line of its own under the level
        // with the same index.
        if (i == shiftLesson)
            ReportWriteText("   " + Text(kIdsReportShift), FullWidth(), kAlignLeft, kLineEnd);
    }
    // Ends the level section after its last row, so the student section starts on a new page.
    ReportPageBreak();
}

// Section 2: one row per student.
constexpr Column kStudentLessonColumn{13, 17};
constexpr Column kChallengeColumn{20, 23};
constexpr Column kSkillColumn{24, 28};
constexpr Column kSkillLengthColumn{29, 32};
constexpr Column kSkillAccuracyColumn{33, 37};
constexpr Column kSkillSpeedColumn{38, 41};
constexpr Column kTestDateColumn{43, 47};
constexpr Column kTestLengthColumn{49, 52};
constexpr Column kTestAccuracyColumn{53, 56};
constexpr Column kTestSpeedColumn{57, 61};
constexpr Column kAverageAccuracyColumn{63, 66};
constexpr Column kAverageSpeedColumn{66, 70};

// Writes thirteen cells whatever is missing: each branch without data fills as many cells as the
// branch with data. A new cell has to go into both branches, or the later columns shift in the
// export.
void WriteStudentRow(const records::CStudentRec& student) {
    SkipHalf();
    // The rectangle spans the full width, so it is the cut in ClassStatusNameCell that limits the
    // name, not its column.
    ReportWriteText(ClassStatusNameCell(student.m_firstName, student.m_lastName), FullWidth(),
                    kAlignLeft, kLineMore);
    Write(LessonLabelText(student.m_lastLesson), kStudentLessonColumn, kAlignCentre, kLineMore);
    Write(ClassStatusLevelCell(student), kChallengeColumn, kAlignCentre, kLineMore);
    const std::string none = NoValue();
    // -1 means that no skill check was passed. The other three values are then not read, and four
    // no-value cells take their place.
    if (student.m_highSkill == -1) {
        for (const Column column :
             {kSkillColumn, kSkillLengthColumn, kSkillAccuracyColumn, kSkillSpeedColumn})
            Write(none, column, kAlignCentre, kLineMore);
    } else {
        Write(LevelLabelText(student.m_highSkill), kSkillColumn, kAlignCentre, kLineMore);
        Write(ClassStatusLengthText(student.m_highLength), kSkillLengthColumn, kAlignCentre,
              kLineMore);
        Write(Number(student.m_highAccuracy), kSkillAccuracyColumn, kAlignCentre, kLineMore);
        Write(Number(student.m_highSpeed), kSkillSpeedColumn, kAlignCentre, kLineMore);
    }
    // A date of 0 means there is no typing test, and the test's length, accuracy and speed are
    // left unread.
    if (student.m_testDate == 0) {
        for (const Column column :
             {kTestDateColumn, kTestLengthColumn, kTestAccuracyColumn, kTestSpeedColumn})
            Write(none, column, kAlignCentre, kLineMore);
    } else {
        std::string date;
        shell::FormatDate(student.m_testDate, 0, date);
        Write(date, kTestDateColumn, kAlignCentre, kLineMore);
        Write(ClassStatusLengthText(student.m_testLength), kTestLengthColumn, kAlignCentre,
              kLineMore);
        Write(Number(student.m_testAccuracy), kTestAccuracyColumn, kAlignCentre, kLineMore);
        Write(Number(student.m_testSpeed), kTestSpeedColumn, kAlignCentre, kLineMore);
    }
    // Accuracy alone decides whether there is an average: at 0 the speed is replaced as well.
    // These are the row's last cells, so both branches end the line.
    if (student.m_testAverageAccuracy == 0) {
        Write(none, kAverageAccuracyColumn, kAlignCentre, kLineMore);
        Write(none, kAverageSpeedColumn, kAlignCentre, kLineEnd);
    } else {
        Write(Number(student.m_testAverageAccuracy), kAverageAccuracyColumn, kAlignCentre,
              kLineMore);
        Write(Number(student.m_testAverageSpeed), kAverageSpeedColumn, kAlignCentre, kLineEnd);
    }
}

void WriteByStudent(const ReportFonts& fonts) {
    // Chooses the heading of the typing test columns, by the same setting that BasedOnId reads for
    // the skill checks.
    const bool best = records::CurrentSettings().m_values.resultSaved != 0;
    WriteLevelsBlock(kIdsReportClassStatusByStudent, true, fonts);

    SelectReportFont(fonts.title);
    // The fillers carry each group title to its first column in the export. The skill check title
    // is the third cell; three tabs inside the filler and one on either side of it move the next
    // title to the eighth, over the test date.
    WriteHeadingRow({Filler(),
                     {kIdsClassStatusLesson, kStudentLessonColumn},
                     {kIdsReportHighestSkillCheckPassed, {20, 41}},
                     Filler("\t\t\t"),
                     {best ? kIdsReportBestTypingTest : kIdsReportLatestTypingTest, {44, 61}},
                     Filler("\t\t\t"),
                     {kIdsReportTestAverage, {63, 70}}});
    WriteHeadingRow({Filler("\t"), {BasedOnId(), {20, 41}}});
    SkipQuarter();
    RulesUnder({{13, 17}, {20, 41}, {43, 61}, {63, 70}}, 45);
    SkipHalf();

    // The name heading is written on its own because it uses the full width, like the names below
    // it. It leaves the line open, and the heading row that follows completes and ends it.
    ReportWriteString(kIdsReportName, FullWidth(), kAlignLeft, kLineMore);
    WriteHeadingRow({{kIdsReportLast, kStudentLessonColumn},
                     {kIdsClassStatusChall, kChallengeColumn},
                     {kIdsClassStatusSkill, kSkillColumn},
                     {kIdsReportLen, kSkillLengthColumn},
                     {kIdsReportAcc, kSkillAccuracyColumn},
                     {kIdsReportSpeed, kSkillSpeedColumn},
                     {kIdsReportDate, kTestDateColumn},
                     {kIdsReportLen, kTestLengthColumn},
                     {kIdsReportAcc, kTestAccuracyColumn},
                     {kIdsReportSpeed, kTestSpeedColumn},
                     {kIdsReportAcc, kAverageAccuracyColumn},
                     {kIdsReportSpeed, kAverageSpeedColumn}});
    // The fillers stand over the columns without a second heading line: the name, the skill check
    // length, the test date and the test length.
    WriteHeadingRow({Filler(),
                     {kIdsClassStatusCompleted, kStudentLessonColumn},
                     {kIdsClassStatusLevel, kChallengeColumn},
                     {kIdsClassStatusCheck, kSkillColumn},
                     Filler(),
                     {kIdsReportPercent, kSkillAccuracyColumn},
                     {kIdsReportWpmInBrackets, kSkillSpeedColumn},
                     Filler(),
                     Filler(),
                     {kIdsReportPercent, kTestAccuracyColumn},
                     {kIdsReportWpmInBrackets, kTestSpeedColumn},
                     {kIdsReportPercent, kAverageAccuracyColumn},
                     {kIdsReportWpmInBrackets, kAverageSpeedColumn}});
    SkipHalf();
    SelectReportFont(fonts.body);

    // Rows come out in the order in which the class holds its students; nothing is sorted here. An
    // empty class leaves just the headings.
    for (const records::CStudentRec& student : records::CurrentClass().m_studentRecs)
        WriteStudentRow(student);
}

// Both sections, on a page or into a text export (the engine knows which).
void WriteClassStatus() {
    // Checked before the fonts are begun, so a report without a device has nothing to release.
    if (!Report().device) return;
    const ReportFonts fonts = BeginReportFonts();
    WriteByLesson(fonts);
    WriteByStudent(fonts);
    // The fonts are used by both sections, so they are ended only after the second one.
    EndReportFonts(fonts);
}

}  // namespace

// Returns a reference to the one clock the section headers read, so a caller can assign a fixed
// time. A clock put in this way stays for the rest of the run, until another is assigned.
std::function<time_t()>& ClassStatusClock() {
    static std::function<time_t()> clock = [] { return platform::Now(); };
    return clock;
}

void PrintClassStatus() {
    if (Report().TextMode()) return;
    WriteClassStatus();
}

void ExportClassStatus() {
    if (!Report().TextMode()) return;
    WriteClassStatus();
}

// The order in the pair matters: printing first, export second. Swapped, each function would meet
// the wrong mode and write nothing.
void RegisterClassStatusJob() {
    RegisterReportJob(shell::kPrintJobClassStatus, ReportJob{PrintClassStatus, ExportClassStatus});
}

std::string ClassStatusLengthText(int code) {
    // Codes 0 to 3 are names held in four consecutive strings, so those string IDs have to stay
    // together and in order.
    if (code >= 0 && code < kFirstMinutesCode) return Text(kIdsClassStatusLengthFirst + code);
    // Code 6, for example, gives 6 - 4 + 1 = 3, followed by the text for minutes. Codes outside 0
    // to 8 fall through and are printed as they are.
    if (code >= kFirstMinutesCode && code <= kLastLengthCode)
        return Number(code - kFirstMinutesCode + 1) + Text(kIdsClassStatusMinutes);
    return Number(code);
}

std::string ClassStatusNameCell(const std::string& firstName, const std::string& lastName) {
    std::string name = lastName + "," + firstName;
    // The comma counts towards the limit: a name of 19 characters with it stays whole, and one of
    // 20 keeps its first 17 and gets the dots.
    if (name.size() > kWholeNameLimit) name = name.substr(0, kCutNameLength) + "...";
    return name;
}

std::string ClassStatusLevelCell(const records::CStudentRec& student) {
    const int level = student.m_challengeLevel;
    // Levels are stored from 0 and shown from 1, so 0 to 2 read as 1 to 3.
    if (level >= 0 && level < kOwnLevel) return Number(level + 1);
    // A value that is no known level is shown unchanged, without adding 1.
    if (level != kOwnLevel) return Number(level);
    // The student's own criteria, for this cell only: the settings in force stay as they are.
    records::ChallengeLevel own;
    // -1 means that the student has no such criterion. It is then marked as not required, here for
    // accuracy and below for speed.
    own.accuracyRequired = student.m_ownAccuracy != -1 ? 1 : 0;
    own.accuracy = student.m_ownAccuracy;
    own.speedRequired = student.m_ownSpeed != -1 ? 1 : 0;
    own.speed = student.m_ownSpeed;
    // Of this text one character is dropped in front and three at the end: twelve characters leave
    // the eight from the second to the ninth. A text shorter than four gives an empty cell, which
    // also keeps the length from going below zero.
    const std::string criteria = CriteriaShort(own);
    // Without the brackets and the two blanks after them.
    return criteria.size() >= 4 ? criteria.substr(1, criteria.size() - 4) : std::string();
}

}  // namespace reports
