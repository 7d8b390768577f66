#include "instruction/drills/balanced_drill.h"

namespace drills {

namespace {

// The symbol whose share of the remaining draws holds r (1-based), skipping one symbol.
int PickByQuota(const std::vector<int>& left, int r, int skip) {
    int sum = 0;
    int picked = -1;
    for (int symbol = 0; symbol < static_cast<int>(left.size()); ++symbol) {
        if (symbol == skip || left[symbol] == 0) continue;
        picked = symbol;
        sum += left[symbol];
        if (sum >= r) break;
    }
    return picked;
}

}  // namespace

std::vector<int> MakeBalancedDrill(int length, int choices, const RandomRange& random) {
    if (length <= 0 || choices <= 0) return {};
    if (choices == 1) return std::vector<int>(static_cast<size_t>(length), 0);
    const int quota = (length - 1) / choices + 1;
    std::vector<int> left(static_cast<size_t>(choices), quota);
    int total = quota * choices;  // never below the positions still to fill
    std::vector<int> drill;
    drill.reserve(static_cast<size_t>(length));
    int last = -1;
    for (int i = 0; i < length; ++i) {
        int symbol = PickByQuota(left, random(1, total), -1);
        if (symbol == last) {
            const int others = total - left[static_cast<size_t>(last)];
            if (i == length - 1 || others == 0) {
                // A forced symbol takes no draw from the quotas.
                last = last == 0 ? 1 : 0;
                drill.push_back(last);
                continue;
            }
            // Drawing again until another symbol comes up is the same as drawing among the
            // others by their remaining quotas.
            symbol = PickByQuota(left, random(1, others), last);
        }
        drill.push_back(symbol);
        --left[static_cast<size_t>(symbol)];
        --total;
        last = symbol;
    }
    return drill;
}

}  // namespace drills
