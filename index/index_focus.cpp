#include "index/index_focus.h"

#include "index/index_list_walk.h"
#include "platform/window_messages.h"

namespace {

bool HasLines(const IndexList* list)
{
    return list != nullptr && list->records != nullptr && list->lines != nullptr;
}

bool Visible(const IndexLine& line)
{
    return (line.flags & LINE_VISIBLE) != 0;
}

IndexLine* FirstLineOfRecord(IndexList* list, IndexLine* line)
{
    while (line > list->lines && line[-1].id == line->id) {
        --line;
    }
    return line;
}

IndexLine* EndLine(IndexList* list)
{
    IndexLine* p = list->lines;
    while (p->flags != 0) {
        ++p;
    }
    return p;
}

// The line after the record that starts at `first`.
IndexLine* RecordEnd(IndexLine* first)
{
    IndexLine* p = first;
    while (p->flags != 0 && p->id == first->id) {
        ++p;
    }
    return p;
}

// The first line of the next visible record after the record of `line`; null at the end.
IndexLine* NextVisibleRecord(IndexLine* line)
{
    IndexLine* p = RecordEnd(line);
    while (p->flags != 0 && !Visible(*p)) {
        ++p;
    }
    return p->flags != 0 ? p : nullptr;
}

// The first line of the visible record before the record starting at `first`; null at the top.
IndexLine* PreviousVisibleRecord(IndexList* list, IndexLine* first)
{
    for (IndexLine* p = first; p > list->lines;) {
        --p;
        if (Visible(*p)) {
            return FirstLineOfRecord(list, p);
        }
    }
    return nullptr;
}

// The nearest visible record above `first` with a smaller indentation: its group.
IndexLine* ParentRecord(IndexList* list, IndexLine* first)
{
    int indentation = Indentation(list, *first);
    for (IndexLine* p = first; p > list->lines;) {
        --p;
        if (Visible(*p) && Indentation(list, *p) < indentation) {
            return FirstLineOfRecord(list, p);
        }
    }
    return nullptr;
}

IndexLine* LastVisibleRecord(IndexList* list)
{
    return PreviousVisibleRecord(list, EndLine(list));
}

IndexLine* FirstVisibleRecord(IndexList* list)
{
    IndexLine* p = list->lines;
    while (p->flags != 0 && !Visible(*p)) {
        ++p;
    }
    return p->flags != 0 ? p : nullptr;
}

// The record after a group's is indented further: the group has children.
bool HasChildren(IndexList* list, IndexLine* first)
{
    IndexLine* next = RecordEnd(first);
    return next->flags != 0 && Indentation(list, *next) > Indentation(list, *first);
}

} // namespace

bool IndexGroupShowsChildren(IndexList* list, IndexLine* first)
{
    if (!IsIndexGroup(first->id)) {
        return false;
    }
    int indentation = Indentation(list, *first);
    for (IndexLine* p = RecordEnd(first); p->flags != 0 && Indentation(list, *p) > indentation; ++p) {
        if (Visible(*p)) {
            return true;
        }
    }
    return false;
}

namespace {

bool ShowsChildren(IndexList* list, IndexLine* first)
{
    return IndexGroupShowsChildren(list, first);
}

// Every direct child shows.
bool FullyOpen(IndexList* list, IndexLine* first)
{
    IndexLine* child = RecordEnd(first);
    int threshold = Indentation(list, *child);
    for (IndexLine* p = child; p->flags != 0 && Indentation(list, *p) >= threshold; ++p) {
        if (Indentation(list, *p) == threshold && !Visible(*p)) {
            return false;
        }
    }
    return true;
}

// ToggleGroup opens or closes by the expanded bit: set it to the state to leave.
void ToggleFrom(IndexList* list, IndexLine* first, bool open)
{
    for (IndexLine* p = first; p < RecordEnd(first); ++p) {
        p->flags = static_cast<uint8_t>(open ? p->flags | LINE_EXPANDED : p->flags & ~LINE_EXPANDED);
    }
    ToggleGroup(list, first);
}

void OpenGroup(IndexList* list, IndexLine* first)
{
    ToggleFrom(list, first, false);
}

void CloseGroup(IndexList* list, IndexLine* first)
{
    ToggleFrom(list, first, true);
}

// Visible lines before `line`: its place in topLine's count.
int VisibleLinesBefore(IndexList* list, const IndexLine* line)
{
    int count = 0;
    for (IndexLine* p = list->lines; p < line; ++p) {
        count += Visible(*p) ? 1 : 0;
    }
    return count;
}

// Moves the focus to `target` when there is one; the key is taken either way.
int32_t MoveFocus(IndexList* list, IndexLine* target)
{
    if (target != nullptr) {
        FocusIndexLine(list, target);
    }
    ScrollFocusIntoView(list);
    PaintIndexList(list, true);
    return INDEX_KEY_TAKEN;
}

int32_t OpenOrEnter(IndexList* list, IndexLine* focus)
{
    if (!IsIndexGroup(focus->id) || !HasChildren(list, focus)) {
        return INDEX_KEY_TAKEN;
    }
    if (FullyOpen(list, focus)) {
        return MoveFocus(list, RecordEnd(focus));
    }
    OpenGroup(list, focus);
    return MoveFocus(list, nullptr);
}

int32_t CloseOrLeave(IndexList* list, IndexLine* focus)
{
    if (ShowsChildren(list, focus)) {
        CloseGroup(list, focus);
        return MoveFocus(list, nullptr);
    }
    return MoveFocus(list, ParentRecord(list, focus));
}

// A group opens or closes as a tap on it does, but by what shows.
int32_t Choose(IndexList* list, IndexLine* focus)
{
    if (IsIndexLink(focus->id)) {
        return IndexLinkArticle(focus->id);
    }
    if (IsIndexGroup(focus->id)) {
        if (!HasChildren(list, focus)) {
            ToggleGroup(list, focus);
        } else if (ShowsChildren(list, focus)) {
            CloseGroup(list, focus);
        } else {
            OpenGroup(list, focus);
        }
        return MoveFocus(list, nullptr);
    }
    return INDEX_KEY_TAKEN;
}

} // namespace

IndexLine* FocusedIndexLine(IndexList* list)
{
    if (!HasLines(list) || list->focusOffset == NO_INDEX_FOCUS) {
        return nullptr;
    }
    IndexLine* p = list->lines;
    while (p->flags != 0 && p->textOffset != list->focusOffset) {
        ++p;
    }
    if (p->flags == 0) {
        list->focusOffset = NO_INDEX_FOCUS;
        return nullptr;
    }
    p = FirstLineOfRecord(list, p);
    if (!Visible(*p)) {
        IndexLine* above = PreviousVisibleRecord(list, p);
        FocusIndexLine(list, above != nullptr ? above : FirstVisibleRecord(list));
        return FocusedIndexLine(list);
    }
    return p;
}

void FocusIndexLine(IndexList* list, const IndexLine* line)
{
    if (!HasLines(list)) {
        return;
    }
    if (line == nullptr) {
        list->focusOffset = NO_INDEX_FOCUS;
        return;
    }
    list->focusOffset = FirstLineOfRecord(list, const_cast<IndexLine*>(line))->textOffset;
}

void FocusArticleLine(IndexList* list, int article)
{
    if (!HasLines(list)) {
        return;
    }
    for (IndexLine* p = list->lines; p->flags != 0; ++p) {
        if (Visible(*p) && IsIndexLink(p->id) && IndexLinkArticle(p->id) == article) {
            FocusIndexLine(list, p);
            return;
        }
    }
    FocusIndexLine(list, FirstVisibleRecord(list));
}

IndexLine* FocusedRecordEnd(IndexLine* first)
{
    return first != nullptr ? RecordEnd(first) : nullptr;
}

bool ScrollFocusIntoView(IndexList* list)
{
    IndexLine* focus = FocusedIndexLine(list);
    if (focus == nullptr) {
        return false;
    }
    int first = VisibleLinesBefore(list, focus);
    int top = list->topLine;
    if (first < top) {
        top = first;
    } else {
        // Heights of the visible lines from topLine to the record's last line; drop lines off the
        // top until they fit, or the record's first line is the top.
        IndexLine* end = RecordEnd(focus);
        int height = 0;
        IndexLine* topLine = FirstDrawnLine(list);
        for (IndexLine* p = topLine; p < end; ++p) {
            height += Visible(*p) ? p->height : 0;
        }
        for (IndexLine* p = topLine; height > list->listHeight && top < first; ++p) {
            if (Visible(*p)) {
                height -= p->height;
                ++top;
            }
        }
    }
    // From lastTopLine on, the list shows its last lines whole.
    if (top > list->lastTopLine) {
        top = list->lastTopLine;
    }
    if (top == list->topLine) {
        return false;
    }
    list->topLine = static_cast<uint16_t>(top);
    return true;
}

int32_t IndexListKey(IndexList* list, unsigned key)
{
    if (!HasLines(list)) {
        return INDEX_KEY_IGNORED;
    }
    switch (key) {
    case VK_PRIOR: ScrollIndexList(list, -1); return INDEX_KEY_TAKEN;
    case VK_NEXT: ScrollIndexList(list, 1); return INDEX_KEY_TAKEN;
    case VK_HOME: return MoveFocus(list, FirstVisibleRecord(list));
    case VK_END: return MoveFocus(list, LastVisibleRecord(list));
    default: break;
    }
    IndexLine* focus = FocusedIndexLine(list);
    bool listKey = key == VK_UP || key == VK_DOWN || key == VK_RIGHT || key == VK_ADD || key == VK_LEFT ||
                   key == VK_SUBTRACT || key == VK_RETURN || key == VK_SPACE;
    if (!listKey) {
        return INDEX_KEY_IGNORED;
    }
    if (focus == nullptr) {
        // The first key of a list without a focus only gives it one.
        return MoveFocus(list, FirstVisibleRecord(list));
    }
    switch (key) {
    case VK_UP: return MoveFocus(list, PreviousVisibleRecord(list, focus));
    case VK_DOWN: return MoveFocus(list, NextVisibleRecord(focus));
    case VK_RIGHT:
    case VK_ADD: return OpenOrEnter(list, focus);
    case VK_LEFT:
    case VK_SUBTRACT: return CloseOrLeave(list, focus);
    default: return Choose(list, focus);
    }
}
