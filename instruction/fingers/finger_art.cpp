/*
 * Draws the two small icons for the finger titles and registers them with their captions and
 * colours. Each icon is laid out on a grid 20 units wide, where u is the size of one unit, so it
 * scales with the width of its box. RegisterFingerPictures hands the drawing functions over as
 * callbacks.
 */
#include "instruction/fingers/finger_art.h"

#include <QFont>
#include <QPainter>

#include "instruction/common/instruction_art.h"
#include "resources/art/typist_art.h"

namespace instruction {
namespace {

using namespace art::colours;

// A hand with its four fingers up and the thumb out.
void HandIcon(QPainter& p, const QRectF& box) {
    const double u = box.width() / 20;
    const QPointF o = box.topLeft();
    p.setPen(Qt::NoPen);
    p.setBrush(kSkin);
    for (int finger = 0; finger < 4; ++finger) {
        // The two middle fingers are taller. All four end at 12.5 units, inside the palm that
        // starts at 8.5, so no gap shows.
        const double height = finger == 1 || finger == 2 ? 9.5 : 8;
        p.drawRoundedRect(QRectF(o.x() + (5.2 + finger * 2.6) * u, o.y() + (12.5 - height) * u,
                                 2.3 * u, height * u),
                          1.15 * u, 1.15 * u);
    }
    p.drawRoundedRect(QRectF(o.x() + 5 * u, o.y() + 8.5 * u, 10.5 * u, 7.5 * u), 3 * u, 3 * u);
    // The thumb is drawn in a moved and tilted coordinate system; without the restore the wrist
    // below would be tilted as well.
    p.save();
    p.translate(o.x() + 6 * u, o.y() + 13 * u);
    p.rotate(-40);
    p.drawRoundedRect(QRectF(-1.2 * u, -5 * u, 2.4 * u, 6 * u), 1.2 * u, 1.2 * u);
    p.restore();
    p.setBrush(kSkinShade);
    p.drawRoundedRect(QRectF(o.x() + 7.5 * u, o.y() + 16 * u, 5.5 * u, 2.5 * u), u, u);
}

// Two home keys, F and J, with their bumps.
void HomeKeysIcon(QPainter& p, const QRectF& box) {
    const double u = box.width() / 20;
    QFont font("Liberation Sans");
    font.setPixelSize(int(6 * u));
    font.setBold(true);
    p.setFont(font);
    for (int i = 0; i < 2; ++i) {
        // The keys span 2.5 to 9.5 and 10.5 to 17.5 units, leaving equal margins on both sides.
        const QRectF key(box.left() + (2.5 + i * 8) * u, box.top() + 5 * u, 7 * u, 8 * u);
        p.setPen(QPen(kFrame, 1));
        p.setBrush(i == 0 ? kAmber.lighter(140) : kTeal.lighter(170));
        p.drawRoundedRect(key, 1.5 * u, 1.5 * u);
        p.setPen(kInk);
        // Moved up one unit to leave room for the bump.
        p.drawText(key.adjusted(0, -u, 0, -u), Qt::AlignCenter, i == 0 ? "F" : "J");
        p.drawLine(QPointF(key.center().x() - 1.2 * u, key.bottom() - 1.4 * u),
                   QPointF(key.center().x() + 1.2 * u, key.bottom() - 1.4 * u));
    }
}

}  // namespace

void RegisterFingerPictures() {
    RegisterTitlePictures(kFingersTitleFaces, kFingersTitleSecondFaces, "Fingers", kAmber,
                          HandIcon);
    RegisterTitlePictures(kFingerNamesTitleFaces, kFingerNamesTitleSecondFaces, "Finger Names",
                          kViolet, HomeKeysIcon);
}

}  // namespace instruction
