/*
 * Moves the search to a hit. StorePattern turns the typed text into letter-code bytes in
 * appState.searchString. FindNext searches the current article onwards, then the following
 * articles with wrap-around, and ShowHit jumps to a hit already known. Both end in ShowMatch,
 * which clears the old selection, scrolls, selects the match and draws the heading banner over the
 * page.
 */
#include <cstdlib>

#include "platform/message_box.h"
#include "search/heading_banner.h"
#include "search/search_engine.h"
#include "index/navigation.h"
#include "state/app_state.h"
#include "store/article_loader.h"
#include "store/letter_code.h"
#include "view/article_view.h"
#include "view/text_selection.h"

namespace {

constexpr char16_t SPACE = u' ';
constexpr unsigned LOW_BYTE = 0xFF;

void ShowMatch(WindowHandle window, ArticleView* view, uint16_t hit, uint16_t matchLength)
{
    // The hit is what the page now points at: a selection made before would compete with it.
    ClearTextSelection(view);
    ScrollToOffset(view, hit);
    RepaintView(nullptr, PAINT_ALL);
    // `hit` is the offset of the match's last unit, so with hit 50 and length 4 the selection runs
    // from 47 to 51.
    view->selStart = static_cast<uint16_t>(hit - matchLength + 1);
    view->selEnd = static_cast<uint16_t>(hit + 1);
    // The page is repainted whole before the selection is set, then painted again with it; the
    // banner comes last so that neither paint covers it.
    PaintPage(view, true);
    RefreshBookmarkCheck(window);
    DrawHeadingBanner(view);
}

} // namespace

void StorePattern(const char16_t* text, int32_t base, uint8_t* pattern)
{
    int stored = 0;
    for (int i = 0; text[i] != 0 && i < SEARCH_PATTERN_LIMIT; ++i) {
        char16_t unit = text[i];
        // A space followed by another space is skipped, so a run of spaces keeps only its last.
        if (unit == SPACE && text[i + 1] == SPACE && i + 1 < SEARCH_PATTERN_LIMIT) {
            continue;
        }
        // Units in the font's letter range become letter codes, so base + 3 gives
        // LETTER_CODE_FIRST + 3; any other unit keeps only its low byte.
        uint8_t byte = unit >= base && unit < base + HEBREW_LETTER_COUNT
                           ? static_cast<uint8_t>(unit - base + LETTER_CODE_FIRST)
                           : static_cast<uint8_t>(unit & LOW_BYTE);
        pattern[stored++] = byte;
    }
    // At most SEARCH_PATTERN_LIMIT bytes are stored, then the ending zero.
    pattern[stored] = 0;
}

void SetSearchPattern(const char16_t* text)
{
    StorePattern(text, appState.font.fontAsciiBase, appState.searchString);
}

int ShowHit(WindowHandle window, uint16_t article, uint16_t hit, uint16_t matchLength)
{
    ArticleView* view = appState.view;
    // A hit of 0 means no hit, as it does for SearchArticle in FindNext.
    if (view == nullptr || hit == 0) {
        return 0;
    }
    // The article is loaded and laid out only when it is not the one shown or the view has no text
    // yet.
    if (article != appState.currentArticle || view->text == nullptr) {
        uint8_t* text = LoadArticle(article, nullptr);
        if (text == nullptr) {
            return 0;
        }
        SetCurrentArticle(article);
        LayoutArticle(view, text, true);
    }
    ShowMatch(window, view, hit, matchLength);
    return 1;
}

int FindNext(WindowHandle window)
{
    ArticleView* view = appState.view;
    // Without a view a match could be neither shown nor kept.
    if (appState.searchString[0] == 0 || view == nullptr) {
        return 0;
    }
    uint16_t matchLength = 0;
    uint16_t hit = 0;
    if (view->text != nullptr) {
        // The current article is searched first, from the point GetResumeOffset gives rather than
        // from its start.
        hit = SearchArticle(view->text, GetResumeOffset(view), &matchLength);
    }
    const int current = appState.currentArticle;
    int number = current;
    // Article numbers run from 1 to ARTICLE_COUNT and wrap, so from the last article the next is
    // 1. The loop ends on a hit, on coming back to the current article, or after ARTICLE_COUNT
    // tries.
    for (int tried = 0; hit == 0 && tried < ARTICLE_COUNT; ++tried) {
        number = number >= ARTICLE_COUNT ? 1 : number + 1;
        if (number == current) {
            break;
        }
        uint8_t* text = LoadArticle(number, nullptr);
        if (text == nullptr) {
            // An article that cannot be loaded is passed over.
            continue;
        }
        hit = SearchArticle(text, 0, &matchLength);
        if (hit != 0) {
            SetCurrentArticle(static_cast<uint16_t>(number));
            // A buffer holding a hit goes to LayoutArticle; one without a hit is freed here.
            LayoutArticle(view, text, true);
        } else {
            std::free(text);
        }
    }
    if (hit == 0 && view->text != nullptr) {
        // No other article held a match, so the current one is searched again from its start. This
        // finds hits that lie before the resume point.
        hit = SearchArticle(view->text, 0, &matchLength);
    }
    if (hit == 0) {
        ShowMessageBox(window, u"Not Found!", u"Orvanel", MB_OK);
        return 0;
    }
    ShowMatch(window, view, hit, matchLength);
    return 1;
}
