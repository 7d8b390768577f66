#include "shell/keyboard/keyboard_art.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QRadialGradient>
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <span>
#include <string_view>

#include "resources/pictures/pictures.h"
#include "shell/keyboard/key_frame.h"
#include "shell/keyboard/key_tables.h"
#include "shell/keyboard/picture_dib.h"
#include "shell/panels/skin_tone_dialog.h"

namespace shell::keyboard {
namespace {

// ---------------------------------------------------------------------------------------------
// Colours. The hands are drawn light, so that the tint of each skin tone multiplies them into
// that tone; their outlines and creases are darker shades of the same skin.

const QColor kSkin(255, 226, 188);
const QColor kSkinOutline(178, 120, 92);
const QColor kSkinCrease(222, 176, 150);
const QColor kSkinPressed(236, 196, 170);
const QColor kNail(255, 244, 240);
const QColor kNailEdge(226, 186, 172);

constexpr std::string_view kDesktopPicture = "IDB_DESKTOP1B";
const QColor kBackgroundTop(0xC3, 0xCF, 0xDD);
const QColor kBackgroundBottom(0xB4, 0xC3, 0xD4);
const QColor kCase(0x46, 0x52, 0x63);
const QColor kCaseEdge(0x2E, 0x37, 0x44);
const QColor kKeyFace(0xF6, 0xF8, 0xFA);
const QColor kModifierFace(0xDD, 0xE2, 0xE8);
const QColor kKeyLabel(0x1F, 0x2A, 0x37);

// The key faces of each finger's keys when colour codes are on: light forms of the finger
// colours, so the labels stay easy to read.
QColor ZoneFace(int finger) {
    switch (finger) {
        case kFingerLittle:
            return QColor(0xB9, 0xD3, 0xFF);
        case kFingerRing:
            return QColor(0xF2, 0xBE, 0xBE);
        case kFingerMiddle:
            return QColor(0xBF, 0xEC, 0xBF);
        case kFingerIndex:
            return QColor(0xFF, 0xF0, 0x9C);
        default:
            return kKeyFace;
    }
}

// ---------------------------------------------------------------------------------------------
// The keyboard: every key of the picture with its label and finger, the table's keys among
// them. Keys that no lesson teaches (Tab, the brackets, ...) are drawn for a real keyboard's
// look and carry the colour of the finger that types them.

struct DrawnKey {
    GrRect rect;
    std::string_view top;     // label shown with Shift (upper), empty for one-label keys
    std::string_view bottom;  // the key's own label
    int finger;               // -1: a modifier with no finger colour
    bool shape = false;       // the shaped Enter key
    bool bump = false;        // the home marks of F and J
};

GrRect RowRect(int row) { return kKeyGeometry[row].Rect(); }
int RowFinger(int row) { return kKeyGeometry[row].finger; }
int LetterRow(char letter) { return letter - 'A'; }
int DigitRow(char digit) { return 26 + (digit - '0'); }

// The lower part of the Enter key, below the row of Q.
constexpr int kEnterStepX = 574;
constexpr int kEnterStepY = 87;

std::vector<DrawnKey> KeyboardKeys() {
    std::vector<DrawnKey> keys;
    // Row of digits.
    keys.push_back({{4, 0, 46, 44}, "~", "`", kFingerLittle});
    static constexpr std::string_view kDigitTops[] = {")", "!", "@", "\xA3", "$",
                                                      "%", "^", "&", "*",    "("};
    static constexpr std::string_view kDigits[] = {"0", "1", "2", "3", "4",
                                                   "5", "6", "7", "8", "9"};
    for (int d = 1; d <= 10; ++d) {
        const int digit = d % 10;
        const int row = DigitRow(static_cast<char>('0' + digit));
        keys.push_back({RowRect(row), kDigitTops[digit], kDigits[digit], RowFinger(row)});
    }
    keys.push_back({RowRect(39), "_", "-", kFingerLittle});
    keys.push_back({RowRect(50), "+", "=", kFingerLittle});
    keys.push_back({{543, 0, 620, 44}, "", "Backspace", kFingerLittle});
    // Row of Q.
    keys.push_back({{4, 44, 67, 88}, "", "Tab", kFingerLittle});
    for (char c : std::string_view("QWERTYUIOP")) {
        const int row = LetterRow(c);
        keys.push_back({RowRect(row), "", kKeyIndex.substr(row, 1), RowFinger(row)});
    }
    keys.push_back({RowRect(46), "{", "[", kFingerLittle});
    keys.push_back({RowRect(47), "}", "]", kFingerLittle});
    keys.push_back({RowRect(kRowEnter), "", "Enter", kFingerLittle, true});
    // Home row.
    keys.push_back({{4, 87, 77, 131}, "", "Caps Lock", kFingerLittle});
    for (char c : std::string_view("ASDFGHJKL")) {
        const int row = LetterRow(c);
        keys.push_back({RowRect(row), "", kKeyIndex.substr(row, 1), RowFinger(row), false,
                        c == 'F' || c == 'J'});
    }
    keys.push_back({RowRect(36), ":", ";", kFingerLittle});
    keys.push_back({RowRect(48), "\"", "'", kFingerLittle});
    keys.push_back({{533, 87, 575, 131}, "", "#", kFingerLittle});
    // Row of Z.
    keys.push_back({RowRect(kRowLeftShift), "", "Shift", kFingerLittle});
    keys.push_back({{55, 131, 98, 175}, "|", "\\", kFingerLittle});
    for (char c : std::string_view("ZXCVBNM")) {
        const int row = LetterRow(c);
        keys.push_back({RowRect(row), "", kKeyIndex.substr(row, 1), RowFinger(row)});
    }
    keys.push_back({RowRect(38), "<", ",", RowFinger(38)});
    keys.push_back({RowRect(37), ">", ".", RowFinger(37)});
    keys.push_back({RowRect(49), "?", "/", kFingerLittle});
    keys.push_back({RowRect(kRowRightShift), "", "Shift", kFingerLittle});
    // Row of the space bar.
    keys.push_back({{4, 175, 67, 219}, "", "Ctrl", -1});
    keys.push_back({{66, 175, 115, 219}, "", "Fn", -1});
    keys.push_back({{114, 175, 165, 219}, "", "Alt", -1});
    keys.push_back({RowRect(kRowSpace), "", "", kFingerThumb});
    keys.push_back({{402, 175, 458, 219}, "", "Alt Gr", -1});
    keys.push_back({{457, 175, 513, 219}, "", "Menu", -1});
    keys.push_back({{512, 175, 620, 219}, "", "Ctrl", -1});
    return keys;
}

QFont LabelFont(int pixelSize, bool bold) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

// The cap of the Enter key: the row of Q's part and the narrower part below it, as one shape
// with rounded corners, in coordinates relative to the key's top-left corner.
QPainterPath EnterShape(qreal inset) {
    constexpr qreal kRadius = 3;
    const GrRect& r = RowRect(kRowEnter);
    const qreal w = r.Width();
    const qreal h = r.Height();
    const qreal stepX = kEnterStepX - r.left;
    const qreal stepY = kEnterStepY - r.top;
    const qreal in = inset + kRadius;
    QPolygonF outline;
    outline << QPointF(in, in) << QPointF(w - in, in) << QPointF(w - in, h - in)
            << QPointF(stepX + in, h - in) << QPointF(stepX + in, stepY - in)
            << QPointF(in, stepY - in);
    QPainterPath path;
    path.addPolygon(outline);
    path.closeSubpath();
    // Growing the shrunk outline back by the radius rounds its corners.
    QPainterPathStroker stroker;
    stroker.setWidth(2 * kRadius);
    stroker.setJoinStyle(Qt::RoundJoin);
    return path.united(stroker.createStroke(path)).simplified();
}

// Draws a key cap: a darker rim with the face raised on it, and its labels.
void DrawKeyCap(QPainter& painter, const QPainterPath& cap, const QRectF& faceArea,
                const QColor& face, const DrawnKey& key, bool names) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(face.darker(128));
    painter.drawPath(cap);
    // The face: the cap shrunk away from the rim's lower edge.
    QTransform toFace;
    const QRectF bounds = cap.boundingRect();
    toFace.translate(bounds.left() + 2, bounds.top() + 1);
    toFace.scale((bounds.width() - 4) / bounds.width(), (bounds.height() - 5) / bounds.height());
    toFace.translate(-bounds.left(), -bounds.top());
    QLinearGradient shine(bounds.topLeft(), bounds.bottomLeft());
    shine.setColorAt(0, face.lighter(106));
    shine.setColorAt(1, face);
    painter.setBrush(shine);
    painter.drawPath(toFace.map(cap));
    if (key.bump) {
        painter.setBrush(face.darker(135));
        const QPointF centre(faceArea.center().x(), faceArea.bottom() - 7);
        painter.drawRoundedRect(QRectF(centre.x() - 6, centre.y() - 1.5, 12, 3), 1.5, 1.5);
    }
    if (!names) return;
    painter.setPen(kKeyLabel);
    if (!key.top.empty()) {
        painter.setFont(LabelFont(13, true));
        const QRectF upper(faceArea.left(), faceArea.top() + 1, faceArea.width(),
                           faceArea.height() / 2);
        painter.drawText(upper, Qt::AlignCenter, QString::fromLatin1(key.top));
        const QRectF lower(faceArea.left(), faceArea.center().y() - 2, faceArea.width(),
                           faceArea.height() / 2);
        painter.drawText(lower, Qt::AlignCenter, QString::fromLatin1(key.bottom));
        return;
    }
    const bool word = key.bottom.size() > 1;
    painter.setFont(word ? LabelFont(11, false) : LabelFont(18, true));
    painter.drawText(faceArea.adjusted(2, 0, -2, -2), Qt::AlignCenter | Qt::TextWordWrap,
                     QString::fromLatin1(key.bottom));
}

QColor FaceOf(const DrawnKey& key, bool colours) {
    if (key.finger < 0) return kModifierFace;
    return colours ? ZoneFace(key.finger) : kKeyFace;
}

void DrawEnterCap(QPainter& painter, QPointF at, bool names, bool colours) {
    const DrawnKey enter{RowRect(kRowEnter), "", "Enter", kFingerLittle, true};
    painter.save();
    painter.translate(at);
    const GrRect& r = RowRect(kRowEnter);
    const QRectF faceArea(kEnterStepX - r.left + 2, 4, r.right - kEnterStepX - 4, r.Height() - 10);
    DrawKeyCap(painter, EnterShape(2), faceArea, FaceOf(enter, colours), enter, names);
    painter.restore();
}

QImage RenderKeyboard(bool names, bool colours, bool large) {
    const QSize size = large ? QSize(kLargePanelWidth, kLargePanelHeight)
                             : QSize(kNormalPanelWidth, kNormalPanelHeight);
    const ScreenOffset offset = large ? kLargeScreenOffset : kNormalScreenOffset;
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // Round the keyboard: the part of the main view's desktop the panel covers, so that the
    // panel sits on the desktop without a seam; a plain wash where there is no desktop.
    QLinearGradient wash(0, 0, 0, size.height());
    wash.setColorAt(0, kBackgroundTop);
    wash.setColorAt(1, kBackgroundBottom);
    painter.fillRect(image.rect(), wash);
    const QImage desktop = resources::LoadPictureByName(kDesktopPicture);
    if (!desktop.isNull()) {
        const QPoint place = large ? QPoint(kLargePanelLeft, kLargePanelTop)
                                   : QPoint(kNormalPanelLeft, kNormalPanelTop);
        painter.drawImage(QPoint(0, 0), desktop, QRect(place, size));
    }

    painter.translate(offset.x, offset.y);
    const qreal margin = large ? 10 : 6;
    const QRectF caseRect(4 - margin, 0 - margin, 616 + 2 * margin, 219 + 2 * margin);
    painter.setPen(QPen(kCaseEdge, 2));
    painter.setBrush(kCase);
    painter.drawRoundedRect(caseRect, 9, 9);

    for (const DrawnKey& key : KeyboardKeys()) {
        if (key.shape) {
            DrawEnterCap(painter, QPointF(key.rect.left, key.rect.top), names, colours);
            continue;
        }
        const QRectF cell(key.rect.left, key.rect.top, key.rect.Width(), key.rect.Height());
        QPainterPath cap;
        cap.addRoundedRect(cell.adjusted(2, 2, -2, -2), 5, 5);
        const QRectF faceArea = cell.adjusted(4, 3, -4, -7);
        DrawKeyCap(painter, cap, faceArea, FaceOf(key, colours), key, names);
    }
    return image;
}

// ---------------------------------------------------------------------------------------------
// The Enter pieces: its outline to tint (350) with its mask (351), and its face in the four
// forms of the keyboard (352 to 355).

// The Enter key's shape in white, its mask as the alpha channel.
QImage RenderEnterOutline() {
    const GrRect& r = RowRect(kRowEnter);
    QImage shape(r.Width(), r.Height(), QImage::Format_ARGB32_Premultiplied);
    shape.fill(Qt::transparent);
    QPainter painter(&shape);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(EnterShape(0), Qt::white);
    painter.end();
    return shape.convertToFormat(QImage::Format_ARGB32);
}

QImage RenderEnterFace(bool names, bool colours) {
    const GrRect& r = RowRect(kRowEnter);
    QImage image(r.Width(), r.Height(), QImage::Format_RGB32);
    image.fill(kCase);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    DrawEnterCap(painter, QPointF(0, 0), names, colours);
    return image;
}

// ---------------------------------------------------------------------------------------------
// The hands, seen from above, fingers up towards the keys: a palm running off the bottom of
// the panel, a thumb on the space bar and four fingers on their home keys. At rest each finger
// runs under its home letter's box. A pose moves one finger to its key; pressing, that finger
// shortens and darkens at its tip as it pushes the key down.

struct FingerLine {
    QPointF knuckle;
    QPointF tip;
    qreal width;
};

struct HandShape {
    int hand = kHandLeft;
    std::array<FingerLine, 5> fingers;  // by finger: thumb, little, ring, middle, index
    QPainterPath palm;
    int moving = -1;  // the finger that leaves its place, -1 none
    bool pressing = false;
};

constexpr qreal kHandBottom = 330;  // every hand picture reaches this far down
constexpr qreal kShadowX = 4;
constexpr qreal kShadowY = 5;

QPointF Centre(const HomeLetter& letter) {
    return QPointF(letter.x + kHomeLetterBox / 2.0, letter.y + kHomeLetterBox / 2.0);
}

// A finger at rest: the tip on its key, the line running through its letter's box and on to
// the knuckle.
FingerLine RestFinger(QPointF tip, const HomeLetter& letter, qreal width) {
    const QPointF via = Centre(letter);
    return {via + (via - tip) * 0.3, tip, width};
}

HandShape RestHand(int hand) {
    HandShape shape;
    shape.hand = hand;
    const auto& l = kHomeLetters;
    QPolygonF palm;
    if (hand == kHandLeft) {
        shape.fingers[kFingerLittle] = RestFinger({97, 109}, l[0], 23);
        shape.fingers[kFingerRing] = RestFinger({139, 104}, l[1], 26);
        shape.fingers[kFingerMiddle] = RestFinger({181, 102}, l[2], 27);
        shape.fingers[kFingerIndex] = RestFinger({222, 105}, l[3], 27);
        shape.fingers[kFingerThumb] = {{188, 262}, {236, 201}, 30};
        palm << QPointF(48, 214) << QPointF(46, 262) << QPointF(50, 345) << QPointF(54, 440)
             << QPointF(160, 440) << QPointF(170, 345) << QPointF(206, 288) << QPointF(203, 232)
             << QPointF(194, 212) << QPointF(120, 204);
    } else {
        shape.fingers[kFingerIndex] = RestFinger({346, 105}, l[4], 27);
        shape.fingers[kFingerMiddle] = RestFinger({388, 102}, l[5], 27);
        shape.fingers[kFingerRing] = RestFinger({430, 104}, l[6], 26);
        shape.fingers[kFingerLittle] = RestFinger({471, 109}, l[7], 23);
        shape.fingers[kFingerThumb] = {{380, 262}, {332, 201}, 30};
        palm << QPointF(520, 216) << QPointF(526, 262) << QPointF(520, 345) << QPointF(516, 440)
             << QPointF(408, 440) << QPointF(398, 345) << QPointF(360, 288) << QPointF(364, 232)
             << QPointF(366, 212) << QPointF(440, 204);
    }
    // A smooth outline through the points (Catmull-Rom curves as cubic Bezier segments).
    QPainterPath path(palm[0]);
    const int n = palm.size();
    for (int i = 0; i < n; ++i) {
        const QPointF p0 = palm[(i - 1 + n) % n];
        const QPointF p1 = palm[i];
        const QPointF p2 = palm[(i + 1) % n];
        const QPointF p3 = palm[(i + 2) % n];
        path.cubicTo(p1 + (p2 - p0) / 6.0, p2 - (p3 - p1) / 6.0, p2);
    }
    shape.palm = path;
    return shape;
}

// Where a finger's tip goes on a key: the middle of the key, the lower part of Enter, the
// inner end of a Shift key.
QPointF KeyTarget(int row) {
    const GrRect& r = RowRect(row);
    if (row == kRowEnter)
        return QPointF((kEnterStepX + r.right) / 2.0, (kEnterStepY + r.bottom) / 2.0);
    if (row == kRowLeftShift) return QPointF(r.left + 28, (r.top + r.bottom) / 2.0);
    if (row == kRowRightShift) return QPointF(r.left + 32, (r.top + r.bottom) / 2.0);
    if (row == kRowSpace) return QPointF();  // the thumb stays where it rests
    return QPointF((r.left + r.right) / 2.0, (r.top + r.bottom) / 2.0);
}

// The hand with one finger on the key of the row: the hand follows part of the way, more for
// long reaches; the other fingers follow it a little less, curling to stay near their keys.
HandShape HandOnKey(int hand, int row, bool pressing) {
    HandShape shape = RestHand(hand);
    const int finger = kKeyGeometry[row].finger;
    shape.moving = finger;
    shape.pressing = pressing;
    if (row == kRowSpace) return shape;
    const QPointF reach = KeyTarget(row) - shape.fingers[finger].tip;
    const qreal followX = std::abs(reach.x()) > 100 ? 0.57 : 0.35;
    const qreal followY = reach.y() < -60 ? 0.55 : reach.y() < 0 ? 0.4 : 0.25;
    const QPointF move(reach.x() * followX, reach.y() * followY);
    for (int f = 0; f < 5; ++f) {
        FingerLine& line = shape.fingers[f];
        line.knuckle += move;
        // The thumb goes along with the hand; the other fingers curl a little.
        line.tip = f == finger ? KeyTarget(row) : line.tip + move * (f == kFingerThumb ? 1.0 : 0.6);
    }
    shape.palm.translate(move);
    return shape;
}

// What a pose id shows: which hand, over which row, pressing or not; the rest poses name no key.
struct PoseSpec {
    int hand;
    int row;  // the key's row, or the rest row
    bool pressing;
};

std::optional<PoseSpec> PoseOf(int id) {
    if (id == kPoseLeftRest) return PoseSpec{kHandLeft, kRowLeftRest, false};
    if (id == kPoseRightRest) return PoseSpec{kHandRight, kRowRightRest, false};
    for (int row = 0; row <= kRowRightShift; ++row) {
        const int pose = kKeyGeometry[row].pose;
        if (pose == id) return PoseSpec{kKeyGeometry[row].hand, row, false};
        if (pose + kPressedPose == id) return PoseSpec{kKeyGeometry[row].hand, row, true};
    }
    return std::nullopt;
}

HandShape ShapeOf(const PoseSpec& spec) {
    if (spec.row == kRowLeftRest || spec.row == kRowRightRest) return RestHand(spec.hand);
    return HandOnKey(spec.hand, spec.row, spec.pressing);
}

QPointF PictureOrigin(const PoseSpec& spec) {
    const KeyGeometry& g = kKeyGeometry[spec.row];
    return spec.pressing ? QPointF(g.pressX, g.pressY) : QPointF(g.overX, g.overY);
}

// A finger as a rounded, slightly tapering band from knuckle to tip; pressing, the tip comes
// back a little and widens.
QPainterPath FingerPath(const FingerLine& finger, bool pressing) {
    const QPointF along = finger.tip - finger.knuckle;
    const qreal length = std::hypot(along.x(), along.y());
    if (length < 1) return QPainterPath();
    const QPointF dir = along / length;
    const QPointF tip = pressing ? finger.tip - dir * 5.0 : finger.tip;
    const QPointF normal(-dir.y(), dir.x());
    const qreal baseHalf = finger.width / 2;
    const qreal tipHalf = (finger.width + (pressing ? 2 : 0)) * 0.44;
    QPolygonF outline;
    outline << finger.knuckle + normal * baseHalf << tip + normal * tipHalf;
    constexpr int kArcSteps = 12;
    for (int i = 1; i < kArcSteps; ++i) {
        const qreal a = M_PI * i / kArcSteps;
        outline << tip + normal * (tipHalf * std::cos(a)) + dir * (tipHalf * std::sin(a));
    }
    outline << tip - normal * tipHalf << finger.knuckle - normal * baseHalf;
    for (int i = 1; i < kArcSteps; ++i) {
        const qreal a = M_PI * i / kArcSteps;
        outline << finger.knuckle - normal * (baseHalf * std::cos(a)) -
                       dir * (baseHalf * std::sin(a));
    }
    QPainterPath path;
    path.addPolygon(outline);
    path.closeSubpath();
    return path;
}

QPainterPath WholeHand(const HandShape& shape, bool withMoving) {
    QPainterPath all = shape.palm;
    for (int f = 0; f < 5; ++f) {
        if (!withMoving && f == shape.moving) continue;
        all = all.united(FingerPath(shape.fingers[f], shape.pressing && f == shape.moving));
    }
    return all;
}

// The nail and the joint creases of a finger.
void DrawFingerDetails(QPainter& painter, const FingerLine& finger, bool pressing, bool thumb,
                       const QPainterPath& outline) {
    const QPointF along = finger.tip - finger.knuckle;
    const qreal length = std::hypot(along.x(), along.y());
    if (length < 1) return;
    const QPointF dir = along / length;
    const QPointF tip = pressing ? finger.tip - dir * 5.0 : finger.tip;
    const qreal width = finger.width + (pressing ? 2 : 0);
    const qreal angle = std::atan2(dir.y(), dir.x()) * 180 / M_PI + 90;
    painter.save();
    painter.setClipPath(outline, Qt::IntersectClip);
    if (pressing) {
        // The pad flattens on the key: a darker tip.
        QRadialGradient shade(tip, width * 0.7);
        shade.setColorAt(0, kSkinPressed);
        shade.setColorAt(1,
                         QColor(kSkinPressed.red(), kSkinPressed.green(), kSkinPressed.blue(), 0));
        painter.setPen(Qt::NoPen);
        painter.setBrush(shade);
        painter.drawEllipse(tip, width * 0.62, width * 0.62);
    }
    // Nail.
    painter.save();
    painter.translate(tip - dir * (width * 0.42));
    painter.rotate(angle);
    painter.setPen(QPen(kNailEdge, 1.2));
    painter.setBrush(kNail);
    const qreal nailWidth = width * 0.56;
    const qreal nailLength = width * (thumb ? 0.62 : 0.7);
    painter.drawRoundedRect(QRectF(-nailWidth / 2, -nailLength / 2, nailWidth, nailLength),
                            nailWidth * 0.45, nailWidth * 0.45);
    painter.restore();
    // Creases at the joints (a thumb has one).
    const QPointF normal(-dir.y(), dir.x());
    painter.setPen(QPen(kSkinCrease, 1.4, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    const qreal fullLength = std::hypot((tip - finger.knuckle).x(), (tip - finger.knuckle).y());
    static constexpr qreal kFingerJoints[] = {0.3, 0.52};
    static constexpr qreal kThumbJoints[] = {0.45};
    const std::span<const qreal> joints =
        thumb ? std::span<const qreal>(kThumbJoints) : std::span<const qreal>(kFingerJoints);
    for (qreal at : joints) {
        const QPointF centre = tip - dir * (fullLength * at);
        const qreal half = width * 0.28;
        painter.drawLine(centre + normal * half, centre - normal * half);
    }
    painter.restore();
}

QRectF ShapeBounds(const HandShape& shape) {
    QRectF bounds =
        WholeHand(shape, true).boundingRect().adjusted(-1.5, -1.5, kShadowX + 1.5, kShadowY + 1.5);
    bounds.setBottom(std::min(bounds.bottom(), kHandBottom));
    return bounds;
}

QRectF PictureRectOf(const PoseSpec& spec) {
    const QPointF origin = PictureOrigin(spec);
    const QRectF bounds = ShapeBounds(ShapeOf(spec));
    return QRectF(origin, QPointF(std::ceil(bounds.right()) + 1, kHandBottom));
}

// The hand drawn over a transparent background, in table coordinates moved to the picture's
// origin.
QImage RenderHandArgb(const PoseSpec& spec) {
    const QRectF rect = PictureRectOf(spec);
    const HandShape shape = ShapeOf(spec);
    QImage image(rect.size().toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(-rect.topLeft());

    const QPainterPath whole = WholeHand(shape, true);
    painter.fillPath(whole.translated(kShadowX, kShadowY), QColor(0, 0, 0, 48));
    // The hand without its moving finger, outlined as one shape.
    const QPainterPath still = WholeHand(shape, false);
    painter.setPen(QPen(kSkinOutline, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(kSkin);
    painter.drawPath(still);
    for (int f = 0; f < 5; ++f) {
        if (f == shape.moving) continue;
        DrawFingerDetails(painter, shape.fingers[f], false, f == kFingerThumb,
                          FingerPath(shape.fingers[f], false));
    }
    // The moving finger on top, its outline stopping where it joins the palm.
    if (shape.moving >= 0) {
        const FingerLine& finger = shape.fingers[shape.moving];
        const QPainterPath path = FingerPath(finger, shape.pressing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(kSkin);
        painter.drawPath(path);
        painter.save();
        QPainterPath outside;
        outside.addRect(rect.adjusted(-10, -10, 10, 10));
        painter.setClipPath(outside.subtracted(shape.palm));
        painter.setPen(QPen(kSkinOutline, 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(path);
        painter.restore();
        DrawFingerDetails(painter, finger, shape.pressing, shape.moving == kFingerThumb, path);
    }
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

QImage MaskOf(const QImage& argb) {
    QImage mask(argb.size(), QImage::Format_Grayscale8);
    for (int y = 0; y < argb.height(); ++y) {
        const QRgb* source = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        uchar* target = mask.scanLine(y);
        for (int x = 0; x < argb.width(); ++x) target[x] = 255 - qAlpha(source[x]);
    }
    return mask;
}

// ---------------------------------------------------------------------------------------------
// The skin tone previews: the right hand at rest over the keyboard, composed as the panel
// composes it, in the tone's tint and opacity.

class ArtPictures final : public PictureSource {
  public:
    const Dib32* Find(int id, int maskId) override {
        auto& slot = m_pictures[{id, maskId}];
        if (!slot) {
            const QImage colour = RenderKeyboardArt(id);
            if (colour.isNull()) return nullptr;
            slot = DibFromImages(colour, maskId ? RenderKeyboardArt(maskId) : QImage());
        }
        return &*slot;
    }

  private:
    std::map<std::pair<int, int>, std::optional<Dib32>> m_pictures;
};

// The preview fills the skin tone dialog's preview button; it shows the part of the keyboard
// round the right hand at three quarters of its size.
constexpr QSize kPreviewSize(272, 172);

QImage RenderTonePreview(int tone) {
    static ArtPictures pictures;
    Dib32 canvas(kCanvasWidth, kCanvasHeight);
    KeyboardLook look;
    look.skinColour = MakeRgb(kSkinTones[tone].red, kSkinTones[tone].green, kSkinTones[tone].blue);
    look.skinOpacity = kSkinTones[tone].opacity;
    look.leftShown = false;
    const Frame rest = RestFrame();
    ComposeFrame(canvas, pictures, look, &rest, 0);
    const ScreenOffset offset = kLargeScreenOffset;
    const QRect crop(offset.x + 246, offset.y + 50, kPreviewSize.width() * 4 / 3,
                     kPreviewSize.height() * 4 / 3);
    return ImageOfCanvas(canvas)
        .copy(crop)
        .scaled(kPreviewSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_RGB32);
}

// ---------------------------------------------------------------------------------------------

bool IsKeyboardId(int id) { return (id >= 31 && id <= 34) || (id >= 36 && id <= 39); }

}  // namespace

std::vector<int> KeyboardArtIds() {
    std::vector<int> ids;
    for (int id : {31, 32, 33, 34, 36, 37, 38, 39}) ids.push_back(id);
    for (int pose : {kPoseLeftRest, kPoseRightRest}) ids.insert(ids.end(), {pose, pose + 1});
    for (int row = 0; row <= kRowRightShift; ++row) {
        const int pose = kKeyGeometry[row].pose;
        ids.insert(ids.end(), {pose, pose + 1, pose + 2, pose + 3});
    }
    for (int id = kEnterOutline; id <= kEnterFaceFull; ++id) ids.push_back(id);
    for (int tone = 0; tone < kSkinToneCount; ++tone) ids.push_back(kFirstTonePreview + tone);
    std::sort(ids.begin(), ids.end());
    return ids;
}

bool IsKeyboardArt(int id) {
    const std::vector<int> ids = KeyboardArtIds();
    return std::binary_search(ids.begin(), ids.end(), id);
}

QImage RenderKeyboardArt(int id) {
    if (IsKeyboardId(id)) {
        const int rest = id >= 36 ? id - 36 : id - 31;  // 3: names and colours, 0: neither
        return RenderKeyboard(rest & 1, rest & 2, id >= 36);
    }
    if (id == kEnterOutline) return RenderEnterOutline();
    if (id == kEnterMask) return MaskOf(RenderEnterOutline());
    if (id > kEnterMask && id <= kEnterFaceFull) {
        const int rest = id - (kEnterFaceFull - 3);
        return RenderEnterFace(rest & 1, rest & 2);
    }
    if (id >= kFirstTonePreview && id < kFirstTonePreview + kSkinToneCount) {
        return RenderTonePreview(id - kFirstTonePreview);
    }
    // Hand poses come as picture and mask pairs: an even id is the picture, the odd one after
    // it its mask.
    const bool mask = id % 2 == 1;
    const std::optional<PoseSpec> spec = PoseOf(mask ? id - 1 : id);
    if (!spec) return QImage();
    const QImage argb = RenderHandArgb(*spec);
    return mask ? MaskOf(argb) : argb;
}

QRectF HandPictureRect(int poseId) {
    const std::optional<PoseSpec> spec = PoseOf(poseId);
    return spec ? PictureRectOf(*spec) : QRectF();
}

QRectF HandDrawnBounds(int poseId) {
    const std::optional<PoseSpec> spec = PoseOf(poseId);
    return spec ? ShapeBounds(ShapeOf(*spec)) : QRectF();
}

}  // namespace shell::keyboard
