// Menu and accelerator resources, kept as constexpr tables and found by resource ID, and the
// menu bars and keyboard accelerators built from them. Items send their command IDs to a
// command target window.
#pragma once

#include <span>
#include <string_view>

class QMenu;
class QMenuBar;
class QObject;
class QWidget;

namespace platform {

class Window;

enum class MenuEntryKind { kItem, kSeparator, kPopup, kEndPopup };
enum MenuItemFlags : unsigned {
    kMenuGrayed = 1u << 0,
    kMenuChecked = 1u << 1,
};

// One line of a menu resource. A popup's items follow it up to its kEndPopup line. Texts are
// 8-bit, with "&" before the mnemonic and an optional tab before the shortcut's name.
struct MenuEntry {
    MenuEntryKind kind = MenuEntryKind::kItem;
    std::string_view text;
    int commandId = 0;
    unsigned flags = 0;
};

constexpr MenuEntry MenuItem(std::string_view text, int commandId, unsigned flags = 0) {
    return MenuEntry{MenuEntryKind::kItem, text, commandId, flags};
}
constexpr MenuEntry MenuSeparator() { return MenuEntry{MenuEntryKind::kSeparator, {}, 0, 0}; }
constexpr MenuEntry MenuPopup(std::string_view text, unsigned flags = 0) {
    return MenuEntry{MenuEntryKind::kPopup, text, 0, flags};
}
constexpr MenuEntry MenuEnd() { return MenuEntry{MenuEntryKind::kEndPopup, {}, 0, 0}; }

struct MenuResource {
    int id = 0;
    std::span<const MenuEntry> entries;
};

// How items without an update handler are enabled when their popup opens: automatic
// enabling greys every item whose command no window on the target's chain handles; manual
// leaves them as the resource or the last update made them.
enum class MenuEnabling { kAutomatic, kManual };

// The table must outlive the program. False, keeping the first, when the ID is taken.
bool RegisterMenu(const MenuResource& menu);
const MenuResource* FindMenu(int id);

// Replaces the bar's contents with the menu. Choosing an item sends its command ID to the
// target. Before a popup opens, each item's command is put to the target's update handlers
// (Window::OnUpdateCommand), whose enable and check are applied.
void LoadMenuBar(QMenuBar* bar, const MenuResource& menu, Window* target,
                 MenuEnabling enabling = MenuEnabling::kAutomatic);

// Fills the menu (once) with the items of the resource's first popup, as LoadMenuBar fills
// that popup: items are updated by the target before the menu opens and send it their IDs.
// Used for the menus a control opens itself.
void LoadPopupMenu(QMenu* menu, const MenuResource& resource, Window* target,
                   MenuEnabling enabling = MenuEnabling::kAutomatic);

// Accelerator keys: a Qt::Key with modifiers.
enum AcceleratorModifier : unsigned {
    kAccelShift = 1u << 0,
    kAccelCtrl = 1u << 1,
    kAccelAlt = 1u << 2,
};

struct Accelerator {
    int qtKey = 0;
    unsigned modifiers = 0;
    int commandId = 0;

    bool operator==(const Accelerator&) const = default;
};

struct AcceleratorTable {
    int id = 0;
    std::span<const Accelerator> entries;
};

bool RegisterAccelerators(const AcceleratorTable& table);
const AcceleratorTable* FindAccelerators(int id);

// Makes the table's keys work while window is the active window: a key sends its command to
// the target, unless the command is disabled as its menu item would be. Returns the object
// that holds the keys (a child of window); deleting it removes them.
QObject* InstallAccelerators(const AcceleratorTable& table, QWidget* window, Window* target,
                             MenuEnabling enabling = MenuEnabling::kAutomatic);

}  // namespace platform
