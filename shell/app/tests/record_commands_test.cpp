// The main view's option, display and record commands on a fixture main menu: what each
// command's menu item shows (enabled, checked) by the allow flags, the record's locks and
// check-out, practice mode, the role and the display size; the resets; the speech modes; the
// display font; and closing a record whose save fails.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QTest>
#include <csignal>
#include <functional>

#include "platform/ui/modal.h"
#include "platform/ui/testing/scripted_modals.h"
#include "platform/ui/window.h"
#include "records/dravimox_doc.h"
#include "records/record_session.h"
#include "records/records_globals.h"
#include "resources/dialogs/shell_dialogs.h"
#include "resources/ids/commands.h"
#include "resources/ids/screens.h"
#include "shell/app/dravimox_view.h"
#include "shell/app/main_frame.h"
#include "shell/app/tests/app_test_support.h"
#include "shell/dialogs/dialog_record_prompts.h"
#include "shell/screens/testing/fixture_screen.h"
#include "shell/speech/speaker.h"
#include "shell/utility/data_folders.h"

namespace shell {
namespace {

using platform::kIdOk;
using platform::testing::ModalScript;
using testing::ScopedEnv;

// Gives the live settings by reference: a test that writes through it changes what the view reads
// at its next update.
records::SettingsValues& Values() { return records::CurrentSettings().m_values; }

// Each test starts with a created frame whose view holds an empty record and shows the main menu.
// m_screen is declared before m_frame, so the screen size is set before the frame is made and
// stays set until the frame is gone.
class RecordCommandsTest : public ::testing::Test {
  protected:
    // The reset comes first, so that nothing from an earlier test remains. Dialogs, pictures and
    // screens are registered before CreateScreen asks for the main menu, and a failure there ends
    // the test before its body runs.
    void SetUp() override {
        testing::ResetProgramState();
        resources::RegisterShellDialogs();
        testing::RegisterFixturePictures();
        testing::RegisterFixtureScreens();
        m_frame.Create();
        m_frame.View()->SetDocument(&m_doc);
        ASSERT_TRUE(m_frame.View()->CreateScreen(kScreenMainMenu));
    }
    // Practice mode is program-wide and one row of a table may leave it on, so it is switched off
    // here even when a test stops early.
    void TearDown() override {
        records::SetPracticeMode(false);
        testing::ResetProgramState();
    }

    CDravimoxView& View() { return *m_frame.View(); }
    // Asks the view how a menu item would look now: a blank state carries only the command id in,
    // and the view fills in enabled and checked. Nothing is carried out.
    platform::CommandState Update(int command) {
        platform::CommandState state;
        state.id = command;
        View().OnUpdateCommand(state);
        return state;
    }
    // Carries the command out as a menu choice would. The result is dropped, since the tests judge
    // a command by what it changed.
    void Send(int command) { platform::SendCommand(&View(), command); }

    ScopedEnv m_screen{"DRAVIMOX_SCREEN", "1024x768"};
    CMainFrameSDI m_frame;
    records::CDravimoxDoc m_doc;
};

// The pointers lead straight into the live settings. Several options share one allow flag: the
// four sounds use sound[4] and the four keyboard options kbdDisplay[2], while the time bar,
// editing and saving have their own.
TEST_F(RecordCommandsTest, OptionsAreCheckedByTheirValueAndEnabledByTheirAllowFlag) {
    const struct Case {
        int command;
        int* value;
        int* allow;
    } kCases[] = {
        {kCmdKeyClick, &Values().sound[0], &Values().sound[4]},
        {kCmdBellSound, &Values().sound[1], &Values().sound[4]},
        {kCmdButtonClicks, &Values().sound[3], &Values().sound[4]},
        {kCmdMusicalSounds, &Values().sound2[0], &Values().sound[4]},
        {kCmdColourCodes, &Values().kbdDisplay[1], &Values().kbdDisplay[2]},
        {kCmdKeyLabels, &Values().kbdDisplay[0], &Values().kbdDisplay[2]},
        {kCmdKeyFrames, &Values().kbdDisplay[3], &Values().kbdDisplay[2]},
        {kCmdShowHands, &Values().kbdDisplay[4], &Values().kbdDisplay[2]},
        {kCmdShowTimeBar, &Values().timeBar[0], &Values().timeBar[1]},
        {kCmdAllowEditing, &Values().editing[0], &Values().editing[1]},
        {kCmdAutomaticSaving, &Values().autoSave[0], &Values().autoSave[1]},
    };
    for (const Case& c : kCases) {
        for (const int value : {0, 1}) {
            for (const int allow : {0, 1}) {
                *c.value = value;
                *c.allow = allow;
                // The check mark must follow the value alone: value 1 with allow 0 is still
                // checked, though greyed.
                const platform::CommandState state = Update(c.command);
                EXPECT_EQ(state.checked, value == 1) << c.command;
                EXPECT_EQ(state.enabled, allow == 1) << c.command;
            }
        }
        // Choosing it turns it over.
        *c.value = 0;
        // The loops above end with the allow flag at 1, so the command is sent while its item is
        // enabled, and the value goes from 0 to 1.
        Send(c.command);
        EXPECT_EQ(*c.value, 1) << c.command;
    }
}

TEST_F(RecordCommandsTest, AutomaticSavingMarksTheSettingsAndOtherOptionsTheRecord) {
    m_doc.SetPathName({});
    // Cleared first, so that a set flag afterwards can only come from the command.
    records::CurrentSettings().SetModified(false);
    // Automatic saving goes first, while the record is still unmodified; after the time bar
    // command the record's flag would be set and could no longer show the difference.
    Send(kCmdAutomaticSaving);
    EXPECT_TRUE(records::CurrentSettings().IsModified());
    EXPECT_FALSE(m_doc.IsModified());
    Send(kCmdShowTimeBar);
    EXPECT_TRUE(m_doc.IsModified());
}

// Each row changes one thing in a fresh record and fresh settings and names the command it
// affects. The check-out value tells two records apart: 1 is the main record of a copy, which
// cannot have its name edited but keeps the check-out command, and 2 is the copy, for which
// check-out is greyed.
TEST_F(RecordCommandsTest, TheRecordsStateDecidesItsCommands) {
    struct Case {
        const char* what;
        std::function<void(records::CDravimoxDoc&)> set;
        int command;
        bool enabled;
    };
    const Case kCases[] = {
        {"plain record", [](auto&) {}, kCmdEditName, true},
        {"checked out", [](auto& d) { d.m_checkedOut = 1; }, kCmdEditName, false},
        {"name locked", [](auto& d) { d.m_nameLock = true; }, kCmdEditName, false},
        {"plain record", [](auto&) {}, kCmdEditPassword, true},
        {"no passwords", [](auto&) { Values().passwords[0] = 0; }, kCmdEditPassword, false},
        {"checked out", [](auto& d) { d.m_checkedOut = 1; }, kCmdEditPassword, false},
        {"password locked", [](auto& d) { d.m_passwordLock = true; }, kCmdEditPassword, false},
        {"practice", [](auto&) { records::SetPracticeMode(true); }, kCmdEditPassword, false},
        {"main record of a copy", [](auto& d) { d.m_checkedOut = 1; }, kCmdCheckOutRecord, true},
        {"the copy", [](auto& d) { d.m_checkedOut = 2; }, kCmdCheckOutRecord, false},
        {"no check-out", [](auto&) { Values().fileIo[0] = 0; }, kCmdCheckOutRecord, false},
        {"practice", [](auto&) { records::SetPracticeMode(true); }, kCmdCheckOutRecord, false},
        {"level locked", [](auto& d) { d.m_levelLock = true; }, kCmdChallengeLevel, false},
        {"no lesson reset", [](auto&) { Values().fileIo[3] = 0; }, kCmdResetLessons, false},
        {"no forum reset", [](auto&) { Values().fileIo[4] = 0; }, kCmdResetForum, false},
        {"no check reset", [](auto&) { Values().fileIo[5] = 0; }, kCmdResetSkillChecks, false},
        {"practice", [](auto&) { records::SetPracticeMode(true); }, kCmdFileSave, false},
    };
    for (const Case& c : kCases) {
        // The record, the settings and practice mode are kept in three places, so all three go
        // back to their defaults before the row's own change. Without this, a lock or a practice
        // row would grey the commands of later rows too.
        m_doc.DeleteContents();
        Values() = records::SettingsValues{};
        records::SetPracticeMode(false);
        c.set(m_doc);
        EXPECT_EQ(Update(c.command).enabled, c.enabled) << c.what << " " << c.command;
    }
    records::SetPracticeMode(false);
}

TEST_F(RecordCommandsTest, TheGoToMenuIsTheStudentsOnly) {
    EXPECT_TRUE(Update(kCmdGoToLessons).enabled);
    // The role is changed through a reference to program-wide state; the fixture's reset puts it
    // back.
    UserRole() = kRoleStartUp;
    EXPECT_FALSE(Update(kCmdGoToLessons).enabled);
}

TEST_F(RecordCommandsTest, TheLargeFontNeedsALargeDisplay) {
    // The first number is the chosen font, 1 for large, and the second is the allow flag.
    Values().screenFonts = {1, 1};
    EXPECT_TRUE(Update(kCmdLargeFont).checked);
    EXPECT_TRUE(Update(kCmdLargeFont).enabled);
    Values().screenFonts[1] = 0;
    EXPECT_FALSE(Update(kCmdLargeFont).enabled) << "the allow flag";
    // The frame already exists, so this also shows that the display size is read at each update
    // and not kept from Create. With 640x480 both items are greyed and the standard font is
    // checked, although the setting still says large.
    ScopedEnv small("DRAVIMOX_SCREEN", "640x480");
    Values().screenFonts = {1, 1};
    for (const int command : {kCmdStandardFont, kCmdLargeFont}) {
        const platform::CommandState state = Update(command);
        EXPECT_FALSE(state.enabled) << command;
        EXPECT_EQ(state.checked, command == kCmdStandardFont) << command;
    }
}

TEST_F(RecordCommandsTest, ChoosingTheLargeFontChangesTheSettingAndMarksTheRecord) {
    Values().screenFonts = {0, 1};
    Send(kCmdLargeFont);
    EXPECT_EQ(Values().screenFonts[0], 1);
    EXPECT_TRUE(m_doc.IsModified());
}

// A reset is carried out only after Yes. The script is set up before each command because the
// question is asked and answered while Send runs.
TEST_F(RecordCommandsTest, ResetsAskFirstAndOnlyOnTheMainScreen) {
    m_doc.CompleteLesson(0, 1000);
    {
        ModalScript script;
        script.OnText("Are you sure you want to clear the completed lessons")
            .Press(platform::kIdNo);
        Send(kCmdResetLessons);
        EXPECT_TRUE(m_doc.IsLessonComplete(0));
    }
    {
        ModalScript script;
        script.OnText("Are you sure you want to clear the completed lessons")
            .Press(platform::kIdYes);
        Send(kCmdResetLessons);
        EXPECT_FALSE(m_doc.IsLessonComplete(0));
        EXPECT_TRUE(m_doc.IsModified());
    }
    ASSERT_TRUE(View().CreateScreen(kScreenLessonMenu));
    // From the lesson menu the command brings a plain message to acknowledge in place of the
    // question.
    ModalScript script;
    script.OnText("Resetting record data can only be done when you are at the main screen.")
        .Press(kIdOk);
    Send(kCmdResetSkillChecks);
}

// The rows cover all six changes between off (0), manual (1) and automatic (2).
TEST_F(RecordCommandsTest, TheSpeechModesFollowTheMenu) {
    const struct Case {
        int from;
        int command;
        int to;
    } kCases[] = {
        {2, kCmdSpeechOff, 0},    {1, kCmdSpeechOff, 0},  {2, kCmdSpeechManual, 1},
        {0, kCmdSpeechManual, 1}, {0, kCmdSpeechAuto, 2}, {1, kCmdSpeechAuto, 2},
    };
    records::CurrentSettings().m_speechAvailable = 1;  // the items are there only then
    for (const Case& c : kCases) {
        Values().speech[0] = c.from;
        Send(c.command);
        EXPECT_EQ(Values().speech[0], c.to) << c.from << " " << c.command;
        // The three command ids follow one another in the order of the modes, so mode 2 plus
        // kCmdSpeechOff is kCmdSpeechAuto. Reordering the ids would break this sum.
        EXPECT_TRUE(Update(c.to + kCmdSpeechOff).checked);
    }
}

// Files cannot grow past a few bytes while the object lives, as on a full disk.
class ScopedFullDisk {
  public:
    // A write past the file size limit raises SIGXFSZ, which ends the process by default. Ignoring
    // the signal before the limit is lowered makes the write fail with an error the program can
    // handle.
    ScopedFullDisk() {
        ::getrlimit(RLIMIT_FSIZE, &m_saved);
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit tiny = m_saved;
        // Only the soft limit drops to 16 bytes. The hard limit stays, because a process without
        // privileges could not raise it again. The limit holds for every file the process writes,
        // not just the record.
        tiny.rlim_cur = 16;
        ::setrlimit(RLIMIT_FSIZE, &tiny);
    }
    // The limit is lifted before the signal handler returns, the reverse of the constructor's
    // order, so a write in between cannot end the process.
    ~ScopedFullDisk() {
        ::setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_handler);
    }

  private:
    rlimit m_saved{};
    void (*m_handler)(int) = nullptr;
};

// The same changed record is closed twice while its save fails: Go back must leave it open with
// its changes, which the second close then needs, and Exit must drop them.
TEST_F(RecordCommandsTest, CloseOnAFullDiskOffersGoBackOrExit) {
    // The record's questions in the program's talking dialogs.
    DialogRecordPrompts prompts;
    // Declared after the prompts it points to, so it is destroyed before them.
    records::ScopedRecordPrompts installed(&prompts);
    testing::ProgramFolder folder;
    const std::string path = folder.Path() + "FILE1000.DX4";
    // This first save has room, so the later failures come from the size limit and not from the
    // folder or the path.
    ASSERT_EQ(m_doc.SaveRecord(path), 0);
    m_doc.SetPathName(path);
    m_doc.m_firstName = "Changed";
    // The name was written straight into its field, so the record is marked as changed by hand.
    m_doc.SetModifiedFlag();
    {
        // Both answers are prepared before the close: the error message comes first, then the
        // choice between going back and leaving.
        ModalScript script;
        script.OnText("[Process: student close -- Error: 112]").Press(kIdOk);
        script.OnText("Dravimox has not been able to update").Press(25016);  // Go back
        // Made last, right before the command, so that as little as possible runs under the limit;
        // it ends before the script does.
        ScopedFullDisk full;
        Send(kCmdFileClose);
    }
    EXPECT_EQ(View().CurrentScreenId(), kScreenMainMenu) << "Go back keeps the record open";
    EXPECT_EQ(m_doc.m_firstName, "Changed");
    {
        ModalScript script;
        script.OnText("[Process: student close -- Error: 112]").Press(kIdOk);
        script.OnText("Dravimox has not been able to update").Press(25190);  // Exit
        ScopedFullDisk full;
        Send(kCmdFileClose);
    }
    EXPECT_EQ(View().CurrentScreenId(), kScreenStartup) << "Exit drops the changes";
    EXPECT_FALSE(m_doc.IsModified());
}

}  // namespace
}  // namespace shell
