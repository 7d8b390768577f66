// The typist of the posture and finger pictures, movies and panoramas: a child at a desk drawn
// from simple rounded shapes in the program's colours. The side view is posed by a handful of
// joints, so one drawing serves the slouched and the well-seated typist, every step between
// them and any close-up of it; the back, front and top views and the hands over the keyboard
// complete the set. Everything draws with QPainter in the painter's coordinates, so a caller
// scales or crops with the painter's transform. Plain Qt Gui: the program draws its pictures
// with it when they are first shown, the build draws the movies and panoramas with it.
#pragma once

#include <QColor>
#include <QPointF>
#include <QRectF>

class QPainter;

namespace art {

// The program's palette.
namespace colours {
inline const QColor kWallTop(0xEE, 0xF3, 0xF8);
inline const QColor kWallBottom(0xD6, 0xE2, 0xEE);
inline const QColor kFloor(0xD4, 0xBD, 0x9C);
inline const QColor kFloorLine(0xC2, 0xA8, 0x86);
inline const QColor kInk(0x24, 0x47, 0x6B);
inline const QColor kFrame(0x8D, 0xA2, 0xB8);
inline const QColor kPanel(0xFB, 0xFC, 0xFE);
inline const QColor kKeyShade(0xC9, 0xD3, 0xDF);
inline const QColor kBlue(0x3B, 0x82, 0xC4);
inline const QColor kTeal(0x2B, 0xA5, 0x8F);
inline const QColor kAmber(0xE9, 0xA2, 0x3B);
inline const QColor kCoral(0xE0, 0x65, 0x5A);
inline const QColor kViolet(0x8A, 0x6B, 0xC9);
inline const QColor kGreen(0x3F, 0xA3, 0x4D);
inline const QColor kSkin(0xF1, 0xC2, 0x9C);
inline const QColor kSkinShade(0xDB, 0xA4, 0x7E);
inline const QColor kHair(0x6B, 0x44, 0x2A);
inline const QColor kShirt(0x2B, 0xA5, 0x8F);
inline const QColor kShirtShade(0x1F, 0x84, 0x72);
inline const QColor kTrousers(0x3A, 0x55, 0x8C);
inline const QColor kTrousersShade(0x2C, 0x43, 0x70);
inline const QColor kShoe(0x4A, 0x3B, 0x36);
inline const QColor kWood(0xD0, 0x9C, 0x63);
inline const QColor kWoodShade(0xA9, 0x78, 0x46);
inline const QColor kChair(0xE9, 0x8A, 0x3B);
inline const QColor kChairShade(0xC2, 0x6C, 0x27);
inline const QColor kMetal(0x7D, 0x8C, 0x9C);
inline const QColor kScreen(0xBF, 0xDD, 0xF4);
}  // namespace colours

// The joints of the side view, in the coordinates of the 320 x 240 scene (the typist faces
// right, the desk stands at the right).
struct SidePose {
    QPointF hip;
    QPointF waist;  // the middle of the back: a slouch pushes it back and rounds the back
    QPointF shoulder;
    QPointF head;     // the head's centre
    double headTurn;  // degrees: positive drops the chin
    QPointF elbow;
    QPointF wrist;
    QPointF knuckle;  // where the back of the hand meets the fingers
    QPointF fingertip;
    QPointF knee;
    QPointF heel;
    QPointF toe;
    double smile;  // 1 a smile, 0 a flat mouth
};

// The well-seated typist: upright, leaning slightly forward, head up, shoulders low, elbows
// at the sides, wrists level above the keys, knees square and feet flat.
SidePose GoodSidePose();
// The poorly seated one: hips slid forward, the back rounded, head and shoulders hunched
// forward, elbows out, wrists bent on the desk's edge, legs stretched and feet on the heels.
SidePose PoorSidePose();
// The pose amount of the way from a to b (0 gives a, 1 gives b).
SidePose BlendPoses(const SidePose& a, const SidePose& b, double amount);

// The room: wall and floor across the rectangle, the floor from floorTop down.
void DrawRoom(QPainter& painter, const QRectF& area, double floorTop);
// The whole side scene at 320 x 240: the room, the chair, the desk with its keyboard and
// screen, and the typist in the pose.
void DrawSideScene(QPainter& painter, const SidePose& pose);
// The side scene's furniture and typist without the room (for panoramas with walls of their
// own).
void DrawSideFigure(QPainter& painter, const SidePose& pose);

// The typist seen from behind at the desk, shoulders relaxed, in a 320 x 240 frame (no room).
void DrawBackFigure(QPainter& painter);
// The typist seen from the front over the desk, elbows at the sides, in a 320 x 240 frame (no
// room).
void DrawFrontFigure(QPainter& painter);
// Seen from above and behind: the keyboard at the top, the hands on its home row, and the
// typist's head and shoulders centred in front of the G and H keys, in a 320 x 240 frame.
void DrawTopFigure(QPainter& painter);

// One finger of the hands drawn over the keyboard: how far it reaches to the row above
// (positive) or below (negative) and sideways (positive to the right), in keys, and how far its
// key is pressed (0 to 1).
struct FingerMove {
    double reach = 0;
    double side = 0;
    double press = 0;
};
// The fingers from the left little finger to the right little finger, then the left and the
// right thumb.
inline constexpr int kFingerCount = 10;
// Two hands seen from above on the home row of a keyboard as wide as the rectangle; the
// keyboard's rows take the rectangle's height. The forearms leave the keyboard downwards; where
// they end (the elbows, left then right) goes to elbows when given.
void DrawHandsOnKeys(QPainter& painter, const QRectF& area,
                     const FingerMove (&fingers)[kFingerCount], QPointF* elbows = nullptr);

// A round green check mark.
void DrawTick(QPainter& painter, QPointF centre, double radius);

}  // namespace art
