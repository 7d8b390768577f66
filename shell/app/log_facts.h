// What the log header says about this computer's libraries: one line for each library the
// program runs on, with the version it found at run time.
#pragma once

#include <vector>

#include "records/log_file.h"

namespace shell {

// Qt, espeak-ng and GStreamer, in that order; a library that cannot be found has an empty
// version (its line says it is not present).
std::vector<records::LibraryVersion> LibraryVersions();

}  // namespace shell
