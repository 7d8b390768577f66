/*
 * Holds the fast edit script search against a plain depth-first search that serves as the
 * reference. Worked examples first pin the reference to known scripts; random texts and texts with
 * typing slips then go through both searches under varied bounds. The two must agree on whether a
 * script exists and on the script itself, so the choice between equally good alignments is tested
 * too. Fixed seeds make a failing case come back on the next run.
 */
#include "instruction/analysis/edit_script_search.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace analysis::detail {
namespace {

// maxErrors bounds the errors of a whole script, maxConsecutive those in one unbroken run. With
// {2, 5} the run bound cannot bite, with {4, 1} it does at two errors side by side.
struct Bounds {
    int maxErrors;
    int maxConsecutive;
};

// The bounds the program uses, and a few that make the run bound or a tiny error bound bite.
const Bounds kBounds[] = {{10, 10}, {13, 13}, {16, 13}, {13, 10}, {6, 2}, {4, 1}, {2, 5}, {0, 0}};

// A text and a typed version of it with a few typing slips: letters swapped, doubled,
// dropped or struck wrong.
std::string WithSlips(std::string text, int slips, std::mt19937& random) {
    // The text can shrink to nothing by erasures; the loop stops then, since a remainder by size
    // zero is undefined.
    for (int i = 0; i < slips && !text.empty(); ++i) {
        const std::size_t at = random() % text.size();
        switch (random() % 4) {
            case 0:
                if (at + 1 < text.size()) {
                    std::swap(text[at], text[at + 1]);
                }
                break;
            case 1:
                text.insert(at, 1, text[at]);
                break;
            case 2:
                text.erase(at, 1);
                break;
            default:
                // The letter struck may equal the one already there, and a swap at the last letter
                // does nothing, so slips is an upper limit.
                text[at] = char('a' + random() % 6);
                break;
        }
    }
    return text;
}

// A small alphabet repeats letters often, which gives many competing alignments. alphabet must be
// at least 1.
std::string RandomText(std::size_t length, int alphabet, std::mt19937& random) {
    std::string text(length, ' ');
    for (char& ch : text) {
        ch = char('a' + random() % alphabet);
    }
    return text;
}

// An ASSERT leaves just this helper, so the caller's loop goes on with its next texts after a
// failure.
void ExpectSameScript(const std::string& target, const std::string& typed, const Bounds& b) {
    std::string fast = "stale";
    std::string plain = "stale";
    const bool fastFound = FindEditScript(target, typed, b.maxErrors, b.maxConsecutive, fast);
    const bool plainFound =
        FindEditScriptByDepthFirst(target, typed, b.maxErrors, b.maxConsecutive, plain);
    ASSERT_EQ(fastFound, plainFound)
        << target << " / " << typed << " " << b.maxErrors << "," << b.maxConsecutive;
    ASSERT_EQ(fast, plain) << target << " / " << typed << " " << b.maxErrors << ","
                           << b.maxConsecutive;

    // The same texts as 16-bit units must give the same answer as the 8-bit ones.
    const std::u16string wideTarget(target.begin(), target.end());
    const std::u16string wideTyped(typed.begin(), typed.end());
    ASSERT_EQ(FindEditScript(wideTarget, wideTyped, b.maxErrors, b.maxConsecutive, fast),
              plainFound);
    ASSERT_EQ(fast, plain) << "16-bit " << target << " / " << typed;
}

TEST(EditScriptSearch, DepthFirstSearchGivesTheWorkedExamples) {
    const struct {
        const char* target;
        const char* typed;
        const char* edit;
    } kExamples[] = {{"abc", "abd", "--R"},
                     {"hello", "helo", "---D-"},
                     {"hello", "hhello", "-I----"},
                     {"the cat", "teh cat", "-RR----"},
                     {"ab", "ba", "RR"},
                     {"abc", "ac", "-D-"},
                     {"abcdef", "xyz", "RRRDDD"}};
    for (const auto& e : kExamples) {
        std::string edit;
        EXPECT_TRUE(FindEditScriptByDepthFirst(e.target, e.typed, 10, 10, edit));
        EXPECT_EQ(edit, e.edit);
    }
}

TEST(EditScriptSearch, FastSearchMatchesDepthFirstOnRandomTexts) {
    std::mt19937 random(20240611);
    for (int i = 0; i < 4000; ++i) {
        // The two texts are drawn independently, with 0 to 10 letters each, so empty and unrelated
        // texts occur.
        const std::string target = RandomText(random() % 11, 2 + int(random() % 3), random);
        const std::string typed = RandomText(random() % 11, 2 + int(random() % 3), random);
        ExpectSameScript(target, typed, kBounds[random() % std::size(kBounds)]);
    }
}

TEST(EditScriptSearch, FastSearchMatchesDepthFirstOnTypingSlips) {
    std::mt19937 random(7);
    for (int i = 0; i < 4000; ++i) {
        const std::string target = RandomText(random() % 60, 3 + int(random() % 4), random);
        // At most eight slips keep the two texts close, which makes longer ones of up to 59
        // letters affordable for the depth-first search.
        const std::string typed = WithSlips(target, int(random() % 9), random);
        ExpectSameScript(target, typed, kBounds[random() % std::size(kBounds)]);
    }
}

}  // namespace
}  // namespace analysis::detail
