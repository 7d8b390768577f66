#include "management/startup/management_setup.h"

#include "management/startup/startup_art.h"
#include "management/student/record_dialog_prompts.h"
#include "records/record_prompts.h"
#include "resources/dialogs/management_dialogs.h"

namespace management {

void RegisterManagement() {
    resources::RegisterManagementDialogs();
    RegisterStartupPictures();
    static RecordDialogPrompts prompts;
    records::InstallRecordPrompts(&prompts);
}

}  // namespace management
