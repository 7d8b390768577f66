// The record files of a roster: reserving a new record under the first free number, finding a
// free number for a record that moves in, moving a record between the class folder and
// General without ever replacing a file, and deleting a record with its side files.
#pragma once

#include <functional>
#include <string>

#include "management/student/record_files.h"
#include "platform/core/errors.h"

namespace management {

// The first "FILE" + N + ".DX4" (N from 1000 on) of which no file or folder exists in folder,
// in any letter case, and whose side files are not there either (a save in progress holds
// them).
std::string FindFreeRecordName(const std::string& folder);

// Moves the record at fromPath into folder under its first free record name, without ever
// replacing a file: when another program takes that name meanwhile, the next free one is
// taken. The record's two side files go with it under the new name's side names. true with
// the new name in *newName.
bool MoveRecordFile(const std::string& fromPath, const std::string& folder, std::string* newName,
                    platform::FileError* error = nullptr);

// Tests stand in for another program here: the hook runs after a move has chosen its target
// path and before the rename. An empty function removes it.
void SetMoveRaceHookForTesting(std::function<void(const std::string& targetPath)> hook);

// Removes the two possible side files of a path: its side file and that file's own side file
// (missing ones are no error).
void RemoveSideFiles(const std::string& path);

// When a record's side files go with it.
enum class SideFiles {
    kAlways,         // whether or not the record file itself could be deleted
    kWithTheRecord,  // only once the record file is deleted
};

// Deletes the record file and, as sides says, its two side files. false when the record file
// itself could not be deleted.
bool DeleteRecordFiles(const std::string& path, SideFiles sides);

}  // namespace management
