// The lessons' screens, pictures and typing lines, registered with the screen switch.
#pragma once

namespace instruction {

void RegisterLessons();

}  // namespace instruction
