// Dialog templates of the management screens: the manager's name and password, the
// management access key, a class's name and password, and the class and record lists of
// General Management.
#pragma once

namespace resources {

// Registers the templates with the dialog registry (platform/ui/dialog_template.h). Safe to
// call more than once.
void RegisterManageDialogs();

}  // namespace resources
