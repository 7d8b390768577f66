// What the program's start-up takes from typing instruction: the screens it registers with the
// screen switch.
#pragma once

namespace instruction {

// Registers every instruction screen and its pictures; called once at start-up.
void RegisterInstruction();

}  // namespace instruction
