/*
 * Keeps appState's current article and moves the reader between articles. GoToArticle sets the
 * number and loads the text, then lays it out from the top and repaints. Last it runs the bookmark
 * refresh the shell registered through SetBookmarkCheckRefresh. A failed load puts the previous
 * number back. Steps wrap within 1..ARTICLE_COUNT.
 */
#include "index/navigation.h"

#include "state/app_state.h"
#include "store/article_loader.h"
#include "view/article_view.h"

namespace {

// Null until the shell registers one; until then RefreshBookmarkCheck does nothing.
BookmarkCheckRefresh bookmarkCheckRefresh = nullptr;

} // namespace

BookmarkCheckRefresh SetBookmarkCheckRefresh(BookmarkCheckRefresh refresh)
{
    BookmarkCheckRefresh previous = bookmarkCheckRefresh;
    bookmarkCheckRefresh = refresh;
    return previous;
}

void RefreshBookmarkCheck(WindowHandle window)
{
    if (bookmarkCheckRefresh != nullptr) {
        bookmarkCheckRefresh(window);
    }
}

void SetCurrentArticle(uint16_t number)
{
    if (number == 0) {
        if (appState.currentArticle == 0) {
            appState.currentArticle = 1;
            appState.lastPosition = 0;
        }
        return;
    }
    if (appState.currentArticle != number) {
        appState.currentArticle = number;
        appState.lastPosition = 0;
    }
}

int GoToArticle(WindowHandle window, uint16_t number)
{
    // Without a view there is nothing to show an article in; the reader stays where it is.
    if (appState.view == nullptr) {
        return GO_TO_FAILED;
    }
    uint16_t previous = appState.currentArticle;
    SetCurrentArticle(number);
    uint8_t* text = LoadArticle(appState.currentArticle, nullptr);
    if (text == nullptr) {
        // Only the number goes back. Nothing was laid out, so the view still shows the previous
        // article.
        appState.currentArticle = previous;
        return GO_TO_FAILED;
    }
    LayoutArticle(appState.view, text, true);
    appState.view->topLine = 0;
    RepaintView(window, PAINT_ALL);
    RefreshBookmarkCheck(window);
    return GO_TO_DONE;
}

int StepArticle(WindowHandle window, int delta)
{
    // From 1, a delta of -1 gives 0, which wraps to ARTICLE_COUNT. From ARTICLE_COUNT, +1 gives 1.
    int target = appState.currentArticle + delta;
    if (target > ARTICLE_COUNT) {
        target = 1;
    } else if (target < 1) {
        target = ARTICLE_COUNT;
    }
    return GoToArticle(window, static_cast<uint16_t>(target));
}

int NextArticle(WindowHandle window)
{
    return StepArticle(window, 1);
}

int PreviousArticle(WindowHandle window)
{
    return StepArticle(window, -1);
}
