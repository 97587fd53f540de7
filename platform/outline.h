#pragma once

#include <cstdint>
#include <string>

#include "platform/handles.h"

// A client area that draws a tree of lines of its own (the book's index) is, to a screen reader,
// a tree: items with their text, level and state, one of them holding the keyboard focus. The
// window says what the tree holds when asked (MSG_GET_OUTLINE), from the lines it draws, so the
// two never disagree.

// One visible item, top to bottom.
struct OutlineItem {
    std::u16string text; // as read
    int level;           // 1 for the top; a child is one deeper than its group
    bool group;          // opens and closes
    bool expanded;       // a group whose children show
    bool focused;        // holds the keyboard focus
};

// MSG_GET_OUTLINE's result from a window that filled the items.
constexpr intptr_t OUTLINE_GIVEN = 1;

// From now on the client area of `window` is an outline to a screen reader, asked for its items
// with MSG_GET_OUTLINE after every paint; the focused item is announced when it changes.
void ExposeOutline(WindowHandle window);
