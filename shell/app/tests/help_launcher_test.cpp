// The help and movie launchers behind the Help menu, F1, File > Connect to WWW and the screens'
// buttons, with a recorder in the place of the program start: which program gets which
// arguments for each command, role and setting, and what a failure shows.
#include "shell/app/help_launcher.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>

#include "platform/ui/testing/scripted_modals.h"
#include "platform/ui/window.h"
#include "records/mconfig_doc.h"
#include "records/records_globals.h"
#include "resources/dialogs/shell_dialogs.h"
#include "resources/ids/commands.h"
#include "resources/ids/help_pages.h"
#include "resources/menus/shell_menus.h"
#include "shell/app/dravimox_app.h"
#include "shell/app/dravimox_view.h"
#include "shell/app/main_frame.h"
#include "shell/app/tests/app_test_support.h"
#include "shell/screens/screen_globals.h"
#include "shell/speech/speaker.h"
#include "shell/utility/data_folders.h"

#ifdef DRAVIMOX_HAVE_VIEWERS_CLIENT
#include "viewers/web/companion_channel.h"
#include "viewers/web/pagora_client.h"
#endif

namespace shell {
namespace {

using platform::testing::ModalScript;
using testing::ProgramFolder;
using testing::ScopedEnv;

constexpr char kMovieMissingText[] =
    "That movie is not present and may not have been supplied with your purchase.";
constexpr char kBrowser[] = "(default browser)";

// Equality leaves out speaking, so expected starts can be written with just a program and its
// arguments; the speech test looks at that field by itself.
struct Start {
    std::string program;  // the program's file name, or kBrowser
    std::vector<std::string> arguments;
    bool speaking = false;  // whether speech was still running then
    bool operator==(const Start& other) const {
        return program == other.program && arguments == other.arguments;
    }
};

// GoogleTest calls this for a readable failure message. The brackets show where each argument
// ends, which matters for paths that hold blanks.
void PrintTo(const Start& start, std::ostream* out) {
    *out << start.program;
    for (const std::string& argument : start.arguments) *out << " [" << argument << "]";
}

// Creates the parent folders first, so a test can name a file in a folder that does not exist yet.
void WriteFile(const std::string& path) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path) << "x";
}

// Runs a real main frame in a temporary program folder. A command goes to the view, the launcher
// works out the program and arguments, and the installed starter records them instead of starting
// anything. Each test then compares m_starts with the starts it expects, in order.
class HelpLauncherTest : public ::testing::Test {
  protected:
    void SetUp() override {
        testing::ResetProgramState();
        resources::RegisterShellDialogs();
        resources::RegisterShellMenus();
        // The first callback stands for starting a companion program with arguments, the second
        // for opening a target in the default browser. Both hold this fixture's pointer, so they
        // must be taken out before it is destroyed.
        SetHelpProgramStarter({
            [this](const std::string& program, const std::vector<std::string>& arguments) {
                // IsSpeaking is asked at the moment of the start, because a later check could not
                // tell whether speech had stopped before it.
                m_starts.push_back({FileNameOf(program), arguments, IsSpeaking()});
                m_programs.push_back(program);
                return m_result;
            },
            [this](const std::string& target) {
                m_starts.push_back({kBrowser, {target}, IsSpeaking()});
                return m_result;
            },
        });
        // The pages and movies the program ships, as far as the cases need them.
        WriteFile(Home() + "DMOXHTM/IGeneral.htm");
        // Written with capital letters on purpose: one test asks for this page in small letters
        // and expects this spelling back.
        WriteFile(Home() + "DMOXHTM/MLessons.htm");
        WriteFile(Home() + "DMOXMOV2/General.mov");
        WriteFile(Home() + "DMOXMOV2/PostVRLg.mov");
        m_frame.Create();
    }
    void TearDown() override {
        // Empty starters replace the callbacks that point into this fixture.
        SetHelpProgramStarter({});
        testing::ResetProgramState();
    }

    static std::string FileNameOf(const std::string& path) {
        return std::filesystem::path(path).filename().string();
    }
    // Virtual so that a derived fixture can move the pages and movies elsewhere. SetUp runs after
    // construction is complete, so the files it writes already follow the override.
    virtual std::string Home() const { return m_folder.Path(); }
    std::string Page(const std::string& name) const { return Home() + "DMOXHTM/" + name; }

    // A failed assertion here leaves only this helper; the calling test goes on.
    void Command(int id) { ASSERT_TRUE(platform::SendCommand(m_frame.View(), id)) << id; }
    void SetWebAccess(bool on) { records::CurrentSettings().m_values.webAccess[0] = on ? 1 : 0; }

    // Declared before the frame, so the environment already points at the temporary folder when
    // the frame is built and still does when it is destroyed.
    ProgramFolder m_folder;
    CMainFrameSDI m_frame;
    std::vector<Start> m_starts;
    // The full paths given to the first callback; m_starts keeps only their file names. Browser
    // starts add nothing here.
    std::vector<std::string> m_programs;
    // What both callbacks return: 0 for a start that worked, another value for the error code the
    // launcher has to report.
    int m_result = 0;
};

// The posture VR movie depends on the screen: 1024x768 and 800x600 take PostVRLg.mov from
// DMOXMOV2, while 640x480 takes PostVRSm.mov from DMOXMOV1. MGeneral.htm and IManage.htm are not
// written by the fixture, yet their starts are expected: unlike a movie, a page that is absent
// does not keep its viewer from being started.
TEST_F(HelpLauncherTest, EachHelpCommandStartsItsProgramWithItsPageOrMovie) {
    const std::string inFirst = m_folder.Path() + "DMOXMOV1/";
    const std::string inSecond = m_folder.Path() + "DMOXMOV2/";
    const struct {
        int command;
        const char* screen;
        Start start;
    } kCases[] = {
        {kCmdIntroductionMovie, "1024x768", {"cinvara", {inSecond + "General.mov"}}},
        {kCmdPostureVrMovie, "1024x768", {"cinvara", {inSecond + "PostVRLg.mov"}}},
        {kCmdPostureVrMovie, "800x600", {"cinvara", {inSecond + "PostVRLg.mov"}}},
        {kCmdPostureVrMovie, "640x480", {"cinvara", {inFirst + "PostVRSm.mov"}}},
        {kCmdUsingDravimox, "1024x768", {"pagora", {Page("IGeneral.htm")}}},
        {kCmdMoreInformation, "1024x768", {"pagora", {Page("MGeneral.htm")}}},
        {kCmdAboutManagement, "1024x768", {"pagora", {Page("IManage.htm")}}},
    };
    // Without web access no "/w" comes before the page, so the table can list the page alone.
    SetWebAccess(false);
    for (const auto& c : kCases) {
        SCOPED_TRACE(std::to_string(c.command) + " on " + c.screen);
        // Lasts for one pass of the loop. The frame already exists, so the cases hold only if the
        // size is read when the command runs.
        ScopedEnv screen("DRAVIMOX_SCREEN", c.screen);
        // Cleared for each case, so that the comparison with a single start also catches a command
        // that starts two programs.
        m_starts.clear();
        Command(c.command);
        EXPECT_EQ(m_starts, std::vector<Start>{c.start});
    }
    // The companion programs are looked for in the program folder, then beside the program.
    EXPECT_EQ(m_programs.front(), m_folder.Path() + "cinvara");
}

// For the start-up and student roles, web access decides which page Connect to WWW opens,
// GoUser.htm or SorryU.htm. For the two manager roles the page stays the same and only the
// viewer's arguments change.
TEST_F(HelpLauncherTest, HelpByRoleAndConnectToWwwByRoleAndWebAccess) {
    const struct {
        int command;
        int role;
        bool webAccess;
        const char* page;
    } kCases[] = {
        {kCmdHelpByRole, kRoleStartUp, true, "IGeneral.htm"},
        {kCmdHelpByRole, kRoleStudent, true, "IGeneral.htm"},
        {kCmdHelpByRole, kRoleGeneralManager, true, "IManage.htm"},
        {kCmdHelpByRole, kRoleClassManager, false, "IManage.htm"},
        {kCmdConnectToWww, kRoleStartUp, true, "GoUser.htm"},
        {kCmdConnectToWww, kRoleStudent, true, "GoUser.htm"},
        {kCmdConnectToWww, kRoleStartUp, false, "SorryU.htm"},
        {kCmdConnectToWww, kRoleStudent, false, "SorryU.htm"},
        {kCmdConnectToWww, kRoleGeneralManager, false, "GoManage.htm"},
        {kCmdConnectToWww, kRoleGeneralManager, true, "GoManage.htm"},
        {kCmdConnectToWww, kRoleClassManager, false, "GoTeach.htm"},
        {kCmdConnectToWww, kRoleClassManager, true, "GoTeach.htm"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(std::to_string(c.command) + " role " + std::to_string(c.role) +
                     (c.webAccess ? " web" : " no web"));
        UserRole() = c.role;
        SetWebAccess(c.webAccess);
        m_starts.clear();
        Command(c.command);
        // Only with web access may the viewer follow links to the internet.
        std::vector<std::string> arguments{Page(c.page)};
        // The switch goes in front of the page: a class manager with web access who connects gets
        // "/w" and then the path of GoTeach.htm.
        if (c.webAccess) arguments.insert(arguments.begin(), "/w");
        EXPECT_EQ(m_starts, (std::vector<Start>{{"pagora", arguments}}));
    }
}

TEST_F(HelpLauncherTest, F1AndShiftF1AndTheHelpMenuReachTheLaunchers) {
    m_frame.View()->SetFrameMenu(kMenuStartup);
    m_frame.show();
    // Qt matches window shortcuts against the active window, so the frame is made active here
    // rather than left to a window manager.
    QApplication::setActiveWindow(&m_frame);
    SetWebAccess(false);
    UserRole() = kRoleGeneralManager;
    QTest::keyClick(&m_frame, Qt::Key_F1);
    // The role changes between the keys so that their starts can be told apart: the manager's F1
    // gives IManage.htm, the student's Shift+F1 gives IGeneral.htm.
    UserRole() = kRoleStudent;
    QTest::keyClick(&m_frame, Qt::Key_F1, Qt::ShiftModifier);

    QMenu* help = m_frame.MenuBar()->actions()[2]->menu();
    // The menu is never opened on the screen, so the signal is sent by hand to run whatever is
    // tied to its opening before the items are used.
    emit help->aboutToShow();
    for (QAction* item : help->actions()) {
        // Only the beginning is compared, so text after it, such as a shortcut, makes no
        // difference.
        if (item->text().startsWith("Using Dravimox")) item->trigger();
    }
    EXPECT_EQ(m_starts, (std::vector<Start>{{"pagora", {Page("IManage.htm")}},
                                            {"pagora", {Page("IGeneral.htm")}},
                                            {"pagora", {Page("IGeneral.htm")}}}));
}

TEST_F(HelpLauncherTest, TheDefaultBrowserSettingOpensThePageWithoutTheViewer) {
    records::ManagementSettings().m_workstation.browser = 1;
    SetWebAccess(true);
    Command(kCmdUsingDravimox);
    UserRole() = kRoleClassManager;
    Command(kCmdConnectToWww);
    EXPECT_EQ(m_starts, (std::vector<Start>{{kBrowser, {Page("IGeneral.htm")}},
                                            {kBrowser, {Page("GoTeach.htm")}}}));
}

// Matters on a file system that tells capitals from small letters, where the path as asked for
// would not open. The launcher has to pass on the name found in the folder.
TEST_F(HelpLauncherTest, APageNamedInOtherLettersOpensThePageThatExists) {
    SetWebAccess(false);
    CDravimoxApp::OpenHelpPage("mlessons.htm");
    EXPECT_EQ(m_starts, (std::vector<Start>{{"pagora", {Page("MLessons.htm")}}}));
}

TEST_F(HelpLauncherTest, TheScreensButtonsReachTheLaunchers) {
    InstallScreenLaunchers(true);
    SetWebAccess(false);
    CurrentScreenLaunchers().openHelpPage(kPageLessonsMore);
    CurrentScreenLaunchers().playMovieFile(kMovieIntroduction);
    // The launchers are program-wide and TearDown does not remove them, so the test does it and
    // checks that the callback is empty again. The recorded starts are not affected.
    InstallScreenLaunchers(false);
    EXPECT_FALSE(CurrentScreenLaunchers().openHelpPage);
    EXPECT_EQ(m_starts,
              (std::vector<Start>{{"pagora", {Page("MLessons.htm")}},
                                  {"cinvara", {m_folder.Path() + "DMOXMOV2/General.mov"}}}));
}

// The fixture puts only General.mov and PostVRLg.mov in DMOXMOV2. The FingersL.mov that
// ProgramFolder puts in DMOXMOV1 is not expected to serve the fingers command.
TEST_F(HelpLauncherTest, AMissingMovieShowsItsMessageAndStartsNothing) {
    for (const int command : {kCmdPostureMovie, kCmdFingersMovie}) {
        ModalScript user;
        // The answer is prepared before the command, because a modal message holds the command
        // until someone closes it.
        user.OnText(kMovieMissingText).Press(platform::kIdOk);
        Command(command);
        // An assertion rather than an expectation, since the next line reads the first entry and
        // there must be one.
        ASSERT_TRUE(user.WasShownText("www.dravimox.com/support"));
        EXPECT_EQ(user.Shown().front().dialogId, 24625) << "the talking OK message";
    }
    EXPECT_TRUE(m_starts.empty());
}

// The starter's return value travels into the message: 2 appears as "[2]" in the viewer's text and
// 5 as "[5]" in the browser's. The movie's text carries no code, and the caption is the same for
// all three.
TEST_F(HelpLauncherTest, AFailedStartShowsWhatCouldNotBeOpenedWithTheSystemCode) {
    const struct {
        int browser;
        int command;
        int code;
        const char* text;
    } kCases[] = {
        {0, kCmdUsingDravimox, 2,
         "IGeneral.htm could not be opened or Pagora application could not be found.\r\n[2]"},
        {1, kCmdUsingDravimox, 5,
         "While trying to open Dravimox's help with the default browser, an error was reported "
         "[5]. Make sure a browser is installed, the browser is current, and all Dravimox's help "
         "files are present OR change back to Dravimox's built-in help viewer."},
        {0, kCmdIntroductionMovie, 2,
         "General.mov could not be opened or Cinvara application could not be found."},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.text);
        records::ManagementSettings().m_workstation.browser = c.browser;
        // Set before the command, as the callback returns it during the start.
        m_result = c.code;
        ModalScript user;
        user.OnText(c.text).Press(platform::kIdOk);
        Command(c.command);
        // Exactly one message, so a failure is not reported twice; it also guards the indexing
        // below.
        ASSERT_EQ(user.Shown().size(), 1u);
        EXPECT_EQ(user.Shown()[0].caption, "Help not accessible...");
        EXPECT_EQ(user.Shown()[0].texts, std::vector<std::string>{c.text});
    }
}

// Uses a real voice, so the computer must have one. The sentence has to be long enough to be still
// running when the command arrives.
TEST_F(HelpLauncherTest, RunningSpeechIsStoppedBeforeTheStart) {
    // The settings come before ChooseSpeechEngine, so that they are in force when the engine is
    // chosen.
    records::CurrentSettings().m_speechAvailable = 1;
    records::CurrentSettings().m_values.speech[0] = kSpeechModeOnRequest;
    ASSERT_EQ(ChooseSpeechEngine(), 1) << "no voice on this computer";
    CSpeaker keeper;
    for (const int command : {kCmdUsingDravimox, kCmdIntroductionMovie}) {
        // Spoken anew for each command, because the one before has cut the speech short.
        keeper.Speak("This sentence takes the voice long enough to be cut short by the help.");
        // Without this check the test would also pass if speech had never begun.
        ASSERT_TRUE(IsSpeaking());
        Command(command);
        ASSERT_FALSE(m_starts.empty());
        EXPECT_FALSE(m_starts.back().speaking) << command;
    }
    keeper.Close();
    // ResetProgramState does not touch the engine kind, so it is put back here for the tests that
    // follow.
    SetSpeechEngineKind(kSpeechEngineNone);
}

// A program folder whose path holds blanks and quotes.
class OddFolderTest : public HelpLauncherTest {
  protected:
    std::string Home() const override { return m_odd; }
    QTemporaryDir m_oddBase;
    // The members depend on their order: the temporary folder first, then this path inside it,
    // then the variable that takes the path. The closing slash is needed because file names are
    // appended directly, and WriteFile creates the folder itself.
    std::string m_odd = m_oddBase.path().toStdString() + "/my \"help\" folder/";
    // Built after the base fixture, so it overrides the value ProgramFolder set. It is destroyed
    // first and puts that value back, and ProgramFolder then restores the original one.
    ScopedEnv m_home{"DRAVIMOX_HOME", m_odd};
};

// The path must arrive as a single list element with its blanks and quotes unchanged: two
// arguments for the page with "/w", one for the movie.
TEST_F(OddFolderTest, EveryPathIsOneArgument) {
    SetWebAccess(true);
    Command(kCmdUsingDravimox);
    Command(kCmdIntroductionMovie);
    EXPECT_EQ(m_starts, (std::vector<Start>{{"pagora", {"/w", m_odd + "DMOXHTM/IGeneral.htm"}},
                                            {"cinvara", {m_odd + "DMOXMOV2/General.mov"}}}));
}

#ifdef DRAVIMOX_HAVE_VIEWERS_CLIENT
// A help viewer of its own that answers on the viewer's channel and goes when asked to close.
class RunningViewer {
  public:
    RunningViewer()
        : m_server(std::make_unique<viewers::CompanionServer>(viewers::kPagoraWindowClass)) {
        // kFirst means that no other server held the channel. A test has to check started before
        // it relies on this viewer being the one that answers.
        started = m_server->Claim() == viewers::CompanionServer::Start::kFirst;
        QObject::connect(m_server.get(), &viewers::CompanionServer::closeRequested, [this] {
            ++closeRequests;
            // The server is destroyed from the event loop, not inside the handler, because it is
            // the sender of the signal being handled.
            QTimer::singleShot(0, [this] { m_server.reset(); });
        });
    }
    bool IsGone() const { return !m_server; }

    bool started = false;
    int closeRequests = 0;

  private:
    std::unique_ptr<viewers::CompanionServer> m_server;
};

// Both the viewer and the launcher live in this thread, so the closing and the delayed start make
// progress only while the event loop runs. Up to the wait below, nothing may have been started.
TEST_F(HelpLauncherTest, ARunningViewerIsClosedAndTheNewPageShownOnceItHasGone) {
    SetWebAccess(false);
    RunningViewer viewer;
    ASSERT_TRUE(viewer.started);
    ASSERT_TRUE(viewers::IsPagoraRunning());
    CDravimoxApp::OpenHelpPage(kPageMoreInformation);
    EXPECT_TRUE(m_starts.empty()) << "the new viewer waits for the old one";
    // A page asked for while waiting takes the place of the one before.
    CDravimoxApp::OpenHelpPage(kPageAboutManagement);
    // Runs the event loop until the old viewer has gone and the start has come. The limit of two
    // minutes only ends a test that has failed.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !m_starts.empty(); }, 120'000));
    EXPECT_TRUE(viewer.IsGone());
    // The second page asked for during the wait must not send a second request to close.
    EXPECT_EQ(viewer.closeRequests, 1);
    EXPECT_FALSE(viewers::IsPagoraRunning());
    // Only the later page is shown; the one for kPageMoreInformation is dropped.
    EXPECT_EQ(m_starts, (std::vector<Start>{{"pagora", {Page("IManage.htm")}}}));

    // With no viewer running, the start is immediate.
    CDravimoxApp::OpenHelpPage(kPageUsingDravimox);
    // The list was not cleared, so the second entry is the new start, and it is there without
    // another turn of the event loop.
    EXPECT_EQ(m_starts.size(), 2u);
}
#endif

}  // namespace
}  // namespace shell
