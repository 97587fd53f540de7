/*
 * Walks the view's shown lines from the first one and returns the first verse found as a one-verse
 * place in the article's chapter. A line whose text offset gives verse 0 is passed over.
 */
#include "notes/note_place.h"

#include "store/verses.h"
#include "view/row_walk.h"

bool FirstVerseOnPage(const ArticleView* view, uint16_t article, Place* place)
{
    Place chapter{};
    if (view == nullptr || view->text == nullptr || view->lines == nullptr || !ChapterOfArticle(article, &chapter)) {
        return false;
    }
    for (FirstShown walk = FindFirstShown(view); LineShown(view, walk); PassLine(view, &walk)) {
        int verse = VerseOfOffset(view->text, view->lines[walk.index].textOffset);
        if (verse != 0) {
            chapter.firstVerse = static_cast<uint16_t>(verse);
            chapter.lastVerse = static_cast<uint16_t>(verse);
            *place = chapter;
            return true;
        }
    }
    return false;
}
