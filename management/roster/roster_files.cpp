#include "management/roster/roster_files.h"

#include "management/student/record_files.h"
#include "platform/core/filesystem.h"
#include "records/side_file.h"

namespace management {

namespace {

// A rename that lost its target name to another program is tried again this often under
// fresh names before the move counts as failed.
constexpr int kMoveAttempts = 100;

std::function<void(const std::string&)>& MoveRaceHook() {
    static std::function<void(const std::string&)> hook;
    return hook;
}

bool NameTaken(const std::string& path) {
    return platform::GetFileStatus(platform::ResolveCaseInsensitive(path)).has_value();
}

// The side file and the side file's side file of a record path.
std::string SideOf(const std::string& path) { return records::MakeSideFileName(path); }
std::string SecondSideOf(const std::string& path) { return SideOf(SideOf(path)); }

}  // namespace

std::string FindFreeRecordName(const std::string& folder) {
    for (int number = kFirstRecordNumber;; ++number) {
        const std::string name = RecordFileName(number);
        const std::string path = platform::JoinPath(folder, name);
        if (!NameTaken(path) && !NameTaken(SideOf(path)) && !NameTaken(SecondSideOf(path))) {
            return name;
        }
    }
}

bool MoveRecordFile(const std::string& fromPath, const std::string& folder, std::string* newName,
                    platform::FileError* error) {
    for (int attempt = 0; attempt < kMoveAttempts; ++attempt) {
        platform::FileError failure;
        const std::string name = FindFreeRecordName(folder);
        const std::string toPath = platform::JoinPath(folder, name);
        if (MoveRaceHook()) MoveRaceHook()(toPath);
        if (!platform::RenameNoReplace(fromPath, toPath, &failure)) {
            if (failure.sysCode == platform::kErrorFileExists) continue;
            if (error) *error = failure;
            return false;
        }
        // The side names were free when the name was chosen; one taken since stays where it
        // is rather than replace another program's file.
        platform::RenameNoReplace(SideOf(fromPath), SideOf(toPath));
        platform::RenameNoReplace(SecondSideOf(fromPath), SecondSideOf(toPath));
        platform::SyncDirectory(folder);
        platform::SyncDirectory(platform::FolderOf(fromPath));
        *newName = name;
        return true;
    }
    if (error) *error = platform::FileErrorFromSysError(platform::kErrorFileExists);
    return false;
}

void SetMoveRaceHookForTesting(std::function<void(const std::string& targetPath)> hook) {
    MoveRaceHook() = std::move(hook);
}

void RemoveSideFiles(const std::string& path) {
    platform::RemoveFile(SideOf(path));
    platform::RemoveFile(SecondSideOf(path));
}

bool DeleteRecordFiles(const std::string& path, SideFiles sides) {
    const bool removed = platform::RemoveFile(path);
    if (removed || sides == SideFiles::kAlways) RemoveSideFiles(path);
    return removed;
}

}  // namespace management
