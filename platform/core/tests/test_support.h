// Helpers for the tests of platform/core and the layers on it: a fresh temporary folder, small file
// helpers, and a child process that does something and holds on until the test lets it go.
#pragma once

#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/trace.h"

namespace platform::testing {

class ScratchFolder {
  public:
    ScratchFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "dravimox-test-XXXXXX").string();
        std::vector<char> buffer(pattern.begin(), pattern.end());
        buffer.push_back('\0');
        if (::mkdtemp(buffer.data())) m_path = buffer.data();
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::string& Path() const { return m_path; }
    std::string operator/(const std::string& name) const { return m_path + "/" + name; }

  private:
    std::string m_path;
};

inline void WriteTextFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

inline std::string ReadTextFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Sets (or, with nullptr, unsets) an environment variable for the life of the object.
class ScopedEnv {
  public:
    ScopedEnv(const char* name, const char* value) : m_name(name) {
        const char* old = ::getenv(name);
        m_had = old != nullptr;
        if (old) m_old = old;
        Set(value);
    }
    ~ScopedEnv() { Set(m_had ? m_old.c_str() : nullptr); }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

  private:
    void Set(const char* value) {
        if (value) {
            ::setenv(m_name.c_str(), value, 1);
        } else {
            ::unsetenv(m_name.c_str());
        }
    }
    std::string m_name;
    std::string m_old;
    bool m_had = false;
};

// Points DRAVIMOX_TRACE at a fresh file for the life of the object (platform/core/trace.h) and
// reads back the lines written to it.
class TraceFile {
  public:
    TraceFile() {
        m_env.emplace("DRAVIMOX_TRACE", (m_folder / "trace.txt").c_str());
        ReloadTraceSetting();
    }
    ~TraceFile() {
        m_env.reset();
        ReloadTraceSetting();
    }
    TraceFile(const TraceFile&) = delete;
    TraceFile& operator=(const TraceFile&) = delete;

    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        std::istringstream text(ReadTextFile(m_folder / "trace.txt"));
        for (std::string line; std::getline(text, line);) lines.push_back(line);
        return lines;
    }
    // The lines that start with the kind, without it.
    std::vector<std::string> Lines(const std::string& kind) const {
        std::vector<std::string> found;
        for (const std::string& line : Lines()) {
            if (line == kind) found.push_back("");
            if (line.rfind(kind + " ", 0) == 0) found.push_back(line.substr(kind.size() + 1));
        }
        return found;
    }

  private:
    ScratchFolder m_folder;
    std::optional<ScopedEnv> m_env;
};

// Runs setup in a forked child, which reports the result and then keeps what it opened
// until Finish() (or destruction) lets it exit.
class Child {
  public:
    explicit Child(const std::function<bool()>& setup) {
        if (::pipe(m_report) != 0 || ::pipe(m_go) != 0) return;
        m_pid = ::fork();
        if (m_pid == 0) {
            ::close(m_report[0]);
            ::close(m_go[1]);
            char result = setup() ? 1 : 0;
            if (::write(m_report[1], &result, 1) != 1) ::_exit(2);
            char ignored;
            while (::read(m_go[0], &ignored, 1) < 0) {
            }
            ::_exit(result ? 0 : 1);
        }
        ::close(m_report[1]);
        ::close(m_go[0]);
    }
    ~Child() { Finish(); }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    // Waits for the child's setup and returns whether it succeeded.
    bool SetupSucceeded() {
        char result = 0;
        return m_pid > 0 && ::read(m_report[0], &result, 1) == 1 && result == 1;
    }
    // Lets the child exit (releasing what it holds) and waits for it.
    void Finish() {
        if (m_pid <= 0) return;
        ::close(m_go[1]);
        ::close(m_report[0]);
        ::waitpid(m_pid, nullptr, 0);
        m_pid = -1;
    }

  private:
    pid_t m_pid = -1;
    int m_report[2] = {-1, -1};
    int m_go[2] = {-1, -1};
};

// Runs check in a forked child and returns its answer.
inline bool InChild(const std::function<bool()>& check) { return Child(check).SetupSucceeded(); }

}  // namespace platform::testing
