/*
 * Creates, resizes and frees the reading view. CreateArticleView sets up a zeroed view with its
 * dc, fonts, page rectangle and, optionally, a line table. ResizeArticleView keeps the held text
 * and lays it out again for the new page size. FreeArticleView releases the text, lines and fonts,
 * and frees the view itself only when asked to.
 */
#include "view/article_view.h"

#include <cstdlib>

ArticleView* CreateArticleView(DeviceContextHandle dc, const Rect* pageRect, const FontSettings* settings,
                               int initialCapacity)
{
    if (dc == nullptr) {
        return nullptr;
    }
    // calloc zeroes every field, so without pageRect the page is 0 by 0, and text, lines, counts
    // and topLine all start at zero.
    auto* view = static_cast<ArticleView*>(std::calloc(1, sizeof(ArticleView)));
    if (view == nullptr) {
        return nullptr;
    }
    view->dc = dc;
    view->fonts = MakeStyleFonts(settings, std::malloc);
    if (pageRect != nullptr) {
        view->pageLeft = pageRect->left;
        view->pageTop = pageRect->top;
        view->pageWidth = pageRect->right - pageRect->left;
        view->pageHeight = pageRect->bottom - pageRect->top;
    }
    // lineCapacity is 16-bit, so a capacity above UINT16_MAX is refused and lines stays null.
    if (initialCapacity > 0 && initialCapacity <= UINT16_MAX) {
        // A view without a table still works: the first layout makes one.
        view->lines = static_cast<LineRecord*>(std::malloc((static_cast<size_t>(initialCapacity) + 1) * sizeof(LineRecord)));
        // One record beyond the capacity holds the all-zero record after the last line; with no
        // lines yet, that record is lines[0].
        if (view->lines != nullptr) {
            view->lines[0] = LineRecord{};
            view->lineCapacity = static_cast<uint16_t>(initialCapacity);
        }
    }
    return view;
}

int ResizeArticleView(ArticleView* view, int pageWidth, int pageHeight)
{
    if (view == nullptr) {
        return VIEW_MISSING;
    }
    if (pageWidth <= 0 || pageHeight <= 0) {
        return RESIZE_BAD_SIZE;
    }
    view->pageWidth = pageWidth;
    view->pageHeight = pageHeight;
    // With replace false, the buffer the view already holds is laid out again and not freed.
    return LayoutArticle(view, view->text, false);
}

void FreeArticleView(ArticleView* view, bool freeView)
{
    if (view == nullptr) {
        return;
    }
    // Every pointer is nulled and every count zeroed, so a view kept with freeView false points at
    // no freed memory and can be freed again.
    std::free(view->text);
    view->text = nullptr;
    std::free(view->lines);
    view->lines = nullptr;
    view->lineCapacity = 0;
    view->lineCount = 0;
    ReleaseStyleFonts(&view->fonts);
    if (freeView) {
        std::free(view);
    }
}
