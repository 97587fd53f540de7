#pragma once

#include <span>
#include <vector>

// Which lines of which paragraphs go on which page of a printed document, from the paragraphs'
// measured lines alone, so that the rules can be checked with fixed numbers.
//
// A paragraph that fits on a page is never split: when it does not fit below what is already on
// the page it starts the next one. A paragraph kept with the next (a heading) moves on with it
// when the two do not fit together but would on a fresh page. Only a paragraph taller than a
// whole page is split, between lines. The gap after a paragraph is dropped at a page's end.

struct PrintBlock {
    int lineCount;
    int lineHeight;
    int gapAfter;      // blank space below it when something follows on the page
    bool keepWithNext; // never the last thing on a page while the next could come along
};

// Lines [firstLine, firstLine + lineCount) of block `block`, their top at `y` below the body's top.
struct PrintSlice {
    int block;
    int firstLine;
    int lineCount;
    int y;
};

using PrintPageSlices = std::vector<PrintSlice>;

// The pages for `blocks` on a body `bodyHeight` high: at least one line goes on every page, even
// a line taller than the body. No pages for no blocks.
std::vector<PrintPageSlices> PaginatePrintBlocks(std::span<const PrintBlock> blocks, int bodyHeight);
