/*
 * Opens a file for reading or saving so that a save is written beside the old contents and takes
 * their place at Close. Open decides between the side file and the file itself, and a non-empty
 * m_sideFile tells Close which one was chosen.
 */
#include "records/safe_save_file.h"

#include <sys/stat.h>

#include <utility>

#include "platform/core/filesystem.h"
#include "records/side_file.h"

namespace records {

CSafeSaveFile::~CSafeSaveFile() { m_file.Abort(); }

bool CSafeSaveFile::Open(const std::string& path, unsigned flags, platform::FileError* error) {
    Abort();
    m_path = path;
    m_sideFile.clear();
    if ((flags & platform::kModeCreate) == 0) {
        RecoverInterruptedExchange(path, nullptr);
        return m_file.Open(path, flags, error);
    }
    // Holding the file must not empty it, hence kModeNoTruncate. Errors are dropped because a
    // failure here leads to the direct open below.
    if (m_save.Take(path, flags | platform::kModeNoTruncate, nullptr) &&
        m_save.OpenSideFile(flags, &m_file, nullptr)) {
        m_sideFile = m_save.SideFile();
        return true;
    }
    m_save.Release();
    struct stat named {};
    // lstat examines the name itself, so a link is recognised instead of followed.
    if (::lstat(path.c_str(), &named) == 0 && S_ISLNK(named.st_mode)) {
        platform::SetError(error, platform::FileErrorFromSysError(platform::kErrorAccessDenied));
        return false;
    }
    return m_file.Open(path, flags, error);
}

bool CSafeSaveFile::Close(platform::FileError* error) {
    if (!m_file.IsOpen()) return true;
    const bool writing = platform::WantsWrite(m_file.Flags());
    if (writing && !m_file.Flush(error)) {
        Abort();
        return false;
    }
    // Reads and empties m_sideFile in one step, so SideFileName is empty after either way of
    // closing.
    if (std::exchange(m_sideFile, {}).empty()) {
        if (m_file.Close(error)) return true;
        Abort();
        return false;
    }
    return m_save.Commit(m_file, error);
}

void CSafeSaveFile::Abort() {
    m_file.Abort();
    m_save.Release();
}

std::unique_ptr<CSafeSaveFile> CTVCDocument::GetFile(const std::string& path, unsigned flags,
                                                     platform::FileError* error) {
    auto file = std::make_unique<CSafeSaveFile>();
    if (!file->Open(path, flags, error)) return nullptr;
    return file;
}

}  // namespace records
