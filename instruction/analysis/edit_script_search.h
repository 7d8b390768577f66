// The bounded edit-script search behind the alignment functions, for 8-bit characters and
// 16-bit units. Both searches return the first edit script, in the order "R" before "I" before
// "D" at every mismatch, among those with the fewest errors: matches are always taken, a script
// may hold at most maxErrors errors and at most min(maxErrors, maxConsecutive) in a row.
#pragma once

#include <string>
#include <string_view>

namespace analysis::detail {

// The search the alignment functions use: a table of the fewest errors still needed from every
// position pair and run of errors, then one walk that takes the first operation that keeps the
// fewest. Time and memory grow with length x bound x run bound, not with the number of
// mismatches. Writes the script to path and returns true when one exists and is not empty.
bool FindEditScript(std::string_view target, std::string_view typed, int maxErrors,
                    int maxConsecutive, std::string& path);
bool FindEditScript(std::u16string_view target, std::u16string_view typed, int maxErrors,
                    int maxConsecutive, std::string& path);

// The depth-first search the result is defined by: it branches at every mismatch and keeps a
// path only when it has fewer errors than every path before it. Its time is exponential in the
// number of mismatches; tests and benchmarks hold the fast search against it.
bool FindEditScriptByDepthFirst(std::string_view target, std::string_view typed, int maxErrors,
                                int maxConsecutive, std::string& path);
bool FindEditScriptByDepthFirst(std::u16string_view target, std::u16string_view typed,
                                int maxErrors, int maxConsecutive, std::string& path);

}  // namespace analysis::detail
