// The safe-save file through which a document's own open and save run (the student record
// derives from CTVCDocument): a create of an existing file writes its side file, and Close
// exchanges the two.
#pragma once

#include <memory>
#include <string>

#include "platform/core/errors.h"
#include "platform/core/file.h"
#include "records/side_file.h"

namespace records {

class CSafeSaveFile {
  public:
    CSafeSaveFile() = default;
    ~CSafeSaveFile();  // closes without exchanging
    CSafeSaveFile(const CSafeSaveFile&) = delete;
    CSafeSaveFile& operator=(const CSafeSaveFile&) = delete;

    // With a create flag, holds the file (SideFileSave) and opens its side file with the same
    // flags (and an existing file's access rules): a file not saved before takes its name when
    // closed. When the side file cannot be had, opens the file itself, never through a link at
    // its name. Without a create flag, opens the file itself. FilePath is the real path either
    // way.
    bool Open(const std::string& path, unsigned flags, platform::FileError* error = nullptr);
    // Flushes and, when the side file was written, exchanges it with the file (code 29 when
    // that fails) or gives it the file's name; then closes.
    bool Close(platform::FileError* error = nullptr);
    // Closes without errors; the side file stays as written so far, the file untouched.
    void Abort();

    bool IsOpen() const { return m_file.IsOpen(); }
    platform::File& File() { return m_file; }
    const std::string& FilePath() const { return m_path; }
    const std::string& SideFileName() const { return m_sideFile; }

  private:
    platform::File m_file;
    std::string m_path;
    std::string m_sideFile;  // empty when the file itself is open
    SideFileSave m_save;
};

// The base of documents whose own open and save go through the safe-save file.
class CTVCDocument {
  public:
    virtual ~CTVCDocument() = default;
    virtual bool OnNewDocument() { return true; }
    // A safe-save file open on path, or nothing when the open fails (*error says why).
    virtual std::unique_ptr<CSafeSaveFile> GetFile(const std::string& path, unsigned flags,
                                                   platform::FileError* error);
};

}  // namespace records
