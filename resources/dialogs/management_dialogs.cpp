/*
 * Builds the class-management dialog layouts as compile-time data and hands them to the dialog
 * registry. Small constexpr helpers return single controls or rows of buttons; Part gathers
 * controls into a list and Join chains such lists, so pages that look alike share one definition
 * of their fields. kTemplates then pairs each dialog id with a title, font size, window size and
 * control list. The table refers to the named lists above it, so a new layout has to be a
 * namespace-scope constant defined before the table. Nothing is registered until
 * RegisterManagementDialogs walks the table.
 */
#include "resources/dialogs/management_dialogs.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

#include "platform/ui/dialog_template.h"
#include "platform/ui/modal.h"
#include "resources/dialogs/template_parts.h"
#include "resources/ids/controls.h"
#include "resources/ids/dialogs.h"

namespace resources {
namespace {

using platform::ControlKind;
using platform::ControlTemplate;
using platform::DialogTemplate;
using platform::kStyleCenter;
using platform::kStyleGroup;
using platform::kStyleNotify;
using platform::kStyleNumber;
using platform::kStylePassword;

constexpr const char* kFace = "MS Sans Serif";
// The dialogs' closing buttons use the platform's own OK and Cancel ids rather than ids from the
// controls header, so one pair of results covers them all.
constexpr int kIdOk = platform::kIdOk;
constexpr int kIdCancel = platform::kIdCancel;

// The student's dialogs show their controls in the program's 19-pixel display font, so the
// layouts leave that font room: texts are tall enough for their lines, buttons for the font.

// The wizard pages and the dialogs of their size (317 x 162 units): the prompt at the top,
// the buttons in one row at the bottom, Speak apart on the left.
constexpr int kPageButtonsY = 138;
// The button row ends at 138 + 18 = 156, which leaves 6 of the page's 162 units below it. Page
// content has to stop above 138.
constexpr int kPageButtonHeight = 18;

// The width of 289 from x = 14 ends at 303 and leaves the same 14-unit margin on the right of a
// 317-unit page. The caller picks the height: 46 ends the prompt at 56, just clear of entry fields
// that start at 62 or 63.
constexpr ControlTemplate PagePrompt(std::string_view text, int height) {
    return {ControlKind::kStatic, kIdcText1, text, 14, 10, 289, height};
}

// The label is the only thing that varies: "Next >>" and "Finish" both carry kIdOk, so the code
// running a page gets the same result from either and has to know which page it is on.
constexpr auto WizardButtons(std::string_view next) {
    // List order is not screen order. From left to right the row is Speak at 14, Back at 118, Next
    // at 182 and Cancel at 246; the last three are 58 wide with gaps of 6, so Back ends at 176 and
    // Next at 240.
    return Part(ControlTemplate{ControlKind::kDefPushButton, kIdOk, next, 182, kPageButtonsY, 58,
                                kPageButtonHeight},
                ControlTemplate{ControlKind::kPushButton, kIdcBack, "<< Back", 118, kPageButtonsY,
                                58, kPageButtonHeight},
                ControlTemplate{ControlKind::kPushButton, kIdCancel, "Cancel", 246, kPageButtonsY,
                                58, kPageButtonHeight},
                ControlTemplate{ControlKind::kPushButton, kIdcSpeak, "Speak", 14, kPageButtonsY, 58,
                                kPageButtonHeight});
}

// This is the wizard row without Back. OK takes the place of Next at 182, so a page used outside
// the wizard keeps its buttons where the student saw them.
constexpr auto PageOkButtons() {
    return Part(ControlTemplate{ControlKind::kDefPushButton, kIdOk, "OK", 182, kPageButtonsY, 58,
                                kPageButtonHeight},
                ControlTemplate{ControlKind::kPushButton, kIdCancel, "Cancel", 246, kPageButtonsY,
                                58, kPageButtonHeight},
                ControlTemplate{ControlKind::kPushButton, kIdcSpeak, "Speak", 14, kPageButtonsY, 58,
                                kPageButtonHeight});
}

// OK, Cancel and Speak in one row of the smaller dialogs (10 points).
constexpr auto RowButtons(int x, int y, int width, int step, int height) {
    // The step is measured from left edge to left edge, so it must exceed the width or the buttons
    // overlap. With x = 10, width 56 and step 64 the buttons start at 10, 74 and 138, and the last
    // ends at 194 in a 204-unit dialog.
    return Part(
        ControlTemplate{ControlKind::kDefPushButton, kIdOk, "OK", x, y, width, height},
        ControlTemplate{ControlKind::kPushButton, kIdCancel, "Cancel", x + step, y, width, height},
        ControlTemplate{ControlKind::kPushButton, kIdcSpeak, "Speak", x + 2 * step, y, width,
                        height});
}

// Shared by the wizard's name page and the change-name dialog, so both use the same field ids and
// the same limit of 27 characters per name. Each edit box starts 2 units above its label because
// it is 3 units taller, which lines up the text.
constexpr auto kNameFields =
    Part(ControlTemplate{ControlKind::kStatic, kIdcText2, "First name: ", 14, 65, 80, 16},
         ControlTemplate{ControlKind::kEdit, kIdcFirstName, "", 100, 63, 200, 19, 0, 27},
         ControlTemplate{ControlKind::kStatic, kIdcText3, "Last Name: ", 14, 93, 80, 16},
         ControlTemplate{ControlKind::kEdit, kIdcLastName, "", 100, 91, 200, 19, 0, 27});

// The level pages show the list with the description below it.
constexpr auto kLevelFields = Part(
    ControlTemplate{ControlKind::kStatic, kIdcText1, "Choose a challenge level.", 14, 8, 289, 16},
    ControlTemplate{ControlKind::kListBox, kIdcLevelList, "", 14, 22, 150, 61, kStyleNotify},
    ControlTemplate{ControlKind::kStatic, kIdcText6, "", 14, 86, 289, 44});

// The prompt names the button to click, so its wording must follow the label given to
// WizardButtons.
constexpr auto kNameEntry = Join(Part(PagePrompt("Type your first and last name and click Next. "
                                                 "Your name will be used in printouts and reports.",
                                                 46)),
                                 kNameFields, WizardButtons("Next >>"));

// Same fields as kNameEntry, but the prompt says OK because PageOkButtons has no Next.
constexpr auto kChangeName =
    Join(Part(PagePrompt("Type your first and last name and click OK. "
                         "Your name will be used in printouts and reports.",
                         46)),
         kNameFields, PageOkButtons());

// The level list ends at 22 + 61 = 83 and its description runs from 86 to 130, so both fit above
// the button row at 138. The wizard page and kChooseLevel differ only in that row.
constexpr auto kNewRecordLevel = Join(kLevelFields, WizardButtons("Next >>"));
constexpr auto kChooseLevel = Join(kLevelFields, PageOkButtons());

// The record and class names have control ids of their own, apart from the fixed sentences around
// them, so they can be filled in without touching the wording. Each name sits 18 units below its
// sentence: 10 and 28, then 54 and 72.
constexpr auto kNewRecordFinish = Join(
    Part(ControlTemplate{ControlKind::kStatic, kIdcText1,
                         "Dravimox is about to create a new record called:", 14, 10, 289, 16,
                         kStyleCenter},
         ControlTemplate{ControlKind::kStatic, kIdcRecordName, "", 14, 28, 289, 16, kStyleCenter},
         ControlTemplate{ControlKind::kStatic, kIdcText2, "This new record will be saved in:", 14,
                         54, 289, 16, kStyleCenter},
         ControlTemplate{ControlKind::kStatic, kIdcClassName, "", 14, 72, 289, 16, kStyleCenter},
         ControlTemplate{ControlKind::kStatic, kIdcText3, "Choose Finish to save the new record.",
                         14, 100, 289, 16, kStyleCenter}),
    WizardButtons("Finish"));

// The edit limit of 8 covers only the upper end of the "4 to 8 letters" in the prompt; the minimum
// of 4 is not part of the layout. Change the prompt and the limit together.
constexpr auto kRecordNewPassword = Join(
    Part(PagePrompt("Enter a new password which will be required to access this record (4 "
                    "to 8 letters).",
                    46),
         ControlTemplate{ControlKind::kEdit, kIdcPassword, "", 14, 62, 120, 19, kStylePassword, 8},
         ControlTemplate{ControlKind::kCheckBox, kIdcNoPassword, "Don't require password", 14, 92,
                         220, 16}),
    WizardButtons("Next >>"));

// The owner password and its verification (204 x 134 units, 10 points): prompt, entry and
// one row of buttons.
constexpr ControlTemplate SmallPrompt(std::string_view text) {
    // The prompt ends at 8 + 60 = 68, 6 units above the entry at 74. Its height leaves room for
    // the owner's name, which can make the sentence wrap onto further lines.
    return {ControlKind::kStatic, kIdcText1, text, 10, 8, 184, 60};
}
// It has the same id and the same limit of 8 as the field in kRecordNewPassword, so a password
// typed there in full can also be typed here.
constexpr ControlTemplate kSmallPasswordEntry{
    ControlKind::kEdit, kIdcPassword, "", 10, 74, 110, 15, kStylePassword, 8};

// The ^0 marks the spot in the sentence where the owner's name goes, so keep it when rewording the
// prompt.
constexpr auto kRecordPassword =
    Join(Part(SmallPrompt("^0 is the owner of this Dravimox record. Enter password now."),
              kSmallPasswordEntry),
         RowButtons(10, 108, 56, 64, 16));
// The entry and the row arguments match kRecordPassword, so nothing but the prompt changes between
// asking for a password and verifying it.
constexpr auto kRecordPasswordVerify = Join(
    Part(SmallPrompt("Verify the password by entering it a second time."), kSmallPasswordEntry),
    RowButtons(10, 108, 56, 64, 16));

// Check-in (220 x 153 units, 10 points): the question, the three choices one below the
// other, then Cancel and Speak. No button is the default: Enter chooses nothing.
constexpr ControlTemplate kCheckIn[] = {
    {ControlKind::kStatic, kIdcText1, "This record was checked out. Do you want to check in?", 10,
     8, 200, 30},
    {ControlKind::kPushButton, kIdcCheckInNow, "Check in now", 50, 44, 120, 17},
    {ControlKind::kPushButton, kIdcCheckInLater, "Check in later", 50, 66, 120, 17},
    {ControlKind::kPushButton, kIdcNeverCheckIn, "Never check in", 50, 88, 120, 17},
    {ControlKind::kPushButton, kIdCancel, "Cancel", 50, 126, 56, 17},
    {ControlKind::kPushButton, kIdcSpeak, "Speak", 114, 126, 56, 17},
};

// Check-out and its caution (196 x 156 units, 10 points).
constexpr auto kCheckOut = Join(
    Part(ControlTemplate{ControlKind::kStatic, kIdcText1,
                         "Check Out lets you take your record off site for continued work. You "
                         "will be asked to check in the next time you open your main record.",
                         10, 6, 176, 62},
         ControlTemplate{ControlKind::kStatic, kIdcText2,
                         "Open a checked out record using the File menu or by double-clicking "
                         "the record file. Student name and password cannot be changed until "
                         "the record is checked in.",
                         10, 70, 176, 62}),
    RowButtons(10, 136, 54, 61, 16));

// One tall text replaces the two of kCheckOut. It ends at 10 + 110 = 120, above the same button
// row at 136, so both dialogs keep one size and one set of button positions.
constexpr auto kCheckOutCaution = Join(
    Part(ControlTemplate{ControlKind::kStatic, kIdcText1,
                         "Caution. You have checked out your record before but not checked in. "
                         "If you check out now, you will only be able to check in the new "
                         "record, not the old one.",
                         10, 10, 176, 110}),
    RowButtons(10, 136, 54, 61, 16));

// Student Information (202 x 205 units, 10 points): labels on the left, values beside them,
// the level with its pass block below.
constexpr ControlTemplate kStudentSummary[] = {
    {ControlKind::kStatic, kIdcText7, "Name:", 10, 10, 48, 13},
    {ControlKind::kStatic, kIdcText1, "", 60, 10, 132, 26},
    {ControlKind::kStatic, kIdcText8, "Class:", 10, 38, 48, 13},
    {ControlKind::kStatic, kIdcText2, "", 60, 38, 132, 13},
    {ControlKind::kStatic, kIdcText3, "Challenge Level:", 10, 58, 182, 13},
    {ControlKind::kStatic, kIdcText4, "", 10, 72, 182, 13},
    {ControlKind::kStatic, kIdcText5, "", 10, 86, 182, 40},
    {ControlKind::kStatic, kIdcText6, "", 10, 132, 182, 26},
    {ControlKind::kDefPushButton, kIdOk, "OK", 36, 180, 60, 17},
    {ControlKind::kPushButton, kIdcSpeak, "Speak", 106, 180, 60, 17},
};

// "Set Your Own": the two criteria with their values, then the practice amount.
constexpr ControlTemplate kSetYourOwn[] = {
    {ControlKind::kStatic, kIdcText7,
     "What is required to pass a skill check?\r\nCheck the items and enter the values. ", 14, 8,
     262, 30},
    {ControlKind::kCheckBox, kIdcAccuracyRequired, "Accuracy:", 14, 46, 78, 16},
    {ControlKind::kEdit, kIdcAccuracy, "", 96, 44, 36, 19, kStyleNumber, 3},
    {ControlKind::kStatic, kIdcText2, "%", 136, 47, 14, 16},
    {ControlKind::kStatic, kIdcText3, "(From 80 to 100)", 152, 47, 124, 16},
    {ControlKind::kCheckBox, kIdcSpeedRequired, "Speed:", 14, 72, 78, 16},
    {ControlKind::kEdit, kIdcSpeed, "", 96, 70, 36, 19, kStyleNumber, 3},
    {ControlKind::kStatic, kIdcText4, "wpm", 136, 73, 40, 16},
    {ControlKind::kStatic, kIdcText6, "How much practice should be provided in Lessons?", 14, 96,
     262, 30},
    {ControlKind::kRadioButton, kIdcPracticeLight, "Light", 14, 128, 76, 16, kStyleGroup},
    {ControlKind::kRadioButton, kIdcPracticeMedium, "Medium", 96, 128, 80, 16},
    {ControlKind::kRadioButton, kIdcPracticeHeavy, "Heavy", 182, 128, 80, 16},
    {ControlKind::kDefPushButton, kIdOk, "OK", 154, 156, 58, kPageButtonHeight},
    {ControlKind::kPushButton, kIdCancel, "Cancel", 218, 156, 58, kPageButtonHeight},
    {ControlKind::kPushButton, kIdcSpeak, "Speak", 14, 156, 58, kPageButtonHeight},
};

// The roster batches' confirmation: Yes to All, Yes, No and Cancel in one row; the two
// templates differ only in their default button.
constexpr auto YesToAllControls(bool yesIsDefault) {
    // The two choices mirror each other, so exactly one of Yes and No is the default button
    // whichever value is passed.
    const ControlKind yes = yesIsDefault ? ControlKind::kDefPushButton : ControlKind::kPushButton;
    const ControlKind no = yesIsDefault ? ControlKind::kPushButton : ControlKind::kDefPushButton;
    // Yes to All stays a plain button in both variants, so the Enter key's default never approves
    // a whole batch. The four buttons start 60 apart and are 50 wide, so the last ends at 240 of
    // 250 units. The marked letters A, Y and N must stay distinct to work as access keys.
    return Part(
        ControlTemplate{ControlKind::kStatic, kIdcText1, "", 20, 17, 200, 70},
        ControlTemplate{ControlKind::kPushButton, kIdcYesToAll, "Yes to &All", 10, 92, 50, 14},
        ControlTemplate{yes, platform::kIdYes, "&Yes", 70, 92, 50, 14},
        ControlTemplate{no, platform::kIdNo, "&No", 130, 92, 50, 14},
        ControlTemplate{ControlKind::kPushButton, kIdCancel, "Cancel", 190, 92, 50, 14});
}
// Both variants keep the same control ids, so the caller picks between them by dialog id alone and
// reads the answer in the same way.
constexpr auto kYesToAll = YesToAllControls(true);
constexpr auto kYesToAllNoDefault = YesToAllControls(false);

constexpr unsigned kCaption = platform::kDialogCaption;

// The columns are id, title, font, point size, width, height, style flags and controls. Width and
// height must agree with the positions in the layout: a page using kPageButtonsY needs the
// 162-unit height. The backdrop has the wizard pages' size but no controls. The last column
// accepts the plain arrays as well as the results of Part and Join.
constexpr DialogTemplate kTemplates[] = {
    {kIddNameEntry, "", kFace, 8, 317, 162, 0, kNameEntry},
    {kIddNewRecordLevel, "", kFace, 8, 317, 162, 0, kNewRecordLevel},
    {kIddNewRecordFinish, "", kFace, 8, 317, 162, 0, kNewRecordFinish},
    {kIddNewRecordBackdrop, "", kFace, 8, 317, 162, 0, {}},
    {kIddRecordNewPassword, "", kFace, 8, 317, 162, 0, kRecordNewPassword},
    {kIddRecordPassword, "", kFace, 10, 204, 134, 0, kRecordPassword},
    {kIddRecordPasswordVerify, "", kFace, 10, 204, 134, 0, kRecordPasswordVerify},
    {kIddCheckIn, "", kFace, 10, 220, 153, 0, kCheckIn},
    {kIddCheckOut, "Check Out Record", kFace, 10, 196, 156, kCaption, kCheckOut},
    {kIddCheckOutCaution, "Check Out Record", kFace, 10, 196, 156, kCaption, kCheckOutCaution},
    {kIddChangeName, "", kFace, 8, 317, 162, 0, kChangeName},
    {kIddStudentSummary, "Student Information", kFace, 10, 202, 205, kCaption, kStudentSummary},
    {kIddChooseLevel, "", kFace, 8, 317, 162, 0, kChooseLevel},
    {kIddSetYourOwn, "Set Your Own", kFace, 8, 290, 182, kCaption, kSetYourOwn},
    {kIddYesToAll, "", kFace, 8, 250, 127, 0, kYesToAll},
    {kIddYesToAllNoDefault, "", kFace, 8, 250, 127, 0, kYesToAllNoDefault},
};

}  // namespace

// Repeated calls pass the same static objects in the same order, so a second call brings the
// registry nothing new.
void RegisterManagementDialogs() {
    for (const DialogTemplate& dialog : kTemplates) platform::RegisterDialogTemplate(dialog);
}

}  // namespace resources
