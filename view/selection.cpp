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
        LetterCodeToUnicode(run, &sharedConversionBuffer, static_cast<int32_t>(std::strlen(reinterpret_cast<const char*>(run))));
    if (units != nullptr) {
        GetTextExtentPoint(dc, units, count, &extent);
    }
    return extent;
}

bool LineTouched(const ArticleView* view, const LineRecord& line)
{
    return view->selEnd >= line.textOffset && view->selStart <= line.textOffset + line.length;
}

void HighlightLine(ArticleView* view, const LineRecord& line, int y)
{
    const uint8_t* run = view->text + line.textOffset;
    if (line.labelWidth != 0 && (line.flags & PARA_RIGHT_TO_LEFT) != 0) {
        const uint8_t* label = RightToLeftLabel(view->text, line);
        int width = line.labelWidth;
        int count = LabelLength(label);
        MeasureFit(view->dc, label, &width, &count);
        DrawTextRunColored(view->dc, label, count, line.x + line.width + line.labelWidth - width, y, width, line.height,
                           HIGHLIGHT_TEXT, HIGHLIGHT_BACKGROUND);
    } else if (line.labelWidth != 0) {
        int wordLength = WordLength(run);
        HighlightRun(view, view->text, run, wordLength, line.x - line.labelWidth, y);
        run = RunAfterLabelWord(run, wordLength);
    }
    HighlightRun(view, view->text, run, line.length, line.x, y);
}

} // namespace

void HighlightRun(ArticleView* view, const uint8_t* text, const uint8_t* run, int count, int x, int y)
{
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
    int untilEnd = static_cast<int>((text + view->selEnd) - run);
    if (untilEnd < count) {
        count = untilEnd;
    }
    if (count < 1) {
        return;
    }
    Size extent = RunPrefixExtent(view->dc, run, count);
    DrawTextRunColored(view->dc, run, count, x + offsetX, y, extent.cx, extent.cy, HIGHLIGHT_TEXT,
                       HIGHLIGHT_BACKGROUND);
}

int PaintSelection(ArticleView* view)
{
    if (view == nullptr || view->text == nullptr || view->lines == nullptr) {
        return VIEW_MISSING;
    }
    FirstShown shown = StartPage(view);
    int index = shown.index;
    int y = shown.y;
    int budget = shown.budget;
    uint8_t style = StartStyle(view->lines[index]);
    FontHandle previousFont = SelectStyleFont(view, style);
    for (; view->lines[index].flags != 0 && budget >= view->lines[index].height; ++index) {
        const LineRecord& line = view->lines[index];
        if (!IsRuleRecord(line.flags) && LineTouched(view, line)) {
            if (((line.flags ^ style) & PARA_STYLE_MASK) != 0) {
                SelectStyleFont(view, line.flags);
                style = line.flags;
            }
            HighlightLine(view, line, y);
        }
        y += line.height * RowsOf(line);
        budget -= line.height * RowsOf(line);
    }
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
    if ((view->selEnd < start || view->selEnd > end) && view->topLine < view->lastTopLine) {
        // Nothing highlighted on the top line: resume at its last stored character.
        return static_cast<uint16_t>(end - 1);
    }
    if (view->selStart == start) {
        const LineRecord& next = view->lines[index + 1];
        return static_cast<uint16_t>(next.textOffset + next.length);
    }
    return static_cast<uint16_t>(view->selStart - 1);
}
