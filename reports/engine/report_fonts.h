// The two fonts of a report job's pass: Courier New of 12 screen pixels scaled to the device
// (a title font in heavy weight and a body font in normal weight). A job makes them at the
// start of every pass and puts everything back at its end.
#pragma once

#include <optional>

#include "reports/engine/report_device.h"

namespace reports {

// The screen resolution the report fonts' size is given in.
inline constexpr int kScreenPixelsPerInch = 96;

struct ReportFonts {
    ReportFont title;
    ReportFont body;
    std::optional<ReportFont> previousReportFont;
};

// The character height -(12 x the device's units per inch down) / 96, truncated.
int ReportFontHeight(int unitsPerInchDown);

// On a page: makes both fonts, makes the body font the report font (keeping the previous
// one), selects it (keeping the font that was selected as the saved font) and takes the line
// height from it. In a text export nothing is selected.
ReportFonts BeginReportFonts();
// Gives back the previous report font and selects the saved font again.
void EndReportFonts(const ReportFonts& fonts);
// Selects a font of the job (the title font for a header, the body font after it); nothing in
// a text export.
void SelectReportFont(const ReportFont& font);

}  // namespace reports
