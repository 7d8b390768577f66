/*
 * Draws the management screens' title, buttons and check boxes in code and registers them under
 * the picture names the screens ask for. RegisterManagePictures is the entry point: it ties each
 * name to a small function that calls one of the drawing helpers with a fixed size. The buttons
 * share one routine for their shaded face and add their symbol and word on top. Measures mostly
 * follow from the image size, so the title can also be drawn at another size through
 * ManagementTitle.
 */
#include "management/manage/manage_art.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <string>

#include "management/startup/startup_art.h"
#include "platform/ui/font.h"
#include "resources/pictures/pictures.h"
#include "shell/dialogs/program_art.h"

namespace management {
namespace {

namespace look = shell::look;

constexpr QSize kTitleSize{399, 67};
constexpr QSize kSmallPictureButton{91, 18};
constexpr QSize kCheckBoxSize{24, 22};

// The size is negated because a negative height in a logical font means the height of the
// characters, not of the whole line cell.
QFont Face(int pixels, int weight = 400) {
    return platform::MakeFont(platform::LogicalFont{"Arial", -pixels, weight});
}

QPainter& Smooth(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    return painter;
}

// A rounded face with a soft shadow, filled top to bottom from light to the given colour.
void DrawFace(QPainter& painter, const QRectF& area, const QColor& top, const QColor& bottom,
              const QColor& frame) {
    // The shorter side sets the corner: a 91 by 18 button has an inner face of 89 by 16, which
    // gives a radius of 4.8.
    const qreal radius = std::min(area.width(), area.height()) * 0.3;
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 40));
    // The shadow goes first, one pixel right and down, so the face covers all of it but a thin
    // edge at the right and bottom.
    painter.drawRoundedRect(area.translated(1, 1), radius, radius);
    QLinearGradient shade(area.topLeft(), area.bottomLeft());
    shade.setColorAt(0, top);
    shade.setColorAt(1, bottom);
    painter.setPen(QPen(frame, 1));
    painter.setBrush(shade);
    painter.drawRoundedRect(area, radius, radius);
}

// The half-pixel start puts the one-pixel frame on pixel centres, where it stays sharp. The two
// pixels taken off leave room for the shadow: at width 91 the face ends at 89.5 and its shadow at
// 90.5, still inside the image.
QRectF Inner(QSize size) { return QRectF(0.5, 0.5, size.width() - 2.0, size.height() - 2.0); }

// The title of the management screens: the program's blue band with its name and a row of
// three keys.
QImage Title(QSize size) {
    QImage image = resources::NewPicture(size);
    QPainter painter(&image);
    Smooth(painter);
    QLinearGradient wash(0, 0, 0, size.height());
    wash.setColorAt(0, look::kAccent.lighter(120));
    wash.setColorAt(1, look::kAccent);
    painter.setPen(Qt::NoPen);
    painter.setBrush(wash);
    painter.drawRoundedRect(QRectF(0, 0, size.width(), size.height()), 12, 12);
    // Three key caps at the left: the management key of the access key.
    const qreal key = size.height() * 0.5;
    const qreal top = (size.height() - key) / 2;
    const QString letters = QStringLiteral("MGT");
    for (int i = 0; i < letters.size(); ++i) {
        const QRectF cap(14 + i * (key + 5), top - (i == 1 ? 4 : 0), key, key);
        painter.setPen(QPen(look::kAccent.darker(140), 1));
        // The pen and brush are set again for each cap, because drawing the letter changes the
        // pen.
        painter.setBrush(i == 0 ? QColor(0xFF, 0xF3, 0xC4) : look::kPanel);
        painter.drawRoundedRect(cap, 5, 5);
        painter.setPen(look::kText);
        painter.setFont(Face(static_cast<int>(key * 0.55), 700));
        painter.drawText(cap, Qt::AlignCenter, letters.mid(i, 1));
    }
    const qreal textLeft = 14 + 3 * (key + 5) + 10;
    const QRectF text(textLeft, 0, size.width() - textLeft - 12, size.height());
    painter.setPen(Qt::white);
    painter.setFont(Face(static_cast<int>(size.height() * 0.42), 700));
    // The two lines share one rectangle: the name sits on the bottom of its upper 68 percent, the
    // smaller word hangs from 64 percent down. At height 67 that is 45.6 and 42.9, a small overlap
    // of the areas that keeps the lines close.
    painter.drawText(text.adjusted(0, 0, 0, -size.height() * 0.32), Qt::AlignLeft | Qt::AlignBottom,
                     QStringLiteral("Dravimox"));
    painter.setFont(Face(static_cast<int>(size.height() * 0.24)));
    painter.drawText(text.adjusted(0, size.height() * 0.64, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                     QStringLiteral("Management"));
    return image;
}

// A small picture button with its word: "Exit" with an arrow out of a door, "Close" with a
// cross.
enum class Mark { kExit, kClose };

QImage WordButton(QSize size, Mark mark, const QString& word) {
    QImage image = resources::NewPicture(size);
    QPainter painter(&image);
    Smooth(painter);
    DrawFace(painter, Inner(size), look::kAccent.lighter(135), look::kAccent,
             look::kAccent.darker(130));
    const qreal h = size.height();
    // On an 18 pixel high button the symbol is a square of 10.8 at (6, 3.6), so the word begins at
    // 22.8.
    const QRectF symbol(6, h * 0.2, h * 0.6, h * 0.6);
    painter.setPen(QPen(Qt::white, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // DrawFace leaves its gradient as the brush, which would fill the door instead of leaving an
    // outline.
    painter.setBrush(Qt::NoBrush);
    if (mark == Mark::kExit) {
        // The door gives up 35 percent of the symbol's width, so the arrow, which starts at the
        // symbol's centre, crosses its right side. At height 18 the door ends at about 13 and the
        // arrow runs from 11.4 to 18.8.
        painter.drawRect(symbol.adjusted(0, 0, -symbol.width() * 0.35, 0));
        const QPointF from(symbol.center().x(), symbol.center().y());
        const QPointF to(symbol.right() + 2, symbol.center().y());
        painter.drawLine(from, to);
        painter.drawLine(to, to + QPointF(-3, -3));
        painter.drawLine(to, to + QPointF(-3, 3));
    } else {
        painter.drawLine(symbol.topLeft(), symbol.bottomRight());
        painter.drawLine(symbol.topRight(), symbol.bottomLeft());
    }
    painter.setPen(Qt::white);
    painter.setFont(Face(12, 700));
    painter.drawText(QRectF(symbol.right() + 6, 0, size.width() - symbol.right() - 10, h),
                     Qt::AlignVCenter | Qt::AlignLeft, word);
    return image;
}

// The light face of a name or activity button, for a caption in dark text.
QImage DisplayFace(QSize size) {
    QImage image = resources::NewPicture(size);
    QPainter painter(&image);
    Smooth(painter);
    DrawFace(painter, Inner(size), Qt::white, QColor(0xE3, 0xEB, 0xF4), look::kPanelFrame);
    return image;
}

QImage CheckBox(bool checked) {
    QImage image = resources::NewPicture(kCheckBoxSize);
    QPainter painter(&image);
    Smooth(painter);
    const QRectF box(3.5, 2.5, 17, 17);
    painter.setPen(QPen(look::kPanelFrame.darker(120), 1.2));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(box, 3, 3);
    if (checked) {
        // Three points worked out from the box: with the box at (3.5, 2.5) and 17 wide, the tick
        // runs from (7, 11) down to (10.5, 15.5) and up to (17.5, 6), clear of the frame.
        QPainterPath tick;
        tick.moveTo(box.left() + 3.5, box.center().y());
        tick.lineTo(box.left() + 7, box.bottom() - 4);
        tick.lineTo(box.right() - 3, box.top() + 3.5);
        painter.setPen(QPen(look::kAccent, 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // An open path is still filled as if it were closed, so the brush has to go before the
        // tick is drawn.
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(tick);
    }
    return image;
}

}  // namespace

QImage ManagementTitle(QSize size) { return Title(size); }

void RegisterManagePictures() {
    resources::RegisterPicture(kPictureManagementTitle, [] { return Title(kTitleSize); });
    resources::RegisterButtonFacesByName("IDB_EXITMANAGE", [] {
        return WordButton(kSmallPictureButton, Mark::kExit, QStringLiteral("Exit"));
    });
    resources::RegisterButtonFacesByName("IDB_CLOSEGENERAL", [] {
        return WordButton(kSmallPictureButton, Mark::kClose, QStringLiteral("Close"));
    });
    struct Display {
        const char* name;
        QSize size;
    };
    constexpr Display kDisplays[] = {
        {"IDB_STUDENTINFOC", {294, 26}},
        {"IDB_MANAGEINFOB", {370, 32}},
        {"IDB_ACTIVITYINFOC", {302, 26}},
        {"IDB_MACTIVITYINFOB", {376, 32}},
    };
    for (const Display& display : kDisplays) {
        // The size is copied into the function. The table is local, so a reference to its entry
        // would no longer be valid once this function has returned.
        resources::RegisterButtonFacesByName(display.name,
                                             [size = display.size] { return DisplayFace(size); });
    }
    // The check pictures do not move when pressed: both faces are the same.
    for (const bool checked : {false, true}) {
        const std::string name = checked ? "IDB_CHECKBOXON" : "IDB_CHECKBOXOFF";
        // The last letter separates the two faces: the checked box is registered as
        // IDB_CHECKBOXONU and IDB_CHECKBOXOND.
        resources::RegisterPictureByName(name + "U", [checked] { return CheckBox(checked); });
        resources::RegisterPictureByName(name + "D", [checked] { return CheckBox(checked); });
    }
    // The class choice's card, the movie button and the i-button are the start-up screens'.
    RegisterStartupPictures();
}

}  // namespace management
