// The surfaces a report is written on. Every report job writes through the report engine
// (report_engine.h), which draws on one of these: a printed or previewed page (PainterDevice),
// the text file of an export (TextExportDevice), or a recording (testing/recording_device.h).
// A text export has no page: the engine turns its items into lines and draws nothing on it.
#pragma once

#include <QRgb>
#include <string>
#include <string_view>

namespace reports {

// A rectangle as reports give them: left, top, right, bottom in device units.
struct ReportRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool operator==(const ReportRect&) const = default;
};

// A font as the report jobs describe it: the program's face name, the height in device units
// (negative: the character height) and the weight (400 normal).
struct ReportFont {
    std::string face;
    int height = 0;
    int weight = 400;

    bool operator==(const ReportFont&) const = default;
};

inline constexpr QRgb kReportBlack = qRgb(0, 0, 0);
inline constexpr QRgb kReportGrey = qRgb(128, 128, 128);
inline constexpr QRgb kReportWhite = qRgb(255, 255, 255);

class ReportDevice {
  public:
    virtual ~ReportDevice() = default;

    virtual bool IsTextExport() const { return false; }

    // Device units per inch across and down, and the printable area, whose top-left corner is
    // the origin.
    virtual int UnitsPerInchX() const = 0;
    virtual int UnitsPerInchY() const = 0;
    virtual int PrintableWidth() const = 0;
    virtual int PrintableHeight() const = 0;

    // Selects the font of the text that follows and returns the one it replaces.
    virtual ReportFont SelectFont(const ReportFont& font) = 0;
    virtual const ReportFont& SelectedFont() const = 0;
    // The selected font's character cell plus its external leading.
    virtual int LineHeight() const = 0;
    // The width of the 8-bit text in the font.
    virtual int TextWidth(std::string_view text, const ReportFont& font) const = 0;
    int TextWidth(std::string_view text) const { return TextWidth(text, SelectedFont()); }

    // The 8-bit text in the selected font, black, its top-left corner at (x, y).
    virtual void DrawText(int x, int y, std::string_view text) = 0;
    // A solid black line.
    virtual void DrawLine(int x1, int y1, int x2, int y2, int penWidth) = 0;
    // The rectangle filled with one colour and outlined with a solid pen of another.
    virtual void DrawBox(const ReportRect& rect, int penWidth, QRgb penColour, QRgb fillColour) = 0;
    // A frame one unit wide just inside the rectangle.
    virtual void FrameRect(const ReportRect& rect, QRgb colour) = 0;

    // A text export takes its finished lines (8-bit, ended by CR LF); a page ignores them.
    virtual void WriteText(std::string_view) {}
};

}  // namespace reports
