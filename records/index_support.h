// What the class list and the roster share: the services they need from the layers above (who
// is looking, the default folders, how a class file that cannot be read is reported), the
// folder scan, the sorted insertion and the file name shown beside a name. The shell installs
// the real services at start-up; without them nobody is a manager, an empty folder argument
// names no folder and nothing is reported.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace records {

// Directory kinds of the default folders: the management folder and the current class folder.
inline constexpr int kDirManagementFolder = 2;
inline constexpr int kDirCurrentClassFolder = 8;

// The user roles that see file names beside names when SHOWFILENAMES is on.
inline constexpr int kRoleGeneralManager = 2;
inline constexpr int kRoleClassManager = 3;

// The name listed for a file that exists but cannot be used.
inline constexpr std::string_view kUnusableFileName = " Unusable file";

struct IndexServices {
    std::function<int()> userRole;
    // The folder of a directory kind, ending in "/".
    std::function<std::string(int kind)> directoryPath;
    // Tells the user that the file at path could not be loaded (result: its save result).
    std::function<void(const std::string& path, int result)> reportLoadFailure;
};
void SetIndexServices(IndexServices services);
const IndexServices& CurrentIndexServices();

// folder, or the folder of kind when folder is empty.
std::string IndexFolder(const std::string& folder, int kind);

// The names of the files in folder that match pattern (letter case ignored), in byte order;
// hidden files and folders are left out.
std::vector<std::string> ScanIndexFolder(const std::string& folder, const std::string& pattern);

// A byte comparison with A to Z folded to lower case: < 0, 0 or > 0.
int CompareIgnoringCase(std::string_view a, std::string_view b);

// Where an entry with sort name key goes: before the first entry whose sort name is not less
// than key, so an entry equal to an existing one goes before it.
template <typename Entry, typename SortName>
size_t SortedPosition(const std::vector<Entry>& entries, std::string_view key, SortName sortName) {
    size_t position = 0;
    while (position < entries.size() && CompareIgnoringCase(sortName(entries[position]), key) < 0) {
        ++position;
    }
    return position;
}

// True when lists show file names beside names: SHOWFILENAMES is on and the user is the
// general manager or a class manager.
bool ShowsFileNames();

// name + "  [" + fileName + "]".
std::string WithFileName(const std::string& name, const std::string& fileName);

}  // namespace records
