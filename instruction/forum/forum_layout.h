// What the layout tables of the Riziza Duvov screens share: the container panel filling the
// activity area, the two title pictures at the top left, the row of small buttons along the
// bottom, labels on the panel and menu items, for both display sizes.
#pragma once

#include <array>

#include "instruction/typing/typing_art.h"
#include "instruction/typing/typing_ids.h"
#include "resources/ids/strings.h"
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

inline constexpr std::size_t kLengthRowCount = 20;
using LengthTable = std::array<ScreenItem, kLengthRowCount>;

// The rows of a length screen: the first text is the screen's own, chooseText the heading of
// the paragraph lengths, the title of the faces given (the Riziza Duvov's by default).
// Paragraph lengths stand in a column at the left, the five timings in a row at the right. A
// heading of two lines (headingLines 2) stands level with the timings' heading, higher on the
// large display, with the items lower on the small one.
constexpr LengthTable LengthRows(bool large, int firstText, int chooseText,
                                 const char* titleFaces = kForumTitleFaces,
                                 const char* titleSecondFaces = kForumTitleSecondFaces,
                                 int headingLines = 1) {
    ScreenItem title = Title(false);
    title.bitmapName = titleFaces;
    ScreenItem second = Title(true);
    second.bitmapName = titleSecondFaces;
    LengthTable rows{};
    if (!large) {
        rows = {Panel(kSmallWidth, kSmallHeight),
                title,
                second,
                Label(20, 62, 506, 112, kIdcText1, firstText, 0, 1),
                Label(40, 122, 270, 146, kIdcText2, chooseText, 0, 1),
                Label(286, 122, 506, 146, kIdcText3, kIdsOrTimed, 0, 1),
                HiddenLabel(kIdcText4, 0, 1),
                Button(16, kSmallButtonTop, kIdcMoreInfo, kIdsMoreInfoTip, kMoreInfoFaces),
                Button(52, kSmallButtonTop, kIdcTips, kIdsTipsTip, kTipsFaces),
                Button(444, kSmallButtonTop, kIdcBack, kIdsBackTip, kBackFaces),
                Button(480, kSmallButtonTop, kIdcNext, kIdsNextTip, kNextFaces),
                MenuItem(40, 152, 250, 180, kIdcItemFirst, 0),
                MenuItem(40, 186, 250, 214, kIdcItemFirst + 1, 0),
                MenuItem(40, 220, 250, 248, kIdcItemFirst + 2, 0),
                MenuItem(40, 254, 250, 282, kIdcItemFirst + 3, 0),
                MenuItem(290, 152, 326, 180, kIdcItemFirst + 4, 0),
                MenuItem(332, 152, 368, 180, kIdcItemFirst + 5, 0),
                MenuItem(374, 152, 410, 180, kIdcItemFirst + 6, 0),
                MenuItem(416, 152, 452, 180, kIdcItemFirst + 7, 0),
                MenuItem(458, 152, 494, 180, kIdcItemFirst + 8, 0)};
    } else {
        rows = {Panel(kLargeWidth, kLargeHeight),
                title,
                second,
                Label(24, 70, 572, 130, kIdcText1, firstText, 0, 1),
                Label(40, 140, 300, 170, kIdcText2, chooseText, 0, 1),
                Label(320, 140, 572, 170, kIdcText3, kIdsOrTimed, 0, 1),
                HiddenLabel(kIdcText4, 0, 1),
                Button(16, kLargeButtonTop, kIdcMoreInfo, kIdsMoreInfoTip, kMoreInfoFaces),
                Button(52, kLargeButtonTop, kIdcTips, kIdsTipsTip, kTipsFaces),
                Button(514, kLargeButtonTop, kIdcBack, kIdsBackTip, kBackFaces),
                Button(550, kLargeButtonTop, kIdcNext, kIdsNextTip, kNextFaces),
                MenuItem(40, 178, 290, 210, kIdcItemFirst, 0),
                MenuItem(40, 218, 290, 250, kIdcItemFirst + 1, 0),
                MenuItem(40, 258, 290, 290, kIdcItemFirst + 2, 0),
                MenuItem(40, 298, 290, 330, kIdcItemFirst + 3, 0),
                MenuItem(320, 178, 360, 210, kIdcItemFirst + 4, 0),
                MenuItem(368, 178, 408, 210, kIdcItemFirst + 5, 0),
                MenuItem(416, 178, 456, 210, kIdcItemFirst + 6, 0),
                MenuItem(464, 178, 504, 210, kIdcItemFirst + 7, 0),
                MenuItem(512, 178, 552, 210, kIdcItemFirst + 8, 0)};
    }
    if (headingLines > 1) {
        // On the small display the items move down to make room for the second line.
        const int itemShift = large ? 0 : 12;
        ScreenItem& heading = rows[4];
        ScreenItem& timed = rows[5];
        heading.top = timed.top = large ? 126 : 116;
        heading.bottom = large ? 174 : 162;
        timed.bottom = timed.top + (large ? 30 : 24);
        for (std::size_t row = 11; row < rows.size(); ++row) {
            rows[row].top += itemShift;
            rows[row].bottom += itemShift;
        }
    }
    return rows;
}
// The rows of a get-ready screen over the keyboard: the panel leaves the lower part of the
// activity area to the keyboard; the picture of hands over the home row beside the texts; the
// fourth and fifth texts (onWith, prompt) hidden at first when lastHidden is 1; the title of
// the faces given (the Riziza Duvov's by default).
inline constexpr int kGetReadySmallPanelHeight = 170;
inline constexpr int kGetReadyLargePanelHeight = 204;
constexpr std::array<ScreenItem, 9> GetReadyRows(
    bool large, int onWith, int prompt, int lastHidden, const char* titleFaces = kForumTitleFaces,
    const char* titleSecondFaces = kForumTitleSecondFaces) {
    ScreenItem title = Title(false);
    title.bitmapName = titleFaces;
    ScreenItem second = Title(true);
    second.bitmapName = titleSecondFaces;
    const ScreenItem picture{large ? 24 : 20,
                             large ? 68 : 64,
                             large ? 144 : 140,
                             large ? 164 : 160,
                             0,
                             shell::kKindPictButton,
                             kGetReadyPicture,
                             0,
                             0,
                             kIdcPicture,
                             "",
                             1,
                             0,
                             0,
                             ""};
    if (!large) {
        return {Panel(kSmallWidth, kGetReadySmallPanelHeight),
                title,
                second,
                Label(262, 18, 516, 50, kIdcText1, kIdsGetReady, 0, 1),
                picture,
                Label(160, 64, 516, 88, kIdcText2, kIdsHandsOverHomeRow, 0, 1),
                Label(160, 90, 516, 114, kIdcText3, kIdsCheckPosture, 0, 1),
                Label(160, 116, 516, 140, kIdcText4, onWith, 0, lastHidden),
                Label(160, 142, 516, 168, kIdcText5, prompt, 0, lastHidden)};
    }
    return {Panel(kLargeWidth, kGetReadyLargePanelHeight),
            title,
            second,
            Label(272, 18, 586, 54, kIdcText1, kIdsGetReady, 0, 1),
            picture,
            Label(170, 68, 586, 94, kIdcText2, kIdsHandsOverHomeRow, 0, 1),
            Label(170, 98, 586, 124, kIdcText3, kIdsCheckPosture, 0, 1),
            Label(170, 128, 586, 154, kIdcText4, onWith, 0, lastHidden),
            Label(170, 158, 586, 200, kIdcText5, prompt, 0, lastHidden)};
}

// The rows of a passage list: the heading (chooseText), the list's label (labelText), the list
// and, in its place when it is empty, emptyText; the title of the faces given.
constexpr std::array<ScreenItem, 11> PassageListRows(bool large, int chooseText, int labelText,
                                                     int emptyText, const char* titleFaces,
                                                     const char* titleSecondFaces) {
    ScreenItem title = Title(false);
    title.bitmapName = titleFaces;
    ScreenItem second = Title(true);
    second.bitmapName = titleSecondFaces;
    // clang-format off
    if (!large) {
        return {Panel(kSmallWidth, kSmallHeight), title, second,
            Label(20, 66, 506, 92, kIdcText1, chooseText, 0, 1),
            Label(20, 100, 506, 124, kIdcText2, labelText, 0, 1),
            {20, 128, 506, 352, 0, shell::kKindListBox, 0, 0, 0, kIdcList, "", 1, 0, 0, ""},
            Label(20, 160, 506, 190, kIdcText3, emptyText, 0, 1),
            Button(16, kSmallButtonTop, kIdcMoreInfo, kIdsMoreInfoTip, kMoreInfoFaces),
            Button(52, kSmallButtonTop, kIdcTips, kIdsTipsTip, kTipsFaces),
            Button(444, kSmallButtonTop, kIdcBack, kIdsBackTip, kBackFaces),
            Button(480, kSmallButtonTop, kIdcNext, kIdsNextTip, kNextFaces)};
    }
    return {Panel(kLargeWidth, kLargeHeight), title, second,
        Label(24, 74, 572, 104, kIdcText1, chooseText, 0, 1),
        Label(24, 112, 572, 140, kIdcText2, labelText, 0, 1),
        {24, 144, 572, 450, 0, shell::kKindListBox, 0, 0, 0, kIdcList, "", 1, 0, 0, ""},
        Label(24, 180, 572, 214, kIdcText3, emptyText, 0, 1),
        Button(16, kLargeButtonTop, kIdcMoreInfo, kIdsMoreInfoTip, kMoreInfoFaces),
        Button(52, kLargeButtonTop, kIdcTips, kIdsTipsTip, kTipsFaces),
        Button(514, kLargeButtonTop, kIdcBack, kIdsBackTip, kBackFaces),
        Button(550, kLargeButtonTop, kIdcNext, kIdsNextTip, kNextFaces)};
    // clang-format on
}

}  // namespace instruction::forum
