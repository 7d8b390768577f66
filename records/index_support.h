// What the class list and the roster share: the services they need from the layers above (who
// is looking, the default folders, how a class file that cannot be read is reported), the
// folder scan, the sorted insertion and the file name shown beside a name. The shell installs
// the real services at start-up; without them nobody is a manager, an empty folder argument
// names no folder and nothing is reported.
#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace records {

// Directory kinds of the default folders: the management folder and the current class folder.
inline constexpr int kDirManagementFolder = 2;
inline constexpr int kDirCurrentClassFolder = 8;

// The user roles that see file names beside names when SHOWFILENAMES is on.
inline constexpr int kRoleGeneralManager = 2;
inline constexpr int kRoleClassManager = 3;

// The load result of a file that exists but cannot be used, and the name it is listed under.
inline constexpr int kUnusableResult = -1;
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

// Inserts entry before the first entry whose sort name (member name) is not less than its
// own, so an entry equal to an existing one goes before it.
template <typename Entry>
void InsertSorted(std::vector<Entry>& entries, Entry entry, std::string Entry::*name) {
    auto position = entries.begin();
    while (position != entries.end() && CompareIgnoringCase((*position).*name, entry.*name) < 0) {
        ++position;
    }
    entries.insert(position, std::move(entry));
}

// Member text of entry index in text, or "" for an index outside the list; returns text.
template <typename Entry>
std::string& EntryText(const std::vector<Entry>& entries, int index, std::string Entry::*text,
                       std::string& out) {
    const bool inside = index >= 0 && static_cast<size_t>(index) < entries.size();
    out = inside ? entries[static_cast<size_t>(index)].*text : std::string();
    return out;
}

// The first entry from start on whose member text equals text exactly, or -1.
template <typename Entry>
int FindEntry(const std::vector<Entry>& entries, std::string Entry::*member, std::string_view text,
              int start = 0) {
    for (size_t i = static_cast<size_t>(std::max(start, 0)); i < entries.size(); ++i) {
        if (entries[i].*member == text) return static_cast<int>(i);
    }
    return -1;
}

// True when lists show file names beside names: SHOWFILENAMES is on and the user is the
// general manager or a class manager.
bool ShowsFileNames();

// name + "  [" + fileName + "]".
std::string WithFileName(const std::string& name, const std::string& fileName);

}  // namespace records
