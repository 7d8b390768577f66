/*
 * One table drives the column of module buttons: a row holds a button's pictures, tip and place
 * for both screen sizes, and what a click on it does. Create makes a child button from each row
 * whose picture loads. OnCommand finds the clicked id in the same table and posts commands to the
 * owner or parent view instead of changing screens itself, so appearance and behaviour are changed
 * in the same row.
 */
#include "shell/panels/module_panel.h"

#include "records/log_file.h"
#include "resources/ids/commands.h"
#include "resources/ids/controls.h"
#include "resources/ids/screens.h"
#include "resources/ids/strings.h"
#include "shell/elements/talking_buttons.h"
#include "shell/utility/texts.h"

namespace shell {
namespace {

struct ModuleButton {
    int controlId;
    const char* pictureSmall;
    const char* pictureLarge;
    int tipId;
    int screenId;      // 0: the button only shows or hides the column
    bool hides;        // posts the hide command first
    bool checksOrder;  // asks the activity-order check first
    QRect small;
    QRect large;
};

constexpr QRect Box(int left, int top, int right, int bottom) {
    // This QRect constructor counts its bottom right corner as part of the rectangle, so 1 is
    // taken off the exclusive edges: Box(2, 2, 42, 30) is 40 wide and 28 high.
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

const ModuleButton kButtons[] = {
    {kIdcModuleHide, "IDB_CONTROLLERA", "IDB_CONTROLLERB", kIdsHidesModuleButtons, 0, true, false,
     Box(2, 2, 42, 30), Box(5, 5, 55, 43)},
    {kIdcModuleHome, "IDB_HOMEA", "IDB_HOMEB", kIdsModuleMainScreen, kScreenMainMenu, false, false,
     Box(2, 35, 42, 75), Box(5, 48, 55, 98)},
    {kIdcModulePosture, "IDB_POSTUREA", "IDB_POSTUREB", kIdsModulePosture, kScreenPostureStart,
     true, false, Box(2, 80, 42, 120), Box(5, 103, 55, 153)},
    {kIdcModuleFingers, "IDB_FINGERSA", "IDB_FINGERSB", kIdsModuleFingers, kScreenFingerPositions,
     true, true, Box(2, 125, 42, 165), Box(5, 158, 55, 208)},
    {kIdcModuleLessons, "IDB_LESSONSA", "IDB_LESSONSB", kIdsModuleLessons, kScreenLessonMenu, true,
     true, Box(2, 170, 42, 210), Box(5, 213, 55, 263)},
    {kIdcModuleSkillCheck, "IDB_SKILLCHKA", "IDB_SKILLCHKB", kIdsModuleSkillCheck, kScreenSkillMenu,
     true, true, Box(2, 215, 42, 255), Box(5, 268, 55, 318)},
    {kIdcModuleTypingForum, "IDB_TYPINGFORUMA", "IDB_TYPINGFORUMB", kIdsModuleTypingForum,
     kScreenForumMenu, true, false, Box(2, 260, 42, 300), Box(5, 323, 55, 373)},
};

// Null for an id not in the table, which makes OnCommand pass the command on to the base class.
const ModuleButton* FindButton(int controlId) {
    for (const ModuleButton& button : kButtons)
        if (button.controlId == controlId) return &button;
    return nullptr;
}

}  // namespace

CPanelMain::CPanelMain(QWidget* parent) : CPanel(parent) {}

bool CPanelMain::Create(std::string_view windowName, bool visible, const QRect& rect,
                        QWidget* parent, int controlId) {
    CPanel::Create(windowName, visible, rect, parent, controlId);
    const bool large = IsLargeScreen();
    for (const ModuleButton& entry : kButtons) {
        auto* button = new CBitmapTextButton(this);
        if (!button->CreateByName(true, large ? entry.large : entry.small, this, entry.controlId,
                                  large ? entry.pictureLarge : entry.pictureSmall, 0, entry.tipId,
                                  kCaptionLeft)) {
            records::WriteProgramLogLine("Module button left out, its picture is missing",
                                         large ? entry.pictureLarge : entry.pictureSmall);
            // The button is already a child of the panel, so it has to be deleted to leave it. The
            // other buttons keep their places because those are fixed in the table, and Button
            // gives null for this one.
            delete button;
            continue;
        }
        AddTool(button, entry.tipId);
    }
    return true;
}

// Also null when the item with this id is not a CBitmapTextButton.
CBitmapTextButton* CPanelMain::Button(int controlId) const {
    return dynamic_cast<CBitmapTextButton*>(platform::FindItemById(this, controlId));
}

bool CPanelMain::OnCommand(const platform::Command& command) {
    const ModuleButton* button = FindButton(command.id);
    if (!button) return platform::Window::OnCommand(command);
    // A refusal still counts as handled, and nothing is posted, so the column stays and the screen
    // does not change. Without a check set, the click goes ahead.
    if (button->checksOrder && m_check && !m_check(button->screenId)) return true;
    platform::Window* view = OwnerOrParent();
    // Hiding is posted ahead of the screen change. The home button changes the screen without
    // hiding the column, and the hide button has screen 0 and posts only this.
    if (button->hides) platform::PostCommand(view, kCmdHideModulePanel);
    if (button->screenId != 0) platform::PostCommand(view, kCmdGoToScreen, button->screenId);
    return true;
}

}  // namespace shell
