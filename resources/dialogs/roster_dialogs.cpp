/*
 * Lays out the roster's forms for enrolling, adopting and editing students and registers them with
 * the dialog registry. Enrolment uses two forms: one takes a block of names with their layout, the
 * other shows a single name for confirmation. Student Information edits one record, while Set
 * Level and Lock/Unlock apply choices to the selected records. Labels that stay fixed mostly have
 * id 0, whereas texts to be filled in at run time start empty under a kIdcText id. kTemplates ties
 * each table to its dialog id, and RegisterRosterDialogs passes the entries on.
 */
#include "resources/dialogs/roster_dialogs.h"

#include "platform/ui/dialog_template.h"
#include "platform/ui/modal.h"
#include "resources/ids/controls.h"
#include "resources/ids/dialogs.h"

namespace resources {
namespace {

using platform::ControlKind;
using platform::ControlTemplate;
using platform::DialogTemplate;
using platform::kStyleExtendedSelect;
using platform::kStyleGroup;
using platform::kStyleHidden;
using platform::kStyleMultiLine;
using platform::kStyleNotify;
using platform::kStyleReadOnly;
using platform::kStyleSorted;

constexpr const char* kFace = "MS Sans Serif";
// Every form here has one kIdOk and one kIdCancel button, but the captions differ: kIdOk may read
// "Process", "Adopt" or "Apply", and kIdCancel may read "Done" or "Change".
constexpr int kIdOk = platform::kIdOk;
constexpr int kIdCancel = platform::kIdCancel;
constexpr unsigned kCaption = platform::kDialogCaption;
// Used for the command buttons. The hidden Change buttons beside the level lists are 14 high
// instead.
constexpr int kButtonHeight = 16;

// The layout buttons have consecutive ids, so the offset from kIdcEnrolLayoutFirst identifies the
// chosen layout: 0 separates first and last name by spaces, 1 by a comma, and 2 puts the last name
// first. Their order must match the code that reads the offset. kStyleGroup on the first one
// starts the group in which only one can be chosen. The spaces after the line break in step 1
// indent its second line under the text.
constexpr ControlTemplate kEnrolStudents[] = {
    {ControlKind::kStatic, kIdcText3,
     "1.  Enter each name and password (optional) followed by Enter.  Entries can be\r\n      "
     "imported from a file, or pasted from the clipboard using Ctrl-V.",
     10, 8, 300, 20},
    {ControlKind::kEdit, kIdcEnrolNames, "", 10, 32, 200, 150, kStyleMultiLine},
    {ControlKind::kStatic, kIdcText2, "Layout:", 220, 32, 90, 10},
    {ControlKind::kRadioButton, kIdcEnrolLayoutFirst, "First  Last, Password", 220, 44, 92, 12,
     kStyleGroup},
    {ControlKind::kRadioButton, kIdcEnrolLayoutFirst + 1, "First, Last, Password", 220, 58, 92, 12},
    {ControlKind::kRadioButton, kIdcEnrolLayoutFirst + 2, "Last, First, Password", 220, 72, 92, 12},
    {ControlKind::kPushButton, kIdcEnrolImport, "Import...", 220, 96, 60, kButtonHeight},
    {ControlKind::kStatic, kIdcText1,
     "2.  Choose the layout of the entered data.\r\n3.  Click Process to process names. "
     "Confirmation is requested for each name",
     10, 188, 300, 20},
    {ControlKind::kDefPushButton, kIdOk, "Process", 186, 214, 60, kButtonHeight},
    {ControlKind::kPushButton, kIdCancel, "Cancel", 252, 214, 60, kButtonHeight},
};

// Shows one name split into its parts, so a wrongly chosen layout becomes visible before the
// student is enrolled. kIdcText1 to kIdcText3 receive first name, last name and password in that
// order. kIdCancel means "Change" here, a wish to correct the entry, and "OK to All" has its own
// id so that it can be told from a plain OK.
constexpr ControlTemplate kEnrolConfirm[] = {
    {ControlKind::kStatic, 0,
     "Check the name below. If information is not correct, click Change. Otherwise click OK.", 12,
     8, 196, 20},
    {ControlKind::kStatic, 0, "First Name:", 12, 36, 56, 10},
    {ControlKind::kStatic, kIdcText1, "", 72, 36, 136, 10},
    {ControlKind::kStatic, 0, "Last Name:", 12, 50, 56, 10},
    {ControlKind::kStatic, kIdcText2, "", 72, 50, 136, 10},
    {ControlKind::kStatic, 0, "Password:", 12, 64, 56, 10},
    {ControlKind::kStatic, kIdcText3, "", 72, 64, 136, 10},
    {ControlKind::kDefPushButton, kIdOk, "OK", 12, 84, 60, kButtonHeight},
    {ControlKind::kPushButton, kIdcOkToAll, "OK to All", 80, 84, 60, kButtonHeight},
    {ControlKind::kPushButton, kIdCancel, "Change", 148, 84, 60, kButtonHeight},
};

// Several students can be picked at once. Because the list sorts itself, a row's index need not
// match the order in which students were added, so code must not use it as an index into its own
// student list.
constexpr ControlTemplate kAdoptStudents[] = {
    {ControlKind::kStatic, kIdcText1, "Select students to adopt:", 10, 8, 190, 10},
    {ControlKind::kListBox, kIdcAdoptList, "", 10, 20, 190, 110,
     kStyleExtendedSelect | kStyleNotify | kStyleSorted},
    {ControlKind::kDefPushButton, kIdOk, "Adopt", 74, 138, 60, kButtonHeight},
    {ControlKind::kPushButton, kIdCancel, "Done", 140, 138, 60, kButtonHeight},
};

// One "Locked" box covers both name fields, which is why it sits at y 37, between their rows at 28
// and 44. In the edit rows the 0 is an empty style, needed to reach the last value, the character
// limit: 30 for each name and 8 for the password. The level list is not sorted, so levels keep the
// order in which they are added. The Change button starts hidden and has to be shown by code.
constexpr ControlTemplate kStudentInformation[] = {
    {ControlKind::kStatic, 0,
     "Change any items or check boxes.  Locked items cannot be changed by the user.", 10, 6, 250,
     18},
    {ControlKind::kStatic, 0, "First Name:", 10, 30, 62, 10},
    {ControlKind::kEdit, kIdcInfoFirstName, "", 74, 28, 120, 13, 0, 30},
    {ControlKind::kStatic, 0, "Last Name:", 10, 46, 62, 10},
    {ControlKind::kEdit, kIdcInfoLastName, "", 74, 44, 120, 13, 0, 30},
    {ControlKind::kCheckBox, kIdcInfoNameLocked, "Locked", 204, 37, 56, 10},
    {ControlKind::kStatic, 0, "Password:", 10, 64, 62, 10},
    {ControlKind::kEdit, kIdcInfoPassword, "", 74, 62, 60, 13, 0, 8},
    {ControlKind::kCheckBox, kIdcInfoNotRequired, "Not Required", 138, 64, 62, 10},
    {ControlKind::kCheckBox, kIdcInfoPasswordLocked, "Locked", 204, 64, 56, 10},
    {ControlKind::kStatic, 0, "Challenge Level:", 10, 82, 62, 10},
    {ControlKind::kListBox, kIdcLevelList, "", 74, 80, 120, 42, kStyleNotify},
    {ControlKind::kCheckBox, kIdcInfoLevelLocked, "Locked", 204, 82, 56, 10},
    {ControlKind::kPushButton, kIdcRosterChange, "Change", 204, 100, 50, 14, kStyleHidden},
    {ControlKind::kStatic, kIdcText1, "", 74, 126, 186, 20},
    {ControlKind::kStatic, 0, "Checkout Status:", 10, 152, 62, 10},
    {ControlKind::kStatic, kIdcText2, "", 74, 152, 120, 10},
    {ControlKind::kDefPushButton, kIdOk, "Apply", 134, 170, 60, kButtonHeight},
    {ControlKind::kPushButton, kIdCancel, "Cancel", 200, 170, 60, kButtonHeight},
};

// Shares the level list, Change button and kIdcText1 ids with Student Information. Lock and Unlock
// are check boxes and not radio buttons, so both can be left clear, and the template itself does
// not stop both from being ticked.
constexpr ControlTemplate kSetLevel[] = {
    {ControlKind::kStatic, 0,
     "Choose the items to reset in the selected student records. To review an individual's "
     "current settings, use the Student Information function.",
     10, 6, 250, 28},
    {ControlKind::kListBox, kIdcLevelList, "", 10, 38, 120, 42, kStyleNotify},
    {ControlKind::kPushButton, kIdcRosterChange, "Change", 140, 38, 50, 14, kStyleHidden},
    {ControlKind::kStatic, kIdcText1, "", 10, 84, 250, 20},
    {ControlKind::kCheckBox, kIdcSetLevelReset, "Reset Challenge Level", 10, 110, 110, 10},
    {ControlKind::kCheckBox, kIdcSetLevelLock, "Lock", 130, 110, 50, 10},
    {ControlKind::kCheckBox, kIdcSetLevelUnlock, "Unlock", 186, 110, 60, 10},
    {ControlKind::kCheckBox, kIdcSetLevelLessons, "Reset Lesson Record", 10, 124, 150, 10},
    {ControlKind::kCheckBox, kIdcSetLevelSkillChecks, "Reset Skill Check Record", 10, 138, 150, 10},
    {ControlKind::kCheckBox, kIdcSetLevelForum, "Reset Forum Record", 10, 152, 150, 10},
    {ControlKind::kDefPushButton, kIdOk, "Apply", 134, 170, 60, kButtonHeight},
    {ControlKind::kPushButton, kIdCancel, "Cancel", 200, 170, 60, kButtonHeight},
};

// Each Unlock box has the id of its Lock box plus one, so the id after kIdcLockName,
// kIdcLockPassword and kIdcLockLevel must stay reserved for it. With both boxes of a row clear,
// neither change is asked for.
constexpr ControlTemplate kLockUnlock[] = {
    {ControlKind::kStatic, 0,
     "Locking prevents users from changing locked items. Check the items to lock or unlock. To "
     "review an individual's current settings, use the Student Information function.",
     10, 6, 220, 36},
    {ControlKind::kStatic, 0, "User Name:", 10, 50, 80, 10},
    {ControlKind::kCheckBox, kIdcLockName, "Lock", 96, 50, 50, 10},
    {ControlKind::kCheckBox, kIdcLockName + 1, "Unlock", 152, 50, 60, 10},
    {ControlKind::kStatic, 0, "Password:", 10, 66, 80, 10},
    {ControlKind::kCheckBox, kIdcLockPassword, "Lock", 96, 66, 50, 10},
    {ControlKind::kCheckBox, kIdcLockPassword + 1, "Unlock", 152, 66, 60, 10},
    {ControlKind::kStatic, 0, "Challenge Level:", 10, 82, 80, 10},
    {ControlKind::kCheckBox, kIdcLockLevel, "Lock", 96, 82, 50, 10},
    {ControlKind::kCheckBox, kIdcLockLevel + 1, "Unlock", 152, 82, 60, 10},
    {ControlKind::kDefPushButton, kIdOk, "Apply", 104, 102, 60, kButtonHeight},
    {ControlKind::kPushButton, kIdCancel, "Cancel", 170, 102, 60, kButtonHeight},
};

// The confirmation is the only form with neither title nor caption. Student Information and Set
// Level have the same size, and their buttons sit at the same spot.
constexpr DialogTemplate kTemplates[] = {
    {kIddEnrolStudents, "Enrol Students", kFace, 8, 320, 238, kCaption, kEnrolStudents},
    {kIddEnrolConfirm, "", kFace, 8, 220, 108, 0, kEnrolConfirm},
    {kIddAdoptStudents, "Adopting Students", kFace, 8, 210, 160, kCaption, kAdoptStudents},
    {kIddStudentInformation, "Student Information", kFace, 8, 270, 194, kCaption,
     kStudentInformation},
    {kIddSetLevel, "Set Level", kFace, 8, 270, 194, kCaption, kSetLevel},
    {kIddLockUnlock, "Lock/Unlock", kFace, 8, 240, 126, kCaption, kLockUnlock},
};

}  // namespace

// Has to run before a roster dialog is opened by its id.
void RegisterRosterDialogs() {
    for (const DialogTemplate& dialog : kTemplates) platform::RegisterDialogTemplate(dialog);
}

}  // namespace resources
