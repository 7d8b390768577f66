/*
 * Builds the forms of the two passage libraries and the two passage editors as compile-time tables
 * and hands them to the dialog registry. Library and Editor each produce one layout, called once
 * per passage kind with that kind's wording, so both kinds share control ids and positions.
 * kTemplates joins each finished table to a dialog id, title, font and size, and
 * RegisterPassageDialogs passes those entries on. A layout change therefore reaches both kinds at
 * once, while a change to wording stays with one.
 */
#include "resources/dialogs/passage_dialogs.h"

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

constexpr const char* kFace = "MS Sans Serif";
// The same id carries different meanings in the two layouts: kIdOk is "Edit" in a library but
// "Done" in an editor, and a library's "Done" is kIdCancel. Code that acts on the result has to
// know which form it came from.
constexpr int kIdOk = platform::kIdOk;
constexpr int kIdCancel = platform::kIdCancel;
// The content box takes at most this many characters.
constexpr int kContentLimit = 4990;

// The two libraries share their layout; only the texts differ.
constexpr std::array<ControlTemplate, 10> Library(std::string_view text,
                                                  std::string_view updateAll) {
    // The row count is part of the return type, so adding a control means raising the 10 as well.
    // The texts are held as string views and must outlive the tables, which the literals passed
    // below do.
    return {{
        {ControlKind::kStatic, kIdcText1, text, 15, 5, 195, 28},
        {ControlKind::kStatic, 65535, "Status [Level]  Title  (Notes)", 15, 34, 115, 8},
        {ControlKind::kCheckList, kIdcPassageList, "", 15, 45, 148, 127, platform::kStyleNotify},
        {ControlKind::kPushButton, kIdcPassageNew, "New", 176, 45, 41, 14},
        {ControlKind::kPushButton, kIdcPassageDuplicate, "Duplicate", 176, 65, 41, 14},
        {ControlKind::kPushButton, kIdcPassageDelete, "Delete", 176, 85, 41, 14},
        {ControlKind::kDefPushButton, kIdOk, "Edit", 176, 117, 41, 14},
        {ControlKind::kPushButton, kIdcPassagePrint, "Print", 176, 149, 41, 14},
        {ControlKind::kPushButton, kIdCancel, "Done", 176, 181, 41, 14},
        {ControlKind::kPushButton, kIdcPassageUpdateAll, updateAll, 39, 181, 100, 14},
    }};
}
constexpr auto kSkillCheckLibrary = Library(
    "Select a skill check to work with or create a new skill check.  Checked skill checks "
    "are available to users.  Uncheck skill checks to hide them from users.",
    "Update All Skill Check Indexes");
constexpr auto kTestLibrary = Library(
    "Select a typing test to work with or create a new test.  Checked tests are "
    "available to users.  Uncheck tests to hide them from users.",
    "Update All Test Indexes");

// The two editors likewise. The analysis panel (25107) is drawn by the editor in the place
// of its static; the hidden box 25106 holds the analysis text for its line layout.
constexpr std::array<ControlTemplate, 16> Editor(std::string_view text) {
    // The hidden text box and the panel share one area, so they have to move together. The panel
    // starts at 11 and is 252 wide, ending at 263 where the 8-wide scroll bar begins; that ends at
    // 271, just inside the group box's right edge of 10 + 262 = 272. The level box is 71 high
    // because the height of a drop-down list includes its opened part.
    return {{
        {ControlKind::kStatic, kIdcText4, "Title:", 6, 7, 15, 8},
        {ControlKind::kEdit, kIdcPassageTitle, "", 23, 5, 132, 12},
        {ControlKind::kStatic, kIdcText5, "Note:", 162, 7, 17, 8},
        {ControlKind::kEdit, kIdcPassageNote, "", 181, 5, 90, 12},
        {ControlKind::kStatic, kIdcText3, text, 10, 24, 260, 8},
        {ControlKind::kEdit, kIdcPassageContent, "", 10, 39, 262, 70, platform::kStyleMultiLine,
         kContentLimit},
        {ControlKind::kStatic, kIdcText6, "Level:", 10, 121, 20, 8},
        {ControlKind::kComboBox, kIdcPassageLevel, "", 31, 120, 54, 71,
         platform::kStyleDropDownList},
        {ControlKind::kPushButton, kIdcPassageAnalyse, "Analyse", 93, 119, 44, 14},
        {ControlKind::kPushButton, kIdcPassageRevert, "Revert", 155, 119, 35, 14},
        {ControlKind::kPushButton, kIdcPassageSave, "Save", 195, 119, 35, 14},
        {ControlKind::kDefPushButton, kIdOk, "Done", 235, 119, 35, 14},
        {ControlKind::kEdit, kIdcPassageAnalysisText, "", 10, 141, 262, 46,
         platform::kStyleMultiLine | platform::kStyleReadOnly | platform::kStyleHidden},
        {ControlKind::kGroupBox, kIdcText2, "", 10, 137, 262, 50},
        {ControlKind::kStatic, kIdcPassagePanel, "", 11, 142, 252, 44, platform::kStyleDisabled},
        {ControlKind::kScrollBar, kIdcPassagePanelBar, "", 263, 142, 8, 44,
         platform::kStyleVertical},
    }};
}
constexpr auto kSkillCheckEditor =
    Editor("Enter the skill check content. Set the level and analyse to check for valid keys.");
constexpr auto kTestEditor =
    Editor("Enter the test content. Set the level and analyse to check for valid keys.");

constexpr unsigned kCaption = platform::kDialogCaption;  // no system menu

// Both libraries are 229 by 205 and both editors 282 by 200, since each pair shares its
// coordinates. Resize a pair together with its layout function.
constexpr DialogTemplate kTemplates[] = {
    {kIddSkillCheckLibrary, "Skill Checks", kFace, 10, 229, 205, kCaption, kSkillCheckLibrary},
    {kIddTestLibrary, "Typing Tests", kFace, 10, 229, 205, kCaption, kTestLibrary},
    {kIddSkillCheckEditor, "Edit Skill Check", kFace, 10, 282, 200, kCaption, kSkillCheckEditor},
    {kIddTestEditor, "Edit Typing Test", kFace, 10, 282, 200, kCaption, kTestEditor},
};

}  // namespace

// Has to run before a dialog is opened by one of these ids.
void RegisterPassageDialogs() {
    for (const DialogTemplate& dialog : kTemplates) platform::RegisterDialogTemplate(dialog);
}

}  // namespace resources
