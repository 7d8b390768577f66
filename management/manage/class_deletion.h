// What Delete Class removes from disk: a class file with its side files, and the class
// folder's records and passage indexes, each with its side files (DeleteRecordFiles of
// management/roster/roster_files.h), then the folder itself when nothing else is left in it. Every
// path is absolute: nothing here changes the working directory.
#pragma once

#include <string>

namespace management {

struct ClassDeletion {
    bool classFileRemoved = false;  // false: nothing else was touched
    int failures = 0;               // records and indexes that could not be removed
};

// Removes the class file fileName of managementFolder and its side files; then, when the
// class folder (named after the file) exists, every "*.dx4" record in it that is not hidden
// and SKILLIDX.DXI and TESTIDX.DXI, each with its side files, and the folder when it is left
// empty. A file name that names no class folder (IsUsableClassFileName) removes nothing.
ClassDeletion DeleteClassFiles(const std::string& managementFolder, const std::string& fileName);

}  // namespace management
