/*
 * Derives scroll limits from the view's line records, whose array ends at a record with zero
 * flags: the last row a full page can start on, and the row holding a text offset.
 */
#include <cstdint>

#include "view/article_view.h"
#include "view/row_walk.h"

int ComputeLastTopLine(ArticleView* view)
{
    if (view == nullptr || view->lines == nullptr || view->rowCount == 0 || view->lineCount == 0) {
        return VIEW_MISSING;
    }
    auto budget = static_cast<int16_t>(view->pageHeight);
    int rows = 0;
    for (int index = view->lineCount - 1; index >= 0; --index) {
        const LineRecord& line = view->lines[index];
        if (budget < line.height) {
            break;
        }
        budget = static_cast<int16_t>(budget - line.height);
        ++rows;
        // The blank row is taken without checking that it fits, so budget may go negative; the
        // check after the loop takes that row back.
        if (HasBlankRow(line)) {
            budget = static_cast<int16_t>(budget - line.height);
            ++rows;
        }
    }
    if (budget < 0) {
        // The last line taken fit, its blank row did not.
        --rows;
    }
    view->lastTopLine = static_cast<uint16_t>(view->rowCount - rows);
    return view->lastTopLine;
}

int ScrollToOffset(ArticleView* view, uint16_t offset)
{
    if (view == nullptr || view->lines == nullptr) {
        return 0;
    }
    int row = 0;
    for (int index = 0; view->lines[index].flags != 0; ++index) {
        const LineRecord& line = view->lines[index];
        if (line.textOffset <= offset && offset <= line.textOffset + line.length) {
            view->topLine = static_cast<uint16_t>(row < view->lastTopLine ? row : view->lastTopLine);
            return 1;
        }
        row += RowsOf(line);
    }
    return 0;
}
