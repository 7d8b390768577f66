/*
 * Paints the program's pictures into pixmaps with QPainter, taking most colours from the shared
 * look palette. DrawKeyCap and DrawStar are the building blocks: the icon is one key cap, the
 * About card a row of them, the best-score card a ring of stars. Measures mostly follow the
 * requested size, so the pictures scale with it. Nothing is cached; each call draws anew.
 */
#include "shell/dialogs/program_art.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

namespace shell {
namespace {

// A new QPixmap has undefined content, so pictures that leave pixels bare must start from here.
// The three backgrounds skip this because their gradient covers the whole area.
QPixmap Blank(QSize size) {
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

// A key cap seen from above: a rounded face on a darker rim, with a letter.
void DrawKeyCap(QPainter& painter, const QRectF& rect, const QColor& face, QChar letter) {
    const qreal radius = rect.width() * 0.18;
    painter.setPen(Qt::NoPen);
    painter.setBrush(face.darker(135));
    painter.drawRoundedRect(rect, radius, radius);
    // The face is inset more at the bottom (0.16) than at the top (0.06), which leaves a thicker
    // rim below and makes the key look raised.
    const QRectF top = rect.adjusted(rect.width() * 0.08, rect.height() * 0.06,
                                     -rect.width() * 0.08, -rect.height() * 0.16);
    QLinearGradient shine(top.topLeft(), top.bottomLeft());
    shine.setColorAt(0, face.lighter(125));
    shine.setColorAt(1, face);
    painter.setBrush(shine);
    painter.drawRoundedRect(top, radius * 0.8, radius * 0.8);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setBold(true);
    // For a 16-pixel icon the rect is 15 high, the face 11.7 and the letter 7 pixels. The floor of
    // 6 keeps the size positive, as setPixelSize requires, on tiny caps.
    font.setPixelSize(std::max(6, static_cast<int>(top.height() * 0.62)));
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(top, Qt::AlignCenter, QString(letter));
}

void DrawStar(QPainter& painter, QPointF centre, qreal outer, const QColor& colour) {
    QPainterPath star;
    for (int i = 0; i < 10; ++i) {
        // Even steps are tips and odd ones notches at 0.45 of the radius; ten steps of 36 degrees
        // make five points. Starting at -90 degrees puts the first tip on top, since y grows
        // downwards.
        const qreal radius = i % 2 == 0 ? outer : outer * 0.45;
        const qreal angle = -M_PI / 2 + i * M_PI / 5;
        const QPointF point(centre.x() + radius * std::cos(angle),
                            centre.y() + radius * std::sin(angle));
        if (i == 0) {
            star.moveTo(point);
        } else {
            star.lineTo(point);
        }
    }
    star.closeSubpath();
    painter.setPen(QPen(colour.darker(130), 1));
    painter.setBrush(colour);
    painter.drawPath(star);
}

}  // namespace

QPixmap ProgramIconPixmap(int edge) {
    QPixmap pixmap = Blank(QSize(edge, edge));
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // The half-pixel margin on each side keeps the smoothed rim inside the pixmap: at edge 16 the
    // cap spans 0.5 to 15.5.
    DrawKeyCap(painter, QRectF(0.5, 0.5, edge - 1.0, edge - 1.0), look::kAccent, u'D');
    return pixmap;
}

QIcon ProgramIcon() {
    QIcon icon;
    // Each size is drawn on its own, so the letter and the rim are fitted to it instead of being
    // scaled from another size.
    for (int edge : {16, 32, 48, 64}) icon.addPixmap(ProgramIconPixmap(edge));
    return icon;
}

QPixmap DesktopBackground(QSize size) {
    QPixmap pixmap(size);
    QPainter painter(&pixmap);
    QLinearGradient wash(0, 0, 0, size.height());
    wash.setColorAt(0, look::kDesktop.lighter(104));
    wash.setColorAt(1, look::kDesktopShade);
    painter.fillRect(pixmap.rect(), wash);
    // A faint grid of key-sized squares keeps the large surface from looking empty.
    QColor line = look::kPanel;
    line.setAlpha(40);
    painter.setPen(QPen(line, 1));
    constexpr int kStep = 40;
    // Lines start half a step in, at 20, 60, 100 and so on; a width of 100 gets those at 20 and
    // 60. Counted from the top-left corner, they keep their places when the size changes.
    for (int x = kStep / 2; x < size.width(); x += kStep) painter.drawLine(x, 0, x, size.height());
    for (int y = kStep / 2; y < size.height(); y += kStep) painter.drawLine(0, y, size.width(), y);
    return pixmap;
}

QPixmap AboutBackground(QSize size) {
    QPixmap pixmap(size);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, size.height());
    sky.setColorAt(0, look::kPanel);
    sky.setColorAt(1, look::kDesktop);
    painter.fillRect(pixmap.rect(), sky);
    // A row of faint key caps between the contact lines and the closing hint.
    const qreal key = size.height() / 8.0;
    const char* letters = "ASDFJKL";
    QColor faint = look::kAccent;
    faint.setAlpha(60);
    for (int i = 0; i < 7; ++i) {
        // The step between keys is 1.15 key widths, which leaves a gap of 0.15. At a height of 240
        // a key is 30 wide, the step 34.5 and the tops lie at 144.
        const QRectF rect(size.width() / 2.0 + (i - 3.5) * key * 1.15, size.height() * 0.6, key,
                          key);
        // The alpha of the colour carries over to the rim and face shades derived from it; the
        // letter is drawn in opaque white.
        DrawKeyCap(painter, rect, faint, QChar(letters[i]));
    }
    painter.setPen(QPen(look::kPanelFrame, 1));
    painter.setBrush(Qt::NoBrush);
    // A one-pixel outline reaches one pixel beyond the rectangle's width and height, so without
    // the -1 the right and bottom edges would fall outside the picture.
    painter.drawRect(pixmap.rect().adjusted(0, 0, -1, -1));
    return pixmap;
}

QPixmap AboutPictureLeft() { return ProgramIconPixmap(48); }

QPixmap AboutPictureRight() {
    // A speech bubble: the program reads its texts aloud.
    QPixmap pixmap = Blank(QSize(48, 48));
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath bubble;
    bubble.addRoundedRect(QRectF(3, 5, 42, 28), 10, 10);
    QPainterPath tail;
    tail.moveTo(12, 30);
    tail.lineTo(9, 43);
    tail.lineTo(22, 31);
    tail.closeSubpath();
    painter.setPen(QPen(look::kAccent.darker(130), 1.5));
    painter.setBrush(look::kPanel);
    // Uniting the two shapes removes the outline where the tail overlaps the bubble, so they read
    // as one form.
    painter.drawPath(bubble.united(tail));
    painter.setPen(QPen(look::kAccent, 3, Qt::SolidLine, Qt::RoundCap));
    // The dots fall at x 15, 24 and 33, centred in the bubble, whose middle is (24, 19). The round
    // cap turns each point into a disc.
    for (int i = 0; i < 3; ++i) painter.drawPoint(QPointF(15 + i * 9, 19));
    return pixmap;
}

QPixmap BestScoreBackground(QSize size) {
    QPixmap pixmap(size);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // Past the radius the gradient goes on in its last colour, so the corners are filled too.
    QRadialGradient glow(QPointF(size.width() / 2.0, size.height() * 0.45),
                         std::max(size.width(), size.height()) * 0.7);
    glow.setColorAt(0, QColor(0xFF, 0xFB, 0xE8));
    glow.setColorAt(1, QColor(0xFF, 0xD9, 0x7A));
    painter.fillRect(pixmap.rect(), glow);
    const QColor gold(0xF5, 0xB3, 0x1B);
    // Star positions follow width and height separately, but their size follows the shorter side.
    // On a 400 by 300 card the first star sits at (36, 36) with an outer radius of 21.
    const qreal edge = std::min(size.width(), size.height());
    const struct {
        qreal x, y, scale;
    } kStars[] = {{0.09, 0.12, 0.07},  {0.91, 0.12, 0.07},  {0.07, 0.62, 0.045},
                  {0.93, 0.62, 0.045}, {0.22, 0.06, 0.035}, {0.78, 0.06, 0.035}};
    for (const auto& star : kStars) {
        DrawStar(painter, QPointF(size.width() * star.x, size.height() * star.y), edge * star.scale,
                 gold);
    }
    painter.setPen(QPen(gold.darker(140), 2));
    painter.setBrush(Qt::NoBrush);
    // The two-pixel pen is centred on the rectangle, so an inset of 1 lets the frame just touch
    // the picture's edge without being cut.
    painter.drawRect(pixmap.rect().adjusted(1, 1, -1, -1));
    return pixmap;
}

}  // namespace shell
