/*
 * Table cases and a sweep over many sizes check how two texts, set side by side as columns, are
 * spread over printed pages. A plan is built from the room on the pages and the line counts of
 * both texts, and is then asked, page by page, which lines of a text it shows. The table pins
 * exact starts and counts for chosen layouts. The sweep checks instead that the pages join up
 * without gaps or repeats, even when the room is zero or negative.
 */
#include "reports/student/page_plans.h"

#include <gtest/gtest.h>

#include <vector>

namespace reports {
namespace {

// The lines of both texts on every page of the plan.
struct PlanCase {
    const char* what;
    bool typingTest;  // section 5's rule (first == per)
    // A typing test case leaves first unused, since that planner takes a single room value for its
    // pages.
    int first, per, passageLines, typedLines;
    int pages;
    // May be left empty, and then only the page count of the case is checked.
    std::vector<PageLines> passage;  // one entry per page
    std::vector<PageLines> typed;
};

// A text that has ended keeps its length as start, with count 0. With room for 20 and then 30
// lines, 70 lines split as 20 + 30 + 20, while a 10-line text beside them gives {10, 0} on pages
// two and three.
const PlanCase kCases[] = {
    {"both texts fit the first page", false, 20, 30, 12, 20, 1, {{0, 12}}, {{0, 20}}},
    {"a long passage beside a short typed text",
     false,
     20,
     30,
     70,
     10,
     3,
     {{0, 20}, {20, 30}, {50, 20}},
     {{0, 10}, {10, 0}, {10, 0}}},
    {"the typed text is the longer one",
     false,
     20,
     30,
     5,
     51,
     3,
     {{0, 5}, {5, 0}, {5, 0}},
     {{0, 20}, {20, 30}, {50, 1}}},
    {"a text filling its pages exactly",
     false,
     20,
     30,
     50,
     1,
     2,
     {{0, 20}, {20, 30}},
     {{0, 1}, {1, 0}}},
    {"no room on the first page counts as one line",
     false,
     0,
     3,
     5,
     1,
     3,
     {{0, 1}, {1, 3}, {4, 1}},
     {{0, 1}, {1, 0}, {1, 0}}},
    {"no room on any page: a line per page",
     false,
     -4,
     -2,
     3,
     2,
     3,
     {{0, 1}, {1, 1}, {2, 1}},
     {{0, 1}, {1, 1}, {2, 0}}},
    {"more pages than a fixed table of ten would hold", false, 1, 1, 14, 0, 14, {}, {}},
    {"typing test on one page", true, 0, 40, 40, 3, 1, {{0, 40}}, {{0, 3}}},
    {"typing test over three pages",
     true,
     0,
     40,
     81,
     45,
     3,
     {{0, 40}, {40, 40}, {80, 1}},
     {{0, 40}, {40, 5}, {45, 0}}},
    {"typing test with no room counts a line per page", true, 0, 0, 7, 2, 7, {}, {}},
    {"empty texts still give one page", true, 0, 10, 0, 0, 1, {{0, 0}}, {{0, 0}}},
};

TEST(PagePlansTest, SpreadsBothColumnsOverThePages) {
    for (const PlanCase& c : kCases) {
        SCOPED_TRACE(c.what);
        const ColumnPagePlan plan =
            c.typingTest ? PlanTypingTestColumns(c.per, c.passageLines, c.typedLines)
                         : PlanSkillCheckColumns(c.first, c.per, c.passageLines, c.typedLines);
        // A wrong page count ends the whole test here, so the later cases do not run.
        ASSERT_EQ(plan.pages, c.pages);
        for (size_t k = 0; k < c.passage.size(); ++k) {
            EXPECT_EQ(plan.Lines(c.passageLines, static_cast<int>(k)), c.passage[k]) << k;
        }
        for (size_t k = 0; k < c.typed.size(); ++k) {
            EXPECT_EQ(plan.Lines(c.typedLines, static_cast<int>(k)), c.typed[k]) << k;
        }
    }
}

// Every line of a text lands on exactly one page, in order, whatever the room.
TEST(PagePlansTest, ShowsEveryLineOnceInOrder) {
    for (const int first : {-1, 0, 1, 7, 20}) {
        for (const int per : {-3, 0, 1, 9, 30}) {
            for (const int lines : {0, 1, 19, 20, 21, 70, 301}) {
                // The second text has one line, so a plan has a page even when lines is 0.
                const ColumnPagePlan plan = PlanSkillCheckColumns(first, per, lines, 1);
                int next = 0;
                for (int k = 0; k < plan.pages; ++k) {
                    const PageLines page = plan.Lines(lines, k);
                    // A page past the end of the text has no lines of its own, so only its count
                    // matters here.
                    if (page.count > 0) {
                        EXPECT_EQ(page.start, next);
                    }
                    next += page.count;
                }
                EXPECT_EQ(next, lines) << first << " " << per << " " << lines;
                // Asking for the page just after the last one must give an empty range.
                EXPECT_EQ(plan.Lines(lines, plan.pages).count, 0);
                EXPECT_LE(plan.PagesOf(lines), plan.pages);
            }
        }
    }
}

}  // namespace
}  // namespace reports
