// A new user's first walk through the real program, in process, on a fresh program folder:
// the first-run notice, the first screen, the General records' student choice, a new record
// made with the wizard, the main menu, the student's own changes, closing and opening the
// record again with its password.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QListWidget>
#include <QTest>
#include <algorithm>
#include <filesystem>

#include "instruction/state/activity_state.h"
#include "management/startup/tests/running_program.h"
#include "management/student/tests/student_test_support.h"
#include "platform/ui/controls.h"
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
#include "shell/dialogs/tests/acting_hook.h"
#include "shell/elements/talk_label.h"
#include "shell/elements/talking_buttons.h"
#include "shell/panels/module_panel.h"
#include "shell/panels/module_toolbar.h"
#include "shell/screens/tvc_screen.h"
#include "shell/speech/speaker.h"

namespace management {
namespace {

using platform::kIdOk;
using platform::testing::ModalScript;
using testing::RecordValue;

class NewUserWalkTest : public testing::RunningProgramTest {
  protected:
    std::string Toolbar(shell::CModuleToolbar::Button button) {
        return View().Toolbar().ButtonAt(button)->Caption();
    }
    std::string Shown(int id) {
        shell::CSpeakText* label = Label(id);
        return label ? label->GetDisplayText() : "(none)";
    }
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
    // The main menu of a new record: state-0 guidance, the name on the toolbar, the modules.
    EXPECT_EQ(View().FrameMenuId(), kMenuMainMenu);
    EXPECT_EQ(Toolbar(shell::CModuleToolbar::kStudent), "Ann Lee");
    EXPECT_TRUE(View().ModulePanel()->isVisible());
    for (const int id : {26206, 26207, 26208}) EXPECT_TRUE(Item(id)->isVisible()) << id;
    for (const int id : {26209, 26210, 26211, 26212, 26213}) {
        EXPECT_FALSE(Item(id)->isVisible()) << id;
    }
    // The note on speech shows where this computer can speak.
    EXPECT_EQ(Item(26214)->isVisible(),
              shell::IsSpeechAvailable() && shell::GetSpeechMode() > shell::kSpeechModeOff);
    const std::vector<std::string> log = m_folder.LogMessages();
    const std::vector<std::string> kRecordLines = {
        "Working with student record:", "  Student name: Ann Lee", "  Class name: GENERAL",
        "  Path: " + path};
    EXPECT_NE(std::search(log.begin(), log.end(), kRecordLines.begin(), kRecordLines.end()),
              log.end());

    // The student's own changes: name, level, skin tone, a sound, the speech mode.
    script.OnDialog(kIddChangeName).Type(kIdcFirstName, "e").Press(kIdOk);
    Choose(kCmdEditName);
    EXPECT_EQ(Toolbar(shell::CModuleToolbar::kStudent), "Anne Lee");
    script.OnDialog(kIddChooseLevel).Select(kIdcLevelList, 3).Press(kIdOk);
    script.OnDialog(kIddSetYourOwn).Check(kIdcPracticeHeavy).Press(kIdOk);
    Choose(kCmdChallengeLevel);
    {
        shell::testing::ActingHook tone([](QDialog& dialog) {
            platform::SetScrollPosition(platform::FindItemById(&dialog, kIdcToneScroll), 2);
            qobject_cast<QAbstractButton*>(platform::FindItemById(&dialog, kIdOk))->click();
        });
        Choose(kCmdSkinTone);
    }
    Choose(kCmdBellSound);
    Choose(kCmdSpeechOff);

    // Close writes the record and goes back to the first screen.
    Choose(kCmdFileClose);
    ASSERT_TRUE(WaitForScreen(kScreenStartup));
    Stop();

    // Another start: the record opens with its password, in any letter case.
    shell::testing::ResetProgramState();
    Start();
    Click(26203);
    ASSERT_TRUE(WaitForScreen(kScreenStartupStudent));
    auto* list = qobject_cast<QListWidget*>(Item(26027));
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->item(0)->text().toStdString(), "Anne Lee");
    script.OnDialog(kIddRecordPassword).Type(kIdcPassword, "abce").Press(kIdOk);
    script.OnText("That password is incorrect. Try again.").Press(kIdOk);
    script.OnDialog(kIddRecordPassword).Type(kIdcPassword, "AbCd").Press(kIdOk);
    Click(26030);  // Open File
    ASSERT_TRUE(WaitForScreen(kScreenMainMenu));
    EXPECT_TRUE(script.WasShownText("Anne Lee is the owner of this Dravimox record."));
    Stop();

    const struct {
        const char* key;
        const char* value;
    } kLines[] = {{"FIRSTNAME", "Anne"},  {"LASTNAME", "Lee"},
                  {"SFIRST", "Ann"},      {"SLAST", "Lee"},
                  {"PWFLAG", "0"},        {"PASSWORD", "abcd"},
                  {"OPTIONLEVEL", "3"},   {"SKINTONES", "204,204,170,255,2,1"},
                  {"SOUND", "1,0,1,1,1"}, {"SPEECH", "0,1"}};
    for (const auto& line : kLines) EXPECT_EQ(RecordValue(path, line.key), line.value) << line.key;
    EXPECT_NE(RecordValue(path, "STIME"), "0");
    EXPECT_EQ(RecordValue(path, "LEVELS4").substr(0, 2), "1,") << RecordValue(path, "LEVELS4");
}

}  // namespace
}  // namespace management
