/*
 * Writes four sections of a student's report: the latest skill check, and the table, chart and
 * latest result of the typing tests. The sections share the report context, whose currentY moves
 * down as lines are ended, so the order of the writes is the layout. The two latest-result
 * sections write a title line and a table of figures and, unless the report is a text export, go
 * on to the passage and the typed text side by side. For that, BoxText wraps each text, a
 * ColumnPagePlan shares the lines out over pages, and WriteColumnsPage draws one page at a time.
 */
#include "reports/student/latest_sections.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "instruction/drills/skill_check_advice.h"
#include "reports/engine/printed_charts.h"
#include "reports/engine/report_engine.h"
#include "reports/engine/report_fonts.h"
#include "reports/student/page_plans.h"
#include "resources/ids/strings.h"
#include "shell/utility/texts.h"
#include "shell/utility/vocabulary.h"

namespace reports {

namespace {

// A text in a box prints at most this many characters; a cut one ends in "...".
constexpr size_t kBoxTextLimit = 5000;
// The chart has ten columns however many tests there are; spare ones keep the value 0 and a blank
// label.
constexpr int kChartColumns = 10;

std::string Text(int stringId) { return shell::LoadPlainString(stringId); }

// kLineMore keeps the line open so that the next text lands beside this one; kLineEnd closes it. A
// row of cells is therefore a run of kLineMore ended by one kLineEnd.
void Write(std::string_view text, const ReportRect& rect, int alignment, int lineFlag) {
    ReportWriteText(text, rect, alignment, lineFlag);
}
void WriteId(int stringId, const ReportRect& rect, int alignment, int lineFlag) {
    ReportWriteString(stringId, rect, alignment, lineFlag);
}

// A title cut to `keep` characters and "..." when it is longer than `longest`.
std::string CutTitle(const std::string& title, size_t longest, size_t keep) {
    // With 31 and 28, a title of 31 stays whole and one of 32 becomes 28 and three dots, 31 again.
    return title.size() > longest ? title.substr(0, keep) + "..." : title;
}

// The level's keys, each followed by one blank.
std::string SpacedKeys(int level) {
    std::string spaced;
    for (const char key : shell::LevelKeys(level)) {
        spaced += key;
        spaced += ' ';
    }
    return spaced;
}

// The level line's opening: home row for level 0, the last level's own text, the keys of any
// other level; a level read from a record outside the levels prints as its number.
std::string LevelText(int level, int prefixId, int lastLevelId) {
    const int count = shell::LevelCount();
    // Comes first, so that the label and key lookups below see only levels that exist. With 13
    // levels, -1 and 13 both end here and print as stored, without the step to counting from 1.
    if (level < 0 || level >= count) return Text(prefixId) + shell::NumberToText(level);
    // The last level's text replaces the prefix and the label together.
    if (level == count - 1) return Text(lastLevelId);
    const std::string prefix = Text(prefixId) + shell::LevelLabel(level);
    return prefix + (level == 0 ? Text(kIdsReportHomeRowLevel) : ": " + SpacedKeys(level));
}

// The first line of a latest result: its level and title at the left, its length and when it
// was taken at the right (nothing for a result without a date).
void WriteResultTitle(const std::string& levelText, int labelId, const std::string& title,
                      const records::CResultRec& result) {
    Write(levelText + "   " + Text(labelId) + "'" + title + "'", FullWidth(), kAlignLeft,
          kLineMore);
    // Date 0 means that no date was stored; the label is still written, with nothing after it.
    const std::string taken = result.m_date != 0 ? DateTimeText(result.m_date) : std::string();
    Write(Text(kIdsReportLength) + LongLengthText(result.m_length) + "    " +
              Text(kIdsReportTaken) + taken,
          FullWidth(), kAlignRight, kLineEnd);
}

// Below the lesson that teaches the Shift key, letter case was not checked.
int TypedHeadingId(const StudentReportRun& run, int level) {
    // The setting counts lessons from 1 and levels count from 0, hence the - 1. A setting of 6
    // gives 5, so levels 0 to 4 get the heading that says Shift was ignored, and level 5 onwards
    // the plain one.
    const int shiftLesson = run.settings->m_values.caseOption[1] - 1;
    return level < shiftLesson ? kIdsReportWhatYouTypedShiftIgnored : kIdsReportWhatYouTyped;
}

std::string Number(int value) { return shell::NumberToText(value); }

// The two framed columns that end a latest-result section: the passage at the left, the
// typed text at the right, each box from a top to the bottom margin.
struct TwoColumns {
    // The halves carry only left and right edges, for text that is placed at the current height.
    // The boxes carry a top and a bottom as well, for the frames.
    ReportRect leftHalf;
    ReportRect rightHalf;
    ReportRect leftBox;
    ReportRect rightBox;

    TwoColumns() {
        const ReportContext& report = Report();
        // A quarter inch on each side of the middle leaves a gap of half an inch. With margins 225
        // and 2850 at 300 units per inch the middle is 1537, so the halves are 225 to 1462 and
        // 1612 to 2850.
        const int q = report.unitsPerInch / 4;
        const int mid = report.leftMargin + (report.rightMargin - report.leftMargin) / 2;
        leftHalf = {report.leftMargin, 0, mid - q, 0};
        rightHalf = {mid + q, 0, report.rightMargin, 0};
        BoxesFromHere();
    }
    // Takes the current height as the top of both boxes. Call it again after headings or a new
    // page have moved that height, or the frames are drawn where the previous ones began.
    void BoxesFromHere() {
        const ReportContext& report = Report();
        leftBox = {leftHalf.left, report.currentY, leftHalf.right, report.bottomMargin};
        rightBox = {rightHalf.left, report.currentY, rightHalf.right, report.bottomMargin};
    }
    void DrawBoxes() const {
        const int pen = Report().unitsPerInch / 80;
        DrawReportBox(leftBox.left, leftBox.top, leftBox.right, leftBox.bottom, pen, kReportBlack);
        DrawReportBox(rightBox.left, rightBox.top, rightBox.right, rightBox.bottom, pen,
                      kReportBlack);
    }
};

ReportRect TextColumn(const ReportRect& box) {
    // Insets the text an eighth of an inch at the left and a quarter at the right: a box from 225
    // to 1462 at 300 units per inch gives a column from 262 to 1387.
    const int perInch = Report().unitsPerInch;
    return {box.left + perInch / 8, 0, box.right - perInch / 4, 0};
}

// A text as a box shows it: its first 5000 characters, and an empty line after each of its
// lines (the stored texts end their lines with a bare CR).
struct BoxText {
    // The text after the line ends were doubled; it can be longer than the limit, which counts
    // stored characters.
    std::string text;
    bool truncated = false;
    // Used both for counting the wrapped lines and for printing them, so the two agree on the
    // width.
    ReportRect column;
    // The number of wrapped lines at that width, from which the page plan is made.
    int lines = 0;

    // The column is set before the body runs, because the line count at the end needs it. Both
    // sections select the body font before building these, the same font their pages are printed
    // in.
    BoxText(std::string_view stored, const ReportRect& box) : column(TextColumn(box)) {
        // A text of exactly 5000 characters is whole; the dots start at 5001.
        truncated = stored.size() > kBoxTextLimit;
        for (const char c : stored.substr(0, kBoxTextLimit)) {
            if (c == '\r') {
                // The first line break ends the line and the second makes the empty line after it.
                text += "\r\n\r\n";
            } else {
                text += c;
            }
        }
        lines = CountWrappedLines(text, column);
    }

    // The text's lines of page k, and "..." after its last line when it was cut.
    void WritePage(const ColumnPagePlan& plan, int page) const {
        // The plan turns the text's total and the page number into a first line and a count, so
        // each page can be written without knowing what the others printed.
        const PageLines shown = plan.Lines(lines, page);
        std::string line;
        for (int i = shown.start; i < shown.start + shown.count; ++i) {
            // Ends the page quietly if the text has no line of this number.
            if (!GetWrappedLine(line, text, column.right - column.left, i)) break;
            Write(line, column, kAlignLeft, kLineEnd);
        }
        if (truncated && page == plan.pages - 1) Write("...", column, kAlignCentre, kLineEnd);
    }
};

// The headings over both columns.
void WriteColumnHeadings(const StudentReportRun& run, const TwoColumns& columns, int level) {
    // Both headings share one line, the left kept open for the right. The level decides which of
    // the two headings stands over the typed text.
    WriteId(kIdsReportWhatYouWereAskedToType, columns.leftHalf, kAlignLeft, kLineMore);
    WriteId(TypedHeadingId(run, level), columns.rightHalf, kAlignLeft, kLineEnd);
}

// One page of the columns: the boxes, then the lines of each text from the same height.
// False when neither text has a line left for the page.
bool WriteColumnsPage(const TwoColumns& columns, const BoxText& passage, const BoxText& typed,
                      const ColumnPagePlan& plan, int page) {
    // Asked before anything is drawn, so no page shows two empty frames. One text running out is
    // not enough: its box stays empty while the other goes on.
    if (plan.Lines(passage.lines, page).count == 0 && plan.Lines(typed.lines, page).count == 0)
        return false;
    ReportContext& report = Report();
    Write("", columns.rightHalf, kAlignLeft, kLineEnd);
    columns.DrawBoxes();
    Write("", columns.rightHalf, kAlignLeft, kLineEnd);
    // Both texts start here. The left column moves the height down as it prints, so it is set back
    // before the right one.
    const int linesTop = report.currentY;
    passage.WritePage(plan, page);
    report.currentY = linesTop;
    typed.WritePage(plan, page);
    // The right text may end higher than the left, so the height is set below the boxes and not
    // left where the last line fell.
    report.currentY = columns.rightBox.bottom;
    // Breaks only between the columns' pages; what follows the last page is left to the caller.
    if (page < plan.pages - 1) ReportPageBreak();
    return true;
}

// The number of text lines that fit between y and the bottom margin, with five held back. 2000
// units at a line height of 50 give 40 - 5 = 35. The lower limit of 1 prevents a division by zero
// while no line height is set, and a y near the bottom gives a number below zero.
int LinesFrom(int y) {
    const ReportContext& report = Report();
    return (report.bottomMargin - y) / std::max(1, report.lineHeight) - 5;
}

// The table of one result shared by both latest-result sections: accuracy, speed, wrong,
// missed and extra keys under their two heading rows.
struct ResultColumns {
    // One set of columns serves the headings, the units and the figures, so they stay aligned. It
    // is filled by position, so the order of the fields matters.
    ReportRect accuracy, speed, wrong, missed, extra;
};

// lastFlag says whether the row ends here: the skill check keeps it open for the trouble chains,
// the typing tests close it. Replaced, deleted and inserted keys are the ones headed wrong, missed
// and extra. run.settings must be set, since the speed is worked out with it.
void WriteResultValues(const ResultColumns& at, const records::CResultRec& result,
                       const StudentReportRun& run, int lastFlag) {
    Write(Number(result.m_accuracy), at.accuracy, kAlignCentre, kLineMore);
    Write(Number(ResultSpeed(result, *run.settings)), at.speed, kAlignCentre, kLineMore);
    Write(Number(result.m_replaceErrors), at.wrong, kAlignCentre, kLineMore);
    Write(Number(result.m_deleteErrors), at.missed, kAlignCentre, kLineMore);
    Write(Number(result.m_insertErrors), at.extra, kAlignCentre, lastFlag);
}

// The second heading row, with the same lastFlag rule as the figures: the skill check adds the
// word for its chains column to this line.
void WriteUnitsRow(const ResultColumns& at, int lastFlag) {
    WriteId(kIdsReportPercent, at.accuracy, kAlignCentre, kLineMore);
    WriteId(kIdsReportWpmInBrackets, at.speed, kAlignCentre, kLineMore);
    WriteId(kIdsReportKeys, at.wrong, kAlignCentre, kLineMore);
    WriteId(kIdsReportKeys, at.missed, kAlignCentre, kLineMore);
    WriteId(kIdsReportKeys, at.extra, kAlignCentre, lastFlag);
}

std::string CommentText(const StudentReportRun& run) {
    // The record's own latest stored result, never the working values of another record.
    const std::optional<drills::SkillCheckAdviceInputs> inputs =
        drills::AdviceInputsOfRecord(*run.doc, *run.settings);
    // A record without inputs gives an empty comment; the heading above it is still written.
    if (!inputs) return {};
    const drills::SkillCheckAdvice advice =
        drills::MakeSkillCheckAdvice(*inputs, shell::LoadPlainString);
    return advice.headline + " " + advice.advice;
}

// Guards the three typing test sections, so a missing record or one without tests writes nothing,
// not even a heading.
bool HasTypingTests(const StudentReportRun& run) {
    return run.doc && run.doc->GetTypingTestCount() > 0;
}

}  // namespace

// Writes, in order, the title line, the table, the comment and the two columns. A text export ends
// after the table. The result shown is the last one stored for the level of the last skill check,
// while the passage and typed text come from the record's m_lastSkillCheck.
void WriteSkillCheckLatestSection(const StudentReportRun& run) {
    if (!run.doc || !run.settings) return;
    records::CDravimoxDoc& doc = *run.doc;
    const int level = doc.m_lastSkillCheck.level;
    records::CResultRec result;
    doc.GetSkillCheck(level, doc.GetLastSkillCheckIndex(level), &result);
    doc.ComputeSkillCheckTrend(level);

    WriteResultTitle(LevelText(level, kIdsReportSkillCheck, kIdsReportSkillCheckChallenger),
                     kIdsReportPassage, CutTitle(result.m_name, 31, 28), result);

    const ResultColumns at{Columns(0, 8), Columns(12, 16), Columns(20, 24), Columns(26, 30),
                           Columns(33, 36)};
    const ReportRect chains = Columns(39, 43);
    const ReportContext& report = Report();
    // The status has no figure below it, so it takes all the room from column 46 to the right
    // margin.
    const ReportRect status{ReportColumnX(46), 0, report.rightMargin, 0};
    Write("", at.accuracy, kAlignCentre, kLineEnd);
    WriteId(kIdsReportAccuracy, at.accuracy, kAlignCentre, kLineMore);
    WriteId(kIdsReportSpeed, at.speed, kAlignCentre, kLineMore);
    WriteId(kIdsReportWrong, at.wrong, kAlignCentre, kLineMore);
    WriteId(kIdsReportMissed, at.missed, kAlignCentre, kLineMore);
    WriteId(kIdsReportExtra, at.extra, kAlignCentre, kLineMore);
    WriteId(kIdsReportTrouble, chains, kAlignCentre, kLineMore);
    // The pass state is worked out while the cell is built, and the answer picks the wording.
    Write(Text(kIdsReportStatus) + Text(doc.UpdateSkillCheckPassed(level)
                                            ? kIdsReportStatusPassed
                                            : kIdsReportStatusToBePassed),
          status, kAlignLeft, kLineEnd);
    // Stays open because the second word of the chains heading belongs to this row.
    WriteUnitsRow(at, kLineMore);
    WriteId(kIdsReportChains, chains, kAlignCentre, kLineEnd);
    Write(" ", chains, kAlignCentre, kLineEnd);
    SelectReportFont(run.fonts.body);
    WriteResultValues(at, result, run, kLineMore);
    Write(result.m_troubleChains.empty() ? std::string("--") : ChainPairs(result.m_troubleChains),
          chains, kAlignCentre, kLineEnd);
    Write("", FullWidth(), kAlignLeft, kLineEnd);
    if (run.textExport) return;
    // Kept as a copy, since report refers to the live context. Later pages have no comment, so
    // their columns can start from this height.
    const int commentTop = report.currentY;

    // The advice on the latest result, wrapped to the full width.
    const std::string comment = CommentText(run);
    SelectReportFont(run.fonts.title);
    WriteId(kIdsReportComment, FullWidth(), kAlignLeft, kLineEnd);
    SelectReportFont(run.fonts.body);
    Write("", FullWidth(), kAlignCentre, kLineEnd);
    const ReportRect full = FullWidth();
    const int commentLines = CountWrappedLines(comment, full);
    std::string line;
    // The comment is fetched line by line, as the box texts are, so that each line ends by itself
    // and moves the height down.
    for (int i = 0; i < commentLines; ++i) {
        if (!GetWrappedLine(line, comment, full.right - full.left, i)) break;
        Write(line, full, kAlignLeft, kLineEnd);
    }
    Write("", FullWidth(), kAlignLeft, kLineEnd);

    TwoColumns columns;
    SelectReportFont(run.fonts.title);
    Write("", columns.leftHalf, kAlignLeft, kLineEnd);
    WriteColumnHeadings(run, columns, level);
    SelectReportFont(run.fonts.body);
    Write("", columns.leftHalf, kAlignLeft, kLineEnd);

    // The headings and blank lines have moved the height since the columns were made, so the box
    // tops are taken anew.
    columns.BoxesFromHere();
    const BoxText passage(doc.m_lastSkillCheck.passageText, columns.leftBox);
    const BoxText typed(doc.m_lastSkillCheck.typedText, columns.rightBox);
    // The first page has less room than the later ones, because the comment stands above its
    // boxes. With the bottom margin at 3000 and lines of 50, boxes from 1500 get 25 lines, and
    // pages starting from a comment top of 900 get 37.
    const ColumnPagePlan plan = PlanSkillCheckColumns(
        LinesFrom(report.currentY), LinesFrom(commentTop), passage.lines, typed.lines);
    for (int page = 0; page < plan.pages; ++page) {
        ReportRect band;
        ReportSkipQuarterLine(band);
        if (page > 0) {
            // Later pages start where the comment started on the first.
            Report().currentY = commentTop - report.lineHeight;
            SelectReportFont(run.fonts.title);
            WriteColumnHeadings(run, columns, level);
            SelectReportFont(run.fonts.body);
            Write("", columns.rightHalf, kAlignCentre, kLineEnd);
            columns.BoxesFromHere();
        }
        Write("", columns.rightHalf, kAlignLeft, kLineEnd);
        // Stops at the first page that has no line for either text, even when the plan holds more.
        if (!WriteColumnsPage(columns, passage, typed, plan, page)) return;
    }
}

// Prints one row for each stored typing test, in stored order from index 0, under two heading
// rows. The date in the opening line is that of test 0, the first row.
void WriteTypingTestTableSection(const StudentReportRun& run) {
    if (!HasTypingTests(run)) return;
    const records::CDravimoxDoc& doc = *run.doc;
    records::CResultRec result;
    doc.GetTypingTest(0, &result);
    Write(Text(kIdsReportSince) + " " + DateText(result.m_date), FullWidth(), kAlignLeft, kLineEnd);
    Write(" ", FullWidth(), kAlignLeft, kLineEnd);

    const ReportRect date = Columns(0, 11);
    const ReportRect title = Columns(13, 29);
    const ReportRect length = Columns(33, 37);
    const ResultColumns at{Columns(39, 45), Columns(47, 51), Columns(53, 55), Columns(59, 63),
                           Columns(65, 70)};
    WriteId(kIdsReportDate, date, kAlignLeft, kLineMore);
    WriteId(kIdsReportTitle, title, kAlignCentre, kLineMore);
    WriteId(kIdsReportLengthHeading, length, kAlignCentre, kLineMore);
    WriteId(kIdsReportAccuracyHeading, at.accuracy, kAlignCentre, kLineMore);
    WriteId(kIdsReportSpeedHeading, at.speed, kAlignCentre, kLineMore);
    WriteId(kIdsReportWrong, at.wrong, kAlignCentre, kLineMore);
    WriteId(kIdsReportMissed, at.missed, kAlignCentre, kLineMore);
    WriteId(kIdsReportExtra, at.extra, kAlignCentre, kLineEnd);
    WriteId(kIdsReportCompleted, date, kAlignLeft, kLineMore);
    if (run.textExport) {
        // Empty items under the title and the length, so the units fall under their headings.
        Write("", title, kAlignCentre, kLineMore);
        Write("", length, kAlignCentre, kLineMore);
    }
    WriteUnitsRow(at, kLineEnd);
    // Two empty lines set the headings apart from the rows.
    Write("", title, kAlignCentre, kLineEnd);
    Write("", title, kAlignCentre, kLineEnd);
    SelectReportFont(run.fonts.body);

    for (int i = 0; i < doc.GetTypingTestCount(); ++i) {
        // Without this stop, a failed read would print the row with whatever the shared result
        // held before.
        if (!doc.GetTypingTest(i, &result)) break;
        // An undated test still writes its cell, empty, so in a text export the figures after it
        // keep their places.
        const std::string taken = result.m_date != 0 ? DateTimeText(result.m_date) : "";
        Write(taken, date, kAlignLeft, kLineMore);
        Write(CutTitle(result.m_name, 30, 28), title, kAlignLeft, kLineMore);
        Write(ShortLengthText(result.m_length), length, kAlignCentre, kLineMore);
        WriteResultValues(at, result, run, kLineEnd);
        // Puts a blank line after each row.
        Write(" ", at.missed, kAlignCentre, kLineEnd);
    }
}

// Charts the speed and accuracy of the first ten tests in stored order, labelled by date. Like the
// table it starts at index 0, so with twelve tests the last two are not drawn.
void WriteTypingTestChartSection(const StudentReportRun& run) {
    if (!HasTypingTests(run)) return;
    const records::CDravimoxDoc& doc = *run.doc;
    SelectReportFont(run.fonts.body);
    std::array<int, kChartColumns> speeds{};
    std::array<int, kChartColumns> accuracies{};
    std::vector<std::string> labels(kChartColumns, " ");
    const int count = std::min(doc.GetTypingTestCount(), kChartColumns);
    records::CResultRec result;
    for (int j = 0; j < count; ++j) {
        if (!doc.GetTypingTest(j, &result)) break;
        speeds[j] = ResultSpeed(result, *run.settings);
        accuracies[j] = result.m_accuracy;
        labels[j] = result.m_date != 0 ? DateText(result.m_date) : " ";
    }
    int low = 0;
    int top = 0;
    // The range is taken over the filled columns only. With speeds 20, 25 and 30 it runs from 20
    // to 30; the seven spare zeros would pull the low end to 0.
    MinMaxNonNegative(speeds, low, top, count);
    const std::string speedCaption = Text(kIdsReportSpeedWpm);
    const std::string accuracyCaption = Text(kIdsReportAccuracyPercent);
    // No pass values and no reported column: nothing is framed and no pass mark is drawn.
    const ChartValues values{kChartColumns, speedCaption, speeds, top, low, 0, accuracyCaption, 0,
                             accuracies,    true};
    DrawChartByDate(values, labels, -1);
}

// Follows the skill check section without its chains, status and comment, so its rows end at the
// extra keys. The result and both texts are fetched by one call, and the level comes from the
// record's last typing test.
void WriteTypingTestLatestSection(const StudentReportRun& run) {
    if (!HasTypingTests(run)) return;
    const records::CDravimoxDoc& doc = *run.doc;
    records::CResultRec result;
    std::string passageText;
    std::string typedText;
    doc.GetLastTypingTest(&result, &passageText, &typedText);
    const int level = doc.m_lastTypingTest.level;

    WriteResultTitle(LevelText(level, kIdsReportLevel, kIdsReportLevelOpen), kIdsReportTitleLabel,
                     CutTitle(result.m_name, 33, 30), result);

    const ResultColumns at{Columns(0, 8), Columns(12, 16), Columns(20, 24), Columns(26, 30),
                           Columns(33, 36)};
    Write("", at.accuracy, kAlignLeft, kLineEnd);
    WriteId(kIdsReportAccuracyHeading, at.accuracy, kAlignCentre, kLineMore);
    WriteId(kIdsReportSpeedHeading, at.speed, kAlignCentre, kLineMore);
    WriteId(kIdsReportWrong, at.wrong, kAlignCentre, kLineMore);
    WriteId(kIdsReportMissed, at.missed, kAlignCentre, kLineMore);
    WriteId(kIdsReportExtra, at.extra, kAlignCentre, kLineEnd);
    WriteUnitsRow(at, kLineEnd);
    Write(" ", at.extra, kAlignCentre, kLineEnd);
    SelectReportFont(run.fonts.body);
    WriteResultValues(at, result, run, kLineEnd);
    Write(" ", at.accuracy, kAlignCentre, kLineEnd);
    // A text export has the title and figures only; the framed columns are for pages.
    if (run.textExport) return;

    TwoColumns columns;
    SelectReportFont(run.fonts.title);
    WriteColumnHeadings(run, columns, level);
    Write("", columns.rightHalf, kAlignLeft, kLineEnd);
    ReportRect band;
    ReportSkipHalfLine(band);
    SelectReportFont(run.fonts.body);

    ReportContext& report = Report();
    // Taken after the headings and the half-line skip, so the frames begin below them.
    columns.BoxesFromHere();
    const BoxText passage(passageText, columns.leftBox);
    const BoxText typed(typedText, columns.rightBox);
    // One line count serves all pages, unlike the skill check's two. The boxes of later pages must
    // therefore start about as low as on the first, which is what the ten empty lines below see
    // to.
    const ColumnPagePlan plan =
        PlanTypingTestColumns(LinesFrom(report.currentY), passage.lines, typed.lines);
    for (int page = 0; page < plan.pages; ++page) {
        Write("", columns.leftHalf, kAlignCentre, kLineEnd);
        if (page > 0) {
            // Room as tall as the first page's header and table above the boxes.
            for (int i = 0; i < 10; ++i) Write("", columns.rightHalf, kAlignCentre, kLineEnd);
            SelectReportFont(run.fonts.title);
            WriteColumnHeadings(run, columns, level);
            SelectReportFont(run.fonts.body);
            Write("", columns.rightHalf, kAlignCentre, kLineEnd);
            // Each page starts at a new height, so the box tops are renewed once its headings are
            // written and before WriteColumnsPage draws the frames.
            columns.BoxesFromHere();
        }
        if (!WriteColumnsPage(columns, passage, typed, plan, page)) return;
    }
}

}  // namespace reports
