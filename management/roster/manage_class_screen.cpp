/*
 * Shows the roster of a class, or of General Records, with the buttons that manage its students.
 * The mode given at construction picks the layout, the captions and the help page. The constructor
 * binds the commands, OnCreate builds the items and fills the list, and StartScreen then settles
 * which enrolment picture is seen. Some buttons run a method of the screen, while others post a
 * command to the main view. The current class is shared with the rest of the program: the
 * enrolment switch saves it, and the destructor empties its report summaries.
 */
#include "management/roster/manage_class_screen.h"

#include <QListWidget>
#include <QPainter>

#include "management/roster/roster_art.h"
#include "platform/ui/controls.h"
#include "platform/ui/font.h"
#include "platform/ui/window.h"
#include "records/mconfig_doc.h"
#include "records/records_globals.h"
#include "records/room_doc.h"
#include "resources/dialogs/roster_dialogs.h"
#include "resources/ids/commands.h"
#include "resources/ids/screens.h"
#include "resources/ids/strings.h"
#include "resources/pictures/pictures.h"
#include "shell/app/dravimox_app.h"
#include "shell/app/dravimox_view.h"
#include "shell/app/main_frame.h"
#include "shell/dialogs/message_dialogs.h"
#include "shell/screens/screen_item.h"
#include "shell/screens/screen_registry.h"
#include "shell/utility/data_folders.h"
#include "shell/utility/helpers.h"
#include "shell/utility/texts.h"

namespace management {

namespace {

using shell::ScreenItem;
using shell::ScreenTable;

// RegisterRosterScreens ties each of these screen numbers to one roster mode.
constexpr int kScreenClassRoster = 5113;
constexpr int kScreenGeneralRecords = 5114;
constexpr int kScreenClassRosterGeneral = 5116;

// Controls of the screen.
constexpr int kIdcContainer = 26205;
constexpr int kIdcList = 26027;
constexpr int kIdcEnrol = 26046;
constexpr int kIdcImport = 26047;
constexpr int kIdcDelete = 26048;
constexpr int kIdcTransfer = 26049;
constexpr int kIdcAdopt = 26050;
constexpr int kIdcInfo = 26053;
constexpr int kIdcSetLevel = 26064;
constexpr int kIdcLockUnlock = 26065;
constexpr int kIdcView = 26051;
constexpr int kIdcPrint = 26103;
constexpr int kIdcSave = 26104;
// These two are the enrolment box that can be clicked, and the next two are the pictures shown
// when the policy decides. All four lie in the same rectangle, so StartScreen and SetEnrolment
// must leave just one of them visible.
constexpr int kIdcEnrolUnchecked = 26238;
constexpr int kIdcEnrolChecked = 26239;
constexpr int kIdcPolicyClosed = 26246;
constexpr int kIdcPolicyOpen = 26247;
constexpr int kIdcEnrolText = 26206;
constexpr int kIdcReportsText = 26207;
constexpr int kIdcHelp = 26204;
// The first of four consecutive IDs, 26227 to 26230, for the bars that frame the lower buttons in
// the large class layout. The three after it are used as kIdcBarTop + 1 to + 3 and must not be
// given to other controls.
constexpr int kIdcBarTop = 26227;

// Commands of the screen's buttons and of its frame menu. The close pictures (32857) leave the
// class as File > Close Class does.
constexpr int kNameButton = kCmdStudentInfo;  // 32783
constexpr int kActivityButton = kCmdActivityInfo;
constexpr int kCmdUpOneLevel = kCmdExitGeneralManagement;  // 32857

constexpr const char* kClassHelpPage = "IClMan.htm";
constexpr const char* kGeneralHelpPage = "IGenMan.htm";

constexpr int kKindPicture = shell::kKindPictButton;
constexpr int kKindButton = shell::kKindSimpleButton;
constexpr int kKindBitmap = shell::kKindBitmapButton;
constexpr int kKindText = shell::kKindSpeakText;
constexpr int kKindContainer = shell::kKindContainer;
constexpr int kKindList = shell::kKindListBox;
constexpr int kKindBar = shell::kKindSlideBar;
constexpr int kExtendedSelection = 2048;
constexpr int kBarStyle = 2;
constexpr int kBarColour = shell::Rgb(216, 232, 248);

// The arrow codes lie below 33, where the search by typed letter starts, so an arrow key can't be
// taken for a letter.
constexpr int kKeyEscape = 27;
constexpr int kKeyUp = 30;
constexpr int kKeyDown = 31;

// clang-format off
// Rows: rectangle, origin, kind, value A, tip (spoken), value B, control ID, text, hidden,
// parameters 1 and 2, bitmap name.
#define ROSTER_HEADER(small)                                                                                                       \
    {0, 0, small ? 294 : 370, small ? 26 : 32, 0, kKindBitmap, 0, kIdsClassNameTip, kIdsClassNameTip, kNameButton, "", 0, 0, 1, small ? "IDB_STUDENTINFOC" : "IDB_MANAGEINFOB"}, \
    {small ? 294 : 370, 0, small ? 596 : 746, small ? 26 : 32, 0, kKindBitmap, 0, kIdsClassManagementTip, kIdsClassManagementTip, kActivityButton, "", 0, 0, 0, small ? "IDB_ACTIVITYINFOC" : "IDB_MACTIVITYINFOB"}, \
    {small ? 596 : 746, 0, small ? 636 : 796, small ? 26 : 32, 0, kKindBitmap, 0, kIdsCloseCurrentClassTip, 0, kCmdUpOneLevel, "", 0, 0, 1, small ? "IDB_CLOSEA" : "IDB_CLOSEB"}, \
    {small ? 592 : 719, small ? 32 : 46, small ? 632 : 769, small ? 58 : 78, 0, kKindBitmap, 0, kIdsWebTip, 0, kCmdConnectToWww, "", 0, 0, 1, small ? "IDB_WEBA" : "IDB_WEBB"}

// The class roster for the small screen. ROSTER_HEADER supplies the first four rows: name,
// activity, close and web. Rows with a kCmd value as control ID issue that command themselves,
// while the kIdc ones rely on BindCommands to give them a meaning. A new button therefore needs a
// row in each layout that shows it and a binding.
constexpr ScreenItem kClassSmall[] = {
    ROSTER_HEADER(true),
    {55, 31, 581, 429, 1, kKindContainer, 0, 0, 0, kIdcContainer, "", 0, 0, 0, ""},
    {155, 45, 554, 112, 0, kKindPicture, kPictureRosterTitle, 0, 0, 0, "", 0, 0, 0, ""},
    {109, 122, 328, 332, 0, kKindList, 0, 0, 0, kIdcList, "", 0, 0, kExtendedSelection, ""},
    {357, 117, 538, 142, 0, kKindButton, kIdsEnrolStudentsButton, kIdsEnrolStudentsTip, 0, kIdcEnrol, "", 0, 0, 3, ""},
    {357, 147, 538, 172, 0, kKindButton, kIdsImportOldButton, kIdsImportOldTip, 0, kIdcImport, "", 0, 0, 3, ""},
    {357, 177, 538, 202, 0, kKindButton, kIdsDeleteRecordsButton, kIdsDeleteRecordsTip, 0, kIdcDelete, "", 0, 0, 3, ""},
    {357, 207, 445, 232, 0, kKindButton, kIdsTransferButton, kIdsTransferTip, 0, kIdcTransfer, "", 0, 0, 3, ""},
    {450, 207, 538, 232, 0, kKindButton, kIdsAdoptButton, kIdsAdoptTip, 0, kIdcAdopt, "", 0, 0, 3, ""},
    {357, 241, 538, 266, 0, kKindButton, kIdsStudentInfoButton, kIdsStudentInfoButtonTip, 0, kIdcInfo, "", 0, 0, 3, ""},
    {357, 271, 445, 296, 0, kKindButton, kIdsSetLevelButton, kIdsSetLevelTip, 0, kIdcSetLevel, "", 0, 0, 3, ""},
    {450, 271, 538, 296, 0, kKindButton, kIdsLockUnlockButton, kIdsLockUnlockTip, 0, kIdcLockUnlock, "", 0, 0, 3, ""},
    {357, 305, 414, 330, 0, kKindButton, kIdsViewButton, kIdsViewTip, 0, kIdcView, "", 0, 0, 3, ""},
    {419, 305, 476, 330, 0, kKindButton, kIdsPrintButton, kIdsPrintButtonTip, 0, kIdcPrint, "", 0, 0, 3, ""},
    {481, 305, 538, 330, 0, kKindButton, kIdsSaveButton, kIdsSaveButtonTip, 0, kIdcSave, "", 0, 0, 3, ""},
    {362, 340, 384, 362, 0, kKindBitmap, 0, kIdsOpenEnrolmentTip, 0, kIdcEnrolUnchecked, "", 0, 0, 1, "IDB_CHECKBOXOFF"},
    {362, 340, 384, 362, 0, kKindBitmap, 0, kIdsOpenEnrolmentTip, 0, kIdcEnrolChecked, "", 0, 0, 1, "IDB_CHECKBOXON"},
    {362, 340, 384, 362, 0, kKindBitmap, 0, kIdsOpenEnrolmentTip, 0, kIdcPolicyClosed, "", 0, 0, 0, "IDB_LESSONBUTTONB"},
    {362, 340, 384, 362, 0, kKindBitmap, 0, kIdsOpenEnrolmentTip, 0, kIdcPolicyOpen, "", 0, 0, 0, "IDB_78X62B"},
    {394, 340, 528, 362, 0, kKindText, kIdsOpenEnrolment, kIdsRightClickReads, 0, kIdcEnrolText, "", 0, 0, 3, ""},
    {103, 367, 203, 392, 0, kKindButton, kIdsClassOptionsButton, kIdsModifiesClassOptions, 0, kCmdClassOptions, "", 0, 0, 3, ""},
    {213, 367, 313, 392, 0, kKindButton, kIdsSkillChecksButton, kIdsEditsSkillChecks, 0, kCmdClassSkillChecks, "", 0, 0, 3, ""},
    {323, 367, 423, 392, 0, kKindButton, kIdsTypingTestsButton, kIdsEditsTypingTests, 0, kCmdClassTypingTests, "", 0, 0, 3, ""},
    {433, 367, 533, 392, 0, kKindButton, kIdsClassReportsButton, kIdsClassReportsTip, 0, kCmdClassReports, "", 0, 0, 3, ""},
    {335, 402, 426, 420, 0, kKindBitmap, 0, kIdsCloseCurrentClassTip, 0, kCmdUpOneLevel, "", 0, 0, 1, "IDB_CLOSEGENCLASS"},
    {435, 402, 526, 420, 0, kKindBitmap, 0, kIdsExitClassManagementTip, 0, kCmdExitManagement, "", 0, 0, 1, "IDB_EXITMANAGE"},
    {546, 400, 574, 420, 0, kKindBitmap, 0, kIdsManagementInfoTip, 0, kIdcHelp, "", 0, 0, 1, "IDB_IBUTTON"},
};
// The same controls on the large screen, with two additions: a label above the report buttons and
// four bars around the bottom row. Code that looks up those items must accept that the small
// layout lacks them.
constexpr ScreenItem kClassLarge[] = {
    ROSTER_HEADER(false),
    {100, 46, 696, 544, 1, kKindContainer, 0, 0, 0, kIdcContainer, "", 0, 0, 0, ""},
    {200, 56, 599, 123, 0, kKindPicture, kPictureRosterTitle, 0, 0, 0, "", 0, 0, 0, ""},
    {135, 132, 410, 435, 0, kKindList, 0, 0, 0, kIdcList, "", 0, 0, kExtendedSelection, ""},
    {442, 132, 659, 160, 0, kKindButton, kIdsEnrolStudentsButton, kIdsEnrolStudentsTip, 0, kIdcEnrol, "", 0, 0, 3, ""},
    {442, 167, 659, 195, 0, kKindButton, kIdsImportOldButton, kIdsImportOldTip, 0, kIdcImport, "", 0, 0, 3, ""},
    {442, 202, 659, 230, 0, kKindButton, kIdsDeleteRecordsButton, kIdsDeleteRecordsTip, 0, kIdcDelete, "", 0, 0, 3, ""},
    {442, 237, 542, 265, 0, kKindButton, kIdsTransferButton, kIdsTransferTip, 0, kIdcTransfer, "", 0, 0, 3, ""},
    {559, 237, 659, 265, 0, kKindButton, kIdsAdoptButton, kIdsAdoptTip, 0, kIdcAdopt, "", 0, 0, 3, ""},
    {442, 283, 659, 311, 0, kKindButton, kIdsStudentInfoButton, kIdsStudentInfoButtonTip, 0, kIdcInfo, "", 0, 0, 3, ""},
    {442, 318, 542, 346, 0, kKindButton, kIdsSetLevelButton, kIdsSetLevelTip, 0, kIdcSetLevel, "", 0, 0, 3, ""},
    {559, 318, 659, 346, 0, kKindButton, kIdsLockUnlockButton, kIdsLockUnlockTip, 0, kIdcLockUnlock, "", 0, 0, 3, ""},
    {442, 356, 659, 373, 0, kKindText, kIdsStudentReportsLabel, kIdsRightClickReads, 0, kIdcReportsText, "", 0, 0, 3, ""},
    {442, 376, 511, 404, 0, kKindButton, kIdsViewButton, kIdsViewTip, 0, kIdcView, "", 0, 0, 3, ""},
    {516, 376, 585, 404, 0, kKindButton, kIdsPrintButton, kIdsPrintButtonTip, 0, kIdcPrint, "", 0, 0, 3, ""},
    {590, 376, 659, 404, 0, kKindButton, kIdsSaveButton, kIdsSaveButtonTip, 0, kIdcSave, "", 0, 0, 3, ""},
    {479, 415, 501, 437, 0, kKindBitmap, 0, kIdsOpenEnrolmentTip, 0, kIdcEnrolUnchecked, "", 0, 0, 1, "IDB_CHECKBOXOFF"},
    {479, 415, 501, 437, 0, kKindBitmap, 0, kIdsOpenEnrolmentTip, 0, kIdcEnrolChecked, "", 0, 0, 1, "IDB_CHECKBOXON"},
    {479, 415, 501, 437, 0, kKindBitmap, 0, kIdsOpenEnrolmentTip, 0, kIdcPolicyClosed, "", 0, 0, 0, "IDB_LESSONBUTTONB"},
    {479, 415, 501, 437, 0, kKindBitmap, 0, kIdsOpenEnrolmentTip, 0, kIdcPolicyOpen, "", 0, 0, 0, "IDB_78X62B"},
    {510, 418, 675, 435, 0, kKindText, kIdsOpenEnrolment, kIdsRightClickReads, 0, kIdcEnrolText, "", 0, 0, 3, ""},
    {125, 462, 255, 490, 0, kKindButton, kIdsClassOptionsButton, kIdsModifiesClassOptions, 0, kCmdClassOptions, "", 0, 0, 3, ""},
    {264, 462, 394, 490, 0, kKindButton, kIdsSkillChecksButton, kIdsEditsSkillChecks, 0, kCmdClassSkillChecks, "", 0, 0, 3, ""},
    {403, 462, 533, 490, 0, kKindButton, kIdsTypingTestsButton, kIdsEditsTypingTests, 0, kCmdClassTypingTests, "", 0, 0, 3, ""},
    {542, 462, 672, 490, 0, kKindButton, kIdsClassReportsButton, kIdsClassReportsTip, 0, kCmdClassReports, "", 0, 0, 3, ""},
    {110, 453, 686, 457, 0, kKindBar, 0, 0, 0, kIdcBarTop, "", 0, kBarStyle, kBarColour, ""},
    {110, 457, 114, 496, 0, kKindBar, 0, 0, 0, kIdcBarTop + 1, "", 0, kBarStyle, kBarColour, ""},
    {110, 496, 686, 500, 0, kKindBar, 0, 0, 0, kIdcBarTop + 2, "", 0, kBarStyle, kBarColour, ""},
    {682, 457, 686, 496, 0, kKindBar, 0, 0, 0, kIdcBarTop + 3, "", 0, kBarStyle, kBarColour, ""},
    {460, 513, 551, 531, 0, kKindBitmap, 0, kIdsCloseCurrentClassTip, 0, kCmdUpOneLevel, "", 0, 0, 1, "IDB_CLOSEGENCLASS"},
    {560, 513, 651, 531, 0, kKindBitmap, 0, kIdsExitClassManagementTip, 0, kCmdExitManagement, "", 0, 0, 1, "IDB_EXITMANAGE"},
    {662, 508, 690, 532, 0, kKindBitmap, 0, kIdsManagementInfoTip, 0, kIdcHelp, "", 0, 0, 1, "IDB_IBUTTON"},
};

// General Records on the small screen. It leaves out the Transfer and Adopt buttons, the enrolment
// box and the class's options, skill-check and typing-test buttons. The general report button
// carries the same command as Class Reports, so one binding serves both.
constexpr ScreenItem kGeneralSmall[] = {
    ROSTER_HEADER(true),
    {55, 31, 581, 429, 1, kKindContainer, 0, 0, 0, kIdcContainer, "", 0, 0, 0, ""},
    {155, 45, 554, 112, 0, kKindPicture, kPictureRosterTitle, 0, 0, 0, "", 0, 0, 0, ""},
    {109, 122, 328, 332, 0, kKindList, 0, 0, 0, kIdcList, "", 0, 0, kExtendedSelection, ""},
    {357, 117, 538, 142, 0, kKindButton, kIdsEnrolStudentsButton, kIdsEnrolStudentsTip, 0, kIdcEnrol, "", 0, 0, 3, ""},
    {357, 147, 538, 172, 0, kKindButton, kIdsImportOldButton, kIdsImportOldTip, 0, kIdcImport, "", 0, 0, 3, ""},
    {357, 177, 538, 202, 0, kKindButton, kIdsDeleteRecordsButton, kIdsDeleteRecordsTip, 0, kIdcDelete, "", 0, 0, 3, ""},
    {357, 241, 538, 266, 0, kKindButton, kIdsStudentInfoButton, kIdsStudentInfoButtonTip, 0, kIdcInfo, "", 0, 0, 3, ""},
    {357, 271, 445, 296, 0, kKindButton, kIdsSetLevelButton, kIdsSetLevelTip, 0, kIdcSetLevel, "", 0, 0, 3, ""},
    {450, 271, 538, 296, 0, kKindButton, kIdsLockUnlockButton, kIdsLockUnlockTip, 0, kIdcLockUnlock, "", 0, 0, 3, ""},
    {357, 306, 414, 331, 0, kKindButton, kIdsViewButton, kIdsViewTip, 0, kIdcView, "", 0, 0, 3, ""},
    {419, 306, 476, 331, 0, kKindButton, kIdsPrintButton, kIdsPrintButtonTip, 0, kIdcPrint, "", 0, 0, 3, ""},
    {481, 306, 538, 331, 0, kKindButton, kIdsSaveButton, kIdsSaveButtonTip, 0, kIdcSave, "", 0, 0, 3, ""},
    {357, 355, 538, 380, 0, kKindButton, kIdsGeneralReportButton, kIdsGeneralReportTip, 0, kCmdClassReports, "", 0, 0, 3, ""},
    {335, 402, 426, 420, 0, kKindBitmap, 0, kIdsCloseGeneralManagementTip, 0, kCmdUpOneLevel, "", 0, 0, 1, "IDB_CLOSEGENERAL"},
    {435, 402, 526, 420, 0, kKindBitmap, 0, kIdsExitClassManagementTip, 0, kCmdExitManagement, "", 0, 0, 1, "IDB_EXITMANAGE"},
    {546, 400, 574, 420, 0, kKindBitmap, 0, kIdsManagementInfoTip, 0, kIdcHelp, "", 0, 0, 1, "IDB_IBUTTON"},
};
// General Records on the large screen, with the label above the report buttons but without the
// bars of the class layout.
constexpr ScreenItem kGeneralLarge[] = {
    ROSTER_HEADER(false),
    {100, 46, 696, 544, 1, kKindContainer, 0, 0, 0, kIdcContainer, "", 0, 0, 0, ""},
    {200, 56, 599, 123, 0, kKindPicture, kPictureRosterTitle, 0, 0, 0, "", 0, 0, 0, ""},
    {135, 132, 410, 435, 0, kKindList, 0, 0, 0, kIdcList, "", 0, 0, kExtendedSelection, ""},
    {442, 132, 659, 160, 0, kKindButton, kIdsEnrolStudentsButton, kIdsEnrolStudentsTip, 0, kIdcEnrol, "", 0, 0, 3, ""},
    {442, 167, 659, 195, 0, kKindButton, kIdsImportOldButton, kIdsImportOldTip, 0, kIdcImport, "", 0, 0, 3, ""},
    {442, 202, 659, 230, 0, kKindButton, kIdsDeleteRecordsButton, kIdsDeleteRecordsTip, 0, kIdcDelete, "", 0, 0, 3, ""},
    {442, 278, 659, 306, 0, kKindButton, kIdsStudentInfoButton, kIdsStudentInfoButtonTip, 0, kIdcInfo, "", 0, 0, 3, ""},
    {442, 313, 542, 341, 0, kKindButton, kIdsSetLevelButton, kIdsSetLevelTip, 0, kIdcSetLevel, "", 0, 0, 3, ""},
    {559, 313, 659, 341, 0, kKindButton, kIdsLockUnlockButton, kIdsLockUnlockTip, 0, kIdcLockUnlock, "", 0, 0, 3, ""},
    {442, 356, 659, 373, 0, kKindText, kIdsStudentReportsLabel, kIdsRightClickReads, 0, kIdcReportsText, "", 0, 0, 3, ""},
    {442, 376, 511, 404, 0, kKindButton, kIdsViewButton, kIdsViewTip, 0, kIdcView, "", 0, 0, 3, ""},
    {516, 376, 585, 404, 0, kKindButton, kIdsPrintButton, kIdsPrintButtonTip, 0, kIdcPrint, "", 0, 0, 3, ""},
    {590, 376, 659, 404, 0, kKindButton, kIdsSaveButton, kIdsSaveButtonTip, 0, kIdcSave, "", 0, 0, 3, ""},
    {442, 428, 659, 456, 0, kKindButton, kIdsGeneralReportButton, kIdsGeneralReportTip, 0, kCmdClassReports, "", 0, 0, 3, ""},
    {460, 513, 551, 531, 0, kKindBitmap, 0, kIdsCloseGeneralManagementTip, 0, kCmdUpOneLevel, "", 0, 0, 1, "IDB_CLOSEGENERAL"},
    {560, 513, 651, 531, 0, kKindBitmap, 0, kIdsExitClassManagementTip, 0, kCmdExitManagement, "", 0, 0, 1, "IDB_EXITMANAGE"},
    {662, 508, 690, 532, 0, kKindBitmap, 0, kIdsManagementInfoTip, 0, kIdcHelp, "", 0, 0, 1, "IDB_IBUTTON"},
};
#undef ROSTER_HEADER
// clang-format on

// The buttons that act on the selected students.
constexpr int kSelectionButtons[] = {kIdcDelete,     kIdcTransfer, kIdcInfo,  kIdcSetLevel,
                                     kIdcLockUnlock, kIdcView,     kIdcPrint, kIdcSave};

// Pixel heights of the button font; OnCreate passes them negated to LogicalFont.
constexpr int kButtonPixelsSmall = 14;
constexpr int kButtonPixelsLarge = 16;

// Null while there is no application or main frame, so callers test the result before use.
shell::CDravimoxView* TheView() {
    shell::CDravimoxApp* app = shell::TheApp();
    return app && app->MainFrame() ? app->MainFrame()->View() : nullptr;
}

}  // namespace

// The mode is fixed for the life of the screen; the layout, captions, name button and help page
// all depend on it.
CManageClassScr::CManageClassScr(int mode) : m_mode(mode) {
    // The roster is the class folder of a class manager, which the switch sets only after
    // the window is made; the fill in OnCreate needs it already.
    shell::UserRole() = shell::kRoleClassManager;
    // Binding needs only command numbers, not widgets, so it can be done before OnCreate builds
    // the items.
    BindCommands();
}

// Drops the student summaries and their count from the current class, so that they don't outlive
// the screen. The report rows are not touched here; ClassReportBuilder clears the report figures
// when a new run starts.
CManageClassScr::~CManageClassScr() {
    records::CRoomDoc& room = records::CurrentClass();
    room.m_studentRecs.clear();
    room.m_reportCount = 0;
}

// Binds commands in three groups: those handled by a method of this screen, the three report
// buttons, and those passed on to the main view. The name and help buttons follow separately,
// because their target depends on the mode.
void CManageClassScr::BindCommands() {
    using Action = void (CManageClassScr::*)();
    struct Binding {
        int command;
        Action action;
    };
    // The enrolment pictures look crossed over but are right: the command comes from the picture
    // now visible, so a click on the checked one switches enrolment off and a click on the
    // unchecked one switches it on.
    static constexpr Binding kBindings[] = {
        {kIdcEnrol, &CManageClassScr::EnrolStudents},
        {kIdcImport, &CManageClassScr::ImportOldRecords},
        {kIdcDelete, &CManageClassScr::DeleteRecords},
        {kIdcTransfer, &CManageClassScr::TransferToGeneral},
        {kIdcAdopt, &CManageClassScr::AdoptFromGeneral},
        {kIdcInfo, &CManageClassScr::ShowStudentInformation},
        {kIdcSetLevel, &CManageClassScr::SetLevels},
        {kIdcLockUnlock, &CManageClassScr::LockUnlock},
        {kCmdClassReports, &CManageClassScr::MakeClassReports},
        {kIdcEnrolChecked, &CManageClassScr::OnToggleNewRecordsOff},
        {kIdcEnrolUnchecked, &CManageClassScr::OnToggleNewRecordsOn},
        {kCmdUpOneLevel, &CManageClassScr::OnUpOneLevel},
    };
    for (const Binding& binding : kBindings) {
        // The method pointer is copied into the handler, which runs long after the loop variable
        // is gone.
        BindCommand(binding.command, [this, action = binding.action](const platform::Command&) {
            (this->*action)();
        });
    }
    struct Report {
        int button;
        int command;
    };
    // View, Print and Save share OpenStudentReport and differ only in the command it is given.
    static constexpr Report kReports[] = {{kIdcView, kCmdShowReport},
                                          {kIdcPrint, kCmdPrintStudentReport},
                                          {kIdcSave, kCmdSaveStudentReport}};
    for (const Report& report : kReports) {
        BindCommand(report.button, [this, command = report.command](const platform::Command&) {
            OpenStudentReport(*this, command);
        });
    }
    // These commands keep their number and are handled by the main view. kCmdUpOneLevel is not
    // among them, because OnUpOneLevel posts a different command in its place.
    for (const int command : {kCmdExitManagement, kCmdClassOptions, kCmdClassSkillChecks,
                              kCmdClassTypingTests, kCmdCloseOptionsWindow, kCmdConnectToWww}) {
        BindCommand(command,
                    [this, command](const platform::Command&) { PostToMainWindow(command); });
    }
    // The name button opens the class's name dialog, or the manager's on General Records.
    BindCommand(kNameButton, [this](const platform::Command&) {
        PostToMainWindow(m_mode == kRosterModeGeneralRecords ? kCmdManagerName : kCmdClassName);
    });
    BindCommand(kIdcHelp, [this](const platform::Command&) {
        ShowTopicPage(m_mode == kRosterModeGeneralRecords ? kGeneralHelpPage : kClassHelpPage);
    });
}

// The order matters. The items must exist before fonts and captions can be set on them, and the
// list must be built before its signal is connected and the roster filled. The role set in the
// constructor is needed by the time FillRoster asks for the folder.
void CManageClassScr::OnCreate() {
    const bool large = shell::IsLargeScreen();
    const bool general = m_mode == kRosterModeGeneralRecords;
    const ScreenTable table =
        general ? (large ? ScreenTable(kGeneralLarge) : ScreenTable(kGeneralSmall))
                : (large ? ScreenTable(kClassLarge) : ScreenTable(kClassSmall));
    BuildScreenItems(table, nullptr);
    const QFont font = platform::MakeFont(
        platform::LogicalFont{"Arial", -(large ? kButtonPixelsLarge : kButtonPixelsSmall)});
    for (const QPointer<QWidget>& button : List(kListSimpleButton)) {
        // The list holds guarded pointers, which turn null when their widget is destroyed.
        if (button) button->setFont(font);
    }
    // The labels beside the enrolment picture and above the report buttons take the screen's
    // font (their places hold them only in a small one).
    for (const int id : {kIdcEnrolText, kIdcReportsText}) {
        // Not every layout has both labels: General Records has no enrolment text, and the small
        // screens have no report label. A missing one is skipped.
        if (QWidget* label = FindItemById(id)) label->setFont(font);
    }
    if (general) {
        const std::string title = shell::LoadPlainString(kIdsManagerCaptionStart) +
                                  records::ManagementSettings().m_workstation.manager;
        // The first text is the one shown and the second the one spoken. They are the same here,
        // while a class name below gets a different opening for each.
        SetItemTexts(kNameButton, title, title, this);
        const std::string activity = shell::LoadPlainString(kIdsGeneralRecordsButton);
        SetItemTexts(kActivityButton, activity, activity, this);
    } else {
        const std::string& name = records::CurrentClass().m_name;
        SetItemTexts(kNameButton, shell::LoadPlainString(kIdsClassCaptionStart) + name,
                     shell::LoadPlainString(kIdsClassSpokenStart) + name, this);
        const std::string activity = shell::LoadPlainString(kIdsClassManagementTip);
        SetItemTexts(kActivityButton, activity, activity, this);
    }
    if (QListWidget* list = RosterList()) {
        list->setSelectionMode(QAbstractItemView::ExtendedSelection);
        // Naming this as the context object makes Qt drop the connection when the screen is
        // destroyed, so the handler can't run on a dead screen.
        QObject::connect(list, &QListWidget::itemSelectionChanged, this,
                         [this] { OnRosterSelChange(); });
    }
    FillRoster();
    shell::FlushInput();
}

// Chooses the one enrolment picture to show. General Records has none in its layouts, so it leaves
// at once.
void CManageClassScr::StartScreen() {
    if (m_mode == kRosterModeGeneralRecords) return;
    const records::WorkstationValues& workstation = records::ManagementSettings().m_workstation;
    // With enrollFlag at 0 the workstation's policy rules: an enrollment of 2 shows the closed
    // picture and any other value the open one. The class's own m_enrollment is neither read nor
    // changed on this path.
    if (workstation.enrollFlag == 0) {
        // The enrolment policy alone decides; the greyed picture only shows it.
        HideItem(kIdcEnrolUnchecked);
        HideItem(kIdcEnrolChecked);
        const bool closed = workstation.enrollment == 2;
        ShowItem(closed ? kIdcPolicyClosed : kIdcPolicyOpen);
        HideItem(closed ? kIdcPolicyOpen : kIdcPolicyClosed);
        return;
    }
    HideItem(kIdcPolicyClosed);
    HideItem(kIdcPolicyOpen);
    // Starts from the checked picture and corrects it below if the class has enrolment switched
    // off.
    ShowItem(kIdcEnrolChecked);
    HideItem(kIdcEnrolUnchecked);
    // This takes the same path as a click, so it also saves the class file.
    if (records::CurrentClass().m_enrollment == 0) OnToggleNewRecordsOff();
}

// Swaps the two pictures, stores the value in the current class and saves the class at once. The
// tag names the calling action in the report of a full disk; other errors get a plain message. A
// failed save doesn't swap the pictures back or restore the old value.
void CManageClassScr::SetEnrolment(int value, int shownPicture, int hiddenPicture,
                                   const char* tag) {
    ShowItem(shownPicture);
    HideItem(hiddenPicture);
    // Paints at once instead of waiting for the event loop, so the new picture is seen before the
    // save and any message box.
    repaint();
    records::CRoomDoc& room = records::CurrentClass();
    room.m_enrollment = value;
    room.m_modified = true;
    // Save is given a local copy of the name, not the class's own string.
    std::string fileName = room.m_fileName;
    const int result = room.Save(room.m_folder, fileName);
    if (result == platform::kErrorDiskFull) {
        shell::ReportWriteError(0, tag, shell::kMessageOk, shell::kMessageOk);
    } else if (result != 0) {
        platform::ShowMessageBox(shell::LoadPlainString(kIdsManagementNotSaved));
    }
}

void CManageClassScr::OnToggleNewRecordsOff() {
    SetEnrolment(0, kIdcEnrolUnchecked, kIdcEnrolChecked, "cls toggle off");
}

void CManageClassScr::OnToggleNewRecordsOn() {
    SetEnrolment(1, kIdcEnrolChecked, kIdcEnrolUnchecked, "cls toggle on");
}

void CManageClassScr::OnUpOneLevel() {
    // File > Close Class closes the options window when it is open, else goes one level up
    // by the mode (5112, 5115 or General Management).
    PostToMainWindow(kCmdCloseClass);
}

// Null before the items are built, or if the item with this ID is not a list; the callers check
// for it.
QListWidget* CManageClassScr::RosterList() const {
    return qobject_cast<QListWidget*>(FindItemById(kIdcList));
}

// The selected line numbers, counted from 0. Without a list the result is empty, which reads the
// same as nothing selected.
std::vector<int> CManageClassScr::SelectedLines() const {
    const QListWidget* list = RosterList();
    return list ? platform::ListSelected(list) : std::vector<int>{};
}

// Reads the roster folder anew and shows one line for each entry, in roster order. The list is
// cleared first, so a repeated call doesn't double the names. The roster and its count are brought
// up to date even when there is no list.
void CManageClassScr::FillRoster() {
    QListWidget* list = RosterList();
    if (list) platform::ListClear(list);
    m_roster.BuildForDisplay(RosterFolder());
    std::string name;
    for (int i = 0; i < m_roster.GetCount(); ++i) {
        m_roster.GetDisplayName(i, name);
        if (list) platform::ListAdd(list, name);
    }
    m_rosterCount = m_roster.GetCount();
    // Called directly because adding lines selects nothing and so sends no selection signal;
    // without this the selection buttons would stay enabled on a fresh roster.
    OnRosterSelChange();
}

// One selected student is enough to enable the whole group. Enrol, Import and Adopt are not in the
// group, as they need no selection.
void CManageClassScr::OnRosterSelChange() {
    const bool any = !SelectedLines().empty();
    for (const int id : kSelectionButtons) EnableItem(id, any);
}

// Moves through the roster by keyboard: arrows step one line and a typed character looks for a
// name starting with it. Escape is tested before the list, so it leaves management even when the
// roster is empty. Each path returns 0.
int CManageClassScr::OnScreenKey(int keyCode, int, int) {
    QListWidget* list = RosterList();
    if (keyCode == kKeyEscape) {
        PostToMainWindow(kCmdExitManagement);
        return 0;
    }
    if (!list || list->count() == 0) return 0;
    // Qt gives -1 when no line is current; that counts as the first line here.
    const int current = std::max(list->currentRow(), 0);
    if (keyCode == kKeyUp || keyCode == kKeyDown) {
        const int next = current + (keyCode == kKeyUp ? -1 : 1);
        if (next >= 0 && next < list->count()) {
            // NoUpdate moves the current line without touching the selection, so the marked
            // students and the state of the buttons stay as they are.
            list->setCurrentRow(next, QItemSelectionModel::NoUpdate);
            list->scrollToItem(list->item(next));
        }
        return 0;
    }
    // Leaves out the space and the control codes, and keeps the code within one byte for the cast
    // below.
    if (keyCode > 32 && keyCode < 256) {
        const char typed = static_cast<char>(keyCode);
        const int found = platform::ListFindPrefix(list, current, std::string_view(&typed, 1));
        if (found >= 0) {
            list->setCurrentRow(found, QItemSelectionModel::NoUpdate);
            list->scrollToItem(list->item(found));
        }
    }
    return 0;
}

// The document of the main view when there is one, otherwise the screen's own, so callers get a
// usable reference in either case. They should not assume that it is the shared document.
records::CDravimoxDoc& CManageClassScr::Document() {
    shell::CDravimoxView* view = TheView();
    records::CDravimoxDoc* doc = view ? view->GetDocument() : nullptr;
    return doc ? *doc : m_ownDocument;
}

void CManageClassScr::SendToMainWindow(int command) {
    if (shell::CDravimoxView* view = TheView()) platform::SendCommand(view, command);
}

// Used for the commands that leave the screen, such as Exit Management and Close Class. Like
// SendToMainWindow it does nothing when there is no view.
void CManageClassScr::PostToMainWindow(int command) {
    if (shell::CDravimoxView* view = TheView()) platform::PostCommand(view, command);
}

// Draws the background from the top left corner at its own size; the child controls are painted
// over it by Qt.
void CManageClassScr::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, resources::LoadPictureByName("IDB_DESKTOP1B"));
}

namespace {

// Management > Class Reports... (and General Reports...) reaches the roster screen in use.
void BindClassReportsMenu(shell::CDravimoxView& view) {
    // Looks up the current screen at each use instead of storing it, because the binding belongs
    // to the view and outlasts any one screen. The cast gives null when another kind of screen is
    // showing.
    const auto roster = [&view] { return dynamic_cast<CManageClassScr*>(view.CurrentScreen()); };
    view.BindCommand(kCmdClassReports, [roster](const platform::Command&) {
        // The screen has its own binding for this command number, so the menu and the button end
        // in the same MakeClassReports.
        if (CManageClassScr* screen = roster()) platform::PostCommand(screen, kCmdClassReports);
    });
    // Greys the menu entry whenever the screen in use is not a roster.
    view.BindUpdate(kCmdClassReports,
                    [roster](platform::CommandState& state) { state.Enable(roster() != nullptr); });
}

}  // namespace

// Must run before any of the three roster screens is opened, since it supplies their factories
// along with the dialogs and pictures they use.
void RegisterRosterScreens() {
    resources::RegisterRosterDialogs();
    RegisterRosterPictures();
    // Lets a second call register the screens again without adding the menu installer twice.
    static bool bound = false;
    if (!bound) {
        shell::AddViewCommandInstaller(BindClassReportsMenu);
        bound = true;
    }
    struct Screen {
        int id;
        int mode;
    };
    constexpr Screen kScreens[] = {{kScreenClassRoster, kRosterModeClass},
                                   {kScreenClassRosterGeneral, kRosterModeClassGeneral},
                                   {kScreenGeneralRecords, kRosterModeGeneralRecords}};
    for (const Screen& screen : kScreens) {
        // The mode is copied into the factory because the table and the loop variable are gone
        // when a screen is made. The factory's own argument is not needed, as each factory serves
        // a single screen number.
        shell::RegisterScreenFactory(screen.id, screen.id, [mode = screen.mode](int) {
            return std::make_unique<CManageClassScr>(mode);
        });
    }
}

}  // namespace management
