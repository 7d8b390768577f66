#include "instruction/posture/posture_art.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "instruction/common/instruction_art.h"
#include "resources/art/typist_art.h"
#include "resources/pictures/pictures.h"

namespace instruction {
namespace {

using namespace art::colours;

// Where each mask lets the good posture through: its click area grown to the whole body part
// the fault is about, in both postures (the thigh for the knees, the shin for the feet). The
// masks together cover every place where the two pictures differ.
constexpr std::array<QRect, kPostureFaultCount> kMaskCovers = {{
    QRect(QPoint(40, 88), QPoint(109, 153)),
    QRect(QPoint(58, 68), QPoint(113, 113)),
    QRect(QPoint(60, 10), QPoint(151, 71)),
    QRect(QPoint(54, 40), QPoint(119, 99)),
    QRect(QPoint(80, 98), QPoint(147, 141)),
    QRect(QPoint(92, 118), QPoint(191, 183)),
    QRect(QPoint(136, 162), QPoint(251, 221)),
    QRect(QPoint(118, 84), QPoint(181, 139)),
}};
// The soft edge of a mask, in pixels outside its cover.
constexpr double kMaskFeather = 4;

QImage NewImage(QSize size) {
    QImage image = resources::NewPicture(size);
    image.fill(Qt::white);
    return image;
}

void Prepare(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
}

// What each fact's picture shows: the part of the good posture it is about (a centre and a
// width in the side scene) and where the green ring goes.
struct FactView {
    QPointF centre;
    double width;
    QPointF ring;
    double ringRadius;
};
constexpr FactView kFactViews[] = {
    {{0, 0}, 0, {0, 0}, 0},             // 0: the top view instead
    {{80, 100}, 132, {74, 100}, 30},    // 1: lean slightly forward
    {{96, 50}, 96, {95, 43}, 21},       // 2: head up
    {{88, 76}, 96, {82, 76}, 15},       // 3: shoulders
    {{100, 110}, 96, {92, 116}, 12},    // 4: elbows
    {{128, 146}, 112, {144, 138}, 13},  // 5: knees
    {{164, 196}, 104, {161, 208}, 21},  // 6: feet
    {{150, 104}, 84, {150, 106}, 0},    // 7: wrists (a level line instead of a ring)
    {{162, 104}, 48, {168, 106}, 7},    // 8: fingers
};

void DrawRing(QPainter& p, QPointF centre, double radius, double scale) {
    p.setPen(QPen(QColor(0x3F, 0xA3, 0x4D, 220), 3 / scale, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, radius, radius);
}

// The top view with the body's middle line through the gap between G and H.
void DrawCentreFact(QPainter& p, QSize size) {
    const double scale = size.width() / 320.0;
    p.save();
    p.scale(scale, scale);
    p.translate(0, -6);
    art::DrawTopFigure(p);
    p.setPen(QPen(QColor(0x3F, 0xA3, 0x4D), 3, Qt::DashLine, Qt::RoundCap));
    p.drawLine(QPointF(160, 12), QPointF(160, 196));
    p.restore();
}

void DrawSideFact(QPainter& p, QSize size, const FactView& view, int fact) {
    const double scale = size.width() / view.width;
    p.save();
    p.translate(size.width() / 2.0, size.height() / 2.0);
    p.scale(scale, scale);
    p.translate(-view.centre);
    art::DrawSideScene(p, art::GoodSidePose());
    if (fact == 7) {
        // The forearm, wrist and hand level with the keyboard.
        p.setPen(QPen(QColor(0x3F, 0xA3, 0x4D), 2.2 / scale * 1.4, Qt::DashLine, Qt::RoundCap));
        p.drawLine(QPointF(112, 100), QPointF(196, 100));
    } else if (fact == 1) {
        // The back, leaning a little forward from upright.
        p.setPen(QPen(kFrame, 1.6, Qt::DotLine));
        p.drawLine(QPointF(64, 134), QPointF(64, 64));
        p.setPen(QPen(QColor(0x3F, 0xA3, 0x4D), 2.6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(64, 134), QPointF(84, 66));
    } else {
        DrawRing(p, view.ring, view.ringRadius, scale);
    }
    p.restore();
}

void PostureTitleIcon(QPainter& p, const QRectF& box) {
    // A small figure sitting up straight on a chair.
    const double u = box.width() / 20;
    const QPointF o = box.topLeft();
    p.setPen(Qt::NoPen);
    p.setBrush(kChair);
    p.drawRoundedRect(QRectF(o.x() + 4 * u, o.y() + 12.5 * u, 9 * u, 2 * u), u, u);
    p.drawRoundedRect(QRectF(o.x() + 3.5 * u, o.y() + 6 * u, 2 * u, 8 * u), u, u);
    p.setBrush(kTeal);
    p.drawRoundedRect(QRectF(o.x() + 6.5 * u, o.y() + 6.5 * u, 4.5 * u, 7 * u), 2 * u, 2 * u);
    p.setBrush(kTrousers);
    p.drawRoundedRect(QRectF(o.x() + 7 * u, o.y() + 11.5 * u, 8 * u, 2.6 * u), 1.3 * u, 1.3 * u);
    p.drawRoundedRect(QRectF(o.x() + 12.6 * u, o.y() + 11.5 * u, 2.6 * u, 6 * u), 1.3 * u, 1.3 * u);
    p.setBrush(kSkin);
    p.drawEllipse(QPointF(o.x() + 9 * u, o.y() + 4 * u), 2.4 * u, 2.4 * u);
    p.setBrush(kHair);
    p.drawPie(QRectF(o.x() + 6.6 * u, o.y() + 1.6 * u, 4.8 * u, 4.8 * u), 30 * 16, 170 * 16);
}

}  // namespace

QImage PosturePicture(bool good) {
    QImage image = NewImage(kPosturePictureSize);
    QPainter p(&image);
    Prepare(p);
    art::DrawSideScene(p, good ? art::GoodSidePose() : art::PoorSidePose());
    return image;
}

QImage FaultMask(int fault) {
    QImage mask(kPosturePictureSize, QImage::Format_Grayscale8);
    const QRect cover =
        kMaskCovers[static_cast<size_t>(std::clamp(fault, 0, kPostureFaultCount - 1))];
    for (int y = 0; y < mask.height(); ++y) {
        uchar* row = mask.scanLine(y);
        const int dy = std::max({cover.top() - y, 0, y - cover.bottom()});
        for (int x = 0; x < mask.width(); ++x) {
            const int dx = std::max({cover.left() - x, 0, x - cover.right()});
            const double distance = std::hypot(dx, dy);
            row[x] = static_cast<uchar>(std::lround(std::min(1.0, distance / kMaskFeather) * 255));
        }
    }
    return mask;
}

QImage FactPicture(int fact) {
    QImage image = NewImage(kFactPictureSize);
    QPainter p(&image);
    Prepare(p);
    const int index = std::clamp(fact, 0, kPostureFactCount - 1);
    if (index == 0) {
        DrawCentreFact(p, image.size());
    } else {
        DrawSideFact(p, image.size(), kFactViews[index], index);
    }
    art::DrawTick(p, QPointF(image.width() - 13, 13), 9);
    p.setPen(QPen(kFrame, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(image.rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    return image;
}

QImage FactFrame() {
    QImage image = resources::NewPicture(kFactFrameSize);
    QPainter p(&image);
    Prepare(p);
    const QRectF box = QRectF(image.rect()).adjusted(0.5, 0.5, -1.5, -1.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xB8, 0xC6, 0xD5));
    p.drawRoundedRect(box.translated(1, 1), 10, 10);
    QLinearGradient shade(0, 0, 0, image.height());
    shade.setColorAt(0, QColor(0xFF, 0xF7, 0xE6));
    shade.setColorAt(1, QColor(0xFC, 0xE9, 0xC4));
    p.setPen(QPen(kAmber.darker(115), 1.5));
    p.setBrush(shade);
    p.drawRoundedRect(box, 10, 10);
    QFont font("Liberation Sans");
    font.setPixelSize(14);
    font.setBold(true);
    p.setFont(font);
    p.setPen(kInk);
    p.drawText(QRectF(40, 108, 100, 24), Qt::AlignCenter, QStringLiteral("Posture facts"));
    return image;
}

QImage CheckMark() {
    QImage image = resources::NewPicture(kCheckMarkSize);
    QPainter p(&image);
    Prepare(p);
    art::DrawTick(p, QPointF(8, 8), 7.5);
    return image;
}

void RegisterPosturePictures() {
    resources::RegisterPicture(kPicturePoorPosture, [] { return PosturePicture(false); });
    resources::RegisterPicture(kPictureGoodPosture, [] { return PosturePicture(true); });
    resources::RegisterPicture(kPictureFactFrame, [] { return FactFrame(); });
    for (int fact = 0; fact < kPostureFactCount; ++fact)
        resources::RegisterPicture(kPictureFactFirst + fact, [fact] { return FactPicture(fact); });
    for (int fault = 0; fault < kPostureFaultCount; ++fault)
        resources::RegisterPicture(kPictureFaultMaskFirst + fault,
                                   [fault] { return FaultMask(fault); });
    resources::RegisterPicture(kPictureCheckMark, [] { return CheckMark(); });
    RegisterTitlePictures(kPostureTitleFaces, kPostureTitleSecondFaces, "Posture", kTeal,
                          PostureTitleIcon);
}

}  // namespace instruction
