#include "shell/zoom.h"

#include <algorithm>
#include <cstdlib>

#include "platform/gdi_objects.h"
#include "state/app_state.h"
#include "view/article_view.h"
#include "view/row_walk.h"
#include "view/style_fonts.h"

namespace {

// A step multiplies by 11/10 or divides by it, and always moves by at least one pixel.
constexpr int32_t STEP_NUMERATOR = 11;
constexpr int32_t STEP_DENOMINATOR = 10;

// The middle of the top row's run: inside that line alone, where its ends may touch its
// neighbours'.
uint16_t TopRowOffset(const ArticleView* view)
{
    int row = 0;
    int index = 0;
    while (view->lines[index].flags != 0 && row + RowsOf(view->lines[index]) <= view->topLine) {
        row += RowsOf(view->lines[index]);
        ++index;
    }
    const LineRecord& top = view->lines[index];
    return static_cast<uint16_t>(top.textOffset + top.length / 2);
}

void ApplyFontSize(WindowHandle window, int32_t size)
{
    if (size == appState.font.fontSize) {
        return;
    }
    appState.font.fontSize = size;
    ArticleView* view = appState.view;
    if (view == nullptr || view->lines == nullptr || view->text == nullptr) {
        return;
    }
    // The top row's text, found again in the new layout.
    bool atStart = view->topLine == 0;
    uint16_t topOffset = TopRowOffset(view);
    view->fonts.fontSettings = appState.font;
    RecreateStyleFonts(&view->fonts);
    if (LayoutArticle(view, view->text, false) != LAYOUT_DONE) {
        return;
    }
    view->topLine = 0;
    if (!atStart) {
        ScrollToOffset(view, topOffset);
    }
    PaintPage(view, true);
    UpdateScrollBar(window);
}

} // namespace

int32_t ZoomedFontSize(int32_t size, ZoomStep step)
{
    int32_t magnitude = size == 0 ? DEFAULT_FONT_CELL_HEIGHT : std::abs(size);
    int32_t sign = size < 0 ? -1 : 1;
    int32_t next = 0;
    if (step == ZoomStep::IN) {
        next = std::max(magnitude + 1, (magnitude * STEP_NUMERATOR + STEP_DENOMINATOR / 2) / STEP_DENOMINATOR);
    } else {
        next = std::min(magnitude - 1, (magnitude * STEP_DENOMINATOR + STEP_NUMERATOR / 2) / STEP_NUMERATOR);
    }
    return sign * std::clamp(next, MIN_ZOOM_FONT_SIZE, MAX_ZOOM_FONT_SIZE);
}

void Zoom(WindowHandle window, ZoomStep step)
{
    ApplyFontSize(window, ZoomedFontSize(appState.font.fontSize, step));
}

void ZoomReset(WindowHandle window)
{
    ApplyFontSize(window, appState.chosenFontSize);
}
