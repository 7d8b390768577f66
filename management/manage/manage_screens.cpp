/*
 * Builds and runs three kinds of management screen: the entry, General Management and the class
 * choice, which serves two screens by its mode. Each is laid out from a table of items, one for
 * each display size, and OnCreate builds the items before it sets fonts, texts or enabling on
 * them. A button's control ID is also its command ID, so the constructors bind what a click does:
 * work on the screen itself, a move to another screen, or a command passed to the view. General
 * Management also edits two workstation options and watches the view for Escape. The class choice
 * keeps its list in step with an index of the classes.
 */
#include "management/manage/manage_screens.h"

#include <QEvent>
#include <QKeyEvent>
#include <QListWidget>
#include <QPainter>
#include <QSignalBlocker>
#include <array>

#include "management/manage/class_commands.h"
#include "management/manage/manage_art.h"
#include "management/manage/manage_support.h"
#include "management/manage/manager_access.h"
#include "management/startup/startup_art.h"
#include "platform/ui/controls.h"
#include "platform/ui/font.h"
#include "records/records_globals.h"
#include "resources/ids/commands.h"
#include "resources/ids/controls.h"
#include "resources/ids/screens.h"
#include "resources/ids/strings.h"
#include "resources/pictures/pictures.h"
#include "shell/app/dravimox_view.h"
#include "shell/dialogs/message_dialogs.h"
#include "shell/elements/talk_lists.h"
#include "shell/elements/talking_buttons.h"
#include "shell/screens/screen_globals.h"
#include "shell/screens/screen_item.h"
#include "shell/screens/screen_registry.h"
#include "shell/utility/data_folders.h"
#include "shell/utility/texts.h"

namespace management {

namespace {

using shell::ScreenItem;
using shell::ScreenTable;

constexpr int kKindPicture = shell::kKindPictButton;
constexpr int kKindButton = shell::kKindSimpleButton;
constexpr int kKindBitmap = shell::kKindBitmapButton;
constexpr int kKindText = shell::kKindSpeakText;
constexpr int kKindContainer = shell::kKindContainer;
constexpr int kKindOrigin = shell::kKindImageButton;
constexpr int kKindMovie = shell::kKindMovieButton;
constexpr int kKindList = shell::kKindListBox;
constexpr int kKindBar = shell::kKindSlideBar;

// The name and activity buttons take the IDs of commands, so a click on one arrives as that
// command.
constexpr int kNameButton = kCmdStudentInfo;  // 32783
constexpr int kActivityButton = kCmdActivityInfo;
constexpr const char* kMovieFile = "General.mov";
constexpr const char* kManagementPage = "IManage.htm";
constexpr int kFrameBarStyle = 2;
constexpr int kFrameBarColour = shell::Rgb(216, 232, 248);

// Keys as the view passes them.
constexpr int kKeyBackspace = 8;
// Codes 13 and 27 are the usual control characters, but 28 to 31 stand for the arrows here, below
// the space. OnScreenKey must deal with them before it treats a code as a letter to search for.
constexpr int kKeyEnter = 13;
constexpr int kKeyEscape = 27;
constexpr int kKeyLeft = 28;
constexpr int kKeyRight = 29;
constexpr int kKeyUp = 30;
constexpr int kKeyDown = 31;
constexpr int kKeySpace = 32;

// The mode of the class choice opened from General Management. The one opened from the management
// entry has mode 0.
constexpr int kModeGeneralManager = 1;

// Talking texts that take the font the screen gives them: the texts of General Management on
// the 640 x 480 display, whose places hold them only in a smaller font (the second one made
// taller, down to the buttons), and the check pictures' labels.
constexpr int kOwnFont = 3;
// Font heights in pixels, negated where the fonts are made: the first for the small display's
// texts, the second for the labels of the large one.
constexpr int kSmallTextPixels = 15;
constexpr int kLabelPixels = 14;

// clang-format off
// Rows: rectangle, origin, kind, value A, tip (spoken), value B, control ID, text, hidden,
// parameters 1 and 2, bitmap name.
constexpr ScreenItem kEntrySmall[] = {
    {0, 0, 526, 398, 1, kKindContainer, 0, 0, 0, kIdcManageContainer, "", 0, 0, 0, ""},
    {100, 10, 499, 77, 0, kKindPicture, kPictureManagementTitle, 0, 0, 0, "", 0, 0, 0, ""},
    {34, 90, 517, 160, 0, kKindText, kIdsManagementWelcome, kIdsRightClickReads, 0, kIdcManageText1, "", 0, 0, 2, ""},
    {34, 167, 517, 237, 0, kKindText, kIdsManagementCustomChecks, kIdsRightClickReads, 0, kIdcManageText2, "", 0, 0, 2, ""},
    {34, 244, 517, 314, 0, kKindText, 0, kIdsRightClickReads, 0, kIdcManageText3, "", 0, 0, 2, ""},
    {110, 325, 260, 350, 0, kKindButton, kIdsGeneralManagementButton, kIdsGoesToGeneralManagement, 0, kCmdGeneralManagement, "", 0, 0, 3, ""},
    {270, 325, 420, 350, 0, kKindButton, kIdsClassManagementButton, kIdsGoesToClassManagement, 0, kCmdClassManagement, "", 0, 0, 3, ""},
    {15, 360, 206, 385, 0, kKindMovie, 0, kIdsPlaysIntroductionMovie, kIdsIntroductionMovie, kIdcManageMovie, kMovieFile, 0, 0, 4, "IDB_BUTTONMOVIETEXT"},
    {380, 367, 471, 385, 0, kKindBitmap, 0, kIdsExitManagementTip, 0, kCmdExitManagement, "", 0, 0, 1, "IDB_EXITMANAGE"},
    {491, 361, 519, 385, 0, kKindBitmap, 0, kIdsModuleInfoTip, 0, kIdcManageInfo, "", 0, 0, 1, "IDB_IBUTTON"},
};
// The same controls in the same order as the small table, with the same control IDs, so the
// screen's code needn't know which was built. Choose accepts the pair only while both have the
// same number of rows.
constexpr ScreenItem kEntryLarge[] = {
    {0, 0, 596, 498, 1, kKindContainer, 0, 0, 0, kIdcManageContainer, "", 0, 0, 0, ""},
    {101, 43, 500, 110, 0, kKindPicture, kPictureManagementTitle, 0, 0, 0, "", 0, 0, 0, ""},
    {68, 149, 543, 223, 0, kKindText, kIdsManagementWelcome, kIdsRightClickReads, 0, kIdcManageText1, "", 0, 0, 2, ""},
    {68, 224, 543, 298, 0, kKindText, kIdsManagementCustomChecks, kIdsRightClickReads, 0, kIdcManageText2, "", 0, 0, 2, ""},
    {68, 299, 543, 399, 0, kKindText, 0, kIdsRightClickReads, 0, kIdcManageText3, "", 0, 0, 2, ""},
    {106, 408, 271, 436, 0, kKindButton, kIdsGeneralManagementButton, kIdsGoesToGeneralManagement, 0, kCmdGeneralManagement, "", 0, 0, 3, ""},
    {331, 408, 496, 436, 0, kKindButton, kIdsClassManagementButton, kIdsGoesToClassManagement, 0, kCmdClassManagement, "", 0, 0, 3, ""},
    {14, 461, 223, 484, 0, kKindMovie, 0, kIdsPlaysIntroductionMovie, kIdsIntroductionMovie, kIdcManageMovie, kMovieFile, 0, 0, 4, "IDB_BUTTONMOVIETEXT"},
    {461, 467, 552, 485, 0, kKindBitmap, 0, kIdsExitManagementTip, 0, kCmdExitManagement, "", 0, 0, 1, "IDB_EXITMANAGE"},
    {562, 462, 590, 486, 0, kKindBitmap, 0, kIdsManagementInfoTip, 0, kIdcManageInfo, "", 0, 0, 1, "IDB_IBUTTON"},
};

// This layout has neither the check pictures nor the bars of the large one, so the two tables
// differ in length and OnCreate picks between them without Choose. Its two main texts carry
// kOwnFont and get their font in OnCreate.
constexpr ScreenItem kGeneralSmall[] = {
    {0, 0, 294, 26, 0, kKindBitmap, 0, kIdsManagerNameCaption, kIdsManagerNameCaption, kNameButton, "", 0, 0, 1, "IDB_STUDENTINFOC"},
    {294, 0, 596, 26, 0, kKindBitmap, 0, kIdsActivityTip, kIdsGeneralManagementCaption, kActivityButton, "", 0, 0, 0, "IDB_ACTIVITYINFOC"},
    {596, 0, 636, 26, 0, kKindBitmap, 0, kIdsCloseGeneralManagementTip, 0, kCmdExitGeneralManagement, "", 0, 0, 1, "IDB_CLOSEA"},
    {592, 32, 632, 58, 0, kKindBitmap, 0, kIdsWebTip, 0, kCmdConnectToWww, "", 0, 0, 1, "IDB_WEBA"},
    {55, 31, 581, 429, 1, kKindContainer, 0, 0, 0, kIdcManageContainer, "", 0, 0, 0, ""},
    {155, 45, 554, 112, 0, kKindPicture, kPictureManagementTitle, 0, 0, 0, "", 0, 0, 0, ""},
    {81, 179, 555, 277, 0, kKindText, kIdsGeneralManagementWelcome, kIdsRightClickReads, 0, kIdcManageText1, "", 0, 0, kOwnFont, ""},
    {81, 278, 555, 318, 0, kKindText, 0, kIdsRightClickReads, 0, kIdcManageText2, "", 0, 0, kOwnFont, ""},
    {70, 395, 261, 420, 0, kKindMovie, 0, kIdsPlaysIntroductionMovie, kIdsIntroductionMovie, kIdcManageMovie, kMovieFile, 0, 0, 4, "IDB_BUTTONMOVIETEXT"},
    {335, 402, 426, 420, 0, kKindBitmap, 0, kIdsCloseGeneralManagementTip, 0, kCmdExitGeneralManagement, "", 0, 0, 1, "IDB_CLOSEGENERAL"},
    {435, 402, 526, 420, 0, kKindBitmap, 0, kIdsExitManagementTip, 0, kCmdExitManagement, "", 0, 0, 1, "IDB_EXITMANAGE"},
    {546, 400, 574, 420, 0, kKindBitmap, 0, kIdsManagementInfoTip, 0, kIdcManageInfo, "", 0, 0, 1, "IDB_IBUTTON"},
    {136, 320, 251, 345, 0, kKindButton, kIdsGeneralOptionsButton, kIdsModifiesGeneralOptions, 0, kCmdGeneralOptions, "", 0, 0, 3, ""},
    {261, 320, 376, 345, 0, kKindButton, kIdsSkillChecksButton, kIdsEditsSkillChecks, 0, kCmdSkillChecks, "", 0, 0, 3, ""},
    {386, 320, 501, 345, 0, kKindButton, kIdsTypingTestsButton, kIdsEditsTypingTests, 0, kCmdTypingTests, "", 0, 0, 3, ""},
    {136, 355, 291, 380, 0, kKindButton, kIdsGeneralRecordsButton, kIdsGoesToGeneralRecords, 0, kCmdGeneralRecords, "", 0, 0, 3, ""},
    {346, 355, 501, 380, 0, kKindButton, kIdsClassManagementButton2, kIdsGoesToClassManagement2, 0, kCmdClassManagementGeneral, "", 0, 0, 3, ""},
};
// The four bars make one frame 4 pixels thick, from 170 to 625 across and from 447 to 491 down.
// The on and off pictures of an option have the same rectangle, so only one of the two may be
// shown at a time; ShowCheckPictures and ToggleOption see to that. Text 3 and text 4 are the
// options' labels here, while text 2 takes the note.
constexpr ScreenItem kGeneralLarge[] = {
    {0, 0, 370, 32, 0, kKindBitmap, 0, kIdsManagerNameCaption, kIdsManagerNameCaption, kNameButton, "", 0, 0, 1, "IDB_MANAGEINFOB"},
    {370, 0, 746, 32, 0, kKindBitmap, 0, kIdsGeneralManagementCaption, kIdsGeneralManagementCaption, kActivityButton, "", 0, 0, 0, "IDB_MACTIVITYINFOB"},
    {746, 0, 796, 32, 0, kKindBitmap, 0, kIdsCloseGeneralManagementTip, 0, kCmdExitGeneralManagement, "", 0, 0, 1, "IDB_CLOSEB"},
    {719, 46, 769, 78, 0, kKindBitmap, 0, kIdsWebTip, 0, kCmdConnectToWww, "", 0, 0, 1, "IDB_WEBB"},
    {100, 46, 696, 544, 1, kKindContainer, 0, 0, 0, kIdcManageContainer, "", 0, 0, 0, ""},
    {200, 89, 599, 156, 0, kKindPicture, kPictureManagementTitle, 0, 0, 0, "", 0, 0, 0, ""},
    {187, 171, 622, 266, 0, kKindText, kIdsGeneralManagementWelcome, kIdsRightClickReads, 0, kIdcManageText1, "", 0, 0, 2, ""},
    {187, 266, 622, 351, 0, kKindText, 0, kIdsRightClickReads, 0, kIdcManageText2, "", 0, 0, 2, ""},
    {114, 507, 323, 532, 0, kKindMovie, 0, kIdsPlaysIntroductionMovie, kIdsIntroductionMovie, kIdcManageMovie, kMovieFile, 0, 0, 4, "IDB_BUTTONMOVIETEXT"},
    {460, 513, 551, 531, 0, kKindBitmap, 0, kIdsCloseGeneralManagementTip, 0, kCmdExitGeneralManagement, "", 0, 0, 1, "IDB_CLOSEGENERAL"},
    {560, 513, 651, 531, 0, kKindBitmap, 0, kIdsExitManagementTip, 0, kCmdExitManagement, "", 0, 0, 1, "IDB_EXITMANAGE"},
    {662, 508, 690, 532, 0, kKindBitmap, 0, kIdsManagementInfoTip, 0, kIdcManageInfo, "", 0, 0, 1, "IDB_IBUTTON"},
    {170, 360, 305, 388, 0, kKindButton, kIdsGeneralOptionsButton, kIdsModifiesGeneralOptions, 0, kCmdGeneralOptions, "", 0, 0, 3, ""},
    {330, 360, 465, 388, 0, kKindButton, kIdsSkillChecksButton, kIdsEditsSkillChecks, 0, kCmdSkillChecks, "", 0, 0, 3, ""},
    {490, 360, 625, 388, 0, kKindButton, kIdsTypingTestsButton, kIdsEditsTypingTests, 0, kCmdTypingTests, "", 0, 0, 3, ""},
    {170, 398, 370, 426, 0, kKindButton, kIdsGeneralRecordsButton, kIdsGoesToGeneralRecords, 0, kCmdGeneralRecords, "", 0, 0, 3, ""},
    {425, 398, 625, 426, 0, kKindButton, kIdsClassManagementButton2, kIdsGoesToClassManagement2, 0, kCmdClassManagementGeneral, "", 0, 0, 3, ""},
    {170, 447, 625, 451, 0, kKindBar, 0, 0, 0, kIdcFrameBarTop, "", 0, kFrameBarStyle, kFrameBarColour, ""},
    {170, 451, 174, 487, 0, kKindBar, 0, 0, 0, kIdcFrameBarLeft, "", 0, kFrameBarStyle, kFrameBarColour, ""},
    {170, 487, 625, 491, 0, kKindBar, 0, 0, 0, kIdcFrameBarBottom, "", 0, kFrameBarStyle, kFrameBarColour, ""},
    {621, 451, 625, 487, 0, kKindBar, 0, 0, 0, kIdcFrameBarRight, "", 0, kFrameBarStyle, kFrameBarColour, ""},
    {188, 458, 212, 480, 0, kKindBitmap, 0, kIdsShowFilenamesTip, 0, kIdcShowNamesOff, "", 0, 0, 1, "IDB_CHECKBOXOFF"},
    {188, 458, 212, 480, 0, kKindBitmap, 0, kIdsShowFilenamesTip, 0, kIdcShowNamesOn, "", 0, 0, 1, "IDB_CHECKBOXON"},
    {215, 462, 324, 480, 0, kKindText, kIdsShowFilenames, kIdsRightClickReads, 0, kIdcManageText3, "", 0, 0, 3, ""},
    {326, 458, 361, 478, 0, kKindButton, kIdsEllipsisButton, 0, 0, kIdcShowNamesMore, "", 0, 0, 3, ""},
    {438, 458, 462, 480, 0, kKindBitmap, 0, kIdsLogFileErrorsTip, 0, kIdcLogErrorsOff, "", 0, 0, 1, "IDB_CHECKBOXOFF"},
    {438, 458, 462, 480, 0, kKindBitmap, 0, kIdsLogFileErrorsTip, 0, kIdcLogErrorsOn, "", 0, 0, 1, "IDB_CHECKBOXON"},
    {465, 462, 572, 480, 0, kKindText, kIdsLogFileErrors, kIdsRightClickReads, 0, kIdcManageText4, "", 0, 0, 3, ""},
    {573, 458, 608, 478, 0, kKindButton, kIdsEllipsisButton, 0, 0, kIdcLogErrorsMore, "", 0, 0, 3, ""},
};

// The cancel button carries kCmdExitManagement, but the class choice binds that ID to its own
// Cancel, which goes back by the mode and not out to the start-up screen.
constexpr ScreenItem kClassLogonSmall[] = {
    {0, 0, 518, 396, 1, kKindOrigin, kPictureChoiceCard, 0, 0, kIdcManageContainer, "", 0, 0, 0, ""},
    {182, 34, 499, 100, 0, kKindText, kIdsClassLogonWelcome, kIdsRightClickReads, 0, kIdcManageText1, "", 0, 1, 2, ""},
    {380, 246, 475, 274, 0, kKindButton, kIdsNewClassButton, 0, 0, kIdcNewClass, "", 0, 0, 3, ""},
    {380, 284, 475, 312, 0, kKindButton, kIdsOpenClassButton, kIdsOpensClass, 0, kIdcOpenClass, "", 0, 0, 3, ""},
    {380, 322, 475, 350, 0, kKindButton, kIdsCancelButton, kIdsGoesBackToManagement, 0, kCmdExitManagement, "", 0, 0, 3, ""},
    {60, 130, 350, 360, 0, kKindList, 0, 0, 0, kIdcClassList, "", 0, 0, 0, ""},
};
// The card is 518 by 396 at both display sizes. Against the small table only two places differ:
// the list begins 15 pixels higher, at 115, and the cancel button stands 5 pixels lower, at 327.
constexpr ScreenItem kClassLogonLarge[] = {
    {0, 0, 518, 396, 1, kKindOrigin, kPictureChoiceCard, 0, 0, kIdcManageContainer, "", 0, 0, 0, ""},
    {182, 34, 499, 100, 0, kKindText, kIdsClassLogonWelcome, kIdsRightClickReads, 0, kIdcManageText1, "", 0, 1, 2, ""},
    {380, 246, 475, 274, 0, kKindButton, kIdsNewClassButton, 0, 0, kIdcNewClass, "", 0, 0, 3, ""},
    {380, 284, 475, 312, 0, kKindButton, kIdsOpenClassButton, kIdsOpensClass, 0, kIdcOpenClass, "", 0, 0, 3, ""},
    {380, 327, 475, 355, 0, kKindButton, kIdsCancelButton, kIdsGoesBackToManagement, 0, kCmdExitManagement, "", 0, 0, 3, ""},
    {60, 115, 350, 360, 0, kKindList, 0, 0, 0, kIdcClassList, "", 0, 0, 0, ""},
};
// clang-format on

// What a check picture does when clicked: the other picture, the new value and the tag of
// a failed save.
struct CheckPicture {
    // The picture on show before the click, which tells the option's present state.
    int clicked;
    int other;
    // A pointer to a member, so that one loop can change either option without a branch for each.
    int records::WorkstationValues::*option;
    // The state after the click, hence the opposite of what the clicked picture shows: the on
    // picture stores 0, the off picture 1.
    int value;
    const char* tag;
};
// An option needs two rows, one for each of its pictures. The constructor binds a click for each
// row and ToggleOption finds the row again by the clicked ID, so a new option needs its rows here
// and a line in ShowCheckPictures.
constexpr CheckPicture kCheckPictures[] = {
    {kIdcShowNamesOn, kIdcShowNamesOff, &records::WorkstationValues::showFileNames, 0,
     "mgr hide names"},
    {kIdcShowNamesOff, kIdcShowNamesOn, &records::WorkstationValues::showFileNames, 1,
     "mgr show names"},
    {kIdcLogErrorsOn, kIdcLogErrorsOff, &records::WorkstationValues::logErrors, 0,
     "mgr hide errors"},
    {kIdcLogErrorsOff, kIdcLogErrorsOn, &records::WorkstationValues::logErrors, 1,
     "mgr show errors"},
};

// Takes the arrays by reference with one shared N, so a row added to one size and forgotten in the
// other stops the build.
template <size_t N>
ScreenTable Choose(const ScreenItem (&small)[N], const ScreenItem (&large)[N]) {
    return shell::LayoutFor(small, large, shell::IsLargeScreen());
}

QFont ListFont() {
    // The font is looked up in the current settings at each call, so a class choice created after
    // a change of settings uses the new one.
    const records::FontSpec& font = records::CurrentSettings().Font(records::FontRole::kList);
    return platform::MakeFont(
        platform::LogicalFont{std::string(font.face), font.height, font.weight});
}

// The captions of a screen's buttons, one size for all of them (the largest that the widest
// caption of the management screens allows).
constexpr int kButtonPixelsSmall = 14;
constexpr int kButtonPixelsLarge = 16;

// Call this after BuildScreenItems, since it goes through the buttons the screen already has. A
// button deleted meanwhile leaves a null QPointer and is passed over.
void SetButtonFonts(const shell::CTVCScreen& screen) {
    const QFont font = platform::MakeFont(platform::LogicalFont{
        "Arial", -(shell::IsLargeScreen() ? kButtonPixelsLarge : kButtonPixelsSmall)});
    for (const QPointer<QWidget>& button : screen.List(shell::CTVCScreen::kListSimpleButton)) {
        if (button) button->setFont(font);
    }
}

// For commands that may replace this screen or open something over it: the click's handler can
// return before the view acts.
void PostToView(int command) {
    if (shell::CDravimoxView* view = View()) platform::PostCommand(view, command);
}

// For callers that need the command's result at once; the command has run by the time this
// returns.
void SendToView(int command) {
    if (shell::CDravimoxView* view = View()) platform::SendCommand(view, command);
}

}  // namespace

// The management entry ----------------------------------------------------------------------

CManageScr::CManageScr() {
    // This goes through the view and not straight to the screen, because the view's command runs
    // EnterGeneralManagement, while a direct GoToScreen would pass it by.
    BindCommand(kCmdGeneralManagement,
                [](const platform::Command&) { PostToView(kCmdGeneralManagement); });
    BindCommand(kCmdClassManagement,
                [this](const platform::Command&) { GoToScreen(kScreenClassLogon); });
    BindCommand(kCmdExitManagement,
                [this](const platform::Command&) { GoToScreen(kScreenStartup); });
    BindCommand(kIdcManageInfo,
                [this](const platform::Command&) { ShowTopicPage(kManagementPage); });
    BindCommand(kIdcManageMovie, [this](const platform::Command&) { PlayScreenMovie(); });
}

void CManageScr::OnCreate() {
    BuildScreenItems(Choose(kEntrySmall, kEntryLarge), nullptr);
    SetButtonFonts(*this);
    // The level chart choice is shared beyond this screen, and coming to the management entry
    // resets all of it to chosen.
    shell::LevelChartChoice().fill(shell::kLevelChartChosen);
}

void CManageScr::StartScreenWithId(int) {
    // Text 3 has no string in either layout, so it stays without one until this runs. The note is
    // given twice because an item takes two texts.
    const std::string note = shell::LoadPlainString(kIdsManagementClassNote);
    SetItemTexts(kIdcManageText3, note, note);
    EnableItem(kCmdClassManagement, true);
}

// General Management ------------------------------------------------------------------------

CManageGenScr::CManageGenScr() {
    BindCommand(kNameButton, [](const platform::Command&) { EditManagerName(); });
    BindCommand(kCmdExitGeneralManagement,
                [this](const platform::Command&) { CloseGeneralManagement(); });
    // These commands belong to the view, and the screen only passes them on under the same ID. The
    // lambda copies the ID because the loop's variable is gone when the button is clicked.
    for (const int command : {kCmdExitManagement, kCmdGeneralOptions, kCmdSkillChecks,
                              kCmdTypingTests, kCmdConnectToWww, kCmdCloseOptionsWindow}) {
        BindCommand(command, [command](const platform::Command&) { PostToView(command); });
    }
    BindCommand(kCmdGeneralRecords,
                [this](const platform::Command&) { GoToScreen(kScreenGeneralRecords); });
    BindCommand(kCmdClassManagementGeneral,
                [this](const platform::Command&) { GoToScreen(kScreenClassLogonGeneral); });
    BindCommand(kIdcManageInfo,
                [this](const platform::Command&) { ShowTopicPage(kManagementPage); });
    BindCommand(kIdcManageMovie, [this](const platform::Command&) { PlayScreenMovie(); });
    for (const CheckPicture& picture : kCheckPictures) {
        // Both pictures of both options lead to ToggleOption, which learns from the ID which one
        // was clicked. Only the ID is captured, not the row.
        BindCommand(picture.clicked,
                    [this, id = picture.clicked](const platform::Command&) { ToggleOption(id); });
    }
    // The option's own dialog runs at once, so the pictures show what it leaves stored.
    BindCommand(kIdcShowNamesMore, [this](const platform::Command&) {
        SendToView(kCmdShowFilenames);
        ShowCheckPictures();
    });
    BindCommand(kIdcLogErrorsMore, [this](const platform::Command&) {
        SendToView(kCmdLogFileErrors);
        ShowCheckPictures();
    });
}

CManageGenScr::~CManageGenScr() {
    // Undoes the installEventFilter of OnCreate. The view is asked for again and tested, as there
    // may be none when the screen is destroyed.
    if (shell::CDravimoxView* view = View()) view->removeEventFilter(this);
}

void CManageGenScr::OnCreate() {
    // Written out without Choose because the two tables have different numbers of rows.
    BuildScreenItems(
        shell::IsLargeScreen() ? ScreenTable(kGeneralLarge) : ScreenTable(kGeneralSmall), nullptr);
    SetButtonFonts(*this);
    const bool large = shell::IsLargeScreen();
    using Ids = std::array<int, 2>;
    // The IDs mean different things at the two sizes: on the large display texts 3 and 4 are the
    // labels beside the check pictures, on the small one texts 1 and 2 are the welcome and the
    // note.
    const Ids texts =
        large ? Ids{kIdcManageText3, kIdcManageText4} : Ids{kIdcManageText1, kIdcManageText2};
    for (const int id : texts) {
        if (QWidget* text = FindItemById(id)) {
            text->setFont(platform::MakeFont(
                platform::LogicalFont{"Arial", -(large ? kLabelPixels : kSmallTextPixels)}));
        }
    }
    // The name is joined to a caption start for the button's face and to another for what it says.
    // It is read as the screen is built.
    const std::string& manager = records::ManagementSettings().m_workstation.manager;
    if (shell::CBitmapTextButton* button = FindBitmapButton(kNameButton)) {
        button->SetTexts(shell::LoadPlainString(kIdsManagerCaptionStart) + manager,
                         shell::LoadPlainString(kIdsManagerSpokenStart) + manager);
    }
    // Keys go to the view, not to this screen, so the screen listens there for Escape; see
    // eventFilter.
    if (shell::CDravimoxView* view = View()) view->installEventFilter(this);
}

void CManageGenScr::StartScreenWithId(int) {
    const std::string note = shell::LoadPlainString(kIdsGeneralManagementNote);
    // The note goes into text 2, which is empty in both layouts. On the entry screen the note's
    // place is text 3, but here the large layout uses that for a label.
    SetItemTexts(kIdcManageText2, note, note);
    EnableItem(kCmdClassManagementGeneral, true);
    ShowCheckPictures();
}

// Sets the pictures from the stored values, so it is called when the screen starts and again after
// an option's dialog, which may have changed them.
void CManageGenScr::ShowCheckPictures() {
    const records::WorkstationValues& values = records::ManagementSettings().m_workstation;
    // Shows one picture of the pair and hides the other in either case, so the outcome doesn't
    // depend on which was visible before. A value other than 0 counts as on.
    const auto show = [this](int on, int off, bool set) {
        if (set) {
            ShowItem(on);
            HideItem(off);
        } else {
            HideItem(on);
            ShowItem(off);
        }
    };
    show(kIdcShowNamesOn, kIdcShowNamesOff, values.showFileNames != 0);
    show(kIdcLogErrorsOn, kIdcLogErrorsOff, values.logErrors != 0);
}

// Swaps the pictures, then stores and saves the value. A click on kIdcShowNamesOff finds the
// second row: kIdcShowNamesOn appears, the off picture goes, showFileNames becomes 1 and a failed
// save is reported as "mgr show names". An ID without a row does nothing.
void CManageGenScr::ToggleOption(int clickedId) {
    for (const CheckPicture& picture : kCheckPictures) {
        if (picture.clicked != clickedId) continue;
        ShowItem(picture.other);
        HideItem(picture.clicked);
        // Draws the swapped pictures at once, before the save and any message it may bring up.
        repaint();
        records::ManagementSettings().m_workstation.*picture.option = picture.value;
        // SaveWorkstation takes no arguments, so the new value must be in the settings before this
        // call.
        ReportManagementSave(SaveWorkstation(), picture.tag, shell::kMessageOk);
        return;
    }
}

void CManageGenScr::CloseGeneralManagement() {
    // While the options window is open, its Done button is among the main frame's windows:
    // Done closes it first.
    shell::CDravimoxView* view = View();
    // The search starts from the top window, since the options window's Done button isn't among
    // this screen's own items. Without a view there is no frame, and the post below then does
    // nothing either.
    QWidget* frame = view ? view->window() : nullptr;
    if (frame && platform::FindItemById(frame, kCmdCloseOptionsWindow)) {
        PostToView(kCmdCloseOptionsWindow);
        return;
    }
    // The view answers with ExitGeneralManagement, which goes one level up, to the management
    // entry.
    PostToView(kCmdExitGeneralManagement);
}

void CManageGenScr::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Draws the background from the top left corner; the screen's items are child widgets and
    // appear over it.
    painter.drawImage(0, 0, resources::LoadPictureByName("IDB_DESKTOP1B"));
}

bool CManageGenScr::eventFilter(QObject* watched, QEvent* event) {
    // Both halves of a key stroke are watched: the press only sets m_escapeDown, and the release
    // acts on it.
    if (watched == View() &&
        (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // A held key repeats its events; leaving the repeats out means that one long press counts
        // as one Escape, acted on when it is really let go.
        if (key->key() == Qt::Key_Escape && !key->isAutoRepeat()) {
            // Only a release whose press came here too: the Escape that closed a dialog on
            // this screen does not leave management as it is let go.
            if (event->type() == QEvent::KeyPress) {
                m_escapeDown = true;
            } else if (m_escapeDown) {
                m_escapeDown = false;
                PostToView(kCmdExitManagement);
            }
        }
    }
    // Escape isn't swallowed here: the base class decides whether the event goes on to the view.
    return shell::CTVCScreen::eventFilter(watched, event);
}

// The class choices ---------------------------------------------------------------------------

CManageClassLogonScr::CManageClassLogonScr(int mode) : m_mode(mode) {
    // The button, a double click and Enter in OnScreenKey all open the class through
    // OpenSelectedClass.
    BindCommand(kIdcOpenClass, [this](const platform::Command&) { OpenSelectedClass(); });
    BindCommand(shell::kCmdListDoubleClick,
                [this](const platform::Command&) { OpenSelectedClass(); });
    BindCommand(kCmdExitManagement, [this](const platform::Command&) { Cancel(); });
}

void CManageClassLogonScr::OnCreate() {
    BuildScreenItems(Choose(kClassLogonSmall, kClassLogonLarge), nullptr);
    SetButtonFonts(*this);
    if (auto* list = qobject_cast<QListWidget*>(List())) {
        list->setFont(ListFont());
        // Every notification of the list (a click or a double click that changes the
        // selection) sets Open Class by whether a line is selected.
        QObject::connect(list, &QListWidget::itemSelectionChanged, this, [this] {
            EnableItem(kIdcOpenClass, platform::ListCurrent(List()) >= 0, this);
        });
    }
    // The fill blocks the list's signals, so the connection above isn't called for it. Open Class
    // is therefore disabled explicitly below, as no line has been chosen yet.
    FillClassList();
    EnableItem(kIdcOpenClass, false, this);
}

bool CManageClassLogonScr::OnCommand(const platform::Command& command) {
    // New Class goes to the view as File > New Class. (The screen base takes the button's ID
    // for screens that ignore it, so it is caught before the bindings.)
    if (command.id == kIdcNewClass) {
        PostToView(kCmdNewClass);
        return true;
    }
    return shell::CTVCScreen::OnCommand(command);
}

QWidget* CManageClassLogonScr::List() const {
    // The lookup wants a widget it may change, hence the const_cast; this method itself changes
    // nothing.
    return FindItemById(kIdcClassList, const_cast<CManageClassLogonScr*>(this));
}

void CManageClassLogonScr::FillClassList() {
    QWidget* list = List();
    {
        // Clearing the list would otherwise report a change of selection for lines that are going
        // away.
        const QSignalBlocker quiet(list);
        platform::ListClear(list);
    }
    // The list is built as the general manager sees it, so file names are shown beside the
    // names when that option is on.
    shell::UserRole() = shell::kRoleGeneralManager;
    m_index.BuildForDisplay({}, false);
    // The role is shared state and BuildForDisplay reads the names under it, so it must be changed
    // before that call and set back after it. It is set to the start-up role whatever it was
    // before; a return added between the two would leave the general manager's role in force.
    shell::UserRole() = shell::kRoleStartUp;
    const QSignalBlocker quiet(list);
    // Line i of the list is entry i of the index. OpenSelectedClass relies on this when it hands a
    // line number to m_index, so the lines must not be sorted, filtered or added in another order.
    for (int i = 0; i < m_index.GetCount(); ++i) {
        std::string name;
        m_index.GetDisplayName(i, name);
        platform::ListAdd(list, name);
    }
}

bool CManageClassLogonScr::HasClassName(const std::string& name) const {
    // Searches the index, not the visible lines, so file names shown beside the names don't
    // matter. The answer is as fresh as the last FillClassList.
    return m_index.FindRoomName(name) >= 0;
}

void CManageClassLogonScr::OpenSelectedClass() {
    const int line = platform::ListCurrent(List());
    if (line < 0) return;
    // The mode goes along so that the opening knows from which class choice it was asked. A result
    // of 0 means there is no roster to go to, and the class choice stays on the screen.
    if (const int roster = OpenClassForManagement(m_index, line, m_mode); roster != 0)
        GoToScreen(roster);
}

void CManageClassLogonScr::Select(int line) {
    // A line chosen by key is no notification of the list: Open Class stays as it is.
    QWidget* list = List();
    const QSignalBlocker quiet(list);
    platform::ListSetCurrent(list, line);
}

void CManageClassLogonScr::Cancel() {
    // Returns to where the choice was opened from: mode 1 goes to General Management, mode 0 to
    // the management entry.
    GoToScreen(m_mode == kModeGeneralManager ? kScreenGeneralManagement : kScreenManagement);
}

// Works the list from the keys passed to the screen. The line count and selection are read once,
// before the key is looked at, and with nothing selected the selection is -1.
int CManageClassLogonScr::OnScreenKey(int keyCode, int, int) {
    QWidget* list = List();
    const int count = platform::ListCount(list);
    const int selected = platform::ListCurrent(list);
    switch (keyCode) {
        case kKeyEnter:
            // Tests the selection itself and not the button, so Enter also opens a line chosen by
            // key, which leaves Open Class as it was.
            if (selected >= 0) OpenSelectedClass();
            break;
        case kKeyEscape:
            Cancel();
            break;
        case kKeyUp:
            // Stops at the first line without wrapping; with nothing selected it does nothing.
            if (count > 0 && selected > 0) Select(selected - 1);
            break;
        case kKeyDown:
            if (count > 0 && selected + 1 < count) Select(selected + 1);
            break;
        // Listed only to be ignored: without these cases the codes 8, 28, 29 and 32 would reach
        // the default and be searched for as characters.
        case kKeyBackspace:
        case kKeyLeft:
        case kKeyRight:
        case kKeySpace:
            break;
        default:
            // Only codes from 1 to 255 fit the one character that is searched for. The search is
            // given the selected line, and when no name matches the selection stays.
            if (keyCode > 0 && keyCode < 256 && count > 0) {
                const int found = platform::ListFindPrefix(
                    list, selected, std::string(1, static_cast<char>(keyCode)));
                if (found >= 0) Select(found);
            }
            break;
    }
    return 0;
}

// Registration --------------------------------------------------------------------------------

void RegisterManageScreenFactories() {
    // Each registration names one screen as both its IDs, so the factories ignore the number they
    // are given.
    shell::RegisterScreenFactory(kScreenManagement, kScreenManagement,
                                 [](int) { return std::make_unique<CManageScr>(); });
    shell::RegisterScreenFactory(kScreenGeneralManagement, kScreenGeneralManagement,
                                 [](int) { return std::make_unique<CManageGenScr>(); });
    shell::RegisterScreenFactory(kScreenClassLogon, kScreenClassLogon,
                                 [](int) { return std::make_unique<CManageClassLogonScr>(0); });
    // The same class as the choice above, told by its mode to open classes for the general manager
    // and to cancel back to General Management.
    shell::RegisterScreenFactory(kScreenClassLogonGeneral, kScreenClassLogonGeneral, [](int) {
        return std::make_unique<CManageClassLogonScr>(kModeGeneralManager);
    });
}

}  // namespace management
