// Dialog templates of the passage libraries ("Skill Checks", "Typing Tests") and the passage
// editors ("Edit Skill Check", "Edit Typing Test").
#pragma once

namespace resources {

// Registers the templates with the dialog registry (platform/ui/dialog_template.h). Safe to
// call more than once.
void RegisterPassageDialogs();

}  // namespace resources
