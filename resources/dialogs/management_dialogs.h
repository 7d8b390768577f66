// Dialog templates of class management: the new-record wizard's pages and backdrop, the
// record password dialogs, check-out and check-in, the student's name, summary and
// challenge level, and the roster batches' confirmation.
#pragma once

namespace resources {

// Registers the templates with the dialog registry (platform/ui/dialog_template.h). Safe to
// call more than once.
void RegisterManagementDialogs();

}  // namespace resources
