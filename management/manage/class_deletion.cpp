/*
 * Deletes a class from disk in a fixed order: the class file, its side files, the records and
 * indexes in its folder, and at last the folder. The class file is the gate: when it cannot be
 * removed, nothing else is touched. Later failures on records and indexes are counted and do not
 * stop the rest.
 */
#include "management/manage/class_deletion.h"

#include "management/roster/roster_files.h"
#include "platform/core/filesystem.h"
#include "records/room_doc.h"

namespace management {

namespace {

constexpr const char* kRecordPattern = "*.dx4";
constexpr const char* kClassIndexes[] = {"SKILLIDX.DXI", "TESTIDX.DXI"};

}  // namespace

ClassDeletion DeleteClassFiles(const std::string& managementFolder, const std::string& fileName) {
    ClassDeletion deletion;
    const std::string stem = records::ClassFolderName(fileName);
    // With an empty stem the folder path below could mean the management folder itself, so this
    // test must stay ahead of every removal.
    if (stem.empty()) return deletion;
    const std::string classFile = platform::JoinPath(managementFolder, fileName);
    if (!platform::RemoveFile(classFile)) return deletion;
    deletion.classFileRemoved = true;
    RemoveSideFiles(classFile);

    const std::string folder = platform::JoinPath(managementFolder, stem);
    if (!platform::DirectoryExists(folder)) return deletion;
    for (const platform::FoundFile& found : platform::FindFiles(folder, kRecordPattern)) {
        // A hidden record is passed over without counting as a failure, and its presence keeps the
        // folder from being removed.
        if (found.isDirectory || found.isHidden) continue;
        if (!DeleteRecordFiles(platform::JoinPath(folder, found.name), SideFiles::kAlways))
            ++deletion.failures;
    }
    for (const char* index : kClassIndexes) {
        // The index may be stored in another letter case, so its real name is looked up before the
        // test for existence.
        const std::string path =
            platform::ResolveCaseInsensitive(platform::JoinPath(folder, index));
        if (!platform::FileExists(path)) continue;
        if (!DeleteRecordFiles(path, SideFiles::kAlways)) ++deletion.failures;
    }
    // A folder that still holds other files stays.
    platform::RemoveDirectory(folder);
    return deletion;
}

}  // namespace management
