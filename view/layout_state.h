#pragma once

#include <cstdint>

#include "view/article_view.h"

// What the layout carries from record to record while it fills the line table.
struct LayoutState {
    ArticleView* view;
    const uint8_t* article; // start of the article buffer: line offsets count from here
    uint16_t lineIndent;
    uint16_t lineIndex;     // the slot the next line goes to
    uint16_t blankRows;
    uint8_t currentStyle;
    uint16_t rowHeight;
};

// Makes sure the slot at `index` exists, growing the table by LINE_TABLE_STEP when it is full.
// On failure the record at `index` is zeroed and LAYOUT_OUT_OF_MEMORY returned; else 0.
int GrowLineTable(ArticleView* view, uint16_t index);

// Breaks one text record into lines. `record` is the record, `labelWidth` the hanging label
// column of its first line (0 for none). Returns 0 or LAYOUT_OUT_OF_MEMORY.
int BreakTextRecord(LayoutState* state, const uint8_t* record, uint16_t labelWidth);

// Adds the line of a rule record (none for length code 0). Returns 0 or LAYOUT_OUT_OF_MEMORY.
int LayOutRule(LayoutState* state, const uint8_t* record);
