/*
 * Measures and draws report text, lines and boxes in the paint device's own units through Qt.
 * Measuring needs only the device, while the drawing methods return at once without a painter, so
 * a counting pass can make the same calls as a page pass. Both sides meet in Made, which builds a
 * font with its metrics and character widths at first use and keeps it as long as the object
 * lives. SelectFont sets the font that LineHeight and DrawText work with.
 */
#include "reports/engine/painter_device.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>

#include "platform/ui/font.h"
#include "platform/ui/qt_text.h"

namespace reports {
namespace {

// A device with no font of the program's yet writes in Arial of a twelfth of an inch.
ReportFont DefaultFont(const QPaintDevice& device) {
    // At 600 units per inch the height is -50, negative because it gives the character height.
    return ReportFont{"Arial", -(device.logicalDpiY() / 12), 400};
}

// A pen of one unit or less is one pixel wide wherever the page is shown, as a printer's
// thinnest line is: in a preview that shrinks the page it stays visible.
QPen ReportPen(QRgb colour, int width) {
    QPen pen(QColor(colour), width <= 1 ? 0 : width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    pen.setCosmetic(width <= 1);
    return pen;
}

QFont MakeQFont(const ReportFont& font) {
    QFont made = platform::MakeFont(platform::LogicalFont{font.face, font.height, font.weight});
    made.setKerning(false);
    return made;
}

}  // namespace

PainterDevice::PainterDevice(QPaintDevice& device, QPainter* painter)
    : m_device(device), m_painter(painter), m_selected(DefaultFont(device)) {
    if (m_painter) {
        m_painter->setRenderHint(QPainter::Antialiasing, false);
        m_painter->setRenderHint(QPainter::TextAntialiasing, true);
    }
}

int PainterDevice::UnitsPerInchX() const { return m_device.logicalDpiX(); }
int PainterDevice::UnitsPerInchY() const { return m_device.logicalDpiY(); }
int PainterDevice::PrintableWidth() const { return m_device.width(); }
int PainterDevice::PrintableHeight() const { return m_device.height(); }

// Searches the fonts made so far and adds the missing one. The entries are held by pointer, so a
// returned reference stays valid when the vector grows.
const PainterDevice::MadeFont& PainterDevice::Made(const ReportFont& font) const {
    for (const std::unique_ptr<MadeFont>& made : m_fonts) {
        if (made->font == font) return *made;
    }
    QFont qfont = MakeQFont(font);
    auto made =
        std::make_unique<MadeFont>(MadeFont{font, qfont, QFontMetrics(qfont, &m_device), {}});
    // Fractional advances are stored, so that TextWidth rounds once per text: three characters of
    // 5.4 units give 16, where rounding each would give 15.
    const QFontMetricsF exact(qfont, &m_device);
    for (int byte = 0; byte < 256; ++byte) {
        const char c = static_cast<char>(byte);
        const QString text = platform::QStringFromCp1252(std::string_view(&c, 1));
        made->advances[static_cast<size_t>(byte)] =
            text.isEmpty() ? 0 : exact.horizontalAdvance(text);
    }
    m_fonts.push_back(std::move(made));
    return *m_fonts.back();
}

ReportFont PainterDevice::SelectFont(const ReportFont& font) {
    ReportFont previous = m_selected;
    m_selected = font;
    if (m_painter) m_painter->setFont(Made(font).qfont);
    return previous;
}

int PainterDevice::LineHeight() const {
    const QFontMetrics& metrics = Made(m_selected).metrics;
    return metrics.height() + metrics.leading();
}

int PainterDevice::TextWidth(std::string_view text, const ReportFont& font) const {
    const std::array<qreal, 256>& advances = Made(font).advances;
    qreal width = 0;
    // The cast keeps bytes above 127 inside the table where char is signed.
    for (const char c : text) width += advances[static_cast<unsigned char>(c)];
    return qRound(width);
}

void PainterDevice::DrawText(int x, int y, std::string_view text) {
    if (!m_painter || text.empty()) return;
    const MadeFont& made = Made(m_selected);
    m_painter->setFont(made.qfont);
    m_painter->setPen(QColor(kReportBlack));
    // Qt places text by its baseline, so the ascent is added: y 100 with an ascent of 12 draws at
    // 112.
    m_painter->drawText(x, y + made.metrics.ascent(), platform::QStringFromCp1252(text));
}

void PainterDevice::DrawLine(int x1, int y1, int x2, int y2, int penWidth) {
    if (!m_painter) return;
    QPen pen = ReportPen(kReportBlack, penWidth);
    // A flat cap ends the line at its end points; ReportPen's square cap would lengthen it by half
    // the pen width.
    pen.setCapStyle(Qt::FlatCap);
    m_painter->setPen(pen);
    m_painter->drawLine(x1, y1, x2, y2);
}

void PainterDevice::DrawBox(const ReportRect& rect, int penWidth, QRgb penColour, QRgb fillColour) {
    if (!m_painter) return;
    m_painter->setPen(
        QPen(QColor(penColour), penWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    m_painter->setBrush(QColor(fillColour));
    m_painter->drawRect(
        QRectF(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top));
    // The painter keeps its brush between calls, so it is cleared before other shapes are drawn.
    m_painter->setBrush(Qt::NoBrush);
}

void PainterDevice::FrameRect(const ReportRect& rect, QRgb colour) {
    if (!m_painter || rect.right <= rect.left || rect.bottom <= rect.top) return;
    // The frame's pixels run from left to right - 1 and from top to bottom - 1.
    m_painter->setPen(ReportPen(colour, 1));
    // Qt outlines one pixel more than the QRect's width: left 10 and right 20 give a width of 9
    // and pixels 10 to 19.
    m_painter->setBrush(Qt::NoBrush);
    m_painter->drawRect(
        QRect(rect.left, rect.top, rect.right - rect.left - 1, rect.bottom - rect.top - 1));
}

}  // namespace reports
