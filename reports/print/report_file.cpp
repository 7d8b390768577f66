/*
 * Proposes a name for an exported report and writes it by way of a temporary file. The temporary
 * lies in the target's own folder, because a rename cannot replace a file on another file system.
 * It takes the target's name after the write, flush and close have succeeded.
 */
#include "reports/print/report_file.h"

#include <sys/stat.h>

#include "platform/core/errors.h"
#include "platform/core/file.h"
#include "platform/core/filesystem.h"

namespace reports {
namespace {

constexpr int kTemporaryNameTries = 100;

// Tests single bytes against ASCII ranges, so both bytes of a UTF-8 "ë" are dropped and "Zoë"
// gives "Zo".
bool KeptInName(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == ' ';
}

// A new, hidden file beside path, held open for writing.
int CreateTemporaryBeside(const std::string& path, platform::File& file, std::string& name) {
    const std::string folder = platform::FolderOf(path);
    const std::string base = "." + platform::FileNameOf(path) + ".part";
    platform::FileError error;
    // For report.txt the names tried are .report.txt.part0 to .report.txt.part99. A name already
    // taken leads to the next number; another error ends the search at once.
    for (int i = 0; i < kTemporaryNameTries; ++i) {
        name = platform::JoinPath(folder, base + std::to_string(i));
        if (file.Open(name,
                      platform::kModeWrite | platform::kShareExclusive | platform::kModeCreate |
                          platform::kModeCreateNew,
                      &error))
            return 0;
        if (error.sysCode != platform::kErrorFileExists) return error.sysCode;
    }
    return error.sysCode;
}

}  // namespace

std::string ProposedReportFileName(std::string_view text) {
    std::string name;
    for (char c : text)
        if (KeptInName(c)) name += c;
    return name;
}

int WriteReportFile(const std::string& path, std::string_view bytes) {
    platform::File file;
    std::string temporary;
    if (const int result = CreateTemporaryBeside(path, file, temporary); result != 0) return result;
    // A file that is replaced keeps its permissions; a new one gets the usual ones.
    struct stat existing;
    if (::stat(path.c_str(), &existing) == 0) {
        ::fchmod(file.Handle(), existing.st_mode & 07777);
    } else {
        // The mask can be read only by setting it, so it is put back at once. A mask of 022 gives
        // a new file 0644.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        ::fchmod(file.Handle(), 0666 & ~mask);
    }
    platform::FileError error;
    // The chain stops at the first failure, whose code stays in error.
    const bool written = file.Write(bytes.data(), static_cast<int64_t>(bytes.size()), &error) &&
                         file.Flush(&error) && file.Close(&error) &&
                         platform::RenameFile(temporary, path, &error);
    if (!written) {
        file.Abort();
        platform::RemoveFile(temporary);
        // A failure without a code must not return 0, which means success.
        return error.sysCode != 0 ? error.sysCode : platform::kErrorWriteFault;
    }
    const std::string folder = platform::FolderOf(path);
    // The rename changes the folder, so the folder is synced too.
    platform::SyncDirectory(folder.empty() ? "." : folder);
    return 0;
}

}  // namespace reports
