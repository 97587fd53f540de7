#pragma once

#include <cstdint>

#include "index/index_list.h"

// The index list by keyboard: one visible record holds the focus, drawn in the desktop's focus
// colours; keys move it, open and close groups and choose chapters. Right opens and Left closes,
// whatever the direction of the text, as in the desktop's own trees.

// IndexListKey: a key that is not the list's, and one the list took.
constexpr int32_t INDEX_KEY_IGNORED = -1;
constexpr int32_t INDEX_KEY_TAKEN = 0;

// The first line of the focused record; null without a focus. A focus that a closed group hid
// moves up to the nearest visible record above it first.
IndexLine* FocusedIndexLine(IndexList* list);

// The line after the record that starts at `first`; null for null.
IndexLine* FocusedRecordEnd(IndexLine* first);

// Open as the keys and screen readers see it: a line of the group's subtree shows. The expanded
// bit says less: the path to the current chapter shows through groups drawn closed, and a record
// can carry a stale bit. `first` is the group's first line.
bool IndexGroupShowsChildren(IndexList* list, IndexLine* first);

// Puts the focus on the record of `line` (any of its lines); null clears it. Does not repaint.
void FocusIndexLine(IndexList* list, const IndexLine* line);

// Puts the focus on the chapter line of `article` when it is visible, else on the first visible
// record. Does not scroll or repaint.
void FocusArticleLine(IndexList* list, int article);

// Moves topLine, the least it can, so that the focused record is drawn whole. True when it moved.
bool ScrollFocusIntoView(IndexList* list);

// A virtual key (VK_…) for the list: Up/Down and Home/End move the focus, scrolling
// as needed; Right or + opens a closed group (on an open one it moves to the first child); Left
// or - closes an open group, else moves to the parent; Return or Space opens or closes a group
// and on a chapter returns its article (1 or more); Page Up and Page Down scroll one line, the
// focus staying. INDEX_KEY_TAKEN after a key the list took (repainted), INDEX_KEY_IGNORED for
// other keys or without a list.
int32_t IndexListKey(IndexList* list, unsigned key);
