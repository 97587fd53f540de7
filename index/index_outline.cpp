#include "index/index_outline.h"

#include <cstring>

#include "index/index_focus.h"
#include "store/letter_code.h"
#include "store/records.h"

namespace {

// The records hold their text in display order: read from the end, brackets turned back.
std::u16string RecordText(const uint8_t* record)
{
    const uint8_t* text = IndexRecordText(record);
    std::u16string read;
    for (size_t i = std::strlen(reinterpret_cast<const char*>(text)); i > 0; --i) {
        read += MirrorBracket(LetterCodeUnit(text[i - 1], FONT_ASCII_BASE_UNICODE));
    }
    return read;
}

} // namespace

std::vector<OutlineItem> IndexOutline(IndexList* list)
{
    std::vector<OutlineItem> items;
    if (list == nullptr || list->records == nullptr || list->lines == nullptr) {
        return items;
    }
    const IndexLine* focus = FocusedIndexLine(list);
    const int topLevel = IndexRecordLevel(list->records);
    // The lines follow the records in order, a run of lines for each record with text.
    IndexLine* line = list->lines;
    for (const uint8_t* record = list->records; IndexRecordFlags(record) != 0 && line->flags != 0;
         record = NextIndexRecord(record)) {
        if (*IndexRecordText(record) == 0) {
            continue; // laid out as no line
        }
        IndexLine* first = line;
        while (line->flags != 0 && line->id == first->id) {
            ++line;
        }
        if ((first->flags & LINE_VISIBLE) == 0) {
            continue;
        }
        bool group = IsIndexGroup(first->id);
        items.push_back(OutlineItem{RecordText(record), IndexRecordLevel(record) - topLevel + 1, group,
                                    group && IndexGroupShowsChildren(list, first), first == focus});
    }
    return items;
}
