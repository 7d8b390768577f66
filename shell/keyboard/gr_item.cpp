#include "shell/keyboard/gr_item.h"

#include <algorithm>

namespace shell {
namespace {

constexpr int kBlue = 0;
constexpr int kGreen = 1;
constexpr int kRed = 2;
constexpr int kAlpha = 3;

// (a x weight + b x (255 - weight)) >> 8, the one blend every path uses.
inline uint8_t Mix(int a, int b, int weight) {
    return static_cast<uint8_t>((a * weight + b * (255 - weight)) >> 8);
}

// A 16.16 step from one pixel of the item to the next in the picture.
inline uint32_t FixedStep(int pictureLength, int itemLength) {
    return static_cast<uint32_t>((static_cast<uint64_t>(pictureLength) << 16) / itemLength);
}

}  // namespace

Dib32::Dib32(int width, int height, bool hasAlpha)
    : m_width(std::max(0, width)),
      m_height(std::max(0, height)),
      m_hasAlpha(hasAlpha),
      m_bits(static_cast<size_t>(m_width) * m_height * 4, 0) {}

void Dib32::Fill(uint8_t blue, uint8_t green, uint8_t red, uint8_t alpha) {
    for (size_t i = 0; i + 3 < m_bits.size(); i += 4) {
        m_bits[i + kBlue] = blue;
        m_bits[i + kGreen] = green;
        m_bits[i + kRed] = red;
        m_bits[i + kAlpha] = alpha;
    }
}

CGrItem::CGrItem(int x, int y, int width, int height, int flag, int opacity)
    : m_x(x), m_y(y), m_width(width), m_height(height), m_flag(flag), m_opacity(opacity) {}

GrRect CGrItem::GetBounds() const { return {m_x, m_y, m_x + m_width, m_y + m_height}; }

void CGrItem::ClipToCanvas(const Dib32& canvas, GrRect& rect) const {
    const GrRect bounds = GetBounds();
    rect.left = std::max({rect.left, bounds.left, 0});
    rect.top = std::max({rect.top, bounds.top, 0});
    rect.right = std::min({rect.right, bounds.right, canvas.Width()});
    rect.bottom = std::min({rect.bottom, bounds.bottom, canvas.Height()});
}

CDIBGrItem::CDIBGrItem(int x, int y, int width, int height, int flag, int opacity,
                       const Dib32& picture, uint32_t tint)
    : CGrItem(x, y, width, height, flag, opacity),
      m_picture(picture),
      m_tint(tint),
      m_tintRed(tint & 0xFF),
      m_tintGreen(tint >> 8 & 0xFF),
      m_tintBlue(tint >> 16 & 0xFF) {
    m_rows.reserve(picture.Height());
    for (int y = 0; y < picture.Height(); ++y) m_rows.push_back(picture.Row(y));
}

void CDIBGrItem::Draw(Dib32& canvas, const GrRect& update) {
    GrRect clip = update;
    ClipToCanvas(canvas, clip);
    if (clip.IsEmpty() || m_picture.Width() <= 0 || m_picture.Height() <= 0) return;

    // An item of its picture's size reads the picture pixel for pixel. A scaled item samples
    // the nearest picture row and column, both stepped in 16.16 fixed point, so an item larger
    // than its picture spreads the picture over it instead of repeating its first row.
    const bool sameSize = m_width == m_picture.Width() && m_height == m_picture.Height();
    const uint32_t columnStep = sameSize ? 1u << 16 : FixedStep(m_picture.Width(), m_width);
    const uint32_t rowStep = sameSize ? 1u << 16 : FixedStep(m_picture.Height(), m_height);
    const uint32_t firstColumn = static_cast<uint32_t>(clip.left - m_x) * columnStep;
    for (int y = clip.top; y < clip.bottom; ++y) {
        const uint32_t row = (static_cast<uint64_t>(y - m_y) * rowStep) >> 16;
        DrawRow(canvas.Pixel(clip.left, y), m_rows[row], clip.Width(), firstColumn, columnStep);
    }
}

void CDIBGrItem::DrawRow(uint8_t* d, const uint8_t* pictureRow, int count, uint32_t column,
                         uint32_t columnStep) const {
    const int opacity = m_opacity & 0xFF;
    for (int i = 0; i < count; ++i, d += 4, column += columnStep) {
        const uint8_t* s = pictureRow + (column >> 16) * 4;
        if (!m_picture.HasAlpha()) {
            // No alpha: opaque items copy the picture, others blend it at the item's opacity.
            // The tint is not applied.
            if (opacity == 255) {
                std::copy_n(s, 3, d);
            } else if (opacity != 0) {
                for (int c : {kBlue, kGreen, kRed}) d[c] = Mix(s[c], d[c], opacity);
            }
            continue;
        }
        const int weight = ((255 - s[kAlpha]) * opacity) >> 8;
        // Where nothing of the picture shows, the canvas stays as it was: the blend's shift by
        // 8 bits would darken it a step and outline the whole picture on a plain background.
        if (weight == 0) continue;
        if (m_tint == 0) {
            for (int c : {kBlue, kGreen, kRed}) d[c] = Mix(s[c], d[c], weight);
            continue;
        }
        d[kBlue] = Mix((m_tintBlue * s[kBlue]) >> 8, d[kBlue], weight);
        d[kGreen] = Mix((m_tintGreen * s[kGreen]) >> 8, d[kGreen], weight);
        d[kRed] = Mix((m_tintRed * s[kRed]) >> 8, d[kRed], weight);
    }
}

}  // namespace shell
