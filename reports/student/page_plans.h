// How the two framed columns of a latest-result section (the passage and the typed text side
// by side) are spread over pages. The first page holds `first` lines of each text and every
// later page `per` lines; every page goes on with the line after the last one of the page
// before, and a text that runs out leaves its column empty on the pages after. A page always
// holds at least one line, and there are as many pages as the longer text needs.
#pragma once

namespace reports {

// The lines of one text on one page: from line `start`, `count` lines (0: none).
struct PageLines {
    int start = 0;
    int count = 0;

    bool operator==(const PageLines&) const = default;
};

struct ColumnPagePlan {
    int first = 1;  // lines on page 0
    int per = 1;    // lines on each later page
    int pages = 1;

    // The lines that page k shows of a text of `lines` lines.
    PageLines Lines(int lines, int page) const;
    // The pages a text of `lines` lines fills (1 for a text that fits on the first page).
    int PagesOf(int lines) const;
};

// The latest skill check: the first page has less room than the pages after it, which start
// where the comment started on the first page.
ColumnPagePlan PlanSkillCheckColumns(int first, int per, int passageLines, int typedLines);
// The latest typing test: every page holds the same number of lines.
ColumnPagePlan PlanTypingTestColumns(int per, int passageLines, int typedLines);

}  // namespace reports
