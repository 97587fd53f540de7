/*
 * Draws the index list's lines into its device context, scrolls the list and turns a click into an
 * article number or a group toggle. Painting and hit testing walk the line table the same way.
 * Each starts at FirstDrawnLine, skips lines without LINE_VISIBLE, and stops at the end line
 * (flags 0) or at the first line taller than the height left. So a point is matched against
 * exactly the lines that were drawn. ScrollIndexList clamps topLine into 0..lastTopLine and
 * repaints only when it moves.
 */
#include <cstdint>

#include "index/index_focus.h"
#include "index/index_list.h"
#include "index/index_list_walk.h"
#include "platform/bitmaps.h"
#include "view/article_view.h"

namespace {

// Picks the slot in appState.indexIcons. Every article shares one picture, and a group shows open
// or closed by its LINE_EXPANDED bit.
int PictureOf(const IndexLine& line)
{
    if (!IsIndexGroup(line.id)) {
        return PICTURE_ARTICLE;
    }
    return (line.flags & LINE_EXPANDED) != 0 ? PICTURE_OPEN_GROUP : PICTURE_CLOSED_GROUP;
}

// The line's picture right of its text, centred on the line when the line is taller.
void DrawPicture(DeviceContextHandle dc, const IndexLine& line, int y)
{
    BitmapHandle bitmap = appState.indexIcons[PictureOf(line)];
    if (bitmap == nullptr) {
        return;
    }
    // The bitmap must be selected into a memory context before BitBlt can copy it. The previous
    // selection is put back before that context is deleted.
    DeviceContextHandle memory = CreateCompatibleDC(dc);
    if (memory == nullptr) {
        return;
    }
    BitmapHandle previous = SelectObject(memory, bitmap);
    // With a picture size of 16, a 20-pixel line gives offset 2. A line shorter than the picture
    // gives a negative offset, which is clamped to 0, so the picture starts at the line's top.
    int offset = (line.height - INDEX_PICTURE_SIZE) / 2;
    BitBlt(dc, line.x + line.width + INDEX_PICTURE_GAP, y + (offset > 0 ? offset : 0), INDEX_PICTURE_SIZE,
           INDEX_PICTURE_SIZE, memory, 0, 0, SRCCOPY);
    SelectObject(memory, previous);
    DeleteDC(memory);
}

} // namespace

int PaintIndexList(IndexList* list, bool erase)
{
    if (list == nullptr || list->records == nullptr || list->lines == nullptr) {
        return INDEX_LIST_MISSING;
    }
    DeviceContextHandle dc = list->dc;
    // Counted again from zero on each paint, ending as the number of lines actually drawn.
    list->linesDrawn = 0;
    int budget = list->listHeight;
    // A topLine beyond the number of visible lines, as after groups close, is pulled back to
    // lastTopLine before the walk.
    if (list->topLine > list->visibleCount) {
        list->topLine = list->lastTopLine;
    }
    IndexLine* line = FirstDrawnLine(list);
    // Text colour, background and font are remembered here and restored after the loop, so the
    // caller gets the context back as it was.
    ColorRef textColor = GetTextColor(dc);
    // The index is drawn in the page's colours, night or day.
    ColorRef background = SetBkColor(dc, CurrentPageColours().ground);
    // Holds the flags of the currently selected font, so a font is chosen again only when a line's
    // INDEX_STYLE_MASK bits differ.
    uint8_t style = line->flags;
    FontHandle remembered = SelectStyleFont(&list->fonts, dc, style | STYLE_WITH_COLOR);
    if (erase) {
        FillWithColour(dc, list->listLeft, list->listTop, list->listWidth, list->listHeight, CurrentPageColours().ground);
    }
    int y = list->listTop;
    uint16_t previousId = 0;
    // The focused record's lines run from focusFirst up to, but not including, focusEnd. They are
    // drawn in the system highlight colours.
    IndexLine* focusFirst = FocusedIndexLine(list);
    IndexLine* focusEnd = FocusedRecordEnd(focusFirst);
    for (; line->flags != 0; ++line) {
        // A line that does not fit ends the paint, hidden or not.
        if (budget < line->height) {
            break;
        }
        if ((line->flags & LINE_VISIBLE) == 0) {
            continue;
        }
        if (((line->flags ^ style) & INDEX_STYLE_MASK) != 0) {
            style = line->flags;
            SelectStyleFont(&list->fonts, dc, style | STYLE_WITH_COLOR);
        }
        // A record can span several consecutive lines with one id; only its first drawn line gets
        // the picture.
        if (line->id != previousId) {
            DrawPicture(dc, *line, y);
        }
        previousId = line->id;
        if (focusFirst != nullptr && line >= focusFirst && line < focusEnd) {
            DrawTextRunColored(dc, list->records + line->textOffset, line->length, line->x, y, line->width,
                               line->height, GetSysColor(COLOR_HIGHLIGHTTEXT), GetSysColor(COLOR_HIGHLIGHT));
        } else {
            DrawTextRun(dc, list->records + line->textOffset, line->length, line->x, y, line->width, line->height);
        }
        // Only drawn lines move y and use up the budget, so hidden lines take no room.
        y += line->height;
        budget -= line->height;
        ++list->linesDrawn;
    }
    SelectObject(dc, remembered);
    SetTextColor(dc, textColor);
    SetBkColor(dc, background);
    return 0;
}

// Example: with topLine 5, a delta of -8 gives -3, clamped to 0. With lastTopLine 40, a delta of
// +50 gives 40. When nothing moves, nothing is repainted.
void ScrollIndexList(IndexList* list, int delta)
{
    if (list == nullptr) {
        return;
    }
    int top = list->topLine + delta;
    if (top < 0) {
        top = 0;
    } else if (top > list->lastTopLine) {
        top = list->lastTopLine;
    }
    if (top == list->topLine) {
        return;
    }
    // Erasing first clears the old rows, since a new top line shifts every row.
    list->topLine = static_cast<uint16_t>(top);
    PaintIndexList(list, true);
}

// Returns 0 outside the list or on a spot that does nothing. A link line gives its article number,
// and a group gives ToggleGroup's negative group number. A point below the last drawn line gives
// HIT_MISS.
int32_t HitTestIndexList(IndexList* list, int px, int py)
{
    if (list == nullptr || list->records == nullptr || list->lines == nullptr) {
        return 0;
    }
    // Edges count as inside: x from listLeft to listLeft + listWidth inclusive, and y likewise.
    if (px < list->listLeft || px > list->listLeft + list->listWidth || py < list->listTop ||
        py > list->listTop + list->listHeight) {
        return 0;
    }
    int bottom = list->listTop;
    int budget = list->listHeight;
    for (IndexLine* line = FirstDrawnLine(list); line->flags != 0; ++line) {
        if (budget < line->height) {
            break;
        }
        if ((line->flags & LINE_VISIBLE) == 0) {
            continue;
        }
        // bottom becomes this line's lower edge. A point at or above it belongs to this line,
        // because earlier lines were already passed.
        budget -= line->height;
        bottom += line->height;
        if (py > bottom) {
            continue;
        }
        // The hit span is the text plus INDEX_PICTURE_SPAN to its right, where the picture is
        // drawn.
        if (px >= line->x && px <= line->x + line->width + INDEX_PICTURE_SPAN) {
            if ((line->id & INDEX_ID_LINK) != 0) {
                return IndexLinkArticle(line->id);
            }
            return ToggleGroup(list, line);
        }
        // Left of the text nothing happens; right of a group's picture the group still toggles.
        if (!IsIndexGroup(line->id) || px <= line->x + line->width) {
            return 0;
        }
        return ToggleGroup(list, line);
    }
    return HIT_MISS;
}
