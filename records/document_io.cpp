/*
 * Moves whole files between disk and an in-memory archive that the caller's serialize function
 * reads or fills. A load reads every byte before serialize runs, so a failed read never reaches
 * it; a save runs serialize to its end before the first byte is written.
 */
#include "records/document_io.h"

#include "records/retry_file.h"

namespace records {

int SaveResultFromFileError(const platform::FileError& error) {
    using platform::FileCause;
    // The cause is tested before the system code, so kDiskFull gives kErrorDiskFull whatever
    // sysCode holds.
    if (error.cause == FileCause::kEndOfFile) return platform::kErrorHandleEof;
    if (error.cause == FileCause::kDiskFull) return platform::kErrorDiskFull;
    if (error.sysCode != 0) return error.sysCode;
    return -1;
}

LoadOutcome LoadTaggedFile(const std::string& path, const SerializeFunction& serialize) {
    CRetryFile file;
    platform::FileError error;
    if (!file.OpenWithRetry(path, kLoadFlags, &error, true)) {
        return {SaveResultFromFileError(error), false};
    }
    std::string bytes;
    if (!file.File().ReadAll(&bytes, &error)) {
        file.Abort();
        return {SaveResultFromFileError(error), true};
    }
    file.Close();
    Archive archive = Archive::ForLoading(std::move(bytes));
    serialize(archive);
    return {archive.Status(), true};
}

int SaveTaggedFile(const std::string& path, unsigned flags, const SerializeFunction& serialize,
                   const std::function<void()>& onOpened) {
    CRetryFile file;
    platform::FileError error;
    if (!file.OpenWithRetry(path, flags, &error, true)) return SaveResultFromFileError(error);
    if (onOpened) onOpened();
    Archive archive = Archive::ForStoring();
    serialize(archive);
    if (!file.File().WriteString(archive.Bytes(), &error)) {
        file.Abort();
        return SaveResultFromFileError(error);
    }
    // Close can still fail after a good write, so 0 is returned only once it has succeeded.
    if (!file.Close(&error)) return SaveResultFromFileError(error);
    return 0;
}

}  // namespace records
