// Drawn in code: a check mark in the program's blue (a paler face for a selected item), and
// soft blue-grey edge strips that shade from the frame colour into the white of the panel.
#include "shell/elements/element_art.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "resources/pictures/pictures.h"

namespace shell {
namespace {

QImage CheckMark(int edge, bool selected) {
    QImage image = resources::NewPicture({edge, edge});
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box(0.5, 0.5, edge - 1.0, edge - 1.0);
    painter.setPen(QPen(QColor(0x2F, 0x6F, 0xB5), 1));
    painter.setBrush(selected ? QColor(0xE6, 0xF0, 0xFB) : Qt::white);
    painter.drawRoundedRect(box, edge * 0.2, edge * 0.2);
    QPainterPath tick;
    tick.moveTo(edge * 0.22, edge * 0.52);
    tick.lineTo(edge * 0.42, edge * 0.74);
    tick.lineTo(edge * 0.80, edge * 0.26);
    painter.setPen(
        QPen(QColor(0x1E, 0x8A, 0x4C), edge * 0.14, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(tick);
    return image;
}

// A strip along one edge: the frame colour fading to white away from the edge.
QImage EdgeStrip(int depth, bool horizontal) {
    constexpr int kLength = 64;
    const QSize size = horizontal ? QSize(kLength, depth) : QSize(depth, kLength);
    QImage image = resources::NewPicture(size);
    QPainter painter(&image);
    QLinearGradient shade(0, 0, horizontal ? 0 : depth, horizontal ? depth : 0);
    shade.setColorAt(0, QColor(0x8A, 0x9B, 0xB0));
    shade.setColorAt(1, QColor(0xE8, 0xEE, 0xF5));
    painter.fillRect(image.rect(), shade);
    return image;
}

}  // namespace

void RegisterElementPictures() {
    resources::RegisterPicture(491, [] { return CheckMark(16, false); });
    resources::RegisterPicture(492, [] { return CheckMark(20, false); });
    resources::RegisterPicture(493, [] { return CheckMark(16, true); });
    resources::RegisterPicture(494, [] { return CheckMark(20, true); });
    resources::RegisterPicture(411, [] { return EdgeStrip(4, true); });
    resources::RegisterPicture(412, [] { return EdgeStrip(6, true); });
    resources::RegisterPicture(413, [] { return EdgeStrip(5, true); });
    resources::RegisterPicture(414, [] { return EdgeStrip(4, false); });
    resources::RegisterPicture(415, [] { return EdgeStrip(4, false); });
}

}  // namespace shell
