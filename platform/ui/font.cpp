/*
 * Turns a LogicalFont into a QFont. The face name is looked up in a small table of substitutes,
 * and the height is then resolved to a pixel size according to its sign.
 */
#include "platform/ui/font.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

#include "platform/core/text_codec.h"
#include "platform/ui/qt_text.h"

namespace platform {
namespace {

struct FaceMapping {
    std::string_view face;
    std::string_view installed;
    QFont::StyleHint hint;
};

constexpr FaceMapping kFaces[] = {
    {"Arial", "Liberation Sans", QFont::SansSerif},
    {"Courier New", "Liberation Mono", QFont::TypeWriter},
    {"MS Sans Serif", "Liberation Sans", QFont::SansSerif},
    {"SYSTEM", "Liberation Sans", QFont::SansSerif},
};

constexpr int kDefaultPixelSize = 16;

const FaceMapping* MappingOf(std::string_view face) {
    for (const FaceMapping& mapping : kFaces) {
        if (EqualsIgnoreCase(mapping.face, face)) return &mapping;
    }
    return nullptr;
}

// The pixel size whose ascent plus descent is the given cell height.
int PixelSizeForCellHeight(const QFont& font, int cellHeight) {
    constexpr int kProbeSize = 100;
    QFont probe(font);
    probe.setPixelSize(kProbeSize);
    const QFontMetricsF metrics(probe);
    // Measures the font at 100 pixels and scales in proportion: if ascent plus descent is 115
    // there, a cell height of 23 gives 23 * 100 / 115 = 20 pixels. The result is at least 1, since
    // Qt rejects a pixel size of 0.
    const qreal cellAtProbe = metrics.ascent() + metrics.descent();
    if (cellAtProbe <= 0) return cellHeight;
    return std::max(1, static_cast<int>(std::lround(cellHeight * kProbeSize / cellAtProbe)));
}

}  // namespace

std::string_view InstalledFaceFor(std::string_view face) {
    const FaceMapping* mapping = MappingOf(face);
    return mapping ? mapping->installed : face;
}

QFont MakeFont(const LogicalFont& logical) {
    QFont font;
    const FaceMapping* mapping = MappingOf(logical.face);
    font.setFamily(QStringFromCp1252(mapping ? mapping->installed : logical.face));
    if (mapping) font.setStyleHint(mapping->hint);
    font.setWeight(static_cast<QFont::Weight>(
        logical.weight <= 0 ? QFont::Normal : std::clamp(logical.weight, 1, 1000)));
    font.setItalic(logical.italic);
    font.setUnderline(logical.underline);
    font.setStrikeOut(logical.strikeOut);
    if (logical.height < 0) {
        font.setPixelSize(-logical.height);
    } else if (logical.height > 0) {
        // The probe copies this font, so family, weight and italic must be set before this point
        // to be measured.
        font.setPixelSize(PixelSizeForCellHeight(font, logical.height));
    } else {
        font.setPixelSize(kDefaultPixelSize);
    }
    return font;
}

// For 8 points, (1536 + 72) / 144 gives 11 in whole numbers, so the result is -11, which MakeFont
// reads as a character height.
int CharacterHeightOfPoints(int points) {
    // Rounded as the program's 96-dots-per-inch arithmetic rounds (half away from zero).
    return -static_cast<int>((points * 96 * 2 + 72) / (72 * 2));
}

}  // namespace platform
