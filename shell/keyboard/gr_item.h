// Graphic items: pictures placed on a 32-bit canvas in memory, blended with per-pixel alpha,
// a whole-item opacity and an optional tint, before the canvas is shown. The keyboard panel
// composes its frames with them; the posture screens use them too.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace shell {

// A rectangle in pixels; right and bottom are exclusive.
struct GrRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool IsEmpty() const { return right <= left || bottom <= top; }
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool operator==(const GrRect&) const = default;
};

// A 32-bit picture: rows top-down, four bytes a pixel in the order blue, green, red, alpha.
// In a picture with alpha, the alpha byte is a mask value: 0 opaque, 255 transparent. A canvas
// is the same kind of bitmap, whose alpha byte nothing reads.
class Dib32 {
  public:
    Dib32() = default;
    Dib32(int width, int height, bool hasAlpha = false);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    bool HasAlpha() const { return m_hasAlpha; }
    void SetHasAlpha(bool hasAlpha) { m_hasAlpha = hasAlpha; }
    int BytesPerLine() const { return m_width * 4; }

    uint8_t* Row(int y) { return m_bits.data() + static_cast<std::size_t>(y) * BytesPerLine(); }
    const uint8_t* Row(int y) const {
        return m_bits.data() + static_cast<std::size_t>(y) * BytesPerLine();
    }
    uint8_t* Pixel(int x, int y) { return Row(y) + x * 4; }
    const uint8_t* Pixel(int x, int y) const { return Row(y) + x * 4; }
    uint8_t* Bits() { return m_bits.data(); }
    const uint8_t* Bits() const { return m_bits.data(); }

    // Every pixel := blue, green, red, alpha.
    void Fill(uint8_t blue, uint8_t green, uint8_t red, uint8_t alpha = 0);

  private:
    int m_width = 0;
    int m_height = 0;
    bool m_hasAlpha = false;
    std::vector<uint8_t> m_bits;
};

// A colour in the system's red-green-blue form: red in the low byte, then green, then blue.
constexpr uint32_t MakeRgb(int red, int green, int blue) {
    return static_cast<uint32_t>(red & 0xFF) | static_cast<uint32_t>(green & 0xFF) << 8 |
           static_cast<uint32_t>(blue & 0xFF) << 16;
}

class CGrItem {
  public:
    CGrItem(int x, int y, int width, int height, int flag, int opacity);
    virtual ~CGrItem() = default;

    // (x, y, x + width, y + height).
    GrRect GetBounds() const;
    // The rectangle becomes its intersection with the item's bounds and the canvas.
    void ClipToCanvas(const Dib32& canvas, GrRect& rect) const;
    virtual void Draw(Dib32& canvas, const GrRect& update) = 0;

    int Flag() const { return m_flag; }

  protected:
    int m_x;
    int m_y;
    int m_width;
    int m_height;
    int m_flag;     // kept for the caller; drawing does not read it
    int m_opacity;  // the low byte is used: 0 invisible to 255 opaque
};

// A picture drawn as a graphic item. The picture is not owned and must outlive the item.
class CDIBGrItem : public CGrItem {
  public:
    CDIBGrItem(int x, int y, int width, int height, int flag, int opacity, const Dib32& picture,
               uint32_t tint);

    // Blends the part of the picture inside the clipped update rectangle onto the canvas; the
    // canvas's alpha bytes are left as they are.
    void Draw(Dib32& canvas, const GrRect& update) override;

  private:
    void DrawRow(uint8_t* canvasPixel, const uint8_t* pictureRow, int count, uint32_t column,
                 uint32_t columnStep) const;

    const Dib32& m_picture;
    std::vector<const uint8_t*> m_rows;  // the picture's rows, taken at construction
    uint32_t m_tint;                     // 0: no tint
    int m_tintRed;
    int m_tintGreen;
    int m_tintBlue;
};

}  // namespace shell
