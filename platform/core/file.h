// A file opened with Windows-style access and share modes. Share modes are emulated with
// open-file-description locks taken at open, so a conflicting open by another process (or
// another File in this one) fails with kErrorSharingViolation, as the data-file code expects.
//
// Share mode -> whole-file lock (F_OFD_SETLK, never waiting):
//   exclusive, deny read                  exclusive lock, whatever the access
//   deny write, compat                    exclusive lock for write access, shared for read
//   deny none                             shared lock
// So "write + exclusive" conflicts with every other open of the file, readers that deny
// writers or deny nothing share the file, and a reader meets 32 while a writer holds it.
// Two lock kinds cannot say everything share modes can: a deny-none writer is not kept out
// by a deny-write reader. The descriptor is opened with the access the lock needs (a shared
// lock needs read access, an exclusive one write access); Read and Write still keep to the
// access asked for. Where that wider access is not permitted, the lock follows the access
// asked for. On a file system without locks the file is opened without one.
//
// Open never empties a file before it holds the lock; kModeCreate opens an existing file
// without O_TRUNC, locks it, then truncates. An open that fails after creating the file
// removes it again, unless its lock was refused: that means another open took the new file
// in the meantime, and removing the name would lose what that open writes. Descriptors are
// always close-on-exec. Folders and other non-regular files are refused with
// kErrorAccessDenied (5); a missing file gives 2, a missing folder 3.
#pragma once

#include <cstdint>
#include <string>

#include "platform/core/errors.h"

namespace platform {

// Open flags; combine one access, one share and any of the create flags.
enum OpenFlags : unsigned {
    kModeRead = 0x0000,
    kModeWrite = 0x0001,
    kModeReadWrite = 0x0002,
    kShareCompat = 0x0000,
    kShareExclusive = 0x0010,
    kShareDenyWrite = 0x0020,
    kShareDenyRead = 0x0030,
    kShareDenyNone = 0x0040,
    kModeNoInherit = 0x0080,
    kModeCreate = 0x1000,      // create, or truncate an existing file
    kModeNoTruncate = 0x2000,  // with kModeCreate: keep an existing file's contents
    kModeCreateNew = 0x4000,   // fail with kErrorFileExists when the file exists
};

inline bool WantsWrite(unsigned flags) { return (flags & (kModeWrite | kModeReadWrite)) != 0; }

enum class SeekFrom { kBegin, kCurrent, kEnd };

class File {
  public:
    File() = default;
    ~File();  // closes without reporting errors
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    File(File&& other) noexcept;
    File& operator=(File&& other) noexcept;

    // Opens path; on failure returns false and fills *error (when given).
    bool Open(const std::string& path, unsigned flags, FileError* error = nullptr);
    bool IsOpen() const { return m_fd >= 0; }
    const std::string& Path() const { return m_path; }
    unsigned Flags() const { return m_flags; }
    int Handle() const { return m_fd; }

    // Reads up to count bytes; returns the number read (0 at end), or -1 with *error set.
    int64_t Read(void* buffer, int64_t count, FileError* error = nullptr);
    // Writes all count bytes or fails (a short write on a full volume gives kErrorDiskFull).
    bool Write(const void* buffer, int64_t count, FileError* error = nullptr);
    bool WriteString(const std::string& bytes, FileError* error = nullptr) {
        return Write(bytes.data(), static_cast<int64_t>(bytes.size()), error);
    }
    // Reads the whole rest of the file.
    bool ReadAll(std::string* out, FileError* error = nullptr);
    int64_t Seek(int64_t offset, SeekFrom from, FileError* error = nullptr);
    int64_t Length(FileError* error = nullptr) const;
    bool SetLength(int64_t length, FileError* error = nullptr);
    // Flushes written data to the storage device (fsync).
    bool Flush(FileError* error = nullptr);
    // Closes, reporting a failed close.
    bool Close(FileError* error = nullptr);
    // Closes and ignores every error.
    void Abort();

  private:
    int m_fd = -1;
    unsigned m_flags = 0;
    std::string m_path;
};

}  // namespace platform
