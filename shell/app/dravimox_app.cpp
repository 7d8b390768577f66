/*
 * Brings the program up, runs it and takes it down. The constructor claims the single-instance
 * lock and installs the hooks through which the records, speech and dialog code call back into the
 * shell; the destructor takes them out again. Run calls InitInstance, then the event loop, then
 * ExitInstance, which also follows a failed start. RunStartUp passes its stages in a fixed order,
 * since later ones use what earlier ones leave in members and globals, such as the speech result
 * and the logging setting. ExitInstance reads the same state to see what has to be undone.
 */
#include "shell/app/dravimox_app.h"

#include <QApplication>
#include <QPalette>
#include <algorithm>
#include <cctype>
#include <filesystem>

#include "platform/core/filesystem.h"
#include "platform/core/process.h"
#include "platform/media/media_startup.h"
#include "platform/ui/keys.h"
#include "platform/ui/qt_text.h"
#include "platform/ui/screen.h"
#include "records/dravimox_doc.h"
#include "records/index_support.h"
#include "records/log_file.h"
#include "records/mconfig_doc.h"
#include "records/records_globals.h"
#include "records/room_doc.h"
#include "resources/dialogs/shell_dialogs.h"
#include "resources/ids/commands.h"
#include "resources/ids/strings.h"
#include "resources/menus/shell_menus.h"
#include "shell/app/app_globals.h"
#include "shell/app/dravimox_view.h"
#include "shell/app/help_launcher.h"
#include "shell/app/log_facts.h"
#include "shell/app/main_frame.h"
#include "shell/app/starter_library.h"
#include "shell/dialogs/about_dialog.h"
#include "shell/dialogs/dialog_record_prompts.h"
#include "shell/dialogs/dialog_records_ui.h"
#include "shell/dialogs/message_dialogs.h"
#include "shell/dialogs/notice_dialogs.h"
#include "shell/dialogs/program_art.h"
#include "shell/dialogs/voice_dialogs.h"
#include "shell/elements/element_support.h"
#include "shell/keyboard/panel_kbd.h"
#include "shell/speech/speaker.h"
#include "shell/utility/data_folders.h"
#include "shell/utility/texts.h"

namespace shell {
namespace {

// Set in the constructor and cleared as the last statement of the destructor, so TheApp() still
// answers while the frame and its view are torn down.
CDravimoxApp* g_app = nullptr;

// The movies that must be there for the program to start, in the order they are checked.
constexpr const char* kEssentialMovies[] = {"FingersL.mov", "Logo.mov", "PostVRSm.mov"};

// The log line and message of a failed step of the media layer's start-up.
struct MediaFailure {
    platform::MediaStep step;
    const char* logLine;
    int messageId;
};
// Each step stands here once, so the search in StartMedia shows one message for a failed step.
constexpr MediaFailure kMediaFailures[] = {
    {platform::MediaStep::kCore, "Initialize QuickTime: failed", kIdsMovieEngineMissing},
    {platform::MediaStep::kPanorama, "Initialize QTVR: failed", kIdsPanoramaEngineMissing},
    {platform::MediaStep::kMovies, "Initialize QT EnterMovies: failed", kIdsMovieEngineFailing},
};

// The dialog colours of the program: light grey with black text.
const QColor kDialogBackground(224, 224, 224);

std::string FileIn(const std::string& folder, const char* name) {
    return platform::ResolveCaseInsensitive(platform::JoinPath(folder, name));
}

// An empty folder stays empty: adding the slash would turn "no folder" into the root folder.
std::string WithTrailingSlash(std::string folder) {
    if (!folder.empty() && folder.back() != '/') folder += '/';
    return folder;
}

// The folder as the file system names it, so that two spellings of one folder compare equal.
std::string ComparableFolder(const std::string& folder) {
    // The error_code overload does not throw. Where the path cannot be resolved, the fallback
    // tidies its text alone, so "/srv/a/../b" still becomes "/srv/b".
    std::error_code error;
    std::filesystem::path path = std::filesystem::weakly_canonical(folder, error);
    if (error) path = std::filesystem::path(folder).lexically_normal();
    std::string text = WithTrailingSlash(path.string());
    // The characters pass through unsigned char because tolower is undefined for negative values,
    // which bytes above 127 have where char is signed. Folders that differ in the case of ASCII
    // letters compare equal after this.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// True when HOME names the computer's own management folder: the program folder that holds
// it, or that DMOXMGMT folder itself.
bool IsLocalManagementHome(const std::string& home) {
    // Both sides go through ComparableFolder, so a missing end slash or a different case in the
    // stored home does not hide a match.
    const std::string named = ComparableFolder(home);
    return named == ComparableFolder(GetDirectoryPath(kDirProgram)) ||
           named == ComparableFolder(GetDirectoryPath(kDirLocalManagement));
}

void ShowStatus(CSplashDialog& splash, int stringId) {
    splash.SetStatus(LoadPlainString(stringId));
}

}  // namespace

CDravimoxApp* TheApp() { return g_app; }

CDravimoxApp::CDravimoxApp(std::vector<std::string> arguments, platform::MediaBackend* mediaBackend)
    : m_arguments(std::move(arguments)),
      m_media(mediaBackend),
      m_instanceLock(kSingleInstanceName),
      m_firstInstance(m_instanceLock.Acquire()),
      m_recordsUi(std::make_unique<DialogRecordsUi>()),
      m_recordPrompts(std::make_unique<DialogRecordPrompts>()) {
    // Set before the registrations below, so TheApp() already answers if one of them asks.
    g_app = this;
    // m_media is the pointer used from here on; m_ownMedia is filled when the caller passed no
    // back end, and then keeps the object alive.
    if (!m_media) {
        m_ownMedia = std::make_unique<platform::QtMediaBackend>();
        m_media = m_ownMedia.get();
    }
    resources::RegisterShellDialogs();
    RegisterShellPictures();
    // After the shell's pictures: the keyboard's tone previews replace the first ones.
    RegisterKeyboardPanel();
    resources::RegisterShellMenus();
    // The records code gets plain pointers. The two unique_ptr members keep the objects alive, and
    // the destructor installs null before they go.
    records::InstallRecordsUi(m_recordsUi.get());
    records::InstallRecordPrompts(m_recordPrompts.get());
    SetDisplayFontSettings(&m_optionSettings);
    SetSpeechMessageHandler([](int stringId) { ShowMessage(stringId, kMessageOk); });
    InstallVoiceDialogs();
    InstallScreenLaunchers(true);
    InstallLogFacts();
    InstallRecordServices();
    platform::InstallKeyStateTable();
    // Without this, closing the last visible window would end the event loop by itself.
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setWindowIcon(ProgramIcon());
}

// Undoes the constructor's hooks while the objects behind them still exist. The frame goes before
// the document because its view reaches the document through TheApp(). After a normal Run both are
// already gone and the two resets do nothing.
CDravimoxApp::~CDravimoxApp() {
    SetDialogOwnerWindow(nullptr);
    SetDisplayFontSettings(nullptr);
    m_frame.reset();
    records::SetLogRunFactsProvider({});
    records::SetIndexServices({});
    SetCurrentClassLookup(nullptr);
    SetSpeechMessageHandler(nullptr);
    SetVoiceDialogs({});
    InstallScreenLaunchers(false);
    m_document.reset();
    records::InstallRecordPrompts(nullptr);
    records::InstallRecordsUi(nullptr);
    g_app = nullptr;
}

// The class and roster lists ask the shell for the user role, the data folders and how to
// report a file they cannot read; the data folders ask for the class in use.
void CDravimoxApp::InstallRecordServices() {
    // The role and the folders are asked for at each call, not captured now, so a later change of
    // role or of the management folder is seen.
    records::SetIndexServices({
        [] { return UserRole(); },
        [](int kind) { return GetDirectoryPath(kind); },
        [](const std::string& path, int result) { ReportFileError(path, result); },
    });
    // Reads the current class each time it is asked, so it follows a change of class.
    SetCurrentClassLookup([] {
        const records::CRoomDoc& room = records::CurrentClass();
        return CurrentClassNames{room.m_name, room.m_fileName, room.m_isGeneral};
    });
}

void CDravimoxApp::InstallLogFacts() {
    // The facts are gathered when the log asks for them, not when the provider is installed; at
    // that point no speech engine has been looked for yet. When speech is neither available nor a
    // bad engine, facts.speech keeps its initial value.
    records::SetLogRunFactsProvider([] {
        records::LogRunFacts facts;
        facts.programTitle = LoadPlainString(kIdsProgramVersionLine);
        facts.programFolder = GetDirectoryPath(kDirProgram);
        facts.managementFolder = GetDirectoryPath(kDirManagement);
        if (IsSpeechAvailable()) {
            facts.speech = records::SpeechState::kAvailable;
        } else if (IsBadSpeechEngine()) {
            facts.speech = records::SpeechState::kBadEngine;
        }
        facts.speechMode = GetSpeechMode();
        facts.libraries = LibraryVersions();
        return facts;
    });
}

int CDravimoxApp::Run() {
    if (!InitInstance()) {
        // Runs even though start-up stopped part way; the flags it reads tell it how far start-up
        // got. Its return value is dropped, as the exit code is decided below.
        ExitInstance();
        // A second start has done its job (the running copy stays); any other end of
        // start-up is a failure the caller can see.
        return IsFirstInstance() ? 1 : 0;
    }
    QApplication::exec();
    return ExitInstance();
}

int CDravimoxApp::InitInstance() {
    // RunStartUp also returns 0 for a second copy, so the log line below is asked for in that case
    // too.
    if (RunStartUp()) return 1;
    WriteLogLine("Exiting due to initialization failure");
    return 0;
}

void CDravimoxApp::WriteLogLine(const std::string& message, const std::string& detail) {
    records::WriteProgramLogLine(message, detail);
}

// Runs the stages in the order their results are needed. Speech is detected before the management
// data is loaded, because LoadManagementData copies m_speechResult into the settings. The document
// is opened before the frame is made, because making the frame shows the first screen, which may
// ask for the record.
int CDravimoxApp::RunStartUp() {
    if (!IsFirstInstance()) return 0;
    // The main window's class is its object name: nothing the system could refuse.
    WindowClassRegistered() = 1;
    const QSize screen = platform::ScreenSize();

    WriteLogLine("Starting Initialization");
    // A local object, so the splash lives until this method returns, on the failing paths as well.
    CSplashDialog splash;
    splash.Create();
    ShowStatus(splash, kIdsStatusOneMoment);

    // The essential files are not looked at when the media layer failed, so the user gets one
    // message and not two. Both return before m_savedLogErrors is loaded, so there is no logging
    // setting to put back.
    if (!StartMedia(splash) || !CheckEssentialFiles(splash)) return 0;

    ShowStatus(splash, kIdsStatusControls);
    QPalette dialogColours = QApplication::palette();
    dialogColours.setColor(QPalette::Window, kDialogBackground);
    // Disabled controls keep the style's grey text, so they still look disabled.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        dialogColours.setColor(group, QPalette::WindowText, Qt::black);
    // The class name limits the palette to QDialog and the classes derived from it; other widgets
    // keep the application's own colours.
    QApplication::setPalette(dialogColours, "QDialog");

    DetectAndLogSpeech(splash);

    const platform::CommandLine commandLine = platform::ParseCommandLine(m_arguments);
    // This flag also makes the view ignore the management access key on the first screen, until
    // the main menu clears it.
    RecordOnCommandLine() = commandLine.parameters.empty() ? 0 : 1;

    CheckFirstRun(splash);
    LoadManagementData(splash);
    if (InstallStarterLibrary() != 0) WriteLogLine("Starter passages could not be installed");

    ShowStatus(splash, kIdsStatusFinishing);
    // Both sizes must be small: 800 by 600 starts maximized, 1024 by 600 does not.
    const bool maximized = screen.width() <= 800 && screen.height() <= 600;
    // CreateFrame is not reached when the document fails to open. Logging was forced on by
    // LoadManagementData, so the loaded setting is put back before returning; ExitInstance saves
    // the workstation values, and the forced 1 must not be saved as the user's choice.
    if (!OpenDocument(commandLine.parameters) || !CreateFrame()) {
        records::ManagementSettings().m_workstation.logErrors = m_savedLogErrors;
        return 0;
    }
    WriteLogLine("Shell Command processed");
    m_frame->RemoveMaximizeBox();
    m_frame->setWindowTitle(platform::QStringFromCp1252(LoadPlainString(kIdsProgramTitle)));
    // Shown once it has its final buttons and title, so that a window manager maps it once,
    // in the state it starts in.
    if (maximized) {
        m_frame->ShowMaximized();
    } else {
        m_frame->show();
    }
    m_frame->update();
    WriteLogLine("Initialization Completed", "\r\n");
    // Has to come before the setting is restored, since with logging off the line would not be
    // written.
    if (!m_savedLogErrors) WriteLogLine("Ending Log (logging errors turned off)");
    records::ManagementSettings().m_workstation.logErrors = m_savedLogErrors;
    return 1;
}

// Hands MediaStartup a callback that writes the log line and the splash text as each step is about
// to begin, then turns a failed step into its log line and message. The result is true when no
// step failed.
bool CDravimoxApp::StartMedia(CSplashDialog& splash) {
    const auto beforeStep = [&](platform::MediaStep step, const std::string& version) {
        switch (step) {
            case platform::MediaStep::kCore:
                WriteLogLine("Initializing QTML...");
                ShowStatus(splash, kIdsStatusMediaCore);
                break;
            case platform::MediaStep::kPanorama:
                // The version is logged here because this callback comes when the core step is
                // over and the next one is about to start.
                WriteLogLine("QuickTime version: ", version);
                WriteLogLine("Initializing QTVR...");
                ShowStatus(splash, kIdsStatusPanorama);
                break;
            case platform::MediaStep::kMovies:
                WriteLogLine("Initializing Movie engine...");
                ShowStatus(splash, kIdsStatusMovies);
                break;
        }
    };
    const platform::MediaStartupResult result = platform::MediaStartup(*m_media, beforeStep);
    // Stored on failure too: ExitInstance uses it to shut down the part that did start.
    QuickTimeState() = result.state;
    if (!result.failedStep) {
        WriteLogLine("Initialize QuickTime: passed");
        return true;
    }
    for (const MediaFailure& failure : kMediaFailures) {
        if (failure.step != *result.failedStep) continue;
        WriteLogLine(failure.logLine, "\r\n");
        MessageBoxFromId(failure.messageId);
    }
    return false;
}

bool CDravimoxApp::CheckEssentialFiles(CSplashDialog& splash) {
    ShowStatus(splash, kIdsStatusEssentialFiles);
    // Stops at the first missing movie, so several missing ones still give a single message.
    for (const char* movie : kEssentialMovies) {
        if (platform::FileExists(FileIn(GetDirectoryPath(kDirEssentialMovies, movie), movie))) {
            continue;
        }
        WriteLogLine("Essential Files: missing", "\r\n");
        MessageBoxFromId(kIdsEssentialFilesMissing);
        return false;
    }
    WriteLogLine("Essential Files: present");
    return true;
}

// Returns the result of ChooseSpeechEngine when that is 0 or less, otherwise the result of opening
// a voice. A value of 1 means a voice was opened and remembered.
int CDravimoxApp::DetectSpeech() {
    const int chosen = ChooseSpeechEngine();
    if (chosen <= 0) return chosen;
    auto speaker = std::make_unique<CSpeaker>();
    VoiceModeId modeId = GetVoiceModeId();
    std::string name;
    const int opened = speaker->Open(modeId, name);
    if (opened == 1) {
        // The speaker was opened to find a working voice, so it is closed again at once. The voice
        // stays in the two globals, from which the view selects it when a screen asks for the
        // saved voice.
        speaker->Close();
        SavedVoiceMode() = GetVoiceModeId();
        SavedVoiceName() = name;
    }
    return opened;
}

void CDravimoxApp::DetectAndLogSpeech(CSplashDialog& splash) {
    WriteLogLine("Initializing Speech...");
    ShowStatus(splash, kIdsStatusSpeech);
    m_speechResult = DetectSpeech();
    if (m_speechResult != 0) {
        WriteLogLine("Speech: available");
        WriteLogLine("Speech: version ", std::to_string(GetSpeechEngineKind()));
    } else {
        WriteLogLine(IsBadSpeechEngine() ? "Speech: bad speech engine" : "Speech: not available");
    }
}

void CDravimoxApp::CheckFirstRun(CSplashDialog& splash) {
    ShowStatus(splash, kIdsStatusFirstTime);
    const std::string local = GetDirectoryPath(kDirLocalManagement);
    // The folder is made before the files are looked for; a new one holds none of them, so it
    // counts as a first run.
    if (!platform::DirectoryExists(local)) platform::CreateDirectory(local);
    // One missing file of the three is enough. This method just reports the first run; reading the
    // files is left to LoadManagementData.
    const bool firstTime = !platform::FileExists(FileIn(local, records::kWorkstationFileName)) ||
                           !platform::FileExists(FileIn(local, records::kSettingsFileName)) ||
                           !platform::FileExists(FileIn(local, records::kManagerFileName));
    if (!firstTime) {
        WriteLogLine("First Time Check: not first time");
        return;
    }
    WriteLogLine("First Time Check: is first time");
    MessageBoxFromId(kIdsFirstRun);
}

// Reads the manager file from the local folder first, because it names the remote folder if there
// is one. The workstation and settings files follow from the folder then in use. Failures are
// logged and shown, but do not end start-up.
void CDravimoxApp::LoadManagementData(CSplashDialog& splash) {
    records::CMConfigDoc& data = records::ManagementSettings();
    // Empty means that no remote folder is in use. UseRemoteManagementFolder fills it when it
    // switches, and the check of the remote files further down relies on that.
    ManagementBasePath().clear();
    ShowStatus(splash, kIdsStatusSettingUpData);
    if (data.LoadManagerFile(
            FileIn(GetDirectoryPath(kDirLocalManagement), records::kManagerFileName)) != 0) {
        WriteLogLine("Local Directory not set up");
        MessageBoxFromId(kIdsLocalSetupFailed);
    }
    // The rest of start-up is always logged, whatever the management data says.
    data.m_workstation.logErrors = 1;

    UseRemoteManagementFolder();

    // Asked for after UseRemoteManagementFolder, since that call may have changed the base path.
    const std::string folder = GetDirectoryPath(kDirManagementData);
    // The settings file is read when the workstation file loaded, that is, returned 0.
    if (data.LoadWorkstationFile(FileIn(folder, records::kWorkstationFileName)) == 0) {
        data.LoadSettingsFile(folder);
    }
    // Loading may have replaced the 1 set above, so the loaded value is kept and 1 is set again.
    // With 0 in the file, m_savedLogErrors becomes 0 while logErrors stays 1 until RunStartUp puts
    // the 0 back.
    m_savedLogErrors = data.m_workstation.logErrors;
    data.m_workstation.logErrors = 1;
    if (!m_savedLogErrors) WriteLogLine("ManagerData loaded: Logging Errors is set to off");

    const std::string& base = ManagementBasePath();
    if (!base.empty()) {
        const std::string remote = platform::JoinPath(base, records::kManagementFolderName);
        if (!platform::FileExists(FileIn(remote, records::kWorkstationFileName)) ||
            !platform::FileExists(FileIn(remote, records::kSettingsFileName))) {
            WriteLogLine("Remote Directory not set up");
            MessageBoxFromId(kIdsRemoteSetupFailed);
        }
    }

    // An empty first name stands for a set without names, and then all the levels get the default
    // texts, not just the first. kLevelNames has four IDs, so levels must not hold more than four
    // entries.
    if (data.m_values.levels[0].name.empty()) {
        constexpr int kLevelNames[] = {kIdsLevelName1, kIdsLevelName2, kIdsLevelName3,
                                       kIdsLevelNameOwn};
        for (size_t i = 0; i < data.m_values.levels.size(); ++i) {
            data.m_values.levels[i].name = LoadPlainString(kLevelNames[i]);
        }
    }

    records::CConfigDoc& current = records::CurrentSettings();
    // The program works on this copy. The speech result is written to both afterwards, so each
    // holds what this start found and not a loaded value.
    data.CopyTo(current);
    data.m_speechAvailable = m_speechResult;
    current.m_speechAvailable = m_speechResult;
    if (m_speechResult == 0) return;
    if (GetSpeechMode() == kSpeechModeOnRequest) WriteLogLine("Speech Mode: manual speech on");
    if (GetSpeechMode() == kSpeechModeAutomatic) WriteLogLine("Speech Mode: auto speech on");
}

// Decides between the local and the remote folder. Without a usable home the remote setting is
// cleared; with a reachable one the base path is switched; with an unreachable one the program
// stays on the local data and says so.
void CDravimoxApp::UseRemoteManagementFolder() {
    records::CMConfigDoc& data = records::ManagementSettings();
    const std::string home = data.m_manager.home;
    // A home that names the local folder is treated like no home, so the program's own folder is
    // never used as a remote one. The cleared values are part of the manager data that
    // ExitInstance saves.
    if (data.m_manager.newMom == 0 || home.empty() || IsLocalManagementHome(home)) {
        data.m_manager.newMom = 0;
        data.m_manager.home.clear();
        return;
    }
    // Only an existing folder is taken; an unreachable one is never created.
    if (data.LoadRemoteWorkstationFile(home) == 0) {
        ManagementBasePath() = WithTrailingSlash(home);
        WriteLogLine("Switched to remote management path");
        WriteLogLine("  Remote path is: " + home);
        return;
    }
    // The home and newMom are left as they are here, so a later start can try the folder again.
    WriteLogLine("Remote Directory not available");
    WriteLogLine("  (requested path was: " + home + ")");
    MessageBoxFromId(kIdsRemoteDirectoryNotAvailable);
}

// Takes the first parameter as the record and ignores further ones. The path name is set after the
// file has opened, so a failed open gives the document no path here.
bool CDravimoxApp::OpenDocument(const std::vector<std::string>& parameters) {
    m_document = std::make_unique<records::CDravimoxDoc>();
    if (parameters.empty()) return m_document->OnNewDocument();
    const std::string& path = parameters.front();
    if (!m_document->OnOpenDocument(path)) return false;
    m_document->SetPathName(path);
    return true;
}

bool CDravimoxApp::CreateFrame() {
    m_frame = std::make_unique<CMainFrameSDI>();
    m_frame->Create();
    m_frame->BindCommand(kCmdAppAbout, [this](const platform::Command&) { OnAppAbout(); });
    // The callback may run while the document is already gone, hence the test for null. Returning
    // false keeps the frame open, either because the options page cannot be left or because
    // SaveModified refused.
    m_frame->SetCloseCheck([this] {
        // The options window's Done saves first; it stays open while its page cannot be left.
        CDravimoxView* view = m_frame->View();
        if (view && !view->CloseOptionsWindow()) return false;
        return !m_document || m_document->SaveModified();
    });
    // Set before the first screen is created, so a dialog opened by that screen already has its
    // owner.
    SetDialogOwnerWindow(m_frame.get());
    m_frame->View()->OnInitialUpdate();
    return true;
}

// Takes things down in the reverse of their dependence: options window, frame, document, speech,
// media layer, then the management files. Each step checks for or tolerates parts that a failed
// start-up never made.
int CDravimoxApp::ExitInstance() {
    // An options window still open is closed as Done closes it, before its screen goes.
    if (m_frame && m_frame->View()) m_frame->View()->CloseOptionsWindow(true);
    // The owner is the frame, so it is cleared before the frame is destroyed.
    SetDialogOwnerWindow(nullptr);
    m_frame.reset();
    m_document.reset();
    WriteLogLine("[End]");
    {
        CSpeaker speaker;
        speaker.Close();
    }
    // A state of 0 means there is nothing to shut down; other values tell MediaShutdown how far
    // start-up came. The class flag is set to 0 at the end, so a second call would not shut the
    // media layer down twice.
    if (QuickTimeState() > 0 && WindowClassRegistered() == 1) {
        platform::MediaShutdown(*m_media, QuickTimeState());
    }
    records::CMConfigDoc& data = records::ManagementSettings();
    data.SaveWorkstationFile(
        FileIn(GetDirectoryPath(kDirManagementData), records::kWorkstationFileName));
    // The manager file goes to the local folder even when the other two go to a remote one,
    // because LoadManagementData reads it there to learn where the remote folder is.
    data.SaveManagerFile(FileIn(GetDirectoryPath(kDirLocalManagement), records::kManagerFileName));
    data.SaveSettingsFile(GetDirectoryPath(kDirManagementData));
    WindowClassRegistered() = 0;
    return 0;
}

void CDravimoxApp::OnAppAbout() {
    CAboutDialog about(DialogOwnerWindow());
    about.DoModal();
}

}  // namespace shell
