/*
 * Paints the view's page from its line table. PaintPage walks the shown lines from StartPage and
 * draws each rule as a thin bar or each text line with its label, switching fonts only when the
 * style bits change. It then restores the context's font and colours and draws the verse marks and
 * both selections on top. The drawing helpers convert the stored letter code before drawing and
 * leave colours and GDI objects as they found them.
 */
#include <algorithm>
#include <string>

#include "state/app_state.h"
#include "store/letter_code.h"
#include "store/records.h"
#include "view/article_view.h"
#include "view/line_labels.h"
#include "view/row_walk.h"
#include "view/verse_marks.h"
#include "view/text_selection.h"

void DrawTextRun(DeviceContextHandle dc, const uint8_t* text, int count, int x, int y, int width, int height)
{
    // Converts count letters through the shared buffer; if conversion fails, nothing is drawn.
    const char16_t* units = LetterCodeToUnicode(text, &sharedConversionBuffer, count, PageLetterMapping());
    if (units == nullptr) {
        return;
    }
    Rect rect{x, y, x + width, y + height};
    DrawText(dc, units, -1, &rect, TEXT_RUN_FORMAT);
}

void DrawTextRunColored(DeviceContextHandle dc, const uint8_t* text, int count, int x, int y, int width, int height,
                        ColorRef textColor, ColorRef backgroundColor)
{
    // Colours are put back in reverse order, so the context is left as it was.
    ColorRef previousText = SetTextColor(dc, textColor);
    ColorRef previousBackground = SetBkColor(dc, backgroundColor);
    DrawTextRun(dc, text, count, x, y, width, height);
    SetBkColor(dc, previousBackground);
    SetTextColor(dc, previousText);
}

void FillWithStockBrush(DeviceContextHandle dc, int left, int top, int width, int height, int stockBrush)
{
    Rect rect{left, top, left + width, top + height};
    // A stock brush is not deleted, unlike the brush created in FillWithColour.
    FillRect(dc, &rect, GetStockObject(stockBrush));
}

void FillWithColour(DeviceContextHandle dc, int left, int top, int width, int height, ColorRef colour)
{
    BrushHandle brush = CreateSolidBrush(colour);
    if (brush == nullptr) {
        return;
    }
    Rect rect{left, top, left + width, top + height};
    FillRect(dc, &rect, brush);
    DeleteObject(brush);
}

namespace {

void PaintRule(DeviceContextHandle dc, const LineRecord& line, int y)
{
    // For example, a 16-pixel row at y 100 puts the one-pixel bar at 108.
    int middle = y + line.height / 2;
    const ColorRef colour = CurrentPageColours().rule;
    BrushHandle brush = CreateSolidBrush(colour);
    PenHandle pen = CreatePen(PS_SOLID, 0, colour);
    BrushHandle previousBrush = SelectObject(dc, brush);
    PenHandle previousPen = SelectObject(dc, pen);
    Rectangle(dc, line.x, middle, line.x + line.width, middle + 1);
    // The old pen and brush are selected back before deleting, since GDI objects still selected
    // into a context should not be deleted.
    SelectObject(dc, previousPen);
    SelectObject(dc, previousBrush);
    DeleteObject(pen);
    DeleteObject(brush);
}

void PaintTextLine(const ArticleView* view, const LineRecord& line, int y)
{
    // The label is drawn first, cut to the characters that fit its column, and the run is drawn at
    // the line's own x.
    LineLabel label = LabelOfLine(view->text, line);
    if (label.label != nullptr) {
        FittedLabel fitted = FitLabel(view->dc, line, label);
        DrawTextRun(view->dc, label.label, fitted.count, fitted.x, y, fitted.width, line.height);
    }
    DrawTextRun(view->dc, label.run, line.length, line.x, y, line.width, line.height);
}

} // namespace

int PaintPage(ArticleView* view, bool erase)
{
    if (view == nullptr || view->text == nullptr || view->lines == nullptr) {
        return VIEW_MISSING;
    }
    DeviceContextHandle dc = view->dc;
    view->rowsDrawn = 0;
    FirstShown walk = StartPage(view);
    // The starting font follows the first shown line, so a page scrolled into a heading starts in
    // the heading's style.
    uint8_t style = StartStyle(view->lines[walk.index]);
    ColorRef previousColor = GetTextColor(dc);
    // Text is drawn on boxes of the background colour: the page's ground.
    ColorRef previousBackground = SetBkColor(dc, CurrentPageColours().ground);
    FontHandle previousFont = SelectStyleFont(view, style | STYLE_WITH_COLOR);
    if (erase) {
        // The side margins go with the page: verse marks stand there, and a scroll or another
        // chapter must take the old ones away.
        const int margin = std::max(appState.surroundingGutter, 0);
        FillWithColour(dc, view->pageLeft - margin, view->pageTop, view->pageWidth + 2 * margin, view->pageHeight,
                       CurrentPageColours().ground);
    }
    for (; LineShown(view, walk); PassLine(view, &walk)) {
        const LineRecord& line = view->lines[walk.index];
        if (IsRuleRecord(line.flags)) {
            PaintRule(dc, line, walk.y);
        } else {
            if (((line.flags ^ style) & PARA_STYLE_MASK) != 0) {
                SelectStyleFont(view, line.flags | STYLE_WITH_COLOR);
            }
            style = line.flags;
            PaintTextLine(view, line, walk.y);
        }
        // rowsDrawn adds up RowsOf for each line drawn.
        view->rowsDrawn += RowsOf(line);
    }
    SelectObject(dc, previousFont);
    SetTextColor(dc, previousColor);
    SetBkColor(dc, previousBackground);
    PaintVerseMarks(view);
    // PaintSelection runs only when the selection range is not empty, and its result is what gets
    // returned; the mouse selection is painted in either case.
    const int result = view->selStart != 0 || view->selEnd != 0 ? PaintSelection(view) : 0;
    PaintTextSelection(view);
    return result;
}
