#include "platform/core/file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <utility>

#include "platform/core/filesystem.h"

namespace platform {

namespace {

constexpr unsigned kShareMask = 0x0070;
constexpr int64_t kMaxChunk = 1 << 30;

bool Fail(FileError* error, const FileError& value) {
    SetError(error, value);
    return false;
}

bool FailErrno(FileError* error, int err) { return Fail(error, FileErrorFromErrno(err)); }

// The -1 of a failed count or position.
int64_t FailCount(FileError* error, const FileError& value) {
    SetError(error, value);
    return -1;
}

int AccessOf(unsigned flags) {
    if (flags & kModeReadWrite) return O_RDWR;
    if (flags & kModeWrite) return O_WRONLY;
    return O_RDONLY;
}

// Lock type standing in for the share mode (see file.h).
short LockTypeOf(unsigned flags) {
    switch (flags & kShareMask) {
        case kShareExclusive:
        case kShareDenyRead:
            return F_WRLCK;
        case kShareDenyNone:
            return F_RDLCK;
        default:  // compat, deny write: exclusive for writers, shared for readers
            return WantsWrite(flags) ? F_WRLCK : F_RDLCK;
    }
}

bool Truncates(unsigned flags) { return (flags & kModeCreate) && !(flags & kModeNoTruncate); }

// The descriptor access that allows both what the caller asked and the lock: a read lock
// needs read access, a write lock (and emptying the file) write access.
int InternalAccessOf(int access, short lockType, bool truncates) {
    bool read = access != O_WRONLY || lockType == F_RDLCK;
    bool write = access != O_RDONLY || lockType == F_WRLCK || truncates;
    if (read && write) return O_RDWR;
    return write ? O_WRONLY : O_RDONLY;
}

struct Opened {
    int fd = -1;
    bool created = false;
};

int OpenRetrying(const char* path, int flags) {
    int fd;
    do {
        fd = ::open(path, flags, 0666);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

// Opens without ever truncating, telling whether this call created the file.
Opened OpenNoTruncate(const std::string& path, int access, unsigned flags) {
    const int base = access | O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
    Opened opened;
    if (flags & kModeCreateNew) {
        opened.fd = OpenRetrying(path.c_str(), base | O_CREAT | O_EXCL);
        opened.created = opened.fd >= 0;
        return opened;
    }
    if (!(flags & kModeCreate)) {
        opened.fd = OpenRetrying(path.c_str(), base);
        return opened;
    }
    // Create: open an existing file, else create it exclusively so we know it is ours.
    for (int attempt = 0; attempt < 3; ++attempt) {
        opened.fd = OpenRetrying(path.c_str(), base);
        if (opened.fd >= 0 || errno != ENOENT) return opened;
        opened.fd = OpenRetrying(path.c_str(), base | O_CREAT | O_EXCL);
        if (opened.fd >= 0) {
            opened.created = true;
            return opened;
        }
        if (errno != EEXIST) return opened;
    }
    return opened;
}

bool IsPermissionError(int err) { return err == EACCES || err == EPERM || err == EROFS; }

// Removes a file this open created, unless the name now leads elsewhere.
void RemoveCreated(const std::string& path, int fd) {
    struct stat ours;
    struct stat named;
    if (::fstat(fd, &ours) == 0 && ::stat(path.c_str(), &named) == 0 &&
        ours.st_dev == named.st_dev && ours.st_ino == named.st_ino) {
        ::unlink(path.c_str());
    }
}

// Takes the whole-file lock; false with errno set. A file system without locks is used
// without them rather than refused.
bool TakeLock(int fd, short lockType) {
    struct flock lock = {};
    lock.l_type = lockType;
    lock.l_whence = SEEK_SET;
    lock.l_start = 0;
    lock.l_len = 0;
    for (;;) {
        if (::fcntl(fd, F_OFD_SETLK, &lock) == 0) return true;
        if (errno == EINTR) continue;
        return errno == ENOLCK || errno == EINVAL || errno == EOPNOTSUPP;
    }
}

}  // namespace

File::~File() { Abort(); }

File::File(File&& other) noexcept
    : m_fd(std::exchange(other.m_fd, -1)),
      m_flags(std::exchange(other.m_flags, 0)),
      m_path(std::move(other.m_path)) {}

File& File::operator=(File&& other) noexcept {
    if (this != &other) {
        Abort();
        m_fd = std::exchange(other.m_fd, -1);
        m_flags = std::exchange(other.m_flags, 0);
        m_path = std::move(other.m_path);
    }
    return *this;
}

bool File::Open(const std::string& path, unsigned flags, FileError* error) {
    Abort();
    const int access = AccessOf(flags);
    short lockType = LockTypeOf(flags);
    const bool truncates = Truncates(flags) && !(flags & kModeCreateNew);
    Opened opened = OpenNoTruncate(path, InternalAccessOf(access, lockType, truncates), flags);
    if (opened.fd < 0 && IsPermissionError(errno) &&
        InternalAccessOf(access, lockType, truncates) != access) {
        // Not allowed the wider access: lock as far as the asked access allows.
        opened = OpenNoTruncate(path, access, flags);
        lockType = access == O_RDONLY ? F_RDLCK : F_WRLCK;
    }
    if (opened.fd < 0) return Fail(error, FileErrorForPath(errno, path));

    // A file this call created is removed again, except when the lock was refused: then
    // another open took the new file in the meantime and is using it.
    auto giveUp = [&](const FileError& value) {
        if (opened.created && value.sysCode != kErrorSharingViolation) {
            RemoveCreated(path, opened.fd);
        }
        ::close(opened.fd);
        return Fail(error, value);
    };
    struct stat st;
    if (::fstat(opened.fd, &st) != 0) return giveUp(FileErrorFromErrno(errno));
    if (!S_ISREG(st.st_mode)) return giveUp(FileErrorFromSysError(kErrorAccessDenied));
    if (!TakeLock(opened.fd, lockType)) {
        int err = errno;
        bool held = err == EAGAIN || err == EACCES;
        return giveUp(held ? FileErrorFromSysError(kErrorSharingViolation)
                           : FileErrorFromErrno(err));
    }
    if (truncates && !opened.created && st.st_size != 0 && ::ftruncate(opened.fd, 0) != 0) {
        return giveUp(FileErrorFromErrno(errno));
    }
    int statusFlags = ::fcntl(opened.fd, F_GETFL);
    if (statusFlags >= 0) ::fcntl(opened.fd, F_SETFL, statusFlags & ~O_NONBLOCK);

    m_fd = opened.fd;
    m_flags = flags;
    m_path = path;
    return true;
}

int64_t File::Read(void* buffer, int64_t count, FileError* error) {
    if (m_fd < 0) return FailCount(error, FileErrorFromSysError(kErrorInvalidHandle));
    if (AccessOf(m_flags) == O_WRONLY)
        return FailCount(error, FileErrorFromSysError(kErrorAccessDenied));
    char* out = static_cast<char*>(buffer);
    int64_t total = 0;
    while (total < count) {
        size_t chunk = static_cast<size_t>(std::min(count - total, kMaxChunk));
        ssize_t got = ::read(m_fd, out + total, chunk);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            return FailCount(error, FileErrorFromSysError(SysErrorFromReadErrno(errno)));
        }
        if (got == 0) break;
        total += got;
    }
    return total;
}

bool File::Write(const void* buffer, int64_t count, FileError* error) {
    if (m_fd < 0) return Fail(error, FileErrorFromSysError(kErrorInvalidHandle));
    if (!WantsWrite(m_flags)) return Fail(error, FileErrorFromSysError(kErrorAccessDenied));
    const char* in = static_cast<const char*>(buffer);
    int64_t done = 0;
    while (done < count) {
        size_t chunk = static_cast<size_t>(std::min(count - done, kMaxChunk));
        ssize_t written = ::write(m_fd, in + done, chunk);
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return FailErrno(error, errno);
        if (written == 0) return Fail(error, FileErrorFromSysError(kErrorDiskFull));
        done += written;
    }
    return true;
}

bool File::ReadAll(std::string* out, FileError* error) {
    out->clear();
    char buffer[64 * 1024];
    for (;;) {
        int64_t got = Read(buffer, sizeof buffer, error);
        if (got < 0) return false;
        if (got == 0) return true;
        out->append(buffer, static_cast<size_t>(got));
    }
}

int64_t File::Seek(int64_t offset, SeekFrom from, FileError* error) {
    if (m_fd < 0) return FailCount(error, FileErrorFromSysError(kErrorInvalidHandle));
    int whence = from == SeekFrom::kBegin     ? SEEK_SET
                 : from == SeekFrom::kCurrent ? SEEK_CUR
                                              : SEEK_END;
    off_t position = ::lseek(m_fd, static_cast<off_t>(offset), whence);
    if (position < 0) {
        // A position before the start of the file is a bad seek, not a bad parameter.
        int code = errno == EINVAL ? kErrorNegativeSeek : SysErrorFromErrno(errno);
        return FailCount(error, FileErrorFromSysError(code));
    }
    return static_cast<int64_t>(position);
}

int64_t File::Length(FileError* error) const {
    if (m_fd < 0) return FailCount(error, FileErrorFromSysError(kErrorInvalidHandle));
    struct stat st;
    if (::fstat(m_fd, &st) != 0) return FailCount(error, FileErrorFromErrno(errno));
    return static_cast<int64_t>(st.st_size);
}

bool File::SetLength(int64_t length, FileError* error) {
    if (m_fd < 0) return Fail(error, FileErrorFromSysError(kErrorInvalidHandle));
    if (!WantsWrite(m_flags)) return Fail(error, FileErrorFromSysError(kErrorAccessDenied));
    for (;;) {
        if (::ftruncate(m_fd, static_cast<off_t>(length)) == 0) return true;
        if (errno != EINTR) return FailErrno(error, errno);
    }
}

bool File::Flush(FileError* error) {
    if (m_fd < 0) return Fail(error, FileErrorFromSysError(kErrorInvalidHandle));
    if (::fsync(m_fd) == 0 || errno == EINVAL) return true;  // EINVAL: nothing to sync
    return FailErrno(error, errno);
}

bool File::Close(FileError* error) {
    if (m_fd < 0) return true;
    int fd = std::exchange(m_fd, -1);
    // The descriptor is gone even when close reports an error (EINTR included).
    if (::close(fd) == 0 || errno == EINTR) return true;
    return FailErrno(error, errno);
}

void File::Abort() {
    if (m_fd >= 0) ::close(std::exchange(m_fd, -1));
}

}  // namespace platform
