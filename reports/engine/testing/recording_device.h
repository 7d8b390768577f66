// A report device for tests: a page of chosen metrics that records what is drawn on it, with
// simple text metrics (every character equally wide, one line height for every font).
#pragma once

#include <string>
#include <vector>

#include "reports/engine/report_device.h"

namespace reports::testing {

struct RecordedOp {
    enum class Kind { kText, kLine, kBox, kFrame, kFont };
    Kind kind = Kind::kText;
    ReportRect rect;  // text: x, y in left, top; line: x1, y1, x2, y2
    int penWidth = 0;
    QRgb penColour = 0;
    QRgb fillColour = 0;
    std::string text;  // text, or a font's face
    int fontWeight = 0;
};

struct RecordingMetrics {
    int unitsPerInch = 300;
    int width = 2400;   // eight inches
    int height = 3000;  // ten inches
    int charWidth = 30;
    int lineHeight = 50;
};

class RecordingDevice final : public ReportDevice {
  public:
    explicit RecordingDevice(RecordingMetrics metrics = {}) : m_metrics(metrics) {}

    int UnitsPerInchX() const override { return m_metrics.unitsPerInch; }
    int UnitsPerInchY() const override { return m_metrics.unitsPerInch; }
    int PrintableWidth() const override { return m_metrics.width; }
    int PrintableHeight() const override { return m_metrics.height; }

    ReportFont SelectFont(const ReportFont& font) override;
    const ReportFont& SelectedFont() const override { return m_font; }
    int LineHeight() const override { return m_metrics.lineHeight; }
    using ReportDevice::TextWidth;
    int TextWidth(std::string_view text, const ReportFont&) const override {
        ++m_measures;
        return static_cast<int>(text.size()) * m_metrics.charWidth;
    }
    // How many texts were measured.
    int Measures() const { return m_measures; }

    void DrawText(int x, int y, std::string_view text) override;
    void DrawLine(int x1, int y1, int x2, int y2, int penWidth) override;
    void DrawBox(const ReportRect& rect, int penWidth, QRgb penColour, QRgb fillColour) override;
    void FrameRect(const ReportRect& rect, QRgb colour) override;

    const std::vector<RecordedOp>& Ops() const { return m_ops; }
    std::vector<RecordedOp> OpsOf(RecordedOp::Kind kind) const;
    // The texts drawn, in order.
    std::vector<std::string> Texts() const;
    void Clear() { m_ops.clear(); }

  private:
    RecordingMetrics m_metrics;
    ReportFont m_font{"Arial", -25, 400};
    std::vector<RecordedOp> m_ops;
    mutable int m_measures = 0;
};

}  // namespace reports::testing
