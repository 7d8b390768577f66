// Dialog templates of the options window: the blank form it is measured by, the forms of its
// option pages, the printing font dialog and the managers' "Set Your Own".
#pragma once

namespace resources {

// Registers the templates with the dialog registry (platform/ui/dialog_template.h). Safe to
// call more than once.
void RegisterOptionDialogs();

}  // namespace resources
