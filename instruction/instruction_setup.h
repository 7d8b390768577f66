// What typing instruction puts in place at start-up: its pictures and its screens.
#pragma once

namespace instruction {

// Registers every instruction screen and its pictures; called once by the program before the
// first screen is shown.
void RegisterInstruction();

}  // namespace instruction
