/*
 * Paints the reading-order selection over the shown lines in the page's selection colours. It
 * turns the selection into a stored range for each paragraph and clips that range to each line's
 * run.
 */
#include <algorithm>

#include "store/records.h"
#include "view/article_view.h"
#include "view/line_labels.h"
#include "view/page_colours.h"
#include "view/row_walk.h"
#include "view/run_extent.h"
#include "view/text_selection.h"

void PaintTextSelection(ArticleView* view)
{
    if (!HasTextSelection(view) || view->text == nullptr || view->lines == nullptr) {
        return;
    }
    const int from = TextSelectionStart(view);
    const int to = TextSelectionEnd(view);
    const TextColours colors = PageSelectionColours();
    FirstShown walk = StartPage(view);
    uint8_t style = StartStyle(view->lines[walk.index]);
    FontHandle previousFont = SelectStyleFont(view, style);
    for (; LineShown(view, walk); PassLine(view, &walk)) {
        const LineRecord& line = view->lines[walk.index];
        if (IsRuleRecord(line.flags)) {
            continue;
        }
        const uint8_t* run = LabelOfLine(view->text, line).run;
        const int runOffset = static_cast<int>(run - view->text);
        // StoredRangeOf reverses the reading range for right-to-left paragraphs, so one stored
        // interval covers the line's selected characters.
        StoredRange range = StoredRangeOf(ParagraphAt(view->text, line.textOffset), from, to);
        range.begin = std::max(range.begin, runOffset);
        range.end = std::min(range.end, runOffset + line.length);
        if (range.begin >= range.end) {
            continue;
        }
        // Only lines that hold selected characters can change the selected font.
        if (((line.flags ^ style) & PARA_STYLE_MASK) != 0) {
            SelectStyleFont(view, line.flags);
            style = line.flags;
        }
        // The highlight starts after the run's unselected characters that come before range.begin.
        const int x = line.x + RunExtent(view->dc, run, line.length, range.begin - runOffset);
        const int count = range.end - range.begin;
        // The width is measured on the selected characters alone, so the background covers just
        // those characters.
        const int width = RunExtent(view->dc, view->text + range.begin, count, count);
        DrawTextRunColored(view->dc, view->text + range.begin, count, x, walk.y, width, line.height, colors.text,
                           colors.ground);
    }
    SelectObject(view->dc, previousFont);
}
