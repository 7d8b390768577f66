/*
 * Defines the forms through which reports are chosen and output, and registers them with the
 * dialog registry. ReportSections builds the section choice twice, once for printing and once for
 * viewing; its Levels... button belongs with the level form, which has a box for each level. The
 * class report form stands apart and only asks for the kind of output. All four tables meet in
 * kTemplates, which adds id, title and size, and RegisterReportDialogs passes them on.
 */
#include "resources/dialogs/report_dialogs.h"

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
// Unlike a bare caption, this also gives the window a system menu; all the forms here use it.
constexpr unsigned kTitled = platform::kDialogCaption | platform::kDialogSystemMenu;

// Print Reports and View Reports: the seven sections in the order they are read out, the
// Levels... button with the level summary under the skill-check charts, and the buttons. They
// differ in the OK button's caption and the summary's first text.
constexpr std::array<ControlTemplate, 12> ReportSections(std::string_view okCaption,
                                                         std::string_view summary) {
    // Section boxes follow each other 16 units apart, but the fourth starts at 76 instead of 56 to
    // leave room for the Levels... row at 57. That row is indented to 26 to show that it belongs
    // to the charts box above it, and its summary ends at 84 + 118 = 202, level with the boxes'
    // right edge of 12 + 190. Adding a section means moving the rows below it and raising the
    // array size of 12.
    return {{
        {ControlKind::kCheckBox, kIdcSectionProgress, "Progress Report", 12, 8, 190, 14},
        {ControlKind::kCheckBox, kIdcSectionSkillOverall, "Skill Check Overall Performance", 12, 24,
         190, 14},
        {ControlKind::kCheckBox, kIdcSectionSkillCharts, "Skill Checks: Performance Charts", 12, 40,
         190, 14},
        {ControlKind::kPushButton, kIdcChooseLevels, "Levels...", 26, 57, 52, 15},
        {ControlKind::kStatic, kIdcText1, summary, 84, 59, 118, 12},
        {ControlKind::kCheckBox, kIdcSectionSkillLatest, "Skill Check: Most Recent Results", 12, 76,
         190, 14},
        {ControlKind::kCheckBox, kIdcSectionForumReport, "Riziza Duvov: Performance Report", 12, 92,
         190, 14},
        {ControlKind::kCheckBox, kIdcSectionForumChart, "Riziza Duvov: Performance Chart", 12, 108,
         190, 14},
        {ControlKind::kCheckBox, kIdcSectionForumLatest, "Riziza Duvov: Most Recent Results", 12,
         124, 190, 14},
        {ControlKind::kDefPushButton, platform::kIdOk, okCaption, 16, 148, 56, 17},
        {ControlKind::kPushButton, platform::kIdCancel, "Cancel", 77, 148, 56, 17},
        {ControlKind::kPushButton, kIdcSpeak, "Speak", 138, 148, 56, 17},
    }};
}

constexpr auto kPrintReports = ReportSections("Print", "-");
// Control ids are the same as in kPrintReports, including kIdOk for "View", so only the dialog id
// tells the two forms apart.
constexpr auto kViewReports = ReportSections("View", "--");

// The thirteen levels in two columns: 1 to 7, then 8 to Challengers. Each level shows the keys
// it adds, as the level list names them.
constexpr ControlTemplate kPrintLevels[] = {
    {ControlKind::kStatic, 0, "Choose the levels:", 12, 8, 190, 12},
    {ControlKind::kCheckBox, kIdcFirstLevelBox + 0, " 1. Home Row", 12, 24, 95, 14},
    {ControlKind::kCheckBox, kIdcFirstLevelBox + 1, " 2.  I T .", 12, 40, 95, 14},
    {ControlKind::kCheckBox, kIdcFirstLevelBox + 2, " 3.  O R N", 12, 56, 95, 14},
    {ControlKind::kCheckBox, kIdcFirstLevelBox + 3, " 4.  H E P", 12, 72, 95, 14},
    {ControlKind::kCheckBox, kIdcFirstLevelBox + 4, " 5.  W M C", 12, 88, 95, 14},
    {ControlKind::kCheckBox, kIdcFirstLevelBox + 5, " 6.  G Y ,", 12, 104, 95, 14},
    {ControlKind::kCheckBox, kIdcFirstLevelBox + 6, " 7.  U B", 12, 120, 95, 14},
    {ControlKind::kCheckBox, kIdcFirstLevelBox + 7, " 8.  V X", 112, 24, 95, 14},
    {ControlKind::kCheckBox, kIdcFirstLevelBox + 8, " 9.  Q Z", 112, 40, 95, 14},
    {ControlKind::kCheckBox, kIdcFirstLevelBox + 9, "N1.  3 1 9 \xA3", 112, 56, 95, 14},
    {ControlKind::kCheckBox, kIdcFirstLevelBox + 10, "N2.  4 5 7 0", 112, 72, 95, 14},
    {ControlKind::kCheckBox, kIdcFirstLevelBox + 11, "N3.  2 6 8 -", 112, 88, 95, 14},
    {ControlKind::kCheckBox, kIdcFirstLevelBox + 12, "Challengers", 112, 104, 95, 14},
    {ControlKind::kDefPushButton, platform::kIdOk, "OK", 16, 148, 56, 17},
    {ControlKind::kPushButton, platform::kIdCancel, "Cancel", 77, 148, 56, 17},
    {ControlKind::kPushButton, kIdcSpeak, "Speak", 138, 148, 56, 17},
};

// Print, View and Save have ids of their own and none is the default button, so kIdOk does not
// occur here; "Done" is kIdCancel. The four buttons are 54 wide at steps of 60, ending at 192 + 54
// = 246, which leaves the same margin of 12 on both sides of the 258-wide form.
constexpr ControlTemplate kClassReportOutput[] = {
    {ControlKind::kStatic, 0, "How should the reports be output?", 12, 10, 236, 14},
    {ControlKind::kPushButton, kIdcOutputPrint, "Print", 12, 34, 54, 17},
    {ControlKind::kPushButton, kIdcOutputView, "View", 72, 34, 54, 17},
    {ControlKind::kPushButton, kIdcOutputSave, "Save", 132, 34, 54, 17},
    {ControlKind::kPushButton, platform::kIdCancel, "Done", 192, 34, 54, 17},
};

// The first three forms are all 210 by 174 with their buttons in the same places. The boxes of the
// level form take consecutive ids from kIdcFirstLevelBox, so an id minus that base is the level's
// index: "N1" is 9 and "Challengers" is 12. Keep that sequence unbroken when levels change.
constexpr DialogTemplate kTemplates[] = {
    {kIddPrintReports, "Print Reports", kFace, 10, 210, 174, kTitled, kPrintReports},
    {kIddViewReports, "View Reports", kFace, 10, 210, 174, kTitled, kViewReports},
    {kIddPrintLevels, "Skill Checks Performance Charts", kFace, 10, 210, 174, kTitled,
     kPrintLevels},
    {kIddClassReportOutput, "Class Reports", kFace, 10, 258, 62, kTitled, kClassReportOutput},
};

}  // namespace

// Has to run before a report dialog is opened by its id.
void RegisterReportDialogs() {
    for (const DialogTemplate& dialog : kTemplates) platform::RegisterDialogTemplate(dialog);
}

}  // namespace resources
