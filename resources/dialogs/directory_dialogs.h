// Dialog templates of the management directory commands, the general manager's file options
// and the index updates.
#pragma once

namespace resources {

// Registers the templates with the dialog registry (platform/ui/dialog_template.h). Safe to
// call more than once.
void RegisterDirectoryDialogs();

}  // namespace resources
