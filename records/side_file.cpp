#include "records/side_file.h"

#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "platform/core/filesystem.h"

namespace records {

namespace {

using platform::FileError;

// RENAME_NOREPLACE of <linux/fs.h>, spelt out so the header's other names stay out.
constexpr unsigned kRenameNoReplace = 1u << 0;

ExchangeRoute g_route = ExchangeRoute::kAtomic;

constexpr unsigned kCreateFlags =
    platform::kModeCreate | platform::kModeNoTruncate | platform::kModeCreateNew;

bool Fail(FileError* error, int sysCode) {
    platform::SetError(error, platform::FileErrorFromSysError(sysCode));
    return false;
}

bool FailErrno(FileError* error, int err) {
    platform::SetError(error, platform::FileErrorFromErrno(err));
    return false;
}

bool Fail29(FileError* error) { return Fail(error, platform::kErrorWriteFault); }

bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

bool StatName(const std::string& name, struct stat* status) {
    return ::lstat(name.c_str(), status) == 0;
}

bool NameExists(const std::string& name) {
    struct stat status {};
    return StatName(name, &status) || errno != ENOENT;
}

int RenameNoReplace(const char* from, const char* to) {
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 28))
    return ::renameat2(AT_FDCWD, from, AT_FDCWD, to, kRenameNoReplace);
#else
    return static_cast<int>(
        ::syscall(SYS_renameat2, AT_FDCWD, from, AT_FDCWD, to, kRenameNoReplace));
#endif
}

// The errors of a rename flag the file system does not offer.
bool IsUnsupported(int err) { return err == EINVAL || err == ENOSYS || err == EOPNOTSUPP; }

// The errors of a file system without hard links (or with none left for this file).
bool HasNoLinks(int err) {
    return err == EPERM || err == EOPNOTSUPP || err == ENOSYS || err == EMLINK;
}

bool RemoveName(const std::string& name, FileError* error) {
    if (::unlink(name.c_str()) == 0 || errno == ENOENT) return true;
    return FailErrno(error, errno);
}

// Writes a copy of the current version to the new file temporary and flushes it. The locks
// are advisory, so the save's own lock does not keep this plain read out; when current is
// given, the copy is taken only from the very file it holds.
bool CopyCurrentVersion(const std::string& path, const std::string& temporary,
                        const platform::File* current) {
    const int source = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (source < 0) return false;
    struct stat status {};
    struct stat held {};
    bool copied = ::fstat(source, &status) == 0 &&
                  (!current || (::fstat(current->Handle(), &held) == 0 && SameFile(held, status)));
    platform::File copy;
    const bool created =
        copied && copy.Open(temporary, platform::kModeCreateNew | platform::kModeWrite |
                                           platform::kShareExclusive);
    copied = created;
    char buffer[64 * 1024];
    for (off_t offset = 0; copied;) {
        const ssize_t got = ::pread(source, buffer, sizeof buffer, offset);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) {
            copied = got == 0;
            break;
        }
        copied = copy.Write(buffer, got);
        offset += got;
    }
    ::close(source);
    if (copied) ::fchmod(copy.Handle(), status.st_mode & 07777);
    copied = copied && copy.Flush() && copy.Close();
    if (!copied && created) {
        copy.Abort();
        ::unlink(temporary.c_str());
    }
    return copied;
}

// Gives the current version the temporary name as well: a second link to it, or a copy.
bool KeepCurrentVersion(const std::string& path, const std::string& temporary,
                        const platform::File* current) {
    if (g_route != ExchangeRoute::kRenamesWithCopy) {
        if (::link(path.c_str(), temporary.c_str()) == 0) return true;
        if (!HasNoLinks(errno)) return false;
    }
    return CopyCurrentVersion(path, temporary, current);
}

// The exchange of a file system without the atomic exchange. path keeps a complete version at
// every moment: the previous one until the side file replaces it in one rename.
bool ExchangeByRenames(const std::string& path, const std::string& sideFile,
                       const platform::File* current, FileError* error) {
    const std::string temporary = MakeSideFileName(sideFile);
    struct stat own {};
    const bool haveOwn = current && ::fstat(current->Handle(), &own) == 0;
    if (!ClaimSaveName(temporary, haveOwn ? &own : nullptr, nullptr)) return Fail29(error);
    if (!KeepCurrentVersion(path, temporary, current)) return Fail29(error);
    if (::rename(sideFile.c_str(), path.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return Fail29(error);
    }
    // path holds the new version. Should this last rename fail, the previous version stays
    // under the temporary name, which the next save clears.
    ::rename(temporary.c_str(), sideFile.c_str());
    platform::SyncDirectory(platform::FolderOf(path));
    return true;
}

}  // namespace

std::string MakeSideFileName(const std::string& path) {
    std::string side = path;
    if (side.size() < 3) return side;
    char& letter = side[side.size() - 3];
    letter = (letter == 'D' || letter == 'd') ? 'Z' : 'X';
    return side;
}

std::string MakeTemporaryFileName(const std::string& path) {
    return MakeSideFileName(MakeSideFileName(path));
}

ExchangeRoute SetExchangeRoute(ExchangeRoute route) {
    const ExchangeRoute previous = g_route;
    g_route = route;
    return previous;
}

bool AllowAtomicExchange(bool allow) {
    return SetExchangeRoute(allow ? ExchangeRoute::kAtomic : ExchangeRoute::kRenamesWithLink) ==
           ExchangeRoute::kAtomic;
}

bool ExchangeWithSideFile(const std::string& path, const std::string& sideFile, FileError* error,
                          const platform::File* current) {
    if (g_route == ExchangeRoute::kAtomic) {
        bool supported = true;
        if (platform::ExchangeFiles(path, sideFile, &supported)) {
            platform::SyncDirectory(platform::FolderOf(path));
            return true;
        }
        if (supported) return Fail29(error);
    }
    return ExchangeByRenames(path, sideFile, current, error);
}

bool PublishNewFile(const std::string& sideFile, const std::string& path, FileError* error) {
    const char* from = sideFile.c_str();
    const char* to = path.c_str();
    bool published = false;
    bool tried = false;
    if (g_route == ExchangeRoute::kAtomic) {
        published = RenameNoReplace(from, to) == 0;
        tried = published || !IsUnsupported(errno);
    }
    if (!tried && g_route != ExchangeRoute::kRenamesWithCopy) {
        published = ::link(from, to) == 0;
        if (published) ::unlink(from);
        tried = published || !HasNoLinks(errno);
    }
    if (!tried) {
        // No way to refuse an existing name in the same step: look first.
        if (NameExists(path)) return Fail(error, platform::kErrorFileExists);
        published = ::rename(from, to) == 0;
    }
    if (!published) {
        return Fail(error,
                    errno == EEXIST ? platform::kErrorFileExists : platform::kErrorWriteFault);
    }
    platform::SyncDirectory(platform::FolderOf(path));
    return true;
}

bool ClaimSaveName(const std::string& name, const struct stat* own, FileError* error) {
    struct stat named {};
    if (!StatName(name, &named)) return errno == ENOENT || FailErrno(error, errno);
    if (S_ISLNK(named.st_mode) || (own && SameFile(named, *own))) return RemoveName(name, error);
    // A folder or device stays: creating the file in its place then fails and says why.
    if (!S_ISREG(named.st_mode)) return true;
    platform::File holder;
    FileError openError;
    if (!holder.Open(name, platform::kModeRead | platform::kShareExclusive, &openError)) {
        if (openError.sysCode == platform::kErrorSharingViolation) return Fail(error, 32);
        // Gone meanwhile, or not even readable for us, so no save of ours is writing it.
        return RemoveName(name, error);
    }
    struct stat held {};
    if (::fstat(holder.Handle(), &held) != 0 || !StatName(name, &named) || !SameFile(held, named)) {
        return Fail(error, platform::kErrorSharingViolation);  // the name changed hands
    }
    return RemoveName(name, error);
}

void RemoveSideFile(const std::string& path) {
    ClaimSaveName(MakeSideFileName(path), nullptr, nullptr);
}

bool RecoverInterruptedExchange(const std::string& path, FileError* error) {
    if (NameExists(path)) return true;
    const std::string side = MakeSideFileName(path);
    const std::string temporary = MakeSideFileName(side);
    struct stat sideStatus {};
    struct stat temporaryStatus {};
    if (!StatName(side, &sideStatus) || !StatName(temporary, &temporaryStatus) ||
        !S_ISREG(sideStatus.st_mode) || !S_ISREG(temporaryStatus.st_mode) ||
        SameFile(sideStatus, temporaryStatus)) {
        return true;
    }
    // Hold the new version while it is put back, so no other program completes it twice.
    platform::File holder;
    FileError openError;
    if (!holder.Open(side, platform::kModeRead | platform::kShareExclusive, &openError)) {
        return openError.sysCode != platform::kErrorSharingViolation ||
               Fail(error, platform::kErrorSharingViolation);
    }
    struct stat held {};
    if (::fstat(holder.Handle(), &held) != 0 || !SameFile(held, sideStatus)) {
        return Fail(error, platform::kErrorSharingViolation);
    }
    if (NameExists(path) || !NameExists(temporary)) return true;
    if (!PublishNewFile(side, path, nullptr)) return true;
    ::rename(temporary.c_str(), side.c_str());
    platform::SyncDirectory(platform::FolderOf(path));
    return true;
}

bool SideFileSave::Take(const std::string& path, unsigned flags, FileError* error) {
    Release();
    m_path = path;
    m_sideFile = MakeSideFileName(path);
    if (!RecoverInterruptedExchange(path, error)) return false;
    struct stat named {};
    if (StatName(path, &named)) {
        if ((flags & platform::kModeCreateNew) != 0) return Fail(error, platform::kErrorFileExists);
        // Writing through a link at the file's own name would change the file it leads to:
        // refused outright, not worth another attempt.
        if (S_ISLNK(named.st_mode)) {
            platform::SetError(error,
                               {platform::FileCause::kGeneric, platform::kErrorAccessDenied});
            return false;
        }
        if (!m_current.Open(path, flags & ~kCreateFlags, error)) {
            // Replaced by another save between the look and the open: try again.
            if (error && error->sysCode == platform::kErrorFileNotFound) Fail(error, 32);
            return false;
        }
        if (::fstat(m_current.Handle(), &m_currentStatus) != 0 ||
            !SameFile(m_currentStatus, named)) {
            m_current.Abort();
            return Fail(error, platform::kErrorSharingViolation);
        }
    } else if (errno != ENOENT) {
        return FailErrno(error, errno);
    } else if (!platform::DirectoryExists(platform::FolderOf(path))) {
        platform::SetError(error, platform::FileErrorForPath(ENOENT, path));
        return false;
    }
    const struct stat* own = m_current.IsOpen() ? &m_currentStatus : nullptr;
    if (!ClaimSaveName(m_sideFile, own, error) ||
        !ClaimSaveName(MakeSideFileName(m_sideFile), own, error)) {
        m_current.Abort();
        return false;
    }
    return true;
}

bool SideFileSave::OpenSideFile(unsigned flags, platform::File* file, FileError* error) {
    const unsigned sideFlags = (flags & ~kCreateFlags) | platform::kModeCreateNew;
    if (!file->Open(m_sideFile, sideFlags, error)) return false;
    // Creating the file and locking it are two steps: in between, another save may have
    // taken the unlocked new file for a stale one and removed its name. Only a side file
    // that still holds its name is ours to write; otherwise the attempt is tried again.
    struct stat opened {};
    struct stat named {};
    if (::fstat(file->Handle(), &opened) != 0 || !StatName(m_sideFile, &named) ||
        !SameFile(opened, named)) {
        file->Abort();
        return Fail(error, platform::kErrorSharingViolation);
    }
    // The side file becomes the file: it takes the file's access rules. Linux keeps no
    // settable creation time, so that part of the file's status has no equivalent here.
    if (m_current.IsOpen()) ::fchmod(file->Handle(), m_currentStatus.st_mode & 07777);
    return true;
}

bool SideFileSave::Commit(platform::File& file, FileError* error) {
    bool done;
    if (IsNew()) {
        done = PublishNewFile(m_sideFile, m_path, error);
        if (!done) ::unlink(m_sideFile.c_str());  // ours: its lock is still held
    } else {
        done = ExchangeWithSideFile(m_path, m_sideFile, error, &m_current);
    }
    // The data was flushed before the exchange; a failing close can no longer lose it.
    file.Close();
    Release();
    return done;
}

void SideFileSave::Release() { m_current.Abort(); }

}  // namespace records
