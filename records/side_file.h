// Side files: a data file is never overwritten in place. A save writes the file's side file,
// which then changes places with the file, so the previous version stays under the side
// file's name and an interrupted save leaves the file as it was.
#pragma once

#include <string>

#include "platform/core/errors.h"
#include "platform/core/file.h"

namespace records {

// The path with the first letter of a three-letter extension replaced: "Z" for "D" or "d"
// (the program's own extensions: DX4 -> ZX4, dxm -> Zxm), "X" for anything else (TXT -> XXT,
// ZX4 -> XX4).
std::string MakeSideFileName(const std::string& path);

// Opens the side file of realPath with flags (create: created or emptied) and gives it the
// real file's permission bits. The caller decides that realPath exists.
bool OpenSideFile(const std::string& realPath, unsigned flags, platform::File* file,
                  platform::FileError* error);

// Makes path hold the side file's contents and the side file the previous contents of path:
// one atomic exchange where the file system has it, else three renames through a temporary
// name (the side-file rule applied to the side-file name), each undone when a later one
// fails. A failed exchange leaves path as it was and reports the write-fault code 29.
bool ExchangeWithSideFile(const std::string& path, const std::string& sideFile,
                          platform::FileError* error);

// Tests only: false makes the exchange take the three-rename route even where the file
// system could exchange atomically. Returns the previous setting.
bool AllowAtomicExchange(bool allow);

}  // namespace records
