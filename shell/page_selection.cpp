/*
 * Connects the main window's mouse and keys to the page's text selection, and publishes the result
 * as the desktop selection. Each handler changes the selection through the view code and then
 * calls OfferChangedSelection. That function keeps the last article and anchor/focus pair it
 * offered in a file-level record, so the same selection is never offered twice in a row. The
 * selection's place and visible span are read from the view on demand.
 */
#include "shell/page_selection.h"

#include "export/selection_text.h"
#include "platform/clipboard.h"
#include "platform/desktop_queries.h"
#include "platform/message_arguments.h"
#include "platform/window_messages.h"
#include "state/app_state.h"
#include "view/article_view.h"
#include "view/page_mouse.h"
#include "view/selected_text.h"
#include "view/text_selection.h"

namespace {

// What was offered last: the selection, in the article it was made in.
struct Offered {
    uint16_t article;
    TextSelection selection;
};
// Value-initialised, so before the first offer it holds article 0 and a zeroed selection.
Offered offered{};

} // namespace

bool HandlePageMouse(WindowHandle window, unsigned message, uintptr_t wParam, intptr_t lParam)
{
    ArticleView* view = appState.view;
    const PackedPoint at = UnpackPoint(lParam);
    switch (message) {
    case MSG_LBUTTON_DOWN: PagePressed(window, view, at.x, at.y, static_cast<unsigned>(wParam)); break;
    case MSG_MOUSE_MOVE: PageDragged(window, view, at.x, at.y); return true; // offered once let go
    case MSG_LBUTTON_UP: PageReleased(window, view); break;
    case MSG_LBUTTON_DBLCLK: PageDoubleClicked(window, view, at.x, at.y); break;
    case MSG_LBUTTON_TRIPLE_CLICK: PageTripleClicked(window, view, at.x, at.y); break;
    default: return false;
    }
    // Runs after press, release and both multi-clicks. It returns at once when nothing is selected
    // or nothing has changed.
    OfferChangedSelection();
    return true;
}

bool HandleSelectionKey(WindowHandle window, unsigned key)
{
    ArticleView* view = appState.view;
    if (view == nullptr) {
        return false;
    }
    if (key == VK_ESCAPE) {
        DropTextSelection(window);
        return true;
    }
    // GetKeyState is negative while the key is held down, so only Shift with Up or Down extends
    // the selection.
    if ((key == VK_UP || key == VK_DOWN) && GetKeyState(VK_SHIFT) < 0) {
        ExtendSelectionByRows(view, key == VK_UP ? -1 : 1);
        PaintPage(view, true);
        UpdateScrollBar(window);
        OfferChangedSelection();
        return true;
    }
    return false;
}

void DropTextSelection(WindowHandle window)
{
    // ClearTextSelection reports whether there was a selection, so nothing is repainted when there
    // was none.
    if (ClearTextSelection(appState.view)) {
        PaintPage(appState.view, true);
        UpdateScrollBar(window);
    }
}

void OfferChangedSelection()
{
    const ArticleView* view = appState.view;
    if (!HasTextSelection(view)) {
        return;
    }
    const TextSelection now{TextSelectionStart(view), TextSelectionEnd(view)};
    // The article is compared too, so the same offsets in another article count as a new
    // selection.
    if (offered.article == appState.currentArticle && offered.selection.anchor == now.anchor && offered.selection.focus == now.focus) {
        return;
    }
    offered = Offered{appState.currentArticle, now};
    OfferSelectionText(SelectedTextInReadingOrder(view));
}

bool ShownSelection(VisibleTextSpan* span)
{
    VisibleRange range{};
    if (!VisibleSelection(appState.view, &range)) {
        return false;
    }
    *span = VisibleTextSpan{range.start, range.end};
    return true;
}

bool SelectedPlace(Place* place)
{
    const ArticleView* view = appState.view;
    // The checks run in order, so SelectionPlace never sees a null view or an empty selection.
    return view != nullptr && HasTextSelection(view) &&
           SelectionPlace(view->text, appState.currentArticle, TextSelectionStart(view), TextSelectionEnd(view), place);
}
