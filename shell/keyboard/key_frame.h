// Composing one frame of the keyboard panel on its canvas: the keyboard picture, the keys the
// hands press drawn pressed in their finger's colour, and the hands in the skin tone.
#pragma once

#include <cstdint>

#include "shell/keyboard/gr_item.h"
#include "shell/keyboard/key_animation.h"
#include "shell/keyboard/key_tables.h"

namespace shell::keyboard {

// Where the decoded pictures come from. Each is decoded once and kept by the source.
class PictureSource {
  public:
    virtual ~PictureSource() = default;
    // Picture id, with picture maskId as its alpha (0 opaque, 255 clear) when maskId is not 0;
    // null when the picture does not exist.
    virtual const Dib32* Find(int id, int maskId) = 0;
};

// How the keyboard is shown: the display settings, the hands on show and their skin tone.
struct KeyboardLook {
    bool keyNames = true;
    bool colourCodes = true;
    bool keysFramed = true;
    bool handsAnimated = true;
    bool largeScreen = true;
    bool leftShown = true;
    bool rightShown = true;
    uint32_t skinColour = MakeRgb(255, 255, 255);
    int skinOpacity = 255;

    ScreenOffset Offset() const { return largeScreen ? kLargeScreenOffset : kNormalScreenOffset; }
};

// The table row a hand of the frame stands over (see HandFrame).
int HandRow(int hand, const HandFrame& handFrame, int singleRow);

// Draws the frame onto the canvas; without a frame, the keyboard alone. singleRow is the row
// of the single key, for hands whose row the frame leaves open.
void ComposeFrame(Dib32& canvas, PictureSource& pictures, const KeyboardLook& look,
                  const Frame* frame, int singleRow);

// A key drawn pressed: moved 2 pixels right and down inside a 2-pixel band of the colour (its
// right and bottom 6-pixel edges kept whole, the rest shortened to fit), with a 1-pixel frame
// of the colour when framed.
void DrawPressedPlainKey(Dib32& canvas, const GrRect& key, uint32_t colour, bool framed);

// Draws the key of the row pressed, moved by the offset, in its finger's colour when the keys
// are framed, else in the canvas colour at its top-left corner.
void DrawKeyHighlight(Dib32& canvas, PictureSource& pictures, const KeyboardLook& look, int row);

}  // namespace shell::keyboard
