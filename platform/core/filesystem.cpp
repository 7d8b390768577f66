#include "platform/core/filesystem.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/core/text_codec.h"

namespace platform {

namespace {

// RENAME_EXCHANGE of <linux/fs.h>, spelt out so the header's other names stay out.
constexpr unsigned kRenameExchange = 1u << 1;

bool StatPath(const std::string& path, struct stat* st) {
    return !path.empty() && ::stat(path.c_str(), st) == 0;
}

bool Fail(FileError* error, int err, const std::string& path) {
    SetError(error, FileErrorForPath(err, path));
    return false;
}

int OpenRetrying(const char* path, int flags, mode_t mode = 0) {
    int fd;
    do {
        fd = ::open(path, flags, mode);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

bool WriteAll(int fd, const char* data, size_t count) {
    while (count > 0) {
        ssize_t written = ::write(fd, data, count);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            if (written == 0) errno = ENOSPC;
            return false;
        }
        data += written;
        count -= static_cast<size_t>(written);
    }
    return true;
}

// Copies the rest of in to out; false with errno set on failure.
bool CopyContents(int in, int out) {
    char buffer[64 * 1024];
    for (;;) {
        ssize_t got = ::read(in, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return false;
        if (got == 0) return true;
        if (!WriteAll(out, buffer, static_cast<size_t>(got))) return false;
    }
}

int RenameExchange(const char* a, const char* b) {
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 28))
    return ::renameat2(AT_FDCWD, a, AT_FDCWD, b, kRenameExchange);
#else
    return static_cast<int>(::syscall(SYS_renameat2, AT_FDCWD, a, AT_FDCWD, b, kRenameExchange));
#endif
}

std::vector<std::string> SplitComponents(const std::string& path) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        if (slash == std::string::npos) slash = path.size();
        if (slash > start) parts.push_back(path.substr(start, slash - start));
        start = slash + 1;
    }
    return parts;
}

// The entry of folder spelt like name ignoring case: the first in byte order.
std::optional<std::string> FindNameIgnoringCase(const std::string& folder,
                                                const std::string& name) {
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!dir) return std::nullopt;
    std::optional<std::string> best;
    while (struct dirent* entry = ::readdir(dir)) {
        std::string candidate = entry->d_name;
        if (!EqualsIgnoreCase(candidate, name)) continue;
        if (!best || candidate < *best) best = candidate;
    }
    ::closedir(dir);
    return best;
}

char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool MatchFrom(const char* name, const char* pattern) {
    // Iterative wildcard match: on a mismatch, let the last "*" take one more character.
    const char* starPattern = nullptr;
    const char* starName = nullptr;
    while (*name) {
        if (*pattern == '*') {
            starPattern = ++pattern;
            starName = name;
        } else if (*pattern != 0 &&
                   (*pattern == '?' || LowerAscii(*pattern) == LowerAscii(*name))) {
            ++pattern;
            ++name;
        } else if (starPattern) {
            pattern = starPattern;
            name = ++starName;
        } else {
            return false;
        }
    }
    while (*pattern == '*') ++pattern;
    return *pattern == 0;
}

}  // namespace

FileError FileErrorForPath(int err, const std::string& path) {
    if (err == ENOENT) {
        std::string folder = FolderOf(path);
        if (!folder.empty() && !DirectoryExists(folder)) {
            return FileErrorFromSysError(kErrorPathNotFound);
        }
    }
    return FileErrorFromErrno(err);
}

bool FileExists(const std::string& path) {
    struct stat st;
    return StatPath(path, &st) && !S_ISDIR(st.st_mode);
}

bool DirectoryExists(const std::string& path) {
    struct stat st;
    return StatPath(path, &st) && S_ISDIR(st.st_mode);
}

bool IsReadOnly(const std::string& path) {
    struct stat st;
    return StatPath(path, &st) && (st.st_mode & S_IWUSR) == 0;
}

bool SetReadOnly(const std::string& path, bool readOnly) {
    struct stat st;
    if (!StatPath(path, &st)) return false;
    mode_t mode = st.st_mode & 07777;
    mode = readOnly ? (mode & ~(S_IWUSR | S_IWGRP | S_IWOTH)) : (mode | S_IWUSR);
    return ::chmod(path.c_str(), mode) == 0;
}

bool IsHiddenName(const std::string& name) { return !name.empty() && name[0] == '.'; }

std::optional<uint64_t> FreeBytesAvailable(const std::string& path) {
    std::string folder = path.empty() ? "." : path;
    for (;;) {
        struct statvfs vfs;
        if (DirectoryExists(folder) || FileExists(folder)) {
            if (::statvfs(folder.c_str(), &vfs) != 0) return std::nullopt;
            return static_cast<uint64_t>(vfs.f_bavail) * static_cast<uint64_t>(vfs.f_frsize);
        }
        std::string parent = FolderOf(folder);
        if (parent.empty()) parent = ".";
        if (parent == folder) return std::nullopt;
        folder = parent;
    }
}

std::optional<FileStatus> GetFileStatus(const std::string& path) {
    struct stat st;
    if (!StatPath(path, &st)) return std::nullopt;
    FileStatus status;
    status.size = static_cast<int64_t>(st.st_size);
    status.modified = st.st_mtime;
    status.accessed = st.st_atime;
    status.isDirectory = S_ISDIR(st.st_mode);
    status.readOnly = (st.st_mode & S_IWUSR) == 0;
    return status;
}

bool SetFileTimes(const std::string& path, time_t accessed, time_t modified) {
    struct timespec times[2] = {{accessed, 0}, {modified, 0}};
    return ::utimensat(AT_FDCWD, path.c_str(), times, 0) == 0;
}

std::vector<FoundFile> FindFiles(const std::string& folder, const std::string& pattern) {
    std::vector<FoundFile> found;
    std::string dirPath = folder.empty() ? "." : folder;
    DIR* dir = ::opendir(dirPath.c_str());
    if (!dir) return found;
    int dirFd = ::dirfd(dir);
    while (struct dirent* entry = ::readdir(dir)) {
        std::string name = entry->d_name;
        if (name == "." || name == ".." || !MatchesPattern(name, pattern)) continue;
        FoundFile file;
        file.name = name;
        file.isHidden = IsHiddenName(name);
        struct stat st;
        if (::fstatat(dirFd, entry->d_name, &st, 0) == 0 ||
            ::fstatat(dirFd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0) {
            file.isDirectory = S_ISDIR(st.st_mode);
            file.size = static_cast<int64_t>(st.st_size);
            file.modified = st.st_mtime;
        }
        found.push_back(std::move(file));
    }
    ::closedir(dir);
    std::sort(found.begin(), found.end(),
              [](const FoundFile& a, const FoundFile& b) { return a.name < b.name; });
    return found;
}

bool MatchesPattern(const std::string& name, const std::string& pattern) {
    // "*.*" names every file, with or without an extension, as users of these patterns expect.
    if (pattern == "*.*") return true;
    return MatchFrom(name.c_str(), pattern.c_str());
}

std::string ResolveCaseInsensitive(const std::string& path) {
    if (path.empty()) return path;
    bool absolute = path[0] == '/';
    std::string resolved = absolute ? "/" : "";
    bool matching = true;
    for (const std::string& part : SplitComponents(path)) {
        std::string exact = JoinPath(resolved, part);
        if (matching && part != "." && part != "..") {
            struct stat st;
            if (::lstat(exact.c_str(), &st) != 0) {
                std::optional<std::string> other = FindNameIgnoringCase(resolved, part);
                if (other) {
                    resolved = JoinPath(resolved, *other);
                    continue;
                }
                matching = false;  // the rest does not exist yet; keep it as given
            }
        }
        resolved = exact;
    }
    return resolved.empty() ? path : resolved;
}

std::string JoinPath(const std::string& folder, const std::string& name) {
    if (folder.empty()) return name;
    if (name.empty()) return folder;
    if (folder.back() == '/') return folder + name;
    return folder + "/" + name;
}

std::string FileNameOf(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string FolderOf(const std::string& path) {
    size_t slash = path.rfind('/');
    if (slash == std::string::npos) return "";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

bool CreateDirectory(const std::string& path, FileError* error) {
    if (::mkdir(path.c_str(), 0777) == 0) return true;
    if (errno == EEXIST) {
        SetError(error, FileErrorFromSysError(kErrorAlreadyExists));
        return false;
    }
    return Fail(error, errno, path);
}

bool CreateDirectories(const std::string& path, FileError* error) {
    if (path.empty()) return Fail(error, ENOENT, path);
    std::string sofar = path[0] == '/' ? "/" : "";
    for (const std::string& part : SplitComponents(path)) {
        sofar = JoinPath(sofar, part);
        if (DirectoryExists(sofar)) continue;
        if (::mkdir(sofar.c_str(), 0777) != 0 && !(errno == EEXIST && DirectoryExists(sofar))) {
            return Fail(error, errno, sofar);
        }
    }
    return true;
}

bool RemoveFile(const std::string& path, FileError* error) {
    if (DirectoryExists(path)) return Fail(error, EISDIR, path);
    return ::unlink(path.c_str()) == 0 || Fail(error, errno, path);
}

bool RemoveDirectory(const std::string& path, FileError* error) {
    return ::rmdir(path.c_str()) == 0 || Fail(error, errno, path);
}

bool RenameFile(const std::string& from, const std::string& to, FileError* error) {
    return ::rename(from.c_str(), to.c_str()) == 0 || Fail(error, errno, to);
}

bool CopyFile(const std::string& from, const std::string& to, bool overwrite, FileError* error) {
    int in = OpenRetrying(from.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (in < 0) return Fail(error, errno, from);
    struct stat source;
    if (::fstat(in, &source) != 0 || !S_ISREG(source.st_mode)) {
        ::close(in);
        return Fail(error, EACCES, from);
    }
    // Copying a file onto itself would empty it: refuse as the file being in use.
    struct stat target;
    if (::stat(to.c_str(), &target) == 0 && target.st_dev == source.st_dev &&
        target.st_ino == source.st_ino) {
        ::close(in);
        SetError(error, FileErrorFromSysError(kErrorSharingViolation));
        return false;
    }
    int outFlags = O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOCTTY | (overwrite ? 0 : O_EXCL);
    int out = OpenRetrying(to.c_str(), outFlags, source.st_mode & 0777);
    if (out < 0) {
        int err = errno;
        ::close(in);
        return Fail(error, err, to);
    }
    bool copied = CopyContents(in, out);
    int err = errno;
    if (copied) {
        struct timespec times[2] = {source.st_atim, source.st_mtim};
        ::fchmod(out, source.st_mode & 07777);
        ::futimens(out, times);
    }
    ::close(in);
    if (::close(out) != 0 && copied) {
        copied = false;
        err = errno;
    }
    if (copied) return true;
    ::unlink(to.c_str());  // no half-copied file is left behind
    return Fail(error, err, to);
}

bool ExchangeFiles(const std::string& a, const std::string& b, bool* supported, FileError* error) {
    if (supported) *supported = true;
    if (RenameExchange(a.c_str(), b.c_str()) == 0) return true;
    int err = errno;
    if (err == EINVAL || err == ENOSYS || err == EOPNOTSUPP) {
        if (supported) *supported = false;
    }
    return Fail(error, err, a);
}

bool SyncDirectory(const std::string& folder) {
    int fd =
        OpenRetrying(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    bool synced = ::fsync(fd) == 0 || errno == EINVAL;  // some file systems cannot sync folders
    ::close(fd);
    return synced;
}

}  // namespace platform
