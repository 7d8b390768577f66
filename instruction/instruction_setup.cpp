#include "instruction/instruction_setup.h"

#include "instruction/lessons/lessons.h"

namespace instruction {

void RegisterInstruction() { RegisterLessons(); }

}  // namespace instruction
