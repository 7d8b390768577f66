/*
 * Wraps the POSIX file system calls for querying, listing, renaming, copying and removing files
 * and folders, and turns their errno values into the program's own error codes. Most failures pass
 * through one helper that looks at the path as well as errno, so a missing folder is told apart
 * from a missing file. Path strings are split and joined purely as text with "/", and the
 * functions that climb, create or resolve paths build on those helpers. Copying goes through File
 * and so takes part in its locking, while the other operations act on names and take no lock.
 */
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

#include "platform/core/file.h"
#include "platform/core/text_codec.h"

namespace platform {

namespace {

// RENAME_NOREPLACE and RENAME_EXCHANGE of <linux/fs.h>, spelt out so the header's other
// names stay out.
constexpr unsigned kRenameNoReplace = 1u << 0;
constexpr unsigned kRenameExchange = 1u << 1;

// Follows symbolic links, so a link whose target is gone counts as missing in everything built on
// this. An empty path fails here without a system call, which leaves errno unchanged.
bool StatPath(const std::string& path, struct stat* st) {
    return !path.empty() && ::stat(path.c_str(), st) == 0;
}

bool Fail(FileError* error, int err, const std::string& path) {
    SetError(error, FileErrorForPath(err, path));
    return false;
}

// Both branches return -1 with errno set on failure, so callers need not know which one was built.
// The raw system call serves C libraries that have no renameat2 wrapper.
int RenameWithFlags(const char* a, const char* b, unsigned flags) {
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 28))
    return ::renameat2(AT_FDCWD, a, AT_FDCWD, b, flags);
#else
    return static_cast<int>(::syscall(SYS_renameat2, AT_FDCWD, a, AT_FDCWD, b, flags));
#endif
}

int RenameExchange(const char* a, const char* b) { return RenameWithFlags(a, b, kRenameExchange); }

// The errors of a rename flag the file system does not offer.
bool IsUnsupportedFlag(int err) { return err == EINVAL || err == ENOSYS || err == EOPNOTSUPP; }

// Empty parts are dropped, so "/a//b/" gives "a" and "b". The leading slash is lost too, and a
// caller must remember for itself whether the path was absolute. "." and ".." are kept as ordinary
// parts.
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
        // readdir returns entries in no fixed order, so keeping the smallest makes the answer
        // repeatable: of "Data.txt" and "DATA.TXT", the latter wins.
        if (!best || candidate < *best) best = candidate;
    }
    ::closedir(dir);
    return best;
}

bool MatchFrom(const char* name, const char* pattern) {
    // Iterative wildcard match: on a mismatch, let the last "*" take one more character.
    const char* starPattern = nullptr;
    const char* starName = nullptr;
    while (*name) {
        // Tested before the literal comparison, so a "*" that occurs in the name itself cannot use
        // up the wildcard. Only the latest star is remembered, since a later star can absorb
        // whatever an earlier one could have taken.
        if (*pattern == '*') {
            starPattern = ++pattern;
            starName = name;
        } else if (*pattern != 0 &&
                   (*pattern == '?' || ToLowerAscii(*pattern) == ToLowerAscii(*name))) {
            ++pattern;
            ++name;
        } else if (starPattern) {
            // Name "aab" with pattern "*ab": the first "a" matches, then "b" meets the second "a"
            // and fails. The star takes one character, matching restarts at "ab" in both strings,
            // and it succeeds.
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

// ENOENT alone does not say which part of the path is missing. For "a/b.dat" the result is
// kErrorPathNotFound when "a" is not a folder; a bare name has no folder to check and keeps the
// plain errno mapping. err is passed by value because the check here can overwrite errno.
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

// Looks at the owner's write bit only, not at whether this process may write. A missing path gives
// false.
bool IsReadOnly(const std::string& path) {
    struct stat st;
    return StatPath(path, &st) && (st.st_mode & S_IWUSR) == 0;
}

bool SetReadOnly(const std::string& path, bool readOnly) {
    struct stat st;
    if (!StatPath(path, &st)) return false;
    mode_t mode = st.st_mode & 07777;
    // Setting takes write permission from everyone, but clearing gives it back to the owner alone,
    // so the pair is no round trip: 0666 becomes 0444 and then 0644.
    mode = readOnly ? (mode & ~(S_IWUSR | S_IWGRP | S_IWOTH)) : (mode | S_IWUSR);
    return ::chmod(path.c_str(), mode) == 0;
}

bool IsHiddenName(const std::string& name) { return !name.empty() && name[0] == '.'; }

// The path need not exist yet: the search climbs to the nearest existing ancestor, as in
// "a/b/new.dat", "a/b", "a", ".". It gives up when the parent equals the folder itself, which
// happens at "/" and at ".".
std::optional<uint64_t> FreeBytesAvailable(const std::string& path) {
    std::string folder = path.empty() ? "." : path;
    for (;;) {
        struct statvfs vfs;
        if (DirectoryExists(folder) || FileExists(folder)) {
            if (::statvfs(folder.c_str(), &vfs) != 0) return std::nullopt;
            // f_bavail counts the blocks open to unprivileged users, in units of f_frsize: 1000
            // blocks of 4096 give 4096000 bytes. Widening both factors first keeps the product
            // from overflowing a narrower type.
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
    // A folder that cannot be opened gives the same empty list as one with no matches.
    if (!dir) return found;
    int dirFd = ::dirfd(dir);
    while (struct dirent* entry = ::readdir(dir)) {
        std::string name = entry->d_name;
        if (name == "." || name == ".." || !MatchesPattern(name, pattern)) continue;
        FoundFile file;
        file.name = name;
        file.isHidden = IsHiddenName(name);
        struct stat st;
        // The second call describes the link itself when its target cannot be reached. If both
        // fail, the entry is still listed, with the size, time and folder fields left at their
        // defaults.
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

// Each part is looked up in the folder as corrected so far. With only "data" on disk,
// "Data/New/x.txt" becomes "data/New/x.txt": "New" has no match, so it and everything after it
// keep the given spelling. An exact match wins over other spellings, and lstat lets a dangling
// link count as one.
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

// Root is its own folder, and a bare name gives an empty string, which callers here treat as the
// current folder. A trailing slash is simply cut off: "a/b/" gives "a/b".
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
        // Another process may create the folder between the check and mkdir, so EEXIST is accepted
        // as long as the name now leads to a folder. Folders made before a failure are left in
        // place.
        if (::mkdir(sofar.c_str(), 0777) != 0 && !(errno == EEXIST && DirectoryExists(sofar))) {
            return Fail(error, errno, sofar);
        }
    }
    return true;
}

bool RemoveFile(const std::string& path, FileError* error) {
    // The check follows links, so a link to a folder is refused here as well.
    if (DirectoryExists(path)) return Fail(error, EISDIR, path);
    return ::unlink(path.c_str()) == 0 || Fail(error, errno, path);
}

bool RemoveDirectory(const std::string& path, FileError* error) {
    return ::rmdir(path.c_str()) == 0 || Fail(error, errno, path);
}

bool RenameFile(const std::string& from, const std::string& to, FileError* error) {
    if (::rename(from.c_str(), to.c_str()) == 0) return true;
    int err = errno;
    struct stat st;
    // The errno of a rename does not tell which name caused it. If the source is still there, the
    // target path is used to work out the error, otherwise the source. err is saved first because
    // lstat can change errno.
    return Fail(error, err, ::lstat(from.c_str(), &st) == 0 ? to : from);
}

bool RenameNoReplace(const std::string& from, const std::string& to, FileError* error) {
    if (RenameWithFlags(from.c_str(), to.c_str(), kRenameNoReplace) == 0) return true;
    int err = errno;
    if (IsUnsupportedFlag(err)) {
        // A link is refused at an existing name as the flag would be; the source name goes
        // only once the target holds the file.
        if (::link(from.c_str(), to.c_str()) == 0) {
            ::unlink(from.c_str());
            return true;
        }
        err = errno;
    }
    if (err == EEXIST || err == ENOTEMPTY) {
        SetError(error, FileErrorFromSysError(kErrorFileExists));
        return false;
    }
    struct stat st;
    return Fail(error, err, ::lstat(from.c_str(), &st) == 0 ? to : from);
}

bool CopyFile(const std::string& from, const std::string& to, bool overwrite, FileError* error) {
    // Through File, so a file being written elsewhere is not copied half-way and the target
    // is emptied only once it is ours (copying a file onto itself meets its own lock: 32).
    File source;
    if (!source.Open(from, kModeRead | kShareDenyWrite, error)) return false;
    unsigned targetFlags =
        kModeWrite | kShareExclusive | (overwrite ? kModeCreate : kModeCreateNew);
    File target;
    // Returning here leaves the target name alone: an existing file refused by kModeCreateNew or
    // by a lock must not reach the unlink below.
    if (!target.Open(to, targetFlags, error)) return false;
    struct stat st;
    bool copied = ::fstat(source.Handle(), &st) == 0 || Fail(error, errno, from);
    std::string chunk;
    chunk.resize(64 * 1024);
    while (copied) {
        int64_t got = source.Read(chunk.data(), static_cast<int64_t>(chunk.size()), error);
        if (got <= 0) {
            copied = got == 0;
            break;
        }
        copied = target.Write(chunk.data(), got, error);
    }
    if (copied) {
        // Mode and times are applied after the last write, since writing would move the
        // modification time again. A read-only mode does no harm to the copy at this point, as the
        // data is already written.
        struct timespec times[2] = {st.st_atim, st.st_mtim};
        ::fchmod(target.Handle(), st.st_mode & 07777);
        ::futimens(target.Handle(), times);
        // Closed explicitly because the destructor would swallow an error, and a failed close must
        // count as a failed copy.
        copied = target.Close(error);
    }
    if (copied) return true;
    // Does nothing if Close has already run, as that gives up the descriptor even when it fails.
    target.Abort();
    ::unlink(to.c_str());  // no half-copied file is left behind
    return false;
}

bool ExchangeFiles(const std::string& a, const std::string& b, bool* supported, FileError* error) {
    if (supported) *supported = true;
    if (RenameExchange(a.c_str(), b.c_str()) == 0) return true;
    int err = errno;
    if (IsUnsupportedFlag(err)) {
        // Lets the caller tell a file system that cannot exchange names, where another method may
        // be tried, from an exchange that was attempted and failed.
        if (supported) *supported = false;
    }
    return Fail(error, err, a);
}

// Syncing the folder makes creations, renames and removals in it durable; syncing a file covers
// its contents but not necessarily its name.
bool SyncDirectory(const std::string& folder) {
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    bool synced = ::fsync(fd) == 0 || errno == EINVAL;  // some file systems cannot sync folders
    ::close(fd);
    return synced;
}

}  // namespace platform
