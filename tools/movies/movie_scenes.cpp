/*
 * Draws movie scenes as pure functions of time and finds a scene by name. Each draw function
 * paints a complete frame for its t, background first, and keeps nothing between calls, so frames
 * can be made in any order. Movement comes from Ease, which turns t into an amount from 0 to 1
 * that drives opacity, offsets and colour mixes. Three scenes are drawn here, the others by
 * functions from posture_scenes.h; the table near the end joins names, lengths and functions.
 */
#include "tools/movies/movie_scenes.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "tools/movies/posture_scenes.h"

namespace tools {

namespace {

constexpr double kPi = 3.14159265358979323846;

// The program's palette: a soft blue-grey desktop, light panels, bright calm accents.
const QColor kDeskTop(0xE3, 0xEA, 0xF1);
const QColor kDeskBottom(0xC9, 0xD5, 0xE2);
const QColor kPanel(0xFB, 0xFC, 0xFE);
const QColor kPanelPressed(0xE1, 0xE8, 0xF0);
const QColor kFrame(0x8D, 0xA2, 0xB8);
const QColor kShadow(0xA9, 0xB9, 0xCA);
const QColor kInk(0x24, 0x47, 0x6B);
const QColor kBlue(0x3B, 0x82, 0xC4);
const QColor kTeal(0x2B, 0xA5, 0x8F);
const QColor kAmber(0xE9, 0xA2, 0x3B);
const QColor kCoral(0xE0, 0x65, 0x5A);
const QColor kViolet(0x8A, 0x6B, 0xC9);
const QColor kGreen(0x3F, 0xA3, 0x4D);

// 0 before start, 1 after start + length, smoothly in between.
double Ease(double t, double start, double length) {
    // The cubic is flat at both ends, so movements start and stop gently. Ease(2.1, 2.0, 0.4) has
    // x = 0.25 and gives about 0.16. The length must be above 0, as it is the divisor.
    const double x = std::clamp((t - start) / length, 0.0, 1.0);
    return x * x * (3 - 2 * x);
}

// Amount 0 gives a and 1 gives b; outside that range a channel could leave 0 to 255. The alpha of
// both colours is dropped, so the result is opaque.
QColor Mix(const QColor& a, const QColor& b, double amount) {
    const auto mix = [amount](int x, int y) { return int(std::lround(x + (y - x) * amount)); };
    return QColor(mix(a.red(), b.red()), mix(a.green(), b.green()), mix(a.blue(), b.blue()));
}

QFont Sans(int pixels, bool bold) {
    QFont font("Liberation Sans");
    // A pixel size, unlike a point size, does not depend on the screen resolution and scales with
    // the painter like the shapes.
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

void Desktop(QPainter& p) {
    QLinearGradient gradient(0, 0, 0, kMovieSize.height());
    gradient.setColorAt(0, kDeskTop);
    gradient.setColorAt(1, kDeskBottom);
    // Covers the whole logical picture, so it has to come before anything else in a frame.
    p.fillRect(QRect(QPoint(0, 0), kMovieSize), gradient);
}

void Caption(QPainter& p, const QString& text, double opacity) {
    p.save();
    // setOpacity replaces the painter's opacity instead of multiplying it, so a caller that is
    // fading must pass its own amount here.
    p.setOpacity(opacity);
    p.setFont(Sans(18, true));
    p.setPen(kInk);
    p.drawText(QRectF(0, 14, kMovieSize.width(), 28), Qt::AlignCenter, text);
    p.restore();
}

// A key cap; a pressed key sits 2 px lower on a darker face, without its shadow.
void Key(QPainter& p, const QRectF& rect, const QString& label, bool pressed,
         const QColor& face = kPanel, double opacity = 1.0) {
    p.save();
    p.setOpacity(opacity);
    if (!pressed) {
        p.setPen(Qt::NoPen);
        p.setBrush(kShadow);
        p.drawRoundedRect(rect.translated(0, 2), 5, 5);
    }
    // The pressed cap takes the exact place its shadow had, which makes the key look pushed down.
    const QRectF cap = pressed ? rect.translated(0, 2) : rect;
    p.setPen(QPen(kFrame, 1));
    p.setBrush(pressed ? Mix(face, kPanelPressed, 0.6) : face);
    p.drawRoundedRect(cap, 5, 5);
    p.setPen(kInk);
    p.setFont(Sans(int(rect.height() * 0.5), true));
    p.drawText(cap, Qt::AlignCenter, label);
    p.restore();
}

// The title typed key by key, then the name set below.
void DrawLogo(QPainter& p, double t) {
    Desktop(p);
    const QString name = "DRAVIMOX";
    const QColor accents[] = {kBlue, kTeal, kAmber, kCoral, kViolet};
    const double size = 30, gap = 5;
    // Centres the row: 8 letters of 30 and 7 gaps of 5 make 275, which leaves 22.5 on each side.
    const double left = (kMovieSize.width() - (name.size() * size + (name.size() - 1) * gap)) / 2;
    for (int i = 0; i < name.size(); ++i) {
        // Letters start 0.16 seconds apart, the last at 1.27, so all are in place before the title
        // starts at 1.55.
        const double appear = 0.15 + 0.16 * i;
        const double shown = Ease(t, appear, 0.12);
        if (shown <= 0) continue;
        // The press lasts 0.14 seconds, less than the step between letters, so two keys are never
        // down together.
        const bool pressed = t >= appear && t < appear + 0.14;
        // The accent starts at 35 percent and fades to the plain panel between 0.2 and 0.8 seconds
        // after the letter appears. With five accents the sixth letter starts again at blue.
        const QColor face = Mix(kPanel, accents[i % 5], 0.35 * (1 - Ease(t, appear + 0.2, 0.6)));
        const QRectF rect(left + i * (size + gap), 64 + (1 - shown) * 8, size, size);
        Key(p, rect, name.mid(i, 1), pressed, face, shown);
    }

    const double title = Ease(t, 1.55, 0.5);
    p.save();
    p.setOpacity(title);
    p.setFont(Sans(46, true));
    p.setPen(kInk);
    p.drawText(QRectF(0, 118 + (1 - title) * 12, kMovieSize.width(), 60), Qt::AlignCenter,
               "Dravimox");
    p.restore();

    const double bar = Ease(t, 2.1, 0.6);
    if (bar > 0) {
        const double width = 150 * bar;
        p.setPen(Qt::NoPen);
        p.setBrush(kBlue);
        // The width grows while the centre stays fixed, so the bar spreads to both sides.
        p.drawRoundedRect(QRectF((kMovieSize.width() - width) / 2, 184, width, 5), 2.5, 2.5);
    }
}

// The keyboard's three letter rows and the space bar, with the fingers coming to rest on
// the home row one after another, then the thumbs on the space bar.
void DrawFingers(QPainter& p, double t) {
    Desktop(p);
    Caption(p, "Home row", Ease(t, 0, 0.4));

    // The top row is 10 * 26 + 9 * 3 = 287 wide, so a left edge of 16.5 centres it in 320. The
    // lowest row, shifted by 14, ends at 317.5 and still fits.
    const double size = 26, gap = 3, left = 16.5;
    const char* rows[] = {"QWERTYUIOP", "ASDFGHJKL;", "ZXCVBNM,./"};
    const double rowTop[] = {80, 110, 140};
    const double rowShift[] = {0, 6, 14};

    struct Finger {
        int key;  // on the home row
        QColor colour;
    };
    // The position in this array is also the landing order, so reordering the entries changes the
    // animation.
    const Finger fingers[] = {
        {0, kViolet}, {1, kBlue}, {2, kTeal}, {3, kAmber},   // left little finger to index
        {6, kAmber},  {7, kTeal}, {8, kBlue}, {9, kViolet},  // right index to little finger
    };
    // The first finger lands at 0.4 seconds and the eighth at 2.5; the thumbs follow at 3.05.
    const auto landing = [](int order) { return 0.4 + 0.3 * order; };

    for (int row = 0; row < 3; ++row) {
        for (int k = 0; k < 10; ++k) {
            const QRectF rect(left + rowShift[row] + k * (size + gap), rowTop[row], size, size);
            QColor face = kPanel;
            double opacity = row == 1 ? 1.0 : 0.55;
            for (int f = 0; f < 8; ++f) {
                // G and H, keys 4 and 5, match no finger and keep the plain face.
                if (row == 1 && fingers[f].key == k) {
                    face = Mix(kPanel, fingers[f].colour, 0.45 * Ease(t, landing(f) + 0.25, 0.2));
                }
            }
            Key(p, rect, QString(QChar(rows[row][k])), false, face, opacity);
            if (row == 1 && (k == 3 || k == 6)) {  // the bumps of F and J
                p.setPen(QPen(kInk, 2, Qt::SolidLine, Qt::RoundCap));
                p.drawLine(QPointF(rect.center().x() - 4, rect.bottom() - 4),
                           QPointF(rect.center().x() + 4, rect.bottom() - 4));
            }
        }
    }
    const QRectF space(95, 172, 150, 24);
    Key(p, space, "", false, Mix(kPanel, kCoral, 0.45 * Ease(t, 3.05, 0.2)));

    const auto fingertip = [&](QPointF rest, const QColor& colour, double land) {
        // land is the moment of arrival: the fall fills the 0.3 seconds before it, from 90 px
        // above the resting point. Before that nothing is drawn.
        const double down = Ease(t, land - 0.3, 0.3);
        if (down <= 0) return;
        const QPointF at(rest.x(), rest.y() - (1 - down) * 90);
        p.setPen(QPen(colour.darker(125), 1.5));
        // The partly transparent fill lets the key show through the fingertip.
        p.setBrush(QColor(colour.red(), colour.green(), colour.blue(), 170));
        p.drawEllipse(at, 9, 12);
    };
    // The fingertips come after all the keys, so that no key is painted over them.
    for (int f = 0; f < 8; ++f) {
        const double x = left + rowShift[1] + fingers[f].key * (size + gap) + size / 2;
        fingertip(QPointF(x, rowTop[1] + 4), fingers[f].colour, landing(f));
    }
    fingertip(QPointF(space.center().x() - 28, space.top() + 4), kCoral, 3.05);
    fingertip(QPointF(space.center().x() + 28, space.top() + 4), kCoral, 3.05);
}

// The five activities of the main menu, each a tile with its own picture.
void ActivityIcon(QPainter& p, int activity, const QRectF& area) {
    const QPointF c = area.center();
    p.save();
    p.setPen(Qt::NoPen);
    switch (activity) {
        case 0:  // Posture: someone sitting up straight
            p.setBrush(kBlue);
            p.drawEllipse(c + QPointF(0, -9), 6, 6);
            p.drawRoundedRect(QRectF(c.x() - 5, c.y() - 2, 10, 14), 3, 3);
            break;
        case 1:  // Fingers: four fingertips
            p.setBrush(kTeal);
            for (int i = 0; i < 4; ++i) {
                // The two middle bars are 4 px taller; subtracting the height from a common bottom
                // edge makes them grow upward.
                const double height = 14 + (i == 1 || i == 2 ? 4 : 0);
                p.drawRoundedRect(QRectF(c.x() - 11 + i * 6, c.y() + 8 - height, 4.5, height), 2,
                                  2);
            }
            break;
        case 2:  // Lessons: steps that climb
            p.setBrush(kAmber);
            for (int i = 0; i < 3; ++i) {
                // The steps are 6, 12 and 18 high and share their bottom edge at 6 below the
                // centre.
                p.drawRoundedRect(
                    QRectF(c.x() - 11 + i * 8, c.y() + 6 - 6 * (i + 1), 6, 6 * (i + 1)), 1.5, 1.5);
            }
            break;
        case 3:  // Skill Check: a gauge
            p.setPen(QPen(kCoral, 4, Qt::SolidLine, Qt::RoundCap));
            p.setBrush(Qt::NoBrush);
            // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock, so
            // this is the upper half circle.
            p.drawArc(QRectF(c.x() - 11, c.y() - 9, 22, 22), 0, 180 * 16);
            p.setPen(QPen(kInk, 2.5, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(c + QPointF(0, 2), c + QPointF(6, -6));
            break;
        default:  // Riziza Duvov: lines of text over a time bar
            p.setBrush(kViolet);
            for (int i = 0; i < 3; ++i)
                p.drawRoundedRect(QRectF(c.x() - 12, c.y() - 10 + 5 * i, 22 - 3 * i, 3), 1.5, 1.5);
            // The grey track goes first and the green part over it, 15 of 24 px, so the bar looks
            // partly filled.
            p.setBrush(kShadow);
            p.drawRoundedRect(QRectF(c.x() - 12, c.y() + 6, 24, 4), 2, 2);
            p.setBrush(kGreen);
            p.drawRoundedRect(QRectF(c.x() - 12, c.y() + 6, 15, 4), 2, 2);
            break;
    }
    p.restore();
}

// The introduction: a welcome, the five activities one after another, and the fingers coming
// to rest on the home row, ready to start.
void DrawGeneral(QPainter& p, double t) {
    Desktop(p);
    // A rise times a fall: the welcome fades in from 0.1 to 0.7 seconds, holds, and fades out from
    // 2.0 to 2.4.
    const double welcome = Ease(t, 0.1, 0.6) * (1 - Ease(t, 2.0, 0.4));
    if (welcome > 0) {
        // Half a sine wave makes one hop of 10 px, highest at 0.8 seconds. The clamp keeps the key
        // at rest before 0.3 and after 1.3.
        Key(p, QRectF(140, 58 - 10 * std::sin(std::clamp(t - 0.3, 0.0, 1.0) * kPi), 40, 40), "D",
            false, Mix(kPanel, kBlue, 0.25), welcome);
        p.save();
        p.setOpacity(welcome);
        p.setFont(Sans(24, true));
        p.setPen(kInk);
        p.drawText(QRectF(0, 120, kMovieSize.width(), 34), Qt::AlignCenter, "Welcome to Dravimox");
        p.setFont(Sans(14, false));
        p.drawText(QRectF(0, 156, kMovieSize.width(), 24), Qt::AlignCenter,
                   "Learn to type with all ten fingers");
        p.restore();
    }

    const char* names[] = {"Posture", "Fingers", "Lessons", "Skill Check", "Riziza Duvov"};
    const char* what[] = {"Sit well", "Find the home row", "Learn new keys a few at a time",
                          "See how fast and careful you are", "Take a typing test or type freely"};
    const double start = 2.3, each = 1.1;
    // The tiles fade out from 8.1 to 8.5 seconds, while the closing part already fades in from
    // 8.3, so the two overlap briefly.
    const double tiles = Ease(t, start, 0.3) * (1 - Ease(t, start + 5 * each + 0.3, 0.4));
    if (tiles > 0) {
        p.save();
        p.setOpacity(tiles);
        Caption(p, "Five activities", tiles);
        // The newest tile is the highlighted one: at 4.6 seconds 2.3 / 1.1 is cut to 2, the third
        // tile. The clamp keeps the last one current once its 1.1 seconds are over.
        const int shown = std::clamp(int((t - start) / each), 0, 4);
        for (int i = 0; i < 5; ++i) {
            const double appear = Ease(t, start + i * each, 0.3);
            if (appear <= 0) continue;
            const QRectF tile(14 + i * 60, 70 + (1 - appear) * 10, 52, 62);
            const bool current = i == shown;
            p.setPen(QPen(current ? kBlue : kFrame, current ? 2.5 : 1));
            p.setBrush(current ? Mix(kPanel, kBlue, 0.12) : kPanel);
            // The product is needed because this call discards the group's opacity set above. The
            // icon and the name below inherit it.
            p.setOpacity(tiles * appear);
            p.drawRoundedRect(tile, 7, 7);
            ActivityIcon(p, i, QRectF(tile.left(), tile.top() + 4, tile.width(), 36));
            p.setPen(kInk);
            p.setFont(Sans(8, true));
            p.drawText(QRectF(tile.left() - 4, tile.bottom() - 20, tile.width() + 8, 16),
                       Qt::AlignCenter, names[i]);
        }
        // The start time moves with the current tile, so each description fades in anew, 0.15
        // seconds after its tile starts.
        p.setOpacity(tiles * Ease(t, start + shown * each + 0.15, 0.25));
        p.setPen(kInk);
        p.setFont(Sans(15, false));
        p.drawText(QRectF(0, 150, kMovieSize.width(), 30), Qt::AlignCenter, what[shown]);
        p.restore();
    }

    const double ready = Ease(t, start + 5 * each + 0.5, 0.5);
    if (ready > 0) {
        p.save();
        p.setOpacity(ready);
        Caption(p, "Ready? Let's start!", ready);
        const char* home = "ASDFJKL;";
        const QColor colours[] = {kViolet, kBlue, kTeal, kAmber, kAmber, kTeal, kBlue, kViolet};
        const double size = 28, gap = 4;
        // Eight keys of 28, seven gaps of 4 and the extra 20 between the hands make 272, so the
        // row starts at 24.
        const double left = (kMovieSize.width() - (8 * size + 7 * gap + 20)) / 2;
        for (int i = 0; i < 8; ++i) {
            const double x = left + i * (size + gap) + (i >= 4 ? 20 : 0);
            // The fingers land from 8.6 to 9.44 seconds, and the last tint is complete at 9.84,
            // before the scene ends at 10.5.
            const double land = start + 5 * each + 0.8 + 0.12 * i;
            const QColor face = Mix(kPanel, colours[i], 0.45 * Ease(t, land + 0.2, 0.2));
            Key(p, QRectF(x, 110, size, size), QString(QChar(home[i])), false, face, ready);
            const double down = Ease(t, land - 0.25, 0.25);
            if (down <= 0) continue;
            p.setPen(QPen(colours[i].darker(125), 1.5));
            p.setBrush(QColor(colours[i].red(), colours[i].green(), colours[i].blue(), 170));
            p.drawEllipse(QPointF(x + size / 2, 104 - (1 - down) * 60), 9, 12);
        }
        p.restore();
    }
}

// The length sets how many frames are made, so it must outlast the last movement of its draw
// function: the logo's bar is complete at 2.7 of 3.4 seconds.
const Scene kScenes[] = {
    {"Logo", 3.4, DrawLogo},
    {"FingersI", 4.4, DrawFingers},
    {"FingersL", 8.6, DrawTypistAtWork},
    {"PostVRSm", 6.0, DrawPostureTurn},
    {"PostureI", 10.0, DrawPostureIntroduction},
    {"General", 10.5, DrawGeneral},
};

}  // namespace

// The match is exact, including letter case, and name must not be null. The result points into the
// constant table, so it stays valid and the caller never frees it.
const Scene* FindScene(const char* name) {
    for (const Scene& scene : kScenes) {
        if (std::strcmp(scene.name, name) == 0) return &scene;
    }
    return nullptr;
}

}  // namespace tools
