// The passage editor's content box menu (28640): Undo, Cut, Copy, Paste, Clear and Select All,
// opened from the box itself (right button or the menu key).
#pragma once

namespace resources {

// Registers the menu with the menu registry (platform/ui/menu.h). Safe to call more than once.
void RegisterPassageMenus();

}  // namespace resources
