// The meeting point of Qt images and the 32-bit pictures the graphic items draw: a decoded
// picture with its mask as the alpha byte, and a canvas shown as an image.
#pragma once

#include <QImage>

#include "shell/keyboard/gr_item.h"

namespace shell::keyboard {

// The colour picture's colours (any alpha it has is left out); with a mask (8-bit, 0 opaque, 255
// clear) of the same size, the mask's bytes become the alpha bytes. A mask of another size is left
// out.
Dib32 DibFromImages(const QImage& colour, const QImage& mask = QImage());
// A picture whose Qt alpha channel holds the opacity: alpha byte = 255 - opacity.
Dib32 DibFromTransparentImage(const QImage& image);

// The canvas's pixels seen as a 32-bit RGB image, without a copy: valid while the canvas lives
// and keeps its size.
QImage ImageOfCanvas(const Dib32& canvas);

}  // namespace shell::keyboard
