// What the layout tables of the Riziza Duvov screens share: the container panel filling the
// activity area, the two title pictures at the top left, the row of small buttons along the
// bottom, labels on the panel and menu items, for both display sizes.
#pragma once

#include "instruction/typing/typing_art.h"
#include "instruction/typing/typing_ids.h"
#include "shell/elements/talking_buttons.h"
#include "shell/screens/screen_item.h"

namespace instruction::forum {

using shell::ScreenItem;

// The activity area: 526 x 398 on a 640 x 480 display, 596 x 498 on a larger one.
inline constexpr int kSmallWidth = 526;
inline constexpr int kSmallHeight = 398;
inline constexpr int kLargeWidth = 596;
inline constexpr int kLargeHeight = 498;

// The button row along the bottom of the panel.
inline constexpr int kSmallButtonTop = 364;
inline constexpr int kLargeButtonTop = 462;

inline constexpr int kNormalFrame = shell::Rgb(216, 232, 248);
inline constexpr int kSelectedFrame = shell::Rgb(184, 208, 248);

// Label backgrounds: the panel shows through.
inline constexpr int kOnPanel = 1;

constexpr ScreenItem Panel(int width, int height) {
    return {0, 0, width, height, 1, shell::kKindContainer, 0, 0, 0, kIdcPanel, "", 0, 0, 0, ""};
}

// The lasting title (shown from the start) and its second form over it, shown first and
// hidden once the screen has appeared.
constexpr ScreenItem Title(bool secondForm, int hidden = 0) {
    return {10,
            8,
            10 + kTitleSize.width(),
            8 + kTitleSize.height(),
            0,
            shell::kKindImageButton,
            0,
            0,
            0,
            secondForm ? kIdcTitleSecondForm : kIdcTitle,
            "",
            secondForm ? 1 : hidden,
            0,
            0,
            secondForm ? kForumTitleSecondFaces : kForumTitleFaces};
}

// A small button with its tip (also its spoken text) at left, top.
constexpr ScreenItem Button(int left, int top, int id, int tipId, const char* faces,
                            int hidden = 0) {
    return {left,
            top,
            left + kNavButtonSize.width(),
            top + kNavButtonSize.height(),
            0,
            shell::kKindBitmapButton,
            0,
            tipId,
            0,
            id,
            "",
            hidden,
            0,
            shell::kCaptionCentred,
            faces};
}

constexpr ScreenItem Label(int left, int top, int right, int bottom, int id, int displayId,
                           int spokenId = 0, int hidden = 0) {
    return {left, top,    right,    bottom, 0, shell::kKindSpeakText, displayId, 0, spokenId, id,
            "",   hidden, kOnPanel, 0,      ""};
}

// A label in the small font (Arial 12), for counts and captions where space is short.
constexpr ScreenItem SmallLabel(int left, int top, int right, int bottom, int id, int displayId,
                                int hidden = 0) {
    ScreenItem row = Label(left, top, right, bottom, id, displayId, 0, hidden);
    row.param2 = 1;
    return row;
}

// A label out of sight: the screen reading speaks it, nobody sees it.
constexpr ScreenItem HiddenLabel(int id, int displayId = 0, int hidden = 0) {
    return Label(-900, -900, -600, -880, id, displayId, 0, hidden);
}

constexpr ScreenItem MenuItem(int left, int top, int right, int bottom, int id, int captionId,
                              int spokenId = 0) {
    return {left, top,      right, bottom, 0, shell::kKindMenuItem, captionId,
            0,    spokenId, id,    "",     1, kSelectedFrame,       kNormalFrame,
            ""};
}

}  // namespace instruction::forum
