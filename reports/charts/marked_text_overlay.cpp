/*
 * Walks the marked bytes at each paint, turning each text byte into a position in the text box's
 * own text, then into a line and an x offset there, and paints a coloured cell for it. The
 * positions agree because both sides count a line break as two: the layout adds 2 per block, and
 * the painter skips the line feed's cell but still counts its byte. The layout is rebuilt at each
 * paint, so a repaint picks up changed wrapping.
 */
#include "reports/charts/marked_text_overlay.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextLayout>
#include <algorithm>

#include "platform/ui/qt_text.h"
#include "records/records_globals.h"
#include "shell/utility/helpers.h"

namespace reports {

namespace {

constexpr int kLineTextLimit = 99;
constexpr int kTextMargin = 3;
constexpr unsigned char kCarriageReturn = 13;
constexpr unsigned char kLineFeed = 10;
constexpr QChar kPilcrow(0x00B6);

QFont PassageFont() { return shell::SettingsFont(records::FontRole::kPassage); }

}  // namespace

// Codes 4 and 5 share one colour; 1 and any value outside 2 to 5 give white.
QRgb MarkColour(int mark) {
    switch (mark) {
        case 2:
            return qRgb(248, 248, 176);
        case 3:
            return qRgb(184, 248, 176);
        case 4:
        case 5:
            return qRgb(248, 208, 184);
        default:
            return qRgb(255, 255, 255);
    }
}

EditLineLayout::EditLineLayout(const QPlainTextEdit& edit) {
    QAbstractTextDocumentLayout* layout = edit.document()->documentLayout();
    int blockStart = 0;
    for (QTextBlock block = edit.document()->begin(); block.isValid(); block = block.next()) {
        layout->blockBoundingRect(block);  // lays the block out when it is not yet
        const QString text = block.text();
        const QTextLayout* blockLayout = block.layout();
        const int lines = blockLayout ? blockLayout->lineCount() : 0;
        // A block without laid-out lines still gets one entry, so that its positions do not fall
        // to the line before it.
        if (lines == 0) m_lines.push_back({blockStart, text});
        for (int i = 0; i < lines; ++i) {
            const QTextLine line = blockLayout->lineAt(i);
            m_lines.push_back(
                {blockStart + line.textStart(), text.mid(line.textStart(), line.textLength())});
        }
        // The 2 stands for the CR LF after the block: "ab" starting at 0 puts the next block at 4.
        blockStart += static_cast<int>(text.size()) + 2;
    }
}

int EditLineLayout::LineFromPosition(int position) const {
    const auto after = std::upper_bound(m_lines.begin(), m_lines.end(), position,
                                        [](int p, const Line& line) { return p < line.start; });
    return after == m_lines.begin() ? 0 : static_cast<int>(after - m_lines.begin()) - 1;
}

int EditLineLayout::LineStart(int line) const {
    if (line < 0 || line >= LineCount()) return 0;
    return m_lines[size_t(line)].start;
}

QString EditLineLayout::LineText(int line) const {
    if (line < 0 || line >= LineCount()) return {};
    return m_lines[size_t(line)].text.left(kLineTextLimit);
}

CMarkedTextOverlay::CMarkedTextOverlay() { setObjectName(QStringLiteral("Display")); }

void CMarkedTextOverlay::SetEdit(QPlainTextEdit* edit) {
    m_edit = edit;
    update();
}

void CMarkedTextOverlay::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    // The guarded pointer turns null when the text box is destroyed; the overlay is then plain
    // white.
    if (!m_edit) return;
    const QFont font = PassageFont();
    painter.setFont(font);
    painter.setPen(Qt::black);
    const QFontMetrics metrics(font);
    const int height = metrics.height();
    const EditLineLayout layout(*m_edit);
    const int left = m_textRect.left() + kTextMargin;
    const int top = m_textRect.top() + kTextMargin;
    // QRect::right() would give one pixel less, as it names the last column inside.
    const int right = m_textRect.left() + m_textRect.width();  // the rectangle's right edge
    auto fillWhite = [&](int fromX, int toX, int row) {
        if (toX > fromX)
            painter.fillRect(QRect(fromX, top + row * height, toX - fromX, height), Qt::white);
    };

    int mark = 1;
    int marksSeen = 0;
    int lastRow = 0;
    int lastCellRight = left;
    const int length = static_cast<int>(m_markedText.size());
    for (int p = 0; p < length; ++p) {
        const auto byte = static_cast<unsigned char>(m_markedText[size_t(p)]);
        // A mark byte takes no cell. It is counted so that it can be taken off the position, and
        // it holds until the next mark, also across lines scrolled out of view.
        if (byte >= 1 && byte <= 5) {
            mark = byte;
            ++marksSeen;
            continue;
        }
        if (byte == kLineFeed) continue;
        const bool carriageReturn = byte == kCarriageReturn;
        // With returns hidden, the reset also colours the following paragraph until another mark
        // comes.
        if (carriageReturn && !m_showReturns) mark = 1;

        // In "\x01", "ab", "\x03", "c" the c is byte 4 with two marks before it, so its position
        // is 2.
        const int position = p - marksSeen;
        const int line = layout.LineFromPosition(position);
        const int row = line - m_firstVisibleLine;
        // Cells of the lines above the first visible one are neither measured nor painted.
        if (row < 0) continue;
        if (row >= m_visibleLines) {
            // The loop ends here, before the row change below could clear the rest of the last
            // painted row.
            if (row >= lastRow) fillWhite(lastCellRight, right, lastRow);
            break;
        }
        QString shown;
        if (!carriageReturn) {
            shown = platform::QStringFromCp1252(std::string(1, static_cast<char>(byte)));
        } else if (m_showReturns) {
            shown = kPilcrow;
        }
        const QString lineText = layout.LineText(line);
        const int offset = position - layout.LineStart(line);
        const int x0 = metrics.horizontalAdvance(lineText.left(offset));
        // A line break has no character of its own in the line: its cell is as wide as what
        // is drawn there, or a blank.
        const QString cellCharacter = offset < lineText.size() ? lineText.mid(offset, 1)
                                      : shown.isEmpty()        ? QStringLiteral(" ")
                                                               : shown;
        const int x1 = x0 + metrics.horizontalAdvance(cellCharacter);
        const QRect cell(left + x0, top + row * height, x1 - x0, height);

        if (row != lastRow) {
            fillWhite(lastCellRight, right, lastRow);
            lastRow = row;
        }
        painter.fillRect(cell, QColor(MarkColour(mark)));
        if (carriageReturn || p == length - 1) {
            fillWhite(cell.x() + cell.width(), right - 1, row);
            // The next row is cleared from the rectangle's edge, margin included, before any of
            // its cells is painted; doing it later would wipe them.
            if (row + 1 < m_visibleLines) fillWhite(m_textRect.left(), right - 1, row + 1);
        }
        // drawText takes the baseline, hence the ascent. The letter comes after its cell's fill,
        // which would otherwise cover it.
        if (!shown.isEmpty()) painter.drawText(cell.topLeft() + QPoint(0, metrics.ascent()), shown);
        lastCellRight = cell.x() + cell.width();
    }
}

}  // namespace reports
