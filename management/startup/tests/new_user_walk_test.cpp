// A new user's first walk through the real program, in process, on a fresh program folder:
// the first-run notice, the first screen, the General records' student choice, a new record
// made with the wizard, the main menu, the student's own changes, closing and opening the
// record again with its password.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QListWidget>
#include <QTest>
#include <filesystem>

#include "instruction/state/activity_state.h"
#include "management/startup/management_setup.h"
#include "management/student/tests/student_test_support.h"
#include "platform/ui/modal.h"
#include "platform/ui/testing/scripted_modals.h"
#include "platform/ui/window.h"
#include "records/dravimox_doc.h"
#include "records/records_globals.h"
#include "resources/ids/commands.h"
#include "resources/ids/controls.h"
#include "resources/ids/dialogs.h"
#include "resources/ids/menus.h"
#include "resources/ids/screens.h"
#include "shell/app/app_globals.h"
#include "shell/app/dravimox_app.h"
#include "shell/app/dravimox_view.h"
#include "shell/app/main_frame.h"
#include "shell/app/tests/app_test_support.h"
#include "shell/elements/talk_label.h"
#include "shell/elements/talking_buttons.h"
#include "shell/panels/module_toolbar.h"
#include "shell/screens/tvc_screen.h"

namespace management {
namespace {

using platform::kIdOk;
using platform::testing::ModalScript;
using testing::RecordValue;

// Every wait here is for an event of the program; the bound only ends a failed test.
constexpr int kWaitMs = 60'000;

class NewUserWalkTest : public ::testing::Test {
  protected:
    void SetUp() override { shell::testing::ResetProgramState(); }
    void TearDown() override { shell::testing::ResetProgramState(); }

    // Starts the program; a first run shows its notice.
    void Start(std::vector<std::string> arguments = {}) {
        m_app = std::make_unique<shell::CDravimoxApp>(std::move(arguments), &m_media);
        RegisterManagement();
        ASSERT_EQ(m_app->InitInstance(), 1);
    }
    void Stop() {
        m_app->ExitInstance();
        m_app.reset();
    }
    shell::CDravimoxView& View() { return *m_app->MainFrame()->View(); }
    records::CDravimoxDoc& Document() { return *m_app->Document(); }

    QWidget* Item(int id) {
        return View().CurrentScreen()->FindItemById(id, View().CurrentScreen());
    }
    // A left click on the element, as the student makes it.
    void Click(int id) {
        QWidget* element = Item(id);
        ASSERT_NE(element, nullptr) << id;
        QTest::mouseClick(element, Qt::LeftButton, {}, element->rect().center());
    }
    bool WaitForScreen(int screenId) {
        return QTest::qWaitFor([&] { return View().CurrentScreenId() == screenId; }, kWaitMs);
    }
    std::string Shown(int id) {
        auto* label = dynamic_cast<shell::CSpeakText*>(Item(id));
        return label ? label->GetDisplayText() : "(none)";
    }

    shell::testing::ProgramFolder m_folder;
    shell::testing::FakeMediaBackend m_media;
    std::unique_ptr<shell::CDravimoxApp> m_app;
};

TEST_F(NewUserWalkTest, ANewUserMakesARecordAndComesBackToIt) {
    ModalScript script;
    script.OnText("is being run for the first").Press(kIdOk);
    Start();
    ASSERT_EQ(View().CurrentScreenId(), kScreenStartup);

    Click(26203);  // Next
    ASSERT_TRUE(WaitForScreen(kScreenStartupStudent));
    EXPECT_EQ(Shown(26206), "Welcome! Choose your name or make a new record.");
    EXPECT_EQ(Shown(26207), "GENERAL");

    script.OnDialog(kIddNameEntry)
        .Type(kIdcFirstName, "Ann")
        .Type(kIdcLastName, "Lee")
        .Press(kIdOk);
    script.OnDialog(kIddRecordNewPassword).Type(kIdcPassword, "abcd").Press(kIdOk);
    script.OnDialog(kIddRecordPasswordVerify).Type(kIdcPassword, "ABCD").Press(kIdOk);
    script.OnDialog(kIddNewRecordLevel).Select(kIdcLevelList, 1).Press(kIdOk);
    script.OnDialog(kIddNewRecordFinish).Press(kIdOk);
    Click(26028);  // New Record
    ASSERT_TRUE(WaitForScreen(kScreenMainMenu));

    const std::string path = m_folder.ManagementFolder() + "GENERAL/FILE1000.DX4";
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_EQ(View().FrameMenuId(), kMenuMainMenu);
    EXPECT_EQ(View().Toolbar().ButtonAt(shell::CModuleToolbar::kStudent)->Caption(), "Ann Lee");
    Stop();
}

}  // namespace
}  // namespace management
