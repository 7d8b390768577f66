/*
 * Paints the start-up cards, the menu title and two button faces with Qt, and registers the
 * functions that make them. Small helpers draw a panel, a key cap, the home row, a blue band and
 * the title lettering; the picture functions layer them from back to front, so later shapes cover
 * earlier ones. The cards use fixed coordinates that fit the item rectangles of the start-up
 * screens, while the menu title scales with its height. Moving a control in a screen table
 * therefore usually means moving the shape painted behind it.
 */
#include "management/startup/startup_art.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <string>

#include "platform/ui/font.h"
#include "resources/pictures/pictures.h"
#include "shell/dialogs/program_art.h"

namespace management {
namespace {

namespace look = shell::look;

// Equal to the card's rectangle in the start-up tables, 0, 0 to 518, 396. The shapes inside the
// cards are placed for this size.
constexpr QSize kCardSize{518, 396};
// The title's rectangle in the small menu table: 452 - 74 = 378 wide and 110 - 15 = 95 high.
constexpr QSize kMenuTitleSize{378, 95};
constexpr QSize kMenuTitleLargeSize{504, 126};
constexpr QSize kMovieButtonSize{191, 25};
// The i-button's rectangle in both menu tables, for example 519 - 491 = 28 by 385 - 361 = 24.
constexpr QSize kInfoButtonSize{28, 24};

QFont Face(int pixels, int weight = 400) {
    // The size is passed negated, following the Windows logical font convention that a negative
    // height measures the characters and not the whole line cell.
    return platform::MakeFont(platform::LogicalFont{"Arial", -pixels, weight});
}

// A light panel with a thin frame and rounded corners over the whole picture.
void DrawPanel(QPainter& painter, const QRectF& area) {
    painter.setPen(QPen(look::kPanelFrame, 1.5));
    painter.setBrush(look::kPanel);
    // A pen is centred on the outline, so 0.75 of its 1.5 pixels falls outside the rectangle. The
    // inset of 1 keeps that half within the picture.
    painter.drawRoundedRect(area.adjusted(1, 1, -1, -1), 14, 14);
}

// A key cap with its letter, as on the keyboard the program teaches.
void DrawKey(QPainter& painter, const QRectF& key, const QString& letter, const QColor& face) {
    painter.setPen(QPen(face.darker(135), 1.2));
    painter.setBrush(face);
    // Corners and lettering follow the size of the key: a key of 34 gets a radius of about 5.7 and
    // a letter of 17 pixels, a key of 26 a letter of 13.
    painter.drawRoundedRect(key, key.width() / 6, key.width() / 6);
    painter.setPen(look::kText);
    painter.setFont(Face(static_cast<int>(key.height() * 0.5), 700));
    // Raising only the top edge by 6 percent moves the centred letter up by half of that, about 1
    // pixel on a key of 34.
    painter.drawText(key.adjusted(0, -key.height() * 0.06, 0, 0), Qt::AlignCenter, letter);
}

// The home row, the four keys of each hand, the two index keys marked.
void DrawHomeRow(QPainter& painter, QPointF start, qreal key, qreal gap) {
    const QString letters = QStringLiteral("ASDFJKL;");
    const QColor homeFace(0xFF, 0xF3, 0xC4);
    for (int i = 0; i < letters.size(); ++i) {
        // Keys are one key and one gap apart, and the right hand starts a further 0.6 key along.
        // With key 26 and gap 4 from x 224, F stands at 314 and J at 224 + 120 + 15.6 = 359.6; the
        // row ends at 475.6, inside the card's 518.
        const qreal x = start.x() + i * (key + gap) + (i >= 4 ? key * 0.6 : 0);
        // Positions 3 and 4 of the letters are F and J. Changing the string means changing these
        // numbers and the split at 4.
        const bool index = i == 3 || i == 4;
        DrawKey(painter, QRectF(x, start.y(), key, key), letters.mid(i, 1),
                index ? homeFace : look::kPanel);
        if (index) {
            painter.setPen(QPen(look::kText, 2, Qt::SolidLine, Qt::RoundCap));
            // The raised bar of an index key: on a key of 26 it runs from about 10 to 16 across,
            // 22 down, below the letter.
            painter.drawLine(QPointF(x + key * 0.38, start.y() + key * 0.84),
                             QPointF(x + key * 0.62, start.y() + key * 0.84));
        }
    }
}

// A band of the program's blue across the top of a picture, with rounded top corners.
void DrawBand(QPainter& painter, const QRectF& band, qreal radius) {
    QLinearGradient wash(band.topLeft(), band.bottomLeft());
    wash.setColorAt(0, look::kAccent.lighter(118));
    wash.setColorAt(1, look::kAccent);
    QPainterPath path;
    path.addRoundedRect(band, radius, radius);
    QPainterPath square;
    // A square-cornered lower half is joined to the rounded shape and fills its two bottom
    // corners, so only the top ones stay round. This works while the radius is no more than half
    // the band's height.
    square.addRect(band.adjusted(0, band.height() / 2, 0, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(wash);
    painter.drawPath(path.united(square));
}

void DrawTitle(QPainter& painter, const QRectF& area, int pixels, const QString& subtitle) {
    painter.setPen(Qt::white);
    painter.setFont(Face(pixels, 700));
    // The title sits on the bottom of the upper 68 percent and the subtitle hangs from 70 percent
    // down, so the two stay apart. In the start-up card's area of 118 from y 16, the title ends
    // near 96 and the subtitle begins near 99.
    const QRectF title = area.adjusted(0, 0, 0, -area.height() * 0.32);
    painter.drawText(title, Qt::AlignHCenter | Qt::AlignBottom, QStringLiteral("Dravimox"));
    if (subtitle.isEmpty()) return;
    // Whole-number arithmetic: a title of 64 gives 128 / 5 = 25 pixels, one of 44 gives 17.
    painter.setFont(Face(pixels * 2 / 5));
    painter.drawText(area.adjusted(0, area.height() * 0.70, 0, 0), Qt::AlignHCenter | Qt::AlignTop,
                     subtitle);
}

}  // namespace

QImage StartupCard(QSize size) {
    QImage image = resources::NewPicture(size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area(0, 0, size.width(), size.height());
    DrawPanel(painter, area);
    // Starting at 2 with radius 13, the band lies just inside the panel's frame, which is inset by
    // 1 with radius 14. Drawn any wider it would cover the frame.
    DrawBand(painter, QRectF(2, 2, size.width() - 4, 150), 13);
    DrawTitle(painter, QRectF(0, 16, size.width(), 118), 64,
              QStringLiteral("Touch typing for school and home"));
    // The frame the logo movie plays in, and the home row beside it.
    painter.setPen(QPen(look::kPanelFrame, 1));
    painter.setBrush(look::kDesktop.lighter(110));
    // Surrounds the logo movie's item at 40, 200 to 200, 320, with 4 pixels at each side, 20 above
    // and 8 below.
    painter.drawRoundedRect(QRectF(36, 180, 168, 148), 8, 8);
    DrawHomeRow(painter, QPointF(224, 226), 26, 4);
    painter.setPen(look::kText);
    painter.setFont(Face(17));
    painter.drawText(QRectF(222, 270, 280, 50), Qt::AlignLeft | Qt::TextWordWrap,
                     QStringLiteral("Your fingers start here, on the home row."));
    // A quiet strip behind the buttons.
    painter.setPen(Qt::NoPen);
    painter.setBrush(look::kDesktop.lighter(112));
    // Reaches from y 340 to 384, which leaves 8 pixels above and below the buttons at 348 to 376.
    painter.drawRoundedRect(QRectF(12, 340, size.width() - 24, 44), 8, 8);
    return image;
}

QImage ChoiceCard(QSize size) {
    QImage image = resources::NewPicture(size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    DrawPanel(painter, QRectF(0, 0, size.width(), size.height()));
    // The emblem at the top left: three keys of the home row.
    const QColor homeFace(0xFF, 0xF3, 0xC4);
    // It stays above the class line (from y 101) that the student choice shows.
    DrawKey(painter, QRectF(28, 22, 34, 34), QStringLiteral("F"), homeFace);
    DrawKey(painter, QRectF(68, 22, 34, 34), QStringLiteral("J"), homeFace);
    DrawKey(painter, QRectF(108, 40, 34, 34), QStringLiteral("K"), look::kPanel);
    // The lowest key ends at 60 + 34 = 94, which is what keeps the emblem clear of the class line.
    DrawKey(painter, QRectF(48, 60, 34, 34), QStringLiteral("D"), look::kPanel);
    // The band the prompt sits on and the one behind the buttons.
    painter.setPen(Qt::NoPen);
    painter.setBrush(look::kDesktop.lighter(115));
    // Spans 170 to 502 across and 28 to 108 down, around the prompt's rectangle of 177, 35 to 499,
    // 100.
    painter.drawRoundedRect(QRectF(170, 28, size.width() - 186, 80), 10, 10);
    // Takes in the button column at x 380 to 475 in both layouts: the highest button starts at
    // 126, the lowest ends at 350.
    painter.drawRoundedRect(QRectF(368, 126, 120, 236), 10, 10);
    return image;
}

QImage MenuTitle(QSize size) {
    QImage image = resources::NewPicture(size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // 95 is the height of the small title, so that one has scale 1. The large title of 126 has
    // about 1.33, which gives lettering of 58 pixels in place of 44.
    const qreal scale = size.height() / 95.0;
    QLinearGradient wash(0, 0, 0, size.height());
    wash.setColorAt(0, look::kAccent.lighter(118));
    wash.setColorAt(1, look::kAccent);
    painter.setPen(Qt::NoPen);
    painter.setBrush(wash);
    painter.drawRoundedRect(QRectF(0, 0, size.width(), size.height()), 14 * scale, 14 * scale);
    DrawTitle(painter, QRectF(0, 0, size.width(), size.height() * 0.86),
              static_cast<int>(44 * scale), QStringLiteral("Main Screen"));
    return image;
}

QImage MovieButtonFace(QSize size) {
    QImage image = resources::NewPicture(size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient face(0, 0, 0, size.height());
    face.setColorAt(0, look::kPanel);
    face.setColorAt(1, look::kDesktop);
    painter.setPen(QPen(look::kPanelFrame, 1));
    painter.setBrush(face);
    // The half-pixel inset centres the one-pixel outline on whole pixels, which keeps it sharp
    // under antialiasing.
    painter.drawRoundedRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1), 6, 6);
    return image;
}

QImage InfoButtonFace(QSize size) {
    QImage image = resources::NewPicture(size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The circle takes the shorter side less 2, leaving a pixel of room for its outline: 28 by 24
    // gives a circle of 22 at 3, 1.
    const qreal edge = std::min(size.width(), size.height()) - 2;
    const QRectF circle((size.width() - edge) / 2.0, (size.height() - edge) / 2.0, edge, edge);
    painter.setPen(QPen(look::kAccent.darker(130), 1));
    painter.setBrush(look::kAccent);
    painter.drawEllipse(circle);
    painter.setPen(Qt::white);
    // This letter size is fixed and does not follow the size argument, unlike the circle.
    QFont font = platform::MakeFont(platform::LogicalFont{"Times New Roman", -18, 700, true});
    painter.setFont(font);
    painter.drawText(circle, Qt::AlignCenter, QStringLiteral("i"));
    return image;
}

void RegisterStartupPictures() {
    // Functions are registered, not finished images. The id that follows a card's own gets the
    // same drawing, so the card looks no different when its other face is shown.
    resources::RegisterPicture(kPictureStartupCard, [] { return StartupCard(kCardSize); });
    resources::RegisterPicture(kPictureStartupCard + 1, [] { return StartupCard(kCardSize); });
    resources::RegisterPicture(kPictureChoiceCard, [] { return ChoiceCard(kCardSize); });
    resources::RegisterPicture(kPictureChoiceCard + 1, [] { return ChoiceCard(kCardSize); });
    resources::RegisterPicture(kPictureMenuTitle, [] { return MenuTitle(kMenuTitleSize); });
    resources::RegisterPicture(kPictureMenuTitleLarge,
                               [] { return MenuTitle(kMenuTitleLargeSize); });
    resources::RegisterButtonFacesByName(kMovieButtonFaces,
                                         [] { return MovieButtonFace(kMovieButtonSize); });
    resources::RegisterButtonFacesByName(kInfoButtonFaces,
                                         [] { return InfoButtonFace(kInfoButtonSize); });
}

}  // namespace management
