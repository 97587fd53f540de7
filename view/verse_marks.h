#pragma once

#include <cstdint>

#include "platform/device_context.h"
#include "view/article_view.h"

// Marks where verses begin: a small upright bar beside the first line (as read) of each verse that
// the query hands down as marked (the verses with a note), just outside where its reading starts,
// beyond its label if it has one: in the page's side margin for a line that reaches the page's
// edge. The page paints that margin with itself. The view knows nothing of what a mark stands
// for; whoever sets the query does.

// Whether verse `verse` (1 for the first) of article `article` has a mark.
using VerseMarkQuery = bool (*)(uint16_t article, int verse);

// Null: no marks (the start).
void SetVerseMarkQuery(VerseMarkQuery query);

constexpr ColorRef VERSE_MARK_COLOR = 0x000080FF; // orange: apart from the text and its highlight

// Paints the marks of the lines on the page of the view (article appState.currentArticle).
void PaintVerseMarks(ArticleView* view);

// The verse whose mark is under x, y (client pixels), or 0.
int VerseMarkAt(const ArticleView* view, int x, int y);
