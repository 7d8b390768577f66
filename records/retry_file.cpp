#include "records/retry_file.h"

#include <sys/stat.h>

#include <utility>

#include "platform/core/filesystem.h"
#include "records/access_log.h"
#include "records/records_ui.h"
#include "records/side_file.h"

namespace records {

namespace {

// Longest wait between two attempts to open a blocked file.
constexpr int kRetryPauseMs = 50;
// How often a save starts over when its new side file was taken away before it was locked.
constexpr int kSideFileAttempts = 20;
// The delay notice appears once the wait is longer than this many whole seconds, and shows
// this count at first.
constexpr int kNoticeAfterSeconds = 4;
constexpr int kFirstShownCount = 5;
// The wait gives up when the shown count reaches five minutes.
constexpr int kGiveUpSeconds = 300;

FreeSpaceProbe& InstalledProbe() {
    static FreeSpaceProbe probe;
    return probe;
}

bool IsLink(const std::string& path) {
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode);
}

// Blocked by another user (or failed without saying why): worth another attempt.
bool IsRetryable(const platform::FileError& error) {
    using platform::FileCause;
    return error.cause == FileCause::kNone || error.cause == FileCause::kAccessDenied ||
           error.cause == FileCause::kSharingViolation || error.cause == FileCause::kLockViolation;
}

}  // namespace

bool HasFreeSpace(const std::string& path) {
    const FreeSpaceProbe& probe = InstalledProbe();
    const std::optional<uint64_t> free = probe ? probe(path) : platform::FreeBytesAvailable(path);
    return free && *free > kMinimumFreeBytes;
}

FreeSpaceProbe SetFreeSpaceProbe(FreeSpaceProbe probe) {
    return std::exchange(InstalledProbe(), std::move(probe));
}

std::string DelayNoticeName(const std::string& path) {
    const size_t last = path.rfind('/');
    if (last == std::string::npos || last == 0) return path;
    const size_t secondLast = path.rfind('/', last - 1);
    if (secondLast == std::string::npos) return path;
    return path.substr(secondLast + 1);
}

std::string DelayNoticeFirstText(const std::string& path, bool writing) {
    return "Delay encountered while accessing: " + DelayNoticeName(path) +
           (writing ? " [writing]" : " [reading]") + "...";
}

std::string DelayNoticeSecondText(int seconds) {
    return "Do not reset computer. Strike ESC to cancel.\r\nTotal delay:  " +
           std::to_string(seconds) + " seconds";
}

CRetryFile::~CRetryFile() { m_file.Abort(); }

bool CRetryFile::OpenWithRetry(const std::string& path, unsigned flags, platform::FileError* error,
                               bool logAccess) {
    platform::FileError localError;
    if (!error) error = &localError;
    error->Clear();
    Abort();
    m_filePath.clear();

    RecordsUi& ui = CurrentRecordsUi();
    ui.SetWaitCursor(true);
    ui.FlushInput();
    const bool logging = logAccess && IsErrorLoggingOn();
    const bool writing = platform::WantsWrite(flags);

    auto open = [&]() {
        if (writing) {
            if (!HasFreeSpace(path)) {
                *error = {platform::FileCause::kNone, platform::kErrorDiskFull};
                WriteAccessLog(path, static_cast<int>(flags), error->sysCode,
                               "Too little available storage space");
                return false;
            }
            if (!IsLink(path) && platform::FileExists(path) && platform::IsReadOnly(path)) {
                platform::SetReadOnly(path, false);
            }
        }
        for (int attempt = 1;; ++attempt) {
            if (!WaitForAccess(path, flags, error, logging)) return false;
            m_filePath = path;
            if (!writing) return true;

            // The file is this save's: now open what the writes really go to.
            if (m_save.OpenSideFile(flags, &m_file, error)) break;
            m_save.Release();
            m_filePath.clear();
            // Another program's save took the new side file for a stale one before it was
            // locked, or is creating a file of that name itself (a new file racing for a
            // number this save's file already holds): the whole attempt starts over rather
            // than failing the save, and the other program's side file is gone by then.
            const bool contended =
                error->sysCode == platform::kErrorSharingViolation ||
                (error->sysCode == platform::kErrorFileExists &&
                 !platform::DirectoryExists(m_save.SideFile()));
            if (!contended || attempt >= kSideFileAttempts) {
                if (logging) {
                    WriteAccessLog(m_save.SideFile(), static_cast<int>(flags), error->sysCode,
                                   "(temp) failure");
                }
                return false;
            }
            ui.WaitBriefly(kRetryPauseMs);
        }
        m_sideFile = m_save.SideFile();
        return true;
    };
    const bool opened = open();

    ui.FlushInput();
    ui.SetWaitCursor(false);
    return opened;
}

bool CRetryFile::WaitForAccess(const std::string& path, unsigned flags, platform::FileError* error,
                               bool logging) {
    RecordsUi& ui = CurrentRecordsUi();
    const bool writing = platform::WantsWrite(flags);
    // The probe keeps an existing file's contents whatever the caller's flags say.
    const unsigned probeFlags = flags | platform::kModeNoTruncate;
    const int logFlags = static_cast<int>(flags);
    const int64_t start = ui.NowMilliseconds();
    bool errorLogged = false;
    bool noticeShown = false;
    int shownCount = 0;
    bool opened = false;

    while (true) {
        if (Attempt(path, probeFlags, error)) {
            if (errorLogged) WriteAccessLog(path, logFlags, 0, "success");
            opened = true;
            break;
        }
        if (!IsRetryable(*error)) {
            WriteAccessLog(path, logFlags, error->sysCode, "Missing File");
            break;
        }
        if (logging && !errorLogged) {
            WriteAccessLog(path, logFlags, error->sysCode, "Initial Error");
            errorLogged = true;
        }
        const int elapsed = static_cast<int>((ui.NowMilliseconds() - start) / 1000);
        if (elapsed > kNoticeAfterSeconds) {
            if (!noticeShown) {
                shownCount = kFirstShownCount;
                ui.ShowDelayNotice(DelayNoticeFirstText(path, writing),
                                   DelayNoticeSecondText(shownCount));
                noticeShown = true;
            } else if (elapsed != shownCount) {
                shownCount = elapsed;
                ui.UpdateDelayNotice(DelayNoticeFirstText(path, writing),
                                     DelayNoticeSecondText(shownCount));
            }
        }
        if (ui.IsEscapeHeld() || shownCount >= kGiveUpSeconds) {
            if (logging) WriteAccessLog(path, logFlags, error->sysCode, "failure");
            break;
        }
        ui.WaitBriefly(kRetryPauseMs);
    }
    if (noticeShown) ui.HideDelayNotice();
    return opened;
}

bool CRetryFile::Attempt(const std::string& path, unsigned flags, platform::FileError* error) {
    if (platform::WantsWrite(flags)) return m_save.Take(path, flags, error);
    if (!RecoverInterruptedExchange(path, error) || !m_file.Open(path, flags, error)) return false;
    // A save may have put a newer version in place between the open and its lock: the file
    // read must be the one the name holds now.
    struct stat held {};
    struct stat named {};
    if (::fstat(m_file.Handle(), &held) == 0 && ::stat(path.c_str(), &named) == 0 &&
        held.st_dev == named.st_dev && held.st_ino == named.st_ino) {
        return true;
    }
    m_file.Abort();
    *error = platform::FileErrorFromSysError(platform::kErrorSharingViolation);
    return false;
}

bool CRetryFile::Close(platform::FileError* error) {
    if (!m_file.IsOpen()) return true;
    platform::FileError failure;
    const bool writing = platform::WantsWrite(m_file.Flags());
    if (writing && !m_file.Flush(&failure)) {
        // The data may not have reached the device: the side file is not the new version.
        Abort();
        if (error) *error = failure;
        return false;
    }
    if (m_sideFile.empty()) {
        if (m_file.Close(&failure)) return true;
        if (error) *error = failure;
        return false;
    }
    m_sideFile.clear();
    return m_save.Commit(m_file, error);
}

void CRetryFile::Abort() {
    m_file.Abort();
    if (!m_sideFile.empty()) {
        platform::RemoveFile(m_sideFile);
        m_sideFile.clear();
    }
    m_save.Release();
}

}  // namespace records
