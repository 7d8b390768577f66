/*
 * Paints one keyboard frame onto a canvas in memory, back to front: the keyboard picture, the
 * pressed keys, then the hands. ComposeFrame drives it; HandRow finds each hand's row in
 * kKeyGeometry, and DrawKeyHighlight chooses between a key reshaped from the canvas's own pixels
 * and one built from separate pictures. Because the first kind reads back what the keyboard step
 * drew, the order of the layers matters. A picture that can't be found is left out and the rest is
 * still drawn.
 */
#include "shell/keyboard/key_frame.h"

#include <algorithm>
#include <vector>

namespace shell::keyboard {
namespace {

constexpr int kPressShift = 2;  // a pressed key moves this far right and down
constexpr int kKeptEdge = 6;    // the right and bottom edges a pressed key keeps whole

// Gives 0 outside the canvas, which a graphic item takes as no tint. Pixels store blue first while
// the colour form has red in the low byte, hence the reversed indexes.
uint32_t CanvasColourAt(const Dib32& canvas, int x, int y) {
    if (x < 0 || y < 0 || x >= canvas.Width() || y >= canvas.Height()) return 0;
    const uint8_t* p = canvas.Pixel(x, y);
    return MakeRgb(p[2], p[1], p[0]);
}

void SetPixel(Dib32& canvas, int x, int y, uint32_t colour) {
    if (x < 0 || y < 0 || x >= canvas.Width() || y >= canvas.Height()) return;
    uint8_t* p = canvas.Pixel(x, y);
    p[0] = colour >> 16 & 0xFF;
    p[1] = colour >> 8 & 0xFF;
    p[2] = colour & 0xFF;
}

// Where row or column i of the pressed key's image comes from: the first length - 10 read
// the first length - 6 of the key, the last 6 read its last 6.
int PressedSource(int i, int length) {
    // For a length of 40, shortened is 30: i = 15 reads 17, i = 29 reads 32, i = 30 reads 34 and
    // the last, i = 35, reads 39. All the shrinking falls before the kept edge.
    const int shortened = length - 2 * kPressShift - kKeptEdge;
    if (i < shortened) return i * (length - kKeptEdge) / shortened;
    return length - kKeptEdge + (i - shortened);
}

void DrawItem(Dib32& canvas, const Dib32& picture, int x, int y, int opacity, uint32_t tint,
              const GrRect* clip = nullptr) {
    CDIBGrItem item(x, y, picture.Width(), picture.Height(), 0, opacity, picture, tint);
    item.Draw(canvas, clip ? *clip : item.GetBounds());
}

void DrawShapedKeyHighlight(Dib32& canvas, PictureSource& pictures, const KeyboardLook& look,
                            const GrRect& key, uint32_t colour, int pictureId) {
    // The colour goes in as a tint, which takes effect only on a picture with alpha, and not at
    // all when it is 0.
    if (const Dib32* outline = pictures.Find(pictureId, pictureId + 1)) {
        DrawItem(canvas, *outline, key.left, key.top, 255, colour);
    }
    // The face moves right and down and stops short of the right and bottom edges as a plain
    // key does, so that the tinted outline shows round it.
    const int faceId = pictureId + (EnterFaceId(look.keyNames, look.colourCodes) - kEnterOutline);
    if (const Dib32* face = pictures.Find(faceId, pictureId + 1)) {
        const GrRect inside{key.left + kPressShift, key.top + kPressShift, key.right - kPressShift,
                            key.bottom - kPressShift};
        DrawItem(canvas, *face, inside.left, inside.top, 255, 0, &inside);
    }
}

}  // namespace

int HandRow(int hand, const HandFrame& handFrame, int singleRow) {
    if (handFrame.row >= 0) return handFrame.row;
    if (handFrame.pose == (hand == kHandLeft ? kPoseLeftRest : kPoseRightRest)) {
        return hand == kHandLeft ? kRowLeftRest : kRowRightRest;
    }
    if (handFrame.pose == (hand == kHandLeft ? kPoseLeftShift : kPoseRightShift)) {
        return hand == kHandLeft ? kRowLeftShift : kRowRightShift;
    }
    return singleRow;
}

void DrawPressedPlainKey(Dib32& canvas, const GrRect& key, uint32_t colour, bool framed) {
    const int w = key.Width();
    const int h = key.Height();
    // Both sides must exceed 10 pixels, so that something is left to shrink beside the shift and
    // the kept edge.
    if (w <= 2 * kPressShift + kKeptEdge || h <= 2 * kPressShift + kKeptEdge) return;
    // The copies below go through raw pixel pointers without a bounds test, so a key that is
    // partly off the canvas is left unpressed.
    if (key.left < 0 || key.top < 0 || key.right > canvas.Width() || key.bottom > canvas.Height()) {
        return;
    }
    const uint8_t blue = colour >> 16 & 0xFF;
    const uint8_t green = colour >> 8 & 0xFF;
    const uint8_t red = colour & 0xFF;
    // The image is built aside because source and target overlap on the canvas, and copying in
    // place would read pixels already overwritten. What the image doesn't cover stays in the fill
    // colour as a border of 2 pixels: in a key 40 wide, the image takes columns 2 to 37.
    Dib32 scratch(w, h);
    scratch.Fill(blue, green, red);
    for (int j = 0; j < h - 2 * kPressShift; ++j) {
        const uint8_t* source = canvas.Pixel(key.left, key.top + PressedSource(j, h));
        uint8_t* target = scratch.Pixel(kPressShift, kPressShift + j);
        for (int i = 0; i < w - 2 * kPressShift; ++i) {
            std::copy_n(source + PressedSource(i, w) * 4, 3, target + i * 4);
        }
    }
    for (int y = 0; y < h; ++y) {
        uint8_t* target = canvas.Pixel(key.left, key.top + y);
        const uint8_t* source = scratch.Row(y);
        for (int x = 0; x < w; ++x) std::copy_n(source + x * 4, 3, target + x * 4);
    }
    if (!framed) return;
    for (int x = key.left; x < key.right; ++x) {
        SetPixel(canvas, x, key.top, colour);
        SetPixel(canvas, x, key.bottom - 1, colour);
    }
    for (int y = key.top; y < key.bottom; ++y) {
        SetPixel(canvas, key.left, y, colour);
        SetPixel(canvas, key.right - 1, y, colour);
    }
}

void DrawKeyHighlight(Dib32& canvas, PictureSource& pictures, const KeyboardLook& look, int row) {
    if (row < 0 || row >= kKeyRowCount) return;
    const KeyGeometry& geometry = kKeyGeometry[row];
    const ScreenOffset offset = look.Offset();
    const GrRect key{geometry.left + offset.x, geometry.top + offset.y, geometry.right + offset.x,
                     geometry.bottom + offset.y};
    if (key.IsEmpty()) return;
    // Without frames the border takes the colour of the key's top left corner, so it blends into
    // the keyboard around it. This has to be read before the key is redrawn.
    const uint32_t colour = look.keysFramed ? kFingerColours[geometry.finger]
                                            : CanvasColourAt(canvas, key.left, key.top);
    if (geometry.kind == 1) {
        DrawShapedKeyHighlight(canvas, pictures, look, key, colour, geometry.pictureId);
    } else {
        DrawPressedPlainKey(canvas, key, colour, look.keysFramed);
    }
}

void ComposeFrame(Dib32& canvas, PictureSource& pictures, const KeyboardLook& look,
                  const Frame* frame, int singleRow) {
    // Redrawn for each frame, since DrawPressedPlainKey takes its image from the canvas: a key
    // still pressed there from the last frame would be shifted and shrunk again.
    const int keyboardId = KeyboardPictureId(look.keyNames, look.colourCodes, look.largeScreen);
    if (const Dib32* keyboard = pictures.Find(keyboardId, 0)) {
        DrawItem(canvas, *keyboard, 0, 0, 255, 0);
    }
    if (!frame) return;
    struct Hand {
        int hand;
        bool shown;
        const HandFrame& handFrame;
    };
    // Built only after the null test, as it binds references into the frame.
    const Hand hands[] = {{kHandLeft, look.leftShown, frame->left},
                          {kHandRight, look.rightShown, frame->right}};
    // Both highlights are finished before either hand is drawn; a hand painted earlier could be
    // copied into a pressed key or covered by it.
    for (const Hand& h : hands) {
        if (h.shown && h.handFrame.presses && h.handFrame.pose != 0) {
            DrawKeyHighlight(canvas, pictures, look, HandRow(h.hand, h.handFrame, singleRow));
        }
    }
    // With the hands switched off, the pressed keys above still show.
    if (!look.handsAnimated) return;
    const ScreenOffset offset = look.Offset();
    for (const Hand& h : hands) {
        if (!h.shown || h.handFrame.pose == 0) continue;
        const int row = HandRow(h.hand, h.handFrame, singleRow);
        // A row outside the table drops this hand alone; the other is still drawn.
        if (row < 0 || row >= kKeyRowCount) continue;
        // A pressing hand has a picture of its own, kPressedPose ids further on, and its own
        // position in the table, so the picture and the position must be chosen by the same flag.
        const int pose = h.handFrame.pose + (h.handFrame.presses ? kPressedPose : 0);
        const Dib32* picture = pictures.Find(pose, pose + 1);
        if (!picture) continue;
        const KeyGeometry& geometry = kKeyGeometry[row];
        const int x = h.handFrame.presses ? geometry.pressX : geometry.overX;
        const int y = h.handFrame.presses ? geometry.pressY : geometry.overY;
        DrawItem(canvas, *picture, x + offset.x, y + offset.y, look.skinOpacity, look.skinColour);
    }
}

}  // namespace shell::keyboard
