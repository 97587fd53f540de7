#include <cstdint>

#include "index/index_focus.h"
#include "index/index_list.h"
#include "index/index_list_walk.h"
#include "state/checked_alloc.h"

namespace {

// The last line of the record that `line` belongs to.
IndexLine* LastLineOfRecord(IndexLine* line)
{
    while (line[1].flags != 0 && line[1].id == line->id) {
        ++line;
    }
    return line;
}

// Shows the hidden lines of the record from `line` on, forward (step 1) or backward (step -1);
// a group shown here starts closed.
void RevealRecord(IndexList* list, IndexLine* line, int step)
{
    uint16_t id = line->id;
    IndexLine* p = line;
    for (;;) {
        if ((p->flags & LINE_VISIBLE) == 0) {
            p->flags |= LINE_VISIBLE;
            ++list->visibleCount;
            if (IsIndexGroup(p->id)) {
                p->flags &= static_cast<uint8_t>(~LINE_EXPANDED);
            }
        }
        if (step < 0 ? p == list->lines : p[1].flags == 0) {
            return;
        }
        p += step;
        if (p->id != id) {
            return;
        }
    }
}

} // namespace

int ToggleGroup(IndexList* list, IndexLine* line)
{
    FocusIndexLine(list, line); // a tapped group takes the focus, as the keys' group has it
    // The whole record changes its picture, whichever of its lines was tapped.
    IndexLine* first = line;
    while (first > list->lines && first[-1].id == line->id) {
        --first;
    }
    IndexLine* last = LastLineOfRecord(line);
    bool wasOpen = (line->flags & LINE_EXPANDED) != 0;
    for (IndexLine* p = first; p <= last; ++p) {
        p->flags = static_cast<uint8_t>(wasOpen ? p->flags & ~LINE_EXPANDED : p->flags | LINE_EXPANDED);
    }
    uint16_t visibleBefore = list->visibleCount;
    IndexLine* child = last + 1;
    // A group with children is followed by a line indented further; otherwise there is nothing
    // to open or close, and its siblings stay as they are.
    if (child->flags != 0 && Indentation(list, *child) > Indentation(list, *line)) {
        int threshold = Indentation(list, *child);
        for (IndexLine* m = child; m->flags != 0; ++m) {
            int indentation = Indentation(list, *m);
            if (indentation < threshold) {
                break;
            }
            bool visible = (m->flags & LINE_VISIBLE) != 0;
            if (wasOpen && visible) {
                m->flags &= static_cast<uint8_t>(~LINE_VISIBLE);
                --list->visibleCount;
            } else if (!wasOpen && !visible && indentation == threshold) {
                m->flags |= LINE_VISIBLE;
                ++list->visibleCount;
            }
        }
    }
    if (list->visibleCount != visibleBefore) {
        ComputeLastTopLine(list);
    }
    PaintIndexList(list, true);
    return -(line->id & INDEX_ID_NUMBER_MASK);
}

void OpenPathToArticle(IndexList* list, int article)
{
    if (list == nullptr || list->records == nullptr || list->lines == nullptr || article == 0) {
        return;
    }
    IndexLine* found = list->lines;
    while (found->flags != 0 && ((found->id & INDEX_ID_NUMBER_MASK) != article || IsIndexGroup(found->id))) {
        ++found;
    }
    if (found->flags == 0 || (found->flags & LINE_VISIBLE) != 0) {
        return;
    }
    RevealRecord(list, found, 1);
    IndexLine* next = LastLineOfRecord(found) + 1;
    if (next->flags != 0) {
        RevealRecord(list, next, 1);
    }
    int threshold = Indentation(list, *found);
    for (IndexLine* m = found; m >= list->lines; --m) {
        int indentation = Indentation(list, *m);
        if (indentation < threshold) {
            threshold = indentation;
            RevealRecord(list, m, -1);
        }
        if (m == list->lines) {
            break;
        }
    }
    // The scroll range must cover the lines just shown.
    ComputeLastTopLine(list);
}

ExpansionEntry* SaveExpansionState(const IndexList* list)
{
    if (list == nullptr || list->records == nullptr || list->lines == nullptr || list->lines[0].flags == 0) {
        return nullptr;
    }
    size_t pairs = 0;
    uint16_t lastId = 0;
    for (const IndexLine* line = list->lines; line->flags != 0; ++line) {
        if ((line->flags & LINE_VISIBLE) != 0 && line->id != lastId) {
            lastId = line->id;
            ++pairs;
        }
    }
    if (pairs == 0) {
        return nullptr;
    }
    auto* saved = static_cast<ExpansionEntry*>(CheckedAlloc((pairs + 1) * sizeof(ExpansionEntry)));
    if (saved == nullptr) {
        return nullptr;
    }
    ExpansionEntry* out = saved;
    lastId = 0;
    for (const IndexLine* line = list->lines; line->flags != 0; ++line) {
        if ((line->flags & LINE_VISIBLE) != 0 && line->id != lastId) {
            lastId = line->id;
            *out++ = ExpansionEntry{line->id, static_cast<uint16_t>(line->flags & LINE_EXPANDED)};
        }
    }
    *out = ExpansionEntry{};
    return saved;
}

int RestoreExpansionState(IndexList* list, const ExpansionEntry* saved)
{
    if (list == nullptr || list->records == nullptr || list->lines == nullptr || saved == nullptr) {
        return INDEX_LIST_MISSING;
    }
    IndexLine* position = list->lines;
    for (const ExpansionEntry* entry = saved; entry->id != 0; ++entry) {
        while (position->flags != 0 && position->id != entry->id) {
            ++position;
        }
        if (position->flags == 0) {
            break;
        }
        // The new layout took the expanded bits from the records: the saved one is the truth, so
        // that a group closed before keeps its closed picture.
        auto expanded = static_cast<uint8_t>(entry->expanded & LINE_EXPANDED);
        for (;;) {
            if ((position->flags & LINE_VISIBLE) == 0) {
                ++list->visibleCount;
            }
            position->flags = static_cast<uint8_t>((position->flags & ~LINE_EXPANDED) | LINE_VISIBLE | expanded);
            if (position[1].flags == 0 || position[1].id != entry->id) {
                break;
            }
            ++position;
        }
    }
    ComputeLastTopLine(list);
    return 0;
}
