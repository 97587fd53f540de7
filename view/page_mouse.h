#pragma once

#include "platform/handles.h"
#include "view/article_view.h"

// The left button on the page. A press and release that stays within the desktop's drag
// distance is the tap that pages (TapToPage) and takes the selection away; moving further drags
// out a selection in reading order, scrolling a row at a time while the pointer is above or below
// the page. A double click selects a word, a triple click a paragraph (a verse); a press with
// Shift extends the selection. Each paints what changed; `keys` are the message's MK_ bits.

void PagePressed(WindowHandle window, ArticleView* view, int x, int y, unsigned keys);
void PageDragged(WindowHandle window, ArticleView* view, int x, int y);
void PageReleased(WindowHandle window, ArticleView* view);
// The first click of a double click was a tap and may have turned the page: the page goes back
// to where the click was made before the word is chosen.
void PageDoubleClicked(WindowHandle window, ArticleView* view, int x, int y);
void PageTripleClicked(WindowHandle window, ArticleView* view, int x, int y);
