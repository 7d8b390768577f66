/*
 * Composes the name, password, access key and record list dialogs from shared pieces at compile
 * time, then registers them with the platform. Small functions produce the controls that recur,
 * Part groups controls and Join puts groups together, so dialogs of one family keep the same
 * positions and ids. The finished arrays are paired with their dialog ids, titles and sizes in one
 * table, which the registering function walks. Texts left empty are places for values known only
 * at run time.
 */
#include "resources/dialogs/manage_dialogs.h"

#include <array>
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

constexpr const char* kFace = "MS Sans Serif";
constexpr int kIdOk = platform::kIdOk;
constexpr int kIdCancel = platform::kIdCancel;
constexpr unsigned kCaption = platform::kDialogCaption | platform::kDialogSystemMenu;

// The name entry and the class text of the record lists.
constexpr int kIdcNameEntry = kIdcFirstName;
// A separate id from the prompt (kIdcText1) and the "Current Class:" label (kIdcText2), so the
// class name can be set without touching either.
constexpr int kIdcClassText = kIdcText3;

// Entries: names of at most 27 characters, passwords of at most 8.
constexpr int kNameLimit = 27;
// The upper end of the "4 to 8" in the prompts. The template states no minimum, so the 4 appears
// here only as text; change the prompts along with this limit.
constexpr int kPasswordLimit = 8;

// The small name and password dialogs (174 x 129 units): OK and Cancel in one row.
constexpr auto kSmallButtons =
    Part(ControlTemplate{ControlKind::kDefPushButton, kIdOk, "OK", 102, 100, 45, 15},
         ControlTemplate{ControlKind::kPushButton, kIdCancel, "Cancel", 27, 100, 45, 15});

// The prompt above the entry at y 45, three lines of the dialog font high.
constexpr ControlTemplate Prompt(std::string_view text) {
    // Ends at 12 + 30 = 42, just above an entry at 45. A longer text than three lines would be cut
    // off, not push the entry down.
    return {ControlKind::kStatic, kIdcText1, text, 24, 12, 125, 30};
}
// Only the height varies: 45 under the standard prompt, 55 under the taller one of
// kManagerPassword.
constexpr ControlTemplate PasswordEntry(int y) {
    // The entry spans 27 to 147, the same edges as the outer sides of Cancel and OK in
    // kSmallButtons.
    return {ControlKind::kEdit,       kIdcPassword,  "", 27, y, 120, 14,
            platform::kStylePassword, kPasswordLimit};
}
// Offered only where a new password is chosen, not where one is asked for or verified. At 73 it
// lies between the entry, which ends at 59, and the buttons at 100.
constexpr ControlTemplate kNoPassword{
    ControlKind::kCheckBox, kIdcNoPassword, "Don't require password.", 27, 73, 120, 10};

// Larger than the other entry dialogs, 272 x 147 units, so it places its own buttons in the lower
// corners instead of joining kSmallButtons. The 0 before kNameLimit is the style, which must be
// given because the limit follows it.
constexpr auto kManagerEntry = Part(
    ControlTemplate{
        ControlKind::kStatic, kIdcText1,
        "One person may be designated General Manager of Dravimox.  Enter the name now.", 55, 14,
        160, 36},
    ControlTemplate{ControlKind::kEdit, kIdcNameEntry, "", 76, 59, 120, 14, 0, kNameLimit},
    ControlTemplate{ControlKind::kDefPushButton, kIdOk, "OK", 210, 122, 50, 16},
    ControlTemplate{ControlKind::kPushButton, kIdCancel, "Cancel", 10, 122, 50, 16});

// The prompt is written when the dialog opens.
constexpr auto kManagerPassword = Join(
    Part(ControlTemplate{ControlKind::kStatic, kIdcText1, "", 24, 15, 125, 35}, PasswordEntry(55)),
    kSmallButtons);
constexpr auto kManagerNewPassword =
    Join(Part(Prompt("Enter a password which will be required to access General Management (4 "
                     "to 8 letters)."),
              PasswordEntry(45), kNoPassword),
         kSmallButtons);
// Used by two rows of kTemplates, for the manager and for a class, so the wording must suit both.
constexpr auto kPasswordVerify =
    Join(Part(Prompt("Verify the password by entering it a second time."), PasswordEntry(45)),
         kSmallButtons);

// Uses the same name entry id and limit as kManagerEntry, although the name here is that of a
// class.
constexpr auto kTeacherEntry = Join(
    Part(ControlTemplate{ControlKind::kStatic, kIdcText1, "Enter a name for this class.", 27, 20,
                         120, 36},
         ControlTemplate{ControlKind::kEdit, kIdcNameEntry, "", 27, 59, 120, 14, 0, kNameLimit}),
    kSmallButtons);
constexpr auto kClassPassword =
    Join(Part(Prompt("A password is needed to access this class. Enter password now."),
              PasswordEntry(45)),
         kSmallButtons);
// Differs from kClassPassword in its prompt and in the check box for doing without a password.
constexpr auto kClassNewPassword = Join(
    Part(Prompt("Enter a password to protect this class record. Must be 4 to 8 characters long."),
         PasswordEntry(45), kNoPassword),
    kSmallButtons);

// The empty text is filled with the present key under kIdcAccessKeyText. Done carries the OK id,
// and Change has its own, so the two answers can be told apart.
constexpr auto kAccessKey =
    Part(ControlTemplate{ControlKind::kStatic, kIdcText1, "Current Management access key is:", 10,
                         10, 164, 10, platform::kStyleCenter},
         ControlTemplate{ControlKind::kStatic, kIdcAccessKeyText, "", 10, 26, 164, 12,
                         platform::kStyleCenter},
         ControlTemplate{ControlKind::kStatic, kIdcText2, "Click Done or Change.", 10, 46, 164, 10,
                         platform::kStyleCenter},
         ControlTemplate{ControlKind::kPushButton, kIdcChangeAccessKey, "Change", 25, 69, 45, 15},
         ControlTemplate{ControlKind::kDefPushButton, kIdOk, "Done", 125, 70, 45, 15});

// The modifiers are three fixed combinations, so radio buttons suffice and the first one carries
// the group style. The frame and the "Key:" label have id 0 because they are never addressed. The
// frame must enclose its buttons: it covers 30 to 98 in height and they run from 44 to 88.
constexpr auto kSetAccessKey = Part(
    ControlTemplate{ControlKind::kStatic, kIdcText1,
                    "Choose at least one modifier and enter an alphabetic key.", 10, 6, 179, 22},
    ControlTemplate{ControlKind::kGroupBox, 0, "Modifiers", 10, 30, 104, 68},
    ControlTemplate{ControlKind::kRadioButton, kIdcShiftCtrl, "SHIFT-CTRL", 20, 44, 88, 12,
                    platform::kStyleGroup},
    ControlTemplate{ControlKind::kRadioButton, kIdcShiftCtrlAlt, "SHIFT-CTRL-ALT", 20, 60, 88, 12},
    ControlTemplate{ControlKind::kRadioButton, kIdcCtrlAlt, "CTRL-ALT", 20, 76, 88, 12},
    ControlTemplate{ControlKind::kStatic, 0, "Key:", 128, 60, 24, 10},
    ControlTemplate{ControlKind::kEdit, kIdcAccessKeyLetter, "", 154, 58, 20, 12,
                    platform::kStyleUpperCase},
    ControlTemplate{ControlKind::kPushButton, kIdCancel, "Cancel", 45, 110, 50, 14},
    ControlTemplate{ControlKind::kDefPushButton, kIdOk, "OK", 105, 110, 50, 14});

// The list dialogs (210 x 160 units): the list at the left, the buttons at the right.
constexpr unsigned kListStyle = platform::kStyleNotify;
// The height is a parameter because the student lists put a line with the class above the prompt,
// moving it from 6 to 18.
constexpr ControlTemplate ListPrompt(std::string_view text, int y) {
    return {ControlKind::kStatic, kIdcText1, text, 15, y, 185, 10};
}
constexpr ControlTemplate Button(int id, std::string_view text, int y) {
    // An ordinary push button even when the id is kIdOk, so the list dialogs, some of which delete
    // records, have no button marked as the default.
    return {ControlKind::kPushButton, id, text, 135, y, 60, 14};
}

constexpr auto ClassList(std::string_view prompt, std::string_view action, int actionY,
                         std::string_view close) {
    // The action takes the OK id and the closing button the Cancel id whatever their captions. The
    // list ends at 18 + 126 = 144, level with the bottom of the closing button at 130 + 14.
    return Part(
        ListPrompt(prompt, 6),
        ControlTemplate{ControlKind::kListBox, kIdcNameList, "", 15, 18, 109, 126, kListStyle},
        Button(kIdOk, action, actionY), Button(kIdCancel, close, 130));
}
constexpr auto kClassListDelete = ClassList("Select class to delete:", "Delete", 105, "Done");
constexpr auto kClassListPassword = ClassList("Select a class:", "Show Password", 105, "Done");
// The action stands at 110 here, not 105, which leaves 130 - (110 + 14) = 6 units above Cancel.
constexpr auto kClassListChoose =
    ClassList("Pick the class that the student belongs to:", "OK", 110, "Cancel");

constexpr auto StudentList(std::string_view prompt, std::string_view action, unsigned selection) {
    // The class name is user text, so kStyleNoPrefix keeps an ampersand as it is; otherwise
    // Windows would show "R&D" as "RD" with the D underlined. Selection is added to the list
    // style, and 0 adds nothing. Back has its own id so that it can be told from Done, which
    // closes with the Cancel id.
    return Part(ControlTemplate{ControlKind::kStatic, kIdcText2, "Current Class:", 15, 4, 62, 10},
                ControlTemplate{ControlKind::kStatic, kIdcClassText, "", 78, 4, 122, 10,
                                platform::kStyleNoPrefix},
                ListPrompt(prompt, 18),
                ControlTemplate{ControlKind::kListBox, kIdcNameList, "", 15, 30, 109, 114,
                                kListStyle | selection},
                Button(kIdOk, action, 90), Button(kIdcGoBack, "Back", 110),
                Button(kIdCancel, "Done", 130));
}
// Extended selection lets several records be marked for one deletion, so code reading this list
// must expect more than one. The class list for deleting and the other student lists don't ask for
// it.
constexpr auto kStudentListDelete = StudentList(
    "Select student records to delete:", "Delete Record", platform::kStyleExtendedSelect);
constexpr auto kStudentListPassword = StudentList("Select a student record:", "Show Password", 0);
constexpr auto kStudentListReport = StudentList("Select a student record:", "View Report", 0);

// Rows with an empty title pass 0 as the style and so ask for no caption; a row given a title
// needs kCaption as well. Dialogs built on kSmallButtons share the size 174 x 129 and the lists
// 210 x 160, so a change to a shared piece has to fit every row that uses it.
constexpr DialogTemplate kTemplates[] = {
    {kIddManagerEntry, "", kFace, 8, 272, 147, 0, kManagerEntry},
    {kIddManagerPassword, "", kFace, 8, 174, 129, 0, kManagerPassword},
    {kIddManagerNewPassword, "", kFace, 8, 174, 129, 0, kManagerNewPassword},
    {kIddManagerPasswordVerify, "", kFace, 8, 174, 129, 0, kPasswordVerify},
    {kIddAccessKey, "Management Access Key", kFace, 8, 184, 95, kCaption, kAccessKey},
    {kIddSetAccessKey, "Set Management Access Key", kFace, 8, 199, 135, kCaption, kSetAccessKey},
    {kIddTeacherEntry, "", kFace, 8, 174, 129, 0, kTeacherEntry},
    {kIddClassPassword, "", kFace, 8, 174, 129, 0, kClassPassword},
    {kIddClassNewPassword, "", kFace, 8, 174, 129, 0, kClassNewPassword},
    {kIddClassPasswordVerify, "", kFace, 8, 174, 129, 0, kPasswordVerify},
    {kIddClassListDelete, "Delete Class", kFace, 8, 210, 160, kCaption, kClassListDelete},
    {kIddClassListPassword, "Class Password", kFace, 8, 210, 160, kCaption, kClassListPassword},
    {kIddClassListChoose, "Choose Class", kFace, 8, 210, 160, kCaption, kClassListChoose},
    {kIddStudentListDelete, "Delete Student Records", kFace, 8, 210, 160, kCaption,
     kStudentListDelete},
    {kIddStudentListPassword, "Get Student Password", kFace, 8, 210, 160, kCaption,
     kStudentListPassword},
    {kIddStudentListReport, "Student Records - View Student Report", kFace, 8, 210, 160, kCaption,
     kStudentListReport},
};

}  // namespace

void RegisterManageDialogs() {
    // Passes the rows in table order. A new dialog needs only its controls and a row above.
    for (const DialogTemplate& dialog : kTemplates) platform::RegisterDialogTemplate(dialog);
}

}  // namespace resources
