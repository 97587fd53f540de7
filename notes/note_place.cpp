#include "notes/note_place.h"

#include <cstring>

#include "store/records.h"
#include "view/row_walk.h"

int VerseAtOffset(const uint8_t* text, uint16_t offset)
{
    int verse = 0;
    for (const uint8_t* record = text; record[0] != 0; record = NextParagraphRecord(record)) {
        if (record[0] != VERSE_FLAGS) {
            continue;
        }
        ++verse;
        const uint8_t* paragraph = ParagraphText(record);
        size_t start = static_cast<size_t>(paragraph - text);
        size_t end = start + std::strlen(reinterpret_cast<const char*>(paragraph));
        if (offset >= start && offset <= end) {
            return verse;
        }
    }
    return 0;
}

bool FirstVerseOnPage(const ArticleView* view, uint16_t article, Place* place)
{
    Place chapter{};
    if (view == nullptr || view->text == nullptr || view->lines == nullptr || !ChapterOfArticle(article, &chapter)) {
        return false;
    }
    for (FirstShown walk = FindFirstShown(view); LineShown(view, walk); PassLine(view, &walk)) {
        int verse = VerseAtOffset(view->text, view->lines[walk.index].textOffset);
        if (verse != 0) {
            chapter.firstVerse = static_cast<uint16_t>(verse);
            chapter.lastVerse = static_cast<uint16_t>(verse);
            *place = chapter;
            return true;
        }
    }
    return false;
}
