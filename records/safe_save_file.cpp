#include "records/safe_save_file.h"

#include <utility>

#include "platform/core/filesystem.h"
#include "records/side_file.h"

namespace records {

CSafeSaveFile::~CSafeSaveFile() { m_file.Abort(); }

bool CSafeSaveFile::Open(const std::string& path, unsigned flags, platform::FileError* error) {
    m_path = path;
    m_sideFile.clear();
    if ((flags & platform::kModeCreate) != 0 && platform::FileExists(path) &&
        OpenSideFile(path, flags, &m_file, nullptr)) {
        m_sideFile = MakeSideFileName(path);
        return true;
    }
    return m_file.Open(path, flags, error);
}

bool CSafeSaveFile::Close(platform::FileError* error) {
    if (!m_file.IsOpen()) return true;
    const bool writing = platform::WantsWrite(m_file.Flags());
    if ((writing && !m_file.Flush(error)) || !m_file.Close(error)) {
        Abort();
        return false;
    }
    const std::string side = std::exchange(m_sideFile, {});
    return side.empty() || ExchangeWithSideFile(m_path, side, error);
}

void CSafeSaveFile::Abort() { m_file.Abort(); }

std::unique_ptr<CSafeSaveFile> CTVCDocument::GetFile(const std::string& path, unsigned flags,
                                                     platform::FileError* error) {
    auto file = std::make_unique<CSafeSaveFile>();
    if (!file->Open(path, flags, error)) return nullptr;
    return file;
}

}  // namespace records
