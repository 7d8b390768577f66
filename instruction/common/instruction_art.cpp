/*
 * Paints button faces and module titles with QPainter and registers them by name as functions that
 * produce the picture. A button goes through ButtonFace, which lays down shadow, gradient and
 * frame and then calls the icon function with the box to draw in; a title goes through
 * DrawTitleBand, which returns the geometry that TitlePicture uses to place icon, name and
 * sparkles. The drawing helpers change the painter's pen, brush or font as they go, so each step
 * sets what it needs before it draws.
 */
#include "instruction/common/instruction_art.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <string>

#include "resources/art/typist_art.h"
#include "resources/pictures/pictures.h"

namespace instruction {
namespace {

using namespace art::colours;

// A strip of film with a play mark, at the left of the movie button.
void FilmIcon(QPainter& p, const QRectF& box) {
    // The width is fixed at 21 whatever the button's width, so both movie buttons get the same
    // strip at the left and the rest of the face stays clear.
    const QRectF film(box.left() + 6, box.top() + 4, 21, box.height() - 8);
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawRoundedRect(film, 2, 2);
    p.setBrush(Qt::white);
    // Four holes at a pitch of 5 start at 2, 7, 12 and 17, and the last ends at 19.4, inside the
    // 21 wide film. The lower row sits 3.2 above the bottom: the hole's height of 2 plus the same
    // 1.2 margin as at the top.
    for (int i = 0; i < 4; ++i) {
        p.drawRect(QRectF(film.left() + 2 + i * 5, film.top() + 1.2, 2.4, 2));
        p.drawRect(QRectF(film.left() + 2 + i * 5, film.bottom() - 3.2, 2.4, 2));
    }
    const QPointF c = film.center();
    QPainterPath play;
    play.moveTo(c + QPointF(-3, -3.5));
    play.lineTo(c + QPointF(4, 0));
    play.lineTo(c + QPointF(-3, 3.5));
    play.closeSubpath();
    p.setBrush(kAmber);
    p.drawPath(play);
}

// The faces of the shared buttons, framed in the program's frame colour.
QImage Face(QSize size, const FaceIcon& icon) { return ButtonFace(size, kFrame, icon); }

}  // namespace

QFont ArtFont(int pixels, bool bold) {
    QFont font("Liberation Sans");
    // Sized in pixels rather than points, so text keeps its proportion to the picture at any
    // screen resolution setting.
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

QImage ButtonFace(QSize size, const QColor& frame, const FaceIcon& icon) {
    QImage image = resources::NewPicture(size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset puts the one-pixel frame on whole pixels, and the larger inset at right
    // and bottom leaves room for the shadow. A 29 x 23 face gets a 27 x 21 box whose shadow ends
    // at 28.5 x 22.5.
    const QRectF box = QRectF(image.rect()).adjusted(0.5, 0.5, -1.5, -1.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xB8, 0xC6, 0xD5));
    p.drawRoundedRect(box.translated(1, 1), 6, 6);
    QLinearGradient shade(0, 0, 0, size.height());
    shade.setColorAt(0, Qt::white);
    shade.setColorAt(1, QColor(0xE2, 0xEA, 0xF3));
    p.setPen(QPen(frame, 1));
    p.setBrush(shade);
    p.drawRoundedRect(box, 6, 6);
    // The icon comes last, over the finished face, and must set its own brush, as the gradient is
    // still selected.
    icon(p, box);
    return image;
}

void DrawArrow(QPainter& p, const QRectF& box, const QColor& colour, bool right) {
    const QPointF c = box.center();
    // The arrow scales with the box height alone: a box 21 high gives w = 7.56, so the tip lies
    // about 8.3 right of the centre and the tail 7.9 left of it.
    const double w = box.height() * 0.36;
    QPainterPath arrow;
    arrow.moveTo(c + QPointF(w * 1.1, 0));
    arrow.lineTo(c + QPointF(0, -w));
    arrow.lineTo(c + QPointF(0, -w * 0.42));
    arrow.lineTo(c + QPointF(-w * 1.05, -w * 0.42));
    arrow.lineTo(c + QPointF(-w * 1.05, w * 0.42));
    arrow.lineTo(c + QPointF(0, w * 0.42));
    arrow.lineTo(c + QPointF(0, w));
    arrow.closeSubpath();
    p.save();
    if (!right) {
        // Mirrors about the arrow's own centre: a point at c + (x, y) lands at c + (-x, y).
        // Without the two translations the flip would be about the painter's origin and throw the
        // arrow out of its box. The restore below keeps the flip from reaching later drawing.
        p.translate(c);
        p.scale(-1, 1);
        p.translate(-c);
    }
    p.setPen(QPen(colour.darker(125), 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(colour);
    p.drawPath(arrow);
    p.restore();
}

void DrawBadge(QPainter& p, const QRectF& box, const QColor& colour, const QString& letter) {
    const QPointF c = box.center();
    const double r = box.height() * 0.34;
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(c, r, r);
    p.setPen(Qt::white);
    // The letter is sized from the disc: a box 21 high gives r = 7.14 and a font of 10 pixels
    // after truncation.
    p.setFont(ArtFont(static_cast<int>(r * 1.5), true));
    p.drawText(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), Qt::AlignCenter, letter);
}

void DrawSparkle(QPainter& p, QPointF at, double r) {
    QPainterPath star;
    star.moveTo(at + QPointF(0, -r));
    // Using the centre as control point for all four curves pulls the sides inwards, which makes
    // the sharp points.
    star.quadTo(at, at + QPointF(r, 0));
    star.quadTo(at, at + QPointF(0, r));
    star.quadTo(at, at + QPointF(-r, 0));
    star.quadTo(at, at + QPointF(0, -r));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 230));
    p.drawPath(star);
}

TitleBand DrawTitleBand(QPainter& p, const QImage& picture, const QColor& accent, bool secondForm) {
    // On a 240 x 48 title the band is 236 x 42 from (1, 3), and its shadow, moved by 2, ends at
    // 239 x 47, still inside the picture. The picture serves only for its size here; all painting
    // goes through p.
    const QRectF band = QRectF(picture.rect()).adjusted(1, 3, -3, -3);
    const QColor face = secondForm ? accent.lighter(118) : accent;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 40));
    p.drawRoundedRect(band.translated(2, 2), band.height() / 2, band.height() / 2);
    QLinearGradient shade(0, band.top(), 0, band.bottom());
    shade.setColorAt(0, face.lighter(112));
    shade.setColorAt(1, face);
    p.setPen(QPen(accent.darker(125), 1));
    p.setBrush(shade);
    p.drawRoundedRect(band, band.height() / 2, band.height() / 2);
    // The icon in a white disc at the left.
    const double r = band.height() / 2 - 4;
    // The disc shares its centre with the band's rounded left end, so a margin of 4 stays around
    // it: for a band 42 high, the end has radius 21 and the disc 17.
    const QPointF disc(band.left() + band.height() / 2, band.center().y());
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(disc, r, r);
    return {band, disc, r};
}

QImage TitlePicture(const char* name, QColor accent, const TitleIcon& icon, bool secondForm) {
    QImage image = resources::NewPicture(kTitleSize);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const TitleBand title = DrawTitleBand(p, image, accent, secondForm);
    const QRectF& band = title.band;
    const QPointF& disc = title.disc;
    const double r = title.radius;
    icon(p, QRectF(disc.x() - r, disc.y() - r, 2 * r, 2 * r));
    p.setPen(Qt::white);
    p.setFont(ArtFont(25, true));
    // The text starts 10 past the disc and stops 4 short of the band's right edge; on the standard
    // title that is from x = 49 to 233.
    p.drawText(
        QRectF(disc.x() + r + 10, band.top(), band.right() - disc.x() - r - 14, band.height()),
        Qt::AlignVCenter | Qt::AlignLeft, QString::fromLatin1(name));
    if (secondForm) {
        DrawSparkle(p, QPointF(band.right() - 22, band.top() + 11), 6);
        DrawSparkle(p, QPointF(band.right() - 10, band.bottom() - 12), 4);
        DrawSparkle(p, QPointF(disc.x() + r + 2, band.top() + 7), 4);
    }
    return image;
}

void RegisterTitlePictures(const char* faces, const char* secondFaces, const char* name,
                           QColor accent, TitleIcon icon) {
    for (const bool second : {false, true}) {
        const std::string base = second ? secondFaces : faces;
        // The closure holds the name as a bare pointer, so the characters must stay valid for as
        // long as the picture may be made; a string literal does. The icon is copied in.
        const auto make = [name, accent, icon, second] {
            return TitlePicture(name, accent, icon, second);
        };
        resources::RegisterPictureByName(base + "U", make);
        resources::RegisterPictureByName(base + "D", make);
    }
}

void RegisterInstructionPictures() {
    resources::RegisterButtonFacesByName(kNextFaces, [] {
        // The small lambdas fix colour and direction, which fits DrawArrow and DrawBadge to the
        // painter-and-box form that ButtonFace calls. FilmIcon already has that form and is passed
        // as it is.
        return Face(kNavButtonSize,
                    [](QPainter& p, const QRectF& box) { DrawArrow(p, box, kGreen, true); });
    });
    resources::RegisterButtonFacesByName(kBackFaces, [] {
        return Face(kNavButtonSize,
                    [](QPainter& p, const QRectF& box) { DrawArrow(p, box, kBlue, false); });
    });
    resources::RegisterButtonFacesByName(kMoreInfoFaces, [] {
        return Face(kNavButtonSize,
                    [](QPainter& p, const QRectF& box) { DrawBadge(p, box, kViolet, "?"); });
    });
    resources::RegisterButtonFacesByName(kTipsFaces, [] {
        return Face(kNavButtonSize,
                    [](QPainter& p, const QRectF& box) { DrawBadge(p, box, kBlue, "i"); });
    });
    resources::RegisterButtonFacesByName(kMovieFaces,
                                         [] { return Face(kMovieButtonSize, FilmIcon); });
    resources::RegisterButtonFacesByName(kMovieFacesLarge,
                                         [] { return Face(kMovieButtonSizeLarge, FilmIcon); });
    resources::RegisterButtonFacesByName(kArrowLeftFaces, [] {
        return Face(kArrowSize,
                    [](QPainter& p, const QRectF& box) { DrawArrow(p, box, kAmber, false); });
    });
    resources::RegisterButtonFacesByName(kArrowRightFaces, [] {
        return Face(kArrowSize,
                    [](QPainter& p, const QRectF& box) { DrawArrow(p, box, kAmber, true); });
    });
}

}  // namespace instruction
