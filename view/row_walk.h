#pragma once

#include <cstdint>

#include "store/records.h"
#include "view/article_view.h"

inline bool HasBlankRow(const LineRecord& line) { return (line.flags & PARA_BLANK_ROW_AFTER) != 0; }

inline int RowsOf(const LineRecord& line) { return HasBlankRow(line) ? 2 : 1; }

// The first row shown: the index of the first line on or after topLine, and where the page's
// first line goes. When topLine is the blank row after a line, the page starts with that row.
struct FirstShown {
    int index;
    int y;
    int budget; // page height left
};

inline FirstShown FindFirstShown(const ArticleView* view)
{
    int row = 0;
    int index = 0;
    while (row < view->topLine && view->lines[index].flags != 0) {
        row += RowsOf(view->lines[index]);
        ++index;
    }
    FirstShown shown{index, view->pageTop, view->pageHeight};
    if (row > view->topLine) {
        int blank = view->lines[index - 1].height;
        shown.y += blank;
        shown.budget -= blank;
    }
    return shown;
}

// Where painting starts: a topLine beyond the last row is pulled back to lastTopLine, then the
// first row shown is found.
inline FirstShown StartPage(ArticleView* view)
{
    if (view->topLine > view->rowCount) {
        view->topLine = view->lastTopLine;
    }
    return FindFirstShown(view);
}

// Whether the walk's line is on the page: there is a line, and its row fits in what is left.
inline bool LineShown(const ArticleView* view, const FirstShown& walk)
{
    const LineRecord& line = view->lines[walk.index];
    return line.flags != 0 && walk.budget >= line.height;
}

// Moves the walk past its line and the line's blank row.
inline void PassLine(const ArticleView* view, FirstShown* walk)
{
    const LineRecord& line = view->lines[walk->index];
    walk->y += line.height * RowsOf(line);
    walk->budget -= line.height * RowsOf(line);
    ++walk->index;
}

// The style painting starts in: the first shown line's, or the default style for a rule.
inline uint8_t StartStyle(const LineRecord& line)
{
    return IsRuleRecord(line.flags) ? PARA_DEFAULT_STYLE : line.flags;
}
