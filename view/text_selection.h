#pragma once

#include <cstdint>

#include "view/article_view.h"

// The user's selection on the page, kept as reading positions of the article's text: in the
// paragraph whose text starts at stored offset T, the place before its i-th character in reading
// order is T + i. Positions rise in reading order across paragraphs, whatever order a paragraph
// is stored in (right-to-left text is stored in display order), and do not depend on the layout:
// the selection survives a resize or a font change and is drawn wherever its characters fall.

// A paragraph's text: where it starts in the article, how long it is, how it is stored.
struct ParagraphSpan {
    uint16_t start;
    uint16_t length;
    bool rightToLeft;
};

// The paragraph (text or rule record) whose text holds stored offset `offset`, its end included;
// a span of length 0 at `offset` when none does.
ParagraphSpan ParagraphAt(const uint8_t* text, uint16_t offset);

// The reading position of the place before stored offset `stored` in display order, that is
// between stored characters stored - 1 and stored (the conversion is its own inverse).
inline uint16_t ReadingOfStoredGap(const ParagraphSpan& span, int stored)
{
    return static_cast<uint16_t>(span.rightToLeft ? 2 * span.start + span.length - stored : stored);
}

// The stored characters [begin, end) of `span` whose reading positions lie in [from, to); empty
// (begin >= end) when there are none.
struct StoredRange {
    int begin;
    int end;
};
StoredRange StoredRangeOf(const ParagraphSpan& span, int from, int to);

bool HasTextSelection(const ArticleView* view);
// The selection's first and last reading positions, in reading order.
uint16_t TextSelectionStart(const ArticleView* view);
uint16_t TextSelectionEnd(const ArticleView* view);
void SetTextSelection(ArticleView* view, uint16_t anchor, uint16_t focus);
// True when there was a selection to take away.
bool ClearTextSelection(ArticleView* view);

// The reading position nearest to a point of the page: the row under y (the last row shown
// below them all), the place between two characters nearest to x. 0 without text or lines.
uint16_t ReadingPositionAt(ArticleView* view, int x, int y);

// The stored characters of the word under a point: a run of letters, or the one other character
// there. False when no text line lies there.
bool StoredWordAt(ArticleView* view, int x, int y, StoredRange* word);

// Selects the word (as StoredWordAt finds it) under a point; the paragraph (a verse) under a
// point. False when no text line lies there.
bool SelectWordAt(ArticleView* view, int x, int y);
bool SelectParagraphAt(ArticleView* view, int x, int y);

// Moves the selection's focus `rows` lines down (up when negative), to the place nearest the
// same x, and scrolls so that its line is shown. With no selection it starts at the first line
// shown. Does not paint.
void ExtendSelectionByRows(ArticleView* view, int rows);

// Draws the selected characters of the lines shown in PageSelectionColours().
void PaintTextSelection(ArticleView* view);
