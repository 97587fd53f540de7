#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "store/records.h"
#include "view/article_view.h"
#include "view/layout_state.h"
#include "view/reversed_text.h"

namespace {

constexpr uint8_t SPACE = ' ';
constexpr uint8_t HYPHEN = '-';
constexpr int UNBOUNDED_WIDTH = INT32_MAX;

// Where a line that stops inside a word may end instead: after the last space or hyphen in
// positions 1..count-1 (a space starts the next line, a hyphen stays). `count` when none.
int BackUpToBreak(const uint8_t* run, int count)
{
    for (int j = count - 1; j >= 1; --j) {
        if (run[j] == SPACE) {
            return j;
        }
        if (run[j] == HYPHEN) {
            return j + 1;
        }
    }
    return count;
}

int AlignedX(const ArticleView* view, uint8_t flags, int indent, int labelWidth, int width)
{
    int outer = indent + labelWidth;
    switch (flags & PARA_ALIGN_MASK) {
    case PARA_ALIGN_RIGHT: return view->pageLeft + view->pageWidth - outer - width;
    case PARA_ALIGN_CENTRE: return view->pageLeft + indent + (view->pageWidth - outer - width) / 2;
    default: return view->pageLeft + outer;
    }
}

// A record's text as its lines are cut from it: in reading order, which for right-to-left text
// is a reversed copy of what is stored.
struct ReadingText {
    const uint8_t* stored; // the record's text in the article
    size_t length;
    uint8_t* reversed;     // owned copy for right-to-left text, else null
    const uint8_t* start;  // where breaking begins: reversed or stored
};

// False when the reversed copy cannot be made.
bool OpenReadingText(const uint8_t* record, ReadingText* text)
{
    text->stored = ParagraphText(record);
    text->length = std::strlen(reinterpret_cast<const char*>(text->stored));
    text->reversed = nullptr;
    text->start = text->stored;
    if ((record[0] & PARA_RIGHT_TO_LEFT) != 0) {
        text->reversed = ReversedCopy(text->stored, text->length, std::malloc);
        if (text->reversed == nullptr) {
            return false;
        }
        text->start = text->reversed;
    }
    return true;
}

// Moves `p` past spaces; returns the characters left.
int SkipSpaces(const uint8_t** p, int remaining)
{
    while (remaining > 0 && **p == SPACE) {
        ++*p;
        --remaining;
    }
    return remaining;
}

// The hanging label: the first word in reading order with the spaces after it.
int HangingLabelLength(const uint8_t* p, int remaining)
{
    int length = 0;
    while (length < remaining && p[length] != SPACE) {
        ++length;
    }
    while (length < remaining && p[length] == SPACE) {
        ++length;
    }
    return length;
}

// How much of `run` goes on a line: `count` characters at most and `width` pixels come in, the
// characters taken and their width come back. A line that stops inside a word backs up to a
// space or hyphen when it has one.
void FitLine(DeviceContextHandle dc, const uint8_t* run, int* width, int* count)
{
    const int available = *width;
    const int wanted = *count;
    MeasureFit(dc, run, width, count);
    if (*count == 0 && wanted > 0) {
        // Not one character fits: the line takes one anyway, so that the layout always ends.
        *count = 1;
        *width = UNBOUNDED_WIDTH;
        MeasureFit(dc, run, width, count);
        if (*count == 0) {
            // Not even measured (no memory for the conversion): still move on.
            *count = 1;
        }
    }
    if (*count < wanted && run[*count] != SPACE) {
        int broken = BackUpToBreak(run, *count);
        if (broken != *count) {
            *count = broken;
            *width = available;
            MeasureFit(dc, run, width, count);
        }
    }
}

// One line cut from the reading text: where it starts (at its label, when it has one), how long
// the label is and the run after it.
struct CutLine {
    const uint8_t* start;
    int labelLength;
    int count;
    int width;
};

// Offset in the article of the line's stored run: for right-to-left text the stored characters
// that mirror the run in the reversed copy; for left-to-right text the line's start, label
// included.
uint16_t StoredRunOffset(const LayoutState* state, const ReadingText& text, const CutLine& cut)
{
    if (text.reversed != nullptr) {
        const uint8_t* run = cut.start + cut.labelLength;
        size_t position = static_cast<size_t>(run - text.start);
        size_t textStart = static_cast<size_t>(text.stored - state->article);
        return static_cast<uint16_t>(textStart + text.length - position - static_cast<size_t>(cut.count));
    }
    return static_cast<uint16_t>(cut.start - state->article);
}

void FillLine(LayoutState* state, const ReadingText& text, uint8_t flags, const CutLine& cut, int label, bool last)
{
    ArticleView* view = state->view;
    LineRecord& line = view->lines[state->lineIndex];
    line.length = static_cast<uint16_t>(cut.count);
    line.labelWidth = static_cast<uint16_t>(label);
    line.width = static_cast<uint16_t>(cut.width);
    line.height = state->rowHeight;
    line.textOffset = StoredRunOffset(state, text, cut);
    line.x = static_cast<uint16_t>(AlignedX(view, flags, state->lineIndent, label, cut.width));
    // The label column stays as indent for the rest of the paragraph.
    state->lineIndent = static_cast<uint16_t>(state->lineIndent + label);
    if (last) {
        line.flags = flags;
        if ((flags & PARA_BLANK_ROW_AFTER) != 0) {
            ++state->blankRows;
        }
    } else {
        line.flags = static_cast<uint8_t>(flags & ~PARA_BLANK_ROW_AFTER);
    }
}

// Cuts the next line from `p` (`remaining` characters, no leading space) into the current slot,
// with a label column `label` pixels wide when not 0. Returns the characters it took.
int BreakLine(LayoutState* state, const ReadingText& text, uint8_t flags, const uint8_t* p, int remaining, int label)
{
    CutLine cut{p, 0, remaining, state->view->pageWidth - state->lineIndent};
    if (label != 0) {
        cut.labelLength = HangingLabelLength(p, remaining);
        cut.count -= cut.labelLength;
        cut.width = cut.width - label > 0 ? cut.width - label : 0;
    }
    FitLine(state->view->dc, p + cut.labelLength, &cut.width, &cut.count);
    const int taken = cut.labelLength + cut.count;
    FillLine(state, text, flags, cut, label, taken == remaining);
    return taken;
}

} // namespace

int BreakTextRecord(LayoutState* state, const uint8_t* record, uint16_t labelWidth)
{
    ReadingText text{};
    if (!OpenReadingText(record, &text)) {
        return LAYOUT_OUT_OF_MEMORY;
    }
    if (state->lineIndent >= state->view->pageWidth) {
        state->lineIndent = 0;
    }
    const uint8_t* p = text.start;
    int remaining = static_cast<int>(text.length);
    int label = labelWidth;
    int result = 0;
    while ((remaining = SkipSpaces(&p, remaining)) > 0) {
        result = GrowLineTable(state->view, state->lineIndex);
        if (result != 0) {
            break;
        }
        int taken = BreakLine(state, text, record[0], p, remaining, label);
        p += taken;
        remaining -= taken;
        label = 0;
        ++state->lineIndex;
    }
    std::free(text.reversed);
    return result;
}
