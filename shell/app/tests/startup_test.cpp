/*
 * Runs CDravimoxApp's start-up and shut-down in this process and checks what they leave behind:
 * return values, global state, the log, message boxes and files. A typical test prepares the
 * management folder with the Write helpers, scripts the message boxes it expects, calls
 * InitInstance, looks at the state and then calls ExitInstance, which writes the log's closing
 * line and saves modified data. FakeMediaBackend stands in for the media layer and lists the calls
 * made on it. Start-up works on process-wide globals, so loops that start the program several
 * times reset them at the head of each round.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <fstream>
#include <optional>
#include <sstream>

#include "platform/core/filesystem.h"
#include "platform/core/single_instance.h"
#include "platform/ui/modal.h"
#include "platform/ui/testing/scripted_modals.h"
#include "records/dravimox_doc.h"
#include "records/mconfig_doc.h"
#include "records/records_globals.h"
#include "shell/app/app_globals.h"
#include "shell/app/dravimox_app.h"
#include "shell/app/dravimox_view.h"
#include "shell/app/main_frame.h"
#include "shell/app/tests/app_test_support.h"
#include "shell/utility/data_folders.h"

namespace shell {
namespace {

using platform::kIdOk;
using platform::testing::ModalScript;
using testing::FakeMediaBackend;
using testing::ProgramFolder;
using testing::ScopedEnv;
using testing::SplashWatcher;

constexpr const char* kFirstRunText = "is being run for the first";
constexpr const char* kRemoteMissingText = "The remote management directory for this copy";

// Binary mode keeps carriage returns and all other bytes, so two results are equal only when the
// contents match byte for byte. A file that cannot be opened gives an empty string.
std::string ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

std::string Native(const QTemporaryDir& folder) {
    return QFile::encodeName(folder.path()).toStdString() + "/";
}

// A newMom of 1 with a path in home asks for a remote management folder; 0 with an empty home asks
// for none. The ASSERT here and in the next two helpers leaves only the helper: the test is marked
// as failed but runs on.
void WriteManagerFile(const std::string& folder, int newMom, const std::string& home) {
    records::CMConfigDoc doc;
    doc.m_manager = {newMom, home};
    doc.SetManagerModified();
    ASSERT_EQ(doc.SaveManagerFile(folder + records::kManagerFileName), 0);
}

void WriteWorkstationFile(const std::string& folder, const std::string& manager,
                          int logErrors = 1) {
    records::CMConfigDoc doc;
    doc.m_workstation.manager = manager;
    doc.m_workstation.logErrors = logErrors;
    doc.SetWorkstationModified();
    ASSERT_EQ(doc.SaveWorkstationFile(folder + records::kWorkstationFileName), 0);
}

void WriteSettingsFile(const std::string& folder) {
    records::CConfigDoc settings;
    settings.SetModified();
    ASSERT_EQ(settings.SaveSettingsFile(folder), 0);
}

// A management folder that has all three settings files, so start-up is not a first run.
void WriteManagementFolder(const std::string& folder, const std::string& manager,
                           int logErrors = 1) {
    platform::CreateDirectories(folder);
    WriteManagerFile(folder, 0, "");
    WriteWorkstationFile(folder, manager, logErrors);
    WriteSettingsFile(folder);
}

bool Contains(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

class StartupTest : public ::testing::Test {
  protected:
    void SetUp() override { testing::ResetProgramState(); }
    void TearDown() override { testing::ResetProgramState(); }

    ProgramFolder m_folder;
    FakeMediaBackend m_media;
};

TEST_F(StartupTest, FirstRunMakesTheManagementFolderShowsTheNoticeAndWritesTheSettings) {
    ModalScript script;
    script.OnText(kFirstRunText).Press(kIdOk);
    SplashWatcher splash;
    CDravimoxApp app({}, &m_media);
    ASSERT_EQ(app.InitInstance(), 1);
    EXPECT_TRUE(platform::DirectoryExists(m_folder.ManagementFolder()));
    ASSERT_NE(app.MainFrame(), nullptr);
    EXPECT_TRUE(app.MainFrame()->isVisible());
    EXPECT_EQ(app.MainFrame()->windowTitle(), "Dravimox 4.0");
    app.ExitInstance();

    for (const char* name : {"DRAVIMOX.DXP", "DRAVIMOX.DXC", "MANAGER.DXC"}) {
        EXPECT_TRUE(platform::FileExists(m_folder.ManagementFolder() + name)) << name;
    }
    // The whole list is compared, so order and repeats matter: "One moment please" comes twice,
    // first with dots and then without.
    EXPECT_EQ(
        splash.Statuses(),
        (std::vector<std::string>{
            "One moment please...", "One moment please", "Initializing QTML", "Initializing QTVR",
            "Initializing Movie engine", "Checking essential files", "Initializing controls",
            "Initializing speech", "First time check", "Setting up data", "Finishing..."}));

    // The speech lines depend on the computer's voices; the rest is fixed.
    std::vector<std::string> messages = m_folder.LogMessages();
    std::vector<std::string> speech;
    // Moves the lines that begin with "Speech" into their own list while erasing them; rfind with
    // position 0 can match only at the start. "Initializing Speech..." begins otherwise and stays
    // among the fixed lines.
    std::erase_if(messages, [&](const std::string& line) {
        if (line.rfind("Speech", 0) != 0) return false;
        speech.push_back(line);
        return true;
    });
    EXPECT_EQ(messages,
              (std::vector<std::string>{
                  "Starting Initialization", "Initializing QTML...",
                  "QuickTime version: ", "Initializing QTVR...", "Initializing Movie engine...",
                  "Initialize QuickTime: passed", "Essential Files: present",
                  "Initializing Speech...", "First Time Check: is first time",
                  "Shell Command processed", "Initialization Completed", "[End]"}));
    if (speech.front() == "Speech: available") {
        ASSERT_GE(speech.size(), 2u);
        EXPECT_EQ(speech[1], "Speech: version ");
    } else {
        EXPECT_EQ(speech, std::vector<std::string>{"Speech: not available"});
    }
    // Index 2 is the line "QuickTime version: ". Its message stops after the colon and the number
    // sits in the detail field, which LogMessages leaves out.
    EXPECT_EQ(m_folder.LogLines()[2].detail, "6.4.2") << "the media version line";
    // The library versions do not appear among the messages above, so they are looked up in the
    // raw text. The search ends before the number, which changes with the installed Qt.
    EXPECT_NE(m_folder.LogText().find("Checking DLL versions:\r\nFile: libQt6Core.so.6  Version: "),
              std::string::npos);
}

TEST_F(StartupTest, ASecondCopyEndsAtOnceWithoutAWindow) {
    // This lock plays the running copy. It is taken before the app is built, because
    // IsFirstInstance already has its answer before InitInstance is called.
    platform::SingleInstanceLock running(kSingleInstanceName);
    ASSERT_TRUE(running.Acquire());
    ModalScript script;
    CDravimoxApp app({}, &m_media);
    EXPECT_FALSE(app.IsFirstInstance());
    EXPECT_EQ(app.InitInstance(), 0);
    EXPECT_EQ(app.MainFrame(), nullptr);
    EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty() ||
                std::none_of(QApplication::topLevelWidgets().begin(),
                             QApplication::topLevelWidgets().end(),
                             [](QWidget* w) { return w->isVisible(); }));
    app.ExitInstance();
    EXPECT_TRUE(script.Shown().empty());
    EXPECT_TRUE(m_media.calls.empty());
    EXPECT_FALSE(platform::DirectoryExists(m_folder.ManagementFolder()));
    EXPECT_EQ(m_folder.LogMessages(),
              (std::vector<std::string>{"Exiting due to initialization failure", "[End]"}));
}

TEST_F(StartupTest, AMissingEssentialMovieShowsTheMessageAndSavesNothing) {
    for (const char* movie : {"FingersL.mov", "Logo.mov", "PostVRSm.mov"}) {
        // The fixture resets only around the whole test, so each round resets the state again and
        // removes one movie from a folder of its own. One missing movie of the three is enough to
        // stop the start.
        testing::ResetProgramState();
        ProgramFolder folder;
        folder.RemoveMovie(movie);
        ModalScript script;
        script.OnText("Some essential files are not present and must be reinstalled.").Press(kIdOk);
        CDravimoxApp app({}, &m_media);
        EXPECT_EQ(app.InitInstance(), 0) << movie;
        EXPECT_EQ(app.MainFrame(), nullptr);
        app.ExitInstance();
        EXPECT_FALSE(platform::DirectoryExists(folder.ManagementFolder())) << movie;
        const std::vector<std::string> messages = folder.LogMessages();
        EXPECT_TRUE(Contains(messages, "Essential Files: missing")) << movie;
        EXPECT_EQ(messages.back(), "[End]");
        EXPECT_FALSE(Contains(messages, "Initializing Speech..."));
    }
}

TEST_F(StartupTest, AFailingMediaStepShowsItsMessageAndExitUndoesWhatStarted) {
    // The state field is what QuickTimeState() gives after the failure, the number of media steps
    // that had succeeded: 0 when the first step fails, 2 when only the third does, against 3 after
    // a full start. The shutDown field is the exact list of calls ExitInstance then makes, in
    // order; it is empty when nothing had started.
    const struct {
        platform::MediaStep step;
        const char* message;
        const char* logLine;
        int state;
        std::vector<std::string> shutDown;
    } kCases[] = {
        {platform::MediaStep::kCore,
         "Dravimox requires a current QuickTime",
         "Initialize QuickTime: failed",
         0,
         {}},
        {platform::MediaStep::kPanorama,
         "the VR component or other needed components",
         "Initialize QTVR: failed",
         1,
         {"ReleasePanorama"}},
        {platform::MediaStep::kMovies,
         "is not functioning correctly",
         "Initialize QT EnterMovies: failed",
         2,
         {"StopCore", "ReleasePanorama"}},
    };
    for (const auto& c : kCases) {
        testing::ResetProgramState();
        ProgramFolder folder;
        FakeMediaBackend media;
        media.failing = c.step;
        ModalScript script;
        script.OnText(c.message).Press(kIdOk);
        CDravimoxApp app({}, &media);
        EXPECT_EQ(app.InitInstance(), 0) << c.logLine;
        EXPECT_EQ(QuickTimeState(), c.state);
        // The fake also lists the calls of start-up. Its size at this point cuts them off, so that
        // only those made by ExitInstance are compared.
        const size_t started = media.calls.size();
        app.ExitInstance();
        EXPECT_EQ(std::vector<std::string>(media.calls.begin() + started, media.calls.end()),
                  c.shutDown)
            << c.logLine;
        const std::vector<std::string> messages = folder.LogMessages();
        EXPECT_TRUE(Contains(messages, c.logLine));
        EXPECT_FALSE(Contains(messages, "Essential Files: present"));
    }
}

// Run does start-up and shut-down in one call, which is why the log ends with "[End]" though this
// test does not call ExitInstance. InitInstance gives 0 in all three cases; Run tells them apart
// with exit code 1 for a failure and 0 for a second copy.
TEST_F(StartupTest, ARunThatEndsInStartUpReportsFailureUnlessAnotherCopyRuns) {
    const struct {
        const char* name;
        std::optional<platform::MediaStep> failingStep;
        const char* missingMovie;
        bool anotherCopy;
        const char* message;
        int exitCode;
    } kCases[] = {
        {"media step", platform::MediaStep::kMovies, nullptr, false, "is not functioning", 1},
        {"missing movie", std::nullopt, "Logo.mov", false, "Some essential files", 1},
        {"second start", std::nullopt, nullptr, true, nullptr, 0},
    };
    for (const auto& c : kCases) {
        testing::ResetProgramState();
        ProgramFolder folder;
        if (c.missingMovie) folder.RemoveMovie(c.missingMovie);
        // The object alone does not count as a running copy, only a successful Acquire does, so
        // the first two cases still start as the first instance.
        platform::SingleInstanceLock running(kSingleInstanceName);
        if (c.anotherCopy) {
            ASSERT_TRUE(running.Acquire());
        }
        FakeMediaBackend media;
        media.failing = c.failingStep;
        ModalScript script;
        if (c.message) script.OnText(c.message).Press(kIdOk);
        CDravimoxApp app({}, &media);
        EXPECT_EQ(app.Run(), c.exitCode) << c.name;
        EXPECT_EQ(app.MainFrame(), nullptr) << c.name;
        EXPECT_EQ(folder.LogMessages().back(), "[End]") << c.name << ": shut down ran";
    }
}

TEST_F(StartupTest, ExitAfterAFullStartStopsTheWholeMediaLayer) {
    WriteManagementFolder(m_folder.ManagementFolder(), "Ms Lee");
    CDravimoxApp app({}, &m_media);
    ASSERT_EQ(app.InitInstance(), 1);
    EXPECT_EQ(QuickTimeState(), 3);
    m_media.calls.clear();
    app.ExitInstance();
    EXPECT_EQ(m_media.calls, (std::vector<std::string>{"StopMovies", "ReleasePanorama"}));
}

TEST_F(StartupTest, TheFrameIsFixedInSizeAndMaximisedOnSmallScreens) {
    // A maximised frame covers the screen; its fixed size is what it takes when restored.
    const struct {
        const char* screen;
        QSize fixedSize;
        bool maximised;
        // The size on screen right after start-up. At 800x600 it is 800 by 600 because the frame
        // is maximised, though its fixed size is 796 by 600; at 1024x768 the two are equal.
        QSize shownSize;
    } kCases[] = {{"1024x768", {808, 620}, false, {808, 620}},
                  {"800x600", {796, 600}, true, {800, 600}},
                  {"640x480", {636, 480}, true, {640, 480}}};
    for (const auto& c : kCases) {
        testing::ResetProgramState();
        ProgramFolder folder;
        WriteManagementFolder(folder.ManagementFolder(), "Ms Lee");
        ScopedEnv screen("DRAVIMOX_SCREEN", c.screen);
        CDravimoxApp app({}, &m_media);
        ASSERT_EQ(app.InitInstance(), 1) << c.screen;
        CMainFrameSDI& frame = *app.MainFrame();
        EXPECT_EQ(FrameFixedSize(), c.fixedSize) << c.screen;
        EXPECT_EQ(frame.isMaximized(), c.maximised) << c.screen;
        EXPECT_EQ(frame.size(), c.shownSize) << c.screen;
        EXPECT_FALSE(frame.windowFlags() & Qt::WindowMaximizeButtonHint);
        if (c.maximised) {
            // Restored, it keeps its width and fits the screen with its decorations.
            frame.showNormal();
            // Only the width is held against the table. The height may have to shrink so that
            // title bar and borders fit too, which the next check measures through frameGeometry.
            EXPECT_EQ(frame.width(), c.fixedSize.width()) << c.screen << " restored";
            EXPECT_TRUE(QRect(QPoint(0, 0), c.shownSize).contains(frame.frameGeometry()))
                << c.screen << " restored";
        }
        // Reached in both branches. FrameFixedSize() is read again here, because restoring may
        // have changed it, and equal minimum and maximum sizes are what keep the frame from being
        // resized.
        EXPECT_EQ(frame.size(), FrameFixedSize()) << c.screen;
        EXPECT_EQ(frame.minimumSize(), FrameFixedSize()) << c.screen;
        EXPECT_EQ(frame.maximumSize(), FrameFixedSize()) << c.screen;
        app.ExitInstance();
    }
}

TEST_F(StartupTest, AReachableRemoteFolderBecomesTheManagementFolderInUse) {
    QTemporaryDir remote;
    const std::string base = Native(remote);
    WriteManagementFolder(m_folder.ManagementFolder(), "Local Manager");
    // Has to follow WriteManagementFolder, which writes a manager file without a remote folder; in
    // the other order the remote path would be lost.
    WriteManagerFile(m_folder.ManagementFolder(), 1, base);
    WriteManagementFolder(base + "DMOXMGMT/", "Remote Manager");
    ModalScript script;
    CDravimoxApp app({}, &m_media);
    ASSERT_EQ(app.InitInstance(), 1);
    // The base path is the folder named in the manager file; the data sits in DMOXMGMT/ below it.
    // The local folder keeps a directory entry of its own, and the manager's name tells which
    // workstation file was loaded.
    EXPECT_EQ(ManagementBasePath(), base);
    EXPECT_EQ(GetDirectoryPath(kDirManagementData), base + "DMOXMGMT/");
    EXPECT_EQ(GetDirectoryPath(kDirLocalManagement), m_folder.ManagementFolder());
    EXPECT_EQ(records::ManagementSettings().m_workstation.manager, "Remote Manager");
    EXPECT_TRUE(script.Shown().empty());
    const std::vector<std::string> messages = m_folder.LogMessages();
    EXPECT_TRUE(Contains(messages, "Switched to remote management path"));
    EXPECT_TRUE(Contains(messages, "  Remote path is: " + base));
    app.ExitInstance();
}

TEST_F(StartupTest, AnUnreachableRemoteFolderIsReportedAndNeverCreated) {
    QTemporaryDir share;
    // The parent folder exists and only "offline/" is missing, so a start-up that tried to create
    // the folder could do so and would be noticed.
    const std::string missing = Native(share) + "offline/";
    WriteManagementFolder(m_folder.ManagementFolder(), "Local Manager");
    WriteManagerFile(m_folder.ManagementFolder(), 1, missing);
    ModalScript script;
    script.OnText(kRemoteMissingText).Press(kIdOk);
    CDravimoxApp app({}, &m_media);
    ASSERT_EQ(app.InitInstance(), 1);
    // An empty base path means that the local folder is in use: start-up reports the problem and
    // goes on with the local files.
    EXPECT_EQ(ManagementBasePath(), "");
    EXPECT_EQ(records::ManagementSettings().m_workstation.manager, "Local Manager");
    EXPECT_FALSE(platform::DirectoryExists(missing));
    const std::vector<std::string> messages = m_folder.LogMessages();
    EXPECT_TRUE(Contains(messages, "Remote Directory not available"));
    EXPECT_TRUE(Contains(messages, "  (requested path was: " + missing + ")"));
    app.ExitInstance();
    EXPECT_FALSE(platform::DirectoryExists(missing));
}

TEST_F(StartupTest, ARemoteFolderEqualToTheLocalOneIsForgotten) {
    // Three spellings of the local place: the program folder, the management folder inside it, and
    // the program folder without its last character, the closing slash.
    for (const std::string& home : {m_folder.Path(), m_folder.ManagementFolder(),
                                    m_folder.Path().substr(0, m_folder.Path().size() - 1)}) {
        // The rounds share one folder, since the paths under test are built from it; the helpers
        // write its files afresh each time.
        testing::ResetProgramState();
        WriteManagementFolder(m_folder.ManagementFolder(), "Local Manager");
        WriteManagerFile(m_folder.ManagementFolder(), 1, home);
        const std::string managerFile = ReadFile(m_folder.ManagementFolder() + "MANAGER.DXC");
        ModalScript script;
        CDravimoxApp app({}, &m_media);
        ASSERT_EQ(app.InitInstance(), 1) << home;
        EXPECT_EQ(ManagementBasePath(), "") << home;
        // The remote setting is cleared in memory only. The file keeps it, as the comparison after
        // shut-down shows, so the next start meets the same path and has to clear it again.
        EXPECT_EQ(records::ManagementSettings().m_manager.newMom, 0);
        EXPECT_EQ(records::ManagementSettings().m_manager.home, "");
        EXPECT_TRUE(script.Shown().empty()) << home;
        app.ExitInstance();
        EXPECT_EQ(ReadFile(m_folder.ManagementFolder() + "MANAGER.DXC"), managerFile)
            << "forgetting it is not saved";
    }
}

TEST_F(StartupTest, ARemoteFolderWithoutItsSettingsFilesIsReported) {
    QTemporaryDir remote;
    const std::string base = Native(remote);
    WriteManagementFolder(m_folder.ManagementFolder(), "Local Manager");
    WriteManagerFile(m_folder.ManagementFolder(), 1, base);
    platform::CreateDirectories(base + "DMOXMGMT/DRAVIMOX.DXC");  // in the way of the file
    WriteWorkstationFile(base + "DMOXMGMT/", "Remote Manager");
    ModalScript script;
    script.OnText("the remote management directory").Press(kIdOk);
    CDravimoxApp app({}, &m_media);
    ASSERT_EQ(app.InitInstance(), 1);
    // Unlike a missing folder, one that is there but incomplete is reported and then used all the
    // same.
    EXPECT_EQ(ManagementBasePath(), base);
    EXPECT_TRUE(Contains(m_folder.LogMessages(), "Remote Directory not set up"));
    app.ExitInstance();
}

TEST_F(StartupTest, WithLoggingOffTheWholeStartUpIsStillLogged) {
    WriteManagementFolder(m_folder.ManagementFolder(), "Ms Lee", 0);
    CDravimoxApp app({}, &m_media);
    ASSERT_EQ(app.InitInstance(), 1);
    // Written after start-up, when the setting is already loaded. The last line must be the
    // closing line for switched-off logging, which takes the place of "[End]".
    app.WriteLogLine("Working with student record:");
    app.ExitInstance();
    const std::vector<std::string> messages = m_folder.LogMessages();
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.front(), "Starting Initialization");
    EXPECT_TRUE(Contains(messages, "ManagerData loaded: Logging Errors is set to off"));
    EXPECT_EQ(messages.back(), "Ending Log (logging errors turned off)");
}

TEST_F(StartupTest, ShutDownSavesOnlyTheModifiedPartsOfTheManagementData) {
    const std::string folder = m_folder.ManagementFolder();
    WriteManagementFolder(folder, "Ms Lee");
    const std::string manager = ReadFile(folder + "MANAGER.DXC");
    const std::string settings = ReadFile(folder + "DRAVIMOX.DXC");
    CDravimoxApp app({}, &m_media);
    ASSERT_EQ(app.InitInstance(), 1);
    records::ManagementSettings().m_workstation.manager = "Mr Okafor";
    // The flag belongs to one part of the document. Here it covers DRAVIMOX.DXP alone, so the new
    // name must be in that file and the other two must be unchanged.
    records::ManagementSettings().SetWorkstationModified();
    app.ExitInstance();
    EXPECT_NE(ReadFile(folder + "DRAVIMOX.DXP").find("Mr Okafor"), std::string::npos);
    EXPECT_EQ(ReadFile(folder + "MANAGER.DXC"), manager);
    EXPECT_EQ(ReadFile(folder + "DRAVIMOX.DXC"), settings);
}

TEST_F(StartupTest, TheFirstLevelNamesComeFromTheStringTable) {
    WriteManagementFolder(m_folder.ManagementFolder(), "Ms Lee");
    CDravimoxApp app({}, &m_media);
    ASSERT_EQ(app.InitInstance(), 1);
    const auto& levels = records::CurrentSettings().m_values.levels;
    EXPECT_EQ(levels[0].name, "Level 1");
    EXPECT_EQ(levels[3].name, "Set Your Own");
    app.ExitInstance();
}

TEST_F(StartupTest, TheAboutCommandOpensTheAboutCard) {
    WriteManagementFolder(m_folder.ManagementFolder(), "Ms Lee");
    CDravimoxApp app({}, &m_media);
    ASSERT_EQ(app.InitInstance(), 1);
    // Made before the command is sent: the card is modal, so the script has to be in place to
    // press the button that closes it. The command goes to the view, not to the frame.
    ModalScript script;
    script.OnDialog(24500).Press(25000);
    EXPECT_TRUE(platform::SendCommand(app.MainFrame()->View(), 57664));
    EXPECT_TRUE(script.WasShown(24500));
    app.ExitInstance();
}

TEST_F(StartupTest, ARecordNamedOnTheCommandLineIsOpened) {
    WriteManagementFolder(m_folder.ManagementFolder(), "Ms Lee");
    const std::string path = m_folder.ManagementFolder() + "FILE1000.DX4";
    {
        // The inner block ends the life of the writing record before the app opens the file.
        records::CDravimoxDoc record;
        record.m_firstName = "Anna";
        record.m_lastName = "Smith";
        record.m_noPassword = 1;
        ASSERT_EQ(record.SaveRecord(path), 0);
    }
    CDravimoxApp app({path}, &m_media);
    ASSERT_EQ(app.InitInstance(), 1);
    EXPECT_EQ(RecordOnCommandLine(), 1);
    ASSERT_NE(app.Document(), nullptr);
    EXPECT_TRUE(app.Document()->IsRecordOpen());
    EXPECT_EQ(app.Document()->m_firstName, "Anna");
    EXPECT_EQ(app.Document()->GetPathName(), path);
    app.ExitInstance();
}

TEST_F(StartupTest, ARecordThatCannotBeOpenedEndsStartUpWithoutAMessageOfItsOwn) {
    WriteManagementFolder(m_folder.ManagementFolder(), "Ms Lee");
    ModalScript script;
    CDravimoxApp app({m_folder.ManagementFolder() + "FILE9999.DX4"}, &m_media);
    // The named file was not written, so opening fails and start-up ends before the line "Shell
    // Command processed". The script has no answers and must have seen no box.
    EXPECT_EQ(app.InitInstance(), 0);
    EXPECT_EQ(app.MainFrame(), nullptr);
    EXPECT_TRUE(script.Shown().empty());
    app.ExitInstance();
    const std::vector<std::string> messages = m_folder.LogMessages();
    EXPECT_TRUE(Contains(messages, "Exiting due to initialization failure"));
    EXPECT_FALSE(Contains(messages, "Shell Command processed"));
}

TEST_F(StartupTest, WithoutARecordOnTheCommandLineANewEmptyRecordIsMade) {
    WriteManagementFolder(m_folder.ManagementFolder(), "Ms Lee");
    CDravimoxApp app({}, &m_media);
    ASSERT_EQ(app.InitInstance(), 1);
    EXPECT_EQ(RecordOnCommandLine(), 0);
    // A document exists even when no record was named, so testing the pointer is not enough;
    // IsRecordOpen tells whether there is a record behind it.
    ASSERT_NE(app.Document(), nullptr);
    EXPECT_FALSE(app.Document()->IsRecordOpen());
    EXPECT_EQ(app.Document()->GetPathName(), "");
    app.ExitInstance();
}

}  // namespace
}  // namespace shell
