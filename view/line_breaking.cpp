#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "store/records.h"
#include "view/article_view.h"
#include "view/layout_state.h"

namespace {

constexpr uint8_t SPACE = ' ';
constexpr uint8_t HYPHEN = '-';
constexpr int UNBOUNDED_WIDTH = INT32_MAX;

// A copy of `length` bytes in reverse, NUL-terminated; malloc'd, null when memory is short.
uint8_t* ReversedCopy(const uint8_t* text, size_t length)
{
    auto* copy = static_cast<uint8_t*>(std::malloc(length + 1));
    if (copy == nullptr) {
        return nullptr;
    }
    for (size_t i = 0; i < length; ++i) {
        copy[i] = text[length - 1 - i];
    }
    copy[length] = 0;
    return copy;
}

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

} // namespace

int BreakTextRecord(LayoutState* state, const uint8_t* record, uint16_t labelWidth)
{
    ArticleView* view = state->view;
    const uint8_t flags = record[0];
    const uint8_t* stored = ParagraphText(record);
    const size_t n = std::strlen(reinterpret_cast<const char*>(stored));
    const bool rightToLeft = (flags & PARA_RIGHT_TO_LEFT) != 0;

    // Right-to-left text is stored in display order; lines must break in reading order.
    uint8_t* reversed = nullptr;
    if (rightToLeft) {
        reversed = ReversedCopy(stored, n);
        if (reversed == nullptr) {
            return LAYOUT_OUT_OF_MEMORY;
        }
    }
    const uint8_t* start = rightToLeft ? reversed : stored;
    const uint8_t* p = start;
    int remaining = static_cast<int>(n);
    int label = labelWidth;
    if (state->lineIndent >= view->pageWidth) {
        state->lineIndent = 0;
    }

    int result = 0;
    while (remaining > 0) {
        while (*p == SPACE) {
            ++p;
            --remaining;
        }
        if (remaining == 0) {
            break;
        }
        result = GrowLineTable(view, state->lineIndex);
        if (result != 0) {
            break;
        }
        int width = view->pageWidth - state->lineIndent;
        int count = remaining;
        int labelLength = 0;
        const uint8_t* labelStart = p;
        if (label != 0) {
            // The first word in reading order, with its spaces, hangs in its own column.
            while (labelLength < remaining && p[labelLength] != SPACE) {
                ++labelLength;
            }
            while (labelLength < remaining && p[labelLength] == SPACE) {
                ++labelLength;
            }
            p += labelLength;
            count -= labelLength;
            width = width - label > 0 ? width - label : 0;
        }
        const int available = width;
        const int wanted = count;
        MeasureFit(view->dc, p, &width, &count);
        if (count == 0 && wanted > 0) {
            // Not one character fits: the line takes one anyway, so that the layout always ends.
            count = 1;
            width = UNBOUNDED_WIDTH;
            MeasureFit(view->dc, p, &width, &count);
            if (count == 0) {
                // Not even measured (no memory for the conversion): still move on.
                count = 1;
            }
        }
        if (count < wanted && p[count] != SPACE) {
            int broken = BackUpToBreak(p, count);
            if (broken != count) {
                count = broken;
                width = available;
                MeasureFit(view->dc, p, &width, &count);
            }
        }

        LineRecord& line = view->lines[state->lineIndex];
        line.length = static_cast<uint16_t>(count);
        line.labelWidth = static_cast<uint16_t>(label);
        line.width = static_cast<uint16_t>(width);
        line.height = state->rowHeight;
        const size_t textStart = static_cast<size_t>(stored - state->article);
        if (rightToLeft) {
            size_t position = static_cast<size_t>(p - start);
            line.textOffset = static_cast<uint16_t>(textStart + n - position - static_cast<size_t>(count));
        } else {
            line.textOffset = static_cast<uint16_t>(label != 0 ? labelStart - state->article : p - state->article);
        }
        line.x = static_cast<uint16_t>(AlignedX(view, flags, state->lineIndent, label, width));
        // The label column stays as indent for the rest of the paragraph.
        state->lineIndent = static_cast<uint16_t>(state->lineIndent + label);

        p += count;
        remaining -= count + labelLength;
        if (remaining == 0) {
            line.flags = flags;
            if ((flags & PARA_BLANK_ROW_AFTER) != 0) {
                ++state->blankRows;
            }
        } else {
            line.flags = static_cast<uint8_t>(flags & ~PARA_BLANK_ROW_AFTER);
        }
        label = 0;
        ++state->lineIndex;
    }
    std::free(reversed);
    return result;
}
