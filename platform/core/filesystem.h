// File-system queries and changes in the shapes the data-file code needs: attributes, free
// space, folder scans by pattern ignoring case, case-insensitive resolution of a fixed name.
#pragma once

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/errors.h"

namespace platform {

// The FileError of a failed call on path: as FileErrorFromErrno, except that a missing
// file whose folder is missing too is kErrorPathNotFound (3), as callers tell the two apart.
FileError FileErrorForPath(int err, const std::string& path);

bool FileExists(const std::string& path);  // a regular file (or anything not a folder)
bool DirectoryExists(const std::string& path);

// The read-only attribute is the owner's write permission bit.
bool IsReadOnly(const std::string& path);
bool SetReadOnly(const std::string& path, bool readOnly);

// Hidden means the name starts with ".".
bool IsHiddenName(const std::string& name);

// Bytes available to this user on the volume holding path (the nearest existing folder
// above it when path does not exist yet); nullopt when the query fails.
std::optional<uint64_t> FreeBytesAvailable(const std::string& path);

struct FileStatus {
    int64_t size = 0;
    time_t modified = 0;
    time_t accessed = 0;
    bool isDirectory = false;
    bool readOnly = false;
};
std::optional<FileStatus> GetFileStatus(const std::string& path);
bool SetFileTimes(const std::string& path, time_t accessed, time_t modified);

struct FoundFile {
    std::string name;  // name only, as stored on disk
    bool isDirectory = false;
    bool isHidden = false;
    int64_t size = 0;
    time_t modified = 0;
};

// Entries of folder whose names match pattern ("*", "?" wildcards, letter case ignored),
// sorted by name in byte order; "." and ".." never. Hidden entries are included and marked.
std::vector<FoundFile> FindFiles(const std::string& folder, const std::string& pattern);

// Wildcard match ignoring ASCII letter case.
bool MatchesPattern(const std::string& name, const std::string& pattern);

// The path as it exists on disk: each component that does not exist with its exact spelling
// is matched ignoring case in its folder (exact spelling first, then the first in byte
// order). From the first component that matches nothing on, the path is kept as given, so
// a file still to be created lands in the folder that exists; a path that matches nothing
// comes back unchanged.
std::string ResolveCaseInsensitive(const std::string& path);

// Path helpers over "/" separators.
std::string JoinPath(const std::string& folder, const std::string& name);
std::string FileNameOf(const std::string& path);
std::string FolderOf(const std::string& path);

bool CreateDirectory(const std::string& path, FileError* error = nullptr);    // one level
bool CreateDirectories(const std::string& path, FileError* error = nullptr);  // all levels
bool RemoveFile(const std::string& path, FileError* error = nullptr);
bool RemoveDirectory(const std::string& path, FileError* error = nullptr);  // empty only
// Renames; an existing file at to is replaced (rename(2)).
bool RenameFile(const std::string& from, const std::string& to, FileError* error = nullptr);
// Renames without ever replacing: when to exists (a file, a folder or a link) the call fails
// with kErrorFileExists and both names stay as they were. Atomic through renameat2
// RENAME_NOREPLACE; where the file system lacks it, a hard link at to and then the removal of
// from (a folder, or a file system without links, then fails as the link does).
bool RenameNoReplace(const std::string& from, const std::string& to, FileError* error = nullptr);
// Copies a file's contents (and permission bits and times); fails with kErrorFileExists when
// to exists and !overwrite. Both files are opened through File: a source held for writing
// elsewhere, or a copy onto the source itself, fails with kErrorSharingViolation. A failed
// copy leaves no partial target.
bool CopyFile(const std::string& from, const std::string& to, bool overwrite,
              FileError* error = nullptr);

// Exchanges the two names atomically (renameat2 RENAME_EXCHANGE). Returns false with
// *supported = false when the file system cannot do it, so the caller falls back.
bool ExchangeFiles(const std::string& a, const std::string& b, bool* supported,
                   FileError* error = nullptr);

// Flushes a folder's entries (fsync on the folder) after renames.
bool SyncDirectory(const std::string& folder);

}  // namespace platform
