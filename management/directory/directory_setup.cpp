#include "management/directory/directory_setup.h"

#include "resources/dialogs/directory_dialogs.h"
#include "resources/dialogs/shell_dialogs.h"

namespace management {

void RegisterDirectoryCommands() {
    resources::RegisterShellDialogs();
    resources::RegisterDirectoryDialogs();
}

}  // namespace management
