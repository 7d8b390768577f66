/*
 * Finds the letter pairs a typist produced too rarely and turns them into report speech and
 * practice text. CountTroublePairs yields two-letter chains run together; a single chain with its
 * count goes to SpokenTroubleChain, and the whole run goes to BuildChainTroubleDrill.
 */
#include "instruction/drills/trouble_chains.h"

#include <algorithm>
#include <vector>

#include "instruction/drills/lesson_vocabulary.h"
#include "instruction/drills/practice_text.h"
#include "platform/core/text_codec.h"

namespace drills {

namespace {

constexpr int kShortByAtLeast = 2;

struct SpokenMark {
    std::string_view mark;
    std::string_view name;
};
// Replaced in this order on upper-cased text. The hyphen must come before the semi-colon, or the
// "-" inside "semi-colon" would itself be replaced. Two spaces stand for a typed space next to the
// separator.
constexpr std::array<SpokenMark, 6> kSpokenMarks{{{"A", "eh"},
                                                  {"  ", " space "},
                                                  {".", "period"},
                                                  {",", "comma"},
                                                  {"-", "hyphen"},
                                                  {";", "semi-colon"}}};

}  // namespace

TroubleChains CountTroublePairs(std::string_view passage, std::string_view typed,
                                std::string_view pairList, int level, int firstNumberLevel) {
    TroubleChains trouble;
    if (level <= 0 || level >= firstNumberLevel) return trouble;
    const std::string lowerPassage =
        platform::ToLowerAscii(passage.substr(0, std::min(passage.size(), typed.size())));
    const std::string lowerTyped = platform::ToLowerAscii(typed);
    size_t kept = 0;
    for (size_t at = 0; at + 1 < pairList.size(); at += 3) {
        const std::string_view item = pairList.substr(at, 2);
        // Negative when the pair was typed more often than the passage asks, which the next test
        // also drops.
        const int shortBy =
            CountOccurrences(lowerPassage, item) - CountOccurrences(lowerTyped, item);
        if (shortBy < kShortByAtLeast) continue;
        trouble.chains += item;
        // Later pairs still join the chains but have no count.
        if (kept < trouble.counts.size()) trouble.counts[kept++] = shortBy;
    }
    return trouble;
}

std::string SpokenTroubleChain(std::string_view chain, int count) {
    std::string spoken;
    for (char c : chain) {
        if (!spoken.empty()) spoken += ' ';
        spoken += platform::ToUpperAscii(c);
    }
    for (const SpokenMark& mark : kSpokenMarks) ReplaceAll(spoken, mark.mark, mark.name);
    return spoken + ", " + std::to_string(count) + (count < 2 ? " error,, " : " errors,, ");
}

std::string BuildChainTroubleDrill(std::string_view chains, int practiceAmount) {
    // Returns before the mark is added, so no chains means no "*" either.
    if (chains.size() < 2) return {};
    std::string drill;
    for (const RemedialPair& p : RemedialPairsOf(chains)) {
        // Even amount 0 gives two repetitions.
        for (int r = 0; r < practiceAmount + 2; ++r) {
            drill += p.first + p.pair + p.second + p.pair + p.first + p.pair;
        }
    }
    return drill + "*";
}

}  // namespace drills
