/*
 * Joins the shared clipboard items with Clear and Select All into a single Edit popup and
 * registers it under its menu id.
 */
#include "resources/menus/passage_menus.h"

#include <array>

#include "platform/ui/menu.h"
#include "resources/ids/commands.h"
#include "resources/ids/menus.h"
#include "resources/menus/menu_parts.h"

namespace resources {
namespace {

// One popup, the menu the content box opens.
constexpr auto kPassageContentMenu =
    JoinMenu(std::array<platform::MenuEntry, 1>{platform::MenuPopup("&Edit")}, kClipboardItems,
             std::array<platform::MenuEntry, 4>{
                 platform::MenuItem("Clear\tDel", kCmdEditClear), platform::MenuSeparator(),
                 platform::MenuItem("Select All\tCtrl+A", kCmdEditSelectAll), platform::MenuEnd()});

// The table has 1 + 5 + 4 = 10 entries; the popup opened in the first part is closed by the
// MenuEnd in the last.
constexpr platform::MenuResource kMenu{kMenuPassageContent, kPassageContentMenu};

}  // namespace

void RegisterPassageMenus() { platform::RegisterMenu(kMenu); }

}  // namespace resources
