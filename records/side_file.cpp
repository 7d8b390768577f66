#include "records/side_file.h"

#include <sys/stat.h>

#include "platform/core/filesystem.h"

namespace records {

namespace {

bool g_allowAtomicExchange = true;

bool Fail29(platform::FileError* error) {
    if (error)
        *error = {platform::CauseFromSysError(platform::kErrorWriteFault),
                  platform::kErrorWriteFault};
    return false;
}

}  // namespace

std::string MakeSideFileName(const std::string& path) {
    std::string side = path;
    if (side.size() < 3) return side;
    char& letter = side[side.size() - 3];
    letter = (letter == 'D' || letter == 'd') ? 'Z' : 'X';
    return side;
}

bool OpenSideFile(const std::string& realPath, unsigned flags, platform::File* file,
                  platform::FileError* error) {
    struct stat real {};
    const bool haveStatus = ::stat(realPath.c_str(), &real) == 0;
    const std::string side = MakeSideFileName(realPath);
    if (!file->Open(side, flags, error)) return false;
    // The side file becomes the file: it takes the file's access rules. Linux keeps no
    // settable creation time, so that part of the file's status has no equivalent here.
    if (haveStatus) ::fchmod(file->Handle(), real.st_mode & 07777);
    return true;
}

bool AllowAtomicExchange(bool allow) {
    const bool previous = g_allowAtomicExchange;
    g_allowAtomicExchange = allow;
    return previous;
}

bool ExchangeWithSideFile(const std::string& path, const std::string& sideFile,
                          platform::FileError* error) {
    const std::string folder = platform::FolderOf(path);
    if (g_allowAtomicExchange) {
        bool supported = true;
        if (platform::ExchangeFiles(path, sideFile, &supported)) {
            platform::SyncDirectory(folder);
            return true;
        }
        if (supported) return Fail29(error);
    }
    const std::string temporary = MakeSideFileName(sideFile);
    if (!platform::RenameFile(path, temporary)) return Fail29(error);
    if (!platform::RenameFile(sideFile, path)) {
        platform::RenameFile(temporary, path);
        return Fail29(error);
    }
    if (!platform::RenameFile(temporary, sideFile)) {
        platform::RenameFile(path, sideFile);
        platform::RenameFile(temporary, path);
        return Fail29(error);
    }
    platform::SyncDirectory(folder);
    return true;
}

}  // namespace records
