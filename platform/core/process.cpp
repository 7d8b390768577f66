#include "platform/core/process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <vector>

#include "platform/core/errors.h"
#include "platform/core/filesystem.h"
#include "platform/core/text_codec.h"

extern char** environ;

namespace platform {

namespace {

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Everything posix_spawn needs, prepared before fork so the child only spawns and exits.
class SpawnSetup {
  public:
    SpawnSetup(const std::string& program, const std::vector<std::string>& arguments)
        : m_strings{program} {
        m_strings.insert(m_strings.end(), arguments.begin(), arguments.end());
        for (std::string& s : m_strings) m_argv.push_back(s.data());
        m_argv.push_back(nullptr);
        posix_spawn_file_actions_init(&m_actions);
        posix_spawn_file_actions_addopen(&m_actions, 0, "/dev/null", O_RDONLY, 0);
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 34))
        posix_spawn_file_actions_addclosefrom_np(&m_actions, 3);
#endif
        posix_spawnattr_init(&m_attributes);
        sigset_t none;
        sigset_t all;
        sigemptyset(&none);
        sigfillset(&all);
        posix_spawnattr_setsigmask(&m_attributes, &none);
        posix_spawnattr_setsigdefault(&m_attributes, &all);
        // A session of its own: the program outlives ours and ignores our terminal's signals.
        posix_spawnattr_setflags(
            &m_attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSID);
    }
    ~SpawnSetup() {
        posix_spawn_file_actions_destroy(&m_actions);
        posix_spawnattr_destroy(&m_attributes);
    }
    SpawnSetup(const SpawnSetup&) = delete;
    SpawnSetup& operator=(const SpawnSetup&) = delete;

    // Returns 0 or the errno of the failed start.
    int Spawn() {
        pid_t pid;
        return posix_spawnp(&pid, m_argv[0], &m_actions, &m_attributes, m_argv.data(), environ);
    }

  private:
    std::vector<std::string> m_strings;
    std::vector<char*> m_argv;
    posix_spawn_file_actions_t m_actions;
    posix_spawnattr_t m_attributes;
};

// The start itself: 0, or the errno of the failure.
int SpawnDetached(const std::string& program, const std::vector<std::string>& arguments) {
    if (program.empty()) return ENOENT;
    SpawnSetup setup(program, arguments);
    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0) return errno;
    // An intermediate child starts the program and exits at once; we reap it here, and the
    // program, left without a parent, is reaped by the system: nothing stays a zombie.
    pid_t middle = ::fork();
    if (middle < 0) {
        const int error = errno;
        ::close(report[0]);
        ::close(report[1]);
        return error;
    }
    if (middle == 0) {
        ::close(report[0]);
        int result = setup.Spawn();
        ssize_t ignored = ::write(report[1], &result, sizeof result);
        (void)ignored;
        ::_exit(0);
    }
    ::close(report[1]);
    int result = -1;
    ssize_t got;
    do {
        got = ::read(report[0], &result, sizeof result);
    } while (got < 0 && errno == EINTR);
    ::close(report[0]);
    while (::waitpid(middle, nullptr, 0) < 0 && errno == EINTR) {
    }
    // A starter that ended without a word could not start the program.
    return got == static_cast<ssize_t>(sizeof result) ? result : ECHILD;
}

bool Report(int error, int* systemCode) {
    if (systemCode) *systemCode = SysErrorFromErrno(error);
    return error == 0;
}

}  // namespace

bool StartDetached(const std::string& program, const std::vector<std::string>& arguments,
                   int* systemCode) {
    return Report(SpawnDetached(program, arguments), systemCode);
}

bool OpenInDefaultProgram(const std::string& pathOrUrl, int* systemCode) {
    // An argument starting with "-" would be read as an option of the opener.
    if (pathOrUrl.empty() || pathOrUrl[0] == '-') return Report(EINVAL, systemCode);
    return StartDetached("xdg-open", {pathOrUrl}, systemCode);
}

std::string ExecutableFolder() {
    std::vector<char> buffer(PATH_MAX + 1);
    ssize_t length = ::readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
    if (length <= 0) return ".";
    return FolderOf(std::string(buffer.data(), static_cast<size_t>(length)));
}

bool CommandLine::HasSwitch(char letter) const {
    for (char c : switches) {
        if (ToLowerAscii(c) == ToLowerAscii(letter)) return true;
    }
    return false;
}

CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
    CommandLine line;
    for (const std::string& argument : arguments) {
        if (!argument.empty() && argument[0] == '-') {
            line.switches += argument.substr(1);
        } else if (argument.size() == 2 && argument[0] == '/' && IsAsciiLetter(argument[1])) {
            line.switches += argument[1];
        } else {
            line.parameters.push_back(argument);
        }
    }
    return line;
}

}  // namespace platform
