// Start-up with class management in place: the record named on the command line asks for its
// owner's password in the real password dialog.
#include "management/startup/management_setup.h"

#include <gtest/gtest.h>

#include "platform/core/filesystem.h"
#include "platform/ui/modal.h"
#include "platform/ui/testing/scripted_modals.h"
#include "records/config_doc.h"
#include "records/dravimox_doc.h"
#include "records/mconfig_doc.h"
#include "resources/ids/controls.h"
#include "resources/ids/dialogs.h"
#include "shell/app/dravimox_app.h"
#include "shell/app/tests/app_test_support.h"

namespace management {
namespace {

using platform::kIdOk;
using platform::testing::ModalScript;

// A management folder that has its three settings files, with passwords optional.
void WriteManagementFolder(const std::string& folder) {
    platform::CreateDirectories(folder);
    records::CMConfigDoc data;
    // All three parts are marked as changed before the three saves below write them.
    data.SetManagerModified();
    data.SetWorkstationModified();
    data.SetModified();
    // A failed ASSERT returns only from this helper, so the calling test would still run on to its
    // own steps.
    ASSERT_EQ(data.SaveManagerFile(folder + records::kManagerFileName), 0);
    ASSERT_EQ(data.SaveWorkstationFile(folder + records::kWorkstationFileName), 0);
    ASSERT_EQ(data.SaveSettingsFile(folder), 0);
}

// State is reset both before and after each test, so that a run neither inherits nor leaves
// program-wide values. The folder and media members outlive both resets, as they are built before
// SetUp and destroyed after TearDown.
class ManagementSetupTest : public ::testing::Test {
  protected:
    void SetUp() override { shell::testing::ResetProgramState(); }
    void TearDown() override { shell::testing::ResetProgramState(); }

    shell::testing::ProgramFolder m_folder;
    shell::testing::FakeMediaBackend m_media;
};

TEST_F(ManagementSetupTest, TheCommandLineRecordAsksItsOwnerInThePasswordDialog) {
    WriteManagementFolder(m_folder.ManagementFolder());
    // The file name is appended directly, so ManagementFolder() has to end with a separator.
    const std::string path = m_folder.ManagementFolder() + "FILE1000.DX4";
    {
        // The inner scope destroys this document before the program starts, leaving only the saved
        // file to read.
        records::CDravimoxDoc record;
        record.m_firstName = "Ann";
        record.m_lastName = "Lee";
        record.m_password = "abcd";
        ASSERT_EQ(record.SaveRecord(path), 0);
    }
    ModalScript script;
    // Queued before InitInstance, because the dialog opens during that call. "ABCD" against the
    // stored "abcd" shows that letter case is ignored.
    script.OnDialog(kIddRecordPassword).Type(kIdcPassword, "ABCD").Press(kIdOk);
    shell::CDravimoxApp app({path}, &m_media);
    // Management is registered after the app is constructed but before InitInstance opens the
    // record.
    RegisterManagement();
    ASSERT_EQ(app.InitInstance(), 1);
    EXPECT_TRUE(
        script.WasShownText("Ann Lee is the owner of this Dravimox record.  Enter password now."));
    EXPECT_TRUE(app.Document()->IsRecordOpen());
    app.ExitInstance();
}

}  // namespace
}  // namespace management
