// The key analysis of a passage: which characters use keys taught up to a level, which keys
// the level itself introduces and which are not taught yet, with the passage's paragraph
// lengths, keystroke and word counts. Plain text work; the passage editor paints the result.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace management {

// The colour of one character of an analysis text.
enum AnalysisColour : uint8_t {
    kAnalysisPlain = 1,      // a taught key, a line break or the analysis's own text
    kAnalysisNotTaught = 2,  // no level up to the chosen one teaches it
    kAnalysisLevelKey = 3,   // a key introduced by the chosen level
};

struct PassageAnalysis {
    std::string text;              // 8-bit, lines ended by CR LF
    std::vector<uint8_t> colours;  // one AnalysisColour per character of text
};

// The keys of each level (capitals for letters), the last entry standing for all keys.
using LevelKeyList = std::vector<std::string>;

// The keys taught up to and including level: a blank, the keys of levels 0 to level (at most
// the last graded level), then the small forms of the capitals among them.
std::string TaughtKeys(const LevelKeyList& levelKeys, int level);

// The colour of every character of text at the level; all plain at the all-keys level.
std::vector<uint8_t> MarkKeys(std::string_view text, const LevelKeyList& levelKeys, int level);

// The analysis of a double-spaced passage text (paragraphs followed by CR LF, all but the last
// by two) at the level. keysPerWord below 1 counts as 5. typingTest adds the closing note of
// the typing tests.
PassageAnalysis AnalysePassage(std::string_view doubleSpaced, const LevelKeyList& levelKeys,
                               int level, int keysPerWord, bool typingTest);

}  // namespace management
