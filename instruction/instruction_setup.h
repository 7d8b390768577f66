// What typing instruction puts in place at start-up: its pictures and its screens.
#pragma once

namespace instruction {

// Called once by the program before the first screen is shown.
void RegisterInstruction();

}  // namespace instruction
