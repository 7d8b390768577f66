// A printed or previewed page as a report device: measures on the paint device (a printer, the
// preview's printer, or an image in tests) and draws with a painter on it. A counting pass,
// which draws nothing, needs no painter.
#pragma once

#include <QFont>
#include <QFontMetrics>
#include <array>
#include <memory>
#include <vector>

#include "reports/engine/report_device.h"

class QPaintDevice;
class QPainter;

namespace reports {

class PainterDevice final : public ReportDevice {
  public:
    // The device's own font is the one selected at first; painter may be null.
    PainterDevice(QPaintDevice& device, QPainter* painter);

    int UnitsPerInchX() const override;
    int UnitsPerInchY() const override;
    int PrintableWidth() const override;
    int PrintableHeight() const override;

    ReportFont SelectFont(const ReportFont& font) override;
    const ReportFont& SelectedFont() const override { return m_selected; }
    int LineHeight() const override;
    using ReportDevice::TextWidth;
    int TextWidth(std::string_view text, const ReportFont& font) const override;

    void DrawText(int x, int y, std::string_view text) override;
    void DrawLine(int x1, int y1, int x2, int y2, int penWidth) override;
    void DrawBox(const ReportRect& rect, int penWidth, QRgb penColour, QRgb fillColour) override;
    void FrameRect(const ReportRect& rect, QRgb colour) override;

  private:
    // Fonts are made once per description; measuring goes through the paint device's metrics
    // in every pass, so that the counting pass and the page passes decide alike.
    // Widths are the sums of the characters' advances (kerning is off), kept per font for
    // every 8-bit character, so measuring a text never lays it out.
    struct MadeFont {
        ReportFont font;
        QFont qfont;
        QFontMetrics metrics;
        std::array<qreal, 256> advances;
    };
    const MadeFont& Made(const ReportFont& font) const;

    QPaintDevice& m_device;
    QPainter* m_painter;
    ReportFont m_selected;
    mutable std::vector<std::unique_ptr<MadeFont>> m_fonts;
};

}  // namespace reports
