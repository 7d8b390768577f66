// The text file of a report export as a report device: every printed line becomes one line of
// tab-separated items ended by CR LF. The lines are collected in memory, in UTF-8, so that the
// file is written only once the report is complete.
#pragma once

#include <string>

#include "reports/engine/report_device.h"

namespace reports {

class TextExportDevice final : public ReportDevice {
  public:
    bool IsTextExport() const override { return true; }

    // Twelve units per inch; a text is as wide as it has characters.
    int UnitsPerInchX() const override { return kUnitsPerInch; }
    int UnitsPerInchY() const override { return kUnitsPerInch; }
    int PrintableWidth() const override { return 0; }
    int PrintableHeight() const override { return 0; }

    ReportFont SelectFont(const ReportFont& font) override;
    const ReportFont& SelectedFont() const override { return m_font; }
    int LineHeight() const override { return 1; }
    using ReportDevice::TextWidth;
    int TextWidth(std::string_view text, const ReportFont&) const override {
        return static_cast<int>(text.size());
    }

    void DrawText(int, int, std::string_view) override {}
    void DrawLine(int, int, int, int, int) override {}
    void DrawBox(const ReportRect&, int, QRgb, QRgb) override {}
    void FrameRect(const ReportRect&, QRgb) override {}

    void WriteText(std::string_view text) override;

    // What was written, in UTF-8.
    const std::string& Text() const { return m_text; }

    static constexpr int kUnitsPerInch = 12;

  private:
    ReportFont m_font;
    std::string m_text;
};

}  // namespace reports
