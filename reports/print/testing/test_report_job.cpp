/*
 * Writes a fixed sample report through the report engine: a text section, two charts and a list
 * whose length the caller sets. The names, texts and report time are constants, so runs differ
 * only by the list length and the device. RunTestReportJob begins the fonts before the first
 * section and ends them after the last. The start of each chart is noted in a shared layout, which
 * LastTestJobLayout returns.
 */
#include "reports/print/testing/test_report_job.h"

#include "reports/engine/printed_charts.h"
#include "reports/engine/report_engine.h"
#include "reports/engine/report_fonts.h"
#include "resources/ids/strings.h"

namespace reports::testing {
namespace {

constexpr time_t kReportTime = 1709301296;  // Fri 1 Mar 2024 13:54:56 UTC
constexpr const char* kName = "Ann Lee";
constexpr const char* kClass = "Room 4";
constexpr const char* kParagraph =
    "Keep your wrists low and your eyes on the screen. Strike each key quickly and sharply, "
    "then let the finger return to its home key. Say each letter as you type it, and take a "
    "short break when you feel tired.\r\nA second paragraph follows the first.";

// One layout serves all runs, so each run of the job overwrites the positions of the one before.
TestJobLayout& Layout() {
    static TestJobLayout layout;
    return layout;
}

// Just the left and right edges are set; top and bottom stay 0.
ReportRect Column(int fromEighths, int toEighths) {
    return {ReportColumnX(fromEighths), 0, ReportColumnX(toEighths), 0};
}

// The body font is selected again after the header, so a section can write its lines without
// choosing a font.
void Header(const ReportFonts& fonts, const char* title) {
    SelectReportFont(fonts.title);
    ReportSectionHeader(kName, kClass, title, kReportTime);
    SelectReportFont(fonts.body);
}

void TextSection(const ReportFonts& fonts) {
    Header(fonts, "Test Items");
    ReportWriteText("Lesson", Column(0, 16), kAlignLeft, kLineMore);
    ReportWriteText("Date", Column(16, 32), kAlignCentre, kLineMore);
    ReportWriteText("Steps", Column(32, 48), kAlignRight, kLineEnd);
    ReportWriteText("Home Row ", Column(0, 16), kAlignLeft, kLineGlued);
    ReportWriteText("(ASDFJKL;)", Column(8, 24), kAlignLeft, kLineEnd);
    ReportWriteString(kIdsChartDateItem, Column(0, 16), kAlignLeft, kLineEnd);
    ReportRect band;
    ReportSkipHalfLine(band);
    DrawReportLine(ReportColumnX(0), band.top, ReportColumnX(48), band.top, 2);
    const ReportRect column = Column(0, 40);
    // The count and GetWrappedLine have to use the same width, or the index would not match the
    // lines counted.
    const int lines = CountWrappedLines(kParagraph, column);
    std::string line;
    for (int i = 0; i < lines; ++i) {
        if (GetWrappedLine(line, kParagraph, column.right - column.left, i))
            ReportWriteText(line, column, kAlignLeft, kLineEnd);
    }
    ReportSkipQuarterLine(band);
    const int perInch = Report().unitsPerInch;
    // The three shapes start at the same height, side by side and half an inch tall. With 600
    // units to the inch that is 300 units, and the outline is 600 / 80 = 7 units after integer
    // division.
    DrawReportBox(ReportColumnX(0), band.bottom, ReportColumnX(8), band.bottom + perInch / 2,
                  perInch / 80, kReportBlack);
    FillReportBox(ReportColumnX(10), band.bottom, ReportColumnX(18), band.bottom + perInch / 2,
                  kReportGrey);
    FrameReportBox(ReportColumnX(20), band.bottom, ReportColumnX(28), band.bottom + perInch / 2,
                   kReportGrey);
    ReportWriteText("", Column(0, 8), kAlignLeft, kLineEnd);
    ReportPageBreak();
}

ChartValues Values(const std::vector<int>& speeds, std::vector<int>& accuracies, int passSpeed,
                   int passAccuracy) {
    ChartValues values;
    values.columns = static_cast<int>(speeds.size());
    values.speedCaption = "Speed";
    values.speeds = speeds;
    // The column count is passed in here, so it has to be set first.
    MinMaxNonNegative(speeds, values.low, values.top, values.columns);
    values.passSpeed = passSpeed;
    values.accuracyCaption = "Accuracy";
    values.passAccuracy = passAccuracy;
    values.accuracies = accuracies;
    values.valueTable = true;
    return values;
}

void ChartSections(const ReportFonts& fonts) {
    Header(fonts, "Chart by Date");
    // Noted after the header and before the chart, so it gives the page and height at which the
    // chart begins.
    Layout().byDate = {Report().pageCounter, Report().currentY};
    // A local copy leaves the shared sample values unchanged and lasts until the chart is drawn.
    std::vector<int> accuracies = kDateAccuracies;
    // The fifth and eighth of the ten labels are empty, which also covers columns without a date.
    const std::vector<std::string> labels{"02/01", "02/02", "02/05", "02/06", "",
                                          "02/08", "02/09", "",      "02/13", "02/14"};
    DrawChartByDate(Values(kDateSpeeds, accuracies, kDatePassSpeed, kDatePassAccuracy), labels,
                    kDateReportedColumn);

    Header(fonts, "Chart by Level");
    Layout().byLevel = {Report().pageCounter, Report().currentY};
    std::vector<int> levelAccuracies = kLevelAccuracies;
    DrawChartByLevel(Values(kLevelSpeeds, levelAccuracies, 25, 90), 1);
}

void ListSection(const ReportFonts& fonts, int lines) {
    Header(fonts, "Long List");
    // The second column is seven times the item number, so item 3 shows 21. With 0 lines the
    // section is just its header.
    for (int i = 1; i <= lines; ++i) {
        ReportWriteText("Item " + std::to_string(i), Column(0, 16), kAlignLeft, kLineMore);
        ReportWriteText(std::to_string(i * 7), Column(16, 24), kAlignRight, kLineEnd);
    }
}

}  // namespace

void RunTestReportJob(const TestJobShape& shape) {
    const ReportFonts fonts = BeginReportFonts();
    TextSection(fonts);
    ChartSections(fonts);
    ListSection(fonts, shape.listLines);
    EndReportFonts(fonts);
}

const TestJobLayout& LastTestJobLayout() { return Layout(); }

}  // namespace reports::testing
