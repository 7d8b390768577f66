// Dialog templates of the application shell: the talking message dialogs, the splash, delay
// and processing notices and the About card.
#pragma once

namespace resources {

// Registers the shell's templates with the dialog registry (platform/ui/dialog_template.h).
// Safe to call more than once.
void RegisterShellDialogs();

}  // namespace resources
