/*
 * Defines the control tables for the lesson screens as compile-time data and hands out the one
 * that fits the display. Small constexpr builders each fill a full ScreenItem row for one kind of
 * control, and the tables are lists of their results, written once for the small panel and once
 * for the large. WithTop puts the shared heading rows in front of each sub-screen's own rows. The
 * four public functions choose a screen's pair of tables, and Pick asks shell::IsLargeScreen which
 * of the two to return. Nothing here is changed at run time; text and visibility beyond the
 * starting values are left to the code that uses the tables.
 */
#include "instruction/lessons/lesson_layouts.h"

#include <array>
#include <cstddef>

#include "instruction/lessons/lesson_art.h"
#include "resources/ids/strings.h"
#include "shell/utility/texts.h"

namespace instruction {
namespace {

using shell::Rgb;
using shell::ScreenItem;
using shell::ScreenTable;

// The kinds of row the tables use, each with the fields its kind reads. Every row but the
// container is created hidden: the start routines reveal what they show.
constexpr ScreenItem Panel(int width, int height) {
    // The fifth field is 1 here and 0 in the other builders, which is what makes the container the
    // one row that starts visible. The two numbers before the last field mean different things by
    // kind: a style and a colour for Bar, an offset pair for Word, two colours for Item. Values
    // therefore can't be carried from one builder to another.
    return {0,  0, width, height, 1, shell::kKindContainer, 0, 0, 0, kIdcInstrPanel,
            "", 0, 0,     0,      ""};
}
constexpr ScreenItem Title(int l, int t, int r, int b, int id, const char* faces) {
    return {l, t, r, b, 0, shell::kKindImageButton, 0, 0, 0, id, "", 1, 0, 0, faces};
}
constexpr ScreenItem Button(int l, int t, int r, int b, int id, int tip, const char* faces) {
    return {l, t, r, b, 0, shell::kKindBitmapButton, 0, tip, 0, id, "", 0, 0, 3, faces};
}
// Text is a string id. Rows that leave it at 0 bring no string of their own, which suits tables
// shared by several sub-screens.
constexpr ScreenItem Label(int l, int t, int r, int b, int id, int text = 0) {
    return {l, t, r, b, 0, shell::kKindSpeakText, text, 0, 0, id, "", 1, 0, 0, ""};
}
// A label outside the panel: only reading the screen aloud reaches it.
constexpr ScreenItem SpokenOnly(int top, int width, int id) {
    // The rectangle is worked out from the panel's width: top 420 and width 526 give 20, 420, 506,
    // 444. The caller must pass a top greater than the panel's height (420 against 398, 520
    // against 498), or the label would land among the visible rows.
    return {20, top, width - 20, top + 24, 0, shell::kKindSpeakText, 0, 0, 0, id, "", 0, 0, 0, ""};
}
constexpr ScreenItem Bar(int l, int t, int r, int b, int id, int text, int style, int colour) {
    return {l, t, r, b, 0, shell::kKindSlideBar, text, 0, 0, id, "", 1, style, colour, ""};
}
constexpr ScreenItem Word(int l, int t, int r, int b, int id, int x, int y) {
    return {l, t, r, b, 0, shell::kKindWordText, 0, 0, 0, id, "", 1, x, y, ""};
}
// The pair 10, 28 sits in the fields where Word takes its x and y, but it is fixed, so both
// display sizes use the same values.
constexpr ScreenItem Sentence(int l, int t, int r, int b, int id) {
    return {l, t, r, b, 0, shell::kKindLessonText, 0, 0, 0, id, "", 1, 10, 28, ""};
}
// The picture number goes in the field where Label puts its string id, and the faces string stays
// empty. Image works the other way round, with 0 there and its picture named by faces.
constexpr ScreenItem Picture(int l, int t, int r, int b, int id, int picture) {
    return {l, t, r, b, 0, shell::kKindPictButton, picture, 0, 0, id, "", 1, 0, 0, ""};
}
constexpr ScreenItem Image(int l, int t, int r, int b, int id, const char* faces) {
    return {l, t, r, b, 0, shell::kKindImageButton, 0, 0, 0, id, "", 1, 0, 0, faces};
}
constexpr ScreenItem Item(int l, int t, int r, int b, int id) {
    return {l, t, r,  b,  0, shell::kKindMenuItem,  0,
            0, 0, id, "", 0, Rgb(0x2F, 0x6F, 0xB5), Rgb(216, 232, 248),
            ""};
}

// The slide bar and the finger cells: framed in the program's blue, and in the colours the
// keyboard gives each finger (little, ring, middle, index, the thumb grey).
constexpr int kFramed = 1;
constexpr int kBlue = Rgb(0x2F, 0x6F, 0xB5);
// Indexed by finger from 0 to 8, running across both hands with the thumb at 4. The colours mirror
// around it, so 3 and 5 match, as do 0 and 8. A change to one finger's colour has to be made at
// both places to keep the hands alike.
constexpr int kFingerColours[kFingerCellCount] = {
    Rgb(0x4A, 0x7F, 0xD6), Rgb(0xD9, 0x6A, 0x6A), Rgb(0x4F, 0xB0, 0x4F),
    Rgb(0xE0, 0xB0, 0x20), Rgb(0x9A, 0xA5, 0xB1), Rgb(0xE0, 0xB0, 0x20),
    Rgb(0x4F, 0xB0, 0x4F), Rgb(0xD9, 0x6A, 0x6A), Rgb(0x4A, 0x7F, 0xD6)};
// The finger number picks both the control id and the colour, so it must stay within 0 to 8. The
// cells take their ids from kIdcInstrLine, as the word lines do, so one table can't hold both
// without repeating ids.
constexpr ScreenItem Cell(int l, int t, int r, int b, int finger) {
    return Bar(l, t, r, b, kIdcInstrLine + finger, 0, kFramed, kFingerColours[finger]);
}

constexpr int W = kIdcInstrLine;  // the first word line

// The lesson screen's sub-screens, 640 x 480: a panel of 526 x 170 above the keyboard. -------

// The rows every sub-screen starts with: the short panel, the two title bars and the
// more-information and tips buttons.
constexpr std::array<ScreenItem, 5> kTopSmall{
    Panel(526, 170), Title(8, 6, 152, 34, kIdcInstrTitleFirst, kDrillTitleFirst),
    Title(8, 6, 152, 34, kIdcInstrTitle, kDrillTitle),
    Button(456, 6, 486, 32, kIdcInstrMoreInfo, 0, kMoreInfoFaces),
    Button(490, 6, 520, 32, kIdcInstrTips, kIdsTipsButtonTip, kTipsFaces)};
// The same five rows in the same order as the small set. The two titles share one rectangle in
// each set, so showing one means keeping the other hidden. The more-information button has no tip
// id, unlike the tips button.
constexpr std::array<ScreenItem, 5> kTopLarge{
    Panel(596, 203), Title(10, 8, 190, 42, kIdcInstrTitleFirst, kDrillTitleLargeFirst),
    Title(10, 8, 190, 42, kIdcInstrTitle, kDrillTitleLarge),
    Button(522, 8, 552, 34, kIdcInstrMoreInfo, 0, kMoreInfoFaces),
    Button(558, 8, 588, 34, kIdcInstrTips, kIdsTipsButtonTip, kTipsFaces)};

// The top rows followed by a sub-screen's own.
template <size_t M>
constexpr std::array<ScreenItem, 5 + M> WithTop(const std::array<ScreenItem, 5>& top,
                                                const ScreenItem (&rows)[M]) {
    // The braces give every row a value before the loops run, which a constexpr function needs
    // before C++20. M is deduced from the braced list at the call: the drill tables pass eight
    // rows and get thirteen, with the panel still at index 0. Another shared row would mean
    // changing the 5 in the signature, in both loops and in both top tables.
    std::array<ScreenItem, 5 + M> table{};
    for (size_t i = 0; i < 5; ++i) table[i] = top[i];
    for (size_t i = 0; i < M; ++i) table[5 + i] = rows[i];
    return table;
}

// clang-format off
constexpr auto kGetReadySmall = WithTop(kTopSmall, {
    Picture(14, 38, 134, 166, kIdcInstrPicture, kPictureGetReady),
    Label(150, 44, 516, 70, kIdcInstrText, kIdsGetReady),
    Label(150, 74, 516, 100, kIdcText2, kIdsHandsOverHomeRow),
    Label(150, 104, 516, 130, kIdcText3, kIdsCheckPosture),
    Label(150, 134, 516, 162, kIdcText4, kIdsStrikeSpaceToContinue),
});
constexpr auto kGetReadyLarge = WithTop(kTopLarge, {
    Picture(16, 56, 136, 184, kIdcInstrPicture, kPictureGetReady),
    Label(160, 56, 584, 84, kIdcInstrText, kIdsGetReady),
    Label(160, 90, 584, 118, kIdcText2, kIdsHandsOverHomeRow),
    Label(160, 124, 584, 152, kIdcText3, kIdsCheckPosture),
    Label(160, 158, 584, 188, kIdcText4, kIdsStrikeSpaceToContinue),
});

// The words and numbers messages fill the same rectangle under different ids, so just one of them
// can be shown at a time. The warm-up tables do the same with their two introductions.
constexpr auto kStretchSmall = WithTop(kTopSmall, {
    Picture(14, 38, 134, 166, kIdcInstrPicture, kPictureGetReady),
    Label(150, 42, 516, 94, kIdcInstrText, kIdsReadyForWords),
    Label(150, 42, 516, 94, kIdcText2, kIdsReadyForNumbers),
    Label(150, 100, 516, 126, kIdcText3, kIdsStretchBreak),
    Label(150, 134, 516, 162, kIdcText4, kIdsStrikeSpaceToContinue),
});
constexpr auto kStretchLarge = WithTop(kTopLarge, {
    Picture(16, 56, 136, 184, kIdcInstrPicture, kPictureGetReady),
    Label(160, 52, 584, 112, kIdcInstrText, kIdsReadyForWords),
    Label(160, 52, 584, 112, kIdcText2, kIdsReadyForNumbers),
    Label(160, 118, 584, 148, kIdcText3, kIdsStretchBreak),
    Label(160, 156, 584, 188, kIdcText4, kIdsStrikeSpaceToContinue),
});

// The finger cells are 50 wide and start 53 apart, except the thumb cell, which is 82 wide (222 to
// 304). Cells 5 to 8 are shifted right to make room for it, so the last one ends at 516, level
// with the label above.
constexpr auto kWarmUpSmall = WithTop(kTopSmall, {
    Label(10, 38, 516, 106, kIdcInstrText, kIdsWarmUpLearnedLetters),
    Label(10, 38, 516, 106, kIdcText2, kIdsWarmUpAllKeys),
    Cell(10, 114, 60, 160, 0), Cell(63, 114, 113, 160, 1), Cell(116, 114, 166, 160, 2),
    Cell(169, 114, 219, 160, 3), Cell(222, 114, 304, 160, 4), Cell(307, 114, 357, 160, 5),
    Cell(360, 114, 410, 160, 6), Cell(413, 114, 463, 160, 7), Cell(466, 114, 516, 160, 8),
});
constexpr auto kWarmUpLarge = WithTop(kTopLarge, {
    Label(12, 46, 584, 128, kIdcInstrText, kIdsWarmUpLearnedLetters),
    Label(12, 46, 584, 128, kIdcText2, kIdsWarmUpAllKeys),
    Cell(12, 136, 70, 192, 0), Cell(72, 136, 130, 192, 1), Cell(132, 136, 190, 192, 2),
    Cell(192, 136, 250, 192, 3), Cell(252, 136, 344, 192, 4), Cell(346, 136, 404, 192, 5),
    Cell(406, 136, 464, 192, 6), Cell(466, 136, 524, 192, 7), Cell(526, 136, 584, 192, 8),
});

// The key drills and the remedial drill: six word lines side by side, where the slide bar
// also stands (the two are never shown together).
constexpr auto kDrillSmall = WithTop(kTopSmall, {
    Label(10, 38, 516, 106, kIdcInstrText),
    Bar(10, 114, 516, 146, kIdcKeyLine, 0, kFramed, kBlue),
    Word(10, 108, 91, 166, W, 8, 22), Word(95, 108, 176, 166, W + 1, 8, 22),
    Word(180, 108, 261, 166, W + 2, 8, 22), Word(265, 108, 346, 166, W + 3, 8, 22),
    Word(350, 108, 431, 166, W + 4, 8, 22), Word(435, 108, 516, 166, W + 5, 8, 22),
});
constexpr auto kDrillLarge = WithTop(kTopLarge, {
    Label(12, 46, 584, 128, kIdcInstrText),
    Bar(12, 138, 584, 174, kIdcKeyLine, 0, kFramed, kBlue),
    Word(12, 132, 104, 198, W, 10, 26), Word(108, 132, 200, 198, W + 1, 10, 26),
    Word(204, 132, 296, 198, W + 2, 10, 26), Word(300, 132, 392, 198, W + 3, 10, 26),
    Word(396, 132, 488, 198, W + 4, 10, 26), Word(492, 132, 584, 198, W + 5, 10, 26),
});

// The Shift introduction and the practice words: three wider lines.
constexpr auto kWordsSmall = WithTop(kTopSmall, {
    Label(10, 38, 516, 106, kIdcInstrText, kIdsPracticeWordsIntro),
    Bar(10, 114, 516, 146, kIdcKeyLine, 0, kFramed, kBlue),
    Word(10, 108, 174, 166, W, 12, 22), Word(181, 108, 345, 166, W + 1, 12, 22),
    Word(352, 108, 516, 166, W + 2, 12, 22),
});
constexpr auto kWordsLarge = WithTop(kTopLarge, {
    Label(12, 46, 584, 128, kIdcInstrText, kIdsPracticeWordsIntro),
    Bar(12, 138, 584, 174, kIdcKeyLine, 0, kFramed, kBlue),
    Word(12, 132, 197, 198, W, 14, 26), Word(205, 132, 390, 198, W + 1, 14, 26),
    Word(398, 132, 584, 198, W + 2, 14, 26),
});

// The end of a step, and the note after a skill check's drill.
constexpr auto kNoteSmall = WithTop(kTopSmall, {
    Label(10, 38, 516, 106, kIdcInstrText),
    Bar(10, 114, 516, 146, kIdcKeyLine, kIdsStrikeSpaceToContinue, kFramed, kBlue),
});
constexpr auto kNoteLarge = WithTop(kTopLarge, {
    Label(12, 46, 584, 128, kIdcInstrText),
    Bar(12, 138, 584, 174, kIdcKeyLine, kIdsStrikeSpaceToContinue, kFramed, kBlue),
});

// The lesson menu and the step choice: the whole panel. -------------------------------------

constexpr ScreenItem kMenuSmall[] = {
    Panel(526, 398),
    Title(12, 10, 212, 46, kIdcInstrTitleFirst, kMenuTitleFirst),
    Title(12, 10, 212, 46, kIdcInstrTitle, kMenuTitle),
    Label(20, 54, 506, 122, kIdcInstrText),
    Item(20, 130, 258, 162, kIdcInstrItem), Item(20, 168, 258, 200, kIdcInstrItem + 1),
    Item(20, 206, 258, 238, kIdcInstrItem + 2), Item(20, 244, 258, 276, kIdcInstrItem + 3),
    Item(20, 282, 258, 314, kIdcInstrItem + 4), Item(20, 320, 258, 352, kIdcInstrItem + 5),
    Item(268, 130, 506, 162, kIdcInstrItem + 6), Item(268, 168, 506, 200, kIdcInstrItem + 7),
    Item(268, 206, 506, 238, kIdcInstrItem + 8), Item(268, 244, 506, 276, kIdcInstrItem + 9),
    Item(268, 282, 506, 314, kIdcInstrItem + 10), Item(268, 320, 506, 352, kIdcInstrItem + 11),
    SpokenOnly(420, 526, kIdcText4),
    Button(20, 362, 50, 388, kIdcInstrBack, kIdsBackTip, kBackFaces),
    Button(408, 362, 438, 388, kIdcInstrMoreInfo, 0, kMoreInfoFaces),
    Button(442, 362, 472, 388, kIdcInstrTips, kIdsTipsButtonTip, kTipsFaces),
    Button(476, 362, 506, 388, kIdcInstrNext, kIdsNextTip, kNextFaces),
};
constexpr ScreenItem kMenuLarge[] = {
    Panel(596, 498),
    Title(14, 12, 254, 56, kIdcInstrTitleFirst, kMenuTitleLargeFirst),
    Title(14, 12, 254, 56, kIdcInstrTitle, kMenuTitleLarge),
    Label(24, 66, 572, 150, kIdcInstrText),
    Item(24, 160, 292, 198, kIdcInstrItem), Item(24, 206, 292, 244, kIdcInstrItem + 1),
    Item(24, 252, 292, 290, kIdcInstrItem + 2), Item(24, 298, 292, 336, kIdcInstrItem + 3),
    Item(24, 344, 292, 382, kIdcInstrItem + 4), Item(24, 390, 292, 428, kIdcInstrItem + 5),
    Item(304, 160, 572, 198, kIdcInstrItem + 6), Item(304, 206, 572, 244, kIdcInstrItem + 7),
    Item(304, 252, 572, 290, kIdcInstrItem + 8), Item(304, 298, 572, 336, kIdcInstrItem + 9),
    Item(304, 344, 572, 382, kIdcInstrItem + 10), Item(304, 390, 572, 428, kIdcInstrItem + 11),
    SpokenOnly(520, 596, kIdcText4),
    Button(24, 454, 54, 480, kIdcInstrBack, kIdsBackTip, kBackFaces),
    Button(474, 454, 504, 480, kIdcInstrMoreInfo, 0, kMoreInfoFaces),
    Button(508, 454, 538, 480, kIdcInstrTips, kIdsTipsButtonTip, kTipsFaces),
    Button(542, 454, 572, 480, kIdcInstrNext, kIdsNextTip, kNextFaces),
};

// Seven items stand in a single column, tops 34 apart here and 44 apart in the large table, which
// leaves the right side for the Shift picture. The spoken label uses kIdcText3, not kIdcText4 as
// in the menu, so code that fills it must use the id for the table it loaded.
constexpr ScreenItem kStepSmall[] = {
    Panel(526, 398),
    Title(12, 10, 212, 46, kIdcInstrTitleFirst, kMenuTitleFirst),
    Title(12, 10, 212, 46, kIdcInstrTitle, kMenuTitle),
    Label(20, 54, 506, 82, kIdcInstrText),
    Label(20, 88, 330, 114, kIdcText2, kIdsChooseAStep),
    Item(20, 120, 330, 150, kIdcInstrItem), Item(20, 154, 330, 184, kIdcInstrItem + 1),
    Item(20, 188, 330, 218, kIdcInstrItem + 2), Item(20, 222, 330, 252, kIdcInstrItem + 3),
    Item(20, 256, 330, 286, kIdcInstrItem + 4), Item(20, 290, 330, 320, kIdcInstrItem + 5),
    Item(20, 324, 330, 354, kIdcInstrItem + 6),
    Image(344, 120, 504, 302, kIdcShiftPicture, kShiftKeys),
    SpokenOnly(420, 526, kIdcText3),
    Button(20, 362, 50, 388, kIdcInstrBack, kIdsBackTip, kBackFaces),
    Button(408, 362, 438, 388, kIdcInstrMoreInfo, 0, kMoreInfoFaces),
    Button(442, 362, 472, 388, kIdcInstrTips, kIdsTipsButtonTip, kTipsFaces),
    Button(476, 362, 506, 388, kIdcInstrNext, kIdsNextTip, kNextFaces),
};
constexpr ScreenItem kStepLarge[] = {
    Panel(596, 498),
    Title(14, 12, 254, 56, kIdcInstrTitleFirst, kMenuTitleLargeFirst),
    Title(14, 12, 254, 56, kIdcInstrTitle, kMenuTitleLarge),
    Label(24, 66, 572, 98, kIdcInstrText),
    Label(24, 106, 370, 136, kIdcText2, kIdsChooseAStep),
    Item(24, 144, 370, 182, kIdcInstrItem), Item(24, 188, 370, 226, kIdcInstrItem + 1),
    Item(24, 232, 370, 270, kIdcInstrItem + 2), Item(24, 276, 370, 314, kIdcInstrItem + 3),
    Item(24, 320, 370, 358, kIdcInstrItem + 4), Item(24, 364, 370, 402, kIdcInstrItem + 5),
    Item(24, 408, 370, 446, kIdcInstrItem + 6),
    Image(388, 144, 570, 366, kIdcShiftPicture, kShiftKeysLarge),
    SpokenOnly(520, 596, kIdcText3),
    Button(24, 454, 54, 480, kIdcInstrBack, kIdsBackTip, kBackFaces),
    Button(474, 454, 504, 480, kIdcInstrMoreInfo, 0, kMoreInfoFaces),
    Button(508, 454, 538, 480, kIdcInstrTips, kIdsTipsButtonTip, kTipsFaces),
    Button(542, 454, 572, 480, kIdcInstrNext, kIdsNextTip, kNextFaces),
};

// The practice sentences: three lesson lines with their score badges; no keyboard. ----------

constexpr int S = kIdcInstrItem;  // the first score badge
// Each badge is 40 square and centred on its line: the first line runs from 128 to 198, middle
// 163, and its badge from 143 to 183. Moving a line means moving its badge by the same amount.
// There is no back button in this table.
constexpr ScreenItem kSentencesSmall[] = {
    Panel(526, 398),
    Title(12, 10, 212, 46, kIdcInstrTitleFirst, kMenuTitleFirst),
    Title(12, 10, 212, 46, kIdcInstrTitle, kMenuTitle),
    Label(20, 54, 506, 122, kIdcInstrText, kIdsKeyboardSentences),
    Sentence(14, 128, 470, 198, W), Sentence(14, 206, 470, 276, W + 1),
    Sentence(14, 284, 470, 354, W + 2),
    Picture(476, 143, 516, 183, S, kPictureScoreNone + 1),
    Picture(476, 221, 516, 261, S + 1, kPictureScoreNone + 1),
    Picture(476, 299, 516, 339, S + 2, kPictureScoreNone + 1),
    Button(408, 362, 438, 388, kIdcInstrMoreInfo, 0, kMoreInfoFaces),
    Button(442, 362, 472, 388, kIdcInstrTips, kIdsTipsButtonTip, kTipsFaces),
    {476, 362, 506, 388, 0, shell::kKindBitmapButton, 0, kIdsNextTip, 0, kIdcInstrNext, "", 1, 0, 3, kNextFaces},
};
constexpr ScreenItem kSentencesLarge[] = {
    Panel(596, 498),
    Title(14, 12, 254, 56, kIdcInstrTitleFirst, kMenuTitleLargeFirst),
    Title(14, 12, 254, 56, kIdcInstrTitle, kMenuTitleLarge),
    Label(24, 66, 572, 150, kIdcInstrText, kIdsKeyboardSentences),
    Sentence(24, 160, 512, 240, W), Sentence(24, 252, 512, 332, W + 1),
    Sentence(24, 344, 512, 424, W + 2),
    Picture(524, 180, 564, 220, S, kPictureScoreNone + 1),
    Picture(524, 272, 564, 312, S + 1, kPictureScoreNone + 1),
    Picture(524, 364, 564, 404, S + 2, kPictureScoreNone + 1),
    Button(474, 454, 504, 480, kIdcInstrMoreInfo, 0, kMoreInfoFaces),
    Button(508, 454, 538, 480, kIdcInstrTips, kIdsTipsButtonTip, kTipsFaces),
    {542, 454, 572, 480, 0, shell::kKindBitmapButton, 0, kIdsNextTip, 0, kIdcInstrNext, "", 1, 0, 3, kNextFaces},
};
// clang-format on

// The table for the display in use; both have the same rows.
template <typename Small, typename Large>
ScreenTable Pick(const Small& small, const Large& large) {
    // Both arguments hold ScreenItem rows, so equal sizes mean equal row counts. The check can't
    // see a different order or different ids, so an edit to one table of a pair has to be repeated
    // by hand in the other.
    static_assert(sizeof(Small) == sizeof(Large), "both tables have the same rows");
    // The display is asked about on each call, with nothing remembered here, so a table fetched
    // after a change of display size follows the new answer. The tables have static storage and
    // outlive the call.
    return shell::IsLargeScreen() ? ScreenTable(large) : ScreenTable(small);
}

}  // namespace

// Several sub-screens share a pair of tables, so the result alone doesn't tell which one was asked
// for; the caller has to keep the sub-screen number to set the right text and rows.
ScreenTable LessonLayout(int subScreen) {
    switch (subScreen) {
        case kSubWarmUp:
            return Pick(kWarmUpSmall, kWarmUpLarge);
        case kSubLetterIntroduction:
        case kSubNewKey:
        case kSubRemedial:
            return Pick(kDrillSmall, kDrillLarge);
        case kSubShiftIntroduction:
        case kSubPracticeWords:
            return Pick(kWordsSmall, kWordsLarge);
        case kSubStretchBreak:
            return Pick(kStretchSmall, kStretchLarge);
        case kSubStepFinished:
        case kSubCheckDrillEnd:
            return Pick(kNoteSmall, kNoteLarge);
        // Any value without a case of its own gets the get-ready table, not an empty one. A new
        // sub-screen that is left out of the switch will therefore show that layout without any
        // error.
        default:
            return Pick(kGetReadySmall, kGetReadyLarge);
    }
}

ScreenTable LessonMenuLayout() { return Pick(kMenuSmall, kMenuLarge); }

ScreenTable LessonStepLayout() { return Pick(kStepSmall, kStepLarge); }

// Unlike the tables from LessonLayout, this pair takes the full panel height, 398 or 498, as the
// menu and step tables do.
ScreenTable SentencesLayout() { return Pick(kSentencesSmall, kSentencesLarge); }

}  // namespace instruction
