#pragma once

#include <cstdint>

#include "store/places.h"
#include "view/article_view.h"

// The verse a new note is for: the first verse whose text is on the page of `view`, which shows
// article `article`. False when the page shows no verse (no view, a chapter without verses).
bool FirstVerseOnPage(const ArticleView* view, uint16_t article, Place* place);
