#include "records/numbered_file.h"

#include <climits>

#include "platform/core/file.h"
#include "platform/core/filesystem.h"
#include "records/document_io.h"
#include "records/retry_file.h"

namespace records {

int CreateNumberedFile(const std::string& folder, std::string_view prefix,
                       std::string_view extension, int firstNumber, int maxFailures,
                       const std::string& bytes, std::string& fileName) {
    fileName.clear();
    if (!platform::DirectoryExists(folder)) platform::CreateDirectory(folder);
    int failures = 0;
    for (int number = firstNumber; number < INT_MAX; ++number) {
        const std::string name =
            std::string(prefix) + std::to_string(number) + std::string(extension);
        const std::string path = platform::JoinPath(folder, name);
        if (platform::FileExists(path)) continue;
        // Create-new fails when another process took the name since the check above: that
        // counts as a failure and the next number is tried.
        platform::File created;
        platform::FileError error;
        if (!created.Open(
                path, platform::kModeCreateNew | platform::kModeWrite | platform::kShareExclusive,
                &error)) {
            if (++failures >= maxFailures) return maxFailures;
            continue;
        }
        CRetryFile file(std::move(created));
        if (!file.File().WriteString(bytes, &error) || !file.Close(&error)) {
            file.Abort();
            platform::RemoveFile(path);
            return SaveResultFromFileError(error);
        }
        fileName = name;
        return 0;
    }
    return maxFailures;
}

}  // namespace records
