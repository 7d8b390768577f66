// Command IDs: menu items, accelerators, toolbar buttons and posted commands (the screen
// navigation command among them), as `inline constexpr int kCmd<Name> = <number>;`.
#pragma once
