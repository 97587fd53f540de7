#pragma once

#include <string>

#include "view/article_view.h"

// The selection as other programs take it from the desktop's selection: the selected characters of
// each paragraph in reading order, paragraphs joined by line feeds, letters as Unicode Hebrew
// whatever mapping the page uses. Empty without a selection.
std::u16string SelectedTextInReadingOrder(const ArticleView* view);

// Where the selection lies in the text a screen reader is given (VisibleTextInReadingOrder): the
// offsets of its first selected character and just past its last one on the page. False when no
// selected character is shown.
struct VisibleRange {
    int start;
    int end;
};
bool VisibleSelection(const ArticleView* view, VisibleRange* range);
