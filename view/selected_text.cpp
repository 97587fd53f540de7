/*
 * Builds two reading-order views of the selection, whose anchor and focus are reading positions:
 * the selected characters of every paragraph for the desktop's selection, and the selection's
 * offsets in the text made from the shown lines for a screen reader. Right-to-left paragraphs are
 * stored reversed, so each reading position maps back to a stored character, and brackets are
 * mirrored.
 */
#include "view/selected_text.h"

#include <algorithm>

#include "store/letter_code.h"
#include "store/records.h"
#include "view/line_labels.h"
#include "view/row_walk.h"
#include "view/text_selection.h"

namespace {

// The character at reading position `position` of `span`, as read.
char16_t ReadCharacter(const uint8_t* text, const ParagraphSpan& span, int position)
{
    const int index = position - span.start;
    // Example: a right-to-left span at 10 of length 5, position 11: index 1, so the stored
    // character is at 13.
    const uint8_t code = text[span.rightToLeft ? span.start + span.length - 1 - index : span.start + index];
    const char16_t unit = LetterCodeUnit(code, FONT_ASCII_BASE_UNICODE);
    return span.rightToLeft ? MirrorBracket(unit) : unit;
}

// Characters a line's read text has before its run: a label and the space after it.
int LabelPrefix(const uint8_t* text, const LineRecord& line)
{
    if (line.labelWidth == 0) {
        return 0;
    }
    if (IsRightToLeft(line)) {
        return LabelLength(RightToLeftLabel(text, line)) + 1;
    }
    // A left-to-right label is the first word of the line's stored text.
    return WordLength(text + line.textOffset) + 1;
}

} // namespace

std::u16string SelectedTextInReadingOrder(const ArticleView* view)
{
    std::u16string out;
    if (!HasTextSelection(view) || view->text == nullptr) {
        return out;
    }
    const int start = TextSelectionStart(view);
    const int end = TextSelectionEnd(view);
    bool first = true;
    for (const uint8_t* record = view->text; record[0] != 0; record = NextParagraphRecord(record)) {
        if (IsRuleRecord(record[0])) {
            continue;
        }
        const ParagraphSpan span = ParagraphAt(view->text, static_cast<uint16_t>(ParagraphText(record) - view->text));
        // The selection is clipped to this paragraph's reading positions; a paragraph it misses
        // adds nothing.
        const int from = std::max(start, static_cast<int>(span.start));
        const int to = std::min(end, span.start + span.length);
        if (from >= to) {
            continue;
        }
        if (!first) {
            // Line feeds go only between paragraphs, never after the last one.
            out += u'\n';
        }
        first = false;
        for (int position = from; position < to; ++position) {
            out += ReadCharacter(view->text, span, position);
        }
    }
    return out;
}

bool VisibleSelection(const ArticleView* view, VisibleRange* range)
{
    if (!HasTextSelection(view) || view->text == nullptr || view->lines == nullptr) {
        return false;
    }
    const int start = TextSelectionStart(view);
    const int end = TextSelectionEnd(view);
    // The page a paint draws, as the screen reader's text is made from it.
    ArticleView page = *view;
    if (page.topLine > page.rowCount) {
        page.topLine = page.lastTopLine;
    }
    FirstShown walk = FindFirstShown(&page);
    int offset = 0; // where the line's read text starts in the page's text
    bool firstLine = true;
    bool found = false;
    for (; LineShown(&page, walk); PassLine(&page, &walk)) {
        const LineRecord& line = view->lines[walk.index];
        if (IsRuleRecord(line.flags)) {
            continue;
        }
        offset += firstLine ? 0 : 1; // the line feed before it
        firstLine = false;
        const int runStart = offset + LabelPrefix(view->text, line);
        const uint8_t* run = LabelOfLine(view->text, line).run;
        const ParagraphSpan span = ParagraphAt(view->text, line.textOffset);
        const int a = ReadingOfStoredGap(span, static_cast<int>(run - view->text));
        const int b = ReadingOfStoredGap(span, static_cast<int>(run - view->text) + line.length);
        // In a right-to-left paragraph the run's stored ends map to reading positions in reverse
        // order, hence min and max.
        const int readFrom = std::min(a, b);
        const int readTo = std::max(a, b);
        if (start < readTo && end > readFrom) {
            if (!found) {
                // Only the first overlapping line sets the start; each later one moves the end, so
                // the end comes from the last overlapping line.
                range->start = runStart + std::max(start, readFrom) - readFrom;
            }
            range->end = runStart + std::min(end, readTo) - readFrom;
            found = true;
        }
        // The next line's read text starts after this line's run.
        offset = runStart + line.length;
    }
    return found;
}
