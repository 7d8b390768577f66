// The keyboard panel's pictures, drawn from the key table when first asked for: the keyboard
// in its eight forms (key names and colour codes on or off, both displays), the hands in every
// pose with their masks, the pieces of the shaped Enter key and the skin tone previews.
#pragma once

#include <QImage>
#include <QRectF>
#include <vector>

namespace shell::keyboard {

// Every picture id drawn here.
std::vector<int> KeyboardArtIds();
bool IsKeyboardArt(int id);

// The picture, a null image for other ids. The keyboards, Enter faces and tone previews are
// opaque; a hand pose and the Enter outline carry their mask as their alpha channel, and their
// masks (the id after each, 351 for the outline) are 8-bit grey pictures of their own, 0 where
// the picture is opaque and 255 where it is clear.
QImage RenderKeyboardArt(int id);

// Where a hand pose's picture lies, in keyboard-picture coordinates (the table's), and the
// bounds of what it draws there; empty for ids that are no hand pose.
QRectF HandPictureRect(int poseId);
QRectF HandDrawnBounds(int poseId);

}  // namespace shell::keyboard
