// The screen switch's table: for every screen ID that builds a screen, the window name, its
// style, where it is placed, which start routine runs, the user role, menu and activity it
// sets, and the other actions of the switch.
#pragma once

#include <QRect>
#include <span>

namespace shell {

enum class Placement {
    kStartup,          // 518 x 396, centred in the view
    kManagementEntry,  // (55, 31, 581, 429); large (100, 46, 696, 544)
    kManagement,       // (0, 0, 636, 480); large (0, 0, 800, 600)
    kSlide,            // the activity rectangle, slid in
    kDirect,           // the activity rectangle, shown in place
};

enum class StartRoutine {
    kBase,  // the virtual StartScreen
    kOwn,   // the class's own routine, called with the screen ID
};

// A role, menu or module the switch leaves as it is.
inline constexpr int kUnchanged = -1;

// Actions of the switch besides the role, menu and module. Those marked "before" run before
// the screen's window is created, the others after.
enum SwitchAction : unsigned {
    kActResetClass = 1u << 0,        // before: the current class reset, its name "GENERAL"
    kActSelectSavedVoice = 1u << 1,  // before: the voice found at start-up selected again
    kActNewClassSettings = 1u << 2,  // before: the class gets new settings from the management data
    kActStartupPanels = 1u << 3,     // toolbar hidden, module panel hidden (state 2)
    kActClearPracticeMode = 1u << 4,   //
    kActSaveActive = 1u << 5,          // the toolbar's Save button made active
    kActManagementSettings = 1u << 6,  // the management settings in force; class "GENERAL"
    kActMainMenu = 1u << 7,            // the main menu's actions
    kActActivityPanels = 1u << 8,      // the module panel hidden (state 1, toggled)
    kActKeyboardBackground = 1u << 9,  // the keyboard panel sits on the view's desktop
};

struct ScreenSwitchEntry {
    int firstId;
    int lastId;
    const char* className;  // the screen class of the ID's folder
    const char* windowName;
    bool visible;  // false: created hidden, shown by the direct transition
    Placement placement;
    StartRoutine start;
    int role;    // user role, or kUnchanged
    int menu;    // menu resource, or kUnchanged
    int module;  // g_currentModule, or kUnchanged
    unsigned actions;
};

// Every row, in screen-ID order.
std::span<const ScreenSwitchEntry> ScreenSwitchTable();
// The row of the ID; null for an ID that builds no screen.
const ScreenSwitchEntry* FindScreenSwitchEntry(int screenId);

// The placement rectangle in view coordinates; the start-up placement is centred in a view of
// the given size.
QRect PlacementRect(Placement placement, bool large, QSize viewSize);

}  // namespace shell
