#include "instruction/instruction_setup.h"

#include "instruction/forum/forum_screens.h"

namespace instruction {

void RegisterInstruction() { forum::RegisterForumScreens(); }

}  // namespace instruction
