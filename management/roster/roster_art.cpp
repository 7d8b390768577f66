/*
 * Paints the policy boxes and the "Close" picture with QPainter and hands them to the picture
 * registry under resource names. RegisterRosterPictures is the one entry point. It passes the
 * registry functions that paint a picture, not finished images, so PolicyBox and CloseClass share
 * no state and start from a new picture at each call. Positions are worked out from the size
 * constants and the box or cross rectangle, so a changed size has to be checked against the fixed
 * margins.
 */
#include "management/roster/roster_art.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include "platform/ui/font.h"
#include "resources/pictures/pictures.h"
#include "shell/dialogs/program_art.h"

namespace management {
namespace {

namespace look = shell::look;

constexpr QSize kPolicyBoxSize{22, 22};
constexpr QSize kCloseSize{91, 18};
const QColor kGreyFrame{0xA8, 0xB1, 0xBC};
const QColor kGreyFill{0xE6, 0xE9, 0xED};
const QColor kGreyTick{0x8C, 0x96, 0xA2};

// A check box that cannot be clicked: grey frame and face, a grey tick when checked.
QImage PolicyBox(bool checked) {
    QImage image = resources::NewPicture(kPolicyBoxSize);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box(2.5, 2.5, 17, 17);
    painter.setPen(QPen(kGreyFrame, 1.2));
    painter.setBrush(kGreyFill);
    painter.drawRoundedRect(box, 3, 3);
    if (checked) {
        QPainterPath tick;
        // With the box running from 2.5 to 19.5 on both axes, the tick goes from (6, 11) down to
        // (9.5, 15.5) and up to (16.5, 6), which keeps its thick stroke inside the frame.
        tick.moveTo(box.left() + 3.5, box.center().y());
        tick.lineTo(box.left() + 7, box.bottom() - 4);
        tick.lineTo(box.right() - 3, box.top() + 3.5);
        painter.setPen(QPen(kGreyTick, 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // The face brush is still set here; without clearing it, drawPath would also fill the area
        // between the arms of the open tick.
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(tick);
    }
    return image;
}

// The blue "Close" picture with its cross, as the other management screens' close pictures.
QImage CloseClass() {
    QImage image = resources::NewPicture(kCloseSize);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QRectF area(0.5, 0.5, kCloseSize.width() - 2.0, kCloseSize.height() - 2.0);
    QLinearGradient shade(area.topLeft(), area.bottomLeft());
    shade.setColorAt(0, look::kAccent.lighter(135));
    shade.setColorAt(1, look::kAccent);
    painter.setPen(QPen(look::kAccent.darker(130), 1));
    painter.setBrush(shade);
    painter.drawRoundedRect(area, 5, 5);
    const qreal h = kCloseSize.height();
    // At a height of 18 the cross is a square of about 10 pixels starting at x 6, y 4, so it sits
    // centred vertically.
    const QRectF cross(6, h * 0.22, h * 0.56, h * 0.56);
    painter.setPen(QPen(Qt::white, 1.6, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(cross.topLeft(), cross.bottomRight());
    painter.drawLine(cross.topRight(), cross.bottomLeft());
    painter.setFont(platform::MakeFont(platform::LogicalFont{"Arial", -12, 700}));
    // The text starts 6 pixels after the cross, at about 22, and its width of about 65 ends it at
    // 87, 4 pixels short of the picture's right edge.
    painter.drawText(QRectF(cross.right() + 6, 0, kCloseSize.width() - cross.right() - 10, h),
                     Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("Close"));
    return image;
}

}  // namespace

void RegisterRosterPictures() {
    // The policy pictures show, they do not press: both faces are the same.
    for (const bool checked : {false, true}) {
        const std::string name = checked ? "IDB_78X62B" : "IDB_LESSONBUTTONB";
        // The flag is captured by value because the registry may call the function after the loop
        // variable is gone.
        resources::RegisterPictureByName(name + "U", [checked] { return PolicyBox(checked); });
        resources::RegisterPictureByName(name + "D", [checked] { return PolicyBox(checked); });
    }
    resources::RegisterButtonFacesByName("IDB_CLOSEGENCLASS", CloseClass);
}

}  // namespace management
