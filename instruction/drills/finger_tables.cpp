#include "instruction/drills/finger_tables.h"

#include <array>
#include <string_view>

#include "platform/core/text_codec.h"

namespace drills {

namespace {

// The keys of each warm-up cell; the thumb cell holds the space bar.
constexpr std::array<std::string_view, 9> kFingerCells{
    "qaz1QAZ",        "wsx2WSX", "edc3EDC\xA3", "rfvtgb45RFVTGB$", " ",
    "yhnujm67YHNUJM", "ik,8IK",  "ol.9OL",      "p;0P-\xB6"};

int CellOf(char key) {
    for (size_t cell = 0; cell < kFingerCells.size(); ++cell) {
        if (kFingerCells[cell].find(key) != std::string_view::npos) return static_cast<int>(cell);
    }
    return kNoFingerCell;
}

}  // namespace

int KeyToFinger(char key) { return key == kEnterMark ? kNoFingerCell : CellOf(key); }

int FingerHomeKey(char key) {
    const int cell = CellOf(key);
    if (cell == kNoFingerCell || cell == 4) return 0;  // no finger row, or the thumb
    return cell < 4 ? cell : cell - 1;
}

char HomeKeyOf(char key) { return kHomeKeys[FingerHomeKey(key)]; }

bool IsOwnHomeKey(char key) { return platform::ToLowerAscii(key) == HomeKeyOf(key); }

}  // namespace drills
