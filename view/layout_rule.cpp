/*
 * Lays out a rule record as one line: a length code of 0 adds nothing; otherwise the rule's pixel
 * length is worked out from the page width, it is placed by its alignment bits, and it takes the
 * next slot with the current row height.
 */
#include "store/records.h"
#include "view/article_view.h"
#include "view/layout_state.h"

namespace {

constexpr int PERCENT = 100;

// Length codes above RULE_PIXELS_MAX are 2 % steps of the page width; no rule is wider than it.
int RuleLength(int code, int pageWidth)
{
    // For example, assuming a step of 2 on a 500-pixel page, a code 10 above RULE_PIXELS_MAX gives
    // 2*10*500/100 = 100 pixels.
    int length = code <= RULE_PIXELS_MAX ? code : RULE_PERCENT_STEP * (code - RULE_PIXELS_MAX) * pageWidth / PERCENT;
    return length > pageWidth ? pageWidth : length;
}

} // namespace

int LayOutRule(LayoutState* state, const uint8_t* record)
{
    uint8_t code = record[1];
    if (code == 0) {
        return 0;
    }
    ArticleView* view = state->view;
    int result = GrowLineTable(view, state->lineIndex);
    if (result != 0) {
        return result;
    }
    const uint8_t flags = record[0];
    int length = RuleLength(code, view->pageWidth);
    int x = view->pageLeft;
    // The indent plays no part here: a rule is placed from the page's left edge.
    switch (flags & PARA_ALIGN_MASK) {
    case PARA_ALIGN_RIGHT: x = view->pageLeft + view->pageWidth - length; break;
    case PARA_ALIGN_CENTRE: x = view->pageLeft + (view->pageWidth - length) / 2; break;
    default: break;
    }
    LineRecord& line = view->lines[state->lineIndex];
    line = LineRecord{};
    // The offset is measured from the start of the article, so it locates the rule record's text.
    line.textOffset = static_cast<uint16_t>(ParagraphText(record) - state->article);
    line.width = static_cast<uint16_t>(length);
    line.height = state->rowHeight;
    line.flags = flags;
    line.x = static_cast<uint16_t>(x);
    if ((flags & PARA_BLANK_ROW_AFTER) != 0) {
        ++state->blankRows;
    }
    ++state->lineIndex;
    return 0;
}
