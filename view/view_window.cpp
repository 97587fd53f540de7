/*
 * Repaints the app's view into a window and keeps the vertical scroll bar in step with the view's
 * top row. RepaintView falls back to the main window, paints through a context taken with GetDC,
 * releases it, then refreshes the scroll bar. PaintWindow runs a BeginPaint/EndPaint cycle only
 * when it is given no context.
 */
#include "platform/window.h"
#include "state/app_state.h"
#include "view/article_view.h"

void PaintWindow(DeviceContextHandle dc, WindowHandle window, unsigned options)
{
    // Drawing goes to the view's own context; a paint cycle is begun only to validate the window.
    bool cycle = dc == nullptr && window != nullptr;
    if (cycle) {
        BeginPaint(window);
    }
    if ((options & PAINT_PAGE) != 0) {
        PaintPage(appState.view, (options & PAINT_ERASE) != 0);
    }
    if (cycle) {
        EndPaint(window);
    }
}

void RepaintView(WindowHandle window, unsigned options)
{
    if (window == nullptr) {
        window = appState.mainWindow;
    }
    if (window == nullptr) {
        return;
    }
    DeviceContextHandle dc = GetDC(window);
    // With a context from GetDC, no paint cycle runs here.
    PaintWindow(dc, window, options);
    ReleaseDC(window, dc);
    UpdateScrollBar(window);
}

void UpdateScrollBar(WindowHandle window)
{
    ArticleView* view = appState.view;
    if ((appState.flags & SCROLL_BAR_FLAGS) == 0 || view == nullptr || window == nullptr) {
        return;
    }
    // The range runs from 0 to lastTopLine, and the thumb sits at topLine.
    ScrollInfo info{};
    info.mask = SIF_RANGE | SIF_POS;
    info.minimum = 0;
    info.maximum = view->lastTopLine;
    info.position = view->topLine;
    SetVerticalScrollInfo(window, info, true);
}
