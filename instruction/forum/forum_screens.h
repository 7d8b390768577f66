// The screens of the Riziza Duvov: the menu, the typing-test list, the two length screens, the
// two get-ready screens, the typing test and Free Typing, and the report.
#pragma once

namespace instruction::forum {

// Registers their factories with the screen switch and their pictures.
void RegisterForumScreens();

}  // namespace instruction::forum
