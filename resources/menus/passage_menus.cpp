#include "resources/menus/passage_menus.h"

#include <array>

#include "platform/ui/menu.h"
#include "resources/ids/commands.h"
#include "resources/ids/menus.h"
#include "resources/menus/menu_parts.h"

namespace resources {
namespace {

using platform::MenuEnd;
using platform::MenuEntry;
using platform::MenuItem;
using platform::MenuPopup;
using platform::MenuSeparator;

// One popup, the menu the content box opens.
constexpr auto kPassageContentMenu = JoinMenu(
    std::array<MenuEntry, 1>{MenuPopup("&Edit")}, kClipboardItems,
    std::array<MenuEntry, 4>{MenuItem("Clear\tDel", kCmdEditClear), MenuSeparator(),
                             MenuItem("Select All\tCtrl+A", kCmdEditSelectAll), MenuEnd()});

constexpr platform::MenuResource kMenu{kMenuPassageContent, kPassageContentMenu};

}  // namespace

void RegisterPassageMenus() { platform::RegisterMenu(kMenu); }

}  // namespace resources
