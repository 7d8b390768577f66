/*
 * Writes a report item by item to the current device while it keeps the running position, the page
 * count and the unfinished text line in one shared ReportContext. ReportPageSetup or
 * BeginTextReport has to set the device before anything is written, and EndReport lets it go. On a
 * page, items advance the position and the page counter in every pass but are drawn only while the
 * page being drawn is reached, so a counting pass breaks pages where the drawing pass does. In a
 * text export the same calls add to the line buffer, which goes to the device when the line ends.
 */
#include "reports/engine/report_engine.h"

#include <algorithm>
#include <vector>

#include "reports/engine/word_wrap.h"
#include "resources/ids/strings.h"
#include "shell/utility/helpers.h"
#include "shell/utility/texts.h"

namespace reports {
namespace {

constexpr int kNoValueSmallest = 9999;
constexpr int kNoValueLargest = -9999;
// The outline has the fill's colour, so a filled box also covers the part of the pen that lies
// outside its edges.
constexpr int kFillPenWidth = 5;

// Null for a text export as well as without a device, so callers that only move or draw on a page
// do nothing in both cases.
ReportDevice* Page() {
    ReportContext& report = Report();
    return report.device && !report.device->IsTextExport() ? report.device : nullptr;
}

// The device while the page being drawn is drawn; null otherwise.
ReportDevice* DrawingPage() {
    ReportDevice* page = Page();
    return page && Report().OnPageBeingDrawn() ? page : nullptr;
}

// An item of the height goes to the next page when it would pass the bottom margin.
void ApplyPagingRule(int height) {
    ReportContext& report = Report();
    // An item that ends exactly on the margin still fits: with the margin at 3000 and y at 2960, a
    // height of 40 stays and 41 moves on. An item taller than a whole page moves once and then
    // runs past the margin.
    if (report.currentY + height <= report.bottomMargin) return;
    ++report.pageCounter;
    report.currentY = report.topMargin;
}

void Skip(int height, ReportRect& band) {
    if (!Page()) return;
    // The paging rule comes first, so a gap that does not fit is taken in full at the top of the
    // next page. The band gets only its top and bottom here, and neither when there is no page.
    ApplyPagingRule(height);
    ReportContext& report = Report();
    band.top = report.currentY;
    report.currentY += height;
    band.bottom = report.currentY;
}

// The laid-out text that CountWrappedLines and GetWrappedLine share.
struct WrapLayout {
    std::string text;
    int width = -1;
    bool textMode = false;
    ReportFont font;
    std::vector<std::string> lines;
};

// Keeps the last layout, because a caller counts the lines and then fetches them one by one, and
// each fetch would otherwise wrap the whole text again. The returned lines are valid until a call
// with another text, width, mode or font replaces them.
const std::vector<std::string>& WrappedLines(std::string_view text, int width) {
    static WrapLayout layout;
    ReportContext& report = Report();
    // Without a device the text is measured as in an export, in characters instead of device
    // units.
    const bool textMode = report.TextMode() || !report.device;
    ReportFont font;
    if (!textMode) font = report.reportFont ? *report.reportFont : report.device->SelectedFont();
    // The font counts only where it is used for measuring; in text mode a change of font keeps the
    // layout.
    if (layout.width == width && layout.textMode == textMode && layout.text == text &&
        (textMode || layout.font == font))
        return layout.lines;
    ReportDevice* device = textMode ? nullptr : report.device;
    const TextMeasure measure = [device, &font](std::string_view piece) {
        return device ? device->TextWidth(piece, font) : static_cast<int>(piece.size());
    };
    layout.lines = WrapText(text, width, measure);
    layout.text = std::string(text);
    layout.width = width;
    layout.textMode = textMode;
    layout.font = font;
    return layout.lines;
}

void WriteItem(std::string_view text, ReportRect rect, int alignment, int lineFlag) {
    ReportContext& report = Report();
    if (!report.device) return;
    if (report.TextMode()) {
        // The rectangle is ignored here. An item is followed by a tab when more follow on its
        // line, or by CR LF when it ends the line; with another flag nothing is added.
        ReportPlaceText(rect, text, alignment);
        if (lineFlag == kLineEnd) {
            report.lineBuffer += "\r\n";
            report.device->WriteText(report.lineBuffer);
            ResetReportLine();
        } else if (lineFlag == kLineMore) {
            report.lineBuffer += '\t';
        }
        return;
    }
    // Items of one line share the same y, so once the first fits the others do too and a line is
    // not split between pages. The caller's top and bottom are replaced, so only left and right
    // matter.
    ApplyPagingRule(report.lineHeight);
    rect.top = report.currentY;
    rect.bottom = report.currentY + report.lineHeight;
    if (report.OnPageBeingDrawn()) ReportPlaceText(rect, text, alignment);
    // Runs on undrawn pages as well; without it a counting pass would never come to the end of a
    // page.
    if (lineFlag == kLineEnd) report.currentY = rect.bottom;
}

std::string DateTimeText(time_t dateTime) {
    if (dateTime == 0) return {};
    std::string date;
    std::string time;
    shell::FormatDate(dateTime, 1, date);
    shell::FormatTime(dateTime, 0, time);
    return date + " " + time;
}

// A rule across the rectangle at current y, on the page being drawn.
void Rule(const ReportRect& full, int penWidth) {
    if (ReportDevice* page = DrawingPage()) {
        const int y = Report().currentY;
        page->DrawLine(full.left, y, full.right, y, penWidth);
    }
}

// The paging rule is not applied, so y may pass the bottom margin here; the next item with a
// height then starts a new page.
void MoveDown(int amount) {
    if (Page()) Report().currentY += amount;
}

}  // namespace

ReportContext& Report() {
    static ReportContext context;
    return context;
}

void ReportPageSetup(int yOffset, int pageToDraw, int pageCounter, ReportDevice& device) {
    ReportContext& report = Report();
    // Only the address is kept, so the device must live until EndReport or until another one is
    // set.
    report.device = &device;
    report.unitsPerInch = device.UnitsPerInchX();
    const int perInchDown = device.UnitsPerInchY();
    // With 600 units per inch each way and a printable area of 4800 by 6600, the margins are 450
    // at the left, 4200 at the right, 300 at the top and 6450 at the bottom.
    report.leftMargin = (report.unitsPerInch / 4) * 3;
    report.rightMargin = device.PrintableWidth() - report.unitsPerInch;
    report.topMargin = perInchDown / 2;
    report.bottomMargin = device.PrintableHeight() - perInchDown / 4;
    report.currentY = report.topMargin + yOffset;
    report.pageToDraw = pageToDraw;
    report.pageCounter = pageCounter;
    // Taken from the font selected at this moment, so the font should be chosen before the setup;
    // selecting another on the device leaves this value as it is.
    report.lineHeight = device.LineHeight();
}

void BeginTextReport(ReportDevice& textFile) {
    ReportContext& report = Report();
    report.device = &textFile;
    report.reportFont.reset();
    report.unitsPerInch = textFile.UnitsPerInchX();
    report.leftMargin = 0;
    ResetReportLine();
}

void EndReport() {
    Report().device = nullptr;
    // A line not yet ended with kLineEnd is dropped here and does not reach the text file.
    ResetReportLine();
}

int ReportColumnX(int eighths) {
    const ReportContext& report = Report();
    // Multiplies before dividing to keep the fraction: with margin 450 and 600 units per inch, 20
    // eighths give 450 + 1500 = 1950.
    return report.leftMargin + report.unitsPerInch * eighths / 8;
}

int ReportTextWidth(std::string_view text) {
    const ReportContext& report = Report();
    if (!report.device || report.TextMode()) return static_cast<int>(text.size());
    return report.device->TextWidth(text);
}

int CountWrappedLines(std::string_view text, const ReportRect& column) {
    return static_cast<int>(WrappedLines(text, column.right - column.left).size());
}

bool GetWrappedLine(std::string& line, std::string_view text, int width, int lineIndex) {
    const std::vector<std::string>& lines = WrappedLines(text, width);
    // The sign is tested before the cast, which would turn a negative index into a huge one. On
    // false the caller's line is unchanged, so lines can be read from index 0 until this fails.
    if (lineIndex < 0 || static_cast<size_t>(lineIndex) >= lines.size()) return false;
    line = lines[static_cast<size_t>(lineIndex)];
    return true;
}

void MinMaxNonNegative(std::span<const int> values, int& smallest, int& largest, int count) {
    // When no value is 0 or more, these start values remain and smallest is larger than largest,
    // by which a caller can tell that nothing was found.
    smallest = kNoValueSmallest;
    largest = kNoValueLargest;
    // Limits the count to the span's size, as first() must not be asked for more; a negative count
    // uses no values.
    const size_t used = count > 0 ? std::min(values.size(), static_cast<size_t>(count)) : 0;
    for (const int value : values.first(used)) {
        if (value < 0) continue;
        smallest = std::min(smallest, value);
        largest = std::max(largest, value);
    }
}

void DrawReportLine(int x1, int y1, int x2, int y2, int penWidth) {
    if (ReportDevice* page = DrawingPage()) page->DrawLine(x1, y1, x2, y2, penWidth);
}

// The white fill hides whatever lies under the box, so text inside it must be drawn afterwards.
void DrawReportBox(int left, int top, int right, int bottom, int penWidth, QRgb colour) {
    if (ReportDevice* page = DrawingPage())
        page->DrawBox({left, top, right, bottom}, penWidth, colour, kReportWhite);
}

void FrameReportBox(int left, int top, int right, int bottom, QRgb colour) {
    ReportDevice* page = DrawingPage();
    if (!page) return;
    ReportRect frame{left, top, right, bottom};
    // Draws nested frames of one unit, each one unit further in: at 600 units per inch there are
    // six, and below 100 none. Frames have no fill, so text already in the box stays visible.
    for (int i = Report().unitsPerInch / 100; i > 0; --i) {
        frame = {frame.left + 1, frame.top + 1, frame.right - 1, frame.bottom - 1};
        page->FrameRect(frame, colour);
    }
}

void FillReportBox(int left, int top, int right, int bottom, QRgb colour) {
    if (ReportDevice* page = DrawingPage())
        page->DrawBox({left, top, right, bottom}, kFillPenWidth, colour, colour);
}

void ReportSkipQuarterLine(ReportRect& band) { Skip(Report().lineHeight / 4, band); }

void ReportSkipHalfLine(ReportRect& band) { Skip(Report().lineHeight / 2, band); }

// Tests for a page but not whether it is the one being drawn, so the caller must do that, as the
// charts do. It neither breaks the page nor moves current y.
void ReportDrawText(std::string_view text, const ReportRect& rect, int alignment) {
    if (Page()) ReportPlaceText(rect, text, alignment);
}

void ReportWriteText(std::string_view text, ReportRect rect, int alignment, int lineFlag) {
    WriteItem(text, rect, alignment, lineFlag);
}

void ReportWriteProgramText(std::string_view text, ReportRect rect, int alignment, int lineFlag) {
    std::string filled(text);
    // Only program texts have their placeholders filled; ReportWriteText prints its text
    // unchanged, such as a name that happens to contain one.
    shell::FillPlaceholders(filled);
    WriteItem(filled, rect, alignment, lineFlag);
}

void ReportWriteString(int stringId, ReportRect rect, int alignment, int lineFlag) {
    ReportWriteProgramText(shell::LoadPlainString(stringId), rect, alignment, lineFlag);
}

void ReportPlaceText(const ReportRect& rect, std::string_view text, int alignment) {
    ReportContext& report = Report();
    if (!report.device) return;
    if (report.TextMode()) {
        report.lineBuffer += text;
        return;
    }
    // Between 100 and 500 a text 80 wide starts at 100 when aligned left, at 260 when centred and
    // at 420 when aligned right.
    int x = rect.left;
    if (alignment != kAlignLeft) {
        const int width = report.device->TextWidth(text);
        // Division truncates toward zero, also for a text wider than its rectangle.
        x = alignment == kAlignCentre ? (rect.left + rect.right - width) / 2 : rect.right - width;
    }
    report.device->DrawText(x, rect.top, text);
}

void ReportPageBreak() {
    ReportContext& report = Report();
    if (!report.device) return;
    if (report.TextMode()) {
        // The first item ends a line that is still open and the second adds an empty one; with no
        // open line, both are empty.
        WriteItem("", {}, kAlignCentre, kLineEnd);
        WriteItem("", {}, kAlignCentre, kLineEnd);
        return;
    }
    report.currentY = report.topMargin;
    ++report.pageCounter;
}

void ResetReportLine() { Report().lineBuffer.clear(); }

void ReportSectionHeader(std::string_view nameText, std::string_view classText,
                         std::string_view title, time_t dateTime) {
    const ReportContext& report = Report();
    const int perInch = report.unitsPerInch;
    const int thick = perInch / 35;
    const int thin = perInch / 60;
    // The tops and bottoms are left 0 because WriteItem puts each text at current y and Rule reads
    // only left and right.
    const ReportRect full{report.leftMargin, 0, report.rightMargin, 0};
    const ReportRect middle{report.leftMargin + perInch * 20 / 8, 0,
                            report.leftMargin + perInch * 50 / 8, 0};
    // Name, class and date share one line, since only the date ends it. Their rectangles may
    // overlap, as each text is aligned to its own part of the width.
    ReportWriteText(nameText, full, kAlignLeft, kLineMore);
    ReportWriteText(classText, middle, kAlignCentre, kLineMore);
    ReportWriteText(DateTimeText(dateTime), full, kAlignRight, kLineEnd);
    ReportRect band;
    ReportSkipHalfLine(band);
    // A thick and a thin rule stand above the title, and the same pair in reverse order below it.
    // At 600 units per inch they are 17 and 10 units wide.
    Rule(full, thick);
    MoveDown(2 * thick);
    Rule(full, thin);
    ReportSkipQuarterLine(band);
    std::string titleLine =
        report.TextMode() ? std::string() : shell::LoadPlainString(kIdsReportPageHeader);
    titleLine += ' ';
    titleLine += title;
    ReportWriteText(titleLine, full, kAlignCentre, kLineEnd);
    ReportSkipQuarterLine(band);
    Rule(full, thin);
    MoveDown(thin + thick);
    Rule(full, thick);
    MoveDown(2 * thick);
}

void ReportSectionHeaderById(std::string_view nameText, std::string_view classText, int titleId,
                             time_t dateTime) {
    std::string title = shell::LoadPlainString(titleId);
    // Filled here because ReportSectionHeader writes its title as it is given.
    shell::FillPlaceholders(title);
    ReportSectionHeader(nameText, classText, title, dateTime);
}

}  // namespace reports
