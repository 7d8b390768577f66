#include "records/numbered_file.h"

#include <climits>

#include "platform/core/file.h"
#include "platform/core/filesystem.h"
#include "records/document_io.h"
#include "records/retry_file.h"

namespace records {

namespace {

bool FileExistsIgnoringCase(const std::string& folder, const std::string& name) {
    for (const platform::FoundFile& found : platform::FindFiles(folder, name)) {
        if (!found.isDirectory) return true;
    }
    return false;
}

constexpr unsigned kCreateNewFlags =
    platform::kModeCreateNew | platform::kModeWrite | platform::kShareExclusive;

// The result a creation gives up with after this many failures; 0 to go on.
int GiveUp(int failures, int maxFailures, const NumberedFileOptions& options) {
    if (options.keepTrying) return options.keepTrying(failures) ? 0 : kNumberedFileGivenUp;
    return failures >= maxFailures ? maxFailures : 0;
}

}  // namespace

int CreateNumberedFile(const std::string& folder, std::string_view prefix,
                       std::string_view extension, int firstNumber, int maxFailures,
                       const std::string& bytes, std::string& fileName) {
    return CreateNumberedFile(folder, prefix, extension, firstNumber, maxFailures, bytes, fileName,
                              NumberedFileOptions{});
}

int CreateNumberedFile(const std::string& folder, std::string_view prefix,
                       std::string_view extension, int firstNumber, int maxFailures,
                       const std::string& bytes, std::string& fileName,
                       const NumberedFileOptions& options) {
    fileName.clear();
    if (!platform::DirectoryExists(folder)) platform::CreateDirectory(folder);
    int failures = 0;
    for (int number = firstNumber; number < INT_MAX; ++number) {
        const std::string name =
            std::string(prefix) + std::to_string(number) + std::string(extension);
        // The lists ignore letter case, so CLASS101.DXM takes the number 101 too.
        if (FileExistsIgnoringCase(folder, name)) continue;
        if (options.skip && options.skip(name)) continue;
        // The new file is written under a side name and takes its own name only when
        // complete, and only while no other program has taken that name (80): then the next
        // number is tried, as after any failed creation.
        const std::string path = platform::JoinPath(folder, name);
        CRetryFile file;
        platform::FileError error;
        if (!file.OpenWithRetry(path, kCreateNewFlags, &error, true)) {
            if (error.sysCode == platform::kErrorDiskFull) return platform::kErrorDiskFull;
            if (options.failures) ++*options.failures;
            if (const int given = GiveUp(++failures, maxFailures, options)) return given;
            continue;
        }
        if (!file.File().WriteString(bytes, &error)) {
            file.Abort();
            return SaveResultFromFileError(error);
        }
        if (!file.Close(&error)) {
            if (error.sysCode != platform::kErrorFileExists) return SaveResultFromFileError(error);
            if (options.failures) ++*options.failures;
            if (const int given = GiveUp(++failures, maxFailures, options)) return given;
            continue;
        }
        fileName = name;
        return 0;
    }
    return options.keepTrying ? kNumberedFileGivenUp : maxFailures;
}

}  // namespace records
