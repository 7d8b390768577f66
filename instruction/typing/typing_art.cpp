/*
 * Draws the typing screens' pictures with QPainter and registers, under names or a number, the
 * functions that make them. The icon functions place their shapes around the centre of the box
 * they are given, and Face sets such an icon on a framed button. ModuleTitle and GetReadyPicture
 * build whole images of their own. RegisterTypingPictures ties it together; it leaves navigation
 * faces alone that another screen has registered before.
 */
#include "instruction/typing/typing_art.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <functional>
#include <string>

#include "instruction/common/instruction_art.h"
#include "resources/pictures/pictures.h"

namespace instruction {
namespace {

const QColor kFrame(0x7D, 0x8F, 0xA6);
const QColor kInk(0x1F, 0x2A, 0x37);
const QColor kGreen(0x2E, 0xA0, 0x4F);
const QColor kBlue(0x2F, 0x6F, 0xB5);
const QColor kViolet(0x7B, 0x4F, 0xB8);
const QColor kAmber(0xE8, 0x9A, 0x1C);
const QColor kRed(0xC8, 0x45, 0x3A);
const QColor kForumAccent(0x1F, 0x8A, 0x8A);
const QColor kSkin(0xF1, 0xC2, 0x9A);

// A face of these screens' buttons, framed in their own frame colour.
QImage Face(QSize size, const FaceIcon& icon) { return ButtonFace(size, kFrame, icon); }

// A small printer: the paper above, the body, a green light.
void Printer(QPainter& p, const QRectF& box) {
    // The offsets are fixed distances from the centre, so the printer keeps its size in a larger
    // box.
    const QPointF c = box.center();
    p.setPen(QPen(kInk, 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(c.x() - 5, c.y() - 8, 10, 7));
    // The body is painted after the upper sheet and hides its lower edge, as if the paper were fed
    // in; the lower sheet comes later and lies over the body.
    p.setBrush(kBlue);
    p.drawRoundedRect(QRectF(c.x() - 9, c.y() - 3, 18, 8), 2, 2);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(c.x() - 5, c.y() + 3, 10, 5));
    p.setPen(Qt::NoPen);
    p.setBrush(kGreen);
    p.drawEllipse(QPointF(c.x() + 6, c.y() - 0.5), 1.3, 1.3);
}

// A round arrow: start again.
void Again(QPainter& p, const QRectF& box) {
    const QPointF c = box.center();
    const double r = box.height() * 0.3;
    p.setPen(QPen(kAmber.darker(110), 2.4, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Qt takes arc angles in sixteenths of a degree, counted anticlockwise from three o'clock.
    // Starting at 60 degrees and running 280 leaves a gap of 80 degrees on the right.
    p.drawArc(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), 60 * 16, 280 * 16);
    QPainterPath head;
    // This is the arc's starting point: 0.5 and 0.87 are the cosine and sine of 60 degrees, with y
    // negative because it grows downwards. Changing the start angle means changing these too.
    const QPointF tip(c.x() + r * 0.5, c.y() - r * 0.87);
    head.moveTo(tip + QPointF(3.8, -2.6));
    head.lineTo(tip + QPointF(-1.2, 3.6));
    head.lineTo(tip + QPointF(4.8, 3.2));
    head.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(kAmber.darker(110));
    p.drawPath(head);
}

// A door with an arrow out of it: leave the activity.
void ExitDoor(QPainter& p, const QRectF& box) {
    const QPointF c = box.center();
    p.setPen(QPen(kInk, 1));
    p.setBrush(QColor(0xF4, 0xE3, 0xC8));
    p.drawRect(QRectF(c.x() - 8, c.y() - 7, 9, 14));
    // The arrow's box starts 2 left of the door's right edge and is drawn last, so the arrow seems
    // to come out of the door.
    DrawArrow(p, QRectF(c.x() - 1, c.y() - 7, 11, 14), kRed, true);
}

// An eye: typed text shows; with a stroke across it, typed text is hidden.
void Eye(QPainter& p, const QRectF& box, bool crossed) {
    const QPointF c = box.center();
    QPainterPath lid;
    lid.moveTo(c + QPointF(-9, 0));
    // A quadratic curve reaches half way to its control point, so the lids rise and fall 4.5 from
    // the centre, which leaves room for the iris of radius 3.4.
    lid.quadTo(c + QPointF(0, -9), c + QPointF(9, 0));
    lid.quadTo(c + QPointF(0, 9), c + QPointF(-9, 0));
    p.setPen(QPen(kInk, 1.2));
    p.setBrush(Qt::white);
    p.drawPath(lid);
    p.setPen(Qt::NoPen);
    // The hidden state differs in two ways, a grey iris and the red stroke, which is drawn last to
    // lie on top.
    p.setBrush(crossed ? kFrame : kBlue);
    p.drawEllipse(c, 3.4, 3.4);
    if (crossed) {
        p.setPen(QPen(kRed, 2.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(c + QPointF(-8, 7), c + QPointF(8, -7));
    }
}

// A stopwatch in the title's disc.
void Stopwatch(QPainter& p, const QRectF& box) {
    // The watch sits a little low to make room for the button, which reaches 4 above the dial.
    const QPointF c = box.center() + QPointF(0, 1.5);
    const double r = box.height() * 0.32;
    p.setPen(QPen(kInk, 1.5));
    p.setBrush(Qt::white);
    p.drawEllipse(c, r, r);
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawRect(QRectF(c.x() - 2, c.y() - r - 4, 4, 3));
    p.setPen(QPen(kForumAccent.darker(120), 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c, c + QPointF(r * 0.55, -r * 0.55));
    p.setPen(QPen(kRed, 1.6, Qt::SolidLine, Qt::RoundCap));
    // y grows downwards, so this hand points to six o'clock, while the other points up to the
    // right.
    p.drawLine(c, c + QPointF(0, r * 0.7));
}

// A module title: a rounded band with a stopwatch disc and the module name.
QImage ModuleTitle(bool secondForm, const QString& name) {
    QImage image = resources::NewPicture(kTitleSize);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // DrawTitleBand decides where band and disc lie; the watch, name and sparkles below are placed
    // from its result and follow a change there.
    const TitleBand title = DrawTitleBand(p, image, kForumAccent, secondForm);
    const QRectF& band = title.band;
    const QPointF& disc = title.disc;
    const double r = title.radius;
    // The box is the square around the disc, so the dial's radius is 0.32 of 2r, or 0.64 of the
    // disc's.
    Stopwatch(p, QRectF(disc.x() - r, disc.y() - r, 2 * r, 2 * r));
    p.setPen(Qt::white);
    p.setFont(ArtFont(24, true));
    // The name starts 8 right of the disc and its box ends 4 before the band's right edge, which
    // is why the width takes off 12.
    p.drawText(
        QRectF(disc.x() + r + 8, band.top(), band.right() - disc.x() - r - 12, band.height()),
        Qt::AlignVCenter | Qt::AlignLeft, name);
    if (secondForm) {
        DrawSparkle(p, QPointF(band.right() - 16, band.top() + 10), 5);
        DrawSparkle(p, QPointF(band.right() - 8, band.bottom() - 10), 3.5);
        DrawSparkle(p, QPointF(disc.x() + r + 2, band.top() + 7), 4);
    }
    return image;
}

// One hand seen from above over the home row: the palm and four fingers resting on the keys,
// the thumb towards the space bar.
void Hand(QPainter& p, QPointF wrist, bool left) {
    // The moved and mirrored coordinates are undone by restore at the end; without that the second
    // hand would be placed relative to the first.
    p.save();
    p.translate(wrist);
    // The shapes below have the thumb on the left, as a right hand does, and the left hand is
    // their mirror image. Mirroring after the translation flips the hand about its own wrist, not
    // about the picture's edge.
    if (left) p.scale(-1, 1);
    p.setPen(QPen(kSkin.darker(135), 1));
    p.setBrush(kSkin);
    p.drawRoundedRect(QRectF(-18, -20, 34, 24), 9, 9);
    const double tips[4] = {-16, -26, -28, -24};
    for (int i = 0; i < 4; ++i) {
        const double x = 10 - i * 8.5;
        // The height is chosen so that each finger ends at y -14, inside the palm that begins at
        // -20: a tip at -28 gives a height of 14. No gap can show between finger and palm.
        p.drawRoundedRect(QRectF(x - 3.6, tips[i], 7.2, -tips[i] - 14), 3.6, 3.6);
    }
    p.drawRoundedRect(QRectF(-24, -12, 10, 7), 3.5, 3.5);
    p.restore();
}

// Paints from back to front: board, keys, space bar, then the hands, which have to come last to
// rest on the keys.
QImage GetReadyPicture() {
    QImage image = resources::NewPicture(kGetReadySize);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF board(2, 24, kGetReadySize.width() - 4, 50);
    p.setPen(QPen(kFrame, 1));
    p.setBrush(QColor(0xE9, 0xEE, 0xF4));
    p.drawRoundedRect(board, 6, 6);
    // Three rows of keys; the home row's are tinted, its two bump keys marked.
    for (int row = 0; row < 3; ++row) {
        for (int key = 0; key < 10; ++key) {
            // Each row is shifted 3 to the right like a real keyboard. The last key of the lowest
            // row ends at 8 + 6 + 93.6 + 9 = 116.6, just inside the board's edge at 118; wider
            // keys or a larger shift would leave the board.
            const QRectF cap(8 + row * 3 + key * 10.4, 29 + row * 13, 9, 11);
            // Keys 4 and 5 lie between the two hands and stay white; the marked keys 3 and 6 are
            // their inner neighbours.
            const bool home = row == 1 && key != 4 && key != 5;
            p.setPen(QPen(kFrame, 0.8));
            p.setBrush(home ? QColor(0xCF, 0xE6, 0xD4) : Qt::white);
            p.drawRoundedRect(cap, 2, 2);
            if (row == 1 && (key == 3 || key == 6)) {
                p.setPen(QPen(kInk, 1.2));
                p.drawLine(QPointF(cap.center().x() - 2, cap.bottom() - 2),
                           QPointF(cap.center().x() + 2, cap.bottom() - 2));
            }
        }
    }
    p.setPen(QPen(kFrame, 0.8));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(34, 64, 52, 7), 2, 2);
    // The wrists lie 26 either side of the middle of the 120 wide picture, so the thumbs point
    // towards each other over the space bar.
    Hand(p, QPointF(34, 74), true);
    Hand(p, QPointF(86, 74), false);
    return image;
}

void RegisterSharedFaces(const char* name, FaceIcon icon) {
    const std::string base(name);
    // Looking for the "U" picture alone stands for the whole set of faces. Returning here keeps
    // the earlier registration.
    if (resources::HasPictureByName(base + "U")) return;
    // The icon is captured by value, because the parameter is gone once this function returns.
    resources::RegisterButtonFacesByName(base, [icon] { return Face(kNavButtonSize, icon); });
}

void RegisterFaces(const char* name, FaceIcon icon) {
    // Registers without looking for an earlier set, unlike RegisterSharedFaces, so it is meant for
    // names that belong to these screens.
    resources::RegisterButtonFacesByName(name, [icon] { return Face(kNavButtonSize, icon); });
}

}  // namespace

void RegisterTypingPictures() {
    RegisterSharedFaces(kNextFaces,
                        [](QPainter& p, const QRectF& b) { DrawArrow(p, b, kGreen, true); });
    RegisterSharedFaces(kBackFaces,
                        [](QPainter& p, const QRectF& b) { DrawArrow(p, b, kBlue, false); });
    RegisterSharedFaces(kMoreInfoFaces,
                        [](QPainter& p, const QRectF& b) { DrawBadge(p, b, kViolet, "?"); });
    RegisterSharedFaces(kTipsFaces,
                        [](QPainter& p, const QRectF& b) { DrawBadge(p, b, kBlue, "i"); });
    RegisterFaces(kPrintFaces, Printer);
    RegisterFaces(kAgainFaces, Again);
    RegisterFaces(kExitFaces, ExitDoor);
    RegisterFaces(kTypedTextShownFaces, [](QPainter& p, const QRectF& b) { Eye(p, b, false); });
    RegisterFaces(kTypedTextHiddenFaces, [](QPainter& p, const QRectF& b) { Eye(p, b, true); });
    for (const bool second : {false, true}) {
        const std::string base = second ? kForumTitleSecondFaces : kForumTitleFaces;
        // second is captured by value, as the loop variable ends with its pass while the function
        // may be kept.
        const auto make = [second] { return ModuleTitle(second, QStringLiteral("Riziza Duvov")); };
        // Both names get the same function, so a title looks the same whether its "U" or its "D"
        // picture is shown.
        resources::RegisterPictureByName(base + "U", make);
        resources::RegisterPictureByName(base + "D", make);
        const std::string skill = second ? kSkillTitleSecondFaces : kSkillTitleFaces;
        const auto makeSkill = [second] {
            return ModuleTitle(second, QStringLiteral("Skill Check"));
        };
        resources::RegisterPictureByName(skill + "U", makeSkill);
        resources::RegisterPictureByName(skill + "D", makeSkill);
    }
    resources::RegisterPicture(kGetReadyPicture, GetReadyPicture);
}

}  // namespace instruction
