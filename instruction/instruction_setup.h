// What the program's start-up takes from typing instruction: every screen of it registered
// with the screen switch, with the pictures and elements they draw.
#pragma once

namespace instruction {

void RegisterInstruction();

}  // namespace instruction
