#pragma once

#include "view/article_view.h"

// A point in page pixels.
struct PagePoint {
    int x;
    int y;
};

// On the first verse's first line of the page: its middle, or just inside its right end (where a
// right-to-left verse is read from, at its number).
PagePoint FirstVerseLinePoint(const ArticleView* view, bool atRightEnd);
