// The layout-table rows the instruction screens repeat, made at compile time: the container
// panel, the title pictures, the row of navigation buttons along the bottom, the movie button,
// talking texts and pictures. The places differ between the small and the large display.
#pragma once

#include <QSize>

#include "instruction/common/instruction_art.h"
#include "instruction/common/instruction_ids.h"
#include "resources/ids/strings.h"
#include "shell/elements/talking_buttons.h"
#include "shell/screens/screen_item.h"

namespace instruction::rows {

using shell::ScreenItem;

// Where the repeated rows go on one display size (container coordinates).
struct Places {
    int width;
    int height;
    int titleLeft;
    int titleTop;
    int buttonTop;
    int moreInfoLeft;
    int movieLeft;
    int backLeft;
    int nextLeft;
    int tipsLeft;
};
inline constexpr Places kSmall{526, 398, 12, 8, 361, 12, 52, 401, 437, 485};
inline constexpr Places kLarge{596, 498, 16, 10, 461, 16, 58, 471, 507, 555};

// A container panel of the given height (the screens with a keyboard below use a short one).
constexpr ScreenItem Panel(const Places& at, int height = 0) {
    return {0,        0,
            at.width, height > 0 ? height : at.height,
            1,        shell::kKindContainer,
            0,        0,
            0,        kIdcPanel,
            "",       0,
            0,        0,
            ""};
}
constexpr ScreenItem Title(const Places& at, int id, const char* faces, int hidden) {
    return {at.titleLeft,
            at.titleTop,
            at.titleLeft + kTitleSize.width(),
            at.titleTop + kTitleSize.height(),
            0,
            shell::kKindImageButton,
            0,
            0,
            0,
            id,
            "",
            hidden,
            0,
            shell::kCaptionInert,
            faces};
}
constexpr ScreenItem NavButton(const Places& at, int left, int id, int tip, const char* faces,
                               int hidden) {
    return {left,
            at.buttonTop,
            left + kNavButtonSize.width(),
            at.buttonTop + kNavButtonSize.height(),
            0,
            shell::kKindBitmapButton,
            0,
            tip,
            0,
            id,
            "",
            hidden,
            0,
            shell::kCaptionLeft,
            faces};
}
constexpr ScreenItem MoreInfo(const Places& at, int tip) {
    return NavButton(at, at.moreInfoLeft, kIdcMoreInfo, tip, kMoreInfoFaces, 0);
}
constexpr ScreenItem Back(const Places& at, int hidden, int tip = kIdsBackTip) {
    return NavButton(at, at.backLeft, kIdcBack, tip, kBackFaces, hidden);
}
constexpr ScreenItem Next(const Places& at, int hidden, int tip = kIdsNextTip) {
    return NavButton(at, at.nextLeft, kIdcNext, tip, kNextFaces, hidden);
}
constexpr ScreenItem Tips(const Places& at) {
    return NavButton(at, at.tipsLeft, kIdcTips, kIdsInstructionTipsTip, kTipsFaces, 0);
}
// The screen's movie button: its caption after the film icon, the movie file it plays; the large
// display's caption is larger, so is its face.
constexpr ScreenItem Movie(const Places& at, int caption, int tip, const char* file, int hidden) {
    const bool large = at.width > kSmall.width;
    const QSize size = large ? kMovieButtonSizeLarge : kMovieButtonSize;
    return {at.movieLeft,
            at.buttonTop,
            at.movieLeft + size.width(),
            at.buttonTop + size.height(),
            0,
            shell::kKindMovieButton,
            0,
            tip,
            caption,
            kIdcMovieButton,
            file,
            hidden,
            0,
            shell::kCaptionColoured,
            large ? kMovieFacesLarge : kMovieFaces};
}
// A talking text over the panel (its background shows through), hidden until shown.
constexpr ScreenItem Text(int left, int top, int right, int bottom, int id, int text,
                          int spoken = 0) {
    return {left,   top,
            right,  bottom,
            0,      shell::kKindSpeakText,
            text,   kIdsInstructionLabelTip,
            spoken, id,
            "",     1,
            2,      0,
            ""};
}
// A picture that does not react to clicks, hidden until shown; origin 1 makes it the parent of
// the rows after it.
constexpr ScreenItem Picture(int left, int top, int id, int picture, QSize size, int origin = 0) {
    return {left,
            top,
            left + size.width(),
            top + size.height(),
            origin,
            shell::kKindPictButton,
            picture,
            0,
            0,
            id,
            "",
            1,
            0,
            shell::kCaptionInert,
            ""};
}

}  // namespace instruction::rows
