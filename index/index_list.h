#pragma once

#include <cstdint>

#include "platform/device_context.h"
#include "platform/handles.h"
#include "state/app_state.h"
#include "store/records.h"
#include "view/style_fonts.h"

// The book's index as a collapsible tree in a rectangle of a device context: the index records
// laid out into word-wrapped lines aligned to the right edge, drawn with a picture beside each
// record, scrolled by whole visible lines, and answering taps.
//
// The tree is not stored as one: a record's level becomes an indentation from the right edge of
// the list, and every tree operation compares the indentations of neighbouring lines. Opening and
// closing groups only change the lines' visible and expanded bits; a new layout rebuilds the
// lines from the records, so callers save the bits around it (SaveExpansionState,
// RestoreExpansionState).

constexpr int INDENT_STEP = INDEX_INDENT_PER_LEVEL; // pixels per level
constexpr int INDEX_PICTURE_SIZE = 9;               // the pictures are square
constexpr int INDEX_PICTURE_GAP = 4;                // between a line's text and its picture
// Text and picture together span x to x + width + INDEX_PICTURE_SPAN.
constexpr int INDEX_PICTURE_SPAN = INDEX_PICTURE_GAP + INDEX_PICTURE_SIZE;

// HitTestIndexList: a tap inside the list below its lines.
constexpr int32_t HIT_MISS = INT32_MIN;
// Any list operation without a list (or painting without records or lines).
constexpr int INDEX_LIST_MISSING = -1;

// IndexList::focusOffset while no record holds the keyboard focus.
constexpr int32_t NO_INDEX_FOCUS = -1;

// Bits of IndexLine::flags beside the style key.
constexpr uint8_t LINE_VISIBLE = INDEX_SHOWN;
constexpr uint8_t LINE_EXPANDED = INDEX_OPEN;

// Which of appState.indexIcons a line shows.
enum IndexPicture : int {
    PICTURE_CLOSED_GROUP = 0, // resource 201, a boxed plus
    PICTURE_OPEN_GROUP = 1,   // resource 202, a boxed minus
    PICTURE_ARTICLE = 2,      // resource 203, a page
};

// One line of one record's text. Consecutive lines with the same id are one record.
struct IndexLine {
    uint16_t textOffset; // first byte of the line within records, in stored order
    uint16_t length;     // letter-code bytes on the line
    uint16_t x;          // left edge of the text in dc coordinates
    uint16_t width;      // text width in pixels
    uint16_t height;     // character height of the line's font
    uint16_t id;         // the record's id
    uint8_t flags;       // the record's flags with LINE_VISIBLE and LINE_EXPANDED per line; 0 ends
};

struct IndexList {
    IndexLine* lines;       // lineCapacity + 1 lines, the one after the last line all zero; owned
    DeviceContextHandle dc; // where the list measures and draws; not owned
    uint8_t* records;       // the records laid out now, owned from the first layout on (malloc'd)
    int32_t linesDrawn;     // lines drawn by the last paint: a page of scrolling
    StyleFonts fonts;       // the list's copy of the font settings and its font cache
    int32_t listLeft;
    int32_t listTop;
    int32_t listWidth;
    int32_t listHeight;
    uint16_t topLine;      // visible lines scrolled off above the first drawn line
    uint16_t visibleCount; // lines with LINE_VISIBLE
    uint16_t lineCount;    // laid-out lines, visible or not
    uint16_t lineCapacity; // lines `lines` holds, the end line not counted
    uint16_t lastTopLine;  // the greatest useful topLine
    // The record with the keyboard focus, by its first line's textOffset: a new layout of the same
    // records keeps it. NO_INDEX_FOCUS for none (index/index_focus.h).
    int32_t focusOffset = NO_INDEX_FOCUS;
};

// A (id, expanded bit) pair of SaveExpansionState; an id of 0 ends the array.
struct ExpansionEntry {
    uint16_t id;
    uint16_t expanded;
};

// A new list drawing into `dc`, over `rect` when given, with a copy of `settings` and room for
// `initialCapacity` lines when above 0. Null without a dc or memory. All allocations of the list
// go through CheckedAlloc.
IndexList* CreateIndexList(DeviceContextHandle dc, const Rect* rect, const FontSettings* settings,
                           int initialCapacity);

// Lays `records` (a malloc'd buffer of index records ending with a flags-0 record, taken over)
// out into lines. With replace the buffer held before is freed first. Returns a LAYOUT_* code of
// view/article_view.h, or INDEX_LIST_MISSING.
int LayoutIndexList(IndexList* list, uint8_t* records, bool replace);

// Lays the same records out for a new size.
int ResizeIndexList(IndexList* list, int width, int height);

// Frees the records, the lines, the fonts and the list.
void ReleaseIndexList(IndexList* list);

// The greatest topLine that still fills the list from the bottom; -1 with nothing laid out.
int ComputeLastTopLine(IndexList* list);

// Draws the visible lines from topLine down while they fit; with erase the rectangle is filled
// white first. 0, or INDEX_LIST_MISSING.
int PaintIndexList(IndexList* list, bool erase);

// Moves topLine by `delta` visible lines within 0..lastTopLine and repaints when it moved.
void ScrollIndexList(IndexList* list, int delta);

// A tap at (px, py): the chosen article (1 or more); a negative number after a group was opened
// or closed; 0 for a tap that does nothing (or outside the list); HIT_MISS below the lines.
int32_t HitTestIndexList(IndexList* list, int px, int py);

// Opens or closes the group of line `line`: closing hides its whole subtree, opening shows its
// direct children. Repaints. Returns -(id & 0x3FFF).
int ToggleGroup(IndexList* list, IndexLine* line);

// Shows the first article line of `article` (unless it is visible already), the record after it
// and the groups above it, each newly shown group closed. topLine does not move.
void OpenPathToArticle(IndexList* list, int article);

// The visible records' expanded bits, as a CheckedAlloc'd array the caller frees; null when
// there is nothing to save.
ExpansionEntry* SaveExpansionState(const IndexList* list);

// Puts saved bits back after a new layout: the saved records become visible again with their saved
// expanded bits; no line is hidden. 0, or INDEX_LIST_MISSING.
int RestoreExpansionState(IndexList* list, const ExpansionEntry* saved);
