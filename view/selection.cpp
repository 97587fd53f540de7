/*
 * Highlights a selection held as stored offsets selStart..selEnd on the shown lines, in the page's
 * highlight colours. It also finds the stored offset that reading resumes from, given the top line
 * and the selection.
 */
#include <cstring>

#include "store/letter_code.h"
#include "store/records.h"
#include "view/article_view.h"
#include "view/line_labels.h"
#include "view/row_walk.h"

namespace {

// Extent of the first `count` characters of `run`, converted up to the run's NUL as the line
// itself is.
Size RunPrefixExtent(DeviceContextHandle dc, const uint8_t* run, int count)
{
    Size extent{};
    const char16_t* units =
        LetterCodeToUnicode(run, &sharedConversionBuffer, static_cast<int32_t>(std::strlen(reinterpret_cast<const char*>(run))),
                            PageLetterMapping());
    if (units != nullptr) {
        GetTextExtentPoint(dc, units, count, &extent);
    }
    return extent;
}

bool LineTouched(const ArticleView* view, const LineRecord& line)
{
    // Both ends are inclusive, so a selection ending exactly at the line's start still touches the
    // line.
    return view->selEnd >= line.textOffset && view->selStart <= line.textOffset + line.length;
}

void HighlightLine(ArticleView* view, const LineRecord& line, int y)
{
    LineLabel label = LabelOfLine(view->text, line);
    if (label.label != nullptr && IsRightToLeft(line)) {
        // A right-to-left label lies outside the line's stored range: it is highlighted whole with its line.
        FittedLabel fitted = FitLabel(view->dc, line, label);
        DrawTextRunColored(view->dc, label.label, fitted.count, fitted.x, y, fitted.width, line.height, CurrentPageColours().highlight.text,
                           CurrentPageColours().highlight.ground);
    } else if (label.label != nullptr) {
        HighlightRun(view, view->text, label.label, label.length, label.columnLeft, y);
    }
    // The run itself is highlighted from line.x, its left edge.
    HighlightRun(view, view->text, label.run, line.length, line.x, y);
}

} // namespace

void HighlightRun(ArticleView* view, const uint8_t* text, const uint8_t* run, int count, int x, int y)
{
    // before is where the selection starts within the run; a negative value means it started
    // earlier, so highlighting begins at the run's first character.
    int before = view->selStart - static_cast<int>(run - text);
    int offsetX = 0;
    if (before >= 0) {
        count -= before;
        if (count < 0) {
            return;
        }
        offsetX = RunPrefixExtent(view->dc, run, before).cx;
        run += before;
    }
    // Example: run at 100, count 10, selStart 104, selEnd 107: before 4 trims count to 6 and moves
    // the run to 104; untilEnd 3 then cuts count to 3.
    int untilEnd = static_cast<int>((text + view->selEnd) - run);
    if (untilEnd < count) {
        count = untilEnd;
    }
    if (count < 1) {
        return;
    }
    // The background is as wide and as tall as the highlighted characters themselves.
    Size extent = RunPrefixExtent(view->dc, run, count);
    DrawTextRunColored(view->dc, run, count, x + offsetX, y, extent.cx, extent.cy, CurrentPageColours().highlight.text,
                       CurrentPageColours().highlight.ground);
}

int PaintSelection(ArticleView* view)
{
    if (view == nullptr || view->text == nullptr || view->lines == nullptr) {
        return VIEW_MISSING;
    }
    FirstShown walk = StartPage(view);
    uint8_t style = StartStyle(view->lines[walk.index]);
    FontHandle previousFont = SelectStyleFont(view, style);
    for (; LineShown(view, walk); PassLine(view, &walk)) {
        const LineRecord& line = view->lines[walk.index];
        if (!IsRuleRecord(line.flags) && LineTouched(view, line)) {
            // The font is selected again only when the style bits differ from the last line's.
            if (((line.flags ^ style) & PARA_STYLE_MASK) != 0) {
                SelectStyleFont(view, line.flags);
                style = line.flags;
            }
            HighlightLine(view, line, walk.y);
        }
    }
    // Restores the font the device context had before painting.
    SelectObject(view->dc, previousFont);
    return 0;
}

uint16_t GetResumeOffset(const ArticleView* view)
{
    if (view == nullptr || view->lines == nullptr) {
        return RESUME_PAST_END;
    }
    int row = 0;
    int index = 0;
    // Walks whole lines, each with its blank row, until the rows reach topLine.
    while (view->lines[index].flags != 0 && row < view->topLine) {
        row += RowsOf(view->lines[index]);
        ++index;
    }
    const LineRecord& top = view->lines[index];
    if (top.flags == 0) {
        // No line shown: resume before the selection, or past the end when there is none.
        return static_cast<uint16_t>(view->selStart - 1);
    }
    int start = top.textOffset;
    int end = top.textOffset + top.length;
    // This early return applies only before the last page start.
    if ((view->selEnd < start || view->selEnd > end) && view->topLine < view->lastTopLine) {
        // Nothing highlighted on the top line: resume at its last stored character.
        return static_cast<uint16_t>(end - 1);
    }
    // When the selection starts at the top line's start, reading resumes past the end of the next
    // line record.
    if (view->selStart == start) {
        const LineRecord& next = view->lines[index + 1];
        return static_cast<uint16_t>(next.textOffset + next.length);
    }
    return static_cast<uint16_t>(view->selStart - 1);
}
