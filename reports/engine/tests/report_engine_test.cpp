/*
 * Runs the report engine against two devices: a recording device that keeps every drawing call
 * with its position, and the text export, whose bytes are compared. Nearly every test first makes
 * a device current through page setup or the start of a text report, because the engine's
 * functions work on the shared context that Report() returns. Setup fixes the margins, the page to
 * draw and the page number to count from; items then move currentY down and raise the page counter
 * when they no longer fit. Placeholder texts, the time zone and the selected fonts are shared too,
 * so the tests that change them put them back.
 */
#include "reports/engine/report_engine.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "reports/engine/report_fonts.h"
#include "reports/engine/testing/recording_device.h"
#include "reports/engine/text_export_device.h"
#include "resources/ids/strings.h"
#include "shell/utility/texts.h"

namespace reports {
namespace {

using testing::RecordedOp;
using testing::RecordingDevice;
using testing::RecordingMetrics;
using Kind = RecordedOp::Kind;

// 300 units per inch, 2400 x 3000: margins 225, 2100, 150 and 2925; lines of 50.
constexpr int kTop = 150;
// The height between the margins is 2925 - 150 = 2775, which holds 55 lines of 50 and leaves 25
// units over.
constexpr int kBottom = 2925;
constexpr int kLine = 50;

class ReportEngineTest : public ::testing::Test {
  protected:
    // The placeholders are held by the shell and not by the fixture, so values set in one test
    // would otherwise still fill the carets of the next.
    void TearDown() override { shell::SetPlaceholders("", "", "", ""); }

    // The text export's bytes after running write.
    template <typename Write>
    std::string Exported(Write write) {
        // A new device for each call, so the bytes start empty. Text() refers to a member of this
        // local device, and the return by value copies it before the device goes away.
        TextExportDevice file;
        BeginTextReport(file);
        write();
        return file.Text();
    }

    RecordingDevice m_page;
};

// The margins are fractions of an inch: three quarters on the left, one inch on the right, half at
// the top and a quarter at the bottom. At 96 units and 816 x 1056 that gives 72, 816 - 96 = 720,
// 48 and 1056 - 24 = 1032.
TEST_F(ReportEngineTest, PageSetupTakesTheMarginsFromTheDevice) {
    const struct {
        RecordingMetrics metrics;
        int left, right, top, bottom;
    } kCases[] = {
        {{300, 2400, 3000, 30, 50}, 225, 2100, 150, 2925},
        {{96, 816, 1056, 8, 16}, 72, 720, 48, 1032},
        {{1200, 12600, 9600, 120, 170}, 900, 11400, 600, 9300},
    };
    for (const auto& c : kCases) {
        RecordingDevice page(c.metrics);
        // The three different numbers show which argument lands where: 7 is added to the top
        // margin, 3 is the page to draw and 2 is the number counting starts from.
        ReportPageSetup(7, 3, 2, page);
        const ReportContext& report = Report();
        EXPECT_EQ(report.leftMargin, c.left);
        EXPECT_EQ(report.rightMargin, c.right);
        EXPECT_EQ(report.topMargin, c.top);
        EXPECT_EQ(report.bottomMargin, c.bottom);
        EXPECT_EQ(report.currentY, c.top + 7);
        EXPECT_EQ(report.pageToDraw, 3);
        EXPECT_EQ(report.pageCounter, 2);
        EXPECT_EQ(report.lineHeight, c.metrics.lineHeight);
        // Columns are given in eighths of an inch from the left margin: at 300 units, column 12
        // lies at 225 + 450 = 675.
        EXPECT_EQ(ReportColumnX(12), c.left + c.metrics.unitsPerInch * 12 / 8);
    }
}

// An item may end exactly on the margin. A line at 2875 ends at 2925 and stays; at 2876 it would
// end at 2926, so it goes to the top of page 2. A quarter line is 50 / 4 = 12 units, so its last
// fitting start is 2913.
TEST_F(ReportEngineTest, AnItemEndingOnTheBottomMarginFitsAndOneUnitMoreMovesIt) {
    const struct {
        const char* what;
        int startY;
        int height;  // what the item takes: a line, a half or a quarter line
        int page;
        int top;
    } kCases[] = {
        {"line ending on the margin", kBottom - kLine, kLine, 1, kBottom - kLine},
        {"line one unit lower", kBottom - kLine + 1, kLine, 2, kTop},
        {"half line ending on the margin", kBottom - kLine / 2, kLine / 2, 1, kBottom - kLine / 2},
        {"half line one unit lower", kBottom - kLine / 2 + 1, kLine / 2, 2, kTop},
        {"quarter line on the margin", kBottom - kLine / 4, kLine / 4, 1, kBottom - kLine / 4},
        {"quarter line one unit lower", kBottom - kLine / 4 + 1, kLine / 4, 2, kTop},
    };
    for (const auto& c : kCases) {
        // The break has to fall at the same place whichever page is drawn, otherwise the passes of
        // one job would disagree about their pages. Only the recorded text depends on the drawn
        // page.
        for (const int drawn : {1, 2}) {
            m_page.Clear();
            ReportPageSetup(0, drawn, 1, m_page);
            // Set after the setup, which puts currentY back to the top margin.
            Report().currentY = c.startY;
            ReportRect band;
            if (c.height == kLine) {
                ReportWriteText("item", {0, 0, 100, 0}, kAlignLeft, kLineEnd);
            } else if (c.height == kLine / 2) {
                ReportSkipHalfLine(band);
                // The skip reports the strip it took, after any move to a new page; only its top
                // and bottom are filled in.
                EXPECT_EQ(band, (ReportRect{0, c.top, 0, c.top + c.height})) << c.what;
            } else {
                ReportSkipQuarterLine(band);
                EXPECT_EQ(band, (ReportRect{0, c.top, 0, c.top + c.height})) << c.what;
            }
            EXPECT_EQ(Report().pageCounter, c.page) << c.what;
            EXPECT_EQ(Report().currentY, c.top + c.height) << c.what;
            if (c.height != kLine) continue;
            const std::vector<RecordedOp> texts = m_page.OpsOf(Kind::kText);
            ASSERT_EQ(texts.size(), drawn == c.page ? 1u : 0u) << c.what << " drawing " << drawn;
            if (!texts.empty()) {
                EXPECT_EQ(texts[0].rect.top, c.top) << c.what;
            }
        }
    }
}

TEST_F(ReportEngineTest, TheCountingPassDrawsNothingAndCountsThePages) {
    // The same job runs once for each pass. Its closing rule falls on the page the last line
    // reached, so it shows whether drawing follows the page counter.
    const auto job = [] {
        for (int i = 0; i < 130; ++i) {
            ReportWriteText("line " + std::to_string(i), {225, 0, 2100, 0}, kAlignLeft, kLineEnd);
            if (i == 100) ReportPageBreak();
        }
        DrawReportLine(0, 0, 10, 10, 2);
    };
    // Counting starts at page 1, so page 0 never comes up and nothing is drawn.
    ReportPageSetup(0, 0, 1, m_page);
    job();
    EXPECT_TRUE(m_page.Ops().empty());
    // 55 lines fit a page: 55, 46 and the break, then 29.
    const int pages = Report().pageCounter;
    EXPECT_EQ(pages, 3);
    std::vector<std::string> all;
    for (int page = 1; page <= pages; ++page) {
        m_page.Clear();
        // Each pass lays out the whole job again from page 1 and still counts to the end, so the
        // page count agrees with the counting pass whatever page is drawn.
        ReportPageSetup(0, page, 1, m_page);
        job();
        EXPECT_EQ(Report().pageCounter, pages);
        const std::vector<std::string> texts = m_page.Texts();
        all.insert(all.end(), texts.begin(), texts.end());
        EXPECT_EQ(m_page.OpsOf(Kind::kLine).size(), page == pages ? 1u : 0u);
    }
    ASSERT_EQ(all.size(), 130u);
    EXPECT_EQ(all[54], "line 54");
    EXPECT_EQ(all[129], "line 129");
}

TEST_F(ReportEngineTest, TextIsPlacedByItsAlignmentCentringTowardZero) {
    // With characters one unit wide, a text's width is its length, which keeps the sums below easy
    // to follow.
    RecordingDevice page({300, 2400, 3000, 1, 50});
    ReportPageSetup(0, 1, 1, page);
    const struct {
        ReportRect rect;
        const char* text;
        int alignment;
        int x;
    } kCases[] = {
        {{10, 0, 21, 0}, "abcd", kAlignLeft, 10},
        {{10, 0, 21, 0}, "abcd", kAlignCentre, 13},    // 27 / 2
        {{0, 0, 3, 0}, "abcdefgh", kAlignCentre, -2},  // -5 / 2 truncates toward zero
        {{10, 0, 21, 0}, "abcd", kAlignRight, 17},
        {{10, 0, 21, 0}, "abcd", 7, 17},  // any other alignment is right
    };
    for (const auto& c : kCases) {
        page.Clear();
        ReportPlaceText(c.rect, c.text, c.alignment);
        ASSERT_EQ(page.Ops().size(), 1u);
        EXPECT_EQ(page.Ops()[0].rect.left, c.x) << c.text << " " << c.alignment;
    }
}

// The extremes start at 9999 and -9999 and stay there when no value counts. The count limits how
// many values are read: two of {5, -1, 3} leave only the 5. A count beyond the end, such as 9 for
// one value, stops at the last value.
TEST_F(ReportEngineTest, MinMaxNonNegativeSkipsNegativeValues) {
    const struct {
        std::vector<int> values;
        int count;
        int smallest;
        int largest;
    } kCases[] = {
        {{-1, -1}, 2, 9999, -9999},   {{5, -1, 3}, 3, 3, 5}, {{5, -1, 3}, 2, 5, 5},
        {{5, -1, 3}, 0, 9999, -9999}, {{0, 7}, 2, 0, 7},     {{4}, 9, 4, 4},
    };
    for (const auto& c : kCases) {
        // Both start at 0, so the expected 9999 and -9999 can only come from the function itself.
        int smallest = 0;
        int largest = 0;
        MinMaxNonNegative(c.values, smallest, largest, c.count);
        EXPECT_EQ(smallest, c.smallest);
        EXPECT_EQ(largest, c.largest);
    }
}

// In these cases there is one frame for each whole 100 units per inch: three at 300, one at 100
// and none at 99. The first already lies one unit inside the given box, and each further one
// another unit inside.
TEST_F(ReportEngineTest, FramesAreNestedOneUnitApartByTheResolution) {
    const struct {
        int unitsPerInch;
        std::vector<ReportRect> frames;
    } kCases[] = {
        {300, {{101, 201, 399, 299}, {102, 202, 398, 298}, {103, 203, 397, 297}}},
        {100, {{101, 201, 399, 299}}},
        {99, {}},
        {96, {}},
    };
    for (const auto& c : kCases) {
        RecordingDevice page({c.unitsPerInch, 2400, 3000, 30, 50});
        ReportPageSetup(0, 1, 1, page);
        FrameReportBox(100, 200, 400, 300, kReportGrey);
        std::vector<ReportRect> frames;
        for (const RecordedOp& op : page.OpsOf(Kind::kFrame)) {
            frames.push_back(op.rect);
            EXPECT_EQ(op.penColour, kReportGrey);
        }
        EXPECT_EQ(frames, c.frames) << c.unitsPerInch;
    }
}

TEST_F(ReportEngineTest, DrawingReachesOnlyThePageBeingDrawn) {
    // Counting stays on page 1 here, so both 0 and 2 are passes in which that page is not drawn.
    for (const int drawn : {0, 1, 2}) {
        m_page.Clear();
        ReportPageSetup(0, drawn, 1, m_page);
        DrawReportLine(1, 2, 3, 4, 5);
        DrawReportBox(1, 2, 3, 4, 5, kReportBlack);
        FillReportBox(1, 2, 3, 4, kReportGrey);
        FrameReportBox(1, 2, 30, 40, kReportBlack);
        ReportDrawText("chart", {0, 0, 10, 0}, kAlignLeft);
        EXPECT_EQ(m_page.OpsOf(Kind::kLine).size(), drawn == 1 ? 1u : 0u);
        // The drawn box and the filled box both arrive as boxes on the device and differ only in
        // pen and filling.
        EXPECT_EQ(m_page.OpsOf(Kind::kBox).size(), drawn == 1 ? 2u : 0u);
        EXPECT_EQ(m_page.OpsOf(Kind::kFrame).size(), drawn == 1 ? 3u : 0u);
        // The charts' texts are placed on whatever page they are asked to be.
        EXPECT_EQ(m_page.OpsOf(Kind::kText).size(), 1u);
    }
    m_page.Clear();
    ReportPageSetup(0, 1, 1, m_page);
    FillReportBox(1, 2, 3, 4, kReportGrey);
    DrawReportBox(1, 2, 3, 4, 6, kReportBlack);
    const std::vector<RecordedOp> boxes = m_page.OpsOf(Kind::kBox);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].penWidth, 5);
    EXPECT_EQ(boxes[0].fillColour, kReportGrey);
    // A drawn box is filled with white, so it covers what lies beneath it; its contents have to be
    // placed after it.
    EXPECT_EQ(boxes[1].penWidth, 6);
    EXPECT_EQ(boxes[1].fillColour, kReportWhite);
}

// The flag decides what follows an item: a tab for kLineMore, nothing for kLineGlued and CR LF for
// kLineEnd. The empty rectangle shows that neither position nor width affects the bytes.
TEST_F(ReportEngineTest, ATextExportJoinsTheItemsOfALineByTheirFlags) {
    const ReportRect rect{0, 0, 0, 0};
    const struct {
        const char* what;
        std::function<void()> write;
        std::string bytes;
    } kCases[] = {
        {"flags 1, 1, 0",
         [&] {
             ReportWriteText("a", rect, kAlignLeft, kLineMore);
             ReportWriteText("b", rect, kAlignCentre, kLineMore);
             ReportWriteText("c", rect, kAlignRight, kLineEnd);
         },
         "a\tb\tc\r\n"},
        {"flags 2, 0",
         [&] {
             ReportWriteText("a", rect, kAlignLeft, kLineGlued);
             ReportWriteText("b", rect, kAlignLeft, kLineEnd);
         },
         "ab\r\n"},
        {"page break", [] { ReportPageBreak(); }, "\r\n\r\n"},
        {"skips and drawing write nothing",
         [&] {
             ReportRect band;
             ReportSkipHalfLine(band);
             ReportSkipQuarterLine(band);
             DrawReportLine(0, 0, 1, 1, 1);
             ReportDrawText("chart", rect, kAlignLeft);
         },
         ""},
        {"header without a time", [] { ReportSectionHeader("name", "class", "Title", 0); },
         "name\tclass\t\r\n Title\r\n"},
        {"Windows-1252 becomes UTF-8",
         [&] {
             // The literal is split after \xA3 because a hex escape takes in every hex digit that
             // follows, and the 5 would become part of it.
             ReportWriteText(
                 "\xA3"
                 "5 caf\xE9",
                 rect, kAlignLeft, kLineEnd);
         },
         "\xC2\xA3"
         "5 caf\xC3\xA9\r\n"},
        {"a line stays whole", [&] { ReportWriteText(std::string(300, 'x'), rect, 0, kLineEnd); },
         std::string(300, 'x') + "\r\n"},
    };
    for (const auto& c : kCases) EXPECT_EQ(Exported(c.write), c.bytes) << c.what;
}

// Carets are filled only in the program's own texts and string resources. Names, titles and typed
// text may contain ^0 themselves and must come out unchanged, even while placeholders are set.
TEST_F(ReportEngineTest, ACaretInDataIsPrintedAsItStands) {
    shell::SetPlaceholders("X", "Y");
    const std::string exported = Exported([] {
        ReportSectionHeader("^0", "^1 class", "Title ^0", 0);
        ReportWriteText("typed ^0 text", {}, kAlignLeft, kLineEnd);
        ReportWriteProgramText("ours ^0", {}, kAlignLeft, kLineEnd);
        ReportWriteString(kIdsCriteriaFrame, {}, kAlignLeft, kLineEnd);
    });
    EXPECT_EQ(exported, "^0\t^1 class\t\r\n Title ^0\r\ntyped ^0 text\r\nours X\r\n(X)  \r\n");

    // The page takes a different way out than the export, so the rule is checked there as well.
    ReportPageSetup(0, 1, 1, m_page);
    ReportWriteText("^1", {0, 0, 100, 0}, kAlignLeft, kLineEnd);
    EXPECT_EQ(m_page.Texts(), std::vector<std::string>{"^1"});
}

TEST_F(ReportEngineTest, AHeaderOnAPageLiesBetweenItsRules) {
    // The header prints local time, so the zone is fixed to get one expected text on every
    // machine; tzset makes the C library take up the change.
    setenv("TZ", "UTC", 1);
    tzset();
    const time_t when = 1709301296;  // Fri 1 Mar 2024 13:54:56
    ReportPageSetup(0, 1, 1, m_page);
    ReportSectionHeader("Ann Lee", "Room 4", "Progress Report", when);
    const std::string header = shell::LoadPlainString(kIdsReportPageHeader);
    // With an empty string the title check further down would be satisfied by " Progress Report"
    // alone.
    ASSERT_FALSE(header.empty());
    const std::vector<RecordedOp> texts = m_page.OpsOf(Kind::kText);
    ASSERT_EQ(texts.size(), 4u);
    const std::string dateTime = "Fri Mar 01 2024 01:54 PM";
    EXPECT_EQ(texts[0].text, "Ann Lee");
    EXPECT_EQ(texts[0].rect.left, 225);
    // The class is centred in its own column, not on the page: the column starts at 225 + 750 =
    // 975 and ends at 225 + 1875 = 2100, so six characters start at 2895 / 2 = 1447.
    EXPECT_EQ(texts[1].text, "Room 4");
    // Centred between 2.5 and 6.25 inches after the left margin.
    EXPECT_EQ(texts[1].rect.left, (975 + 2100 - 6 * 30) / 2);
    EXPECT_EQ(texts[2].text, dateTime);
    // Right-aligned: 24 characters of 30 units take 720, so the text starts at 1380.
    EXPECT_EQ(texts[2].rect.left, 2100 - static_cast<int>(dateTime.size()) * 30);
    EXPECT_EQ(texts[3].text, header + " Progress Report");
    // thick 8, thin 5: the rules at 150 + 50 + 25, +16, then after the title line.
    const std::vector<RecordedOp> rules = m_page.OpsOf(Kind::kLine);
    ASSERT_EQ(rules.size(), 4u);
    // Worked out, the rules lie at 225, 241, 315 and 328, with the title line at 253 between the
    // pairs; the header ends at 344. Quarter lines count as 12, since 50 / 4 is truncated.
    const int firstRule = kTop + kLine + kLine / 2;
    const int titleTop = firstRule + 16 + kLine / 4;
    const int lastThin = titleTop + kLine + kLine / 4;
    const int expected[][2] = {
        {firstRule, 8}, {firstRule + 16, 5}, {lastThin, 5}, {lastThin + 5 + 8, 8}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(rules[i].rect, (ReportRect{225, expected[i][0], 2100, expected[i][0]}));
        EXPECT_EQ(rules[i].penWidth, expected[i][1]);
    }
    EXPECT_EQ(texts[3].rect.top, titleTop);
    EXPECT_EQ(Report().currentY, lastThin + 5 + 8 + 16);

    // The same header in a text export: the date and time after the class.
    EXPECT_EQ(Exported([&] { ReportSectionHeader("Ann Lee", "Room 4", "Progress Report", when); }),
              "Ann Lee\tRoom 4\t" + dateTime + "\r\n Progress Report\r\n");
    unsetenv("TZ");
    tzset();
}

TEST_F(ReportEngineTest, WrappedLinesAreMeasuredInTheReportFont) {
    const std::string text = "one two three four";
    // A text export counts characters.
    TextExportDevice file;
    BeginTextReport(file);
    // "one two three" would take 13 characters, so the line breaks after "two"; "three four" takes
    // exactly 10 and still fits.
    EXPECT_EQ(CountWrappedLines(text, {0, 0, 10, 0}), 2);
    std::string line = "unchanged";
    EXPECT_TRUE(GetWrappedLine(line, text, 10, 1));
    EXPECT_EQ(line, "three four");
    // An index past the last line returns false and leaves the caller's string as it was.
    line = "unchanged";
    EXPECT_FALSE(GetWrappedLine(line, text, 10, 2));
    EXPECT_EQ(line, "unchanged");

    // On a page the width is in units: 30 a character here.
    ReportPageSetup(0, 1, 1, m_page);
    const ReportFonts fonts = BeginReportFonts();
    EXPECT_EQ(CountWrappedLines(text, {0, 0, 10 * 30, 0}), 2);
    // At eight characters "three four" no longer fits either, which gives the third line.
    EXPECT_EQ(CountWrappedLines(text, {0, 0, 8 * 30, 0}), 3);
    EXPECT_TRUE(GetWrappedLine(line, text, 8 * 30, 2));
    EXPECT_EQ(line, "four");
    // The text is laid out once: reading its lines measures nothing more.
    const std::string paragraph(600, 'x');
    const int lines = CountWrappedLines(paragraph, {0, 0, 30 * 40, 0});
    // Read after the count, which does the layout, so any further measuring would come from
    // fetching lines. 600 characters at 40 a line make the 15 lines.
    const int measured = m_page.Measures();
    for (int i = 0; i < lines; ++i) ASSERT_TRUE(GetWrappedLine(line, paragraph, 30 * 40, i));
    EXPECT_EQ(lines, 15);
    EXPECT_EQ(m_page.Measures(), measured);
    EndReportFonts(fonts);
}

// The heights match nine points at 72 to the inch, negative and truncated toward zero: 300 * 9 /
// 72 = 37.5 becomes -37.
TEST_F(ReportEngineTest, AJobsFontsAreMadeForTheDeviceAndPutBack) {
    const struct {
        int unitsPerInch;
        int height;
    } kCases[] = {{96, -12}, {300, -37}, {600, -75}, {1200, -150}, {72, -9}};
    for (const auto& c : kCases) EXPECT_EQ(ReportFontHeight(c.unitsPerInch), c.height);

    ReportPageSetup(0, 1, 1, m_page);
    // Kept for comparison: ending the job's fonts must select this font again and leave the
    // context without a report font.
    const ReportFont before = m_page.SelectedFont();
    const ReportFonts fonts = BeginReportFonts();
    EXPECT_EQ(fonts.body, (ReportFont{"Courier New", -37, 400}));
    EXPECT_EQ(fonts.title, (ReportFont{"Courier New", -37, 800}));
    EXPECT_EQ(Report().reportFont, fonts.body);
    EXPECT_EQ(m_page.SelectedFont(), fonts.body);
    SelectReportFont(fonts.title);
    EXPECT_EQ(m_page.SelectedFont(), fonts.title);
    EndReportFonts(fonts);
    EXPECT_FALSE(Report().reportFont.has_value());
    EXPECT_EQ(m_page.SelectedFont(), before);
}

}  // namespace
}  // namespace reports
