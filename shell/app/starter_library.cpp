/*
 * Picks embedded passage files by the folder that starts their path, parses them, and hands each
 * kind's set to the records installer, skill checks first and typing tests second. Both installs
 * are given the same index folder.
 */
#include "shell/app/starter_library.h"

#include <string_view>

#include "resources/passages/starter_passages.h"
#include "shell/utility/data_folders.h"

namespace shell {

std::vector<records::PassageSource> StarterPassages(records::PassageKind kind) {
    // A kind other than kSkillCheck falls to "tests/".
    const std::string_view folder =
        kind == records::PassageKind::kSkillCheck ? "checks/" : "tests/";
    std::vector<records::PassageSource> passages;
    for (const resources::EmbeddedPassageFile& file : resources::EmbeddedPassageFiles()) {
        if (!file.path.starts_with(folder)) continue;
        // A file that does not parse is left out without a report, so the result can be shorter
        // than the embedded list.
        if (std::optional<records::PassageSource> passage =
                records::ParsePassageSource(file.Text())) {
            passages.push_back(std::move(*passage));
        }
    }
    return passages;
}

int InstallStarterLibrary() {
    const std::string indexFolder = GetDirectoryPath(kDirManagementData);
    const int checks = records::InstallPassageLibrary(
        records::PassageKind::kSkillCheck, StarterPassages(records::PassageKind::kSkillCheck),
        GetDirectoryPath(kDirChecks), indexFolder);
    const int tests = records::InstallPassageLibrary(
        records::PassageKind::kTypingTest, StarterPassages(records::PassageKind::kTypingTest),
        GetDirectoryPath(kDirTests), indexFolder);
    // Both installs have run by now: results 5 and 7 give 5, and 0 and 7 give 7.
    return checks != 0 ? checks : tests;
}

}  // namespace shell
