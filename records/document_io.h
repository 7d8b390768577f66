// The load and save procedures every tagged-line document shares. A load opens the file for
// reading with sharing allowed and hands its bytes to the document's reader; a save collects
// the writer's bytes and writes them through the side file. Both give the save result: 0
// success, 38 unexpected end of the data, 112 disk full, -1 a failure with no system code,
// otherwise the system code of the failed operation.
#pragma once

#include <functional>
#include <string>

#include "platform/core/errors.h"
#include "platform/core/file.h"
#include "records/archive.h"

namespace records {

constexpr unsigned kLoadFlags = platform::kModeRead | platform::kShareDenyNone;
constexpr unsigned kSaveFlags =
    platform::kModeCreate | platform::kShareExclusive | platform::kModeWrite;

// The save result of a failed file operation. A failure that carries neither a cause nor a
// system code is never success: it gives -1.
int SaveResultFromFileError(const platform::FileError& error);

using SerializeFunction = std::function<void(Archive&)>;

// True for the open results of a file that does not exist: file or folder not found.
inline bool IsMissingFileResult(int result) {
    return result == platform::kErrorFileNotFound || result == platform::kErrorPathNotFound;
}

struct LoadOutcome {
    int result = 0;
    bool opened = false;  // false: the open failed and the document was not touched
};

// Opens path (retrying, access logged) and runs serialize over a loading archive.
LoadOutcome LoadTaggedFile(const std::string& path, const SerializeFunction& serialize);

// Opens path for writing with flags (retrying, access logged), calls onOpened once the open
// succeeded, runs serialize over a storing archive and writes the bytes through the side file.
int SaveTaggedFile(const std::string& path, unsigned flags, const SerializeFunction& serialize,
                   const std::function<void()>& onOpened = {});

}  // namespace records
