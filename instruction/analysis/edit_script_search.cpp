#include "instruction/analysis/edit_script_search.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <vector>

namespace analysis::detail {
namespace {

using Length = std::int64_t;

// Fewest errors still needed to finish a script from target position p and typed position q
// after c errors in a row, for every (p, q, c) a script within the bounds can reach. Positions
// more than the error bound apart cannot be reached (each error moves them at most one apart),
// so only a band around the diagonal is kept.
template <typename Unit>
class FewestErrorsTable {
  public:
    FewestErrorsTable(std::basic_string_view<Unit> target, std::basic_string_view<Unit> typed,
                      int maxErrors, int maxConsecutive)
        : m_target(target), m_typed(typed) {
        const Length n = Length(target.size());
        const Length m = Length(typed.size());
        // No script has more errors than operations.
        m_errorLimit = Length(std::min<std::int64_t>({maxErrors, n + m, kCostCap - 1}));
        const Length runLimit = std::max(0, std::min(maxErrors, maxConsecutive));
        // A run longer than the total is impossible, so a run bound at or above the error
        // bound changes nothing and the run length need not be tracked.
        m_runsBounded = runLimit < m_errorLimit;
        m_runLimit = m_runsBounded ? runLimit : m_errorLimit;
        m_layers = m_runsBounded ? runLimit + 1 : 1;
        m_band = std::min(m_errorLimit, std::max(n, m));
        m_width = 2 * m_band + 1;
        m_none = std::uint16_t(m_errorLimit + 1);
        m_cost.assign(std::size_t((n + 1) * m_width * m_layers), m_none);
        Fill();
    }

    // The script, or an empty one when none lies within the bounds.
    std::string Walk() const {
        std::string path;
        if (Cost(0, 0, 0) > m_errorLimit) {
            return path;
        }
        const Length n = Length(m_target.size());
        const Length m = Length(m_typed.size());
        Length p = 0;
        Length q = 0;
        Length c = 0;
        for (;;) {
            if (p == n) {
                path.append(std::size_t(m - q), 'I');
                return path;
            }
            if (q < m && m_target[p] == m_typed[q]) {
                path.push_back('-');
                ++p;
                ++q;
                c = 0;
                continue;
            }
            if (q == m) {
                path.append(std::size_t(n - p), 'D');
                return path;
            }
            // Take the first operation, in trial order, that still reaches the fewest errors.
            const int wanted = Cost(p, q, c) - 1;
            const Length next = NextRun(c);
            if (Cost(p + 1, q + 1, next) == wanted) {
                path.push_back('R');
                ++p;
                ++q;
            } else if (Cost(p, q + 1, next) == wanted) {
                path.push_back('I');
                ++q;
            } else {
                path.push_back('D');
                ++p;
            }
            c = next;
        }
    }

  private:
    static constexpr std::int64_t kCostCap = std::numeric_limits<std::uint16_t>::max();

    Length NextRun(Length c) const { return m_runsBounded ? c + 1 : 0; }

    std::size_t Index(Length p, Length q, Length c) const {
        return std::size_t((p * m_width + (q - p + m_band)) * m_layers + c);
    }

    int Cost(Length p, Length q, Length c) const {
        if (q < 0 || q > Length(m_typed.size()) || std::abs(q - p) > m_band) {
            return m_none;
        }
        return m_cost[Index(p, q, c)];
    }

    // Cost of ending with `count` forced errors of one kind after c errors in a row.
    std::uint16_t TailCost(Length count, Length c) const {
        if (count > m_errorLimit || (m_runsBounded && c + count > m_runLimit)) {
            return m_none;
        }
        return std::uint16_t(count);
    }

    void Fill() {
        const Length n = Length(m_target.size());
        const Length m = Length(m_typed.size());
        for (Length p = n; p >= 0; --p) {
            const Length qFirst = std::max<Length>(0, p - m_band);
            for (Length q = std::min(m, p + m_band); q >= qFirst; --q) {
                // Errors before this point and after it both have lower bounds; a state
                // whose two bounds already pass the limit lies on no acceptable script.
                if (std::abs(q - p) + std::abs((n - p) - (m - q)) > m_errorLimit) {
                    continue;
                }
                for (Length c = 0; c < m_layers; ++c) {
                    m_cost[Index(p, q, c)] = StateCost(p, q, c);
                }
            }
        }
    }

    std::uint16_t StateCost(Length p, Length q, Length c) const {
        const Length n = Length(m_target.size());
        const Length m = Length(m_typed.size());
        if (p == n) {
            return TailCost(m - q, c);
        }
        if (q < m && m_target[p] == m_typed[q]) {
            return std::uint16_t(Cost(p + 1, q + 1, 0));
        }
        if (q == m) {
            return TailCost(n - p, c);
        }
        if (m_runsBounded && c + 1 > m_runLimit) {
            return m_none;
        }
        const Length next = NextRun(c);
        const int best =
            std::min({Cost(p + 1, q + 1, next), Cost(p, q + 1, next), Cost(p + 1, q, next)});
        return std::uint16_t(std::min(best + 1, int(m_none)));
    }

    std::basic_string_view<Unit> m_target;
    std::basic_string_view<Unit> m_typed;
    Length m_errorLimit = 0;
    Length m_runLimit = 0;
    bool m_runsBounded = false;
    Length m_layers = 1;
    Length m_band = 0;
    Length m_width = 1;
    std::uint16_t m_none = 1;
    std::vector<std::uint16_t> m_cost;
};

template <typename Unit>
bool FindByTable(std::basic_string_view<Unit> target, std::basic_string_view<Unit> typed,
                 int maxErrors, int maxConsecutive, std::string& path) {
    path.clear();
    const Length lengthGap = std::abs(Length(target.size()) - Length(typed.size()));
    if (maxErrors < 0 || lengthGap > maxErrors || (target.empty() && typed.empty())) {
        return false;
    }
    path = FewestErrorsTable<Unit>(target, typed, maxErrors, maxConsecutive).Walk();
    return !path.empty();
}

// The depth-first search: greedy at matches; at a mismatch it tries "R", then "I", then "D".
// A path is abandoned when its errors reach the error bound or its errors in a row reach the
// run bound; every finished path lowers the error bound to its own count.
template <typename Unit>
class DepthFirstSearch {
  public:
    DepthFirstSearch(std::basic_string_view<Unit> target, std::basic_string_view<Unit> typed,
                     int maxErrors, int maxConsecutive)
        : m_target(target),
          m_typed(typed),
          m_errorBound(std::int64_t{maxErrors} + 1),
          m_runBound(std::int64_t{std::min(maxErrors, maxConsecutive)} + 1),
          m_work(target.size() + typed.size(), '\0') {}

    std::string Run() {
        Step(0, 0, 0, 0, 0);
        return m_best;
    }

  private:
    // Counts one error; false when the path must be abandoned.
    bool CountError(std::int64_t& e, std::int64_t& c) const {
        return ++e < m_errorBound && ++c < m_runBound;
    }

    void Step(std::size_t p, std::size_t q, std::size_t w, std::int64_t e, std::int64_t c) {
        const std::size_t n = m_target.size();
        const std::size_t m = m_typed.size();
        for (;;) {
            if (p == n) {
                for (; q < m; ++q) {
                    m_work[w++] = 'I';
                    if (!CountError(e, c)) {
                        return;
                    }
                }
                Finish(w, e);
                return;
            }
            if (q < m && m_target[p] == m_typed[q]) {
                m_work[w++] = '-';
                ++p;
                ++q;
                c = 0;
                continue;
            }
            if (q == m) {
                for (; p < n; ++p) {
                    m_work[w++] = 'D';
                    if (!CountError(e, c)) {
                        return;
                    }
                }
                Finish(w, e);
                return;
            }
            if (!CountError(e, c)) {
                return;
            }
            m_work[w] = 'R';
            Step(p + 1, q + 1, w + 1, e, c);
            m_work[w] = 'I';
            Step(p, q + 1, w + 1, e, c);
            m_work[w] = 'D';
            ++p;
            ++w;
        }
    }

    void Finish(std::size_t w, std::int64_t e) {
        m_errorBound = e;
        m_runBound = std::min(m_runBound, e);
        m_best.assign(m_work, 0, w);
    }

    std::basic_string_view<Unit> m_target;
    std::basic_string_view<Unit> m_typed;
    std::int64_t m_errorBound;
    std::int64_t m_runBound;
    std::string m_work;
    std::string m_best;
};

template <typename Unit>
bool FindByDepthFirst(std::basic_string_view<Unit> target, std::basic_string_view<Unit> typed,
                      int maxErrors, int maxConsecutive, std::string& path) {
    path.clear();
    const Length lengthGap = std::abs(Length(target.size()) - Length(typed.size()));
    if (lengthGap > maxErrors) {
        return false;
    }
    path = DepthFirstSearch<Unit>(target, typed, maxErrors, maxConsecutive).Run();
    return !path.empty();
}

}  // namespace

bool FindEditScript(std::string_view target, std::string_view typed, int maxErrors,
                    int maxConsecutive, std::string& path) {
    return FindByTable(target, typed, maxErrors, maxConsecutive, path);
}

bool FindEditScript(std::u16string_view target, std::u16string_view typed, int maxErrors,
                    int maxConsecutive, std::string& path) {
    return FindByTable(target, typed, maxErrors, maxConsecutive, path);
}

bool FindEditScriptByDepthFirst(std::string_view target, std::string_view typed, int maxErrors,
                                int maxConsecutive, std::string& path) {
    return FindByDepthFirst(target, typed, maxErrors, maxConsecutive, path);
}

bool FindEditScriptByDepthFirst(std::u16string_view target, std::u16string_view typed,
                                int maxErrors, int maxConsecutive, std::string& path) {
    return FindByDepthFirst(target, typed, maxErrors, maxConsecutive, path);
}

}  // namespace analysis::detail
