// A class manager asks for the class status reports on the class roster of the running program:
// Class Reports, View (the preview paged through and closed), then Class Reports, Save (the
// text file read back), and Class Options afterwards, which show the class's own level.
#include <gtest/gtest.h>

#include <QDir>
#include <QGuiApplication>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <fstream>
#include <map>
#include <sstream>

#include "management/manage/manage_commands.h"
#include "management/options/option_page.h"
#include "management/roster/tests/roster_test_support.h"
#include "management/startup/tests/running_program.h"
#include "platform/print/print_preview_pane.h"
#include "platform/ui/testing/scripted_modals.h"
#include "records/records_globals.h"
#include "records/room_doc.h"
#include "reports/print/print_cycle.h"
#include "reports/print/report_setup.h"
#include "reports/status/class_status.h"
#include "resources/ids/commands.h"
#include "resources/ids/controls.h"
#include "resources/ids/dialogs.h"
#include "shell/app/main_frame.h"

namespace reports {
namespace {

using platform::testing::ModalScript;

constexpr int kDone = 32857;

// The helpers run in the order WriteClass, StartProgram, OpenRoster: the roster loads the class
// file that WriteClass saved, and its screen needs the running program.
class ClassReportsWalkTest : public management::testing::RunningProgramTest {
  protected:
    // The zone is set after the base class has set up, and tzset makes the C library take it up,
    // so dates and times don't depend on the machine's own zone.
    void SetUp() override {
        RunningProgramTest::SetUp();
        ::setenv("TZ", "UTC", 1);
        ::tzset();
    }
    // The screens, the reports and the class status job are registered before InitInstance, so the
    // program has them from its start.
    void StartProgram() {
        m_app = std::make_unique<shell::CDravimoxApp>(std::vector<std::string>{}, &m_media);
        management::RegisterManagement();
        management::RegisterManageScreens();
        RegisterReports();
        RegisterClassStatusJob();
        ASSERT_EQ(m_app->InitInstance(), 1);
    }
    std::string Management() const { return m_folder.ManagementFolder(); }
    // Student records lie in a folder named after the class file without its extension. Paths are
    // joined by plain concatenation, so the management folder's name has to end in a separator.
    std::string InClass(const std::string& name) const { return Management() + "class100/" + name; }

    // The class "Room 4" with "Set Your Own" at 95% and 20 wpm; seven students,
    // the last at "Set Your Own" with 90% and 25 wpm of his own.
    void WriteClass() {
        management::testing::WriteManagementFiles(Management());
        records::CRoomDoc room;
        room.m_name = "Room 4";
        records::SettingsValues& values = room.Settings().m_values;
        const char* kNames[] = {"Beginner", "Intermediate", "Advanced", "Set Your Own"};
        for (int i = 0; i < 4; ++i) values.levels[i].name = kNames[i];
        // Replaces the whole entry, including the name the loop has just set, so the name is given
        // again here.
        values.levels[3] = {1, 1, 1, 95, 20, 1, "Set Your Own"};
        std::string file = "class100.dxm";
        ASSERT_EQ(room.Save(Management(), file), 0);
        // The folder has to exist before the loop below saves student records into it.
        platform::CreateDirectories(Management() + "class100");
        const char* const kStudents[][2] = {
            {"Ann", "Lee"},
            {"Charles", "Featherstonehaugh"},
            {"Beatrice", "Montgomery"},
            {"Jos\xE9", "M\xFCller"},
            {"Pat", "O^1Neil"},
            {"Sam", "Ng"},
            {"Kim", "Park"},
        };
        // Results follow from the index: student i has completed lessons 0 to i-1 and scores 90+i
        // percent at 20+i wpm. Ann (0) has no lesson done, Kim (6) has six, which the saved text
        // shows as "Park,Kim" followed by 6.
        for (int i = 0; i < 7; ++i) {
            records::CDravimoxDoc doc;
            doc.m_firstName = kStudents[i][0];
            doc.m_lastName = kStudents[i][1];
            doc.m_noPassword = 1;
            doc.m_postureDate = 1706000000;
            // Leaves out the last student, so Fingers counts 6 of 7 while Posture, dated for
            // everyone, reads "All".
            if (i < 6) doc.m_fingerDate = 1706000000;
            for (int lesson = 0; lesson < i; ++lesson) doc.CompleteLesson(lesson, 1706100000);
            records::CResultRec result;
            result.m_level = 0;
            result.m_accuracy = 90 + i;
            result.m_speed = 20 + i;
            result.m_seconds = 60;
            result.m_date = 1706800000;
            // Skill checks go to students 0, 2, 4 and 6, typing tests to 0, 3 and 6, so the class
            // mixes students with both, one or neither.
            if (i % 2 == 0) doc.AddSkillCheckResult(0, result);
            if (i % 3 == 0) doc.AddTypingTestResult(result);
            const std::string path = InClass("FILE" + std::to_string(1000 + i) + ".DX4");
            ASSERT_EQ(doc.SaveRecord(path), 0);
        }
        // A record read from its file writes its own level and settings.
        records::CDravimoxDoc own;
        ASSERT_EQ(own.LoadRecord(InClass("FILE1006.DX4")), 0);
        own.SetChallengeLevel(3);
        // Differs from the class's 95% and 20 wpm on purpose of the last checks: the report must
        // show 25 wpm 90% for Kim, and Class Options must still show the class's pair.
        own.Settings().m_values.levels[3] = {1, 1, 1, 90, 25, 1, "Set Your Own"};
        ASSERT_EQ(own.SaveRecord(InClass("FILE1006.DX4")), 0);
    }
    // Clears the class in use before loading, then sets the file name and folder by hand, and
    // creates the roster screen last so that it opens on the loaded class.
    void OpenRoster() {
        records::CRoomDoc& room = records::CurrentClass();
        room.Reset();
        ASSERT_EQ(room.Load(Management() + "class100.dxm"), 0);
        room.m_fileName = "class100.dxm";
        room.m_folder = Management();
        ASSERT_TRUE(View().CreateScreen(5113));
    }
    // What the display shows, on a real display the whole screen.
    void Grab(const QString& name) {
        const QString folder = qEnvironmentVariable("DRAVIMOX_GRAB_DIR");
        if (folder.isEmpty()) return;
        shell::CMainFrameSDI& frame = *m_app->MainFrame();
        const QString path = QDir(folder).filePath("class-reports-" + name + ".png");
        if (QGuiApplication::platformName() == "xcb") {
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
            frame.repaint();
            // The display shows the frame once the server has its picture: the middle of the
            // frame is no longer the black of the empty display.
            QPixmap shot;
            // The shot covers the whole screen, so the frame's centre is turned into screen
            // coordinates before its pixel is read.
            const QPoint middle = frame.mapToGlobal(frame.rect().center());
            // Takes a new shot on each try. The lambda captures shot by reference, so the picture
            // saved below is the one that passed the check.
            ASSERT_TRUE(QTest::qWaitFor(
                [&] {
                    shot = QGuiApplication::primaryScreen()->grabWindow(0);
                    return shot.toImage().pixel(middle) != qRgb(0, 0, 0);
                },
                kWaitMs));
            shot.save(path);
        } else {
            frame.grab().save(path);
        }
    }
    // Looked up afresh at each call, and null while no preview is open; the test relies on this to
    // see the preview appear and go.
    platform::PrintPreviewPane* Preview() { return PrintCycleOf(View())->Preview(); }
    // Every file of the management folder with its bytes.
    std::map<std::string, std::string> Files() const {
        // Keyed by full path and read in binary, so comparing two of these maps finds an added, a
        // missing or a changed file.
        std::map<std::string, std::string> files;
        for (const std::string& folder : {Management(), Management() + "class100/"}) {
            for (const platform::FoundFile& found : platform::FindFiles(folder, "*")) {
                std::ifstream file(folder + found.name, std::ios::binary);
                std::stringstream bytes;
                bytes << file.rdbuf();
                files[folder + found.name] = bytes.str();
            }
        }
        return files;
    }
};

// Both reports run over every student's record, the last one at level 3 with criteria of his own.
// The closing checks show that none of this stays behind in the class's settings or in the files.
TEST_F(ClassReportsWalkTest, AManagerViewsAndSavesTheClassStatusAndTheClassKeepsItsLevel) {
    WriteClass();
    StartProgram();
    OpenRoster();
    const int classLevel = records::CurrentSettings().m_currentLevel;
    // Kim's level is 3. If the class stood at 3 as well, the level check at the end could not tell
    // the two apart.
    ASSERT_NE(classLevel, 3);
    m_app->MainFrame()->show();
    Grab("roster");
    // Taken once the roster is open, so that files written while starting and loading don't count
    // as changes made by the reports.
    const std::map<std::string, std::string> before = Files();

    {
        // The answer is prepared before the click that brings up the dialog. The block ends this
        // script before the Save part sets up another with different answers.
        ModalScript script;
        script.OnDialog(kIddClassReportOutput).Press(kIdcOutputView);
        Click(kCmdClassReports);
        ASSERT_TRUE(QTest::qWaitFor([&] { return Preview() && Preview()->isVisible(); }, kWaitMs));
    }
    EXPECT_EQ(records::CurrentClass().m_reportCount, 7);
    platform::PrintPreviewPane* pane = Preview();
    ASSERT_GE(pane->PageCount(), 2);
    EXPECT_EQ(pane->PageCount(), PrintCycleOf(View())->MaxPage());
    Grab("preview-page-1");
    // The preview opens on page 1, so the clicks lead to page 2 onwards, and each must move
    // exactly one page.
    for (int page = 2; page <= pane->PageCount(); ++page) {
        pane->findChild<QPushButton*>(QStringLiteral("NextPage"))->click();
        EXPECT_EQ(pane->CurrentPage(), page);
        Grab(QStringLiteral("preview-page-%1").arg(page));
    }
    pane->findChild<QPushButton*>(QStringLiteral("Close"))->click();
    // Asks the print cycle again, since the pane pointer from before the click must not be used
    // once the preview is closed.
    EXPECT_EQ(Preview(), nullptr);
    EXPECT_EQ(View().CurrentScreenId(), 5113);

    // Has to lie outside the folders that Files() reads, or the saved report itself would count as
    // a change.
    const std::string path = m_folder.TempPath() + "Room 4.txt";
    {
        ModalScript script;
        script.OnDialog(kIddClassReportOutput).Press(kIdcOutputSave);
        script.OnFileChooser().Choose(path);
        Click(kCmdClassReports);
        ASSERT_TRUE(QTest::qWaitFor([&] { return platform::FileExists(path); }, kWaitMs));
    }
    std::ifstream file(path, std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    const std::string saved = bytes.str();
    // Names are stored in Windows-1252 and saved as UTF-8, so the single byte FC comes back as C3
    // BC. "Featherstonehaugh,Charles" has 25 characters, over the limit of 19, and its first 17
    // end just before the comma.
    for (const char* expected :
         {"Room 4\t\t", " Class Status by Lesson\r\n", "Number of Students in Class: \t7\r\n",
          "Posture (number completed): All \t7\r\n", "Fingers (number completed): \t6\r\n",
          " Class Status By Student\r\n", "Featherstonehaugh...\t", "M\xC3\xBCller,Jos\xC3\xA9\t",
          "O^1Neil,Pat\t", "Park,Kim\t6\t25 wpm 90%\t"})
        EXPECT_NE(saved.find(expected), std::string::npos) << expected << "\n" << saved;

    EXPECT_EQ(Files(), before) << "printing and saving change no record or settings file";

    // Class Options show the class's own level and criteria, not the last student's.
    Click(kCmdClassOptions);
    ASSERT_TRUE(QTest::qWaitFor([&] { return View().IsOptionsWindowOpen(); }, kWaitMs));
    Grab("class-options-after");
    // The settings the open options window works on, so they are read before the window is closed.
    const records::CConfigDoc& shown = management::WorkingCopy();
    EXPECT_EQ(shown.m_currentLevel, classLevel);
    EXPECT_EQ(shown.m_values.levels[3].accuracy, 95);
    EXPECT_EQ(shown.m_values.levels[3].speed, 20);
    Click(kDone);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !View().IsOptionsWindowOpen(); }, kWaitMs));
}

}  // namespace
}  // namespace reports
