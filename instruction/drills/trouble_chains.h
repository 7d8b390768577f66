// The troublesome letter pairs of a skill check: which pairs of the level's list were typed
// short, how they are spoken on the report, and the extra practice built from them.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace drills {

struct TroubleChains {
    std::string chains;                  // two-letter items, run together, in list order
    std::array<int, 3> counts{0, 0, 0};  // how many short, for the first three
};

// The items of pairList (two letters and a space each) that the passage, cut to the typed
// text's length, holds at least twice more often than the typed text, both lower-cased and
// counted left to right without overlap. Only levels 1 up to firstNumberLevel have any.
TroubleChains CountTroublePairs(std::string_view passage, std::string_view typed,
                                std::string_view pairList, int level, int firstNumberLevel);

// A chain as the report speaks it: "eh I, 3 errors,, " for the chain "ai" short 3 times.
std::string SpokenTroubleChain(std::string_view chain, int count);

// The extra practice of trouble chains (two characters each): practiceAmount + 2 repetitions
// per chain of K(x), xy, K(y), xy, K(x), xy, where K is a letter with its finger's home key
// (the other letter's when it is a home key itself), then the end mark "*". Empty when there
// are no chains.
std::string BuildChainTroubleDrill(std::string_view chains, int practiceAmount);

}  // namespace drills
