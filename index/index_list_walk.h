#pragma once

#include "index/index_list.h"

// Steps through the line table shared by the index list's files.

// The first line at or after topLine visible lines, or the end line.
inline IndexLine* FirstDrawnLine(IndexList* list)
{
    IndexLine* line = list->lines;
    for (int passed = 0; line->flags != 0 && passed < list->topLine; ++line) {
        if ((line->flags & LINE_VISIBLE) != 0) {
            ++passed;
        }
    }
    return line;
}

// Distance from the right end of the line's text to the right edge of the list: the record's
// level in pixels.
inline int Indentation(const IndexList* list, const IndexLine& line)
{
    return list->listLeft + list->listWidth - (line.x + line.width);
}
