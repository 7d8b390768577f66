/*
 * Works out, by plain arithmetic and without drawing, which lines of two texts side by side fall
 * on which page. The plan functions raise the page sizes to at least 1, so the division in PagesOf
 * has a divisor above zero.
 */
#include "reports/student/page_plans.h"

#include <algorithm>

namespace reports {

int ColumnPagePlan::PagesOf(int lines) const {
    if (lines <= first) return 1;
    // Rounds up: with first 10 and per 20, 31 lines give (21 + 19) / 20 + 1 = 3 pages.
    return (lines - first + per - 1) / per + 1;
}

PageLines ColumnPagePlan::Lines(int lines, int page) const {
    if (page < 0) return {};
    // Computed in long long so that a high page number cannot overflow before it is compared with
    // lines.
    const long long start = page == 0 ? 0 : first + static_cast<long long>(page - 1) * per;
    const int room = page == 0 ? first : per;
    if (start >= lines) return {static_cast<int>(std::min<long long>(start, lines)), 0};
    return {static_cast<int>(start), std::min(room, lines - static_cast<int>(start))};
}

ColumnPagePlan PlanSkillCheckColumns(int first, int per, int passageLines, int typedLines) {
    // A page without room for a line still shows one, so the plan always moves on.
    ColumnPagePlan plan{std::max(first, 1), std::max(per, 1), 1};
    plan.pages = plan.PagesOf(std::max({passageLines, typedLines, 0}));
    return plan;
}

ColumnPagePlan PlanTypingTestColumns(int per, int passageLines, int typedLines) {
    const int room = std::max(per, 1);
    return PlanSkillCheckColumns(room, room, passageLines, typedLines);
}

}  // namespace reports
