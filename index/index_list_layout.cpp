/*
 * Turns index records into the line table that the list draws from. For each record,
 * LayoutIndexList selects the font for the record's style and works out its indentation. It then
 * breaks a reversed copy of the record's text with BreakRecord, and FitLine decides how many bytes
 * go on each line. Each line is aligned to the right edge, less its indentation, and its
 * textOffset points back into the stored records. The table grows in LINE_TABLE_STEP steps and
 * always ends with an all-zero line. Once the layout is finished, ComputeLastTopLine derives the
 * scrolling limit from it.
 */
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "index/index_list.h"
#include "state/checked_alloc.h"
#include "view/article_view.h"
#include "view/reversed_text.h"

namespace {

constexpr uint8_t SPACE = ' ';
constexpr int UNBOUNDED_WIDTH = INT32_MAX;
// textOffset is 16 bits wide: no line can name a byte beyond this.
constexpr size_t MAX_RECORDS_SIZE = UINT16_MAX;

// Room for LINE_TABLE_STEP more lines, the old ones kept. False when memory is short.
bool GrowLineTable(IndexList* list)
{
    // lineCapacity is 16 bits wide, so the table cannot grow past UINT16_MAX lines.
    size_t capacity = size_t{list->lineCapacity} + LINE_TABLE_STEP;
    if (capacity > UINT16_MAX) {
        return false;
    }
    auto* grown = static_cast<IndexLine*>(CheckedAlloc((capacity + 1) * sizeof(IndexLine)));
    if (grown == nullptr) {
        return false;
    }
    // The copy takes capacity + 1 lines, so the zero end line comes across as well.
    std::memcpy(grown, list->lines, (size_t{list->lineCapacity} + 1) * sizeof(IndexLine));
    std::free(list->lines);
    list->lines = grown;
    list->lineCapacity = static_cast<uint16_t>(capacity);
    return true;
}

int LineHeight(DeviceContextHandle dc)
{
    TextMetrics metrics{};
    GetTextMetrics(dc, &metrics);
    return metrics.height;
}

// How many of the `remaining` bytes at `p` go on a line `available` pixels wide, and their width.
// A fit that ends inside a word backs up to the last space after the line's first byte; a word
// wider than the line is cut where it stops fitting; at least one byte goes on every line, so the
// layout always ends.
void FitLine(DeviceContextHandle dc, const uint8_t* p, int remaining, int available, int* count, int* width)
{
    *count = remaining;
    *width = available;
    // MeasureFit takes the byte count and pixel width in, and gives back how many bytes fit and
    // how wide they are.
    MeasureFit(dc, p, width, count);
    if (*count == 0) {
        *count = 1;
        *width = UNBOUNDED_WIDTH;
        // Nothing fits, so the width of a single byte is measured with no limit, and the byte is
        // placed on its own line.
        MeasureFit(dc, p, width, count);
        if (*count == 0) {
            *count = 1;
        }
        return;
    }
    if (*count < remaining && p[*count] != SPACE) {
        // The search stops at j = 1, so backing up never empties the line. Example: 12 bytes
        // remain, 7 fit, byte 7 is not a space and the last space before it is byte 4. The line
        // then takes 4 bytes and is measured again for its width.
        for (int j = *count - 1; j >= 1; --j) {
            if (p[j] == SPACE) {
                *count = j;
                *width = available;
                MeasureFit(dc, p, width, count);
                return;
            }
        }
    }
}

// Where breaking one record stands.
struct RecordBreak {
    const uint8_t* record;
    int indent;
    int lineHeight;
    // This carries on from one record to the next, so each record's lines follow the previous
    // record's lines in the table.
    uint16_t slot; // the next line to fill
};

// Breaks the record's reversed text into lines from slot on. False when the line table could not
// grow; the table then ends at the failed slot.
bool BreakRecord(IndexList* list, const uint8_t* copy, size_t length, RecordBreak* state)
{
    const uint8_t* record = state->record;
    auto textStart = static_cast<size_t>(IndexRecordText(record) - list->records);
    const uint8_t* p = copy;
    auto remaining = static_cast<int>(length);
    for (;;) {
        while (remaining > 0 && *p == SPACE) {
            ++p;
            --remaining;
        }
        if (remaining == 0) {
            return true;
        }
        // When growing fails, the table is closed at this slot, so the lines before it stay a
        // zero-ended table.
        if (state->slot >= list->lineCapacity && !GrowLineTable(list)) {
            list->lines[state->slot] = IndexLine{};
            return false;
        }
        int count = 0;
        int width = 0;
        FitLine(list->dc, p, remaining, list->listWidth - state->indent, &count, &width);
        auto position = static_cast<size_t>(p - copy);
        IndexLine& line = list->lines[state->slot];
        // The copy is reversed, so the bytes at position..position+count in the copy are stored at
        // length-position-count onward. Example: with length 10, position 0 and count 4, the
        // stored offset is textStart + 6.
        line.textOffset = static_cast<uint16_t>(textStart + length - position - static_cast<size_t>(count));
        line.length = static_cast<uint16_t>(count);
        line.width = static_cast<uint16_t>(width);
        line.height = static_cast<uint16_t>(state->lineHeight);
        line.id = IndexRecordId(record);
        line.flags = IndexRecordFlags(record);
        // A single byte wider than the line still starts inside the list.
        line.x = static_cast<uint16_t>(std::max(list->listLeft + list->listWidth - state->indent - width, 0));
        if ((line.flags & LINE_VISIBLE) != 0) {
            // This count is reset by LayoutIndexList and later feeds ComputeLastTopLine.
            ++list->visibleCount;
        }
        p += count;
        remaining -= count;
        ++state->slot;
    }
}

} // namespace

IndexList* CreateIndexList(DeviceContextHandle dc, const Rect* rect, const FontSettings* settings, int initialCapacity)
{
    if (dc == nullptr) {
        return nullptr;
    }
    auto* list = static_cast<IndexList*>(CheckedAlloc(sizeof(IndexList)));
    if (list == nullptr) {
        return nullptr;
    }
    *list = IndexList{};
    list->dc = dc;
    list->fonts = MakeStyleFonts(settings, CheckedAlloc);
    if (rect != nullptr) {
        list->listLeft = rect->left;
        list->listTop = rect->top;
        list->listWidth = rect->right - rect->left;
        list->listHeight = rect->bottom - rect->top;
    }
    if (initialCapacity > 0 && initialCapacity < UINT16_MAX) {
        auto capacity = static_cast<size_t>(initialCapacity);
        list->lines = static_cast<IndexLine*>(CheckedAlloc((capacity + 1) * sizeof(IndexLine)));
        // If this allocation fails, the list is still returned with no lines, and LayoutIndexList
        // allocates them on its first run.
        if (list->lines != nullptr) {
            list->lines[0] = IndexLine{};
            list->lineCapacity = static_cast<uint16_t>(capacity);
        }
    }
    return list;
}

int LayoutIndexList(IndexList* list, uint8_t* records, bool replace)
{
    if (list == nullptr) {
        return INDEX_LIST_MISSING;
    }
    // visibleCount is reset here because BreakRecord only ever adds to it.
    list->visibleCount = 0;
    list->lastTopLine = 0;
    if (records == nullptr) {
        if (replace) {
            std::free(list->records);
            list->records = nullptr;
        }
        return LAYOUT_NO_TEXT;
    }
    if (IndexRecordFlags(records) == 0 || *IndexRecordText(records) == 0) {
        return LAYOUT_BAD_FIRST_RECORD;
    }
    // The list owns what it holds: a buffer it lets go of is freed, replace or not.
    if (list->records != records) {
        std::free(list->records);
    }
    list->records = records;
    if (list->lines == nullptr || list->lineCapacity == 0) {
        std::free(list->lines);
        list->lineCapacity = 0;
        // The table is one line larger than its capacity, to hold the zero end line.
        list->lines = static_cast<IndexLine*>(CheckedAlloc((size_t{LINE_TABLE_STEP} + 1) * sizeof(IndexLine)));
        if (list->lines == nullptr) {
            return LAYOUT_OUT_OF_MEMORY;
        }
        list->lines[0] = IndexLine{};
        list->lineCapacity = LINE_TABLE_STEP;
    }
    // The dc's previous font is kept so that every return after this point can select it back.
    FontHandle remembered = SelectStyleFont(&list->fonts, list->dc, PARA_DEFAULT_STYLE);
    RecordBreak state{nullptr, 0, LineHeight(list->dc), 0};
    uint8_t currentStyle = PARA_DEFAULT_STYLE;
    for (const uint8_t* record = records; IndexRecordFlags(record) != 0; record = NextIndexRecord(record)) {
        size_t length = std::strlen(reinterpret_cast<const char*>(IndexRecordText(record)));
        // A text that would end past the 16-bit offset range stops the layout there, and the lines
        // laid out before it are kept.
        if (static_cast<size_t>(IndexRecordText(record) - records) + length > MAX_RECORDS_SIZE) {
            break;
        }
        uint8_t flags = IndexRecordFlags(record);
        // The font is changed only when the style bits differ. currentStyle starts as the default
        // style, which matches the font selected above.
        if (((flags ^ currentStyle) & INDEX_STYLE_MASK) != 0) {
            SelectStyleFont(&list->fonts, list->dc, flags);
            state.lineHeight = LineHeight(list->dc);
            currentStyle = flags;
        }
        state.record = record;
        state.indent = IndexRecordLevel(record) * INDENT_STEP;
        // If a level is deeper than the list is wide, its indentation is dropped, so the record
        // starts at the right edge.
        if (state.indent >= list->listWidth) {
            state.indent = 0;
        }
        uint8_t* copy = ReversedCopy(IndexRecordText(record), length, CheckedAlloc);
        if (copy == nullptr) {
            list->lines[state.slot] = IndexLine{};
            SelectObject(list->dc, remembered);
            return LAYOUT_OUT_OF_MEMORY;
        }
        bool broken = BreakRecord(list, copy, length, &state);
        std::free(copy);
        if (!broken) {
            SelectObject(list->dc, remembered);
            return LAYOUT_OUT_OF_MEMORY;
        }
    }
    list->lines[state.slot] = IndexLine{};
    list->lineCount = state.slot;
    // This needs lineCount and visibleCount to be final, so it must run after the end line is
    // written.
    ComputeLastTopLine(list);
    SelectObject(list->dc, remembered);
    return LAYOUT_DONE;
}

int ResizeIndexList(IndexList* list, int width, int height)
{
    if (list == nullptr) {
        return INDEX_LIST_MISSING;
    }
    list->listWidth = width;
    list->listHeight = height;
    // Passing replace as false keeps the records the list already owns, and they are laid out
    // again at the new size.
    return LayoutIndexList(list, list->records, false);
}

void ReleaseIndexList(IndexList* list)
{
    if (list == nullptr) {
        return;
    }
    std::free(list->records);
    std::free(list->lines);
    ReleaseStyleFonts(&list->fonts);
    std::free(list);
}

int ComputeLastTopLine(IndexList* list)
{
    if (list == nullptr || list->lines == nullptr || list->visibleCount == 0 || list->lineCount == 0) {
        return INDEX_LIST_MISSING;
    }
    auto budget = static_cast<int16_t>(list->listHeight);
    int fitting = 0;
    // The walk goes up from the last line, adding visible lines while their heights fit. The first
    // line that is taller than what is left stops the walk, whether that line is visible or
    // hidden. Example: listHeight 40 and visible heights of 12 take the budget 40, 28, 16, 4, so 3
    // lines fit. With visibleCount 10, lastTopLine is 7.
    for (int i = list->lineCount - 1; i >= 0; --i) {
        const IndexLine& line = list->lines[i];
        if (line.height > budget) {
            break;
        }
        if ((line.flags & LINE_VISIBLE) != 0) {
            budget = static_cast<int16_t>(budget - line.height);
            ++fitting;
        }
    }
    list->lastTopLine = static_cast<uint16_t>(list->visibleCount - fitting);
    return list->lastTopLine;
}
