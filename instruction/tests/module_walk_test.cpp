// A new student's walk through the real program, in process, on a program folder with the real
// movies: a record made from the student choice, the main menu, Posture from the module panel
// to its completion page, Fingers to the end of the drill, and the record read back.
#include <gtest/gtest.h>

#include <QTest>

#include "instruction/common/instruction_ids.h"
#include "instruction/common/testing/screen_harness.h"
#include "instruction/fingers/finger_screen.h"
#include "instruction/fingers/fingers_screen.h"
#include "instruction/instruction_setup.h"
#include "instruction/posture/posture_screen.h"
#include "instruction/state/activity_state.h"
#include "management/startup/tests/running_program.h"
// The screens play movies and speak: the sanitizer settings of binaries that reach GStreamer.
#include "platform/speech/tests/lsan_defaults.h"
#include "platform/ui/testing/scripted_modals.h"
#include "records/dravimox_doc.h"
#include "resources/ids/commands.h"
#include "resources/ids/controls.h"
#include "resources/ids/dialogs.h"
#include "resources/ids/screens.h"
#include "shell/panels/module_panel.h"

namespace instruction {
namespace {

using platform::kIdOk;
using platform::testing::ModalScript;

constexpr int kIdcNewRecord = 26028;
constexpr int kIdcClickAreaFirst = 6022;

class ModuleWalkTest : public management::testing::RunningProgramTest {
  protected:
    template <typename Screen>
    Screen& Current() {
        return dynamic_cast<Screen&>(*View().CurrentScreen());
    }
    // A click on a button of the module panel, which the main menu shows.
    void ClickModule(int id) {
        QWidget* button = platform::FindItemById(View().ModulePanel(), id);
        ASSERT_NE(button, nullptr) << id;
        ASSERT_TRUE(button->isVisible()) << id;
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    }
    // A key as the student types it: through the view, which hands it to the screen.
    void Type(int code) {
        if (code == 27) {
            QTest::keyClick(&View(), Qt::Key_Escape);
        } else if (code == 13) {
            QTest::keyClick(&View(), Qt::Key_Return);
        } else {
            QTest::keyClick(&View(), static_cast<char>(code));
        }
    }
    bool Visible(int id) {
        QWidget* item = Item(id);
        return item && item->isVisible();
    }
};

TEST_F(ModuleWalkTest, AStudentWalksPostureAndFingersAndTheRecordKeepsBothDates) {
    testing::CopyStagedMovies(m_folder.Path());
    ModalScript script;
    script.OnText("is being run for the first").Press(kIdOk);
    Start();
    RegisterInstruction();
    Click(kIdcNext);
    ASSERT_TRUE(WaitForScreen(kScreenStartupStudent));
    script.OnDialog(kIddNameEntry)
        .Type(kIdcFirstName, "Ann")
        .Type(kIdcLastName, "Lee")
        .Press(kIdOk);
    script.OnDialog(kIddRecordNewPassword).Type(kIdcPassword, "abcd").Press(kIdOk);
    script.OnDialog(kIddRecordPasswordVerify).Type(kIdcPassword, "abcd").Press(kIdOk);
    script.OnDialog(kIddNewRecordLevel).Press(kIdOk);
    script.OnDialog(kIddNewRecordFinish).Press(kIdOk);
    Click(kIdcNewRecord);
    ASSERT_TRUE(WaitForScreen(kScreenMainMenu));
    const std::string path = m_folder.ManagementFolder() + "GENERAL/FILE1000.DX4";
    EXPECT_TRUE(Visible(26207)) << "the main menu suggests Posture first";
    // Speech is heard in the screens' own tests; here it would only slow the walk.
    Choose(kCmdSpeechOff);

    // Posture: the module panel's button, then Next through every step and the puzzle.
    ClickModule(kIdcModulePosture);
    ASSERT_TRUE(WaitForScreen(kScreenPostureIntroduction));
    for (int press = 0; press < 4; ++press) Type(' ');
    ASSERT_EQ(Current<CPosture>().CurrentStep(), kScreenPosturePuzzle);
    for (int fault = 0; fault < 8; ++fault) Click(kIdcClickAreaFirst + fault);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return Current<CPosture>().CurrentStep() == kScreenPostureDone; }, kWaitMs))
        << "the completion page follows the solved puzzle";
    Type(' ');
    ASSERT_TRUE(WaitForScreen(kScreenMainMenu));
    EXPECT_EQ(g_guidanceState, 1);
    EXPECT_TRUE(Visible(26209)) << "the main menu suggests Fingers next";

    // Fingers: the introduction, the movie (its narration fired), the names and the drill.
    ClickModule(kIdcModuleFingers);
    ASSERT_TRUE(WaitForScreen(kScreenFingerIntroduction));
    Type(' ');
    for (int tick = CFinger::kTimerFirstNote; tick <= CFinger::kTimerNextShown; ++tick)
        Current<CFinger>().OnTimer(tick);
    Type(' ');
    ASSERT_TRUE(WaitForScreen(kScreenLeftFingerNames));
    for (const char* keys : {"fffasdf", "jkl;   "}) {
        for (const char* key = keys; *key; ++key) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return Current<CFingers>().IsReady(); }, kWaitMs));
            Type(*key);
        }
    }
    ASSERT_EQ(Current<CFingers>().CurrentStep(), kScreenFingerDrill);
    for (int strike = 0; strike < CFingers::DrillTarget(); ++strike) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return Current<CFingers>().IsReady(); }, kWaitMs));
        Type(kDrillKeys[FingerDrillState().current]);
    }
    Type(13);
    EXPECT_EQ(g_guidanceState, 2);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return !Current<CFingers>().HasTimer(CFingers::kTimer); }, kWaitMs));
    Type('x');
    ASSERT_TRUE(WaitForScreen(kScreenMainMenu));
    EXPECT_TRUE(Visible(26211)) << "the main menu suggests lessons and skill checks";

    Choose(kCmdFileClose);
    ASSERT_TRUE(WaitForScreen(kScreenStartup));
    Stop();
    records::CDravimoxDoc record;
    ASSERT_EQ(record.LoadRecord(path), 0);
    EXPECT_TRUE(record.HasPostureDate());
    EXPECT_TRUE(record.HasFingerDate());
    EXPECT_GE(record.GetFingerDate(), record.GetPostureDate());
}

}  // namespace
}  // namespace instruction
