// The report engine: one report context for the whole program and the operations a report
// job writes with. The same job serves a printed page, the print preview and a text export.
// On a page the engine does its own paging: the print cycle runs a job once to count the
// pages (page to draw 0, so nothing is drawn) and once more for every page, and in each run
// only what falls on the page being drawn reaches the device; every run takes the same
// decisions, so every item lands on the same page each time. In a text export the items of
// one printed line become one line of tab-separated items ended by CR LF.
//
// Positions are device units from the printable area's top-left corner. Columns lie on a grid
// of eighths of an inch from the left margin (ReportColumnX). Texts are 8-bit.
#pragma once

#include <ctime>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "reports/engine/report_device.h"

namespace reports {

enum ReportAlignment : int { kAlignLeft = 0, kAlignCentre = 1, kAlignRight = 2 };
// What follows an item: the end of its line, more items of the same line (a TAB in a text
// export), or the next item glued to it.
enum ReportLineFlag : int { kLineEnd = 0, kLineMore = 1, kLineGlued = 2 };

struct ReportContext {
    // The page or the text file being written; null before the first set-up.
    ReportDevice* device = nullptr;
    int unitsPerInch = 0;
    int leftMargin = 0;
    int rightMargin = 0;
    int topMargin = 0;
    int bottomMargin = 0;
    int currentY = 0;
    // The page whose items are drawn in this pass; 0 in the counting pass.
    int pageToDraw = 0;
    // The page the current y lies on.
    int pageCounter = 1;
    int lineHeight = 0;
    // The body font of the running job (given to the word wrap), and the font the job found
    // selected on the device.
    std::optional<ReportFont> reportFont;
    std::optional<ReportFont> savedFont;
    // The text line being assembled in a text export; it grows as long as the line is.
    std::string lineBuffer;

    bool TextMode() const { return device && device->IsTextExport(); }
    bool OnPageBeingDrawn() const { return pageCounter == pageToDraw; }
};

// The one context of the program.
ReportContext& Report();

// Starts a pass on a page: the device's metrics and margins (three quarters of an inch at the
// left, one inch at the right, half an inch at the top, a quarter at the bottom), current y
// at the top margin + yOffset, the page to draw and the page counter, and the line height of
// the font selected on the device.
void ReportPageSetup(int yOffset, int pageToDraw, int pageCounter, ReportDevice& device);
// Starts a text export into the device (twelve units per inch, left margin 0; the rest of
// the context stays as the last pass left it) with an empty line.
void BeginTextReport(ReportDevice& textFile);

// Ends a pass or an export: the context lets go of its device (the rest stays as it is).
void EndReport();

// Column k of the eighth-inch grid.
int ReportColumnX(int eighths);
// The text's width in the selected font, or its number of characters in a text export.
int ReportTextWidth(std::string_view text);

// The lines of the text in a column of the rectangle's width (see word_wrap.h), measured in
// the report font (a text export counts characters). The last text is laid out once and
// kept, so counting its lines and reading them one by one measures it once.
int CountWrappedLines(std::string_view text, const ReportRect& column);
// Line index (from 0) of the text wrapped to the width: true and the line, whole, in line;
// false, line unchanged, when the text has fewer lines.
bool GetWrappedLine(std::string& line, std::string_view text, int width, int lineIndex);

// The smallest and largest of the first count values that are 0 or more; 9999 and -9999
// when there is none.
void MinMaxNonNegative(std::span<const int> values, int& smallest, int& largest, int count);

// Drawing on the page being drawn only, and never in a text export.
void DrawReportLine(int x1, int y1, int x2, int y2, int penWidth);
// Outlined with a pen of the width and colour, filled white.
void DrawReportBox(int left, int top, int right, int bottom, int penWidth, QRgb colour);
// units per inch / 100 frames one unit apart, the outermost one unit inside the rectangle.
void FrameReportBox(int left, int top, int right, int bottom, QRgb colour);
// Filled with the colour and outlined in it with a 5-unit pen.
void FillReportBox(int left, int top, int right, int bottom, QRgb colour);

// On a page: moves current y on by a quarter (a half) of the line height, to a new page when
// that does not fit; band receives the top and bottom of the space passed. Nothing in a text
// export.
void ReportSkipQuarterLine(ReportRect& band);
void ReportSkipHalfLine(ReportRect& band);

// On a page: the text placed in the rectangle; current y stays (the charts' texts).
void ReportDrawText(std::string_view text, const ReportRect& rect, int alignment);
// One text item: on a page on the next line that fits (or the same line for flags 1 and 2);
// in a text export into the line. The text is written as it stands: a caret in data (a name,
// a title, a typed text) is not a placeholder.
void ReportWriteText(std::string_view text, ReportRect rect, int alignment, int lineFlag);
// The same for the program's own texts, whose placeholders "^0" to "^3" are filled first.
void ReportWriteProgramText(std::string_view text, ReportRect rect, int alignment, int lineFlag);
// ReportWriteProgramText of the string-table text without its light markup.
void ReportWriteString(int stringId, ReportRect rect, int alignment, int lineFlag);
// Puts one text at its place on the page (aligned in the rectangle at its top), or appends it
// to the line of a text export.
void ReportPlaceText(const ReportRect& rect, std::string_view text, int alignment);

// On a page: the next item starts a new page. In a text export: two empty lines.
void ReportPageBreak();
void ResetReportLine();

// A section's header: name, class and date-time (0: none) on one line, then between rules the
// page-header text and the title. In a text export: "name TAB class TAB date-time", then a
// blank and the title.
void ReportSectionHeader(std::string_view nameText, std::string_view classText,
                         std::string_view title, time_t dateTime);
void ReportSectionHeaderById(std::string_view nameText, std::string_view classText, int titleId,
                             time_t dateTime);

}  // namespace reports
