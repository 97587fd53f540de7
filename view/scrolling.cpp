/*
 * Scrolls the reading view by rows, clamped to the first and last page starts, and turns taps on
 * either half of the page into page steps; changing fonts lays the article out again and repaints.
 */
#include <cstdlib>

#include "state/app_state.h"
#include "view/article_view.h"

namespace {

// Paging modes that step half a page; every other mode steps a page less one row.
constexpr uint32_t HALF_PAGE_MODE_A = 2;
constexpr uint32_t HALF_PAGE_MODE_B = 4;

} // namespace

int PageStep(const ArticleView* view, int modeShift)
{
    uint32_t mode = (appState.flags >> modeShift) & PAGING_MODE_MASK;
    // With rowsDrawn 20, the half-page modes step 10 rows and the others 19.
    return mode == HALF_PAGE_MODE_A || mode == HALF_PAGE_MODE_B ? view->rowsDrawn / 2 : view->rowsDrawn - 1;
}

int ScrollView(ArticleView* view, int delta)
{
    if (view == nullptr) {
        return VIEW_MISSING;
    }
    int current = view->topLine;
    int next = current + delta;
    if (next < 0) {
        next = 0;
    } else {
        // Moving down, or standing still, while already at or past lastTopLine returns without
        // painting.
        if (next >= current && current >= view->lastTopLine) {
            // At or past the last page: no further down.
            return 1;
        }
        // A target between lastTopLine and rowCount is kept as it is; only a target past rowCount
        // snaps back.
        if (next > view->rowCount) {
            next = view->lastTopLine;
        }
    }
    if (next == current) {
        return 1;
    }
    view->topLine = static_cast<uint16_t>(next);
    return PaintPage(view, true);
}

int PageHitTest(const ArticleView* view, int x, int y)
{
    if (view == nullptr) {
        return 0;
    }
    int gutter = appState.surroundingGutter;
    // The gutter widens the page rectangle on every side, and the edges count as inside.
    bool inX = view->pageLeft - gutter <= x && x <= view->pageLeft + view->pageWidth + gutter;
    bool inY = view->pageTop - gutter <= y && y <= view->pageTop + view->pageHeight + gutter;
    return inX && inY ? 1 : 0;
}

int TapToPage(WindowHandle window, ArticleView* view, int x, int y)
{
    if (PageHitTest(view, x, y) == 0 || (appState.flags & TAP_PAGING_ON) == 0) {
        return 0;
    }
    int position = x;
    int middle = view->pageLeft + view->pageWidth / 2;
    if ((appState.flags & TAP_AXIS_VERTICAL) != 0) {
        position = y;
        middle = view->pageTop + view->pageHeight / 2;
    }
    // abs keeps the step positive before its direction is set: with rowsDrawn 0 the step of -1
    // becomes 1.
    int step = std::abs(PageStep(view, TAP_PAGING_SHIFT));
    if (position < middle) {
        step = -step;
    }
    ScrollView(view, step);
    UpdateScrollBar(window);
    return 1;
}

int ChangeFont(ArticleView* view, const FontSettings* settings)
{
    if (view == nullptr) {
        return VIEW_MISSING;
    }
    view->fonts.fontSettings = *settings;
    RecreateStyleFonts(&view->fonts);
    // The new fonts are already in place when layout does not return LAYOUT_DONE; the page is then
    // left unpainted.
    if (LayoutArticle(view, view->text, false) != LAYOUT_DONE) {
        return 1;
    }
    return PaintPage(view, true);
}
