/*
 * Walks the view's lines down from the page top, adding each height (twice the height where a
 * blank row follows), until the first verse line, and returns a point on that line.
 */
#include "tests/support/first_verse_line.h"

#include "store/records.h"

PagePoint FirstVerseLinePoint(const ArticleView* view, bool atRightEnd)
{
    int y = view->pageTop;
    int index = 0;
    while (view->lines[index].flags != VERSE_FLAGS) {
        const LineRecord& line = view->lines[index];
        y += line.height * ((line.flags & PARA_BLANK_ROW_AFTER) != 0 ? 2 : 1);
        ++index;
    }
    const LineRecord& line = view->lines[index];
    return PagePoint{atRightEnd ? line.x + line.width - 1 : line.x + line.width / 2, y + line.height / 2};
}
