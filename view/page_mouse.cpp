/*
 * Turns left-button messages into taps, drag selections, word and paragraph selections. The press
 * state in the view links the calls: PagePressed records the spot, the anchor and the kind,
 * PageDragged upgrades a tap to a selection, and PageReleased pages only for a tap and records
 * whether the page moved, so a following double click can undo it.
 */
#include "view/page_mouse.h"

#include <cstdlib>

#include "platform/desktop_queries.h"
#include "platform/window_messages.h"
#include "view/text_selection.h"

namespace {

bool PastDragDistance(const PagePress& press, int x, int y)
{
    // Moving past the drag distance along either axis is enough.
    return std::abs(x - press.x) > GetDragDistance() || std::abs(y - press.y) > GetDragDistance();
}

void Repaint(WindowHandle window, ArticleView* view)
{
    PaintPage(view, true);
    UpdateScrollBar(window);
}

} // namespace

void PagePressed(WindowHandle window, ArticleView* view, int x, int y, unsigned keys)
{
    if (view == nullptr) {
        return;
    }
    view->press.x = x;
    view->press.y = y;
    // Shift extends only an existing selection, keeping its old anchor.
    if ((keys & MK_SHIFT) != 0 && HasTextSelection(view)) {
        view->press.kind = PressKind::SELECTING;
        view->press.anchor = view->selection.anchor;
        SetTextSelection(view, view->selection.anchor, ReadingPositionAt(view, x, y));
        Repaint(window, view);
        return;
    }
    view->press.kind = PressKind::TAP;
    // Records the anchor now so that a later drag selects from the press point.
    view->press.anchor = ReadingPositionAt(view, x, y);
}

void PageDragged(WindowHandle window, ArticleView* view, int x, int y)
{
    if (view == nullptr) {
        return;
    }
    if (view->press.kind == PressKind::TAP && PastDragDistance(view->press, x, y)) {
        view->press.kind = PressKind::SELECTING;
    }
    if (view->press.kind != PressKind::SELECTING) {
        return;
    }
    // Past an edge the page moves a row a move, and the selection follows to the row it brings.
    const int bottom = view->pageTop + view->pageHeight;
    // The pointer is pulled back to the first or last page row so that the position found lies in
    // a shown row.
    if (y < view->pageTop) {
        ScrollView(view, -1);
        y = view->pageTop;
    } else if (y >= bottom) {
        ScrollView(view, 1);
        y = bottom - 1;
    }
    SetTextSelection(view, view->press.anchor, ReadingPositionAt(view, x, y));
    Repaint(window, view);
}

void PageReleased(WindowHandle window, ArticleView* view)
{
    if (view == nullptr) {
        return;
    }
    // The kind is read before being reset, since the reset happens on every release.
    const PressKind kind = view->press.kind;
    view->press.kind = PressKind::NONE;
    view->press.tapPaged = false;
    if (kind != PressKind::TAP) {
        return;
    }
    const bool cleared = ClearTextSelection(view);
    const uint16_t before = view->topLine;
    TapToPage(window, view, view->press.x, view->press.y);
    // Stores whether the tap moved the page and from which top line, for PageDoubleClicked.
    view->press.tapPaged = view->topLine != before;
    view->press.pagedFrom = before;
    if (cleared && !view->press.tapPaged) {
        Repaint(window, view);
    }
}

void PageDoubleClicked(WindowHandle window, ArticleView* view, int x, int y)
{
    if (view == nullptr) {
        return;
    }
    if (view->press.tapPaged) {
        // For example, a tap that moved the top line from 40 to 60 scrolls the view by -20.
        ScrollView(view, view->press.pagedFrom - view->topLine);
        view->press.tapPaged = false;
    }
    // HANDLED makes the next release skip paging, because PageReleased acts only on TAP.
    view->press.kind = PressKind::HANDLED;
    SelectWordAt(view, x, y);
    Repaint(window, view);
}

void PageTripleClicked(WindowHandle window, ArticleView* view, int x, int y)
{
    if (view == nullptr) {
        return;
    }
    view->press.kind = PressKind::HANDLED;
    SelectParagraphAt(view, x, y);
    Repaint(window, view);
}
