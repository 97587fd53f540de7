/*
 * Maps page points to reading positions and keeps the selection as anchor and focus reading
 * positions. Right-to-left paragraphs are stored reversed, so positions pass through ParagraphAt,
 * StoredRangeOf and ReadingOfStoredGap to move between reading and stored order. Hit tests walk
 * the shown lines, select each line's font to measure its run, and then restore the previous font.
 * Extending by rows keeps the focus's caret x while moving between text lines, then scrolls the
 * result into view.
 */
#include "view/text_selection.h"

#include <algorithm>
#include <cstring>

#include "store/letter_code.h"
#include "store/records.h"
#include "view/line_labels.h"
#include "view/row_walk.h"
#include "view/run_extent.h"

namespace {

// The line under a point's y among the lines shown: its index (-1 when none is shown), and
// whether y lies past the line's text (on its blank row, or below every line shown).
struct LineAtY {
    int index;
    bool pastLine;
};

// StartPage may pull topLine back to lastTopLine, so this hit test can change the view.
LineAtY FindLineAtY(ArticleView* view, int y)
{
    FirstShown walk = StartPage(view);
    int last = -1;
    for (; LineShown(view, walk); PassLine(view, &walk)) {
        const LineRecord& line = view->lines[walk.index];
        last = walk.index;
        // y lies on the line's text row.
        if (y < walk.y + line.height) {
            return LineAtY{walk.index, false};
        }
        // y lies on the blank row below the line's text.
        if (y < walk.y + line.height * RowsOf(line)) {
            return LineAtY{walk.index, true};
        }
    }
    // Below every shown line: the last shown one, or -1 when no line is shown.
    return LineAtY{last, true};
}

// A text line's run as stored: where it starts in the article and how long it is.
struct LineRun {
    const uint8_t* run;
    int offset;
    int length;
};

LineRun RunOfLine(const ArticleView* view, const LineRecord& line)
{
    const uint8_t* run = LabelOfLine(view->text, line).run;
    // The offset is the run's distance from the start of the article.
    return LineRun{run, static_cast<int>(run - view->text), line.length};
}

// The stored gap (run offset + 0..length) nearest to x on a text line, in the line's font.
int StoredGapAtX(ArticleView* view, const LineRecord& line, const LineRun& run, int x)
{
    // Widths depend on the line's style, so the style's font is selected for the measurement and
    // the previous font is put back.
    FontHandle previous = SelectStyleFont(view, line.flags);
    const int gap = GapAtX(view->dc, run.run, run.length, x - line.x);
    SelectObject(view->dc, previous);
    return run.offset + gap;
}

// The stored character under x on a text line, in the line's font.
int StoredCharAtX(ArticleView* view, const LineRecord& line, const LineRun& run, int x)
{
    FontHandle previous = SelectStyleFont(view, line.flags);
    const int index = CharAtX(view->dc, run.run, run.length, x - line.x);
    SelectObject(view->dc, previous);
    return run.offset + index;
}

// Reading positions of a line's first and last places.
struct ReadingRange {
    int from;
    int to;
};

ReadingRange LineReadingRange(const ParagraphSpan& span, const LineRun& run)
{
    const int a = ReadingOfStoredGap(span, run.offset);
    const int b = ReadingOfStoredGap(span, run.offset + run.length);
    // The ends may come reversed, as in a right-to-left paragraph, hence min and max.
    return ReadingRange{std::min(a, b), std::max(a, b)};
}

// Letter codes form one contiguous range, LETTER_CODE_FIRST to LETTER_CODE_LAST inclusive.
bool IsLetter(uint8_t code) { return code >= LETTER_CODE_FIRST && code <= LETTER_CODE_LAST; }

// The row a line starts on.
int RowOfLine(const ArticleView* view, int index)
{
    int row = 0;
    // Sums the rows of every earlier line, blank rows included, counting from the top of the
    // article.
    for (int i = 0; i < index; ++i) {
        row += RowsOf(view->lines[i]);
    }
    return row;
}

// The text line holding reading position `position` (the first whose places include it, else
// the first after it, else the last text line); -1 when there is no text line.
int LineOfReadingPosition(const ArticleView* view, int position)
{
    int after = -1;
    int last = -1;
    for (int index = 0; view->lines[index].flags != 0; ++index) {
        const LineRecord& line = view->lines[index];
        if (IsRuleRecord(line.flags)) {
            continue;
        }
        const LineRun run = RunOfLine(view, line);
        const ReadingRange range = LineReadingRange(ParagraphAt(view->text, line.textOffset), run);
        // Both ends are inclusive, so a position shared by two lines goes to the earlier one.
        if (range.from <= position && position <= range.to) {
            return index;
        }
        if (after < 0 && range.from > position) {
            after = index;
        }
        last = index;
    }
    return after >= 0 ? after : last;
}

// The next text line from `index` in steps of `step` (+1 or -1), or `index` when there is none.
int NextTextLine(const ArticleView* view, int index, int step)
{
    // Stops at the article's first line when going up, and at the terminating zero-flags record
    // when going down.
    for (int i = index + step; i >= 0 && view->lines[i].flags != 0; i += step) {
        if (!IsRuleRecord(view->lines[i].flags)) {
            return i;
        }
    }
    return index;
}

// Brings the line at `index` onto the page when it lies above or below it.
void ScrollLineIntoView(ArticleView* view, int index)
{
    const int row = RowOfLine(view, index);
    const int shown = std::max(view->rowsDrawn, 1);
    // Example: topLine 10, rowsDrawn 20, row 35: the line is below the page, so the view scrolls
    // by 6 to topLine 16, where row 35 is the last row shown.
    if (row < view->topLine) {
        ScrollView(view, row - view->topLine);
    } else if (row >= view->topLine + shown) {
        ScrollView(view, row - (view->topLine + shown) + 1);
    }
}

} // namespace

ParagraphSpan ParagraphAt(const uint8_t* text, uint16_t offset)
{
    for (const uint8_t* record = text; record[0] != 0; record = NextParagraphRecord(record)) {
        const uint8_t* paragraph = ParagraphText(record);
        const auto start = static_cast<uint16_t>(paragraph - text);
        const auto length = static_cast<uint16_t>(std::strlen(reinterpret_cast<const char*>(paragraph)));
        // Inclusive at the end, so the offset of a paragraph's terminating NUL belongs to that
        // paragraph.
        if (offset >= start && offset <= start + length) {
            // Rule records are never right-to-left, whatever their other bits.
            const bool rightToLeft = !IsRuleRecord(record[0]) && (record[0] & PARA_RIGHT_TO_LEFT) != 0;
            return ParagraphSpan{start, length, rightToLeft};
        }
    }
    // An offset that lies in no paragraph yields an empty left-to-right span at that offset.
    return ParagraphSpan{offset, 0, false};
}

StoredRange StoredRangeOf(const ParagraphSpan& span, int from, int to)
{
    const int start = span.start;
    const int end = span.start + span.length;
    // Example: start 10, length 5, reading range [11,13) maps to stored [12,14): reading 11 is
    // stored at 13 and reading 12 at 12.
    if (span.rightToLeft) {
        // Reading position p is the character stored at 2 * start + length - 1 - p.
        return StoredRange{std::max(start, 2 * start + span.length - to), std::min(end, 2 * start + span.length - from)};
    }
    return StoredRange{std::max(start, from), std::min(end, to)};
}

bool HasTextSelection(const ArticleView* view)
{
    // Equal anchor and focus mark a caret, not a selection.
    return view != nullptr && view->selection.anchor != view->selection.focus;
}

uint16_t TextSelectionStart(const ArticleView* view)
{
    return std::min(view->selection.anchor, view->selection.focus);
}

uint16_t TextSelectionEnd(const ArticleView* view)
{
    return std::max(view->selection.anchor, view->selection.focus);
}

void SetTextSelection(ArticleView* view, uint16_t anchor, uint16_t focus)
{
    // The anchor stays where the selection began, and the focus is the end that moves.
    view->selection = TextSelection{anchor, focus};
}

bool ClearTextSelection(ArticleView* view)
{
    if (view == nullptr) {
        return false;
    }
    const bool had = HasTextSelection(view);
    view->selection = TextSelection{};
    // True only when there was a selection to clear.
    return had;
}

uint16_t ReadingPositionAt(ArticleView* view, int x, int y)
{
    if (view == nullptr || view->text == nullptr || view->lines == nullptr) {
        return 0;
    }
    const LineAtY at = FindLineAtY(view, y);
    if (at.index < 0) {
        return 0;
    }
    const LineRecord& line = view->lines[at.index];
    const ParagraphSpan span = ParagraphAt(view->text, line.textOffset);
    if (IsRuleRecord(line.flags)) {
        // A rule line answers with its paragraph's start.
        return span.start;
    }
    const LineRun run = RunOfLine(view, line);
    if (at.pastLine) {
        // Past the line's text, or below every shown line, the position is the line's last reading
        // place.
        return static_cast<uint16_t>(LineReadingRange(span, run).to);
    }
    // Otherwise the nearest stored gap under x is turned into a reading position.
    return ReadingOfStoredGap(span, StoredGapAtX(view, line, run, x));
}

bool StoredWordAt(ArticleView* view, int x, int y, StoredRange* word)
{
    if (view == nullptr || view->text == nullptr || view->lines == nullptr) {
        return false;
    }
    const LineAtY at = FindLineAtY(view, y);
    // There is no word on a blank row, below the shown lines, on a rule or on an empty line.
    if (at.index < 0 || at.pastLine || IsRuleRecord(view->lines[at.index].flags) || view->lines[at.index].length == 0) {
        return false;
    }
    const LineRecord& line = view->lines[at.index];
    const ParagraphSpan span = ParagraphAt(view->text, line.textOffset);
    const int under = StoredCharAtX(view, line, RunOfLine(view, line), x);
    int begin = under;
    int end = under + 1;
    // A non-letter is a word on its own; a run of letters extends both ways up to the paragraph's
    // bounds.
    if (IsLetter(view->text[under])) {
        while (begin > span.start && IsLetter(view->text[begin - 1])) {
            --begin;
        }
        while (end < span.start + span.length && IsLetter(view->text[end])) {
            ++end;
        }
    }
    *word = StoredRange{begin, end};
    return true;
}

bool SelectWordAt(ArticleView* view, int x, int y)
{
    StoredRange word{};
    if (!StoredWordAt(view, x, y, &word)) {
        return false;
    }
    const ParagraphSpan span = ParagraphAt(view->text, static_cast<uint16_t>(word.begin));
    const uint16_t a = ReadingOfStoredGap(span, word.begin);
    const uint16_t b = ReadingOfStoredGap(span, word.end);
    // The stored ends of a right-to-left word map to reading positions in reverse order, hence min
    // and max.
    SetTextSelection(view, std::min(a, b), std::max(a, b));
    return true;
}

// Only y matters: the whole paragraph of the line under it is selected.
bool SelectParagraphAt(ArticleView* view, int, int y)
{
    if (view == nullptr || view->text == nullptr || view->lines == nullptr) {
        return false;
    }
    const LineAtY at = FindLineAtY(view, y);
    if (at.index < 0 || IsRuleRecord(view->lines[at.index].flags)) {
        return false;
    }
    const ParagraphSpan span = ParagraphAt(view->text, view->lines[at.index].textOffset);
    // A paragraph's reading positions run from span.start to span.start + length in either
    // direction, so the span is selected as it is.
    SetTextSelection(view, span.start, static_cast<uint16_t>(span.start + span.length));
    return true;
}

void ExtendSelectionByRows(ArticleView* view, int rows)
{
    if (view == nullptr || view->text == nullptr || view->lines == nullptr || rows == 0) {
        return;
    }
    if (!HasTextSelection(view)) {
        // With no selection, a caret is set at the reading start of the first shown line, or of
        // the article's first line when the walk lands on the terminator.
        FirstShown first = StartPage(view);
        int index = view->lines[first.index].flags != 0 ? first.index : 0;
        const LineRecord& top = view->lines[index];
        const ParagraphSpan span = ParagraphAt(view->text, top.textOffset);
        const uint16_t start = IsRuleRecord(top.flags)
                                   ? span.start
                                   : static_cast<uint16_t>(LineReadingRange(span, RunOfLine(view, top)).from);
        SetTextSelection(view, start, start);
    }
    // The focus's line; -1 only when the article has no text line.
    const int from = LineOfReadingPosition(view, view->selection.focus);
    if (from < 0) {
        return;
    }
    // Where the focus stands on its line, as a caret would.
    const LineRecord& line = view->lines[from];
    const ParagraphSpan span = ParagraphAt(view->text, line.textOffset);
    const LineRun run = RunOfLine(view, line);
    // Clamped to the line's stored run, so the count given to RunExtent stays within 0..length.
    const int stored = std::clamp(static_cast<int>(ReadingOfStoredGap(span, view->selection.focus)), run.offset,
                                  run.offset + run.length);
    FontHandle previous = SelectStyleFont(view, line.flags);
    // caretX is the run's left edge plus the width of the stored characters before the gap.
    const int caretX = line.x + RunExtent(view->dc, run.run, run.length, stored - run.offset);
    SelectObject(view->dc, previous);

    int target = from;
    // NextTextLine returns its own index at either end, so steps past the first or last text line
    // stay on that line.
    for (int step = rows > 0 ? 1 : -1, left = std::abs(rows); left > 0; --left) {
        target = NextTextLine(view, target, step);
    }
    const LineRecord& to = view->lines[target];
    const ParagraphSpan toSpan = ParagraphAt(view->text, to.textOffset);
    // The new focus is the gap nearest caretX on the target line, which keeps the caret's column.
    const uint16_t focus = ReadingOfStoredGap(toSpan, StoredGapAtX(view, to, RunOfLine(view, to), caretX));
    SetTextSelection(view, view->selection.anchor, focus);
    // The moved focus's line is scrolled onto the page when it lies off it.
    ScrollLineIntoView(view, target);
}
