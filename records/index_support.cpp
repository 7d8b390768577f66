/*
 * Holds the one installed set of services and the folder, comparison and display helpers that
 * depend on it or sit beside it. SetIndexServices replaces the whole set, and later calls pick up
 * the new one. Any service may be left empty, so the helpers test each function before calling it.
 */
#include "records/index_support.h"

#include <algorithm>
#include <utility>

#include "platform/core/filesystem.h"
#include "platform/core/text_codec.h"
#include "records/records_globals.h"

namespace records {

namespace {

IndexServices& InstalledServices() {
    static IndexServices services;
    return services;
}

}  // namespace

void SetIndexServices(IndexServices services) { InstalledServices() = std::move(services); }

const IndexServices& CurrentIndexServices() { return InstalledServices(); }

std::string IndexFolder(const std::string& folder, int kind) {
    if (!folder.empty()) return folder;
    const IndexServices& services = CurrentIndexServices();
    // Without a directory service the result is empty, which ScanIndexFolder answers with an empty
    // list.
    return services.directoryPath ? services.directoryPath(kind) : std::string();
}

std::vector<std::string> ScanIndexFolder(const std::string& folder, const std::string& pattern) {
    std::vector<std::string> names;
    // An empty folder names no folder (the scan would otherwise list the current directory).
    if (folder.empty()) return names;
    for (const platform::FoundFile& found : platform::FindFiles(folder, pattern)) {
        if (!found.isHidden && !found.isDirectory) names.push_back(found.name);
    }
    return names;
}

int CompareIgnoringCase(std::string_view a, std::string_view b) {
    const size_t common = std::min(a.size(), b.size());
    for (size_t i = 0; i < common; ++i) {
        // Compared as unsigned, so bytes from 0x80 up sort after ASCII instead of before it.
        const auto x = static_cast<unsigned char>(platform::ToLowerAscii(a[i]));
        const auto y = static_cast<unsigned char>(platform::ToLowerAscii(b[i]));
        if (x != y) return x < y ? -1 : 1;
    }
    if (a.size() == b.size()) return 0;
    // When one text begins the other, the shorter sorts first: "Ann" against "anna" gives -1.
    return a.size() < b.size() ? -1 : 1;
}

bool ShowsFileNames() {
    if (ManagementSettings().m_workstation.showFileNames == 0) return false;
    const IndexServices& services = CurrentIndexServices();
    // Without a role service the role is 0, which matches neither manager role.
    const int role = services.userRole ? services.userRole() : 0;
    return role == kRoleGeneralManager || role == kRoleClassManager;
}

std::string WithFileName(const std::string& name, const std::string& fileName) {
    return name + "  [" + fileName + "]";
}

}  // namespace records
