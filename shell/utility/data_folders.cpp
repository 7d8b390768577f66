#include "shell/utility/data_folders.h"

#include <optional>
#include <string_view>
#include <vector>

#include "platform/core/filesystem.h"
#include "platform/core/process.h"
#include "platform/core/system_info.h"
#include "platform/core/text_codec.h"
#include "records/room_doc.h"

namespace shell {

namespace {

constexpr char kManagementFolder[] = "DMOXMGMT/";
constexpr char kGeneralClassName[] = "GENERAL";
constexpr char kHelpFolder[] = "DMOXHTM/";
constexpr char kMovieFolder1[] = "DMOXMOV1/";
constexpr char kMovieFolder2[] = "DMOXMOV2/";

// The folder of a kind that is a fixed sub-folder of a base.
struct FixedFolder {
    int kind;
    bool underManagementBase;  // else under the program folder
    const char* folder;
};

constexpr FixedFolder kFixedFolders[] = {
    {kDirProgram, false, ""},
    {kDirProgramAlso, false, ""},
    {kDirManagement, true, "DMOXMGMT/"},
    {kDirManagementData, true, "DMOXMGMT/"},
    {kDirManagementFiles, true, "DMOXMGMT/"},
    {kDirTests, true, "DMOXMGMT/TESTS/"},
    {kDirChecks, true, "DMOXMGMT/CHECKS/"},
    {kDirGeneral, true, "DMOXMGMT/GENERAL/"},
    {kDirResources, true, "DMOXRES/"},
    {kDirLocalManagement, false, "DMOXMGMT/"},
};

std::function<CurrentClassNames()>& ClassLookup() {
    static std::function<CurrentClassNames()> lookup;
    return lookup;
}

std::string WithTrailingSlash(std::string folder) {
    if (folder.empty() || folder.back() != '/') folder += '/';
    return folder;
}

std::string ProgramFolderPath() { return WithTrailingSlash(platform::ProgramFolder()); }

std::string ManagementBase() {
    const std::string& base = ManagementBasePath();
    return base.empty() ? ProgramFolderPath() : WithTrailingSlash(base);
}

// The management folder in a base: "DMOXMGMT", or a folder of that name in another letter
// case when the base holds one (a management folder copied from a system that ignores case is
// used as it is found).
std::string ManagementFolderIn(const std::string& base) {
    const std::string exact = base + kManagementFolder;
    if (platform::DirectoryExists(exact)) return exact;
    const std::string found = platform::ResolveCaseInsensitive(exact);
    return platform::DirectoryExists(found) ? WithTrailingSlash(found) : exact;
}

// The General records' folder for the General records; a class's own folder, named after its
// class file, for a class (a class named "General" included). With no class file, the name
// "GENERAL" stands for the General records; with none at all, or a file name that cannot
// name a class folder, the management folder.
std::string CurrentClassFolder() {
    const std::string management = ManagementFolderIn(ManagementBase());
    if (UserRole() == kRoleGeneralManager) return management;
    const CurrentClassNames names = ClassLookup() ? ClassLookup()() : CurrentClassNames{};
    const std::string general = management + kGeneralClassName + "/";
    if (names.isGeneral) return general;
    if (const std::string stem = records::ClassFolderName(names.fileName); !stem.empty()) {
        return management + stem + "/";
    }
    const bool noClassFile = names.fileName.find_first_not_of(' ') == std::string::npos;
    if (noClassFile && platform::EqualsIgnoreCase(names.name, kGeneralClassName)) return general;
    return management;
}

// The folders searched for the program's own help pages and movies: the program folder, then
// the folder of the executable, which ships them even when the program folder
// ($DRAVIMOX_HOME) holds only data.
std::vector<std::string> ShippedFileBases() {
    std::vector<std::string> bases{ProgramFolderPath()};
    const std::string executable = WithTrailingSlash(platform::ExecutableFolder());
    if (executable != "/" && executable != bases.front()) bases.push_back(executable);
    return bases;
}

// The folder of that name that holds the file, in the first base that has one (letter case
// ignored, as folders copied from other systems may differ in it).
std::optional<std::string> FolderHoldingFile(const std::string& folder,
                                             const std::string& subPath) {
    for (const std::string& base : ShippedFileBases()) {
        const std::string candidate = platform::ResolveCaseInsensitive(base + folder + subPath);
        if (!platform::FileExists(candidate) && !platform::DirectoryExists(candidate)) continue;
        const std::string found = platform::ResolveCaseInsensitive(base + folder);
        return platform::DirectoryExists(found) ? WithTrailingSlash(found) : base + folder;
    }
    return std::nullopt;
}

std::string FolderHolding(int kind, const std::string& subPath) {
    const std::string program = ProgramFolderPath();
    if (kind == kDirHelp)
        return FolderHoldingFile(kHelpFolder, subPath).value_or(program + kHelpFolder);
    if (kind == kDirEssentialMovies) {
        return FolderHoldingFile(kMovieFolder1, subPath).value_or(program + kMovieFolder1);
    }
    // Help movies: the second movie folder, else the first; empty when neither holds the file.
    if (auto found = FolderHoldingFile(kMovieFolder2, subPath)) return *found;
    return FolderHoldingFile(kMovieFolder1, subPath).value_or(std::string());
}

}  // namespace

std::string& ManagementBasePath() {
    static std::string path;
    return path;
}

int& UserRole() {
    static int role = kRoleStartUp;
    return role;
}

void SetCurrentClassLookup(std::function<CurrentClassNames()> lookup) {
    ClassLookup() = std::move(lookup);
}

std::string GetDirectoryPath(int kind, const std::string& subPath) {
    for (const FixedFolder& fixed : kFixedFolders) {
        if (fixed.kind != kind) continue;
        const std::string base = fixed.underManagementBase ? ManagementBase() : ProgramFolderPath();
        const std::string folder = fixed.folder;
        if (folder.starts_with(kManagementFolder)) {
            return ManagementFolderIn(base) +
                   folder.substr(std::string_view(kManagementFolder).size());
        }
        return base + folder;
    }
    switch (kind) {
        case kDirCurrentClass:
            return CurrentClassFolder();
        case kDirHelp:
        case kDirEssentialMovies:
        case kDirHelpMovies:
            return FolderHolding(kind, subPath);
        case kDirTemporary:
            return WithTrailingSlash(platform::TempFolder());
        default:
            return std::string();
    }
}

std::string& GetDirectoryPath(std::string& path, int kind, const std::string& subPath) {
    path.clear();
    path = GetDirectoryPath(kind, subPath);
    return path;
}

}  // namespace shell
