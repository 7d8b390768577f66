// Alignment of typed text with the text that was to be typed, as an edit string of one
// operation per step: "-" match, "R" replaced, "I" inserted (typed, not in the target),
// "D" omitted (in the target, not typed). Ties between scripts with the same number of errors
// go to the first found when "R" is tried before "I" before "D" at every mismatch, so a
// transposition ("ab" typed "ba") is two replacements.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace analysis {

// Aligns two 8-bit texts (a 0 byte ends either). Returns 1 and writes the edit string when a
// script with at most maxErrors errors, and at most min(maxErrors, maxConsecutive) of them in a
// row, exists; returns 0 with editOut empty when none does. Two empty texts give no alignment.
int AlignTypedLine(std::string_view target, std::string_view typed, std::string& editOut,
                   int maxErrors, int maxConsecutive);

// The same on 16-bit sequences (characters or word codes; a 0 unit ends either), with the
// opposite return convention: 0 when an alignment was written, 1 when none exists.
int AlignSequences(std::u16string_view target, std::u16string_view typed, std::string& editOut,
                   int maxErrors, int maxConsecutive);

struct LineCounts {
    int accuracy = 0;  // per cent
    int matches = 0;
    int replaced = 0;
    int inserted = 0;
    int omitted = 0;
    int errors = 0;
    int errorWords = 0;
};

// One checked line: the model, what was typed, their edit string and its counts.
struct LineRecord {
    std::string target;
    std::string typed;
    std::string edit;
    LineCounts counts;
};

// The lessons' error analysis: the sum over three attempts, followed by the attempts.
struct LineTotal {
    LineCounts counts;
    std::array<LineRecord, 3> lines;
};

// Fills the counts of records[index] from its edit string. An error word is a run of
// keystrokesPerWord target positions holding at least one error (a value below 1 counts as
// 5). An index outside the records changes nothing.
void CountLineErrors(int index, std::span<LineRecord> records, int keystrokesPerWord);

// Sets the total's counts to the sums of its three lines' counts and recomputes its accuracy
// (0 when nothing was counted).
void SumLineCounts(LineTotal& total);

}  // namespace analysis
