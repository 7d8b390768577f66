// What the screen charts and the marked-text overlay share: the chart font, rectangles given
// as left, top, right and bottom, 8-bit text drawn in a rectangle, and the speaking of a
// chart on a right click.
#pragma once

#include <QFont>
#include <QPainter>
#include <QRect>
#include <string>

class QWidget;

namespace reports {

// The small font of the chart labels and captions.
QFont ChartFont();

// The rectangle from (left, top) up to, not including, (right, bottom).
inline QRect Box(int left, int top, int right, int bottom) {
    return QRect(left, top, right - left, bottom - top);
}

// Draws 8-bit text on one line in box, with the alignment given (Qt::AlignLeft and so on),
// vertically centred.
void DrawLabel(QPainter& painter, const QRect& box, const std::string& text, int alignment);

// The right click of a chart: with the speech mode above 0, running speech is stopped and the
// text spoken; then the keyboard goes back to the main window.
void SpeakChartText(QWidget* chart, const std::string& text);

}  // namespace reports
