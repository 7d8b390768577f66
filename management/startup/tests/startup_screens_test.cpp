// The start-up screens and the main menu in the real program, in process: a class folder
// from the first screen to the student choice, the keys of the choices, what the student
// choice offers by enrolment, a record named on the command line, practice mode, and the main
// menu's guidance for a student who has come further.
#include <gtest/gtest.h>

#include <QListWidget>
#include <QTest>
#include <cstdlib>
#include <filesystem>

#include "instruction/state/activity_state.h"
#include "management/startup/tests/running_program.h"
#include "management/student/tests/student_test_support.h"
#include "platform/ui/modal.h"
#include "platform/ui/testing/scripted_modals.h"
#include "platform/ui/window.h"
#include "records/dravimox_doc.h"
#include "records/mconfig_doc.h"
#include "records/records_globals.h"
#include "records/room_doc.h"
#include "resources/ids/commands.h"
#include "resources/ids/controls.h"
#include "resources/ids/dialogs.h"
#include "resources/ids/screens.h"
#include "shell/app/app_globals.h"
#include "shell/app/dravimox_app.h"
#include "shell/app/dravimox_view.h"
#include "shell/app/main_frame.h"
#include "shell/app/tests/app_test_support.h"
#include "shell/elements/talk_label.h"
#include "shell/screens/tvc_screen.h"

namespace management {
namespace {

using platform::kIdCancel;
using platform::kIdOk;
using platform::testing::ModalScript;

// The control numbers are written out here. Some serve more than one screen: the list and the Open
// button are used on both the class choice and the student choice, so a test must wait for the
// right screen before it uses them.
constexpr int kIdcNext = 26203;
constexpr int kIdcManagementButton = 26031;
constexpr int kIdcPrompt = 26206;
constexpr int kIdcClassLine = 26207;
constexpr int kIdcNewRecord = 26028;
constexpr int kIdcOpen = 26030;
constexpr int kIdcList = 26027;

// Runs the whole program inside the test process. SetUp only prepares the folder; a test adds its
// files or writes the settings again with another enrolment policy, and then calls Start, which
// has to come last to find them. After that the test drives the program by clicks, keys and
// commands.
class StartupScreensTest : public testing::RunningProgramTest {
  protected:
    void SetUp() override {
        testing::RunningProgramTest::SetUp();
        instruction::ResetActivityChoices();
        WriteManagementFolder();
    }

    std::string Management() const { return m_folder.ManagementFolder(); }

    // The three settings files, so that start-up is not a first run; enrolment as given.
    void WriteManagementFolder(int enrollment = 0, int managersDecide = 1) {
        // A second call writes the same three files again, which is how a test replaces the
        // defaults that SetUp has written.
        platform::CreateDirectories(Management());
        records::CMConfigDoc data;
        data.m_workstation.enrollment = enrollment;
        data.m_workstation.enrollFlag = managersDecide;
        data.m_values.passwords[0] = 0;
        data.SetManagerModified();
        data.SetWorkstationModified();
        data.SetModified();
        ASSERT_EQ(data.SaveManagerFile(Management() + records::kManagerFileName), 0);
        ASSERT_EQ(data.SaveWorkstationFile(Management() + records::kWorkstationFileName), 0);
        ASSERT_EQ(data.SaveSettingsFile(Management()), 0);
    }
    // class100.dxm ("Room 4") and its record folder.
    std::string WriteClass(int enrollment = 1) {
        records::CRoomDoc room;
        room.m_name = "Room 4";
        room.m_enrollment = enrollment;
        // A marker for the tests: finding 0 in the current settings after the class is opened
        // shows that the class's settings took over.
        room.Settings().m_values.timeBar[0] = 0;
        std::string file = "class100.dxm";
        EXPECT_EQ(room.Save(Management(), file), 0);
        platform::CreateDirectories(Management() + "class100");
        return Management() + "class100/";
    }
    std::string WriteRecord(const std::string& path, const std::string& first,
                            const std::string& last) {
        records::CDravimoxDoc doc;
        doc.m_firstName = doc.m_identityFirstName = first;
        doc.m_lastName = doc.m_identityLastName = last;
        doc.m_noPassword = 1;
        EXPECT_EQ(doc.SaveRecord(path), 0);
        return path;
    }

    // The cast gives null when the item is not a list, so callers first wait for a screen that has
    // one.
    QListWidget* List() { return qobject_cast<QListWidget*>(Item(kIdcList)); }
};

TEST_F(StartupScreensTest, AClassFolderLeadsThroughTheClassChoice) {
    WriteManagementFolder(1);  // open classes: no GENERAL entry
    const std::string folder = WriteClass();
    WriteRecord(folder + "FILE1000.DX4", "Ann", "Lee");
    Start();
    // Next finds class100.dxm and so shows the class choice; without a class file it would go
    // directly to the student choice.
    Click(kIdcNext);
    ASSERT_TRUE(WaitForScreen(kScreenStartupClass));
    ASSERT_EQ(List()->count(), 1);
    EXPECT_EQ(List()->item(0)->text().toStdString(), "Room 4");
    EXPECT_TRUE(Item(kIdcOpen)->isEnabled());
    Click(kIdcOpen);
    ASSERT_TRUE(WaitForScreen(kScreenStartupStudent));
    EXPECT_EQ(Label(kIdcPrompt)->GetDisplayText(), "Choose your name or make a new record.");
    EXPECT_EQ(Label(kIdcClassLine)->GetDisplayText(), "Room 4");
    EXPECT_EQ(Label(kIdcClassLine)->GetSpokenText(), "The class Room 4 is currently open.");
    EXPECT_EQ(records::CurrentSettings().m_values.timeBar[0], 0) << "the class's settings";
    ASSERT_EQ(List()->count(), 1);
    Key(27);  // Escape: back to the class choice, as class files were found
    ASSERT_TRUE(WaitForScreen(kScreenStartupClass));
    // The second Escape leaves the class choice for the first screen, so the way back has the same
    // steps as the way in.
    Key(27);
    ASSERT_TRUE(WaitForScreen(kScreenStartup));
}

TEST_F(StartupScreensTest, EveryElementOfTheScreensLiesInsideThemAtBothSizes) {
    // Policy 0 puts GENERAL into the class list, which is why the Down key is needed further on to
    // reach Room 4.
    WriteManagementFolder(0);
    WriteRecord(WriteClass() + "FILE1000.DX4", "Ann", "Lee");
    for (const char* size : {"640x480", "800x600"}) {
        // The size must be in the environment before Start, and it stays there until the end of
        // this round.
        shell::testing::ScopedEnv screen("DRAVIMOX_SCREEN", size);
        Start();
        // Measures whichever screen is current at the time of the call, so it is called again
        // after each change of screen.
        const auto look = [&](const char* name) {
            QWidget* screenWindow = View().CurrentScreen();
            const QRect inside = screenWindow->rect();
            for (QWidget* element : screenWindow->findChildren<QWidget*>()) {
                // Elements hidden on this screen have no place to check, and the title's tip is
                // left out by name.
                if (!element->isVisibleTo(screenWindow) || element->objectName() == "TitleTip")
                    continue;
                // The search also returns nested children, whose own positions are relative to
                // their parents. They are converted to the screen's coordinates before the
                // comparison.
                const QRect placed(element->mapTo(screenWindow, QPoint(0, 0)), element->size());
                // The title line read aloud lies off the screen on purpose.
                if (platform::ControlIdOf(element) == 26248) continue;
                // The whole rectangle must fit. On a screen 640 wide, an element at 600 with a
                // width of 50 ends at 649, beyond the last column, 639, and fails.
                EXPECT_TRUE(inside.contains(placed))
                    << size << " " << name << " " << platform::ControlIdOf(element);
            }
            // Pictures are saved only when this variable names a folder; the first one is then
            // 640x480-5105.png.
            if (const char* folder = std::getenv("DRAVIMOX_GRAB_DIR")) {
                m_app->MainFrame()->grab().save(QString::fromLocal8Bit(folder) + "/" + size + "-" +
                                                name + ".png");
            }
        };
        look("5105");
        Click(kIdcNext);
        ASSERT_TRUE(WaitForScreen(kScreenStartupClass));
        look("5106");
        Key(31);  // Down: from GENERAL to the class
        Click(kIdcOpen);
        ASSERT_TRUE(WaitForScreen(kScreenStartupStudent));
        look("5107");
        Click(kIdcOpen);
        ASSERT_TRUE(WaitForScreen(kScreenMainMenu));
        look("5119");
        // Both steps are needed before the next size: the running program ends, and then its
        // globals are reset, so that the next Start begins at the first screen. The files on disk
        // stay and are used again.
        Stop();
        shell::testing::ResetProgramState();
    }
}

TEST_F(StartupScreensTest, TheStudentChoiceMovesAndSearchesByLastName) {
    const std::string general = Management() + "GENERAL/";
    platform::CreateDirectories(general);
    // Sorted by last name: Adams, Smith, Stone, Young; shown first name first.
    WriteRecord(general + "FILE1000.DX4", "Bo", "Smith");
    WriteRecord(general + "FILE1001.DX4", "Zoe", "Adams");
    WriteRecord(general + "FILE1002.DX4", "Al", "Stone");
    WriteRecord(general + "FILE1003.DX4", "Sam", "Young");
    Start();
    Click(kIdcNext);
    // There is no class file here, so Next leads straight to the records in GENERAL.
    ASSERT_TRUE(WaitForScreen(kScreenStartupStudent));
    EXPECT_EQ(List()->item(0)->text().toStdString(), "Zoe Adams");
    // The steps build on each other, starting from Adams in row 0. S goes to Smith (1), s to Stone
    // (2), and S again wraps back to Smith (1), so the case of the letter does not matter. A
    // further Right in the last row, 3, stays there.
    const struct Step {
        int key;
        int selected;
    } kSteps[] = {
        {'S', 1}, {'s', 2}, {'S', 1},  // the last names' initial, wrapping round
        {'z', 1},                      // no last name begins with Z: unchanged
        {31, 2},  {29, 3},  {29, 3},   // Down and Right to the end
        {30, 2},  {28, 1},             // Up and Left
        {32, 1},  {8, 1},              // space and Backspace: nothing
    };
    for (const Step& step : kSteps) {
        Key(step.key);
        EXPECT_EQ(List()->currentRow(), step.selected) << step.key;
    }
    // The steps end on row 1, so the record opened must be Bo Smith's.
    Key(13);  // Enter opens the selected record
    ASSERT_TRUE(WaitForScreen(kScreenMainMenu));
    EXPECT_EQ(m_app->Document()->m_firstName, "Bo");
    EXPECT_EQ(m_app->m_studentName, "Bo Smith");
}

// The cases all use policy 2. With the managers' flag at 0 the class's 1 does not help; with the
// flag at 1 the class's value decides. The button, the prompt and the menu command must agree on
// the answer.
TEST_F(StartupScreensTest, ClosedEnrolmentOffersNoNewRecord) {
    const struct Case {
        int policy;
        int managersDecide;
        int classValue;
        bool allowed;
    } kCases[] = {{2, 0, 1, false}, {2, 1, 0, false}, {2, 1, 1, true}};
    for (const Case& c : kCases) {
        // The settings and the class are written anew for each case and before Start, since the
        // program of the last case has been stopped and its state reset.
        WriteManagementFolder(c.policy, c.managersDecide);
        std::filesystem::remove_all(Management() + "class100");
        WriteClass(c.classValue);
        Start();
        Click(kIdcNext);
        ASSERT_TRUE(WaitForScreen(kScreenStartupClass));
        // Policy 2 lists no GENERAL entry, so Room 4 is the first one and Open takes it without a
        // key press.
        Click(kIdcOpen);
        ASSERT_TRUE(WaitForScreen(kScreenStartupStudent));
        EXPECT_EQ(Item(kIdcNewRecord)->isEnabled(), c.allowed) << c.policy << c.managersDecide;
        EXPECT_EQ(Label(kIdcPrompt)->GetDisplayText(),
                  c.allowed ? "Choose your name or make a new record."
                            : "Choose your name. New records are not allowed in this class.");
        // Asks the view about the menu command directly, the way a menu would before it is shown,
        // without choosing the command.
        platform::CommandState state;
        state.id = kCmdFileNew;
        View().OnUpdateCommand(state);
        EXPECT_EQ(state.enabled, c.allowed) << "File > New follows the same rule";
        Stop();
        shell::testing::ResetProgramState();
    }
}

TEST_F(StartupScreensTest, ARecordOnTheCommandLineGoesStraightToTheMainMenu) {
    const std::string path = Management() + "GENERAL/FILE1000.DX4";
    platform::CreateDirectories(Management() + "GENERAL");
    {
        records::CDravimoxDoc doc;
        doc.m_firstName = "Ann";
        doc.m_lastName = "Lee";
        doc.m_noPassword = 1;
        doc.SetFollowsSettingsInForce(false);  // the file keeps this record's own settings
        // The marker that is looked for in the current settings once the main menu is up.
        doc.Settings().m_values.timeBar[0] = 0;
        ASSERT_EQ(doc.SaveRecord(path), 0);
    }
    // The record's path is the program's argument, so the first screen hides its management
    // button, and Next passes over the class and student choices.
    Start({path});
    EXPECT_FALSE(Item(kIdcManagementButton)->isVisible());
    Click(kIdcNext);
    ASSERT_TRUE(WaitForScreen(kScreenMainMenu));
    EXPECT_EQ(records::CurrentSettings().m_values.timeBar[0], 0) << "the record's settings";
    EXPECT_EQ(shell::RecordOnCommandLine(), 0) << "cleared by the main menu";
}

TEST_F(StartupScreensTest, PracticeModeAsksNamesAndLevelAndKeepsNothing) {
    Start();
    Click(kIdcNext);
    ASSERT_TRUE(WaitForScreen(kScreenStartupStudent));
    ModalScript script;
    // The answers must be in place before the command is sent, because the dialogs appear one
    // after the other while it runs: the message, the names, then the level.
    script.OnText("Practice Mode starts Dravimox without opening a record.").Press(kIdOk);
    script.OnDialog(kIddNameEntry)
        .Type(kIdcFirstName, "Ann")
        .Type(kIdcLastName, "Lee")
        .Press(kIdOk);
    script.OnDialog(kIddNewRecordLevel).Press(kIdOk);
    platform::SendCommand(&View(), kCmdPracticeMode);
    ASSERT_TRUE(WaitForScreen(kScreenMainMenu));
    // An absent folder and an empty one both count as nothing kept. The existence is tested first,
    // because is_empty throws for a path that is not there.
    const auto nothingKept = [&] {
        const std::string general = Management() + "GENERAL";
        return !std::filesystem::exists(general) || std::filesystem::is_empty(general);
    };
    EXPECT_TRUE(nothingKept());
    // The document is changed and marked as modified, so that Close has something it could save;
    // only then does an empty folder prove the point.
    m_app->Document()->m_firstName = "Changed";
    m_app->Document()->SetModifiedFlag();
    platform::SendCommand(&View(), kCmdFileClose);
    ASSERT_TRUE(WaitForScreen(kScreenStartup));
    EXPECT_TRUE(nothingKept()) << "Close saves nothing";
}

TEST_F(StartupScreensTest, ACancelledPracticeRunLeavesPracticeModeOff) {
    Start();
    Click(kIdcNext);
    ASSERT_TRUE(WaitForScreen(kScreenStartupStudent));
    ModalScript script;
    script.OnText("Practice Mode starts Dravimox without opening a record.").Press(kIdOk);
    // Cancel on the names ends the run, so no answer is prepared for the level dialog.
    script.OnDialog(kIddNameEntry).Press(kIdCancel);
    platform::SendCommand(&View(), kCmdPracticeMode);
    EXPECT_FALSE(records::IsPracticeMode());
}

TEST_F(StartupScreensTest, TheMainMenuGuidesAStudentWhoHasComeFurther) {
    const struct Case {
        bool posture;
        bool fingers;
        // The elements that must be visible, out of 26206 to 26214. The posture stamp alone shows
        // 26209 and 26210; with the finger stamp as well, these give way to 26211, 26212 and
        // 26213.
        std::vector<int> shown;
    } kCases[] = {
        {true, false, {26209, 26210}},
        {true, true, {26211, 26212, 26213}},
    };
    for (const Case& c : kCases) {
        const std::string path = Management() + "GENERAL/FILE1000.DX4";
        platform::CreateDirectories(Management() + "GENERAL");
        {
            records::CDravimoxDoc doc;
            doc.m_firstName = "Ann";
            doc.m_lastName = "Lee";
            doc.m_noPassword = 1;
            int state = 0;
            if (c.posture) doc.StampPostureDate(&state, 1000);
            if (c.fingers) doc.StampFingerDate(&state, 2000);
            ASSERT_EQ(doc.SaveRecord(path), 0);
        }
        // The guidance state is a global, so it is put back to 0 before each start, or the first
        // case could influence the second.
        instruction::g_guidanceState = 0;
        Start();
        Click(kIdcNext);
        ASSERT_TRUE(WaitForScreen(kScreenStartupStudent));
        Click(kIdcOpen);
        ASSERT_TRUE(WaitForScreen(kScreenMainMenu));
        // All nine elements are checked, so one that is wrongly visible fails just as one that is
        // missing does.
        for (int id = 26206; id <= 26214; ++id) {
            const bool shown = std::find(c.shown.begin(), c.shown.end(), id) != c.shown.end();
            EXPECT_EQ(Item(id)->isVisible(), shown) << id;
        }
        Stop();
        shell::testing::ResetProgramState();
        instruction::ResetActivityChoices();
    }
}

}  // namespace
}  // namespace management
