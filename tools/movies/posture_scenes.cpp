/*
 * Paints single frames of three movies, each frame worked out from the time t alone, so frames can
 * be drawn in any order. Almost all the timing goes through Ramp: one ramp fades or moves
 * something in, and one minus a later ramp takes it out again. The introduction lays its notes and
 * ticks over the side view of the typist. The typing scene turns the clock into a letter, the
 * letter into a finger's stroke and the stroke into the hands' picture. The turn slides a window
 * along the panorama picture, the one thing kept between frames.
 */
#include "tools/movies/posture_scenes.h"

#include <QFont>
#include <QPainter>
#include <QString>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "resources/art/typist_art.h"
#include "tools/movies/movie_scenes.h"
#include "tools/movies/posture_panorama.h"

namespace tools {

namespace {

using namespace art::colours;

// 0 before start, 1 after start + length, smoothly in between.
double Ramp(double t, double start, double length) {
    // The clamp holds the result at 0 or 1 outside the span, and the cubic has no slope at either
    // end, so movements start and stop gently: a quarter of the way gives 0.156, halfway 0.5. The
    // length must be above 0.
    const double x = std::clamp((t - start) / length, 0.0, 1.0);
    return x * x * (3 - 2 * x);
}

QFont Font(int pixels, bool bold) {
    QFont font("Liberation Sans");
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// A white rounded note with the text, centred on the point.
void Note(QPainter& p, QPointF centre, const QString& text, int pixels, double opacity) {
    // Callers pass products of ramps without testing them, so a note outside its time ends here.
    if (opacity <= 0) return;
    p.save();
    p.setOpacity(opacity);
    p.setFont(Font(pixels, true));
    // The metrics are those of the painter's current font, so the font has to be set before
    // measuring. At 15 pixels the box is the text's width plus 18, and 25.5 high.
    const double width = p.fontMetrics().horizontalAdvance(text) + pixels * 1.2;
    const QRectF box(centre.x() - width / 2, centre.y() - pixels * 0.85, width, pixels * 1.7);
    p.setPen(QPen(kFrame, 1));
    p.setBrush(QColor(255, 255, 255, 235));
    p.drawRoundedRect(box, box.height() / 2, box.height() / 2);
    p.setPen(kInk);
    p.drawText(box, Qt::AlignCenter, text);
    p.restore();
}

}  // namespace

void DrawPostureIntroduction(QPainter& p, double t) {
    const double upright = Ramp(t, 1.6, 1.6);
    art::DrawSideScene(p, art::BlendPoses(art::PoorSidePose(), art::GoodSidePose(), upright));
    // Both notes share one place, so their times must not overlap: the first fades out from 1.5 to
    // 1.8, and the second starts at 1.8 and is gone by 3.6, when the marks begin.
    Note(p, QPointF(160, 16), "Is this a good way to sit?", 15,
         Ramp(t, 0.2, 0.4) * (1 - Ramp(t, 1.5, 0.3)));
    Note(p, QPointF(160, 16), "Sit up straight!", 15, Ramp(t, 1.8, 0.3) * (1 - Ramp(t, 3.3, 0.3)));

    struct Mark {
        QPointF tick;
        QPointF note;
        const char* text;
    };
    const Mark marks[] = {
        {{122, 30}, {160, 16}, "Head up"},
        {{62, 62}, {160, 16}, "Shoulders relaxed"},
        {{86, 132}, {160, 16}, "Elbows close to your body"},
        {{150, 94}, {160, 16}, "Wrists flat"},
        {{140, 156}, {160, 16}, "Knees square"},
        {{196, 196}, {160, 16}, "Feet flat on the floor"},
    };
    // Mark i starts at 3.6 + 0.9 * i, so the sixth comes at 8.1. The closing note multiplies by a
    // literal 6, which has to follow the number of marks.
    const double first = 3.6, each = 0.9;
    for (size_t i = 0; i < std::size(marks); ++i) {
        const double start = first + each * i;
        const double shown = Ramp(t, start, 0.25);
        if (shown <= 0) continue;
        p.save();
        // The tick uses only the fade in, so ticks gather on the picture while the notes replace
        // one another.
        p.setOpacity(shown);
        art::DrawTick(p, marks[i].tick, 8);
        p.restore();
        // A note is gone just as the next mark starts; the last one stays longer, fading from 9.9
        // to 10.1 while the closing note comes in from 10.0.
        const double last = i + 1 == std::size(marks) ? 2.0 : each;
        Note(p, marks[i].note, marks[i].text, 15, shown * (1 - Ramp(t, start + last - 0.2, 0.2)));
    }
    Note(p, QPointF(160, 16), "That's good posture!", 16, Ramp(t, first + each * 6 + 1.0, 0.4));
}

namespace {

// Which finger types a character, and how far it reaches: rows up (+) or down (-), keys
// right (+) or left (-).
struct Stroke {
    int finger;  // 0 left little to 7 right little, 9 right thumb; -1 none
    double reach;
    double side;
};

Stroke StrokeOf(char c) {
    static const char* kRows[] = {"qwertyuiop", "asdfghjkl;", "zxcvbnm,./"};
    // The index fingers serve two columns each, so the home column tells which way they lean. For
    // 't', row 0 and column 4 give finger 3 with home column 3: one row up, one key right. For
    // 'n', row 2 and column 5 give finger 4 with home column 6: one row down, one key left.
    static constexpr int kFingerOfColumn[] = {0, 1, 2, 3, 3, 4, 4, 5, 6, 7};
    static constexpr int kHomeColumn[] = {0, 1, 2, 3, 6, 7, 8, 9};
    if (c == ' ') return {9, 0, 0};
    for (int row = 0; row < 3; ++row) {
        const char* at = std::strchr(kRows[row], c);
        if (!at) continue;
        const int column = int(at - kRows[row]);
        const int finger = kFingerOfColumn[column];
        return {finger, double(1 - row), double(column - kHomeColumn[finger])};
    }
    return {-1, 0, 0};
}

constexpr const char* kTypedText = "the quick brown fox jumps over the lazy dog";
constexpr double kTypingStart = 0.8;
constexpr double kStrokeSeconds = 0.17;

}  // namespace

void DrawTypistAtWork(QPainter& p, double t) {
    p.fillRect(QRectF(0, 0, 320, 240), kWood);
    p.setPen(QPen(kWoodShade, 1));
    for (double y = 10; y < 240; y += 24) p.drawLine(QPointF(0, y), QPointF(320, y + 5));

    const int length = int(std::strlen(kTypedText));
    const double clock = (t - kTypingStart) / kStrokeSeconds;
    // A letter appears as its stroke begins: at t = 1.2 the clock is about 2.35, so three letters
    // show and the finger for the third is moving. Before the start the clamp gives 0.
    const int typed = std::clamp(int(std::floor(clock)) + 1, 0, length);
    art::FingerMove fingers[art::kFingerCount] = {};
    if (clock >= 0 && clock < length) {
        const int index = int(std::floor(clock));
        const double u = clock - index;
        const Stroke stroke = StrokeOf(kTypedText[index]);
        if (stroke.finger >= 0) {
            // Out to the key and back within one stroke; the key goes down only briefly.
            const double out = u < 0.35 ? Ramp(u, 0, 0.35) : 1 - Ramp(u, 0.6, 0.4);
            // The finger arrives at 0.35 of the stroke, stays until 0.6 and is home at 1, so the
            // next stroke starts from rest. All other fingers keep their zero move.
            fingers[stroke.finger].reach = stroke.reach * out;
            fingers[stroke.finger].side = stroke.side * out;
            fingers[stroke.finger].press = u > 0.3 && u < 0.6 ? 1 : 0;
        }
    }
    art::DrawHandsOnKeys(p, QRectF(14, 72, 292, 118), fingers);

    // The words appear on a strip of paper above the keyboard.
    const QRectF paper(14, 12, 292, 44);
    p.setPen(QPen(kFrame, 1));
    p.setBrush(kPanel);
    p.drawRoundedRect(paper, 6, 6);
    p.setFont(Font(15, false));
    p.setPen(kInk);
    const QString text = QString::fromLatin1(kTypedText, typed);
    // The cursor is steady while typing and blinks after it, on for 0.35 of every 0.6 seconds.
    const bool cursor = std::fmod(t, 0.6) < 0.35 || typed < length;
    p.drawText(paper.adjusted(10, 0, -10, 0), Qt::AlignVCenter | Qt::AlignLeft,
               text + (cursor ? "|" : ""));
}

void DrawPostureTurn(QPainter& p, double t) {
    // The picture does not depend on t, so it is drawn on the first call and reused.
    static const QImage node = DrawPanoramaNode(kNodeWhole);
    // The view's box at the movie's size, turning once round in the movie's length.
    const double scale = double(kMovieSize.height()) / node.height();
    const double seconds = 6.0;
    // The view starts a fifth of the way round, at pixel 288 of 1440, and is back there after six
    // seconds.
    const double centre = node.width() * std::fmod(t / seconds + 0.2, 1.0);
    const double left = centre - kMovieSize.width() / scale / 2;
    p.save();
    p.scale(scale, scale);
    // Near either end the window reaches past the picture, so a copy on each side fills the gap
    // and hides the seam.
    for (double shift : {-double(node.width()), 0.0, double(node.width())})
        p.drawImage(QPointF(shift - left, 0), node);
    p.restore();
}

}  // namespace tools
