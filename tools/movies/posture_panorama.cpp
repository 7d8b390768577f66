#include "tools/movies/posture_panorama.h"

#include <QDir>
#include <QFile>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QTextStream>
#include <functional>

#include "resources/art/typist_art.h"

namespace tools {

namespace {

using namespace art::colours;

constexpr double kPixelsPerDegree = kPanoramaWidth / 360.0;
// Node 127 draws the 320 x 240 scenes at this scale, a little room above them.
constexpr double kWholeScale = 0.85;
constexpr double kWholeTop = 4;
constexpr double kFloorTop = kWholeTop + 214 * kWholeScale;

double X(double degrees) { return degrees * kPixelsPerDegree; }

// Draws at x and, where it reaches over the picture's ends, again one turn away, so the seam
// at 0 degrees never shows.
void DrawWrapped(QPainter& p, double left, double right, const std::function<void()>& draw) {
    for (double shift : {0.0, -double(kPanoramaWidth), double(kPanoramaWidth)}) {
        if (right + shift < 0 || left + shift > kPanoramaWidth) continue;
        p.save();
        p.translate(shift, 0);
        draw();
        p.restore();
    }
}

void Bookshelf(QPainter& p, double left) {
    const double top = 44, bottom = kFloorTop;
    p.setPen(QPen(kWoodShade, 1));
    p.setBrush(kWood);
    p.drawRect(QRectF(left, top, 70, bottom - top));
    const QColor books[] = {kBlue, kCoral, kAmber, kTeal, kViolet, kGreen};
    for (int shelf = 0; shelf < 3; ++shelf) {
        const double y = top + 8 + shelf * 44;
        p.setBrush(kWoodShade);
        p.drawRect(QRectF(left + 4, y + 36, 62, 4));
        double x = left + 6;
        for (int b = 0; b < 7 && x < left + 62; ++b) {
            const double w = 6 + (b * 3 + shelf) % 4;
            const double h = 26 + (b * 5 + shelf * 3) % 9;
            p.setPen(Qt::NoPen);
            p.setBrush(books[(b + shelf * 2) % 6]);
            p.drawRoundedRect(QRectF(x, y + 36 - h, w, h), 1.5, 1.5);
            x += w + 1.5;
        }
    }
}

void Plant(QPainter& p, double centre) {
    p.setPen(Qt::NoPen);
    p.setBrush(kGreen);
    for (int leaf = -3; leaf <= 3; ++leaf) {
        p.save();
        p.translate(centre, kFloorTop - 34);
        p.rotate(leaf * 22);
        p.drawEllipse(QRectF(-6, -52, 12, 50));
        p.restore();
    }
    p.setBrush(kCoral);
    QPainterPath pot;
    pot.moveTo(centre - 18, kFloorTop - 36);
    pot.lineTo(centre + 18, kFloorTop - 36);
    pot.lineTo(centre + 13, kFloorTop);
    pot.lineTo(centre - 13, kFloorTop);
    pot.closeSubpath();
    p.drawPath(pot);
}

void Clock(QPainter& p, QPointF centre) {
    p.setPen(QPen(kInk, 2));
    p.setBrush(Qt::white);
    p.drawEllipse(centre, 15, 15);
    p.drawLine(centre, centre + QPointF(0, -10));
    p.drawLine(centre, centre + QPointF(7, 3));
}

// A poster of the home row.
void HomeRowPoster(QPainter& p, QPointF topLeft) {
    p.setPen(QPen(kFrame, 1));
    p.setBrush(kPanel);
    p.drawRoundedRect(QRectF(topLeft, QSizeF(96, 40)), 4, 4);
    QFont font("Liberation Sans");
    font.setPixelSize(12);
    font.setBold(true);
    p.setFont(font);
    const char* keys = "ASDFJKL;";
    const QColor colours[] = {kViolet, kBlue, kTeal, kAmber, kAmber, kTeal, kBlue, kViolet};
    for (int i = 0; i < 8; ++i) {
        const QRectF key(topLeft.x() + 6 + i * 11 + (i >= 4 ? 2 : 0), topLeft.y() + 12, 10, 16);
        p.setPen(Qt::NoPen);
        p.setBrush(colours[i].lighter(150));
        p.drawRoundedRect(key, 2, 2);
        p.setPen(kInk);
        p.drawText(key, Qt::AlignCenter, QString(QChar(keys[i])));
    }
}

// Node 127: the room all round with the typist seen from four sides.
QImage DrawWhole() {
    QImage image(kPanoramaWidth, kPanoramaBox.height(), QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    art::DrawRoom(p, QRectF(image.rect()), kFloorTop);
    // A window behind the typist's back view, things in the gaps between the views.
    p.setPen(QPen(kFrame, 2));
    p.setBrush(QColor(0xDA, 0xEE, 0xFB));
    p.drawRoundedRect(QRectF(X(152), 12, X(56), 64), 4, 4);
    p.drawLine(QPointF(X(180), 13), QPointF(X(180), 75));
    Bookshelf(p, X(118));
    Plant(p, X(229));
    HomeRowPoster(p, QPointF(X(232) - 10, 30));
    Clock(p, QPointF(X(319), 40));

    const double s = kWholeScale;
    DrawWrapped(p, X(330), X(390), [&] {
        p.translate(-160 * s, kWholeTop);
        p.scale(s, s);
        art::DrawFrontFigure(p);
    });
    // The left side: the typist faces left, the back at 93 degrees, the feet near 66.
    p.save();
    p.translate(X(93) + 82 * s, kWholeTop);
    p.scale(-s, s);
    art::DrawSideFigure(p, art::GoodSidePose());
    p.restore();
    p.save();
    p.translate(X(180) - 160 * s, kWholeTop);
    p.scale(s, s);
    art::DrawBackFigure(p);
    p.restore();
    // The right side: the head at 261 degrees, the knees near 276.
    p.save();
    p.translate(X(261) - 95 * s, kWholeTop);
    p.scale(s, s);
    art::DrawSideFigure(p, art::GoodSidePose());
    p.restore();
    return image;
}

// A close-up card on the wall: the scene drawn at the zoom so that its point lands at the
// card's anchor, inside a rounded white-edged card.
struct Card {
    double left;
    double right;  // degrees
    QPointF scenePoint;
    double anchorDegrees;
    double anchorRow;
    double zoom;
    std::function<void(QPainter&)> draw;
};

void DrawCard(QPainter& p, const Card& card) {
    const QRectF box(X(card.left), 6, X(card.right) - X(card.left), kPanoramaBox.height() - 12);
    DrawWrapped(p, box.left(), box.right(), [&] {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 40));
        p.drawRoundedRect(box.translated(3, 3), 10, 10);
        p.setBrush(Qt::white);
        p.drawRoundedRect(box, 10, 10);
        QPainterPath inside;
        inside.addRoundedRect(box.adjusted(4, 4, -4, -4), 7, 7);
        p.save();
        p.setClipPath(inside);
        p.translate(X(card.anchorDegrees), card.anchorRow);
        p.scale(card.zoom, card.zoom);
        p.translate(-card.scenePoint);
        card.draw(p);
        p.restore();
    });
}

void SideScene(QPainter& p) { art::DrawSideScene(p, art::GoodSidePose()); }

void FrontScene(QPainter& p) {
    art::DrawRoom(p, QRectF(-200, -200, 720, 640), 214);
    art::DrawFrontFigure(p);
}

// Node 128: close-ups of what the typist does at the keyboard.
QImage DrawClose() {
    QImage image(kPanoramaWidth, kPanoramaBox.height(), QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    QLinearGradient board(0, 0, 0, image.height());
    board.setColorAt(0, QColor(0xE9, 0xD8, 0xBC));
    board.setColorAt(1, QColor(0xDC, 0xC6, 0xA3));
    p.fillRect(image.rect(), board);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xC9, 0xB0, 0x88));
    for (int x = 7; x < kPanoramaWidth; x += 23)
        for (int y = 9 + (x % 2) * 5; y < image.height(); y += 19)
            p.drawEllipse(QPointF(x, y), 1.2, 1.2);

    const Card cards[] = {
        {-37, 37, {160, 120}, 0, 104, 0.85, [](QPainter& q) { art::DrawTopFigure(q); }},
        {55, 125, {164, 106}, 90, 104, 3.0, SideScene},
        {155, 230, {160, 120}, 194.4, 100, 1.6, FrontScene},
        {238, 305, {140, 106}, 270, 104, 2.2, SideScene},
    };
    for (const Card& card : cards) DrawCard(p, card);
    return image;
}

}  // namespace

const std::vector<HotSpotRange>& PanoramaHotSpots(int node) {
    static const std::vector<HotSpotRange> kWhole = {
        {142, 85, 101, 50, 125},      // the back, leaning slightly forward
        {10, 60, 82, 150, 200},       // feet flat on the floor
        {47, 168, 192, 70, 110},      // relaxed shoulders
        {59, 252, 268.5, 12, 66},     // head up
        {172, 268.5, 284, 100, 140},  // knees square
    };
    static const std::vector<HotSpotRange> kClose = {
        {183, 353, 7, 0, 208},      // the body centred on G and H
        {66, 80, 100, 70, 135},     // curled fingers, wrists off the keys
        {5, 174, 186, 110, 170},    // an elbow close to the body
        {218, 203, 215, 110, 170},  // the other elbow
        {13, 258, 282, 75, 135},    // wrists level with the keyboard
    };
    static const std::vector<HotSpotRange> kNone;
    return node == kNodeWhole ? kWhole : node == kNodeClose ? kClose : kNone;
}

QImage DrawPanoramaNode(int node) {
    if (node == kNodeWhole) return DrawWhole();
    if (node == kNodeClose) return DrawClose();
    return QImage();
}

bool WritePosturePanorama(const QString& folder, const QString& name) {
    if (!QDir().mkpath(folder)) return false;
    QFile description(QDir(folder).filePath(name + ".pano"));
    if (!description.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return false;
    QTextStream out(&description);
    out << "# The posture panorama: the typist all round (127) and close up at the desk (128).\n";
    out << "panorama " << kPanoramaBox.width() << ' ' << kPanoramaBox.height() << '\n';
    for (int node : {kNodeWhole, kNodeClose}) {
        const QString picture = QString("%1_%2.png").arg(name).arg(node);
        if (!DrawPanoramaNode(node).save(QDir(folder).filePath(picture))) return false;
        out << "node " << node << ' ' << picture << '\n';
        for (const HotSpotRange& spot : PanoramaHotSpots(node)) {
            out << "spot " << spot.id << ' ' << spot.from << ' ' << spot.to << ' ' << spot.top
                << ' ' << spot.bottom << '\n';
        }
    }
    out.flush();
    return description.error() == QFileDevice::NoError;
}

}  // namespace tools
