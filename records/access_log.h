// The access log of the file layer: one line per file event in the shared log file.
#pragma once

#include <string>

#include "records/log_file.h"

namespace records {

// Appends time, kind ("log" for flags -1, "write" when the flags ask for writing, else
// "read"), path, code and message, while the management data's error logging is on.
void WriteAccessLog(const std::string& path, int flags, int code, const std::string& message);

}  // namespace records
