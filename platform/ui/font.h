// Fonts as the program describes them (face name, height in its logical units, weight,
// italic, underline, strike-out), made into QFonts on the faces installed here.
#pragma once

#include <QFont>
#include <string>
#include <string_view>

namespace platform {

struct LogicalFont {
    std::string face;
    int height = 0;    // < 0: character height in pixels; > 0: cell height; 0: 16-pixel characters
    int weight = 400;  // 1 to 1000 (400 normal, 700 bold); 0: normal
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;

    bool operator==(const LogicalFont&) const = default;
};

// The installed face that stands in for a face the program names: "Arial" and "MS Sans Serif"
// and "SYSTEM" -> Liberation Sans, "Courier New" -> Liberation Mono (names compared without
// regard to case). Other names are kept as they are.
std::string_view InstalledFaceFor(std::string_view face);

QFont MakeFont(const LogicalFont& font);

// The character height (negative, in pixels at 96 dots per inch) of a size in points.
int CharacterHeightOfPoints(int points);

}  // namespace platform
