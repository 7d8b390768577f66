// The text file of a report export: the name proposed for it, and writing it so that it
// replaces the chosen file only once it is complete.
#pragma once

#include <string>
#include <string_view>

namespace reports {

// The letters, digits, "-" and blanks of the text, in their order ("A/B & C" gives "AB  C").
std::string ProposedReportFileName(std::string_view text);

// Writes the bytes into a new file beside path, flushes it, and then puts it in path's place
// (a file already there keeps its permissions). On a failure nothing is left but what was
// there before. Returns 0, kErrorDiskFull (112) or another system code.
int WriteReportFile(const std::string& path, std::string_view bytes);

}  // namespace reports
