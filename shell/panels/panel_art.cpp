// The panels' pictures, drawn in code: the background tile (a calm blue-grey face with a fine
// pattern of pressed-in dots that tiles without seams), the faces of the module column and of
// the toolbar (rounded buttons with a simple white symbol; the pressed face is derived from the
// up face), and the eight previews of the skin tones (a hand over key caps, tinted and, for the
// translucent tones, letting the keys show through).
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "resources/pictures/pictures.h"
#include "shell/panels/module_panel.h"
#include "shell/panels/module_toolbar.h"
#include "shell/panels/panel.h"
#include "shell/panels/skin_tone_dialog.h"

namespace shell {
namespace {

// The two accent blues shade the command buttons from light at the top to dark at the bottom. The
// last two colours serve the display faces, and the frame colour also outlines the key caps in the
// tone previews.
const QColor kAccent(0x2F, 0x6F, 0xB5);
const QColor kAccentLight(0x5B, 0x97, 0xD6);
const QColor kDisplayFace(0xF7, 0xF9, 0xFC);
const QColor kFrame(0x8A, 0x9B, 0xB0);

QImage PanelTile() {
    constexpr int kEdge = 24;
    QImage tile = resources::NewPicture({kEdge, kEdge});
    QPainter painter(&tile);
    painter.fillRect(tile.rect(), QColor(0xB9, 0xC8, 0xD8));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    for (const QPointF centre : {QPointF(6, 6), QPointF(18, 18)}) {
        // The light dot goes first, slightly larger and shifted down and right, so the dark one on
        // top leaves a bright rim at the lower right that makes the dot look sunken.
        painter.setBrush(QColor(0xE4, 0xEB, 0xF3));
        painter.drawEllipse(centre + QPointF(0.6, 0.6), 1.6, 1.6);
        painter.setBrush(QColor(0x94, 0xA6, 0xBA));
        painter.drawEllipse(centre, 1.5, 1.5);
    }
    return tile;
}

// Each value selects a drawing in DrawSymbol; kNone leaves the face empty for a caption. A new
// value needs its own case there, or it draws nothing.
enum class Symbol {
    kNone,
    kHideColumn,
    kHome,
    kPosture,
    kFingers,
    kLessons,
    kSkillCheck,
    kTypingForum,
    kSave,
    kReport,
    kPrint,
    kClose,
    kShowColumn,
    kWeb,
    kSpeak,
    kSpeechOn,
    kSpeechOff,
};

// The symbols are drawn in a unit square (0 to 1 both ways), in white.
void DrawSymbol(QPainter& painter, Symbol symbol, const QRectF& box) {
    // Saving and restoring keeps the scale, pen and brush from leaking into the caller's painter.
    // The translation comes before the scale so that the offset counts in the caller's pixels.
    painter.save();
    painter.translate(box.topLeft());
    painter.scale(box.width(), box.height());
    // The pen width is in unit-square terms and grows with the box: on a 40 by 40 face the box is
    // 29.64 pixels wide, so the line is about 2.7 pixels.
    const qreal line = 0.09;
    QPen pen(Qt::white, line, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    QPainterPath path;
    switch (symbol) {
        case Symbol::kNone:
            break;
        case Symbol::kHideColumn:
        case Symbol::kShowColumn: {
            // The sign mirrors both chevrons. For hiding, the first runs from x 0.54 to a tip at
            // 0.30 and back, pointing left; for showing, it runs from 0.30 to 0.54 and points
            // right.
            const qreal dir = symbol == Symbol::kHideColumn ? -1 : 1;
            for (qreal x : {0.42, 0.66}) {
                path.moveTo(x - dir * 0.12, 0.22);
                path.lineTo(x + dir * 0.12, 0.5);
                path.lineTo(x - dir * 0.12, 0.78);
            }
            painter.drawPath(path);
            break;
        }
        case Symbol::kHome:
            // Roof, then walls and floor, then doorway; each moveTo starts a separate stroke, so
            // the parts are not joined by stray lines.
            path.moveTo(0.14, 0.52);
            path.lineTo(0.5, 0.18);
            path.lineTo(0.86, 0.52);
            path.moveTo(0.26, 0.44);
            path.lineTo(0.26, 0.84);
            path.lineTo(0.74, 0.84);
            path.lineTo(0.74, 0.44);
            path.moveTo(0.44, 0.84);
            path.lineTo(0.44, 0.62);
            path.lineTo(0.56, 0.62);
            path.lineTo(0.56, 0.84);
            painter.drawPath(path);
            break;
        case Symbol::kPosture:  // a figure sitting upright at a desk
            painter.setBrush(Qt::white);
            painter.drawEllipse(QPointF(0.38, 0.2), 0.09, 0.09);
            // The brush goes off again after the head, because drawPath would fill the open
            // strokes as if they were closed shapes.
            painter.setBrush(Qt::NoBrush);
            path.moveTo(0.38, 0.32);
            path.lineTo(0.38, 0.62);
            path.lineTo(0.62, 0.62);
            path.lineTo(0.62, 0.86);
            path.moveTo(0.38, 0.42);
            path.lineTo(0.64, 0.46);
            path.moveTo(0.56, 0.46);
            path.lineTo(0.88, 0.46);
            path.moveTo(0.2, 0.3);
            path.lineTo(0.2, 0.86);
            painter.drawPath(path);
            break;
        case Symbol::kFingers:  // an open hand
            painter.setBrush(Qt::white);
            painter.setPen(Qt::NoPen);
            painter.drawRoundedRect(QRectF(0.3, 0.48, 0.44, 0.38), 0.12, 0.12);
            // Fingers are 0.09 wide at steps of 0.115, leaving narrow gaps. The outer two start at
            // 0.22 instead of 0.14, and all four reach below the palm's top at 0.48, so no gap
            // shows there.
            for (int f = 0; f < 4; ++f)
                painter.drawRoundedRect(
                    QRectF(0.3 + f * 0.115, 0.14 + (f == 0 || f == 3 ? 0.08 : 0), 0.09, 0.42),
                    0.045, 0.045);
            // The thumb is drawn upward from its own origin and turned about it, so it pivots at
            // its base and leans left. The inner save and restore confines the turn to the thumb.
            painter.save();
            painter.translate(0.28, 0.62);
            painter.rotate(-40);
            painter.drawRoundedRect(QRectF(-0.05, -0.3, 0.1, 0.3), 0.05, 0.05);
            painter.restore();
            break;
        case Symbol::kLessons:  // an open book
            // One stroke runs round both pages from the top of the spine and back to it; the last
            // line then draws the spine itself.
            path.moveTo(0.5, 0.28);
            path.cubicTo(0.38, 0.2, 0.24, 0.2, 0.12, 0.26);
            path.lineTo(0.12, 0.8);
            path.cubicTo(0.24, 0.74, 0.38, 0.74, 0.5, 0.82);
            path.cubicTo(0.62, 0.74, 0.76, 0.74, 0.88, 0.8);
            path.lineTo(0.88, 0.26);
            path.cubicTo(0.76, 0.2, 0.62, 0.2, 0.5, 0.28);
            path.lineTo(0.5, 0.82);
            painter.drawPath(path);
            break;
        case Symbol::kSkillCheck:  // a stopwatch
            // The dial's top is at 0.56 - 0.3 = 0.26, just where the stem of the crown ends; move
            // them together.
            painter.drawEllipse(QPointF(0.5, 0.56), 0.3, 0.3);
            path.moveTo(0.5, 0.56);
            path.lineTo(0.5, 0.38);
            path.moveTo(0.5, 0.56);
            path.lineTo(0.64, 0.64);
            path.moveTo(0.42, 0.14);
            path.lineTo(0.58, 0.14);
            path.moveTo(0.5, 0.14);
            path.lineTo(0.5, 0.26);
            painter.drawPath(path);
            break;
        case Symbol::kTypingForum:  // a keyboard
            painter.drawRoundedRect(QRectF(0.1, 0.3, 0.8, 0.44), 0.06, 0.06);
            // The keys are filled without an outline: they are only 0.08 wide with gaps of 0.05,
            // and the 0.09 pen would make them run together.
            painter.setPen(Qt::NoPen);
            painter.setBrush(Qt::white);
            for (int row = 0; row < 2; ++row)
                for (int key = 0; key < 5; ++key)
                    painter.drawRect(QRectF(0.19 + key * 0.13, 0.38 + row * 0.12, 0.08, 0.07));
            painter.drawRect(QRectF(0.3, 0.62, 0.4, 0.06));
            break;
        case Symbol::kSave:  // a disk
            path.moveTo(0.2, 0.18);
            path.lineTo(0.7, 0.18);
            path.lineTo(0.82, 0.3);
            path.lineTo(0.82, 0.82);
            path.lineTo(0.2, 0.82);
            path.closeSubpath();
            painter.drawPath(path);
            // Shutter and label are laid over the outline without a fill; the label ends at 0.56 +
            // 0.26 = 0.82, on the disk's lower edge.
            painter.drawRect(QRectF(0.34, 0.18, 0.3, 0.2));
            painter.drawRect(QRectF(0.3, 0.56, 0.42, 0.26));
            break;
        case Symbol::kReport:  // bars
            // Without a pen the bars keep their exact size. Each top and height add up to 0.82,
            // which gives them a common base line.
            painter.setPen(Qt::NoPen);
            painter.setBrush(Qt::white);
            painter.drawRect(QRectF(0.2, 0.5, 0.14, 0.32));
            painter.drawRect(QRectF(0.43, 0.3, 0.14, 0.52));
            painter.drawRect(QRectF(0.66, 0.16, 0.14, 0.66));
            break;
        case Symbol::kPrint:  // a printer
            painter.drawRect(QRectF(0.3, 0.14, 0.4, 0.24));
            painter.drawRoundedRect(QRectF(0.14, 0.38, 0.72, 0.3), 0.06, 0.06);
            painter.drawRect(QRectF(0.3, 0.58, 0.4, 0.28));
            break;
        case Symbol::kClose:
            path.moveTo(0.28, 0.28);
            path.lineTo(0.72, 0.72);
            path.moveTo(0.72, 0.28);
            path.lineTo(0.28, 0.72);
            painter.drawPath(path);
            break;
        case Symbol::kWeb:  // a globe
            painter.drawEllipse(QPointF(0.5, 0.5), 0.34, 0.34);
            // The narrow ellipse has the same height as the globe and stands for its meridians;
            // the line after it spans 0.5 - 0.34 to 0.5 + 0.34, from rim to rim.
            painter.drawEllipse(QPointF(0.5, 0.5), 0.14, 0.34);
            path.moveTo(0.16, 0.5);
            path.lineTo(0.84, 0.5);
            painter.drawPath(path);
            break;
        case Symbol::kSpeak:
        case Symbol::kSpeechOn:
        case Symbol::kSpeechOff: {
            // The three speech symbols share this filled speaker. kSpeechOff gets a cross beside
            // it, while kSpeak and kSpeechOn both get two sound waves.
            QPainterPath speaker;
            speaker.moveTo(0.14, 0.4);
            speaker.lineTo(0.28, 0.4);
            speaker.lineTo(0.46, 0.22);
            speaker.lineTo(0.46, 0.78);
            speaker.lineTo(0.28, 0.6);
            speaker.lineTo(0.14, 0.6);
            speaker.closeSubpath();
            painter.setBrush(Qt::white);
            painter.drawPath(speaker);
            painter.setBrush(Qt::NoBrush);
            if (symbol == Symbol::kSpeechOff) {
                path.moveTo(0.6, 0.36);
                path.lineTo(0.86, 0.64);
                path.moveTo(0.86, 0.36);
                path.lineTo(0.6, 0.64);
            } else {
                // Each arc starts at -50 degrees and sweeps 100, so it is centred on the
                // right-hand side. The arcMoveTo is needed because arcTo alone would first draw a
                // line from the current point to the start of the arc.
                path.arcMoveTo(QRectF(0.4, 0.32, 0.3, 0.36), -50);
                path.arcTo(QRectF(0.4, 0.32, 0.3, 0.36), -50, 100);
                path.arcMoveTo(QRectF(0.36, 0.18, 0.5, 0.64), -50);
                path.arcTo(QRectF(0.36, 0.18, 0.5, 0.64), -50, 100);
            }
            painter.drawPath(path);
            break;
        }
    }
    painter.restore();
}

// A button face: a rounded blue face with its symbol; display faces (the student and the
// activity) are light, for a caption in dark text.
QImage Face(QSize size, Symbol symbol, bool display = false) {
    QImage image = resources::NewPicture(size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The insets leave room for the outline and the shadow. On a 40 by 40 picture the face runs
    // from 0.5 to 38.5, its one-pixel outline from 0 to 39, and the shadow, shifted by one, ends
    // at 39.5.
    const QRectF face = QRectF(image.rect()).adjusted(0.5, 0.5, -1.5, -1.5);
    // The shorter side sets the corner radius, so wide faces do not get overlong corners: 26 *
    // 0.22 = 5.72 for a 240 by 26 face.
    const qreal radius = std::min(size.width(), size.height()) * 0.22;
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 45));
    painter.drawRoundedRect(face.translated(1, 1), radius, radius);
    QLinearGradient shade(face.topLeft(), face.bottomLeft());
    shade.setColorAt(0, display ? Qt::white : kAccentLight);
    shade.setColorAt(1, display ? kDisplayFace : kAccent);
    painter.setPen(QPen(display ? kFrame : kAccent.darker(125), 1));
    painter.setBrush(shade);
    painter.drawRoundedRect(face, radius, radius);
    if (symbol != Symbol::kNone) {
        // The symbol's box is a centred square based on the shorter side, which keeps symbols
        // undistorted on wide buttons: a 40 by 26 face is 24 high inside the insets, so the edge
        // is 18.72.
        const qreal edge = std::min(face.width(), face.height()) * 0.78;
        const QRectF box(face.center().x() - edge / 2, face.center().y() - edge / 2, edge, edge);
        DrawSymbol(painter, symbol, box);
    }
    return image;
}

// One picture in its two display sizes: small is registered under the base name with A, large
// under the name with B.
struct FacePair {
    const char* base;  // without the A or B of the display size
    Symbol symbol;
    QSize small;
    QSize large;
    bool display;
};

// The order matters, because the registering functions below pick rows by index: 0 to 6 for the
// module column, 7 to the end for the toolbar. A row added to the column moves both limits. The
// toolbar sizes repeat the boxes in module_toolbar.cpp, for example 276 by 26 for the activity, so
// change both together.
const FacePair kFaces[] = {
    // The module column.
    {"IDB_CONTROLLER", Symbol::kHideColumn, {40, 28}, {50, 38}, false},
    {"IDB_HOME", Symbol::kHome, {40, 40}, {50, 50}, false},
    {"IDB_POSTURE", Symbol::kPosture, {40, 40}, {50, 50}, false},
    {"IDB_FINGERS", Symbol::kFingers, {40, 40}, {50, 50}, false},
    {"IDB_LESSONS", Symbol::kLessons, {40, 40}, {50, 50}, false},
    {"IDB_SKILLCHK", Symbol::kSkillCheck, {40, 40}, {50, 50}, false},
    {"IDB_TYPINGFORUM", Symbol::kTypingForum, {40, 40}, {50, 50}, false},
    // The toolbar.
    {"IDB_STUDENTINFO", Symbol::kNone, {240, 26}, {300, 32}, true},
    {"IDB_ACTIVITYINFO", Symbol::kNone, {276, 26}, {296, 32}, true},
    {"IDB_SAVE", Symbol::kSave, {40, 26}, {50, 32}, false},
    {"IDB_REPORT", Symbol::kReport, {40, 26}, {50, 32}, false},
    {"IDB_PRINT", Symbol::kPrint, {40, 26}, {50, 32}, false},
    {"IDB_CLOSE", Symbol::kClose, {40, 26}, {50, 32}, false},
    {"IDB_MCONTROLLER", Symbol::kShowColumn, {46, 34}, {62, 50}, false},
    {"IDB_WEB", Symbol::kWeb, {40, 26}, {50, 32}, false},
    {"IDB_SPEAK", Symbol::kSpeak, {40, 26}, {50, 32}, false},
    {"IDB_AUTOSPEAKON", Symbol::kSpeechOn, {40, 19}, {50, 24}, false},
    {"IDB_AUTOSPEAKOFF", Symbol::kSpeechOff, {40, 19}, {50, 24}, false},
};

// Registers rows first to last, both included. The registry gets functions rather than finished
// pictures, and each function holds its own copy of the row.
void RegisterFaces(int first, int last) {
    for (int i = first; i <= last; ++i) {
        const FacePair& pair = kFaces[i];
        const std::string base = pair.base;
        resources::RegisterButtonFacesByName(
            base + "A", [pair] { return Face(pair.small, pair.symbol, pair.display); });
        resources::RegisterButtonFacesByName(
            base + "B", [pair] { return Face(pair.large, pair.symbol, pair.display); });
    }
}

// A left hand seen from above, its fingers on the home keys A, S, D and F, tinted by the tone
// and, for the translucent tones, letting the keys show through.
QImage TonePreview(const SkinTone& tone) {
    const QSize size(272, 172);
    QImage image = resources::NewPicture(size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(image.rect(), QColor(0xE9, 0xEF, 0xF6));
    QFont font(QStringLiteral("Liberation Sans"));
    // A size in pixels keeps the letters in proportion to the caps, which are 23 pixels square.
    font.setPixelSize(12);
    font.setBold(true);
    painter.setFont(font);
    const char* rows[] = {"QWERTYUIOP", "ASDFGHJKL;", "ZXCVBNM,./"};
    constexpr int kOffsets[] = {6, 16, 28};
    for (int row = 0; row < 3; ++row) {
        for (int key = 0; key < 10; ++key) {
            const QRectF cap(kOffsets[row] + key * 26, 12 + row * 32, 23, 23);
            // Caps that would pass the right margin are dropped, and the rest of the row with
            // them. In the second row the tenth key would end at 16 + 234 + 23 = 273, beyond 270,
            // so the row stops after nine keys.
            if (cap.right() > size.width() - 2) break;
            painter.setPen(QPen(kFrame, 1));
            painter.setBrush(Qt::white);
            painter.drawRoundedRect(cap, 4, 4);
            painter.setPen(QColor(0x1F, 0x2A, 0x37));
            painter.drawText(cap, Qt::AlignCenter, QString(QChar(rows[row][key])));
        }
    }
    // Fingers from the little finger to the index finger, over A, S, D and F.
    QPainterPath hand;
    // Fingers, palm and thumb overlap. The default odd-even rule would turn places covered twice
    // into holes.
    hand.setFillRule(Qt::WindingFill);
    // Upper ends of the fingers in pixels from the top, so a smaller number is a longer finger.
    const qreal tips[4] = {56, 46, 40, 46};
    for (int finger = 0; finger < 4; ++finger) {
        // The home row's offset of 16, half a cap and the key step of 26 put the fingers over the
        // key centres at 27.5, 53.5, 79.5 and 105.5. If the key layout above changes, this must
        // follow.
        const qreal centre = 16 + 11.5 + finger * 26;
        hand.addRoundedRect(QRectF(centre - 10, tips[finger], 20, 130 - tips[finger]), 10, 10);
    }
    hand.addRoundedRect(QRectF(14, 96, 108, 74), 28, 28);
    QTransform thumb;
    // The thumb hangs down from its origin and turns about it, so it starts at (116, 128) on the
    // palm and points down to the right.
    thumb.translate(116, 128);
    thumb.rotate(-50);
    QPainterPath thumbPath;
    thumbPath.addRoundedRect(QRectF(-11, 0, 22, 56), 11, 11);
    hand.addPath(thumb.map(thumbPath));
    // The tone scales a base skin colour, with 255 leaving it unchanged. Multiplying before the
    // integer division matters, since 204 / 255 alone would be 0: the tone 204, 204, 170 gives
    // 196, 164, 117.
    const QColor skin(246 * tone.red / 255, 206 * tone.green / 255, 176 * tone.blue / 255,
                      tone.opacity);
    // The outline is a little more opaque than the skin, so the hand's shape stays clear over the
    // keys: 153 becomes 193, while 255 is held at the maximum.
    const QColor outline(150 * tone.red / 255, 104 * tone.green / 255, 86 * tone.blue / 255,
                         std::min(255, tone.opacity + 40));
    painter.setPen(QPen(outline, 1.6));
    painter.setBrush(skin);
    // Simplifying merges the parts into one shape; otherwise the pen would also trace the finger
    // and thumb edges inside the palm.
    painter.drawPath(hand.simplified());
    return image;
}

}  // namespace

void RegisterPanelPictures() { resources::RegisterPictureByName(kPanelBackgroundName, PanelTile); }

// Registers the tile as well, since the module panel paints it behind its buttons.
void RegisterModulePanelPictures() {
    RegisterPanelPictures();
    RegisterFaces(0, 6);
}

void RegisterToolbarPictures() { RegisterFaces(7, static_cast<int>(std::size(kFaces)) - 1); }

// Tone i gets picture number 425 + i, the same sum the dialog uses to load its preview. The index
// is captured by value, so each function keeps its own tone after the loop has moved on.
void RegisterSkinTonePictures() {
    for (int i = 0; i < kSkinToneCount; ++i) {
        resources::RegisterPicture(kFirstTonePreview + i,
                                   [i] { return TonePreview(kSkinTones[static_cast<size_t>(i)]); });
    }
}

}  // namespace shell
