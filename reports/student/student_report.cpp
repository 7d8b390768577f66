/*
 * Writes a student's report either to pages or as a text export, driven by one run value that
 * carries the record, the settings, the time and the fonts. The two public entries return at once
 * unless the output is in their mode, then go through progress, overall performance, level charts
 * and the latest results in that order. Each section is a header followed by its body, and a page
 * break is made where more is due to follow. The header selects the title font, so a body must
 * select its own font after the header and not before it. Pages are chosen by the section flags,
 * while the export goes by the data that exist.
 */
#include "reports/student/student_report.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>

#include "platform/core/local_time.h"
#include "records/records_globals.h"
#include "reports/engine/printed_charts.h"
#include "reports/engine/report_engine.h"
#include "reports/engine/report_fonts.h"
#include "reports/print/print_jobs.h"
#include "reports/student/latest_sections.h"
#include "reports/student/report_values.h"
#include "resources/ids/strings.h"
#include "shell/screens/screen_globals.h"
#include "shell/utility/texts.h"
#include "shell/utility/vocabulary.h"

namespace reports {

namespace {

// The sections by their place in the section flags.
enum Section : int {
    // The values index the section flags, and AnyOn walks them as ranges, so they must keep the
    // order of the flags. The level charts have the highest number but are written before section
    // 2, which the ranges given to AnyOn take into account.
    kProgress = 0,
    kOverall = 1,
    kLatestSkillCheck = 2,
    kTypingTestTable = 3,
    kTypingTestChart = 4,
    kLatestTypingTest = 5,
    kLevelCharts = 6,
};

constexpr int kLevelChartColumns = 10;
constexpr int kOverallChartColumns = 12;  // the last level is not charted
constexpr const char* kFiveBlanks = "     ";

using std::string;

string Text(int stringId) { return shell::LoadPlainString(stringId); }

// Takes the smaller count because a level is used both to ask the shell for its texts and to index
// arrays of kLevelCount elements.
int LevelsShown() { return std::min(shell::LevelCount(), records::kLevelCount); }

// Both ends belong to the range. A range whose start lies past its end gives false: after section
// 5 the question is 6 to 5, so no break follows.
bool AnyOn(const shell::ReportSectionFlags& on, int from, int to) {
    for (int section = from; section <= to; ++section)
        if (on[static_cast<size_t>(section)] != 0) return true;
    return false;
}

void EmptyLine() { ReportWriteText("", FullWidth(), kAlignCentre, kLineEnd); }

void Write(std::string_view text, const ReportRect& rect, int alignment, int lineFlag) {
    ReportWriteText(text, rect, alignment, lineFlag);
}

// The header of a section with the title font selected. Only the first header of a text
// export names the student, the class and the time.
void Header(const StudentReportRun& run, int titleId, bool named) {
    // The title font is still selected on return; what a section writes before it selects the body
    // font comes out in the title font.
    SelectReportFont(run.fonts.title);
    // On pages named has no effect, as every header there carries the student, the class and the
    // time.
    if (!run.textExport) {
        ReportSectionHeaderById(run.nameLine, run.classLine, titleId, run.now);
        return;
    }
    if (named) {
        ReportSectionHeaderById(Text(kIdsReportNameLabel) + run.nameLine,
                                Text(kIdsReportClassLabel) + run.classLine, titleId, run.now);
    } else {
        ReportSectionHeaderById("", "", titleId, 0);
    }
    EmptyLine();
}

string MethodText(const records::CConfigDoc& settings) {
    const int method = records::SpeedSettingsOf(settings).method;
    // Relies on the strings of methods 0 to 2 having consecutive ids from kIdsReportGrossSpeed.
    // Another method prints as its number.
    if (method >= 0 && method <= 2) return Text(kIdsReportGrossSpeed + method);
    return shell::NumberToText(method);
}

string CompletionText(time_t completed) {
    return completed == 0 ? Text(kIdsReportNoValue)
                          : Text(kIdsReportCompleted) + DateTimeText(completed);
}

// Depends on the number of levels shown, not on a fixed index, so the last row and the last title
// move with the level count.
bool IsLastLevel(int level) { return level == LevelsShown() - 1; }

// What follows "Skill Check Level " in a level chart's title.
string LevelTitle(int level) {
    // Level 0 and the last level have fixed texts. A level between them lists its keys, each
    // followed by a blank: the keys "ei" give the label, then ": e i ".
    if (level == 0) return shell::LevelLabel(0) + Text(kIdsReportHomeRowLevel);
    if (IsLastLevel(level)) return Text(kIdsReportChallengersLevel);
    string title = shell::LevelLabel(level) + ": ";
    for (const char key : shell::LevelKeys(level)) {
        title.push_back(key);
        title.push_back(' ');
    }
    return title;
}

// The captions of both charts' axes; they live as long as the chart is drawn.
struct ChartCaptions {
    string speed = Text(kIdsReportSpeedWpm);
    string accuracy = Text(kIdsReportAccuracyPercent);
};

// A chart of the columns with its value table.
ChartValues ChartOf(const ChartCaptions& captions, int columns, std::span<const int> speeds,
                    int top, int low, PassValues pass, std::span<int> accuracies) {
    // The spans do not own the numbers, so the callers keep both arrays and the captions in locals
    // until the drawing call has returned.
    ChartValues values;
    values.columns = columns;
    values.speedCaption = captions.speed;
    values.speeds = speeds;
    values.top = top;
    values.low = low;
    values.passSpeed = pass.speed;
    values.accuracyCaption = captions.accuracy;
    values.passAccuracy = pass.accuracy;
    values.accuracies = accuracies;
    values.valueTable = true;
    return values;
}

// Section 0 ------------------------------------------------------------------------------

struct ProgressColumn {
    // Left and right edge in eighths on the report's column grid, as Columns takes them.
    int from;
    int to;
};
constexpr int kProgressColumnCount = 11;
constexpr std::array<ProgressColumn, kProgressColumnCount> kProgressColumns{{{0, 10},
                                                                             {11, 17},
                                                                             {20, 28},
                                                                             {29, 32},
                                                                             {33, 36},
                                                                             {37, 40},
                                                                             {43, 45},
                                                                             {47, 51},
                                                                             {53, 55},
                                                                             {58, 63},
                                                                             {66, 70}}};

ReportRect ProgressColumnRect(int column) {
    const ProgressColumn& c = kProgressColumns[static_cast<size_t>(column)];
    return Columns(c.from, c.to);
}

// One item of the progress table in column 0 to 10; the last column ends the line.
void Cell(int column, std::string_view text, int alignment) {
    // The line ends only with column 10, so a row must write its items from left to right and
    // finish with that column, even if its text is empty.
    Write(text, ProgressColumnRect(column), alignment,
          column == kProgressColumnCount - 1 ? kLineEnd : kLineMore);
}

// Runs before the progress section selects the body font, so both heading rows are in the font
// left by the header.
void ProgressHeadings(bool textExport) {
    const int row1[] = {kIdsReportLesson, kIdsReportDate,         kIdsReportDate,  kIdsReportLen,
                        kIdsReportAcc,    kIdsReportSpeedHeading, kIdsReportWrong, kIdsReportMissed,
                        kIdsReportExtra,  kIdsReportTrouble,      kIdsReportStatus};
    // Goes with row1 item by item; a new column needs an entry in both arrays and in
    // kProgressColumns.
    const int row1Alignment[] = {kAlignLeft,   kAlignLeft,   kAlignCentre, kAlignCentre,
                                 kAlignCentre, kAlignCentre, kAlignCentre, kAlignCentre,
                                 kAlignCentre, kAlignLeft,   kAlignCentre};
    for (int column = 0; column < kProgressColumnCount; ++column)
        Cell(column, Text(row1[column]), row1Alignment[column]);

    // The second row has no items under the lesson, date, length and status headings on a
    // page; a text export keeps its items under those of the first row with empty ones.
    if (textExport) Write("", ProgressColumnRect(0), kAlignLeft, kLineMore);
    Write(Text(kIdsReportCompleted), ProgressColumnRect(1), kAlignLeft, kLineMore);
    if (textExport) {
        Write("", ProgressColumnRect(2), kAlignCentre, kLineMore);
        Write("", ProgressColumnRect(3), kAlignCentre, kLineMore);
    }
    const int row2[] = {kIdsReportPercentInBrackets, kIdsReportWpmInBrackets, kIdsReportKeys,
                        kIdsReportKeys, kIdsReportKeys};
    // The five items stand under columns 4 to 8, from accuracy to extra keys: row2[0] goes to
    // column 4 and row2[4] to column 8.
    for (int k = 0; k < 5; ++k)
        Write(Text(row2[k]), ProgressColumnRect(4 + k), kAlignCentre, kLineMore);
    Write(Text(kIdsReportChains), ProgressColumnRect(9), kAlignCentre, kLineEnd);
    // The chains item has already ended the heading line, so this empty item makes a line of its
    // own before the first row.
    Write("", ProgressColumnRect(8), kAlignCentre, kLineEnd);
}

void ProgressRow(const StudentReportRun& run, int level) {
    records::CDravimoxDoc& doc = *run.doc;
    // A level outside the lesson slots is not looked up; it counts as slot 0 and prints as having
    // no value.
    const time_t slot = level >= 0 && level < records::kLessonSlots
                            ? doc.m_lessonProgress[static_cast<size_t>(level)]
                            : 0;
    Cell(0, shell::LevelName(level), kAlignLeft);
    Cell(1, LessonProgressText(slot), kAlignLeft);
    ReportRect band;
    records::CResultRec result;
    if (!GetReportedResult(doc, level, *run.settings, &result)) {
        const string none = Text(kIdsReportNoValue);
        // Fills every column from 2 to 10, so that the row keeps its shape and its last item still
        // ends the line.
        for (int column = 2; column < kProgressColumnCount; ++column)
            Cell(column, none, kAlignCentre);
        ReportSkipHalfLine(band);
    } else {
        Cell(2, result.m_date == 0 ? Text(kIdsReportNoValue) : DateText(result.m_date),
             kAlignCentre);
        Cell(3, ShortLengthText(result.m_length), kAlignCentre);
        Cell(4, shell::NumberToText(result.m_accuracy), kAlignCentre);
        // The speed comes from ResultSpeed, as in the charts, so that the table and the charts
        // show the same figure for the same result.
        Cell(5, shell::NumberToText(ResultSpeed(result, *run.settings)), kAlignCentre);
        Cell(6, shell::NumberToText(result.m_replaceErrors), kAlignCentre);
        Cell(7, shell::NumberToText(result.m_deleteErrors), kAlignCentre);
        Cell(8, shell::NumberToText(result.m_insertErrors), kAlignCentre);
        Cell(9, ChainPairs(result.m_troubleChains), kAlignCentre);
        // A level not passed still gets an empty item, because column 10 is what ends the line.
        Cell(10, doc.UpdateSkillCheckPassed(level) ? Text(kIdsReportPass) : string(), kAlignCentre);
    }
    // This lesson takes a second line under its name, written after the row above has been ended.
    if (level == shell::ShiftLessonIndex())
        Write("   " + Text(kIdsReportShift), ProgressColumnRect(0), kAlignLeft, kLineEnd);
    // Space is left between rows only, not after the last one.
    if (!IsLastLevel(level)) ReportSkipHalfLine(band);
}

void WriteProgressSection(const StudentReportRun& run) {
    const records::CConfigDoc& settings = *run.settings;
    const string levelText = Text(kIdsReportChallengeLevel) + ChallengeLevelText(settings);
    const string speedText = Text(kIdsReportSpeedCalculation) + MethodText(settings);
    // The export keeps the level and the speed method as two items on one line; a page gets them
    // joined as one text.
    if (run.textExport) {
        Write(levelText, FullWidth(), kAlignLeft, kLineMore);
        Write(speedText, FullWidth(), kAlignLeft, kLineEnd);
    } else {
        Write(levelText + speedText, FullWidth(), kAlignLeft, kLineEnd);
    }
    EmptyLine();
    Write(Text(kIdsReportPosture) + CompletionText(run.doc->m_postureDate), FullWidth(), kAlignLeft,
          kLineEnd);
    EmptyLine();
    Write(Text(kIdsReportFingers) + CompletionText(run.doc->m_fingerDate), FullWidth(), kAlignLeft,
          kLineEnd);
    EmptyLine();
    EmptyLine();
    // The line stays open so that the skill check heading lands on it, at eighth 20, where the
    // result date column starts.
    Write(Text(kIdsReportLessons), FullWidth(), kAlignLeft, kLineMore);
    // The export has no positions to go by here, so this empty item stands for column 1 and makes
    // the skill check heading the third item, like the result date in column 2.
    if (run.textExport) Write("", FullWidth(), kAlignLeft, kLineMore);
    Write(Text(kIdsReportSkillChecks) + BasedOnText(settings), Columns(20, 28), kAlignLeft,
          kLineEnd);
    ProgressHeadings(run.textExport);
    // Comes after the headings, which stay in the title font; only the rows below use the body
    // font.
    SelectReportFont(run.fonts.body);
    for (int level = 0; level < LevelsShown(); ++level) ProgressRow(run, level);
}

// Section 1 ------------------------------------------------------------------------------

void WriteOverallSection(const StudentReportRun& run) {
    // Both arrays start at 0, so a level without a reported result keeps its place and leaves the
    // levels after it in their own columns.
    std::array<int, records::kLevelCount> accuracies{};
    std::array<int, records::kLevelCount> speeds{};
    for (int level = 0; level < LevelsShown(); ++level) {
        records::CResultRec result;
        if (!GetReportedResult(*run.doc, level, *run.settings, &result)) continue;
        accuracies[static_cast<size_t>(level)] = result.m_accuracy;
        speeds[static_cast<size_t>(level)] = ResultSpeed(result, *run.settings);
    }
    const PassValues pass = PassValuesOf(*run.settings);
    // Raised to 0 so that a negative stored pass speed cannot pull the low end of the scale down.
    const int passAccuracy = std::max(pass.accuracy, 0);
    const int passSpeed = std::max(pass.speed, 0);
    SelectReportFont(run.fonts.body);
    string line = BasedOnText(*run.settings) + kFiveBlanks;
    // The export always writes the progress section first, which already gives the challenge
    // level. On pages that section may be off, so the line has to name the level itself.
    if (!run.textExport) line += Text(kIdsReportChallengeLevel) + ChallengeLevelText(*run.settings);
    Write(line, FullWidth(), kAlignLeft, kLineEnd);
    int low = 0;
    int top = 0;
    MinMaxNonNegative(speeds, low, top, static_cast<int>(speeds.size()));
    // Widens the range until it takes in the pass speed: with speeds from 30 to 50 and a pass
    // speed of 60, the scale runs from 30 to 60.
    low = std::min(low, passSpeed);
    top = std::max(top, passSpeed);
    const ChartCaptions captions;
    DrawChartByLevel(ChartOf(captions, kOverallChartColumns, speeds, top, low,
                             PassValues{passAccuracy, passSpeed}, accuracies),
                     1);
}

// Section 6 ------------------------------------------------------------------------------

bool HasResults(const StudentReportRun& run, int level) {
    return run.doc->GetSkillCheckCount(level) > 0;
}

bool IsChosenChart(const StudentReportRun& run, int level) {
    const shell::LevelChartChoices& choices = shell::LevelChartChoice();
    // The size is tested before the index because the choices may hold fewer entries than there
    // are levels. A level chosen without results does not count, so a page is never opened for an
    // empty chart.
    return HasResults(run, level) && level < static_cast<int>(choices.size()) &&
           choices[static_cast<size_t>(level)] > shell::kLevelChartNotChosen;
}

void LevelChart(const StudentReportRun& run, int level) {
    const records::CDravimoxDoc& doc = *run.doc;
    // At most ten results are charted, from index 0 on: with 14 stored, those at 0 to 9 are read,
    // which also keeps j inside the arrays.
    const int count = std::min(doc.GetSkillCheckCount(level), kLevelChartColumns);
    std::array<int, kLevelChartColumns> speeds{};
    std::array<int, kLevelChartColumns> accuracies{};
    std::array<string, kLevelChartColumns> labels;
    // Columns past the last result keep this blank as their label.
    labels.fill(" ");
    for (int j = 0; j < count; ++j) {
        records::CResultRec result;
        // A result that cannot be read leaves its column at 0 with a blank label, and the later
        // ones stay in their own columns.
        if (!doc.GetSkillCheck(level, j, &result)) continue;
        speeds[static_cast<size_t>(j)] = ResultSpeed(result, *run.settings);
        accuracies[static_cast<size_t>(j)] = result.m_accuracy;
        labels[static_cast<size_t>(j)] =
            result.m_date == 0 ? Text(kIdsReportNoValue) : DateText(result.m_date);
    }
    int low = 0;
    int top = 0;
    // Passing count keeps the unused columns, which hold 0, out of the range of the speeds.
    MinMaxNonNegative(speeds, low, top, count);
    const PassValues pass = PassValuesOf(*run.settings);
    const ChartCaptions captions;
    DrawChartByDate(ChartOf(captions, kLevelChartColumns, speeds, top, low, pass, accuracies),
                    labels, doc.FindBestSkillCheck(level));
}

string LevelChartTitle(int level) { return Text(kIdsReportSkillCheckLevel) + LevelTitle(level); }

// One page per chosen level with results; a page break after each but the last, and after
// the last too when a later section follows.
int CountChosenCharts(const StudentReportRun& run) {
    // Uses the same test as the printing loop, so the total matches the pages made.
    // PrintStudentReports also needs it, to drop the section when nothing is chosen.
    int chosen = 0;
    for (int level = 0; level < LevelsShown(); ++level) chosen += IsChosenChart(run, level) ? 1 : 0;
    return chosen;
}

void PrintLevelCharts(const StudentReportRun& run, bool laterSection) {
    // Counted before printing so that the last chart is known: with 3 chosen and no later section,
    // breaks follow charts 1 and 2 only.
    const int chosen = CountChosenCharts(run);
    int printed = 0;
    for (int level = 0; level < LevelsShown(); ++level) {
        if (!IsChosenChart(run, level)) continue;
        Header(run, kIdsReportSkillCheckPerformanceChart, true);
        Write(LevelChartTitle(level) + kFiveBlanks + Text(kIdsReportChallengeLevel) +
                  ChallengeLevelText(*run.settings),
              FullWidth(), kAlignLeft, kLineEnd);
        // Needed for every chart, since the header of each page selects the title font again.
        SelectReportFont(run.fonts.body);
        LevelChart(run, level);
        ++printed;
        if (printed < chosen || laterSection) ReportPageBreak();
    }
}

void ExportLevelCharts(const StudentReportRun& run) {
    // One header serves all charts here. The chart choices are not asked: each level shown that
    // has results is written, set apart by an empty line instead of a page break.
    Header(run, kIdsReportSkillCheckPerformanceChart, false);
    for (int level = 0; level < LevelsShown(); ++level) {
        if (!HasResults(run, level)) continue;
        EmptyLine();
        Write(LevelChartTitle(level), FullWidth(), kAlignLeft, kLineEnd);
        LevelChart(run, level);
    }
}

// The run ---------------------------------------------------------------------------------

bool HasAnySkillCheck(const records::CDravimoxDoc& doc) {
    // Decides for the export whether the overall section and the level charts are written at all.
    for (int level = 0; level < LevelsShown(); ++level)
        if (doc.GetSkillCheckCount(level) > 0) return true;
    return false;
}

bool HasTypingTests(const records::CDravimoxDoc& doc) { return doc.GetTypingTestCount() > 0; }

// Sections 2 to 5, in their order, each followed by a page break when a later one is on.
// On a page a typing-test section without results prints nothing, though the break before
// it is made; a text export writes each whose data exist.
void WriteLatestSections(const StudentReportRun& run, const shell::ReportSectionFlags& on) {
    const records::CDravimoxDoc& doc = *run.doc;
    struct Step {
        Section section;
        int titleId;
        void (*write)(const StudentReportRun&);
    };
    const Step steps[] = {
        {kLatestSkillCheck, kIdsReportSkillCheckMostRecentResults, WriteSkillCheckLatestSection},
        {kTypingTestTable, kIdsReportRizizaDuvovPerformanceReport, WriteTypingTestTableSection},
        {kTypingTestChart, kIdsReportRizizaDuvovPerformanceChart, WriteTypingTestChartSection},
        {kLatestTypingTest, kIdsReportRizizaDuvovMostRecentResults, WriteTypingTestLatestSection},
    };
    for (const Step& step : steps) {
        const bool skill = step.section == kLatestSkillCheck;
        // The latest skill check counts as present by its date, where 0 means none, and not by the
        // number of stored results. The three typing test sections share one test.
        const bool hasData = skill ? doc.m_lastSkillCheck.date != 0 : HasTypingTests(doc);
        // The export skips a section for lack of data, a page run because its flag is off.
        if (run.textExport ? !hasData : on[step.section] == 0) continue;
        // On a page the skill check section is written even without data, header included; the
        // typing test sections are not.
        if (skill || hasData) {
            Header(run, step.titleId, false);
            step.write(run);
        }
        // The range stops at section 5 because the level charts, though numbered 6, have been
        // written before.
        if (AnyOn(on, step.section + 1, kLatestTypingTest)) ReportPageBreak();
    }
}

StudentReportRun StartRun(bool textExport) {
    records::CDravimoxDoc* doc = JobRecord();
    StudentReportRun run;
    // Without a record the run goes back with a null doc, which both callers test before they use
    // anything else in it.
    if (!doc) return run;
    run =
        MakeStudentReportRun(*doc, records::CurrentSettings(), StudentReportClock()(), textExport);
    return run;
}

}  // namespace

std::function<time_t()>& StudentReportClock() {
    // Made on the first call and kept. Assigning through the returned reference replaces the clock
    // for the runs that start afterwards.
    static std::function<time_t()> clock = [] { return platform::Now(); };
    return clock;
}

void PrintStudentReports() {
    const ReportContext& report = Report();
    if (!report.device || report.TextMode()) return;
    StudentReportRun run = StartRun(false);
    // Returns before the fonts are begun, so there is nothing to end on this path.
    if (!run.doc) return;
    // Paired with EndReportFonts at the bottom; a return added between the two would have to end
    // the fonts as well.
    run.fonts = BeginReportFonts();
    // The level charts count as chosen only when one of them will print, so that no empty
    // page is left for them.
    shell::ReportSectionFlags on = shell::ReportSections();
    // Clears the flag in a local copy, so the stored choice of sections stays as it is. It has to
    // happen before the first AnyOn, which would otherwise ask for a break ahead of charts that do
    // not print.
    if (CountChosenCharts(run) == 0) on[kLevelCharts] = 0;
    if (on[kProgress]) {
        Header(run, kIdsReportProgressReport, true);
        WriteProgressSection(run);
        if (AnyOn(on, kOverall, kLevelCharts)) ReportPageBreak();
    }
    if (on[kOverall]) {
        Header(run, kIdsReportSkillChecksOverallPerformance, true);
        WriteOverallSection(run);
        if (AnyOn(on, kLatestSkillCheck, kLevelCharts)) ReportPageBreak();
    }
    // Printed ahead of sections 2 to 5, so the charts need to know whether one of those is on to
    // decide about the break after the last chart.
    if (on[kLevelCharts]) PrintLevelCharts(run, AnyOn(on, kLatestSkillCheck, kLatestTypingTest));
    WriteLatestSections(run, on);
    EndReportFonts(run.fonts);
}

void ExportStudentReportText() {
    const ReportContext& report = Report();
    if (!report.device || !report.TextMode()) return;
    const StudentReportRun run = StartRun(true);
    if (!run.doc) return;
    // In the export the flags only decide about page breaks; which sections are written depends on
    // the data.
    const shell::ReportSectionFlags& on = shell::ReportSections();
    Header(run, kIdsReportProgressReport, true);
    WriteProgressSection(run);
    if (AnyOn(on, kOverall, kLevelCharts)) ReportPageBreak();
    if (HasAnySkillCheck(*run.doc)) {
        Header(run, kIdsReportSkillChecksOverallPerformance, false);
        WriteOverallSection(run);
        if (AnyOn(on, kLatestSkillCheck, kLevelCharts)) ReportPageBreak();
        ExportLevelCharts(run);
        // Made whenever the charts were written, without a look at the flags.
        ReportPageBreak();
    }
    WriteLatestSections(run, on);
}

void RegisterStudentReports() {
    // Both forms belong to one job, and each returns without output when the report is in the
    // other's mode.
    RegisterReportJob(shell::kPrintJobStudentReports,
                      ReportJob{PrintStudentReports, ExportStudentReportText});
}

}  // namespace reports
