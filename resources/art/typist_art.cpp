/*
 * Draws a typist at a desk from the side, back, front and above, with the room, a keyboard under
 * two hands and a tick mark. The side figure follows a SidePose of joint positions, which
 * BlendPoses can mix; the other figures have fixed coordinates. Later shapes cover earlier ones,
 * so the order of calls is the depth order. The scenes use 320 by 240 units with y growing
 * downwards and do not scale themselves. Apart from DrawFace and DrawTick, the drawing functions
 * leave their last pen and brush on the painter.
 */
#include "resources/art/typist_art.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPolygonF>
#include <algorithm>
#include <cmath>

namespace art {

using namespace colours;

namespace {

constexpr double kPi = 3.14159265358979323846;
// The height where wall and floor meet in the scenes. The chair's wheels (centre 206, radius 7)
// end at 213, just above it.
constexpr double kFloorTop = 214;

// t = 0 gives a and t = 1 gives b. t is not clamped, so values outside that range run on beyond
// the ends.
QPointF Lerp(QPointF a, QPointF b, double t) { return a + (b - a) * t; }

// The point at a distance in units, not a fraction: 5 along from (0, 0) to (30, 40) is (3, 4). Two
// equal points have no direction and would divide by zero, so the start is returned.
QPointF Along(QPointF from, QPointF to, double distance) {
    const QPointF d = to - from;
    const double length = std::hypot(d.x(), d.y());
    return length > 0 ? from + d * (distance / length) : from;
}

// A round-capped stroke through the points, filled in the colour and outlined a shade darker.
void Limb(QPainter& p, const QColor& colour, double width, std::initializer_list<QPointF> points,
          bool outline = true) {
    QPainterPath path;
    // The list needs at least one point, because the first is read unconditionally.
    path.moveTo(*points.begin());
    for (auto it = points.begin() + 1; it != points.end(); ++it) path.lineTo(*it);
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    // The stroke becomes an area of its own so that it can be both filled and outlined.
    // simplified() merges the overlaps at the joints, which would otherwise show as lines inside
    // the limb.
    const QPainterPath shape = stroker.createStroke(path).simplified();
    p.setPen(outline ? QPen(colour.darker(125), 1.2) : Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(shape);
}

// A smooth stroke from a through b (as a control point) to c.
void CurvedLimb(QPainter& p, const QColor& colour, double width, QPointF a, QPointF b, QPointF c) {
    QPainterPath path;
    path.moveTo(a);
    // The curve leaves a towards b and arrives at c from b, but does not pass through b itself.
    path.quadTo(b, c);
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::RoundCap);
    const QPainterPath shape = stroker.createStroke(path).simplified();
    p.setPen(QPen(colour.darker(125), 1.2));
    p.setBrush(colour);
    p.drawPath(shape);
}

// Replaces the painter's pen and brush, so callers that go on with plain shapes set both again
// afterwards.
void RoundedBox(QPainter& p, const QRectF& rect, double radius, const QColor& fill,
                const QColor& edge) {
    p.setPen(QPen(edge, 1));
    p.setBrush(fill);
    p.drawRoundedRect(rect, radius, radius);
}

// The chair seen from the side, its back at the left.
void DrawChairSide(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(kMetal);
    p.drawRect(QRectF(64, 150, 8, 44));
    RoundedBox(p, QRectF(34, 193, 68, 6), 3, kMetal, kMetal.darker(120));
    p.setBrush(QColor(0x4B, 0x55, 0x60));
    p.setPen(Qt::NoPen);
    for (double x : {40.0, 96.0}) p.drawEllipse(QPointF(x, 206), 7, 7);
    p.setBrush(QColor(0x9A, 0xA6, 0xB2));
    for (double x : {40.0, 96.0}) p.drawEllipse(QPointF(x, 206), 2.5, 2.5);
    // The back post and the backrest.
    p.setBrush(kMetal);
    p.drawRoundedRect(QRectF(25, 100, 7, 48), 3, 3);
    RoundedBox(p, QRectF(17, 64, 18, 54), 7, kChair, kChairShade);
    // The seat's top at 138 lies a little inside the thigh of the upright pose: the hip is at 132
    // and half the thigh's width is 8.5, which reaches 140.5, so no gap shows.
    RoundedBox(p, QRectF(26, 138, 90, 12), 6, kChair, kChairShade);
}

// The desk seen from the side, with its keyboard and screen; sits over x 148 to 320.
void DrawDeskSide(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(kWoodShade);
    p.drawRect(QRectF(296, 120, 9, kFloorTop - 120));
    // The foot ends exactly on the floor line, and the table top below runs past x 320 so that the
    // desk appears to continue beyond the picture.
    p.drawRect(QRectF(292, kFloorTop - 4, 17, 4));
    RoundedBox(p, QRectF(146, 112, 190, 9), 2, kWood, kWoodShade);
    // The keyboard, a little raised at the back.
    QPolygonF keyboard({{156, 112}, {206, 112}, {206, 106}, {160, 107.5}});
    p.setPen(QPen(kFrame.darker(120), 1));
    p.setBrush(QColor(0xE4, 0xE9, 0xEF));
    p.drawPolygon(keyboard);
    p.setPen(Qt::NoPen);
    p.setBrush(kKeyShade);
    // The keys climb slightly with the slope of the keyboard's top edge: the first is at y 107.5,
    // the sixth at 106.75.
    for (int i = 0; i < 6; ++i)
        p.drawRoundedRect(QRectF(163 + i * 7, 107.5 - i * 0.15, 5, 2.2), 1, 1);
    // The screen on its stand.
    p.setBrush(kMetal);
    // The post starts at 92, above the screen's lower edge at 94, and the screen drawn after it
    // hides the overlap.
    p.drawRect(QRectF(258, 92, 8, 20));
    p.drawRoundedRect(QRectF(244, 109, 36, 4), 2, 2);
    RoundedBox(p, QRectF(234, 34, 60, 60), 5, QColor(0x3C, 0x4A, 0x5A), QColor(0x2C, 0x38, 0x44));
    p.setBrush(kScreen);
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(239, 39, 50, 46), 3, 3);
    const QColor letters[] = {kBlue, kCoral, kAmber, kTeal};
    for (int i = 0; i < 4; ++i) {
        p.setBrush(letters[i]);
        p.drawRoundedRect(QRectF(244 + i * 11, 47, 8, 8), 2, 2);
    }
    p.setBrush(kPanel);
    p.drawRoundedRect(QRectF(244, 62, 40, 3), 1.5, 1.5);
    p.drawRoundedRect(QRectF(244, 69, 30, 3), 1.5, 1.5);
}

// Draws a head in profile facing right, with every measure a fraction of the radius around the
// head's centre. A positive turn rotates clockwise and so tips the face down; smile runs from 0,
// nearly flat, to 1.
void DrawFace(QPainter& p, QPointF head, double radius, double turn, double smile) {
    // Keeps the shift and rotation, and the pens and brushes below, from reaching the caller.
    p.save();
    p.translate(head);
    p.rotate(turn);
    // Hair: the back and top of the head, with a fringe at the front.
    QPainterPath hair;
    hair.moveTo(radius * 0.55, -radius * 0.72);
    hair.cubicTo(radius * 0.2, -radius * 1.25, -radius * 1.2, -radius * 1.15, -radius * 1.08,
                 -radius * 0.05);
    hair.cubicTo(-radius * 1.05, radius * 0.45, -radius * 0.75, radius * 0.7, -radius * 0.45,
                 radius * 0.62);
    hair.cubicTo(-radius * 0.3, radius * 0.2, -radius * 0.1, -radius * 0.25, radius * 0.2,
                 -radius * 0.38);
    hair.cubicTo(radius * 0.45, -radius * 0.42, radius * 0.7, -radius * 0.5, radius * 0.55,
                 -radius * 0.72);
    p.setPen(QPen(kSkinShade, 1.2));
    p.setBrush(kSkin);
    p.drawEllipse(QPointF(0, 0), radius, radius);
    // The nose.
    p.drawEllipse(QPointF(radius * 0.95, radius * 0.05), radius * 0.16, radius * 0.18);
    p.setPen(QPen(kHair.darker(115), 1));
    p.setBrush(kHair);
    // The hair goes over the skin circle and is itself covered by the ear, so this order has to
    // stay.
    p.drawPath(hair);
    // The ear.
    p.setPen(QPen(kSkinShade, 1));
    p.setBrush(kSkin);
    p.drawEllipse(QPointF(-radius * 0.12, radius * 0.12), radius * 0.2, radius * 0.26);
    // Eye, cheek and mouth.
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawEllipse(QPointF(radius * 0.52, -radius * 0.12), radius * 0.11, radius * 0.13);
    p.setBrush(QColor(0xF2, 0x9C, 0x8E, 120));
    p.drawEllipse(QPointF(radius * 0.45, radius * 0.3), radius * 0.18, radius * 0.12);
    QPainterPath mouth;
    mouth.moveTo(radius * 0.55, radius * 0.52);
    // A larger smile pulls the middle down and lifts the far corner. At radius 17 the control
    // point is at y 8.84 for smile 0 and 11.56 for smile 1, while the corner goes from 7.82 to
    // 7.48.
    mouth.quadTo(radius * 0.72, radius * (0.52 + 0.16 * smile), radius * 0.88,
                 radius * (0.46 - 0.02 * smile));
    p.setPen(QPen(kInk, std::max(1.0, radius * 0.08), Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(mouth);
    p.restore();
}

// The hand of the side view: from the wrist over the knuckles to a fingertip, curled or bent.
void DrawSideHand(QPainter& p, const SidePose& pose) {
    // The control point lies on the line from wrist to knuckle, so the back of the hand comes out
    // straight.
    CurvedLimb(p, kSkin, 8.5, pose.wrist, Lerp(pose.wrist, pose.knuckle, 0.6), pose.knuckle);
    // A fixed offset that arches the finger above the keys. With the knuckle at (158, 104) it
    // gives (165, 102.5), from where the stroke drops to the fingertip at (170, 107).
    const QPointF bend = pose.knuckle + QPointF(7, -1.5);
    CurvedLimb(p, kSkin, 5.5, pose.knuckle, bend, pose.fingertip);
    // The thumb, under the hand.
    Limb(p, kSkinShade, 4,
         {Lerp(pose.wrist, pose.knuckle, 0.45) + QPointF(0, 3),
          Lerp(pose.wrist, pose.knuckle, 0.9) + QPointF(1, 5)});
}

}  // namespace

// The upright pose in scene units, matched to the fixed chair and desk: the fingertip lies on the
// keyboard, which spans x 156 to 206, and the knee is almost straight above the heel.
SidePose GoodSidePose() {
    SidePose pose;
    pose.hip = {66, 132};
    pose.waist = {70, 104};
    pose.shoulder = {82, 74};
    pose.head = {95, 43};
    pose.headTurn = 0;
    pose.elbow = {92, 116};
    pose.wrist = {142, 107};
    pose.knuckle = {158, 104};
    pose.fingertip = {170, 107};
    pose.knee = {144, 138};
    pose.heel = {146, 209};
    pose.toe = {176, 210};
    pose.smile = 1;
    return pose;
}

// The slumped pose. The waist at x 62 lies behind both hip and shoulder and bends the back
// outwards, the head is 30 units ahead of the shoulder instead of 13, and the toe is higher than
// the heel. The fingertip stays close to that of the upright pose.
SidePose PoorSidePose() {
    SidePose pose;
    pose.hip = {86, 138};
    pose.waist = {62, 110};
    pose.shoulder = {84, 80};
    pose.head = {114, 50};
    pose.headTurn = 24;
    pose.elbow = {122, 124};
    pose.wrist = {150, 111};
    pose.knuckle = {160, 101};
    pose.fingertip = {170, 106};
    pose.knee = {160, 156};
    pose.heel = {208, 203};
    pose.toe = {222, 188};
    pose.smile = 0;
    return pose;
}

// Moves each joint on a straight line, so limb lengths may change a little on the way. Halfway
// from the good to the poor pose the head turn is 12 degrees. A joint added to SidePose needs a
// line here, or the blend leaves it at its initial value.
SidePose BlendPoses(const SidePose& a, const SidePose& b, double t) {
    SidePose pose;
    pose.hip = Lerp(a.hip, b.hip, t);
    pose.waist = Lerp(a.waist, b.waist, t);
    pose.shoulder = Lerp(a.shoulder, b.shoulder, t);
    pose.head = Lerp(a.head, b.head, t);
    pose.headTurn = a.headTurn + (b.headTurn - a.headTurn) * t;
    pose.elbow = Lerp(a.elbow, b.elbow, t);
    pose.wrist = Lerp(a.wrist, b.wrist, t);
    pose.knuckle = Lerp(a.knuckle, b.knuckle, t);
    pose.fingertip = Lerp(a.fingertip, b.fingertip, t);
    pose.knee = Lerp(a.knee, b.knee, t);
    pose.heel = Lerp(a.heel, b.heel, t);
    pose.toe = Lerp(a.toe, b.toe, t);
    pose.smile = a.smile + (b.smile - a.smile) * t;
    return pose;
}

// Fills the area with wall, skirting board and floor, so it has to be drawn before anything that
// stands in the room.
void DrawRoom(QPainter& p, const QRectF& area, double floorTop) {
    QLinearGradient wall(0, area.top(), 0, floorTop);
    wall.setColorAt(0, kWallTop);
    wall.setColorAt(1, kWallBottom);
    p.fillRect(QRectF(area.left(), area.top(), area.width(), floorTop - area.top()), wall);
    p.fillRect(QRectF(area.left(), floorTop - 5, area.width(), 5), QColor(0xF6, 0xF8, 0xFB));
    p.fillRect(QRectF(area.left(), floorTop, area.width(), area.bottom() - floorTop), kFloor);
    p.setPen(QPen(kFloorLine, 1));
    // The floor lines start 8 units below the wall. For a floor at 214 and an area ending at 240
    // they lie at 222 and 232.
    for (double y = floorTop + 8; y < area.bottom(); y += 10) {
        p.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
    }
}

// Draws chair, far leg, desk, near leg, body, head and near arm in this order. The desk has to
// come between the two legs, and the hand last so that it lies on the keyboard.
void DrawSideFigure(QPainter& p, const SidePose& pose) {
    DrawChairSide(p);
    // The far arm and leg, a shade darker, peeking out behind.
    Limb(p, kTrousersShade, 15, {pose.hip + QPointF(4, -2), pose.knee + QPointF(5, -2)});
    // Starts from the same shifted knee as the thigh above, so the two strokes meet in one joint.
    Limb(p, kTrousersShade, 12, {pose.knee + QPointF(5, -2), pose.heel + QPointF(6, -4)});
    Limb(p, kShoe.darker(120), 9, {pose.heel + QPointF(6, -4), pose.toe + QPointF(6, -4)});
    DrawDeskSide(p);

    // The legs: thigh, shin and shoe.
    Limb(p, kTrousers, 17, {pose.hip, pose.knee});
    // The trouser leg stops 8 units short of the heel and leaves the shoe visible. The shoe's half
    // width of 4.75 below a heel at 209 brings its sole to 213.75, just above the floor.
    Limb(p, kTrousers, 13, {pose.knee, Along(pose.heel, pose.knee, 8)});
    Limb(p, kShoe, 9.5, {pose.heel, pose.toe});
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xF6, 0xF1, 0xEA));
    p.drawEllipse(Lerp(pose.heel, pose.toe, 0.35) + QPointF(0, -2.2), 3, 1.3);

    // Neck, body and the sleeve's shoulder.
    const QPointF neckTop = pose.head + QPointF(-3, 12);
    Limb(p, kSkin, 10, {pose.shoulder + QPointF(2, -4), neckTop});
    QPainterPath spine;
    spine.moveTo(pose.hip);
    // The waist only attracts the curve, which does not go through it. In the poor pose, with hip
    // x 86, waist 62 and shoulder 84, the middle of the spine is at about x 70.
    spine.cubicTo(Lerp(pose.hip, pose.waist, 0.7), pose.waist, pose.shoulder);
    QPainterPathStroker stroker;
    stroker.setWidth(27);
    stroker.setCapStyle(Qt::RoundCap);
    const QPainterPath body = stroker.createStroke(spine).simplified();
    p.setPen(QPen(kShirtShade, 1.2));
    p.setBrush(kShirt);
    p.drawPath(body);
    // A stripe across the shirt.
    p.save();
    // The stripe is 40 units wide and the body stroke 27, so the clip trims it to the shirt.
    // Intersecting keeps a clip set by the caller, and restore() brings that one back.
    p.setClipPath(body, Qt::IntersectClip);
    const QPointF across = Lerp(pose.waist, pose.shoulder, 0.35);
    p.setPen(QPen(QColor(0xF4, 0xD1, 0x6B), 4));
    p.drawLine(across + QPointF(-20, 4), across + QPointF(20, -2));
    p.restore();
    // The belt line where shirt meets trousers.
    Limb(p, kTrousers, 16, {pose.hip + QPointF(-4, 2), pose.hip + QPointF(8, 3)}, false);

    DrawFace(p, pose.head, 17, pose.headTurn, pose.smile);

    // The near arm: sleeve, forearm and hand.
    const QPointF sleeveEnd = Lerp(pose.shoulder, pose.elbow, 0.55);
    // The bare arm begins under the sleeve, which is drawn next and covers its upper end.
    Limb(p, kSkin, 9.5, {sleeveEnd, pose.elbow, pose.wrist});
    Limb(p, kShirtShade, 14, {pose.shoulder + QPointF(1, 2), sleeveEnd});
    DrawSideHand(p, pose);
}

// The coordinates are absolute, so the caller has to map 320 by 240 units to the wanted size on
// the painter.
void DrawSideScene(QPainter& p, const SidePose& pose) {
    DrawRoom(p, QRectF(0, 0, 320, 240), kFloorTop);
    // A window on the wall behind.
    RoundedBox(p, QRectF(118, 14, 84, 62), 4, QColor(0xDA, 0xEE, 0xFB), kFrame);
    p.setPen(QPen(kFrame, 2));
    p.drawLine(QPointF(160, 15), QPointF(160, 75));
    p.drawLine(QPointF(119, 45), QPointF(201, 45));
    DrawSideFigure(p, pose);
}

// Seen from behind, the desk is farthest away and the head nearest, so the desk is drawn first and
// the head last. No room is painted here; one has to be drawn beforehand if it is wanted.
void DrawBackFigure(QPainter& p) {
    // The desk beyond the typist, the screen on it facing the typist.
    p.setPen(Qt::NoPen);
    p.setBrush(kWoodShade);
    p.drawRect(QRectF(48, 126, 9, kFloorTop - 126));
    p.drawRect(QRectF(263, 126, 9, kFloorTop - 126));
    RoundedBox(p, QRectF(36, 118, 248, 10), 2, kWood, kWoodShade);
    p.setBrush(kMetal);
    p.setPen(Qt::NoPen);
    p.drawRect(QRectF(156, 96, 8, 22));
    RoundedBox(p, QRectF(116, 36, 88, 64), 5, QColor(0x3C, 0x4A, 0x5A), QColor(0x2C, 0x38, 0x44));
    p.setBrush(kScreen);
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(121, 41, 78, 52), 3, 3);

    // Legs under the desk, the chair's base.
    p.setBrush(kMetal);
    // The lower part of the chair's post. The backrest is drawn much later, and the small
    // rectangle after it joins the two.
    p.drawRect(QRectF(156, 180, 8, 16));
    RoundedBox(p, QRectF(120, 194, 80, 6), 3, kMetal, kMetal.darker(120));
    p.setBrush(QColor(0x4B, 0x55, 0x60));
    for (double x : {124.0, 160.0, 196.0}) p.drawEllipse(QPointF(x, 206), 7, 7);
    Limb(p, kTrousers, 16, {{138, 168}, {136, 206}});
    Limb(p, kTrousers, 16, {{182, 168}, {184, 206}});
    Limb(p, kShoe, 10, {{133, 209}, {139, 209}});
    Limb(p, kShoe, 10, {{181, 209}, {187, 209}});

    // The forearms reach forward to the desk behind the body; shoulders relaxed and low, the
    // upper arms at the sides.
    Limb(p, kSkin, 9.5, {{117, 140}, {132, 118}});
    Limb(p, kSkin, 9.5, {{203, 140}, {188, 118}});
    QPainterPath body;
    body.moveTo(128, 96);
    body.cubicTo(136, 88, 184, 88, 192, 96);
    body.cubicTo(200, 104, 198, 140, 192, 168);
    body.lineTo(128, 168);
    body.cubicTo(122, 140, 120, 104, 128, 96);
    p.setPen(QPen(kShirtShade, 1.2));
    p.setBrush(kShirt);
    p.drawPath(body);
    // The sleeves go over the body's edge and the upper ends of the forearms, which hides the
    // joins.
    Limb(p, kShirtShade, 14, {{124, 100}, {118, 132}});
    Limb(p, kShirtShade, 14, {{196, 100}, {202, 132}});
    // The chair's backrest covers the lower back.
    RoundedBox(p, QRectF(132, 132, 56, 44), 9, kChair, kChairShade);
    p.setBrush(kMetal);
    p.setPen(Qt::NoPen);
    // Bridges the backrest's lower edge at 176 and the post's top at 180, since the body drawn in
    // between covers that part.
    p.drawRect(QRectF(156, 176, 8, 6));

    // The neck and the back of the head.
    Limb(p, kSkin, 12, {{160, 92}, {160, 80}});
    p.setPen(QPen(kSkinShade, 1));
    p.setBrush(kSkin);
    p.drawEllipse(QPointF(141, 66), 4, 6);
    p.drawEllipse(QPointF(179, 66), 4, 6);
    p.setPen(QPen(kHair.darker(115), 1));
    p.setBrush(kHair);
    // Covers the upper end of the neck and the inner part of the ears, which stick out about 5
    // units on each side.
    p.drawEllipse(QPointF(160, 62), 18, 20);
}

// Seen from the front, the order is reversed: chair back, head, body, arms, then the desk, and the
// keyboard and hands on top. The desk edge at 152 hides the end of the body at 156.
void DrawFrontFigure(QPainter& p) {
    // Chair back behind the typist.
    RoundedBox(p, QRectF(122, 70, 76, 70), 12, kChair, kChairShade);
    // Head, hair and neck.
    Limb(p, kSkin, 12, {{160, 84}, {160, 96}});
    p.setPen(QPen(kSkinShade, 1.2));
    p.setBrush(kSkin);
    p.drawEllipse(QPointF(141, 66), 4, 6);
    p.drawEllipse(QPointF(179, 66), 4, 6);
    p.drawEllipse(QPointF(160, 64), 18, 20);
    QPainterPath fringe;
    fringe.moveTo(142, 64);
    fringe.cubicTo(138, 38, 182, 38, 178, 64);
    fringe.cubicTo(174, 52, 160, 50, 152, 54);
    fringe.cubicTo(148, 56, 146, 60, 142, 64);
    p.setPen(QPen(kHair.darker(115), 1));
    p.setBrush(kHair);
    p.drawPath(fringe);
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawEllipse(QPointF(153, 66), 2, 2.4);
    p.drawEllipse(QPointF(167, 66), 2, 2.4);
    p.setBrush(QColor(0xF2, 0x9C, 0x8E, 120));
    p.drawEllipse(QPointF(149, 72), 3.4, 2.2);
    p.drawEllipse(QPointF(171, 72), 3.4, 2.2);
    QPainterPath mouth;
    mouth.moveTo(154, 75);
    mouth.quadTo(160, 80, 166, 75);
    p.setPen(QPen(kInk, 1.4, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(mouth);

    // The body with relaxed shoulders and the upper arms close to it.
    QPainterPath body;
    body.moveTo(130, 104);
    body.cubicTo(138, 96, 182, 96, 190, 104);
    body.cubicTo(196, 112, 194, 140, 190, 156);
    body.lineTo(130, 156);
    body.cubicTo(126, 140, 124, 112, 130, 104);
    p.setPen(QPen(kShirtShade, 1.2));
    p.setBrush(kShirt);
    p.drawPath(body);
    p.setPen(QPen(QColor(0xF4, 0xD1, 0x6B), 4));
    // The ends match the shirt's width at this height, so no clip is needed as in DrawSideFigure.
    p.drawLine(QPointF(131, 128), QPointF(189, 128));
    Limb(p, kShirtShade, 14, {{127, 108}, {124, 124}});
    Limb(p, kShirtShade, 14, {{193, 108}, {196, 124}});
    Limb(p, kSkin, 9.5, {{124, 122}, {124, 142}});
    Limb(p, kSkin, 9.5, {{196, 122}, {196, 142}});
    // The forearms come forward to the keyboard on the desk in front.
    Limb(p, kSkin, 9.5, {{124, 142}, {138, 150}});
    Limb(p, kSkin, 9.5, {{196, 142}, {182, 150}});

    // The desk's front edge and the keyboard on it, with the hands.
    RoundedBox(p, QRectF(20, 152, 280, 11), 2, kWood, kWoodShade);
    p.setBrush(QColor(0xE2, 0xB9, 0x88));
    p.setPen(Qt::NoPen);
    // 163 + 51 is 214, the value of kFloorTop, here and in the two side panels; moving the floor
    // means changing these heights as well.
    p.drawRect(QRectF(26, 163, 268, 51));
    p.setBrush(kWoodShade);
    p.drawRect(QRectF(26, 163, 8, 51));
    p.drawRect(QRectF(286, 163, 8, 51));
    RoundedBox(p, QRectF(114, 145, 92, 9), 2, QColor(0xE4, 0xE9, 0xEF), kFrame.darker(120));
    p.setPen(QPen(kSkinShade, 1.2));
    p.setBrush(kSkin);
    p.drawEllipse(QPointF(140, 148), 9, 5);
    p.drawEllipse(QPointF(180, 148), 9, 5);
}

namespace {

// The keyboard of the top view: the key rectangle of a row and column, in keys of width u.
struct TopKeyboard {
    QRectF area;
    // The size of a key with its gap. It has to be declared before left and top, because members
    // are initialised in order of declaration and both are computed from it.
    double u;
    double left;
    double top;

    // Fits 11.2 by 4.3 keys into the rectangle and centres them. For the 240 by 92 area of
    // DrawTopFigure the height decides: 92 / 4.3 is about 21.4, a little less than 240 / 11.2.
    explicit TopKeyboard(const QRectF& rect)
        : area(rect),
          u(std::min(rect.width() / 11.2, rect.height() / 4.3)),
          left(rect.center().x() - u * 5.6),
          top(rect.center().y() - u * 2.15) {}
    // Rows 0 top letters, 1 home, 2 bottom letters, 3 the space bar.
    QRectF Key(int row, double column) const {
        // How far each row is set to the right, in keys. The column may be a fraction, which lets
        // a finger rest between two keys.
        static constexpr double kShift[] = {0.1, 0.35, 0.8, 0};
        return QRectF(left + (kShift[row] + column) * u + u * 0.06, top + row * u + u * 0.06,
                      u * 0.88, u * 0.88);
    }
    QRectF SpaceBar() const {
        return QRectF(left + 3.2 * u, top + 3 * u + u * 0.06, 5 * u, u * 0.88);
    }
};

// press runs from 0 to 1 and lowers the cap by up to 8 % of its height. The shadow lies at that
// full depth and goes once the key is half down; the slightest press already tints the cap.
void DrawKeyCap(QPainter& p, const QRectF& key, const QString& label, double press, bool home) {
    const double r = key.height() * 0.18;
    const QRectF cap = key.translated(0, key.height() * 0.08 * press);
    if (press < 0.5) {
        p.setPen(Qt::NoPen);
        p.setBrush(kKeyShade);
        p.drawRoundedRect(key.translated(0, key.height() * 0.08), r, r);
    }
    RoundedBox(p, cap, r, press > 0 ? QColor(0xE3, 0xEC, 0xF6) : kPanel, kFrame);
    p.setPen(home ? kInk : kFrame.darker(115));
    QFont font("Liberation Sans");
    // Keeps the label at 6 pixels or more, as a pixel size of 0 is not valid for a QFont.
    font.setPixelSize(std::max(6, int(key.height() * 0.42)));
    font.setBold(true);
    p.setFont(font);
    p.drawText(cap, Qt::AlignCenter, label);
}

}  // namespace

// Fingers 0 to 7 run from the left little finger to the right one, 8 and 9 are the thumbs. The
// keys are drawn first, in the state the fingers give them, then the hands over them. elbows may
// be null; otherwise it must have room for two points.
void DrawHandsOnKeys(QPainter& p, const QRectF& area, const FingerMove (&fingers)[kFingerCount],
                     QPointF* elbows) {
    const TopKeyboard kb(area);
    const char* rows[] = {"QWERTYUIOP", "ASDFGHJKL;", "ZXCVBNM,./"};
    // Which key each finger presses: its home column and row, moved by its reach.
    static constexpr int kHomeColumn[] = {0, 1, 2, 3, 6, 7, 8, 9};
    double press[3][10] = {};
    double spacePress = 0;
    for (int f = 0; f < 8; ++f) {
        // A reach of 1 goes to the row above and -1 to the row below, and anything beyond is
        // clamped to the letter rows. Finger 3 with reach 1 and side 1 moves from F to row 0,
        // column 4, the T.
        const int row = std::clamp(1 - int(std::lround(fingers[f].reach)), 0, 2);
        const int column = std::clamp(kHomeColumn[f] + int(std::lround(fingers[f].side)), 0, 9);
        // Two fingers can land on one key, and the stronger press counts.
        press[row][column] = std::max(press[row][column], fingers[f].press);
    }
    spacePress = std::max(fingers[8].press, fingers[9].press);
    RoundedBox(p, QRectF(kb.left - kb.u * 0.2, kb.top - kb.u * 0.2, kb.u * 11.6, kb.u * 4.4),
               kb.u * 0.3, QColor(0xD9, 0xE1, 0xEA), kFrame);
    for (int row = 0; row < 3; ++row) {
        for (int c = 0; c < 10; ++c) {
            DrawKeyCap(p, kb.Key(row, c), QString(QChar(rows[row][c])), press[row][c],
                       row == 1 && (c < 4 || c > 5));
        }
    }
    DrawKeyCap(p, kb.SpaceBar(), QString(), spacePress, false);
    // The bumps of F and J.
    p.setPen(QPen(kInk, std::max(1.0, kb.u * 0.06), Qt::SolidLine, Qt::RoundCap));
    for (int c : {3, 6}) {
        // The bump sinks by the same 8 % as the cap in DrawKeyCap; the two factors have to stay
        // equal.
        const QRectF key = kb.Key(1, c).translated(0, kb.Key(1, c).height() * 0.08 * press[1][c]);
        p.drawLine(QPointF(key.center().x() - kb.u * 0.12, key.bottom() - kb.u * 0.16),
                   QPointF(key.center().x() + kb.u * 0.12, key.bottom() - kb.u * 0.16));
    }

    // The hands: a palm below the home row with each finger up to its key, the thumb to the
    // space bar and the forearm down and out of the keyboard.
    const double u = kb.u;
    for (int hand = 0; hand < 2; ++hand) {
        const double side = hand == 0 ? -1 : 1;
        // Halfway between the hand's outer and inner home keys: columns 0 and 3 for the left hand,
        // 6 and 9 for the right.
        const QPointF homeCentre = (kb.Key(1, kHomeColumn[hand * 4]).center() +
                                    kb.Key(1, kHomeColumn[hand * 4 + 3]).center()) /
                                   2;
        const QRectF palm(homeCentre.x() - u * 1.6, homeCentre.y() + u * 0.8, u * 3.2, u * 1.75);
        const QPointF wrist(palm.center().x() + side * u * 0.2, palm.bottom() - u * 0.2);
        const QPointF elbow = wrist + QPointF(side * u * 0.9, u * 2.8);
        if (elbows) elbows[hand] = elbow;
        Limb(p, kSkin, u * 1.9, {wrist, elbow});
        for (int i = 0; i < 4; ++i) {
            const int f = hand * 4 + i;
            const double reach = fingers[f].reach;
            const QRectF home = kb.Key(1, kHomeColumn[f]);
            // Makes up for the offset between rows, as the key is looked up in the home row: from
            // 0.35 to 0.1 is -0.25 for the row above, and from 0.35 to 0.8 is 0.45 for the row
            // below. A change to kShift has to be repeated here.
            const double column =
                kHomeColumn[f] + fingers[f].side + (reach > 0 ? -0.25 * reach : 0.45 * -reach);
            const QRectF key = kb.Key(1, column);
            const QPointF tip(key.center().x(), key.center().y() - reach * u +
                                                    key.height() * 0.08 * fingers[f].press);
            // The fingers start a little closer together than their keys and inside the palm,
            // which is drawn after them and hides their ends.
            const QPointF base(home.center().x() + (homeCentre.x() - home.center().x()) * 0.18,
                               palm.top() + u * 0.35);
            const bool little = (hand == 0 && i == 0) || (hand == 1 && i == 3);
            const double width = u * (little ? 0.5 : 0.6) * (1 - 0.1 * fingers[f].press);
            Limb(p, kSkin, width, {base, tip});
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0xFB, 0xE3, 0xD3));
            p.drawEllipse(tip + QPointF(0, u * 0.04), width * 0.3, width * 0.36);
        }
        p.setPen(QPen(kSkinShade, 1.2));
        p.setBrush(kSkin);
        p.drawRoundedRect(palm, u * 0.8, u * 0.8);
        const int thumb = 8 + hand;
        // Subtracting side puts the thumb on the inner edge of each palm, towards the middle of
        // the keyboard.
        const QPointF thumbBase(palm.center().x() - side * u * 1.2, palm.bottom() - u * 0.55);
        const QPointF thumbTip(kb.SpaceBar().center().x() + side * u * 0.9,
                               kb.SpaceBar().center().y() + u * 0.08 * fingers[thumb].press);
        Limb(p, kSkin, u * 0.62, {thumbBase, thumbTip});
    }
}

void DrawTopFigure(QPainter& p) {
    // The desk from above, the keyboard on it; the typist's shoulders and head below it.
    p.fillRect(QRectF(0, 0, 320, 240), kWood);
    p.setPen(QPen(kWoodShade, 1));
    for (double y = 12; y < 240; y += 26) p.drawLine(QPointF(0, y), QPointF(320, y + 6));
    const FingerMove still[kFingerCount] = {};
    QPointF elbows[2];
    // Has to run before the upper arms are drawn, because it fills in the elbows. In this area
    // they come to about (67, 152) and (242, 152).
    DrawHandsOnKeys(p, QRectF(40, 10, 240, 92), still, elbows);
    // The upper arms from the shoulders to the elbows, then shoulders and head, centred on
    // the gap between G and H.
    Limb(p, kShirtShade, 24, {{104, 236}, elbows[0]});
    Limb(p, kShirtShade, 24, {{216, 236}, elbows[1]});
    QPainterPath shoulders;
    // The path starts and ends at y 252, below the scene's 240, so the open lower edge of the
    // shoulders stays out of the picture.
    shoulders.moveTo(84, 252);
    shoulders.cubicTo(88, 200, 232, 200, 236, 252);
    p.setPen(QPen(kShirtShade, 1.2));
    p.setBrush(kShirt);
    p.drawPath(shoulders);
    p.setPen(QPen(kHair.darker(115), 1));
    p.setBrush(kHair);
    p.drawEllipse(QPointF(160, 214), 25, 23);
}

// Every measure follows the radius, and the rim never gets thinner than 1 unit. The painter's
// state is restored, so a tick can be added between other drawing steps.
void DrawTick(QPainter& p, QPointF centre, double radius) {
    p.save();
    p.setPen(QPen(kGreen.darker(120), std::max(1.0, radius * 0.1)));
    p.setBrush(kGreen);
    p.drawEllipse(centre, radius, radius);
    p.setPen(QPen(Qt::white, radius * 0.28, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF({centre + QPointF(-radius * 0.45, 0),
                              centre + QPointF(-radius * 0.1, radius * 0.38),
                              centre + QPointF(radius * 0.5, -radius * 0.38)}));
    p.restore();
}

}  // namespace art
