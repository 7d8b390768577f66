#include "shell/app/help_launcher.h"

#include <QCoreApplication>
#include <QLocalSocket>
#include <QPointer>
#include <QTimer>
#include <utility>

#include "platform/core/filesystem.h"
#include "platform/core/process.h"
#include "platform/ui/standard_dialogs.h"
#include "platform/ui/window.h"
#include "records/mconfig_doc.h"
#include "records/records_globals.h"
#include "resources/ids/commands.h"
#include "resources/ids/help_pages.h"
#include "resources/ids/strings.h"
#include "shell/app/dravimox_app.h"
#include "shell/dialogs/message_dialogs.h"
#include "shell/screens/screen_globals.h"
#include "shell/speech/speaker.h"
#include "shell/utility/data_folders.h"
#include "shell/utility/texts.h"

#ifdef DRAVIMOX_HAVE_VIEWERS_CLIENT
#include "viewers/web/companion_channel.h"
#include "viewers/web/pagora_client.h"
#endif

namespace shell {
namespace {

constexpr char kHelpViewerProgram[] = "pagora";
constexpr char kMoviePlayerProgram[] = "cinvara";
// The help viewer's switch that lets it follow links to internet pages.
constexpr char kInternetSwitch[] = "/w";

HelpProgramStarter& Starter() {
    static HelpProgramStarter starter;
    return starter;
}

int StartProgram(const std::string& program, const std::vector<std::string>& arguments) {
    if (Starter().start) return Starter().start(program, arguments);
    int code = 0;
    platform::StartDetached(program, arguments, &code);
    return code;
}

int OpenInBrowser(const std::string& target) {
    if (Starter().openInDefaultProgram) return Starter().openInDefaultProgram(target);
    int code = 0;
    platform::OpenInDefaultProgram(target, &code);
    return code;
}

// A companion program sits in the program folder, or beside this executable when the program
// folder holds only data; where it is in neither, the start reports it missing.
std::string CompanionProgram(const char* name) {
    const std::string inProgramFolder = platform::JoinPath(GetDirectoryPath(kDirProgram), name);
    if (platform::FileExists(inProgramFolder)) return inProgramFolder;
    const std::string beside = platform::JoinPath(platform::ExecutableFolder(), name);
    return platform::FileExists(beside) ? beside : inProgramFolder;
}

// The file in the folder as it is spelled on disk, so that a name asked for in other letters
// still opens the file that exists.
std::string FileIn(const std::string& folder, const std::string& name) {
    return platform::ResolveCaseInsensitive(platform::JoinPath(folder, name));
}

void StopSpeech() {
    if (!IsSpeaking()) return;
    CSpeaker speaker;
    speaker.Stop();
}

void ShowLaunchFailure(const std::string& text) {
    platform::ShowMessageBox(text, platform::MessageButtons::kOk, platform::MessageIcon::kNone, 1,
                             LoadPlainString(kIdsHelpNotAccessible), DialogOwnerWindow());
}

#ifdef DRAVIMOX_HAVE_VIEWERS_CLIENT
// How long a start waits for a running help viewer to go. One that has not gone by then keeps
// its window, which the new start brings forward.
constexpr int kViewerCloseBoundMs = 10'000;
constexpr int kViewerConnectMs = 500;

// Starts of the help viewer wait for a running one to close first: a start while one runs
// would only bring the old window forward, showing its old page. The end of the running
// viewer is heard on a connection to its request channel, which closes when it ends.
class HelpViewerRestart : public QObject {
  public:
    explicit HelpViewerRestart(QObject* parent) : QObject(parent) {
        m_bound.setSingleShot(true);
        connect(&m_bound, &QTimer::timeout, this, &HelpViewerRestart::Finish);
    }

    // A start asked for while one waits takes its place: the page asked for last is shown.
    void Run(std::function<void()> start) {
        if (m_pending) {
            m_pending = std::move(start);
            return;
        }
        if (!viewers::IsPagoraRunning() || !Watch()) {
            start();
            return;
        }
        m_pending = std::move(start);
        m_bound.start(kViewerCloseBoundMs);
        viewers::AskPagoraToClose();
    }

  private:
    bool Watch() {
        m_watch = new QLocalSocket(this);
        m_watch->connectToServer(viewers::CompanionSocketPath(viewers::kPagoraWindowClass));
        if (!m_watch->waitForConnected(kViewerConnectMs)) {
            DropWatch();
            return false;
        }
        connect(m_watch, &QLocalSocket::disconnected, this, &HelpViewerRestart::Finish);
        connect(m_watch, &QLocalSocket::errorOccurred, this, &HelpViewerRestart::Finish);
        return true;
    }

    void DropWatch() {
        if (!m_watch) return;
        m_watch->disconnect(this);
        m_watch->abort();
        m_watch->deleteLater();
        m_watch = nullptr;
    }

    void Finish() {
        if (!m_pending) return;
        m_bound.stop();
        DropWatch();
        std::function<void()> start = std::exchange(m_pending, nullptr);
        start();
    }

    QTimer m_bound;
    QLocalSocket* m_watch = nullptr;
    std::function<void()> m_pending;
};

void StartHelpViewer(std::function<void()> start) {
    static QPointer<HelpViewerRestart> restart;
    if (!restart) restart = new HelpViewerRestart(QCoreApplication::instance());
    restart->Run(std::move(start));
}
#else
void StartHelpViewer(std::function<void()> start) { start(); }
#endif

bool IsManagerRole(int role) { return role == kRoleGeneralManager || role == kRoleClassManager; }

// The commands of the Help menu, F1 and File > Connect to WWW.
struct HelpCommand {
    int command;
    void (*run)();
};
constexpr HelpCommand kHelpCommands[] = {
    {kCmdIntroductionMovie, [] { CDravimoxApp::PlayMovieFile(kMovieIntroduction); }},
    {kCmdPostureMovie, [] { CDravimoxApp::PlayMovieFile(kMoviePostureIntroduction); }},
    {kCmdPostureVrMovie, [] { CDravimoxApp::PlayMovieFile(PostureVrMovie()); }},
    {kCmdFingersMovie, [] { CDravimoxApp::PlayMovieFile(kMovieFingersIntroduction); }},
    {kCmdHelpByRole,
     [] {
         CDravimoxApp::OpenHelpPage(IsManagerRole(UserRole()) ? kPageAboutManagement
                                                              : kPageUsingDravimox);
     }},
    {kCmdUsingDravimox, [] { CDravimoxApp::OpenHelpPage(kPageUsingDravimox); }},
    {kCmdMoreInformation, [] { CDravimoxApp::OpenHelpPage(kPageMoreInformation); }},
    {kCmdAboutManagement, [] { CDravimoxApp::OpenHelpPage(kPageAboutManagement); }},
    {kCmdConnectToWww,
     [] {
         const bool webAccess = records::CurrentSettings().m_values.webAccess[0] == 1;
         CDravimoxApp::OpenHelpPage(SupportPageFor(UserRole(), webAccess));
     }},
};

}  // namespace

void SetHelpProgramStarter(HelpProgramStarter starter) { Starter() = std::move(starter); }

std::string SupportPageFor(int role, bool webAccess) {
    const int first =
        webAccess || IsManagerRole(role) ? kIdsSupportPageFirst : kIdsSupportRefusedFirst;
    return LoadPlainString(first + role);
}

std::string PostureVrMovie() {
    return IsLargeScreen() ? kMoviePostureVrLarge : kMoviePostureVrSmall;
}

void BindHelpCommands(platform::Window& window) {
    for (const HelpCommand& command : kHelpCommands) {
        window.BindCommand(command.command,
                           [run = command.run](const platform::Command&) { run(); });
    }
}

void InstallScreenLaunchers(bool install) {
    if (!install) {
        SetScreenLaunchers({});
        return;
    }
    SetScreenLaunchers({&CDravimoxApp::OpenHelpPage, &CDravimoxApp::PlayMovieFile});
}

// The launchers ------------------------------------------------------------------------------

void CDravimoxApp::OpenHelpPage(const std::string& page) {
    StopSpeech();
    const std::string path = FileIn(GetDirectoryPath(kDirHelp, page), page);
    if (records::ManagementSettings().m_workstation.browser != 0) {
        if (const int code = OpenInBrowser(path); code != 0) {
            ShowLaunchFailure(LoadPlainString(kIdsBrowserFailedStart) + NumberToText(code) +
                              LoadPlainString(kIdsBrowserFailedEnd));
        }
        return;
    }
    // Each path is one argument of its own, whatever blanks or quotes it holds.
    std::vector<std::string> arguments;
    if (records::CurrentSettings().m_values.webAccess[0] == 1) arguments.push_back(kInternetSwitch);
    arguments.push_back(path);
    const std::string program = CompanionProgram(kHelpViewerProgram);
    StartHelpViewer([program, arguments, page] {
        if (const int code = StartProgram(program, arguments); code != 0) {
            ShowLaunchFailure(page + LoadPlainString(kIdsHelpViewerNotStarted) + "\r\n[" +
                              NumberToText(code) + "]");
        }
    });
}

void CDravimoxApp::PlayMovieFile(const std::string& movie) {
    StopSpeech();
    const std::string folder = GetDirectoryPath(kDirHelpMovies, movie);
    if (folder.empty()) {
        ShowMessageText(LoadPlainString(kIdsMovieNotPresent), kMessageOk);
        return;
    }
    const std::string program = CompanionProgram(kMoviePlayerProgram);
    if (StartProgram(program, {FileIn(folder, movie)}) != 0) {
        ShowLaunchFailure(movie + LoadPlainString(kIdsMoviePlayerNotStarted));
    }
}

}  // namespace shell
