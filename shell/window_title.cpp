/*
 * Puts the current article's chapter, followed by the program's title, in the main window's
 * caption.
 */
#include "shell/window_title.h"

#include "platform/window.h"
#include "shell/main_window.h"
#include "state/app_state.h"
#include "store/places.h"

namespace {

constexpr std::u16string_view TITLE_SEPARATOR = u" — ";

} // namespace

std::u16string PlaceTitle(uint16_t article)
{
    Place place{};
    if (!ChapterOfArticle(article, &place)) {
        // An article with no chapter gets the bare title.
        return MAIN_WINDOW_TITLE;
    }
    return FormatPlace(place) + std::u16string(TITLE_SEPARATOR) + MAIN_WINDOW_TITLE;
}

void ShowPlaceInTitle(WindowHandle window)
{
    // A null window, before one exists, is skipped.
    if (window != nullptr) {
        SetWindowText(window, PlaceTitle(appState.currentArticle));
    }
}
