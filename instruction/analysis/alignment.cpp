/*
 * Cuts both texts at their first zero unit, has the shared search write an edit string, and turns
 * such strings into error counts and a percentage. The steps are joined only by LineRecord: the
 * caller stores the edit string there, CountLineErrors reads it, and SumLineCounts adds up counts
 * that must already be filled in. Nothing is kept between calls.
 */
#include "instruction/analysis/alignment.h"

#include "instruction/analysis/edit_script_search.h"

namespace analysis {
namespace {

constexpr int kDefaultKeystrokesPerWord = 5;

// A zero unit ends a sequence, as in the texts the callers hand over.
template <typename Unit>
std::basic_string_view<Unit> UpToTerminator(std::basic_string_view<Unit> text) {
    // Without a zero unit, find gives npos and the whole text stays. The result is a view into the
    // caller's text, not a copy.
    return text.substr(0, text.find(Unit{0}));
}

// Whole per cent, rounded down: 2 correct and 1 error give 200 / 3 = 66. The zero test prevents a
// division by zero.
int Accuracy(int correct, int errors) {
    return correct + errors == 0 ? 0 : correct * 100 / (correct + errors);
}

}  // namespace

int AlignTypedLine(std::string_view target, std::string_view typed, std::string& editOut,
                   int maxErrors, int maxConsecutive) {
    return detail::FindEditScript(UpToTerminator(target), UpToTerminator(typed), maxErrors,
                                  maxConsecutive, editOut)
               ? 1
               : 0;
}

int AlignSequences(std::u16string_view target, std::u16string_view typed, std::string& editOut,
                   int maxErrors, int maxConsecutive) {
    return detail::FindEditScript(UpToTerminator(target), UpToTerminator(typed), maxErrors,
                                  maxConsecutive, editOut)
               ? 0
               : 1;
}

void CountLineErrors(int index, std::span<LineRecord> records, int keystrokesPerWord) {
    if (index < 0 || std::size_t(index) >= records.size()) {
        return;
    }
    const int k = keystrokesPerWord >= 1 ? keystrokesPerWord : kDefaultKeystrokesPerWord;
    LineRecord& line = records[std::size_t(index)];
    // Counting starts from zero and replaces the old counts at the end, so a repeated call does
    // not add up.
    LineCounts counts;
    int position = 0;
    bool errorInWord = false;
    for (std::size_t i = 0; i < line.edit.size(); ++i) {
        switch (line.edit[i]) {
            case '-':
                ++counts.matches;
                ++position;
                break;
            case 'R':
                ++counts.replaced;
                ++position;
                errorInWord = true;
                break;
            case 'I':
                ++counts.inserted;
                errorInWord = true;
                break;
            case 'D':
                ++counts.omitted;
                ++position;
                errorInWord = true;
                break;
            default:
                break;
        }
        // An error word closes at every k-th target position and at the end of the line;
        // an insertion standing on a boundary is counted at once.
        if (position > 0 && (position % k == 0 || i + 1 == line.edit.size())) {
            counts.errorWords += errorInWord ? 1 : 0;
            errorInWord = false;
        }
    }
    counts.errors = counts.replaced + counts.inserted + counts.omitted;
    counts.accuracy = Accuracy(counts.matches, counts.errors);
    line.counts = counts;
}

void SumLineCounts(LineTotal& total) {
    LineCounts sum;
    for (const LineRecord& line : total.lines) {
        sum.matches += line.counts.matches;
        sum.replaced += line.counts.replaced;
        sum.inserted += line.counts.inserted;
        sum.omitted += line.counts.omitted;
        sum.errors += line.counts.errors;
        sum.errorWords += line.counts.errorWords;
    }
    // Taken from the sums, not averaged: lines with 1 match and with 3 errors give 25, not 50.
    sum.accuracy = Accuracy(sum.matches, sum.errors);
    total.counts = sum;
}

}  // namespace analysis
