// Helpers for the tests that kill or stop a saving process: records whose every line names
// their version, so a mixed or cut file shows, and a child process run under ptrace that
// stops before each system call that changes a file.
#pragma once

#include <signal.h>
#include <sys/ptrace.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <initializer_list>
#include <string>

#include "records/document_io.h"
#include "records/tagged_line.h"

namespace records::testing {

constexpr int kRecordLines = 120;  // about 4 KB, the size of a student record

// Every line of version v names v.
inline std::string RecordText(int version) {
    std::string text = "<BEGIN>\r\n";
    for (int line = 0; line < kRecordLines; ++line) {
        text += "<LINE" + std::to_string(line) + ">" + std::to_string(version) +
                ",the quick brown fox jumps over the lazy dog\r\n";
    }
    return text + "<END>\r\n";
}

constexpr int kNotAVersion = -1;

// The version a text holds, or kNotAVersion when it is not one complete version.
inline int VersionOf(const std::string& text) {
    const size_t first = text.find("<LINE0>");
    if (first == std::string::npos) return kNotAVersion;
    const int version = ParseInt(text.substr(first + 7, 12));
    return text == RecordText(version) ? version : kNotAVersion;
}

inline int SaveVersion(const std::string& path, int version) {
    const std::string text = RecordText(version);
    return SaveTaggedFile(path, kSaveFlags, [&](Archive& a) { a.WriteRaw(text); });
}

// The system calls that change a name in a folder by a rename or a link.
inline bool RenamesOrLinks(long number) {
    for (long call : {
#ifdef SYS_rename
             long{SYS_rename},
#endif
#ifdef SYS_link
             long{SYS_link},
#endif
             long{SYS_renameat}, long{SYS_renameat2}, long{SYS_linkat}}) {
        if (call == number) return true;
    }
    return false;
}

// The system calls that change a file or a name in a folder.
inline bool ChangesFiles(long number) {
    if (RenamesOrLinks(number)) return true;
    for (long call : {
#ifdef SYS_open
             long{SYS_open},
#endif
#ifdef SYS_creat
             long{SYS_creat},
#endif
#ifdef SYS_unlink
             long{SYS_unlink},
#endif
#ifdef SYS_chmod
             long{SYS_chmod},
#endif
#ifdef SYS_openat2
             long{SYS_openat2},
#endif
             long{SYS_openat}, long{SYS_write}, long{SYS_pwrite64}, long{SYS_writev},
             long{SYS_pwritev}, long{SYS_ftruncate}, long{SYS_truncate}, long{SYS_fchmod},
             long{SYS_fchmodat}, long{SYS_fsync}, long{SYS_fdatasync}, long{SYS_close},
             long{SYS_unlinkat}}) {
        if (call == number) return true;
    }
    return false;
}

// A child process that runs body under ptrace and can be held before each system call that
// changes a file: the test kills it there, or lets it go on.
class TracedChild {
  public:
    static constexpr int kNotTraced = 121;

    explicit TracedChild(const std::function<int()>& body) {
        m_pid = ::fork();
        if (m_pid == 0) {
            if (::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) ::_exit(kNotTraced);
            ::raise(SIGSTOP);
            ::_exit(body());
        }
        int status = 0;
        if (m_pid < 0 || ::waitpid(m_pid, &status, 0) != m_pid) return;
        if (!WIFSTOPPED(status)) {
            Finished(status);
            return;
        }
        m_started = ::ptrace(PTRACE_SETOPTIONS, m_pid, nullptr,
                             PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL) == 0;
        if (!m_started) Kill();
    }
    ~TracedChild() { Kill(); }
    TracedChild(const TracedChild&) = delete;
    TracedChild& operator=(const TracedChild&) = delete;

    // False where this system does not let a process be traced.
    bool Started() const { return m_started; }

    // Lets the child run until it is about to make its next file-changing call (true), or
    // until it ends (false; ExitCode then says how).
    bool RunToNextFileChange() {
        int signal = 0;
        while (m_running) {
            if (::ptrace(PTRACE_SYSCALL, m_pid, nullptr, signal) != 0) {
                Kill();
                return false;
            }
            signal = 0;
            int status = 0;
            if (::waitpid(m_pid, &status, 0) != m_pid) return false;
            if (!WIFSTOPPED(status)) {
                Finished(status);
                return false;
            }
            if (WSTOPSIG(status) != (SIGTRAP | 0x80)) {
                signal = WSTOPSIG(status);  // a signal of the child's own: pass it on
                continue;
            }
            __ptrace_syscall_info info{};
            if (::ptrace(PTRACE_GET_SYSCALL_INFO, m_pid, sizeof info, &info) <= 0) continue;
            if (info.op == PTRACE_SYSCALL_INFO_ENTRY && ChangesFiles(long(info.entry.nr))) {
                m_call = long(info.entry.nr);
                return true;
            }
        }
        return false;
    }

    // Runs the child to its end.
    int RunToEnd() {
        while (RunToNextFileChange()) {
        }
        return m_exitCode;
    }

    // The call the child is held before.
    long Call() const { return m_call; }

    // Kills the child where it is held: the call it is about to make is never made.
    void Kill() {
        if (!m_running || m_pid <= 0) return;
        ::kill(m_pid, SIGKILL);
        int status = 0;
        while (::waitpid(m_pid, &status, 0) == m_pid && !WIFEXITED(status) &&
               !WIFSIGNALED(status)) {
        }
        Finished(status);
    }

    // The child's exit code, or -1 when a signal ended it.
    int ExitCode() const { return m_exitCode; }

  private:
    void Finished(int status) {
        m_running = false;
        m_exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    pid_t m_pid = -1;
    bool m_started = false;
    bool m_running = true;
    int m_exitCode = -1;
    long m_call = -1;
};

}  // namespace records::testing
