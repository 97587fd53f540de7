/*
 * Turns an article buffer of paragraph records into the view's line table. LayoutArticle checks
 * the first record, makes sure a table exists and selects the default style's font. It then runs
 * LayOutRecords, which walks the records, carries indent, style and row height in a LayoutState,
 * and hands each record to LayOutRule or BreakTextRecord; both claim each new slot through
 * GrowLineTable. On success the table ends in a zeroed record, the counts are set and the view
 * keeps the buffer; once the layout has started, the device context's earlier font is put back on
 * both exits.
 */
#include <cstdlib>
#include <cstring>

#include "store/records.h"
#include "view/article_view.h"
#include "view/layout_state.h"

namespace {

// Reads the height of whatever font is selected into the context, cut to 16 bits, so it must be
// called after every font change.
uint16_t ReadRowHeight(DeviceContextHandle dc)
{
    TextMetrics metrics{};
    GetTextMetrics(dc, &metrics);
    return static_cast<uint16_t>(metrics.height);
}

// The record cannot start an article: the layout keeps what it had.
bool FirstRecordUnusable(const uint8_t* text)
{
    // Fails for an empty article (first byte 0) or for a text record whose text is empty; a rule
    // record passes even with nothing after it.
    return text[0] == 0 || (!IsRuleRecord(text[0]) && ParagraphText(text)[0] == 0);
}

// The layout owns a buffer handed to it; one it does not keep is freed.
void ReleaseUnkept(ArticleView* view, uint8_t* text)
{
    if (text != view->text) {
        std::free(text);
    }
}

int LayOutRecords(LayoutState* state, const uint8_t* text)
{
    const uint8_t* previous = nullptr;
    // Records end at a zero first byte; each step moves on through NextParagraphRecord.
    for (const uint8_t* record = text; record[0] != 0; record = NextParagraphRecord(record)) {
        uint8_t flags = record[0];
        uint8_t parameter = record[1];
        // The high bits of the parameter give the label code; for example, a maxCharWidth of 12
        // with code 3 gives a label column of 12*(3+1)/2 = 24 pixels.
        int labelCode = parameter >> PARAM_LABEL_SHIFT;
        // A continuation needs all four: a label code, text that starts with a space, at least one
        // line already laid out, and a record before this one.
        bool continuation =
            labelCode != 0 && ParagraphText(record)[0] == ' ' && state->lineIndex > 0 && previous != nullptr;
        if (continuation) {
            // A continued paragraph keeps the indentation reached so far, moved by the change
            // of the indent bits.
            labelCode = 0;
            int own = parameter & PARAM_INDENT_MASK;
            int before = previous[1] & PARAM_INDENT_MASK;
            if (own != before) {
                // For example, if the previous indent bits are 2 and these are 5, the indent
                // reached so far, label column included, grows by 3.
                state->lineIndent = static_cast<uint16_t>(state->lineIndent + own - before);
            }
        } else {
            // Takes the whole parameter byte; a labelled record has its label bits masked off
            // below, and for a rule this byte is its length code.
            state->lineIndent = parameter;
        }
        previous = record;
        if (IsRuleRecord(flags)) {
            int result = LayOutRule(state, record);
            if (result != 0) {
                return result;
            }
            continue;
        }
        // The font and row height change only when the style bits differ, but currentStyle always
        // takes the record's full flags.
        if (((flags ^ state->currentStyle) & PARA_STYLE_MASK) != 0) {
            SelectStyleFont(state->view, flags);
            state->rowHeight = ReadRowHeight(state->view->dc);
        }
        state->currentStyle = flags;
        uint16_t labelWidth = 0;
        if (labelCode != 0) {
            state->lineIndent &= PARAM_INDENT_MASK;
            TextMetrics metrics{};
            GetTextMetrics(state->view->dc, &metrics);
            labelWidth = static_cast<uint16_t>(metrics.maxCharWidth * (labelCode + 1) / 2);
        }
        int result = BreakTextRecord(state, record, labelWidth);
        if (result != 0) {
            return result;
        }
    }
    return 0;
}

} // namespace

int GrowLineTable(ArticleView* view, uint16_t index)
{
    if (index < view->lineCapacity) {
        return 0;
    }
    // Stops a capacity that could no longer grow by LINE_TABLE_STEP inside 16 bits.
    if (view->lineCapacity > UINT16_MAX - LINE_TABLE_STEP) {
        view->lines[index] = LineRecord{};
        return LAYOUT_OUT_OF_MEMORY;
    }
    // The table always holds one slot more than lineCapacity, so the slot at the capacity exists
    // for the zero record that ends the table.
    size_t records = static_cast<size_t>(view->lineCapacity) + LINE_TABLE_STEP + 1;
    auto* grown = static_cast<LineRecord*>(std::malloc(records * sizeof(LineRecord)));
    if (grown == nullptr) {
        view->lines[index] = LineRecord{};
        return LAYOUT_OUT_OF_MEMORY;
    }
    std::memcpy(grown, view->lines, view->lineCapacity * sizeof(LineRecord));
    std::free(view->lines);
    view->lines = grown;
    view->lineCapacity = static_cast<uint16_t>(view->lineCapacity + LINE_TABLE_STEP);
    return 0;
}

int LayoutArticle(ArticleView* view, uint8_t* text, bool replace)
{
    if (view == nullptr) {
        return VIEW_MISSING;
    }
    // The selection range is reset on every layout, replacing or not.
    view->selStart = 0;
    view->selEnd = 0;
    view->selectionUntilKey = false;
    if (replace) {
        // The user's selection names places in the text it was made in.
        view->selection = TextSelection{};
        view->press = PagePress{};
    }
    // Zeroed before anything can fail, so a failed layout leaves no rows to show.
    view->rowCount = 0;
    view->lastTopLine = 0;
    if (text == nullptr) {
        // A null text with replace drops the stored article; without replace the article stays.
        if (replace) {
            std::free(view->text);
            view->text = nullptr;
        }
        return LAYOUT_NO_TEXT;
    }
    if (FirstRecordUnusable(text)) {
        ReleaseUnkept(view, text);
        return LAYOUT_BAD_FIRST_RECORD;
    }
    // When replacing with a different buffer, the old one is freed at this point.
    if (replace && text != view->text) {
        std::free(view->text);
        view->text = nullptr;
    }
    // A first table gets LINE_TABLE_STEP plus one slots, with slot 0 zeroed so that it reads as an
    // empty table.
    if (view->lines == nullptr || view->lineCapacity == 0) {
        std::free(view->lines);
        view->lineCapacity = 0;
        view->lines = static_cast<LineRecord*>(std::malloc((LINE_TABLE_STEP + 1) * sizeof(LineRecord)));
        if (view->lines == nullptr) {
            ReleaseUnkept(view, text);
            return LAYOUT_OUT_OF_MEMORY;
        }
        view->lines[0] = LineRecord{};
        view->lineCapacity = LINE_TABLE_STEP;
    }

    FontHandle previousFont = SelectStyleFont(view, PARA_DEFAULT_STYLE);
    LayoutState state{view, text, 0, 0, 0, PARA_DEFAULT_STYLE, ReadRowHeight(view->dc)};
    int result = LayOutRecords(&state, text);
    if (result != 0) {
        SelectObject(view->dc, previousFont);
        ReleaseUnkept(view, text);
        return result;
    }

    // Ends the table with a zeroed record; the slot exists because of the extra slot past the
    // capacity.
    view->lines[state.lineIndex] = LineRecord{};
    view->lineCount = state.lineIndex;
    // For example, 10 lines and 3 blank rows give 13 rows, or 12 once a blank row after the last
    // line is dropped below.
    view->rowCount = static_cast<uint16_t>(state.lineIndex + state.blankRows);
    if (state.lineIndex > 0) {
        LineRecord& last = view->lines[state.lineIndex - 1];
        if ((last.flags & PARA_BLANK_ROW_AFTER) != 0) {
            // No blank row ends the article.
            last.flags &= static_cast<uint8_t>(~PARA_BLANK_ROW_AFTER);
            --view->rowCount;
        }
    }
    // The view adopts the buffer; if it already holds this buffer, nothing is freed.
    if (text != view->text) {
        std::free(view->text);
        view->text = text;
    }
    // Called only after the line and row counts are final.
    ComputeLastTopLine(view);
    SelectObject(view->dc, previousFont);
    return LAYOUT_DONE;
}
