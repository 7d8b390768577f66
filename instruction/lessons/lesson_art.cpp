/*
 * Paints the lesson pictures with QPainter and gives the picture registry functions that draw
 * them, not finished images. RegisterLessonPictures is the entry point: it pairs a picture id or
 * button name with a lambda that holds the size and, where needed, a score, glyph or first flag by
 * value. The picture functions start from a new image of that size and let small helpers for keys,
 * stars and hands draw on it through their own painter. Many measures are fractions of the
 * picture's width and height, so one function serves a small and a large form. The helpers leave
 * their pen and brush set on the painter they were given.
 */
#include "instruction/lessons/lesson_art.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>
#include <array>

#include "platform/ui/font.h"
#include "resources/pictures/pictures.h"
#include "shell/dialogs/program_art.h"

namespace instruction {
namespace {

namespace look = shell::look;

const QColor kStar(0xF5, 0xB7, 0x01);
const QColor kStarEdge(0xC7, 0x8A, 0x00);
const QColor kStarEmpty(0xDC, 0xE2, 0xEA);
const QColor kHomeKeyFace(0xFF, 0xF3, 0xC4);
const QColor kSkin(255, 226, 188);
const QColor kSkinOutline(178, 120, 92);
const QColor kShiftFace(0xFF, 0xD8, 0x6B);

// The height goes in negative, which in a Windows-style logical font asks for the character height
// in pixels and not the cell height. Fractions are rounded first, so 16.8 becomes -17.
QFont Face(qreal pixels, int weight = 400) {
    return platform::MakeFont(platform::LogicalFont{"Arial", -qRound(pixels), weight});
}

// Draws the cap first and the label over it, and leaves the label's pen and font on the painter,
// so a caller that goes on drawing has to set its own. An empty label gives a blank key.
void DrawKey(QPainter& painter, const QRectF& key, const QString& label, const QColor& face,
             qreal labelPixels) {
    painter.setPen(QPen(face.darker(140), 1.2));
    painter.setBrush(face);
    painter.drawRoundedRect(key, key.height() / 6, key.height() / 6);
    painter.setPen(look::kText);
    painter.setFont(Face(labelPixels, 700));
    painter.drawText(key, Qt::AlignCenter, label);
}

// A five-pointed star centred in the box.
void DrawStar(QPainter& painter, const QRectF& box, bool filled) {
    // The outline has ten points, 36 degrees apart, that alternate between the outer and the inner
    // radius. It starts at -90 degrees, which is straight up because y grows downwards. A box 14
    // wide gives radii of 7 and 3.15.
    QPainterPath star;
    const QPointF centre = box.center();
    const qreal outer = box.width() / 2;
    const qreal inner = outer * 0.45;
    for (int i = 0; i < 10; ++i) {
        const qreal angle = qDegreesToRadians(-90.0 + i * 36.0);
        const qreal radius = i % 2 == 0 ? outer : inner;
        const QPointF point(centre.x() + radius * qCos(angle), centre.y() + radius * qSin(angle));
        // The first point has to open the path with moveTo; a lineTo on an empty path would draw
        // an edge from the origin.
        if (i == 0) {
            star.moveTo(point);
        } else {
            star.lineTo(point);
        }
    }
    star.closeSubpath();
    painter.setPen(QPen(filled ? kStarEdge : kStarEmpty.darker(115), 1));
    painter.setBrush(filled ? kStar : kStarEmpty);
    painter.drawPath(star);
}

// One hand from above, its four fingers reaching down to the keys below it.
void DrawHand(QPainter& painter, const QRectF& palm, qreal fingerWidth, qreal fingerLength,
              const std::array<qreal, 4>& fingerX) {
    painter.setPen(QPen(kSkinOutline, 1.2));
    painter.setBrush(kSkin);
    for (qreal x : fingerX) {
        // The two outer fingers are 15 percent shorter. Comparing floating-point values with ==
        // holds here because x is a copy of an element of the same array.
        const qreal reach = fingerLength * (x == fingerX[0] || x == fingerX[3] ? 0.85 : 1.0);
        painter.drawRoundedRect(
            QRectF(x - fingerWidth / 2, palm.bottom() - fingerWidth / 2, fingerWidth, reach),
            fingerWidth / 2, fingerWidth / 2);
    }
    // The palm comes last to cover the upper ends of the fingers, which begin half a finger's
    // width above its lower edge.
    painter.drawRoundedRect(palm, palm.width() / 4, palm.height() / 3);
}

// The half-pixel inset centres the one-pixel frame on whole pixels, so it stays sharp under
// antialiasing. The painter ends with this function, which lets the caller open its own on the
// returned image; two may not be active on it at once.
QImage Panel(QSize size) {
    QImage image = resources::NewPicture(size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(look::kPanelFrame, 1));
    painter.setBrush(look::kPanel);
    painter.drawRoundedRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1), 8, 8);
    return image;
}

// A round button face with a glyph: an arrow, or a letter.
enum class Glyph { kNext, kBack, kQuestion, kInfo };
QImage ButtonFace(QSize size, Glyph glyph) {
    QImage image = resources::NewPicture(size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF face(1, 1, size.width() - 2, size.height() - 2);
    QLinearGradient wash(face.topLeft(), face.bottomLeft());
    wash.setColorAt(0, look::kAccent.lighter(125));
    wash.setColorAt(1, look::kAccent);
    painter.setPen(QPen(look::kAccent.darker(130), 1));
    painter.setBrush(wash);
    painter.drawRoundedRect(face, 7, 7);
    painter.setPen(QPen(Qt::white, 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const QPointF c = face.center();
    const qreal w = face.width() * 0.22;
    const qreal h = face.height() * 0.22;
    switch (glyph) {
        case Glyph::kNext:
        case Glyph::kBack: {
            // The sign mirrors the arrow about the centre. On a 30 by 26 face the centre is (15,
            // 13) and w is 6.16, so the Next shaft runs from x 8.84 to 21.16, and both head
            // strokes go from that tip back to about x 15.6. Back swaps left and right.
            const qreal s = glyph == Glyph::kNext ? 1 : -1;
            painter.drawLine(QPointF(c.x() - s * w, c.y()), QPointF(c.x() + s * w, c.y()));
            painter.drawLine(QPointF(c.x() + s * w, c.y()),
                             QPointF(c.x() + s * w * 0.1, c.y() - h));
            painter.drawLine(QPointF(c.x() + s * w, c.y()),
                             QPointF(c.x() + s * w * 0.1, c.y() + h));
            break;
        }
        case Glyph::kQuestion:
        case Glyph::kInfo:
            painter.setFont(Face(face.height() * 0.7, 700));
            painter.drawText(face.adjusted(0, -1, 0, 0), Qt::AlignCenter,
                             glyph == Glyph::kQuestion ? QStringLiteral("?") : QStringLiteral("i"));
            break;
    }
    return image;
}

// Size and glyph are captured by value, so the drawing function stays valid after this call has
// returned.
void RegisterFaces(const char* name, QSize size, Glyph glyph) {
    resources::RegisterButtonFacesByName(name, [size, glyph] { return ButtonFace(size, glyph); });
}

void RegisterTitle(const char* name, QSize size, bool first) {
    resources::RegisterButtonFacesByName(name, [size, first] { return TitleBar(size, first); });
}

}  // namespace

QImage GetReadyPicture(QSize size) {
    QImage image = Panel(size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal w = size.width();
    const qreal h = size.height();
    // The home row: four keys for each hand, the index keys marked.
    const qreal key = w / 10.5;
    const qreal rowY = h * 0.70;
    const QString letters = QStringLiteral("ASDFJKL;");
    std::array<qreal, 8> centres{};
    for (int i = 0; i < 8; ++i) {
        // The keys are 1.08 key widths apart, with 0.7 of a key more between the hands. At a width
        // of 120 a key is 11.43 wide, A starts at x 7.2 and the semicolon key ends near 113, which
        // leaves about the same margin on both sides.
        const qreal x = w * 0.06 + i * key * 1.08 + (i >= 4 ? key * 0.7 : 0);
        centres[static_cast<size_t>(i)] = x + key / 2;
        const bool index = i == 3 || i == 4;
        DrawKey(painter, QRectF(x, rowY, key, key), letters.mid(i, 1),
                index ? kHomeKeyFace : Qt::white, key * 0.55);
    }
    // Both hands rest over the row, each finger over its key.
    const qreal fingerWidth = key * 0.78;
    const qreal palmTop = h * 0.22;
    const qreal palmHeight = h * 0.30;
    // The hands are painted over the keys, so the finger length decides whether the letters stay
    // readable. At 120 by 128 the palm ends at y 66.56 and the middle fingers near 89.1, just
    // above the row's top at 89.6.
    DrawHand(
        painter,
        QRectF(centres[0] - key * 0.4, palmTop, centres[3] - centres[0] + key * 0.8, palmHeight),
        fingerWidth, rowY - palmTop - palmHeight + key * 0.35,
        {centres[0], centres[1], centres[2], centres[3]});
    DrawHand(
        painter,
        QRectF(centres[4] - key * 0.4, palmTop, centres[7] - centres[4] + key * 0.8, palmHeight),
        fingerWidth, rowY - palmTop - palmHeight + key * 0.35,
        {centres[4], centres[5], centres[6], centres[7]});
    // The space bar, under both thumbs.
    DrawKey(painter, QRectF(w * 0.28, rowY + key * 1.25, w * 0.44, key * 0.7), {}, Qt::white, 1);
    painter.setPen(look::kAccent);
    painter.setFont(Face(h * 0.12, 700));
    painter.drawText(QRectF(0, h * 0.02, w, h * 0.18), Qt::AlignCenter, QStringLiteral("Ready!"));
    return image;
}

// Stars with an index below the score are filled, so 0 leaves four empty ones and a score above 4
// looks like 4. The cells are measured from the width alone, which suits a square size: 40 gives
// cells of 17 inside margins of 3.
QImage ScoreBadge(int score, QSize size) {
    QImage image = resources::NewPicture(size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(look::kPanelFrame, 1));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1), 8, 8);
    // Four stars in a square, as many filled as the line scored.
    const qreal cell = (size.width() - 6) / 2.0;
    for (int i = 0; i < 4; ++i) {
        // The remainder picks the column and the whole division the row, so the stars fill from
        // left to right, top row first; a score of 3 leaves the lower right one empty.
        const QRectF box(3 + (i % 2) * cell, 3 + (i / 2) * cell, cell, cell);
        DrawStar(painter, box.adjusted(1.5, 1.5, -1.5, -1.5), i < score);
    }
    return image;
}

// The first form differs in two ways: a lighter accent in the wash and a white key cap in place of
// the yellow one. The text and the geometry are the same, so swapping the two forms moves nothing.
QImage TitleBar(QSize size, bool first) {
    QImage image = resources::NewPicture(size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF band(0.5, 0.5, size.width() - 1, size.height() - 1);
    QLinearGradient wash(band.topLeft(), band.bottomLeft());
    const QColor accent = first ? look::kAccent.lighter(130) : look::kAccent;
    wash.setColorAt(0, accent.lighter(118));
    wash.setColorAt(1, accent);
    painter.setPen(Qt::NoPen);
    painter.setBrush(wash);
    painter.drawRoundedRect(band, size.height() / 2.6, size.height() / 2.6);
    // A key cap with the home row's F, then the word.
    const qreal keyEdge = size.height() * 0.70;
    const QRectF cap(size.height() * 0.18, (size.height() - keyEdge) / 2, keyEdge, keyEdge);
    DrawKey(painter, cap, QStringLiteral("F"), first ? Qt::white : kHomeKeyFace, keyEdge * 0.55);
    painter.setPen(Qt::white);
    painter.setFont(Face(size.height() * 0.56, 700));
    // The text box is as wide as the whole bar and so reaches past its right edge; with left
    // alignment this does not shift the word.
    painter.drawText(QRectF(cap.right() + size.height() * 0.25, 0, size.width(), size.height()),
                     Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Lessons"));
    return image;
}

QImage ShiftKeysPicture(QSize size) {
    QImage image = Panel(size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal w = size.width();
    const qreal h = size.height();
    painter.setPen(look::kAccent);
    painter.setFont(Face(h * 0.10, 700));
    painter.drawText(QRectF(0, h * 0.03, w, h * 0.14), Qt::AlignCenter, QStringLiteral("Shift"));
    // The two Shift keys at the ends of the bottom letter row, and a capital made with one.
    const qreal key = w / 8.5;
    const qreal rowY = h * 0.24;
    DrawKey(painter, QRectF(w * 0.04, rowY, key * 2.1, key), QStringLiteral("Shift"), kShiftFace,
            key * 0.34);
    DrawKey(painter, QRectF(w * 0.96 - key * 2.1, rowY, key * 2.1, key), QStringLiteral("Shift"),
            kShiftFace, key * 0.34);
    // Three blank keys stand for the letter row between the Shift keys. At a width of 160 they run
    // from about x 48.8 to 109, and the right Shift key starts near 114.
    for (int i = 0; i < 3; ++i)
        DrawKey(painter, QRectF(w * 0.04 + key * 2.25 + i * key * 1.1, rowY, key, key), {},
                Qt::white, 1);
    // "Shift + j = J", in keys.
    const qreal sumY = h * 0.50;
    const qreal big = w / 5.2;
    DrawKey(painter, QRectF(w * 0.05, sumY, big * 1.5, big), QStringLiteral("Shift"), kShiftFace,
            big * 0.3);
    painter.setPen(look::kText);
    painter.setFont(Face(big * 0.6, 700));
    // The parts share the unit big: Shift takes 1.5, the plus sign 0.7, and the j key starts at
    // 2.2, their sum. A change to one width has to be carried into the next offset.
    painter.drawText(QRectF(w * 0.05 + big * 1.5, sumY, big * 0.7, big), Qt::AlignCenter,
                     QStringLiteral("+"));
    DrawKey(painter, QRectF(w * 0.05 + big * 2.2, sumY, big, big), QStringLiteral("j"), Qt::white,
            big * 0.55);
    painter.setPen(look::kText);
    painter.setFont(Face(h * 0.16, 700));
    painter.drawText(QRectF(0, sumY + big + h * 0.02, w, h - sumY - big - h * 0.04),
                     Qt::AlignCenter, QStringLiteral("= J"));
    return image;
}

void RegisterLessonPictures() {
    resources::RegisterPicture(kPictureGetReady, [] { return GetReadyPicture(kGetReadySize); });
    // The ids run on from the empty badge, so score 3 is registered as 666. The lambda copies
    // score, since the loop variable has moved on by the time a later call could read it.
    for (int score = 0; score <= 4; ++score) {
        resources::RegisterPicture(kPictureScoreNone + score,
                                   [score] { return ScoreBadge(score, kScoreSize); });
    }
    RegisterFaces(kNextFaces, kButtonSize, Glyph::kNext);
    RegisterFaces(kBackFaces, kButtonSize, Glyph::kBack);
    RegisterFaces(kMoreInfoFaces, kButtonSize, Glyph::kQuestion);
    RegisterFaces(kTipsFaces, kButtonSize, Glyph::kInfo);
    RegisterTitle(kDrillTitle, kDrillTitleSize, false);
    RegisterTitle(kDrillTitleFirst, kDrillTitleSize, true);
    RegisterTitle(kDrillTitleLarge, kDrillTitleLargeSize, false);
    RegisterTitle(kDrillTitleLargeFirst, kDrillTitleLargeSize, true);
    RegisterTitle(kMenuTitle, kMenuTitleSize, false);
    RegisterTitle(kMenuTitleFirst, kMenuTitleSize, true);
    RegisterTitle(kMenuTitleLarge, kMenuTitleLargeSize, false);
    RegisterTitle(kMenuTitleLargeFirst, kMenuTitleLargeSize, true);
    resources::RegisterButtonFacesByName(kShiftKeys,
                                         [] { return ShiftKeysPicture(kShiftKeysSize); });
    resources::RegisterButtonFacesByName(kShiftKeysLarge,
                                         [] { return ShiftKeysPicture(kShiftKeysLargeSize); });
}

}  // namespace instruction
