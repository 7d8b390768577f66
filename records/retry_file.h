// Retrying file access for data files that other workstations may hold open: a write checks
// the free space first and clears a read-only attribute; an open that another user blocks is
// retried until it succeeds, the user strikes Escape or five minutes pass, with the delay
// notice shown after four seconds; writes go to the side file, which Close exchanges with the
// file. Problems are written to the access log.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/core/errors.h"
#include "platform/core/file.h"
#include "records/side_file.h"

namespace records {

// Bytes a volume must have free (more than this) before a file on it is opened for writing.
constexpr uint64_t kMinimumFreeBytes = 50'000;

// True when more than kMinimumFreeBytes are free for this user on the volume of path.
bool HasFreeSpace(const std::string& path);

// The free-space query HasFreeSpace asks (bytes free for the user, nullopt when the query
// fails). Tests install their own; an empty function restores the real one. Returns the
// previous probe.
using FreeSpaceProbe = std::function<std::optional<uint64_t>(const std::string&)>;
FreeSpaceProbe SetFreeSpaceProbe(FreeSpaceProbe probe);

class CRetryFile {
  public:
    CRetryFile() = default;
    ~CRetryFile();  // closes without exchanging
    CRetryFile(const CRetryFile&) = delete;
    CRetryFile& operator=(const CRetryFile&) = delete;

    // Opens path with flags, retrying while another user blocks it. logAccess asks for access
    // log lines (written only while the management data's error logging is on). On failure
    // *error holds the cause and system code; too little free space gives code 112 with no
    // cause. A write holds the file (SideFileSave) until Close or Abort and writes its side
    // file, a file not saved before included; with kModeCreateNew an existing file fails
    // with 80.
    bool OpenWithRetry(const std::string& path, unsigned flags, platform::FileError* error,
                       bool logAccess);

    // Flushes written data to the device; a write that went to the side file is then
    // exchanged with the file (code 29 when that fails: the file keeps its previous contents
    // and the side file holds the new ones), or becomes a new file; then closes. A failed
    // flush is an Abort.
    bool Close(platform::FileError* error = nullptr);
    // Closes without errors and deletes the side file (for a new file, all it wrote).
    void Abort();

    bool IsOpen() const { return m_file.IsOpen(); }
    platform::File& File() { return m_file; }
    const std::string& FilePath() const { return m_filePath; }
    const std::string& SideFileName() const { return m_sideFile; }

  private:
    bool WaitForAccess(const std::string& path, unsigned flags, platform::FileError* error,
                       bool logging);
    bool Attempt(const std::string& path, unsigned flags, platform::FileError* error);

    platform::File m_file;
    std::string m_filePath;  // the file's own path
    std::string m_sideFile;  // the file being written
    SideFileSave m_save;
};

// The name of the delay notice: the last folder and the file name, or the whole path when it
// has fewer than two separators.
std::string DelayNoticeName(const std::string& path);

// The two texts of the delay notice.
std::string DelayNoticeFirstText(const std::string& path, bool writing);
std::string DelayNoticeSecondText(int seconds);

}  // namespace records
