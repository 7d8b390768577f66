// The file work of copying and merging management folders: folder scans, copies that never
// replace a file, the replacing copy of the settings files, and new numbered files (records,
// classes, passages) made from the bytes of another file. No user interface: every result is
// a system code (0 success).
#pragma once

#include <string>
#include <vector>

namespace management {

// The names of the files in folder matching pattern (letter case ignored), in byte order,
// without hidden files and folders; none for a missing folder. The working folder is never
// changed.
std::vector<std::string> ScanFolder(const std::string& folder, const std::string& pattern);

// folder + name, spelt as a file of that name in another letter case is spelt on disk when
// there is one (folders copied from systems that ignore case).
std::string PathIn(const std::string& folder, const std::string& name);

// Makes folder (one level) unless it is there; a failure shows later, when a file is made in it.
void MakeFolderIfMissing(const std::string& folder);

// The whole of a file, read through the retrying file access: 0 or the system code.
int ReadWholeFile(const std::string& path, std::string& bytes);

// Copies from to a new file to (never over an existing one) and clears the copy's read-only
// attribute: 0, 80 when to exists, or the system code.
int CopyToNewFile(const std::string& from, const std::string& to);

// Replaces to with a copy of from through to's side file, so the previous version of to
// stays under the side-file name: 0, 112 or the system code.
int CopyReplacing(const std::string& from, const std::string& to);

// A record file of the destination made from a source record: copied under the record's own
// name when that is free, otherwise under the first free "FILE" + n + ".DX4" (n from nextNumber
// on). Its side file comes along when it has one and the copy's side-file name is free.
struct RecordCopy {
    int result = 0;           // 0, or the system code of the failure
    std::string path;         // the new record's path
    bool sideCopied = false;  // the source's side file was copied too
    int failedCreations = 0;  // numbered names that could not be created
};
RecordCopy CopyRecord(const std::string& sourcePath, const std::string& folder, bool keepName,
                      int maxFailures, int& nextNumber);

// A class file made in destination from sourcePath: under its own name when keepName is set
// and neither that name nor its class folder is taken, otherwise from its bytes under the
// first free "class" + N + ".dxm" (N from nextNumber on) whose class folder does not exist
// either. 0 with the name in fileName, or the failure code.
int CopyClassFile(const std::string& sourcePath, const std::string& destination, bool keepName,
                  std::string& fileName, int& nextNumber);

// A passage file made in folder from the bytes of sourcePath under the first free numbered
// name of its kind (prefix "skill" or "test", extension ".dsc" or ".dtt", from nextNumber on).
int CopyPassageFile(const std::string& sourcePath, const std::string& folder,
                    const std::string& prefix, const std::string& extension, int& nextNumber);

// The class folder's name of a class file: the file name less its extension, when the file
// name can name a class folder; empty otherwise.
std::string ClassFolderOfFile(const std::string& fileName);

}  // namespace management
