// The application object: turns a start of the program into a running program and undoes it
// at the end. Start-up refuses a second copy, shows the splash dialog while it starts the
// media layer, checks the essential movies, finds a speech engine, loads the local and, when
// configured, the remote management data, and creates the frame and the view, whose first
// update shows the first screen. Every stage writes a log line and a splash status text.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/single_instance.h"
#include "records/config_doc.h"

namespace platform {
class MediaBackend;
}
namespace records {
class CDravimoxDoc;
}

namespace shell {

class CMainFrameSDI;
class CSplashDialog;
class DialogRecordPrompts;
class DialogRecordsUi;

// The name of the lock that keeps a second copy from starting.
inline constexpr char kSingleInstanceName[] = "{5B0E8F3A-2C71-4D9E-A6B4-D7E1C93F0A28}";

class CDravimoxApp {
  public:
    // arguments: the command line without the program name. mediaBackend: the media layer's
    // back end (null: Qt Multimedia); the caller keeps it alive while the object lives.
    explicit CDravimoxApp(std::vector<std::string> arguments,
                          platform::MediaBackend* mediaBackend = nullptr);
    ~CDravimoxApp();
    CDravimoxApp(const CDravimoxApp&) = delete;
    CDravimoxApp& operator=(const CDravimoxApp&) = delete;

    // Start-up, the event loop and shut-down; returns the exit code: 1 when start-up failed,
    // 0 after a normal run and when another copy was already running.
    int Run();

    // RunStartUp; when it fails writes "Exiting due to initialization failure" and returns 0.
    int InitInstance();
    // 1 when the program is ready, 0 on any fatal step.
    int RunStartUp();
    // False when another copy of the program holds the single-instance lock.
    bool IsFirstInstance() const { return m_firstInstance; }
    // The speech-available flag: 0 none, else the engine's open result (1: a voice opened).
    int DetectSpeech();
    // Undoes what start-up did, as far as it got, and saves the modified parts of the
    // management data. Also runs after a failed start-up.
    int ExitInstance();

    // One event line of the program log (nothing while error logging is off).
    void WriteLogLine(const std::string& message, const std::string& detail = {});
    // Help > About Dravimox...
    void OnAppAbout();

    // A help page by its file name ("IGeneral.htm"), in the help viewer or the default
    // browser; a movie by its file name ("General.mov"), in the movie player. Nothing waits
    // for the programs; a failure is reported in a message.
    static void OpenHelpPage(const std::string& page);
    static void PlayMovieFile(const std::string& movie);

    CMainFrameSDI* MainFrame() const { return m_frame.get(); }
    // The open student record: the one named on the command line, else a new empty one.
    records::CDravimoxDoc* Document() const { return m_document.get(); }

    // The options window's working copy of the settings.
    records::CConfigDoc m_optionSettings;
    // The student's display name (first name, a blank, last name) once a record is open.
    std::string m_studentName;

  private:
    bool StartMedia(CSplashDialog& splash);
    bool CheckEssentialFiles(CSplashDialog& splash);
    void DetectAndLogSpeech(CSplashDialog& splash);
    void CheckFirstRun(CSplashDialog& splash);
    void LoadManagementData(CSplashDialog& splash);
    void UseRemoteManagementFolder();
    bool OpenDocument(const std::vector<std::string>& parameters);
    bool CreateFrame();
    void InstallRecordServices();
    void InstallLogFacts();

    std::vector<std::string> m_arguments;
    platform::MediaBackend* m_media;
    std::unique_ptr<platform::MediaBackend> m_ownMedia;
    platform::SingleInstanceLock m_instanceLock;
    bool m_firstInstance;
    std::unique_ptr<DialogRecordsUi> m_recordsUi;
    std::unique_ptr<DialogRecordPrompts> m_recordPrompts;
    std::unique_ptr<records::CDravimoxDoc> m_document;
    std::unique_ptr<CMainFrameSDI> m_frame;
    int m_speechResult = 0;
    int m_savedLogErrors = 1;  // the logging setting as loaded, restored when start-up ends
};

// The one application object while it lives; null otherwise.
CDravimoxApp* TheApp();

}  // namespace shell
