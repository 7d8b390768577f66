/*
 * Runs the posture lesson as one screen object that moves through five steps: introduction, two
 * slides, panorama with facts, fault puzzle and completion page. Every step has a small and a
 * large table of rows; TableOf picks one, the base class builds it, PrepareStep resets the step's
 * state and RunStart plays its paced reveal. That order matters, because the start routines read
 * what PrepareStep has just reset and find their elements by id. Clicks, keys and timers then act
 * according to m_step, and a change of step goes through GoToScreen, which stops the timers first.
 * The slide index and the fact shown live in function statics, outside the object.
 */
#include "instruction/posture/posture_screen.h"

#include <QPainter>

#include "instruction/common/instruction_art.h"
#include "instruction/common/instruction_ids.h"
#include "instruction/common/layout_rows.h"
#include "instruction/common/screen_support.h"
#include "instruction/posture/posture_art.h"
#include "instruction/state/activity_state.h"
#include "records/dravimox_doc.h"
#include "resources/ids/screens.h"
#include "resources/ids/strings.h"
#include "resources/pictures/pictures.h"
#include "resources/strings.h"
#include "shell/elements/element_support.h"
#include "shell/elements/talk_label.h"
#include "shell/elements/talking_buttons.h"
#include "shell/keyboard/picture_dib.h"
#include "shell/movie/movie_window.h"
#include "shell/screens/screen_registry.h"
#include "shell/speech/speaker.h"
#include "shell/utility/data_folders.h"
#include "shell/utility/feedback_sound.h"
#include "shell/utility/helpers.h"
#include "shell/utility/texts.h"

namespace instruction {

// Indexed by fact number. ShowFact adds the same number to kPictureFactFirst and
// kIdsPostureFactFirst, so a row can't move without its picture and its text. The row count has to
// equal kPostureFactCount, which OnArrow wraps by.
const std::array<PostureFact, 9> kPostureFacts = {{
    {183, 0, 128, 360},  // centre your body in front of the G and H keys
    {142, 0, 127, 93},   // lean slightly forward
    {59, 0, 127, 261},   // keep your head up
    {47, 0, 127, 180},   // relax your shoulders
    {5, 218, 128, 180},  // keep your elbows close to your body
    {172, 0, 127, 276},  // keep your knees square
    {10, 0, 127, 66},    // keep your feet flat on the floor
    {13, 0, 128, 270},   // keep your wrists parallel to the keyboard
    {66, 0, 128, 90},    // keep fingers curled and wrists off the keyboard
}};

// Linear search that returns the index of the first row holding the hot spot in either of its two
// fields, or -1 when no row does. Hot spot 218, for example, is the second one of row 4, so both 5
// and 218 give fact 4.
int FactOfHotSpot(int hotSpot) {
    // Zero has to be turned away before the search: most rows hold 0 as their second hot spot, so
    // it would match row 0 and bring up a fact nobody chose.
    if (hotSpot <= 0) return -1;
    for (size_t fact = 0; fact < kPostureFacts.size(); ++fact) {
        if (kPostureFacts[fact].hotSpot == hotSpot || kPostureFacts[fact].secondHotSpot == hotSpot)
            return static_cast<int>(fact);
    }
    return -1;
}

// Returned by reference so that Next and Back can step it in place. The value is shared by all
// CPosture objects and outlives them; PrepareStep puts it back to 0 whenever the slides are built.
int& PostureSlideIndex() {
    static int slide = 0;
    return slide;
}

// The fact now on display, or -1 before a panorama has been prepared. ShowFact compares against it
// to ignore a repeat, so whoever changes the displayed fact must keep it in step.
int& PostureFactShown() {
    static int fact = -1;
    return fact;
}

namespace {

using shell::kKindBitmapButton;
using shell::kKindPanorama;
using shell::kKindPictButton;
using shell::kKindSlideBar;
using shell::kKindTalkButton;
using shell::Rgb;
using shell::ScreenItem;

// The eight click areas take ids 6022 to 6029 and the labels follow directly at 6030 to 6037. A
// ninth fault would make the last click area share its id with the first label.
constexpr int kIdcClickAreaFirst = 6022;           // 6022 + fault
constexpr int kIdcLabelFirst = 6030;               // 6030 + fault
// Three names for one id. They don't clash because each is used in a different step's tables: the
// second title in the introduction, the check mark in the puzzle, the fact frame in the panorama.
constexpr int kIdcSecondTitle = kIdcExtraPicture;  // the introduction's second title form
constexpr int kIdcCheckMark = kIdcExtraPicture;
constexpr int kIdcFactFrame = kIdcExtraPicture;

constexpr const char* kIntroductionMovie = "PostureI.mov";
constexpr const char* kInfoPage = "MPosture.htm";
constexpr const char* kTipsPage = "IPosture.htm";
constexpr int kStartPanAngle = 80;

// Label styles of the puzzle: a fault not yet found shows "?" on its colour, a found one its
// name framed in its colour.
constexpr int kLabelNormal = shell::kSlideFilledFirst;
constexpr int kLabelFound = shell::kSlideFramedSecond;

// Indexed by fault. The puzzle and the completion page both take a label's colour from here, so a
// fault keeps its colour from one step to the next.
constexpr int kLabelColours[kPostureFaultCount] = {
    Rgb(216, 232, 248), Rgb(248, 232, 216), Rgb(208, 248, 208), Rgb(248, 248, 208),
    Rgb(248, 248, 176), Rgb(184, 248, 176), Rgb(248, 208, 184), Rgb(184, 208, 248),
};

// Musical sounds of the puzzle.
constexpr int kSoundFaultFound = 23028;
constexpr int kSoundSeventhFault = 23029;
// Played from OnTimer once speech has ended, not from the click. The first six faults use
// kSoundFaultFound and the seventh kSoundSeventhFault; the eighth click itself plays no sound.
constexpr int kSoundPuzzleSolved = 23030;

using rows::Back;
using rows::kLarge;
using rows::kSmall;
using rows::Panel;
using rows::Picture;
using rows::Text;
using rows::Tips;
using rows::Title;

constexpr ScreenItem MoreInfo(const rows::Places& at) {
    return rows::MoreInfo(at, kIdsPostureInfoTip);
}
// Rows given hidden 1 are brought in later by the step's start routine. The puzzle is the
// exception: its Next row is hidden and StartPuzzle doesn't show it.
constexpr ScreenItem NextButton(const rows::Places& at, int hidden, int tip = kIdsNextTip) {
    return rows::Next(at, hidden, tip);
}
constexpr ScreenItem Movie(const rows::Places& at, int hidden) {
    return rows::Movie(at, kIdsPostureMovieCaption, kIdsPostureMovieTip, kIntroductionMovie,
                       hidden);
}
// The puzzle's labels stacked at the right, one every step pixels.
constexpr ScreenItem Label(int fault, int left, int right, int top, int step, int height,
                           int style) {
    // The row's top is top + fault * step. In the small puzzle, label 3 starts at 112 + 3 * 30 =
    // 202 and ends at 202 + 26 = 228, leaving a gap of 4 pixels before label 4 at 232. The step
    // must stay larger than the height or the labels overlap.
    return {left,
            top + fault * step,
            right,
            top + fault * step + height,
            0,
            kKindSlideBar,
            kIdsPuzzleLabelFirst + fault,
            0,
            0,
            kIdcLabelFirst + fault,
            "",
            1,
            style,
            kLabelColours[fault],
            ""};
}
// A fault's click area over the puzzle picture at (x, y).
constexpr ScreenItem ClickArea(int fault, int x, int y) {
    // The areas are stored in picture coordinates, so x and y must be the same origin as the
    // table's puzzle picture row. For fault 4 in the small layout, {86, 107, 143, 135} at (0, 112)
    // becomes {86, 219, 143, 247}.
    const PictureArea& area = kFaultAreas[static_cast<size_t>(fault)];
    return {x + area.left,
            y + area.top,
            x + area.right,
            y + area.bottom,
            0,
            kKindTalkButton,
            0,
            0,
            0,
            kIdcClickAreaFirst + fault,
            "",
            1,
            0,
            0,
            ""};
}

// clang-format off
// 5121: the introduction.
constexpr ScreenItem kIntroductionSmall[] = {
    Panel(kSmall),
    Title(kSmall, kIdcTitle, kPostureTitleFaces, 0),
    Title(kSmall, kIdcSecondTitle, kPostureTitleSecondFaces, 1),
    Text(40, 110, 486, 210, kIdcText1, kIdsPostureIntroduction),
    Text(40, 226, 486, 280, kIdcText2, kIdsPostureMovieNote),
    MoreInfo(kSmall), Movie(kSmall, 0), Back(kSmall, 1, kIdsEscapesToModuleMenu),
    NextButton(kSmall, 1), Tips(kSmall),
};
// Holds the same rows as the small table and differs in its rectangles. The start routines know
// elements by id and not by layout, so a row added to one table of a pair belongs in the other
// too.
constexpr ScreenItem kIntroductionLarge[] = {
    Panel(kLarge),
    Title(kLarge, kIdcTitle, kPostureTitleFaces, 0),
    Title(kLarge, kIdcSecondTitle, kPostureTitleSecondFaces, 1),
    Text(60, 130, 536, 240, kIdcText1, kIdsPostureIntroduction),
    Text(60, 256, 536, 320, kIdcText2, kIdsPostureMovieNote),
    MoreInfo(kLarge), Movie(kLarge, 0), Back(kLarge, 1, kIdsEscapesToModuleMenu),
    NextButton(kLarge, 1), Tips(kLarge),
};

// 5122: the slides; the picture is framed by the screen.
constexpr QSize kFramedPicture(kPosturePictureSize.width() + 4, kPosturePictureSize.height() + 4);
// The picture row is 324 by 244: the 320 by 240 picture plus the two pixels Framed adds on every
// side. The picture and texts named here are starting values, which ShowSlide replaces for the
// slide it shows.
constexpr ScreenItem kSlidesSmall[] = {
    Panel(kSmall),
    Title(kSmall, kIdcTitleSecondForm, kPostureTitleSecondFaces, 1),
    Title(kSmall, kIdcTitle, kPostureTitleFaces, 1),
    Picture(12, 64, kIdcPicture, kPicturePoorPosture, kFramedPicture),
    Text(350, 90, 516, 176, kIdcText1, kIdsNotGoodPosture),
    Text(350, 188, 516, 300, kIdcText2, kIdsSeeGoodPosture),
    MoreInfo(kSmall), Movie(kSmall, 1), Back(kSmall, 1), NextButton(kSmall, 0), Tips(kSmall),
};
constexpr ScreenItem kSlidesLarge[] = {
    Panel(kLarge),
    Title(kLarge, kIdcTitleSecondForm, kPostureTitleSecondFaces, 1),
    Title(kLarge, kIdcTitle, kPostureTitleFaces, 1),
    Picture(16, 80, kIdcPicture, kPicturePoorPosture, kFramedPicture),
    Text(360, 110, 580, 200, kIdcText1, kIdsNotGoodPosture),
    Text(360, 216, 580, 340, kIdcText2, kIdsSeeGoodPosture),
    MoreInfo(kLarge), Movie(kLarge, 1), Back(kLarge, 1), NextButton(kLarge, 0), Tips(kLarge),
};

// 5123: the panorama with the fact frame; the frame carries the fact picture and the arrows,
// so its rows come last.
constexpr ScreenItem kVrSmall[] = {
    Panel(kSmall),
    Title(kSmall, kIdcTitleSecondForm, kPostureTitleSecondFaces, 1),
    Title(kSmall, kIdcTitle, kPostureTitleFaces, 1),
    Text(12, 58, 516, 120, kIdcText1, kIdsPostureVrNote, kIdsPostureVrNoteSpoken),
    Text(340, 268, 520, 356, kIdcText2, kIdsPostureFactFirst),
    {8, 123, 332, 359, 0, kKindPanorama, kIdsPostureVrMovie, kStartPanAngle, 0, kIdcMovie, "", 1, 0, 0, ""},
    MoreInfo(kSmall), Back(kSmall, 0), NextButton(kSmall, 1), Tips(kSmall),
    Picture(340, 122, kIdcFactFrame, kPictureFactFrame, kFactFrameSize, 1),
    Picture(350, 130, kIdcPicture, kPictureFactFirst, kFactPictureSize),
    {350, 232, 378, 256, 0, kKindBitmapButton, 0, kIdsPreviousFactTip, 0, kIdcPrevious, "", 1, 0, shell::kCaptionLeft, kArrowLeftFaces},
    {482, 232, 510, 256, 0, kKindBitmapButton, 0, kIdsNextFactTip, 0, kIdcFollowing, "", 1, 0, shell::kCaptionLeft, kArrowRightFaces},
};
// The frame's parts keep the same offsets from its corner in both layouts: the fact picture at
// (10, 8), the arrows at (10, 110) and (142, 110). Here the frame is at (372, 140), so the picture
// is at (382, 148). FactFrame draws its caption from 40 to 140 across, between the two arrows, so
// frame, picture and arrows have to move together.
constexpr ScreenItem kVrLarge[] = {
    Panel(kLarge),
    Title(kLarge, kIdcTitleSecondForm, kPostureTitleSecondFaces, 1),
    Title(kLarge, kIdcTitle, kPostureTitleFaces, 1),
    Text(16, 64, 580, 128, kIdcText1, kIdsPostureVrNote, kIdsPostureVrNoteSpoken),
    Text(352, 290, 584, 440, kIdcText2, kIdsPostureFactFirst),
    {14, 136, 338, 362, 0, kKindPanorama, kIdsPostureVrMovie, kStartPanAngle, 0, kIdcMovie, "", 1, 0, 0, ""},
    MoreInfo(kLarge), Back(kLarge, 0), NextButton(kLarge, 1), Tips(kLarge),
    Picture(372, 140, kIdcFactFrame, kPictureFactFrame, kFactFrameSize, 1),
    Picture(382, 148, kIdcPicture, kPictureFactFirst, kFactPictureSize),
    {382, 250, 410, 274, 0, kKindBitmapButton, 0, kIdsPreviousFactTip, 0, kIdcPrevious, "", 1, 0, shell::kCaptionLeft, kArrowLeftFaces},
    {514, 250, 542, 274, 0, kKindBitmapButton, 0, kIdsNextFactTip, 0, kIdcFollowing, "", 1, 0, shell::kCaptionLeft, kArrowRightFaces},
};

// 5124: the puzzle. The picture carries the click areas, so its rows come last; the check mark
// waits off the screen.
constexpr ScreenItem kPuzzleSmall[] = {
    Panel(kSmall),
    Title(kSmall, kIdcTitleSecondForm, kPostureTitleSecondFaces, 1),
    Title(kSmall, kIdcTitle, kPostureTitleFaces, 1),
    Text(12, 56, 516, 108, kIdcText1, kIdsPuzzleNote),
    Label(0, 347, 524, 112, 30, 26, kLabelNormal), Label(1, 347, 524, 112, 30, 26, kLabelNormal),
    Label(2, 347, 524, 112, 30, 26, kLabelNormal), Label(3, 347, 524, 112, 30, 26, kLabelNormal),
    Label(4, 347, 524, 112, 30, 26, kLabelNormal), Label(5, 347, 524, 112, 30, 26, kLabelNormal),
    Label(6, 347, 524, 112, 30, 26, kLabelNormal), Label(7, 347, 524, 112, 30, 26, kLabelNormal),
    {-40, -40, -40 + kCheckMarkSize.width(), -40 + kCheckMarkSize.height(), 0, kKindPictButton, kPictureCheckMark, 0, 0, kIdcCheckMark, "", 0, 0, shell::kCaptionInert, ""},
    MoreInfo(kSmall), Movie(kSmall, 1), Back(kSmall, 0), NextButton(kSmall, 1), Tips(kSmall),
    Picture(0, 112, kIdcPuzzlePicture, kPicturePoorPosture, kPosturePictureSize, 1),
    ClickArea(0, 0, 112), ClickArea(1, 0, 112), ClickArea(2, 0, 112), ClickArea(3, 0, 112),
    ClickArea(4, 0, 112), ClickArea(5, 0, 112), ClickArea(6, 0, 112), ClickArea(7, 0, 112),
};
// The puzzle picture and all eight click areas use the origin (14, 130); changing one alone would
// put the clicks beside the faults. The label numbers recur in kDoneLarge, which keeps the labels
// in place when the puzzle gives way to the completion page.
constexpr ScreenItem kPuzzleLarge[] = {
    Panel(kLarge),
    Title(kLarge, kIdcTitleSecondForm, kPostureTitleSecondFaces, 1),
    Title(kLarge, kIdcTitle, kPostureTitleFaces, 1),
    Text(16, 62, 580, 124, kIdcText1, kIdsPuzzleNote),
    Label(0, 378, 578, 130, 36, 30, kLabelNormal), Label(1, 378, 578, 130, 36, 30, kLabelNormal),
    Label(2, 378, 578, 130, 36, 30, kLabelNormal), Label(3, 378, 578, 130, 36, 30, kLabelNormal),
    Label(4, 378, 578, 130, 36, 30, kLabelNormal), Label(5, 378, 578, 130, 36, 30, kLabelNormal),
    Label(6, 378, 578, 130, 36, 30, kLabelNormal), Label(7, 378, 578, 130, 36, 30, kLabelNormal),
    {-40, -40, -40 + kCheckMarkSize.width(), -40 + kCheckMarkSize.height(), 0, kKindPictButton, kPictureCheckMark, 0, 0, kIdcCheckMark, "", 0, 0, shell::kCaptionInert, ""},
    MoreInfo(kLarge), Movie(kLarge, 1), Back(kLarge, 0), NextButton(kLarge, 1), Tips(kLarge),
    Picture(14, 130, kIdcPuzzlePicture, kPicturePoorPosture, kPosturePictureSize, 1),
    ClickArea(0, 14, 130), ClickArea(1, 14, 130), ClickArea(2, 14, 130), ClickArea(3, 14, 130),
    ClickArea(4, 14, 130), ClickArea(5, 14, 130), ClickArea(6, 14, 130), ClickArea(7, 14, 130),
};

// 5125: the completion page, the labels where the puzzle left them.
constexpr ScreenItem kDoneSmall[] = {
    Panel(kSmall),
    Title(kSmall, kIdcTitleSecondForm, kPostureTitleSecondFaces, 1),
    Title(kSmall, kIdcTitle, kPostureTitleFaces, 1),
    Text(12, 56, 516, 108, kIdcText2, kIdsPostureDone),
    Picture(0, 112, kIdcPicture, kPictureGoodPosture, kPosturePictureSize),
    Label(0, 347, 524, 112, 30, 26, kLabelFound), Label(1, 347, 524, 112, 30, 26, kLabelFound),
    Label(2, 347, 524, 112, 30, 26, kLabelFound), Label(3, 347, 524, 112, 30, 26, kLabelFound),
    Label(4, 347, 524, 112, 30, 26, kLabelFound), Label(5, 347, 524, 112, 30, 26, kLabelFound),
    Label(6, 347, 524, 112, 30, 26, kLabelFound), Label(7, 347, 524, 112, 30, 26, kLabelFound),
    MoreInfo(kSmall), Movie(kSmall, 0), Back(kSmall, 0),
    NextButton(kSmall, 1, kIdsEscapesToModuleMenu), Tips(kSmall),
};
// Next carries the module menu's tip here because Next() leaves the lesson from this step instead
// of going on to another one.
constexpr ScreenItem kDoneLarge[] = {
    Panel(kLarge),
    Title(kLarge, kIdcTitleSecondForm, kPostureTitleSecondFaces, 1),
    Title(kLarge, kIdcTitle, kPostureTitleFaces, 1),
    Text(16, 62, 580, 124, kIdcText2, kIdsPostureDone),
    Picture(14, 130, kIdcPicture, kPictureGoodPosture, kPosturePictureSize),
    Label(0, 378, 578, 130, 36, 30, kLabelFound), Label(1, 378, 578, 130, 36, 30, kLabelFound),
    Label(2, 378, 578, 130, 36, 30, kLabelFound), Label(3, 378, 578, 130, 36, 30, kLabelFound),
    Label(4, 378, 578, 130, 36, 30, kLabelFound), Label(5, 378, 578, 130, 36, 30, kLabelFound),
    Label(6, 378, 578, 130, 36, 30, kLabelFound), Label(7, 378, 578, 130, 36, 30, kLabelFound),
    MoreInfo(kLarge), Movie(kLarge, 0), Back(kLarge, 0),
    NextButton(kLarge, 1, kIdsEscapesToModuleMenu), Tips(kLarge),
};
// clang-format on

shell::ScreenTable TableOf(int step) {
    // The size is asked for at every call, so a step built later follows the size in force at that
    // moment.
    const bool large = shell::IsLargeScreen();
    switch (step) {
        case kScreenPostureIntroduction:
            return shell::LayoutFor(kIntroductionSmall, kIntroductionLarge, large);
        case kScreenPostureSlides:
            return shell::LayoutFor(kSlidesSmall, kSlidesLarge, large);
        case kScreenPostureVr:
            return shell::LayoutFor(kVrSmall, kVrLarge, large);
        case kScreenPosturePuzzle:
            return shell::LayoutFor(kPuzzleSmall, kPuzzleLarge, large);
        case kScreenPostureDone:
            return shell::LayoutFor(kDoneSmall, kDoneLarge, large);
        default:
            // An empty table for an id outside the lesson. OnCreate and GoToScreen both test
            // IsPostureStep before they ask for a table.
            return {};
    }
}

// The introduction, the slides and the completion page share the general caption through the
// default case.
int CaptionOf(int step) {
    switch (step) {
        case kScreenPostureVr:
            return kIdsPostureVrCaption;
        case kScreenPosturePuzzle:
            return kIdsPosturePuzzleCaption;
        default:
            return kIdsPostureCaption;
    }
}

// A plain range test, which relies on the five step ids being consecutive (5121 to 5125). A new
// step has to lie inside the range and also needs its own case in TableOf and RunStart.
bool IsPostureStep(int screenId) {
    return screenId >= kScreenPostureIntroduction && screenId <= kScreenPostureDone;
}

// The picture in a raised frame two pixels deep, light above and left, dark below and right.
QImage Framed(const QImage& picture) {
    // Four pixels more in both directions, two for each side. This has to agree with
    // kFramedPicture, the size the slide tables reserve.
    QImage framed = resources::NewPicture(picture.size() + QSize(4, 4));
    framed.fill(QColor(0xD8, 0xDD, 0xE3));
    QPainter p(&framed);
    p.drawImage(2, 2, picture);
    const QRect outer = framed.rect();
    // Draws two nested one pixel rings, the outer one first. For a 324 by 244 image, ring 0 runs
    // from (0, 0) to (323, 243) and ring 1 from (1, 1) to (322, 242), so neither touches the
    // picture, which starts at (2, 2).
    for (int i = 0; i < 2; ++i) {
        const QRect r = outer.adjusted(i, i, -i, -i);
        p.setPen(i == 0 ? QColor(0xF4, 0xF6, 0xF8) : QColor(0xD8, 0xDD, 0xE3));
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        // The dark edges are drawn after the light ones and so win the two corners they share,
        // bottom left and top right.
        p.setPen(i == 0 ? QColor(0x40, 0x48, 0x52) : QColor(0x8A, 0x94, 0xA0));
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
    }
    return framed;
}

}  // namespace

// Stores the step and binds the commands, but builds no elements; that waits for OnCreate. The
// bindings are made once and serve all five steps, so the handlers look at m_step to know where
// they are.
CPosture::CPosture(int subScreenId) : m_step(subScreenId) { BindCommands(); }

CPosture::~CPosture() = default;

void CPosture::BindCommands() {
    BindCommand(kIdcMoreInfo, [this](const platform::Command&) { ShowHelpPage(kInfoPage); });
    BindCommand(kIdcMovieButton, [this](const platform::Command&) { PlayScreenMovie(); });
    BindCommand(kIdcBack, [this](const platform::Command&) { Back(); });
    BindCommand(kIdcNext, [this](const platform::Command&) { Next(); });
    BindCommand(kIdcTips, [this](const platform::Command&) { ShowTopicPage(kTipsPage); });
    BindCommand(kIdcPrevious, [this](const platform::Command&) { OnArrow(-1); });
    BindCommand(kIdcFollowing, [this](const platform::Command&) { OnArrow(1); });
    // One handler for ids 6022 to 6029. Subtracting the first id gives the fault, so a click on
    // 6026 reports fault 4.
    BindCommandRange(kIdcClickAreaFirst, kIdcClickAreaFirst + kPostureFaultCount - 1,
                     [this](const platform::Command& command) {
                         OnFaultClicked(command.id - kIdcClickAreaFirst);
                     });
}

// Creation and the switch between steps ------------------------------------------------------

void CPosture::OnCreate() {
    // For an id outside the lesson no caption is set and no elements are built.
    if (IsPostureStep(m_step)) {
        SetCaptionOfStep(m_step);
        BuildScreenItems(TableOf(m_step), nullptr);
        // Has to follow the build, since preparing the puzzle hides its Next button by id. The
        // reveal isn't started here; StartScreenWithId does that.
        PrepareStep(m_step);
    }
    shell::FlushInput();
}

void CPosture::SetCaptionOfStep(int step) {
    SetActivityCaption(shell::LoadPlainString(CaptionOf(step)));
}

// What building a step sets up besides its elements.
void CPosture::PrepareStep(int step) {
    // Entering the slides starts at the first one, also when the user comes back from the
    // panorama.
    if (step == kScreenPostureSlides) PostureSlideIndex() = 0;
    if (step == kScreenPostureVr) {
        // The tables already name fact 0's picture and text, so it counts as shown. ShowFact(0)
        // therefore does nothing until another fact has been up.
        PostureFactShown() = 0;
        m_factIndex = 0;
    }
    if (step == kScreenPosturePuzzle) {
        // The flags and the count are cleared together, because m_foundCount must equal the number
        // of set entries in m_found for the puzzle to end at the right click.
        m_found.fill(0);
        m_foundCount = 0;
        // The puzzle moves on by its timers once all faults are found, so it offers no Next
        // button.
        HideItem(kIdcNext);
        // A new canvas from the poor posture at every entry. RevealFault paints into it for good,
        // so a reused one would still show the faults found last time.
        m_puzzleCanvas =
            shell::keyboard::DibFromImages(resources::LoadPicture(kPicturePoorPosture));
        // Made while the step comes up, so that a click only blends.
        if (m_faultPieces[0].Width() == 0) {
            // Reached while the first piece has no width, which means the pieces haven't been
            // made. They stay with the object afterwards; returning to the puzzle renews the
            // canvas but not these.
            const QImage good = resources::LoadPicture(kPictureGoodPosture);
            for (int fault = 0; fault < kPostureFaultCount; ++fault) {
                // Each piece joins the whole good picture with one fault's mask. Both are 320 by
                // 240, so a piece lines up with the canvas at (0, 0) without an offset.
                m_faultPieces[static_cast<size_t>(fault)] = shell::keyboard::DibFromImages(
                    good, resources::LoadPicture(kPictureFaultMaskFirst + fault));
            }
        }
    }
}

// Ids inside the lesson are switched within this object; others are handed to the base class
// through LeaveFor.
bool CPosture::GoToScreen(int screenId) {
    if (!IsPostureStep(screenId)) {
        LeaveFor(screenId);
        return true;
    }
    // The panorama and the puzzle both use kTimerWatch. A watch left running from the panorama
    // would be taken by OnTimer for the end of the puzzle, and would play the solved sound and
    // move on with no fault found.
    StopTimers();
    // Set before the switch because the start routines pass m_step to BeginScreenPacing and the
    // command handlers decide by it.
    m_step = screenId;
    SetCaptionOfStep(screenId);
    // The layout switch builds the new step's elements hidden; the step is prepared on them
    // before its start (StartSubScreen).
    SwitchSubScreen(screenId, TableOf(screenId));
    return true;
}

// Preparation comes first: RunStart shows the slide that PostureSlideIndex names, and PrepareStep
// is what sets it back to 0.
void CPosture::StartSubScreen(int subScreenId) {
    PrepareStep(subScreenId);
    RunStart(subScreenId);
}

void CPosture::LeaveFor(int screenId) {
    StopTimers();
    // The base class is named explicitly. A plain GoToScreen would come back to this class's
    // version, which calls LeaveFor again for the same id, without end.
    CTVCScreen::GoToScreen(screenId);
}

void CPosture::StopTimers() {
    KillTimer(kTimerWatch);
    KillTimer(kTimerPuzzleNext);
}

// Start routines -------------------------------------------------------------------------------

void CPosture::StartScreenWithId(int screenId) {
    // Runs the reveal without preparing the step, unlike StartSubScreen; OnCreate has already
    // prepared the step the object was made with.
    if (!IsPostureStep(screenId)) return;
    m_step = screenId;
    RunStart(screenId);
}

void CPosture::RunStart(int step) {
    switch (step) {
        case kScreenPostureIntroduction:
            StartIntroduction();
            break;
        case kScreenPostureSlides:
            ShowSlide(PostureSlideIndex());
            break;
        case kScreenPostureVr:
            StartVr();
            break;
        case kScreenPosturePuzzle:
            StartPuzzle();
            break;
        case kScreenPostureDone:
            StartDone();
            break;
        default:
            break;
    }
    shell::ReturnFocusToMainWindow(this);
}

void CPosture::StartIntroduction() {
    BeginScreenPacing(m_step);
    // The second title form stays for one pacing step and is then hidden, leaving the first title,
    // which the table shows from the beginning.
    for (int id : {kIdcBack, kIdcNext, kIdcSecondTitle}) ShowItem(id);
    PaceStep(30);
    HideItem(kIdcSecondTitle);
    ShowItem(kIdcText1);
    ShowItem(kIdcText2);
    PaceStep(60);
    EndScreenPacing();
}

void CPosture::ShowSlide(int slide) {
    // Every slide paces, even when shown again.
    g_firstVisit = 1;
    // Set by hand because this routine doesn't call BeginScreenPacing, as the other four start
    // routines do.
    g_lastScreen = kScreenPostureSlides;
    auto* picture = FindPictButton(kIdcPicture);
    if (slide == 0) {
        ShowItem(kIdcBack);
        // Back also leads here from the second slide, so its picture and texts are taken away
        // before the first slide's are put in and shown again one after the other.
        for (int id : {kIdcPicture, kIdcText1, kIdcText2}) HideItem(id);
        ShowItem(kIdcMovieButton);
        PaceStep(60);
        SetItemText(kIdcText1, resources::LoadString(kIdsNotGoodPosture));
        SetItemText(kIdcText2, resources::LoadString(kIdsSeeGoodPosture));
        ShowItem(kIdcTitleSecondForm);
        ShowItem(kIdcTitle);
        PaceStep(20);
        ShowItem(kIdcText1);
        PaceStep(60);
        HideItem(kIdcTitleSecondForm);
        ShowItem(kIdcText2);
        if (picture) picture->SetPictureImage(Framed(resources::LoadPicture(kPicturePoorPosture)));
        ShowItem(kIdcPicture);
    } else {
        // Reached from the first slide through Next, so the Back and movie buttons are already up
        // and aren't touched. The picture stays visible and changes in place from poor to good,
        // while the texts are hidden until their new wording is set.
        for (int id : {kIdcText1, kIdcText2, kIdcTitleSecondForm}) HideItem(id);
        if (picture) picture->SetPictureImage(Framed(resources::LoadPicture(kPictureGoodPosture)));
        PaceStep(30);
        ShowItem(kIdcTitleSecondForm);
        SetItemText(kIdcText1, resources::LoadString(kIdsGoodPosture));
        SetItemText(kIdcText2, resources::LoadString(kIdsLearnPosition));
        ShowItem(kIdcText1);
        PaceStep(60);
        ShowItem(kIdcText2);
    }
    EndScreenPacing();
}

void CPosture::StartVr() {
    BeginScreenPacing(m_step);
    for (int id : {kIdcNext, kIdcTitleSecondForm, kIdcTitle}) ShowItem(id);
    PaceStep(20);
    ShowItem(kIdcText1);
    PaceStep(60);
    HideItem(kIdcTitleSecondForm);
    for (int id : {kIdcText2, kIdcMovie, kIdcFactFrame, kIdcPicture, kIdcPrevious, kIdcFollowing})
        ShowItem(id);
    // The panorama window is a separate widget from the kIdcMovie element, so it needs its own
    // show. It may be absent, in which case the facts can still be read with the arrows.
    if (QWidget* panorama = Single(kSinglePanorama)) panorama->show();
    // OnTimer uses this watch to poll for a hot spot chosen in the panorama. It starts once the
    // fact frame and its picture have been shown.
    SetTimer(kTimerWatch, 1000);
    EndScreenPacing();
}

void CPosture::StartPuzzle() {
    BeginScreenPacing(m_step);
    for (int id : {kIdcTitleSecondForm, kIdcTitle, kIdcMovieButton}) ShowItem(id);
    PaceStep(20);
    ShowItem(kIdcText1);
    PaceStep(60);
    HideItem(kIdcTitleSecondForm);
    for (int fault = 0; fault < kPostureFaultCount; ++fault) {
        // A label may be absent; the fault's click area is still shown and the fault can still be
        // found, as OnFaultClicked allows for a null label too.
        if (shell::CSlideBar* label = FindSlideBar(kIdcLabelFirst + fault))
            label->SetStyle(kLabelNormal);
        ShowItem(kIdcLabelFirst + fault);
        ShowItem(kIdcClickAreaFirst + fault);
    }
    // The picture carries the click areas, so it comes after them and they appear together with
    // it.
    ShowItem(kIdcPuzzlePicture);
    EndScreenPacing();
}

void CPosture::StartDone() {
    // The date is stamped at the start of the completion page, before the paced reveal. Without a
    // record the stamp is skipped and the page appears as usual.
    if (records::CDravimoxDoc* record = OpenRecord(*this))
        record->StampPostureDate(&g_guidanceState);
    BeginScreenPacing(m_step);
    for (int id : {kIdcTitleSecondForm, kIdcTitle, kIdcPicture}) ShowItem(id);
    PaceStep(20);
    HideItem(kIdcTitleSecondForm);
    ShowItem(kIdcText2);
    ShowItem(kIdcNext);
    PaceStep(60);
    EndScreenPacing();
}

// The panorama's facts ---------------------------------------------------------------------------

void CPosture::ShowFact(int fact, bool turn) {
    // Without this test, choosing the fact already on display would start its speech over again.
    if (fact == PostureFactShown()) return;
    PostureFactShown() = fact;
    if (auto* picture = FindPictButton(kIdcPicture)) picture->SetPicture(kPictureFactFirst + fact);
    const std::string text = resources::LoadString(kIdsPostureFactFirst + fact);
    SetItemTexts(kIdcText2, text, text);
    if (turn) {
        const PostureFact& where = kPostureFacts[static_cast<size_t>(fact)];
        GoToVRView(where.node, where.panAngle);
    }
    if (!SpeaksAutomatically()) return;
    // A new fact cuts off whatever is still being said.
    if (auto* label = FindSpeakText(kIdcText2)) label->Speak(text);
}

void CPosture::OnArrow(int step) {
    // The count is added before the remainder because C++ keeps the sign of a negative operand.
    // From fact 0, a step of -1 gives (0 - 1 + 9) % 9 = 8; from fact 8, a step of 1 gives 18 % 9 =
    // 0.
    m_factIndex = (m_factIndex + step + kPostureFactCount) % kPostureFactCount;
    ShowFact(m_factIndex, true);
    shell::ReturnFocusToMainWindow(this);
}

// The puzzle -----------------------------------------------------------------------------------

void CPosture::OnFaultClicked(int fault) {
    // Besides keeping the index inside the arrays, this ignores a fault that was already found. A
    // second count for the same fault would end the puzzle early.
    if (m_step != kScreenPosturePuzzle || fault < 0 || fault >= kPostureFaultCount ||
        m_found[static_cast<size_t>(fault)] != 0)
        return;
    HideItem(kIdcClickAreaFirst + fault);
    shell::CSlideBar* label = FindSlideBar(kIdcLabelFirst + fault);
    if (label) label->SetStyle(kLabelFound);
    m_found[static_cast<size_t>(fault)] = 1;

    RevealFault(fault);

    if (label) {
        // There is a single check mark, which moves from label to label and so marks the fault
        // found last.
        if (QWidget* check = FindItemById(kIdcCheckMark)) {
            // Left of the label and a little below its top. For a label at (347, 112) the mark
            // goes to (320, 121); being 16 wide it ends at 336, clear of the label.
            check->move(label->pos() + QPoint(-27, 9));
            check->show();
        }
    }
    update();

    ++m_foundCount;
    if (m_foundCount <= 6) {
        shell::PlayFeedbackSound(shell::kSoundRequestById, kSoundFaultFound);
    } else if (m_foundCount == 7) {
        shell::PlayFeedbackSound(shell::kSoundRequestById, kSoundSeventhFault);
    }
    // Speaks the label's second text, stopping earlier speech first, so quick clicks don't queue
    // up names.
    if (SpeaksAutomatically() && label) {
        shell::CSpeaker speaker;
        shell::SpeakStoppingFirst(speaker, label->SecondText());
    }
    // The last fault doesn't change the step at once. The watch lets OnTimer wait until the
    // fault's name has been spoken.
    if (m_foundCount == kPostureFaultCount) SetTimer(kTimerWatch, 100);
}

// The good posture shows through the fault's mask on the picture as it is composed.
void CPosture::RevealFault(int fault) {
    // Blends one piece into m_puzzleCanvas and shows the result. Since the canvas is kept between
    // clicks, the faults found earlier stay corrected, in whatever order they are found.
    auto* picture = FindPictButton(kIdcPuzzlePicture);
    if (!picture) return;
    const shell::Dib32& piece = m_faultPieces[static_cast<size_t>(fault)];
    // The piece covers the whole picture and its mask limits the change. FaultMask holds 0 inside
    // the cover and rises to 255 over four pixels; two pixels outside it is 128, about half way,
    // so the correction has no hard edge.
    shell::CDIBGrItem item(0, 0, piece.Width(), piece.Height(), 0, 255, piece, 0);
    item.Draw(m_puzzleCanvas, item.GetBounds());
    // The canvas's fourth byte is no alpha; the picture shown is opaque.
    picture->SetPictureImage(
        shell::keyboard::ImageOfCanvas(m_puzzleCanvas).convertToFormat(QImage::Format_ARGB32));
}

// Timers ---------------------------------------------------------------------------------------

void CPosture::OnTimer(int id) {
    // The same timer id has two meanings, told apart by the step: here it polls the panorama,
    // further down it waits for the end of the puzzle.
    if (m_step == kScreenPostureVr && id == kTimerWatch) {
        const int hotSpot = shell::ChosenHotSpot();
        if (hotSpot == 0) return;
        // The choice is cleared as soon as it is read, so one click is handled once. A hot spot
        // that belongs to no fact gives -1 and is dropped.
        shell::ChosenHotSpot() = 0;
        const int fact = FactOfHotSpot(hotSpot);
        if (fact >= 0) ShowFact(fact, false);
        return;
    }
    if (m_step != kScreenPosturePuzzle) return;
    if (id == kTimerWatch) {
        // The watch keeps ticking while the name of the last fault is spoken, so the solved sound
        // doesn't cover it.
        if (shell::IsSpeaking()) return;
        shell::PlayFeedbackSound(shell::kSoundRequestById, kSoundPuzzleSolved);
        // Stopped after the sound, or it would play again at every tick. The second timer then
        // leaves the finished picture up for a moment before the completion page.
        KillTimer(kTimerWatch);
        SetTimer(kTimerPuzzleNext, 2000);
    } else if (id == kTimerPuzzleNext) {
        KillTimer(kTimerPuzzleNext);
        GoToScreen(kScreenPostureDone);
    }
}

// Navigation -----------------------------------------------------------------------------------

void CPosture::Next() {
    switch (m_step) {
        case kScreenPostureIntroduction:
            GoToScreen(kScreenPostureSlides);
            break;
        case kScreenPostureSlides:
            // There are two slides, 0 and 1. On slide 0 Next changes the slide inside the step; on
            // slide 1 it goes on to the panorama.
            if (PostureSlideIndex() >= 1) {
                GoToScreen(kScreenPostureVr);
                break;
            }
            if (shell::IsSpeaking()) shell::CSpeaker().Stop();
            ShowSlide(++PostureSlideIndex());
            // A slide change is no change of step, so reading the new text aloud is asked for
            // here, for a student with automatic speech.
            if (SpeaksAutomatically() && shell::UserRole() == shell::kRoleStudent) ReadScreen();
            break;
        case kScreenPostureVr:
            GoToScreen(kScreenPosturePuzzle);
            break;
        case kScreenPosturePuzzle:
            GoToScreen(kScreenPostureDone);
            break;
        case kScreenPostureDone:
            LeaveFor(kScreenMainMenu);
            break;
        default:
            break;
    }
}

void CPosture::Back() {
    switch (m_step) {
        case kScreenPostureIntroduction:
            LeaveFor(kScreenMainMenu);
            break;
        case kScreenPostureSlides:
            // Mirrors Next: slide 1 goes back to slide 0, and slide 0 leaves for the introduction.
            if (PostureSlideIndex() <= 0) {
                GoToScreen(kScreenPostureIntroduction);
                break;
            }
            if (shell::IsSpeaking()) shell::CSpeaker().Stop();
            ShowSlide(--PostureSlideIndex());
            if (SpeaksAutomatically() && shell::UserRole() == shell::kRoleStudent) ReadScreen();
            break;
        case kScreenPostureVr:
            GoToScreen(kScreenPostureSlides);
            break;
        case kScreenPosturePuzzle:
            GoToScreen(kScreenPostureVr);
            break;
        case kScreenPostureDone:
            // The puzzle is prepared anew, so going back from the completion page means finding
            // all eight faults again.
            GoToScreen(kScreenPosturePuzzle);
            break;
        default:
            break;
    }
}

void CPosture::Escape() { LeaveFor(kScreenMainMenu); }

int CPosture::OnScreenKey(int keyCode, int, int) {
    switch (keyCode) {
        case 27:
            Escape();
            break;
        case 29:
        case 32:
            // The keys follow the hidden Next button: the puzzle can't be skipped from the
            // keyboard.
            if (m_step != kScreenPosturePuzzle) Next();
            break;
        case 8:
        case 28:
            // Back from the introduction would leave the lesson, so these keys do nothing there;
            // from the keyboard, Escape is the way out.
            if (m_step != kScreenPostureIntroduction) Back();
            break;
        default:
            break;
    }
    return 0;
}

void RegisterPostureScreens() {
    // One factory serves the whole id range. An id in it that IsPostureStep rejects still gets a
    // CPosture, but one without elements or a start routine.
    shell::RegisterScreenFactory(kScreenPostureEmpty, kScreenPostureDone,
                                 [](int screenId) { return std::make_unique<CPosture>(screenId); });
}

}  // namespace instruction
