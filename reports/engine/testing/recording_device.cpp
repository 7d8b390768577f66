/*
 * Stands in for a page by appending one record per font selection or drawing call to a single
 * list, in call order, so a test can check afterwards what was drawn and in which sequence. The
 * two queries filter that list into fresh copies, which stay valid when the list is cleared or
 * grows.
 */
#include "reports/engine/testing/recording_device.h"

namespace reports::testing {

// A selection is recorded too, so the list is not empty after it even when nothing was drawn; the
// record leaves out the font's height.
ReportFont RecordingDevice::SelectFont(const ReportFont& font) {
    ReportFont previous = m_font;
    m_font = font;
    RecordedOp op;
    op.kind = RecordedOp::Kind::kFont;
    op.text = font.face;
    op.fontWeight = font.weight;
    m_ops.push_back(op);
    return previous;
}

void RecordingDevice::DrawText(int x, int y, std::string_view text) {
    RecordedOp op;
    op.kind = RecordedOp::Kind::kText;
    // With the default metrics, five characters at (10, 20) give the rectangle 10, 20, 160, 70.
    op.rect = {x, y, x + TextWidth(text), y + m_metrics.lineHeight};
    op.text = std::string(text);
    op.fontWeight = m_font.weight;
    m_ops.push_back(op);
}

void RecordingDevice::DrawLine(int x1, int y1, int x2, int y2, int penWidth) {
    RecordedOp op;
    op.kind = RecordedOp::Kind::kLine;
    op.rect = {x1, y1, x2, y2};
    op.penWidth = penWidth;
    op.penColour = kReportBlack;
    m_ops.push_back(op);
}

void RecordingDevice::DrawBox(const ReportRect& rect, int penWidth, QRgb penColour,
                              QRgb fillColour) {
    RecordedOp op;
    op.kind = RecordedOp::Kind::kBox;
    op.rect = rect;
    op.penWidth = penWidth;
    op.penColour = penColour;
    op.fillColour = fillColour;
    m_ops.push_back(op);
}

void RecordingDevice::FrameRect(const ReportRect& rect, QRgb colour) {
    RecordedOp op;
    op.kind = RecordedOp::Kind::kFrame;
    op.rect = rect;
    op.penWidth = 1;
    op.penColour = colour;
    m_ops.push_back(op);
}

std::vector<RecordedOp> RecordingDevice::OpsOf(RecordedOp::Kind kind) const {
    std::vector<RecordedOp> found;
    for (const RecordedOp& op : m_ops)
        if (op.kind == kind) found.push_back(op);
    return found;
}

std::vector<std::string> RecordingDevice::Texts() const {
    std::vector<std::string> texts;
    for (const RecordedOp& op : m_ops)
        if (op.kind == RecordedOp::Kind::kText) texts.push_back(op.text);
    return texts;
}

}  // namespace reports::testing
