// Passage libraries made from passage sources: the starter library the program installs on its
// first run. A source is UTF-8 text of a "<NAME>", a "<NOTE>" and a "<LEVEL>" line, then a
// "<CONTENT>" line followed by the passage, one paragraph per line.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "records/passage_doc.h"

namespace records {

struct PassageSource {
    std::string name;  // 8-bit text
    std::string note;
    int level = 0;
    std::string content;  // cleaned: lines ended by CR LF
};

// The passage a source describes; nullopt when a header line is missing or out of order, a
// text has no 8-bit form, or the passage holds nothing to type.
std::optional<PassageSource> ParsePassageSource(std::string_view utf8);

// Installs a library of the kind when its folder does not exist: the folder is made, each
// passage written under a new numbered name, and the index of the folder saved into
// indexFolder (an index left there without its passages is replaced). An existing folder is
// never touched. Returns 0 (also when there was nothing to do) or the first failure's result.
int InstallPassageLibrary(PassageKind kind, const std::vector<PassageSource>& passages,
                          const std::string& folder, const std::string& indexFolder);

}  // namespace records
