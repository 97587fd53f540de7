#pragma once

#include <string>

#include "view/article_view.h"

// The text the page shows, as a screen reader presents it: the lines a paint draws, top to
// bottom, joined by line feeds; each line as it is read (right-to-left lines and their labels
// turned back from display order, brackets mirrored back), the letters as Unicode Hebrew whatever
// mapping and reversal the display uses. Rules and blank rows have no text. Empty without a view
// or text.
std::u16string VisibleTextInReadingOrder(const ArticleView* view);
