// One row of a screen's layout table, and the kinds of element a row builds. Each screen keeps
// its tables in pairs with the same rows: one for a 640 x 480 display, one for larger ones.
#pragma once

#include <QColor>
#include <QRect>
#include <cstddef>
#include <span>

namespace shell {

enum ElementKind : int {
    kKindSimpleButton = 1,       // CSimpleButton
    kKindBitmapButton = 2,       // CBitmapTextButton
    kKindSpeakText = 3,          // CSpeakText
    kKindImageButton = 4,        // CBitmapTextButton in its own list (title pictures)
    kKindPictButton = 5,         // CPictTextButton
    kKindContainer = 6,          // CTalkPanel
    kKindMovieButton = 7,        // CTalkBitmapTextButton
    kKindSpeakBitmapButton = 8,  // CSpeakBitmapButton
    kKindNothing = 9,
    kKindListBox = 10,     // CTalkListBox
    kKindMovie = 11,       // movie element
    kKindPanorama = 12,    // panorama element
    kKindSlideBar = 13,    // CSlideBar
    kKindTalkButton = 14,  // CTalkButton (invisible hot spot)
    kKindMenuItem = 15,    // CMenuItem
    kKindLessonText = 16,  // lesson line
    kKindWordText = 17,    // word line
};

struct ScreenItem {
    int left;
    int top;
    int right;
    int bottom;
    int origin;        // 1: the element becomes the parent and origin of the rows after it
    int kind;          // ElementKind
    int valueA;        // caption or display string, bitmap or picture, movie file string
    int tipId;         // tip (and spoken) string; kind 12: the starting pan angle (-1 none)
    int valueB;        // spoken, caption or panel text string
    int controlId;     // the key of every look-up
    const char* text;  // kind 7: movie file name; kind 8: the kept text
    int hidden;        // 1: created hidden
    int param1;
    int param2;
    const char* bitmapName;  // used by the bitmap kinds when valueA is 0

    QRect Rect() const { return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)); }
};

// A colour as the tables write it: red in the low byte, then green, then blue.
constexpr int Rgb(int red, int green, int blue) { return red | (green << 8) | (blue << 16); }
inline QColor ColourOf(int value) {
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

using ScreenTable = std::span<const ScreenItem>;

// The table for the display size: the large one when the display is wider than 640 and taller
// than 480. Both tables must have the same rows.
template <std::size_t N>
ScreenTable LayoutFor(const ScreenItem (&small)[N], const ScreenItem (&large)[N], bool isLarge) {
    return isLarge ? ScreenTable(large) : ScreenTable(small);
}

}  // namespace shell
