// What the application tests share: a fresh program folder with its essential movies, a
// private log and runtime folder, the program-wide state put back as a new process has it,
// a media back end whose steps can fail, and readers for the log and the splash.
#pragma once

#include <QObject>
#include <QTemporaryDir>
#include <optional>
#include <string>
#include <vector>

#include "platform/media/media_startup.h"

namespace shell::testing {

// Sets an environment variable for the life of the object.
class ScopedEnv {
  public:
    ScopedEnv(const char* name, const std::string& value);
    ~ScopedEnv();
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

  private:
    std::string m_name;
    std::optional<std::string> m_old;
};

// A program folder (DRAVIMOX_HOME) with DMOXMOV1 and the three essential movies, and private
// temporary (the log) and runtime (the single-instance lock) folders.
class ProgramFolder {
  public:
    ProgramFolder();

    std::string Path() const;  // ends with "/"
    std::string ManagementFolder() const { return Path() + "DMOXMGMT/"; }
    std::string TempPath() const;
    void RemoveMovie(const std::string& name);
    // The event lines of the log: message and detail of each "log" line, in order.
    struct LogLine {
        std::string message;
        std::string detail;
    };
    std::vector<LogLine> LogLines() const;
    std::vector<std::string> LogMessages() const;
    std::string LogText() const;

  private:
    QTemporaryDir m_home;
    QTemporaryDir m_temp;
    QTemporaryDir m_runtime;
    ScopedEnv m_homeEnv;
    ScopedEnv m_tempEnv;
    ScopedEnv m_runtimeEnv;
};

// Puts the settings, the management data, the start-up globals and the log's header flag
// back as a new process has them.
void ResetProgramState();

// A media back end whose steps succeed unless told to fail, and that records what it was
// asked to do.
class FakeMediaBackend final : public platform::MediaBackend {
  public:
    std::optional<platform::MediaStep> failing;
    std::vector<std::string> calls;

    bool StartCore() override { return Step("StartCore", platform::MediaStep::kCore); }
    std::string Version() override { return "6.4.2"; }
    bool StartPanorama() override { return Step("StartPanorama", platform::MediaStep::kPanorama); }
    bool StartMovies() override { return Step("StartMovies", platform::MediaStep::kMovies); }
    void StopMovies() override { calls.push_back("StopMovies"); }
    void StopCore() override { calls.push_back("StopCore"); }
    void ReleasePanorama() override { calls.push_back("ReleasePanorama"); }

  private:
    bool Step(const char* name, platform::MediaStep step) {
        calls.push_back(name);
        return failing != step;
    }
};

// Records each status line the splash dialog shows, as it is painted.
class SplashWatcher final : public QObject {
  public:
    SplashWatcher();
    ~SplashWatcher() override;
    const std::vector<std::string>& Statuses() const { return m_statuses; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    std::vector<std::string> m_statuses;
};

}  // namespace shell::testing
