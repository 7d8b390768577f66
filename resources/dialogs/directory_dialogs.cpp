/*
 * Describes each dialog as constant data and hands the descriptions to the platform's registry. A
 * control entry gives its kind, id, text, position and size, then optionally a style and a text
 * limit. A table at the end joins each control array to a dialog id, title, font, size and window
 * style, and one loop registers the rows. Nothing here opens a dialog or reads an answer, so the
 * ids are the link to the code that does: changing a caption alters only what is shown, while
 * changing an id cuts that link.
 */
#include "resources/dialogs/directory_dialogs.h"

#include <array>
#include <string_view>

#include "platform/ui/dialog_template.h"
#include "platform/ui/modal.h"
#include "resources/ids/controls.h"
#include "resources/ids/dialogs.h"

namespace resources {
namespace {

using platform::ControlKind;
using platform::ControlTemplate;
using platform::DialogTemplate;

// Every row of kTemplates uses this face. The control rectangles leave room for their texts in
// this font, so another face could wrap or cut the longer prompts.
constexpr const char* kFace = "MS Sans Serif";
// The confirming button keeps this id whatever its caption says: OK, Finish or Update. Renaming a
// button therefore needs no change in the code that handles it.
constexpr int kIdOk = platform::kIdOk;
constexpr int kIdCancel = platform::kIdCancel;
// The usual frame of these dialogs. The index updates use kUpdateStyle instead, which leaves out
// the system menu.
constexpr unsigned kCaption = platform::kDialogCaption | platform::kDialogSystemMenu;
// The path is shown rather than typed: read-only keeps the user from editing it, and multi-line
// lets a long path wrap within the 36 units of height the path boxes have.
constexpr unsigned kPathStyle = platform::kStyleMultiLine | platform::kStyleReadOnly;
// Marks the control that starts a new group. In Windows dialogs a group runs until the next
// control with this mark, and radio buttons exclude each other only within their group, so the
// mark belongs on the first button of a set and not on the rest.
constexpr unsigned kGroup = platform::kStyleGroup;
// The longest path the Create dialog takes.
constexpr int kPathLimit = 260;

// The three management directory dialogs: a line of text, the path, and the buttons below.
constexpr ControlTemplate kMgmtDirectory[] = {
    {ControlKind::kStatic, kIdcText1, "The current management directory is located at:", 12, 10,
     206, 10},
    {ControlKind::kEdit, kIdcDirectoryPath, "", 12, 24, 206, 36, kPathStyle},
    {ControlKind::kDefPushButton, kIdOk, "OK", 90, 70, 50, 14},
};
// Change Directory has an id of its own, apart from OK and Cancel, because the read-only box gives
// no other way to alter the path. The row of buttons ends at 168 + 50 = 218, level with the right
// edge of the path box at 12 + 206.
constexpr ControlTemplate kCreateMgmtDirectory[] = {
    {ControlKind::kStatic, kIdcText1, "Ready to create new directory at:", 12, 10, 206, 10},
    {ControlKind::kEdit, kIdcDirectoryPath, "", 12, 24, 206, 36, kPathStyle, kPathLimit},
    {ControlKind::kCheckBox, kIdcDirectoryCopy, "Copy classes and records to new directory", 12, 68,
     206, 12},
    {ControlKind::kPushButton, kIdcChangeDirectory, "Change Directory", 12, 92, 72, 14},
    {ControlKind::kPushButton, kIdCancel, "Cancel", 110, 92, 50, 14},
    {ControlKind::kDefPushButton, kIdOk, "Finish", 168, 92, 50, 14},
};
// Reuses the path, check box and button ids of the Create dialog, though the check box here stands
// for merging. The two static lines are one sentence split by hand and indented below the check
// box, so edit them together. They push the buttons down by 20 units, from 92 to 112, and the
// dialog's height in kTemplates grows to match, from 114 to 134.
constexpr ControlTemplate kChangeMgmtDirectory[] = {
    {ControlKind::kStatic, kIdcText1, "Ready to change management directory to:", 12, 10, 206, 10},
    {ControlKind::kEdit, kIdcDirectoryPath, "", 12, 24, 206, 36, kPathStyle},
    {ControlKind::kCheckBox, kIdcDirectoryCopy, "Merge contents: ", 12, 68, 206, 12},
    {ControlKind::kStatic, 25003, "Copies and merges records, skill checks and typing tests ", 24,
     82, 194, 10},
    {ControlKind::kStatic, 25004, "from present management directory to new directory.", 24, 92,
     194, 10},
    {ControlKind::kPushButton, kIdcChangeDirectory, "Change Directory", 12, 112, 72, 14},
    {ControlKind::kPushButton, kIdCancel, "Cancel", 110, 112, 50, 14},
    {ControlKind::kDefPushButton, kIdOk, "Finish", 168, 112, 50, 14},
};

// The file options: a question, its choices and OK (and Cancel) in a row at the bottom. The
// long choices take two lines.
constexpr ControlTemplate kEnrolment[] = {
    {ControlKind::kStatic, kIdcText1,
     "When users log on, should Dravimox offer open enrolment or closed enrolment?", 12, 8, 226,
     18},
    {ControlKind::kRadioButton, kIdcEnrolmentOpenAll,
     "Open All: Users may pick a class or General and create a new record there.", 20, 30, 218, 20,
     kGroup},
    {ControlKind::kRadioButton, kIdcEnrolmentOpenClasses,
     "Open Classes: General is not available. Users must pick a class and create a new record "
     "in that class.",
     20, 54, 218, 20},
    {ControlKind::kRadioButton, kIdcEnrolmentClosed,
     "Closed: Users must pick their names from pre-made class lists.", 20, 78, 218, 20},
    {ControlKind::kCheckBox, kIdcClassManagerControl, "Allow class manager control", 20, 104, 150,
     12, kGroup},
    {ControlKind::kDefPushButton, kIdOk, "OK", 100, 126, 50, 14},
};
// Two independent questions share this dialog, so each set of radio buttons opens with kGroup.
// Without the second mark, at kIdcListByFilename, all four buttons would form one set and choosing
// a display name would clear the filename choice.
constexpr ControlTemplate kFilenamesControl[] = {
    {ControlKind::kStatic, kIdcText1,
     "Some networks only support short DOS filenames. Should Dravimox restrict filenames for "
     "records and other data?",
     12, 8, 226, 18},
    {ControlKind::kRadioButton, kIdcFullFilenames, "Use full length filenames", 20, 30, 218, 12,
     kGroup},
    {ControlKind::kRadioButton, kIdcShortFilenames, "Restrict to short DOS names", 20, 44, 218, 12},
    {ControlKind::kStatic, kIdcText2,
     "When user records are listed, what name should be displayed?", 12, 64, 226, 10},
    {ControlKind::kRadioButton, kIdcListByFilename,
     "Filename (recommended unless short DOS names are in use)", 20, 78, 218, 12, kGroup},
    {ControlKind::kRadioButton, kIdcListByUserName,
     "Internal user name (recommended if short DOS names are in use; may cause delays on "
     "networks)",
     20, 92, 218, 20},
    {ControlKind::kDefPushButton, kIdOk, "OK", 68, 122, 50, 14},
    {ControlKind::kPushButton, kIdCancel, "Cancel", 132, 122, 50, 14},
};
// Log File Errors names the log's real folder in its question, set when it opens.
constexpr ControlTemplate kLogFileErrors[] = {
    {ControlKind::kStatic, kIdcText1, "", 12, 8, 196, 36},
    {ControlKind::kRadioButton, kIdcChoiceFirst, "Off", 40, 50, 120, 12, kGroup},
    {ControlKind::kRadioButton, kIdcChoiceSecond, "On", 40, 64, 120, 12},
    {ControlKind::kDefPushButton, kIdOk, "OK", 52, 88, 50, 14},
    {ControlKind::kPushButton, kIdCancel, "Cancel", 118, 88, 50, 14},
};
// Shares the geometry and choice ids of Log File Errors, with the choice that leaves the feature
// off first in both. Ids need to be unique only within one dialog, so reusing them lets the same
// handling serve several two-way questions.
constexpr ControlTemplate kShowFilenames[] = {
    {ControlKind::kStatic, kIdcText1,
     "For diagnostic and direct record management purposes, the filenames of classes and student "
     "records can be displayed in selection lists. Current status is:",
     12, 8, 196, 36},
    {ControlKind::kRadioButton, kIdcChoiceFirst, "Don't display", 40, 50, 120, 12, kGroup},
    {ControlKind::kRadioButton, kIdcChoiceSecond, "Display", 40, 64, 120, 12},
    {ControlKind::kDefPushButton, kIdOk, "OK", 52, 88, 50, 14},
    {ControlKind::kPushButton, kIdCancel, "Cancel", 118, 88, 50, 14},
};
// The same two-way layout again, with choices 140 units wide instead of 120 for the longer
// captions. Here the first choice is the program's own browser, so the first id doesn't mean "off"
// in every dialog.
constexpr ControlTemplate kHelpViewerChoice[] = {
    {ControlKind::kStatic, kIdcText1,
     "Dravimox includes a Help and Internet browser that is intentionally limited. This browser "
     "requires services installed with Internet Explorer. You can use an alternate browser.",
     12, 8, 196, 36},
    {ControlKind::kRadioButton, kIdcChoiceFirst, "Use Dravimox's browser", 40, 50, 140, 12, kGroup},
    {ControlKind::kRadioButton, kIdcChoiceSecond, "Use installed default browser", 40, 64, 140, 12},
    {ControlKind::kDefPushButton, kIdOk, "OK", 52, 88, 50, 14},
    {ControlKind::kPushButton, kIdCancel, "Cancel", 118, 88, 50, 14},
};
// A single yes or no needs only a check box, so the buttons move up to 60 and the dialog is 82
// units high instead of 110.
constexpr ControlTemplate kNtSoundAdjust[] = {
    {ControlKind::kStatic, kIdcText1,
     "Some Windows NT systems cannot play multiple sounds. If problems occur, turn this option "
     "on.",
     12, 8, 196, 20},
    {ControlKind::kCheckBox, kIdcSoundsOff, "Turn sounds off when auto speech is on", 24, 36, 172,
     12},
    {ControlKind::kDefPushButton, kIdOk, "OK", 52, 60, 50, 14},
    {ControlKind::kPushButton, kIdCancel, "Cancel", 118, 60, 50, 14},
};

// The three index updates share their layout; only the texts differ.
constexpr std::array<ControlTemplate, 6> IndexUpdate(std::string_view first,
                                                     std::string_view second) {
    // The array size must follow the number of entries: a seventh would not compile, while a
    // missing one would leave an empty control at the end. The outer braces are the std::array and
    // the inner ones its elements. The buttons sit evenly in the 196 units of width: Cancel starts
    // at 38, and Update ends at 113 + 45 = 158, which leaves 38.
    return {{
        {ControlKind::kStatic, kIdcText1, first, 14, 9, 168, 20},
        {ControlKind::kStatic, kIdcText2, second, 14, 32, 168, 30},
        {ControlKind::kRadioButton, kIdcChoiceFirst, "Don't make available", 50, 65, 120, 10,
         kGroup},
        {ControlKind::kRadioButton, kIdcChoiceSecond, "Make available", 50, 80, 120, 10},
        {ControlKind::kDefPushButton, kIdOk, "Update", 113, 115, 45, 15},
        {ControlKind::kPushButton, kIdCancel, "Cancel", 38, 115, 45, 15},
    }};
}
// Built at compile time. The texts are string literals, which last as long as the program, so the
// views passed to IndexUpdate stay valid.
constexpr auto kUpdateSkillIndexes = IndexUpdate(
    "Ready to update all skill check indexes with any changes you have made.",
    "When new skill checks are added to the index for each group or class, should the changed "
    "and new skill checks be made available for the users in the group or class?");
constexpr auto kUpdateTestIndexes = IndexUpdate(
    "Ready to update all test indexes with any changes you have made.",
    "When new tests are added to the index for each group or class, should the changed and new "
    "tests be made available for the users in the group or class?");
// Covers both kinds of index at once. Its control ids equal those of the two updates above, so
// only the dialog id tells the three apart.
constexpr auto kUpdateIndexes = IndexUpdate(
    "Ready to update all skill check and test indexes.",
    "When skill checks and tests are added to the index for each group or class, should the "
    "skill checks and tests be made available in the groups and classes?");

constexpr unsigned kUpdateStyle = platform::kDialogCaption;  // no close button

// Each row gives the id, title, font and size, then width, height, window style and controls. The
// width and height must enclose the control rectangles: in the first row the button ends at 70 +
// 14 = 84 of 92 and the path box at 12 + 206 = 218 of 230. When a control moves down, check the
// height here too.
constexpr DialogTemplate kTemplates[] = {
    {kIddMgmtDirectory, "Management Directory", kFace, 8, 230, 92, kCaption, kMgmtDirectory},
    {kIddCreateMgmtDirectory, "Create Management Directory", kFace, 8, 230, 114, kCaption,
     kCreateMgmtDirectory},
    {kIddChangeMgmtDirectory, "Change Management Directory", kFace, 8, 230, 134, kCaption,
     kChangeMgmtDirectory},
    {kIddEnrolment, "Enrolment", kFace, 8, 250, 148, kCaption, kEnrolment},
    {kIddFilenamesControl, "Filenames Control", kFace, 8, 250, 144, kCaption, kFilenamesControl},
    {kIddLogFileErrors, "Log File Errors", kFace, 8, 220, 110, kCaption, kLogFileErrors},
    {kIddShowFilenames, "Show Filenames", kFace, 8, 220, 110, kCaption, kShowFilenames},
    {kIddHelpViewerChoice, "Set Help Viewer", kFace, 8, 220, 110, kCaption, kHelpViewerChoice},
    {kIddNtSoundAdjust, "Win NT Sound Adjustment", kFace, 8, 220, 82, kCaption, kNtSoundAdjust},
    {kIddUpdateSkillIndexes, "Update Skill Check Indexes", kFace, 10, 196, 135, kUpdateStyle,
     kUpdateSkillIndexes},
    {kIddUpdateTestIndexes, "Update Test Indexes", kFace, 10, 196, 135, kUpdateStyle,
     kUpdateTestIndexes},
    {kIddUpdateIndexes, "Update Skill Check and Test Indexes", kFace, 10, 196, 135, kUpdateStyle,
     kUpdateIndexes},
};

}  // namespace

// Call this before a dialog is looked up by its id. No record is kept of an earlier call, so
// calling again passes every row to the registry again.
void RegisterDirectoryDialogs() {
    // A row added to kTemplates is registered without any change here; a control array without a
    // row never reaches the registry.
    for (const DialogTemplate& dialog : kTemplates) platform::RegisterDialogTemplate(dialog);
}

}  // namespace resources
