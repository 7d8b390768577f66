// The panels' background tile, drawn in code: a calm blue-grey face with a fine pattern of
// pressed-in dots that tiles without seams.
#include <QPainter>

#include "resources/pictures/pictures.h"
#include "shell/panels/panel.h"

namespace shell {
namespace {

QImage PanelTile() {
    constexpr int kEdge = 24;
    QImage tile = resources::NewPicture({kEdge, kEdge});
    QPainter painter(&tile);
    painter.fillRect(tile.rect(), QColor(0xB9, 0xC8, 0xD8));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    for (const QPointF centre : {QPointF(6, 6), QPointF(18, 18)}) {
        painter.setBrush(QColor(0xE4, 0xEB, 0xF3));
        painter.drawEllipse(centre + QPointF(0.6, 0.6), 1.6, 1.6);
        painter.setBrush(QColor(0x94, 0xA6, 0xBA));
        painter.drawEllipse(centre, 1.5, 1.5);
    }
    return tile;
}

}  // namespace

void RegisterPanelPictures() { resources::RegisterPictureByName(kPanelBackgroundName, PanelTile); }

}  // namespace shell
