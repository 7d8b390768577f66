/*
 * Gives each pass of a report job its two fonts and undoes the selection afterwards. The start
 * hands the caller the earlier report font and parks the device's earlier font in the shared
 * context, so the end needs both that returned value and the same page still attached to the
 * context.
 */
#include "reports/engine/report_fonts.h"

#include "reports/engine/report_engine.h"

namespace reports {
namespace {

constexpr const char* kReportFace = "Courier New";
constexpr int kTitleWeight = 800;
constexpr int kBodyWeight = 400;

ReportDevice* Page() {
    ReportContext& report = Report();
    return report.device && !report.device->IsTextExport() ? report.device : nullptr;
}

}  // namespace

int ReportFontHeight(int unitsPerInchDown) {
    // 300 units per inch give -3600 / 96 = -37.5, cut towards zero to -37.
    return -(12 * unitsPerInchDown) / kScreenPixelsPerInch;
}

ReportFonts BeginReportFonts() {
    ReportContext& report = Report();
    ReportFonts fonts;
    fonts.previousReportFont = report.reportFont;
    ReportDevice* page = Page();
    if (!page) return fonts;
    const int height = ReportFontHeight(page->UnitsPerInchY());
    fonts.title = ReportFont{kReportFace, height, kTitleWeight};
    fonts.body = ReportFont{kReportFace, height, kBodyWeight};
    report.reportFont = fonts.body;
    report.savedFont = page->SelectFont(fonts.body);
    // Read after the selection, because it must be the body font's height.
    report.lineHeight = page->LineHeight();
    return fonts;
}

void EndReportFonts(const ReportFonts& fonts) {
    ReportContext& report = Report();
    ReportDevice* page = Page();
    if (!page) return;
    report.reportFont = fonts.previousReportFont;
    if (report.savedFont) page->SelectFont(*report.savedFont);
    // Emptied so that a second call does not select the old font again.
    report.savedFont.reset();
}

void SelectReportFont(const ReportFont& font) {
    if (ReportDevice* page = Page()) page->SelectFont(font);
}

}  // namespace reports
