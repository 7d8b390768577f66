// New data files under the first free number of their name pattern ("class100.dxm",
// "skill101.dsc"): created exclusively, so two programs creating at once never share a
// number and an existing file is never overwritten.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace records {

// Creates the first free prefix + N + extension in folder (N from firstNumber on; the folder
// is made, one level, when missing) as a new file and writes bytes into it. 0 with the name
// in fileName; when the write fails the new file is removed and the result is 112 or the
// system code (-1 without one); maxFailures failed creations give maxFailures. fileName is
// empty unless the result is 0.
int CreateNumberedFile(const std::string& folder, std::string_view prefix,
                       std::string_view extension, int firstNumber, int maxFailures,
                       const std::string& bytes, std::string& fileName);

// What a caller may add to a creation: names to pass over besides those of existing files
// (a class number whose folder is there already), where to add the number of failed
// creations (for a caller that limits them across several creations), and a rule of its own
// on failed creations in place of maxFailures: asked after each one with the failures so
// far, false gives up with kNumberedFileGivenUp.
inline constexpr int kNumberedFileGivenUp = -2;
struct NumberedFileOptions {
    std::function<bool(const std::string& name)> skip;
    int* failures = nullptr;
    std::function<bool(int failures)> keepTrying;
};
int CreateNumberedFile(const std::string& folder, std::string_view prefix,
                       std::string_view extension, int firstNumber, int maxFailures,
                       const std::string& bytes, std::string& fileName,
                       const NumberedFileOptions& options);

}  // namespace records
