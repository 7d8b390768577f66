// The keyboard panel's tables: where each key lies on the keyboard picture, which finger of
// which hand types it, where a hand's picture goes over it and pressing it, and the home
// letters drawn on the fingers at rest. Plain data, shared by the panel and its art.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "shell/keyboard/gr_item.h"

namespace shell::keyboard {

// One row of the key geometry table.
struct KeyGeometry {
    int left, top, right, bottom;  // key rectangle on the keyboard picture (exclusive edges)
    int finger;                    // 1 little, 2 ring, 3 middle, 4 index, 0 thumb
    int hand;                      // 0 left, 1 right
    int kind;                      // 0 plain key, 1 shaped key drawn from pictures (Enter)
    int homePose;                  // 52 or 54 for a home key, else 0
    int overX, overY;              // hand picture position while the hand is over the key
    int pressX, pressY;            // hand picture position while the hand presses it
    int pose;                      // pose of the hand typing the key (0: none)
    int pictureId;                 // first picture of a shaped key, else 0

    GrRect Rect() const { return {left, top, right, bottom}; }
};

inline constexpr int kFingerThumb = 0;
inline constexpr int kFingerLittle = 1;
inline constexpr int kFingerRing = 2;
inline constexpr int kFingerMiddle = 3;
inline constexpr int kFingerIndex = 4;
inline constexpr int kHandLeft = 0;
inline constexpr int kHandRight = 1;

// Hand poses: pose P is picture P with mask P + 1; the hand pressing is P + 2 (mask P + 3).
inline constexpr int kPoseLeftRest = 52;
inline constexpr int kPoseRightRest = 54;
inline constexpr int kPoseSpace = 56;
inline constexpr int kPoseEnter = 60;
inline constexpr int kPoseFirstLetter = 64;  // letter n (A = 0): 64 + 4n
inline constexpr int kPoseFirstDigit = 168;  // digit d: 168 + 4d
inline constexpr int kPoseSemicolon = 208;
inline constexpr int kPosePeriod = 212;
inline constexpr int kPoseComma = 216;
inline constexpr int kPoseHyphen = 220;
inline constexpr int kPoseLeftShift = 224;
inline constexpr int kPoseRightShift = 228;
inline constexpr int kPressedPose = 2;  // added to a pose for the hand pressing

// Rows of the table. 0 to 41 follow kKeyIndex; the rest are reached by no character.
inline constexpr int kRowSpace = 40;
inline constexpr int kRowEnter = 41;
inline constexpr int kRowLeftShift = 42;
inline constexpr int kRowRightShift = 43;
inline constexpr int kRowLeftRest = 44;
inline constexpr int kRowRightRest = 45;
inline constexpr int kKeyRowCount = 52;

// The characters of rows 0 to 41; the pilcrow (0xB6) stands for Enter.
inline constexpr std::string_view kKeyIndex = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789;.,- \xB6";
inline constexpr char kEnterMark = '\xB6';
inline constexpr char kPoundSign = '\xA3';

// clang-format off
inline constexpr std::array<KeyGeometry, kKeyRowCount> kKeyGeometry{{
    //  left top right bottom  finger hand kind home  over      press    pose pict
    {  76,  87, 119, 131,   1, 0, 0, 52,   29,  86,  34,  86,   64,   0},  // A
    { 263, 131, 305, 175,   4, 0, 0,  0,   54,  93,  54,  93,   68,   0},  // B
    { 180, 131, 222, 175,   3, 0, 0,  0,   39,  96,  39,  96,   72,   0},  // C
    { 159,  87, 202, 131,   3, 0, 0, 52,   32,  90,  32,  90,   76,   0},  // D
    { 149,  44, 191,  88,   3, 0, 0,  0,   28,  50,  28,  54,   80,   0},  // E
    { 201,  87, 243, 131,   4, 0, 0, 52,   32,  87,  32,  87,   84,   0},  // F
    { 242,  87, 285, 131,   4, 0, 0,  0,   47,  87,  47,  87,   88,   0},  // G
    { 284,  87, 326, 131,   4, 1, 0,  0,  289,  87, 291,  87,   92,   0},  // H
    { 356,  44, 399,  88,   3, 1, 0,  0,  311,  50, 311,  54,   96,   0},  // I
    { 325,  87, 367, 131,   4, 1, 0, 54,  294,  78, 294,  85,  100,   0},  // J
    { 367,  87, 409, 131,   3, 1, 0, 54,  315,  90, 315,  90,  104,   0},  // K
    { 408,  87, 451, 131,   2, 1, 0, 54,  315,  87, 315,  87,  108,   0},  // L
    { 346, 131, 388, 175,   4, 1, 0,  0,  322,  93, 322,  93,  112,   0},  // M
    { 304, 131, 347, 175,   4, 1, 0,  0,  308,  93, 308,  93,  116,   0},  // N
    { 398,  44, 440,  88,   2, 1, 0,  0,  311,  51, 311,  54,  120,   0},  // O
    { 439,  44, 482,  88,   1, 1, 0,  0,  311,  52, 311,  56,  124,   0},  // P
    {  66,  44, 108,  88,   1, 0, 0,  0,   29,  52,  29,  56,  128,   0},  // Q
    { 190,  44, 233,  88,   4, 0, 0,  0,   28,  50,  28,  54,  132,   0},  // R
    { 118,  87, 160, 131,   2, 0, 0, 52,   32,  87,  32,  87,  136,   0},  // S
    { 232,  44, 274,  88,   4, 0, 0,  0,   43,  50,  43,  54,  140,   0},  // T
    { 315,  44, 357,  88,   4, 1, 0,  0,  311,  50, 311,  54,  144,   0},  // U
    { 221, 131, 264, 175,   4, 0, 0,  0,   39,  93,  39,  93,  148,   0},  // V
    { 107,  44, 150,  88,   2, 0, 0,  0,   28,  51,  28,  54,  152,   0},  // W
    { 138, 131, 181, 175,   2, 0, 0,  0,   39,  94,  39,  94,  156,   0},  // X
    { 273,  44, 316,  88,   4, 1, 0,  0,  279,  50, 280,  54,  160,   0},  // Y
    {  97, 131, 139, 175,   1, 0, 0,  0,   40,  93,  40,  93,  164,   0},  // Z
    { 418,   0, 461,  44,   1, 1, 0,  0,  304,   8, 304,  12,  168,   0},  // 0
    {  45,   0,  87,  44,   1, 0, 0,  0,   21,   8,  21,  12,  172,   0},  // 1
    {  86,   0, 129,  44,   2, 0, 0,  0,   21,   7,  21,  11,  176,   0},  // 2
    { 128,   0, 171,  44,   3, 0, 0,  0,   21,   6,  21,  10,  180,   0},  // 3
    { 170,   0, 212,  44,   4, 0, 0,  0,   21,   6,  21,  10,  184,   0},  // 4
    { 211,   0, 253,  44,   4, 0, 0,  0,   36,   6,  36,  10,  188,   0},  // 5
    { 252,   0, 295,  44,   4, 1, 0,  0,  258,   6, 260,  10,  192,   0},  // 6
    { 294,   0, 337,  44,   4, 1, 0,  0,  300,   6, 300,  10,  196,   0},  // 7
    { 336,   0, 378,  44,   3, 1, 0,  0,  304,   6, 304,  10,  200,   0},  // 8
    { 377,   0, 419,  44,   2, 1, 0,  0,  304,   7, 304,  10,  204,   0},  // 9
    { 450,  87, 492, 131,   1, 1, 0, 54,  315,  86, 315,  86,  208,   0},  // ;
    { 429, 131, 471, 175,   2, 1, 0,  0,  322,  94, 322,  94,  212,   0},  // .
    { 387, 131, 430, 175,   3, 1, 0,  0,  322,  96, 322,  96,  216,   0},  // ,
    { 460,   0, 503,  44,   1, 1, 0,  0,  319,   8, 319,  12,  220,   0},  // -
    { 164, 175, 403, 219,   0, 1, 0, 54,  294,  78, 288,  83,   56,   0},  // space
    { 562,  44, 620, 130,   1, 1, 1,  0,  369,  87, 373,  87,   60, 350},  // Enter
    {   4, 131,  56, 175,   1, 0, 0,  0,    9,  93,   9,  93,  224,   0},  // left Shift
    { 512, 131, 620, 175,   1, 1, 0,  0,  340,  93, 340,  93,  228,   0},  // right Shift
    {   0,   0,   0,   0,   0, 0, 0,  0,   32,  86,  32,  86,   52,   0},  // left hand at rest
    {   0,   0,   0,   0,   0, 1, 0,  0,  315,  86, 315,  86,   54,   0},  // right hand at rest
    { 481,  44, 523,  88,   1, 1, 0,  0,    0,   0,   0,   0,    0,   0},  // [
    { 522,  44, 565,  88,   1, 1, 0,  0,    0,   0,   0,   0,    0,   0},  // ]
    { 491,  87, 534, 131,   1, 1, 0,  0,    0,   0,   0,   0,    0,   0},  // '
    { 470, 131, 513, 175,   1, 1, 0,  0,    0,   0,   0,   0,    0,   0},  // /
    { 502,   0, 544,  44,   1, 1, 0,  0,    0,   0,   0,   0,    0,   0},  // =
    { 252,   0, 295,  44,   4, 0, 0,  0,    0,   0,   0,   0,    0,   0},  // 6 by the left hand
}};
// clang-format on

// The key's own row: the position of the character in kKeyIndex, or -1.
int KeyIndexRow(char character);

// The finger chart: the keys each finger of each hand types, as characters of kKeyIndex;
// '<' and '>' stand for the left and right Shift keys.
struct FingerKeys {
    int hand;
    int finger;
    std::string_view keys;
};
inline constexpr std::array<FingerKeys, 9> kFingerChart{{
    {kHandLeft, kFingerLittle, "AQZ1<"},
    {kHandLeft, kFingerRing, "SWX2"},
    {kHandLeft, kFingerMiddle, "DEC3"},
    {kHandLeft, kFingerIndex, "FGRTVB45"},
    {kHandRight, kFingerIndex, "JHUYMN67"},
    {kHandRight, kFingerMiddle, "KI,8"},
    {kHandRight, kFingerRing, "LO.9"},
    {kHandRight, kFingerLittle, ";P0-\xB6>"},
    {kHandRight, kFingerThumb, " "},
}};

// The letters drawn on the fingers of the hands at rest: each centred in a 20 x 20 box whose
// top-left corner is the point. The first four belong to the left hand.
struct HomeLetter {
    char letter;
    int x, y;
};
inline constexpr int kHomeLetterBox = 20;
inline constexpr std::array<HomeLetter, 8> kHomeLetters{{
    {'A', 49, 179},
    {'S', 83, 177},
    {'D', 124, 175},
    {'F', 176, 177},
    {'J', 359, 177},
    {'K', 409, 175},
    {'L', 456, 177},
    {';', 487, 179},
}};

// Colours of the band round a pressed key, by finger (thumb, little, ring, middle, index), in
// the system's red-green-blue form.
inline constexpr std::array<uint32_t, 5> kFingerColours{MakeRgb(255, 255, 255), MakeRgb(0, 0, 255),
                                                        MakeRgb(187, 0, 0), MakeRgb(0, 255, 0),
                                                        MakeRgb(255, 255, 0)};

// Everything drawn from the tables moves by this much on the panel.
struct ScreenOffset {
    int x, y;
};
inline constexpr ScreenOffset kNormalScreenOffset{8, 7};
inline constexpr ScreenOffset kLargeScreenOffset{25, 29};

// The composed frame, and where the panel lies in the main view on the two displays.
inline constexpr int kCanvasWidth = 675;
inline constexpr int kCanvasHeight = 350;
inline constexpr int kNormalPanelLeft = 1;
inline constexpr int kNormalPanelTop = 202;
inline constexpr int kNormalPanelWidth = 635;
inline constexpr int kNormalPanelHeight = 278;
inline constexpr int kLargePanelLeft = 63;
inline constexpr int kLargePanelTop = 250;
inline constexpr int kLargePanelWidth = 674;
inline constexpr int kLargePanelHeight = 350;

// Keyboard pictures: 39 with key names and colour codes on a large display, one less without
// names, two less without colour codes, five less on a 640 x 480 display.
inline constexpr int kKeyboardPictureLarge = 39;
int KeyboardPictureId(bool keyNames, bool colourCodes, bool largeScreen);

// The shaped Enter key: its outline (350, mask 351) and its face, 355 with names and colour
// codes, one less without names, two less without colour codes, drawn with mask 351.
inline constexpr int kEnterOutline = 350;
inline constexpr int kEnterMask = 351;
inline constexpr int kEnterFaceFull = 355;
int EnterFaceId(bool keyNames, bool colourCodes);

}  // namespace shell::keyboard
