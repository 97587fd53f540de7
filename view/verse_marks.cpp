#include "view/verse_marks.h"

#include <algorithm>

#include "platform/gdi_objects.h"
#include "state/app_state.h"
#include "store/records.h"
#include "store/verses.h"
#include "view/line_labels.h"
#include "view/row_walk.h"

namespace {

VerseMarkQuery markQuery = nullptr;

constexpr int MIN_MARK_WIDTH = 4;
constexpr int ROW_THIRDS = 3;
constexpr int MARK_WIDTH_THIRDS = 1;  // a mark is a third of its row wide
constexpr int MARK_HEIGHT_THIRDS = 2; // and two thirds of it high: an upright bar, seen at a glance
constexpr int MARK_GAP = 2;           // between the mark and the run beside it, apart from the letters
constexpr int EDGE_GAP = 1;           // between the mark and the margin's outer edge

// Whether the line holds where its verse starts in reading order: its first line as read.
bool StartsVerse(const uint8_t* text, const LineRecord& line, int verse)
{
    uint16_t start = ReadingStartOffset(text, FindVerseRecord(text, verse));
    return start >= line.textOffset && start <= line.textOffset + line.length + line.labelWidth;
}

// The marked verse a line starts, with its mark's place; 0 when the line shows no mark. The mark
// stands just outside where reading the verse begins, beyond its label when it has one (right of
// a right-to-left line): for a line reaching the page's edge that is the page's margin, and there
// the mark narrows to what the margin holds.
int MarkOfLine(const ArticleView* view, const LineRecord& line, int y, Rect* mark)
{
    if (markQuery == nullptr || IsRuleRecord(line.flags)) {
        return 0;
    }
    int verse = VerseOfOffset(view->text, line.textOffset);
    if (verse == 0 || !StartsVerse(view->text, line, verse) || !markQuery(appState.currentArticle, verse)) {
        return 0;
    }
    const int margin = std::max(appState.surroundingGutter, 0);
    int width = std::max(MIN_MARK_WIDTH, line.height * MARK_WIDTH_THIRDS / ROW_THIRDS);
    int left = 0;
    if (IsRightToLeft(line)) {
        left = line.x + line.width + line.labelWidth + MARK_GAP;
        width = std::min(width, view->pageLeft + view->pageWidth + margin - EDGE_GAP - left);
    } else {
        const int start = line.x - line.labelWidth;
        left = std::max(start - width - MARK_GAP, view->pageLeft - margin + EDGE_GAP);
        width = start - MARK_GAP - left;
    }
    if (width < MIN_MARK_WIDTH) {
        return 0; // a margin too narrow for a mark that can be seen and clicked
    }
    int height = std::max(width, line.height * MARK_HEIGHT_THIRDS / ROW_THIRDS);
    int top = y + (line.height - height) / 2;
    *mark = Rect{left, top, left + width, top + height};
    return verse;
}

} // namespace

void SetVerseMarkQuery(VerseMarkQuery query) { markQuery = query; }

void PaintVerseMarks(ArticleView* view)
{
    if (markQuery == nullptr || view == nullptr || view->text == nullptr || view->lines == nullptr) {
        return;
    }
    BrushHandle brush = nullptr;
    for (FirstShown walk = FindFirstShown(view); LineShown(view, walk); PassLine(view, &walk)) {
        Rect mark{};
        if (MarkOfLine(view, view->lines[walk.index], walk.y, &mark) != 0) {
            brush = brush != nullptr ? brush : CreateSolidBrush(VERSE_MARK_COLOR);
            FillRect(view->dc, &mark, brush);
        }
    }
    if (brush != nullptr) {
        DeleteObject(brush);
    }
}

int VerseMarkAt(const ArticleView* view, int x, int y)
{
    if (markQuery == nullptr || view == nullptr || view->text == nullptr || view->lines == nullptr) {
        return 0;
    }
    for (FirstShown walk = FindFirstShown(view); LineShown(view, walk); PassLine(view, &walk)) {
        Rect mark{};
        int verse = MarkOfLine(view, view->lines[walk.index], walk.y, &mark);
        if (verse != 0 && x >= mark.left && x < mark.right && y >= mark.top && y < mark.bottom) {
            return verse;
        }
    }
    return 0;
}
