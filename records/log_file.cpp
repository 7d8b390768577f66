/*
 * Builds log lines and run headers and appends them to a file that is opened, locked and closed
 * again for each line. WriteProgramLogLine checks the logging setting and hands a finished line to
 * AppendLogLine, which puts a header in front when the run has none yet. The header's facts come
 * from the installed provider, asked only at that moment. No failure is reported to the caller.
 */
#include "records/log_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/core/file.h"
#include "platform/core/filesystem.h"
#include "platform/core/local_time.h"
#include "platform/core/system_info.h"
#include "records/mconfig_doc.h"
#include "records/records_globals.h"

namespace records {

namespace {

LogRunFactsProvider& InstalledProvider() {
    static LogRunFactsProvider provider;
    return provider;
}

LogRunFacts CurrentFacts() {
    // An empty provider tests as false; the header then has blank title and management folder and
    // reports speech as not available.
    if (const LogRunFactsProvider& provider = InstalledProvider()) return provider();
    LogRunFacts facts;
    facts.programFolder = platform::ProgramFolder();
    return facts;
}

std::string SpeechLine(const LogRunFacts& facts) {
    switch (facts.speech) {
        case SpeechState::kAvailable:
            if (facts.speechMode == 1) return "Speech: available [manual speech on]";
            if (facts.speechMode == 2) return "Speech: available [auto speech on]";
            return "Speech: available";
        case SpeechState::kBadEngine:
            return "Speech: bad speech engine";
        case SpeechState::kNotAvailable:
            break;
    }
    // Placed after the switch so that a state outside the enum also gets a line.
    return "Speech: not available";
}

std::string LibraryLine(const LibraryVersion& library) {
    if (library.version.empty()) return "File: " + library.name + "  Not present or unavailable";
    return "File: " + library.name + "  Version: " + library.version;
}

bool WriteAll(int fd, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        // A write may take only part of the bytes: if 60 of 100 go out, the next round sends the
        // remaining 40 from offset 60. An interrupted call is repeated, and a result of 0 counts
        // as failure so the loop cannot spin forever.
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

// Holds the log open and locked against other writers for one line.
class OpenLog {
  public:
    // O_NOFOLLOW refuses a symbolic link as the log file, and O_APPEND puts each write at the
    // current end, also after Empty.
    explicit OpenLog(const std::string& path)
        : m_fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_CLOEXEC,
                      S_IRUSR | S_IWUSR)) {
        if (m_fd < 0) return;
        // The zeroed fields matter: a length of 0 locks the whole file, and open file description
        // locks require l_pid to be 0.
        struct flock lock {};
        lock.l_type = F_WRLCK;
        lock.l_whence = SEEK_SET;
        struct stat status {};
        // F_OFD_SETLK does not wait, so while another writer holds the lock this line is dropped.
        // The file must also be a regular one owned by the effective user.
        if (::fcntl(m_fd, F_OFD_SETLK, &lock) != 0 || ::fstat(m_fd, &status) != 0 ||
            !S_ISREG(status.st_mode) || status.st_uid != ::geteuid()) {
            Close();
            return;
        }
        ::fchmod(m_fd, S_IRUSR | S_IWUSR);
        // Taken before anything is written, so WrittenToday judges the file as the previous writer
        // left it.
        m_modified = status.st_mtime;
        m_size = status.st_size;
    }
    ~OpenLog() { Close(); }
    OpenLog(const OpenLog&) = delete;
    OpenLog& operator=(const OpenLog&) = delete;

    bool IsOpen() const { return m_fd >= 0; }
    bool WrittenToday() const {
        return m_size > 0 && platform::IsSameLocalDay(m_modified, platform::Now());
    }
    void Empty() { (void)::ftruncate(m_fd, 0); }
    bool Append(const std::string& bytes) { return WriteAll(m_fd, bytes); }

  private:
    void Close() {
        if (m_fd >= 0) ::close(m_fd);
        // The destructor also runs after the constructor has closed the file, and the reset keeps
        // it from closing the descriptor twice.
        m_fd = -1;
    }
    int m_fd = -1;
    time_t m_modified = 0;
    off_t m_size = 0;
};

}  // namespace

void SetLogRunFactsProvider(LogRunFactsProvider provider) {
    InstalledProvider() = std::move(provider);
}

std::string FormatLogHeader(LogHeaderKind kind, const LogRunFacts& facts) {
    std::string header = "\r\n[Start]\r\n";
    header += "\r\n" + facts.programTitle + "\r\n";
    header += "Computer name:  " + platform::ComputerName() + "\r\n";
    header += "User name:  " + platform::UserName() + "\r\n";
    header += platform::SystemVersionLine() + "\r\n";
    // Only this form lists the libraries; only the access form below has the speech line.
    if (kind == LogHeaderKind::kProgram) {
        header += "\r\nChecking DLL versions:\r\n";
        for (const LibraryVersion& library : facts.libraries)
            header += LibraryLine(library) + "\r\n";
        header += "\r\n";
        header += "Prog path: " + facts.programFolder + "\r\n";
        header += "Starting management path: " + facts.managementFolder + "\r\n";
        header += "\r\n";
        return header;
    }
    header += "\r\n\r\n";
    header += "Prog path: " + facts.programFolder + "\r\n";
    header += "Management path: " + facts.managementFolder + "\r\n";
    header += SpeechLine(facts) + "\r\n\r\n";
    return header;
}

std::string LogTimeStamp() {
    return platform::FormatLocalTime(platform::Now(), "%Y/%m/%d %H:%M:%S");
}

std::string LogFilePath() {
    const std::string folder = platform::UserTempFolder();
    return folder.empty() ? std::string() : platform::JoinPath(folder, kLogFileName);
}

bool IsErrorLoggingOn() { return ManagementSettings().m_workstation.logErrors != 0; }

void AppendLogLine(const std::string& line, LogHeaderKind headerKind) {
    const std::string path = LogFilePath();
    if (path.empty()) return;
    OpenLog log(path);
    if (!log.IsOpen()) return;
    std::string bytes;
    if (!IsLogHeaderWritten()) {
        // The age is checked only for the run's first line, so a run that passes midnight keeps
        // its earlier lines.
        if (!log.WrittenToday()) log.Empty();
        // Set only once the log is open, so a failed opening leaves the header for the next line.
        // The lock is still held while the provider runs, so a line the provider itself logs is
        // lost.
        SetLogHeaderWritten(true);
        bytes = FormatLogHeader(headerKind, CurrentFacts());
    }
    // Header and line go out together under one lock, so no other locking writer can come between
    // them.
    bytes += line;
    log.Append(bytes);
}

void WriteProgramLogLine(const std::string& message, const std::string& detail) {
    if (!IsErrorLoggingOn()) return;
    AppendLogLine(LogTimeStamp() + "\tlog\t" + message + "\t" + detail + "\r\n",
                  LogHeaderKind::kProgram);
}

}  // namespace records
