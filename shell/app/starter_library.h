// The starter library of skill checks and typing tests that comes with the program: installed
// into the management folder in use when its CHECKS or TESTS folder is missing, with both
// indexes in the management folder itself.
#pragma once

#include <vector>

#include "records/passage_library.h"

namespace shell {

// The starter passages of the kind, in their sources' order.
std::vector<records::PassageSource> StarterPassages(records::PassageKind kind);

// Installs each library whose folder is missing (an existing one is never touched): 0, or the
// first failure's result.
int InstallStarterLibrary();

}  // namespace shell
