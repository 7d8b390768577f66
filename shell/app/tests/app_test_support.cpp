/*
 * Gives a test a private program folder and clean program-wide state, and reads back what the
 * program logged or painted. ProgramFolder points environment variables at temporary folders and
 * restores them when it goes. The log readers build on one another, from raw text to lines to
 * messages, and read the file again on each call. SplashWatcher listens to the whole application,
 * so it needs a living QCoreApplication at both ends of its life.
 */
#include "shell/app/tests/app_test_support.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "records/log_file.h"
#include "records/records_globals.h"
#include "shell/app/app_globals.h"
#include "shell/dialogs/notice_dialogs.h"
#include "shell/utility/data_folders.h"

namespace shell::testing {
namespace {

std::string Native(const QString& path) { return QFile::encodeName(path).toStdString(); }

void WriteEmptyFile(const std::string& path) { std::ofstream(path, std::ios::binary); }

// Management settings pass through here too, as their CConfigDoc part; their own parts are reset
// by ResetProgramState.
void ResetSettings(records::CConfigDoc& settings) {
    settings.m_values = records::SettingsValues{};
    settings.m_version = {0, 0, 0};
    settings.m_unknownLines.clear();
    settings.m_speechAvailable = 0;
    settings.m_currentLevel = 0;
    settings.SetModified(false);
}

}  // namespace

ScopedEnv::ScopedEnv(const char* name, const std::string& value) : m_name(name) {
    // The old value is copied before setenv, which may invalidate the pointer from getenv. A null
    // leaves m_old empty, which tells the destructor to unset the name; a variable that was set
    // but blank is put back as blank.
    if (const char* old = std::getenv(name)) m_old = old;
    ::setenv(name, value.c_str(), 1);
}

ScopedEnv::~ScopedEnv() {
    if (m_old) {
        ::setenv(m_name.c_str(), m_old->c_str(), 1);
    } else {
        ::unsetenv(m_name.c_str());
    }
}

// The members' order matters: the temporary folders are declared before the ScopedEnv objects, so
// their paths exist when the variables are set, and the variables are restored before the folders
// are deleted.
ProgramFolder::ProgramFolder()
    : m_homeEnv("DRAVIMOX_HOME", Native(m_home.path())),
      m_tempEnv("TMPDIR", Native(m_temp.path())),
      m_runtimeEnv("XDG_RUNTIME_DIR", Native(m_runtime.path())) {
    QDir(m_home.path()).mkdir(QStringLiteral("DMOXMOV1"));
    for (const char* movie : {"FingersL.mov", "Logo.mov", "PostVRSm.mov"}) {
        WriteEmptyFile(Path() + "DMOXMOV1/" + movie);
    }
}

std::string ProgramFolder::Path() const { return Native(m_home.path()) + "/"; }

std::string ProgramFolder::TempPath() const { return Native(m_temp.path()) + "/"; }

void ProgramFolder::RemoveMovie(const std::string& name) {
    std::remove((Path() + "DMOXMOV1/" + name).c_str());
}

std::string ProgramFolder::LogText() const {
    // A log that cannot be opened gives an empty string, and so no lines.
    std::ifstream file(records::LogFilePath(), std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

std::vector<ProgramFolder::LogLine> ProgramFolder::LogLines() const {
    std::vector<LogLine> lines;
    std::istringstream text(LogText());
    std::string line;
    while (std::getline(text, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const size_t tag = line.find("\tlog\t");
        if (tag == std::string::npos) continue;
        // The tag is 5 characters long. After it, "Start\t3" gives message "Start" and detail "3";
        // without a further tab the whole rest is the message and the detail is empty.
        const std::string rest = line.substr(tag + 5);
        const size_t tab = rest.find('\t');
        lines.push_back(
            {rest.substr(0, tab), tab == std::string::npos ? "" : rest.substr(tab + 1)});
    }
    return lines;
}

std::vector<std::string> ProgramFolder::LogMessages() const {
    std::vector<std::string> messages;
    for (const LogLine& line : LogLines()) messages.push_back(line.message);
    return messages;
}

void ResetProgramState() {
    records::CMConfigDoc& data = records::ManagementSettings();
    ResetSettings(data);
    data.m_manager = records::ManagerValues{};
    data.m_workstation = records::WorkstationValues{};
    data.m_managerUnknownLines.clear();
    data.m_workstationUnknownLines.clear();
    data.m_workstationPath.clear();
    data.SetManagerModified(false);
    data.SetWorkstationModified(false);
    ResetSettings(records::CurrentSettings());
    records::ForcedSave() = {};
    // Each ProgramFolder brings a new log, so the flag must not carry over from the test before.
    records::SetLogHeaderWritten(false);
    ManagementBasePath().clear();
    UserRole() = kRoleStartUp;
    WindowClassRegistered() = 0;
    QuickTimeState() = 0;
    RecordOnCommandLine() = 0;
}

SplashWatcher::SplashWatcher() { QCoreApplication::instance()->installEventFilter(this); }

SplashWatcher::~SplashWatcher() { QCoreApplication::instance()->removeEventFilter(this); }

bool SplashWatcher::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Paint) {
        if (auto* splash = dynamic_cast<CSplashDialog*>(watched)) {
            const std::string status = splash->Status();
            // Only a change is recorded: paints showing A, A, B, A leave A, B, A.
            if (m_statuses.empty() || m_statuses.back() != status) m_statuses.push_back(status);
        }
    }
    // False lets the event go on to the dialog, which still paints itself.
    return false;
}

}  // namespace shell::testing
