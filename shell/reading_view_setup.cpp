/*
 * Creates and resizes the reading view. The page is the client area minus the menu bar, and minus
 * a gutter on each side when the side is large enough. The current article is then loaded and laid
 * out, and the saved top line is restored. Resizing takes the gutters and the menu bar off the new
 * size, and resizes the view only when the result differs from the view's page.
 */
#include "shell/reading_view_setup.h"

#include "platform/message_box.h"
#include "platform/window.h"
#include "platform/window_messages.h"
#include "state/app_state.h"
#include "store/article_loader.h"
#include "view/article_view.h"

namespace {

// The desktop margin at 96 pixels per inch, grown with the screen's resolution.
constexpr int DESKTOP_GUTTER = 8;
constexpr int REFERENCE_PIXELS_PER_INCH = 96;

} // namespace

int DesktopGutter(DeviceContextHandle dc)
{
    // Integer scaling truncates: at 144 pixels per inch the gutter is 8 * 144 / 96 = 12, and at
    // 110 it is 880 / 96, truncated to 9.
    return DESKTOP_GUTTER * GetDeviceCaps(dc, LOGPIXELSX) / REFERENCE_PIXELS_PER_INCH;
}

int CreateReadingView(WindowHandle window)
{
    DeviceContextHandle dc = GetDC(window);
    // GUTTER_FOR_SCREEN marks a gutter not yet measured. It is replaced once by the screen-scaled
    // value, which later calls then keep.
    if (appState.surroundingGutter == GUTTER_FOR_SCREEN) {
        appState.surroundingGutter = DesktopGutter(dc);
    }
    Rect page = GetClientRect(window);
    if (appState.menuBarOnBottom != 0) {
        page.bottom -= appState.menuBarHeight;
    } else {
        page.top += appState.menuBarHeight;
    }
    const int gutter = appState.surroundingGutter;
    // A side too small for two gutters keeps its full extent rather than shrinking to zero or
    // less. For example, gutter 12 and height 20 leave the height at 20.
    if (page.bottom - page.top > 2 * gutter) {
        page.top += gutter;
        page.bottom -= gutter;
    }
    if (page.right - page.left > 2 * gutter) {
        page.left += gutter;
        page.right -= gutter;
    }
    appState.view = CreateArticleView(dc, &page, &appState.font, INITIAL_LINE_CAPACITY);
    if (appState.view == nullptr) {
        ReleaseDC(window, dc);
        return VIEW_NOT_CREATED;
    }
    uint8_t* text = LoadArticle(appState.currentArticle, nullptr);
    if (text == nullptr) {
        ShowMessageBox(window, u"Resource not found", u"Error", MB_ICONEXCLAMATION);
        return ARTICLE_NOT_LOADED;
    }
    LayoutArticle(appState.view, text, false);
    // Set after layout so that the saved position applies to the newly laid-out lines.
    appState.view->topLine = appState.lastPosition;
    UpdateScrollBar(window);
    return READING_VIEW_CREATED;
}

void ResizeReadingView(WindowHandle window, uintptr_t sizeParam)
{
    auto [width, height] = UnpackSize(static_cast<intptr_t>(sizeParam));
    const int gutter = appState.surroundingGutter;
    if (width > 2 * gutter) {
        width -= 2 * gutter;
    }
    if (height > 2 * gutter) {
        height -= 2 * gutter;
    }
    ArticleView* view = appState.view;
    // Both dimensions are compared with the view, so a resize to the same page size does nothing.
    if (view != nullptr && (width != view->pageWidth || height - appState.menuBarHeight != view->pageHeight)) {
        ResizeArticleView(view, width, height - appState.menuBarHeight);
        UpdateScrollBar(window);
    }
}
