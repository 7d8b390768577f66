/*
 * Converts between QImage and the 32-bit canvas form, whose pixels are blue, green, red and a
 * fourth byte of transparency: 0 opaque, 255 clear. Both ways in copy the pixels; the way out only
 * wraps them.
 */
#include "shell/keyboard/picture_dib.h"

#include <algorithm>

namespace shell::keyboard {

Dib32 DibFromImages(const QImage& colour, const QImage& mask) {
    if (colour.isNull()) return Dib32();
    // Unpremultiplied, so that the edges of a picture with alpha keep their colour.
    const QImage rgb = colour.convertToFormat(QImage::Format_ARGB32);
    // A mask of another size is ignored, not scaled: the result is then unmasked, with 0 in the
    // fourth byte.
    const bool masked = !mask.isNull() && mask.size() == colour.size();
    const QImage grey = masked ? mask.convertToFormat(QImage::Format_Grayscale8) : QImage();
    Dib32 dib(rgb.width(), rgb.height(), masked);
    for (int y = 0; y < rgb.height(); ++y) {
        const QRgb* source = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        const uchar* maskRow = masked ? grey.constScanLine(y) : nullptr;
        uint8_t* target = dib.Row(y);
        for (int x = 0; x < rgb.width(); ++x, target += 4) {
            target[0] = static_cast<uint8_t>(qBlue(source[x]));
            target[1] = static_cast<uint8_t>(qGreen(source[x]));
            target[2] = static_cast<uint8_t>(qRed(source[x]));
            target[3] = maskRow ? maskRow[x] : 0;
        }
    }
    return dib;
}

Dib32 DibFromTransparentImage(const QImage& image) {
    if (image.isNull()) return Dib32();
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    Dib32 dib(argb.width(), argb.height(), true);
    for (int y = 0; y < argb.height(); ++y) {
        const QRgb* source = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        uint8_t* target = dib.Row(y);
        for (int x = 0; x < argb.width(); ++x, target += 4) {
            target[0] = static_cast<uint8_t>(qBlue(source[x]));
            target[1] = static_cast<uint8_t>(qGreen(source[x]));
            target[2] = static_cast<uint8_t>(qRed(source[x]));
            // Alpha counts the other way round from a mask: alpha 255 becomes 0, alpha 200 becomes
            // 55.
            target[3] = static_cast<uint8_t>(255 - qAlpha(source[x]));
        }
    }
    return dib;
}

QImage ImageOfCanvas(const Dib32& canvas) {
    // No pixels are copied: the canvas must outlive the image and keep its buffer meanwhile.
    // Format_RGB32 ignores the fourth byte, so whatever composing left there does not show.
    return QImage(canvas.Bits(), canvas.Width(), canvas.Height(), canvas.BytesPerLine(),
                  QImage::Format_RGB32);
}

}  // namespace shell::keyboard
