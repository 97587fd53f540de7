#include "index/go_to_place.h"

#include <cstring>

#include "index/navigation.h"
#include "state/app_state.h"
#include "store/records.h"
#include "store/verses.h"
#include "view/article_view.h"
#include "view/text_selection.h"

int ShowPlace(WindowHandle window, const Place& place)
{
    ArticleView* view = appState.view;
    if (view == nullptr || view->text == nullptr) {
        return PLACE_NOT_SHOWN;
    }
    if (place.firstVerse == 0) {
        return PLACE_SHOWN;
    }
    const uint8_t* first = FindVerseRecord(view->text, place.firstVerse);
    const uint8_t* last = FindVerseRecord(view->text, place.lastVerse);
    if (first == nullptr || last == nullptr) {
        return PLACE_NOT_SHOWN;
    }
    ScrollToOffset(view, ReadingStartOffset(view->text, first));
    // The verses' records lie one after another; the selection runs from the first one's text to
    // the end of the last one's.
    const uint8_t* lastText = ParagraphText(last);
    view->selStart = static_cast<uint16_t>(ParagraphText(first) - view->text);
    view->selEnd = static_cast<uint16_t>(lastText + std::strlen(reinterpret_cast<const char*>(lastText)) - view->text);
    view->selectionUntilKey = true;
    // The verses are also selected, whole, ready to be copied with their place.
    SetTextSelection(view, view->selStart, view->selEnd);
    RepaintView(window, PAINT_ALL);
    return PLACE_SHOWN;
}

int GoToPlace(WindowHandle window, const Place& place)
{
    if (GoToArticle(window, PlaceArticle(place)) != GO_TO_DONE) {
        return PLACE_NOT_SHOWN;
    }
    return ShowPlace(window, place);
}

void DropPlaceHighlight(WindowHandle window)
{
    ArticleView* view = appState.view;
    if (view == nullptr || !view->selectionUntilKey) {
        return;
    }
    view->selStart = 0;
    view->selEnd = 0;
    view->selectionUntilKey = false;
    RepaintView(window, PAINT_ALL);
}
