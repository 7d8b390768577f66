// Registers the skill-check screens: the menu, the passage list, the length, get ready, the
// run and the report pages.
#pragma once

namespace instruction::skill {

void RegisterSkillScreens();

}  // namespace instruction::skill
