/*
 * Connects class management to the shell and the records code. One registration routine hands over
 * dialog templates, menus, pictures and screens, then installs two long-lived objects that answer
 * later requests: one for record prompts, one for the view's record commands. The second forwards
 * a command to the matching management function and reduces its outcome to a bool. Making and
 * importing a record also take a name check that reads the list of the student choice.
 */
#include "management/startup/management_setup.h"

#include "management/options/options_window.h"
#include "management/roster/manage_class_screen.h"
#include "management/startup/menu_screen.h"
#include "management/startup/startup_art.h"
#include "management/startup/startup_flow.h"
#include "management/startup/startup_screens.h"
#include "management/student/new_record_wizard.h"
#include "management/student/record_commands.h"
#include "management/student/record_dialog_prompts.h"
#include "records/record_prompts.h"
#include "resources/dialogs/management_dialogs.h"
#include "resources/ids/screens.h"
#include "resources/menus/student_menus.h"
#include "shell/app/dravimox_app.h"
#include "shell/app/dravimox_view.h"
#include "shell/app/main_frame.h"
#include "shell/app/student_record_dialogs.h"

namespace management {

namespace {

// On the student choice: whether the name is on its list.
bool IsStudentNameUsed(const std::string& displayName) {
    // The screen id is tested before the cast, so away from the student choice a name counts as
    // unused here.
    shell::CDravimoxApp* app = shell::TheApp();
    shell::CDravimoxView* view = app && app->MainFrame() ? app->MainFrame()->View() : nullptr;
    if (!view || view->CurrentScreenId() != kScreenStartupStudent) return false;
    const auto* choice = dynamic_cast<const CStartupStudent*>(view->CurrentScreen());
    return choice && choice->HasStudentName(displayName);
}

// The view's record commands, answered with the dialogs of class management.
class ManagementRecordDialogs final : public shell::StudentRecordDialogs {
  public:
    bool RunNewRecordWizard(records::CDravimoxDoc& doc) override {
        UseScreenFontOfSettings();
        // Only a completed wizard gives true, so the caller cannot tell a cancel from other
        // endings.
        return management::RunNewRecordWizard(doc, IsStudentNameUsed) == WizardOutcome::kCompleted;
    }
    bool ImportOldRecord(records::CDravimoxDoc& doc) override {
        UseScreenFontOfSettings();
        return management::ImportOldRecord(doc, IsStudentNameUsed) == WizardOutcome::kCompleted;
    }
    bool OpenRecordFile(records::CDravimoxDoc& doc) override {
        // OpenRecordFile gives the main menu's id on success and 0 on cancel or failure; the id is
        // reduced to a yes or no here.
        return management::OpenRecordFile(doc) != 0;
    }
    bool CheckOutRecord(records::CDravimoxDoc& doc) override {
        return management::CheckOutRecord(doc) == CheckOutOutcome::kCheckedOut;
    }
    bool ChangePassword(records::CDravimoxDoc& doc) override { return ChangeRecordPassword(doc); }
    bool EditName(records::CDravimoxDoc& doc) override { return EditStudentName(doc); }
    bool EditChallengeLevel(records::CDravimoxDoc& doc) override {
        return management::EditChallengeLevel(doc);
    }
    void ShowStudentInformation(const records::CDravimoxDoc& doc) override {
        ShowStudentSummary(doc);
    }
};

}  // namespace

void RegisterManagement() {
    resources::RegisterManagementDialogs();
    resources::RegisterStudentMenus();
    RegisterStartupPictures();
    RegisterStartupScreens();
    RegisterMenuScreen();
    RegisterRosterScreens();
    RegisterOptionsWindow();
    // Static, because the installed pointers are used long after this call returns. A second call
    // would install the same objects again.
    static RecordDialogPrompts prompts;
    records::InstallRecordPrompts(&prompts);
    static ManagementRecordDialogs dialogs;
    shell::InstallStudentRecordDialogs(&dialogs);
}

}  // namespace management
