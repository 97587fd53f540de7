#include <cstdlib>
#include <cstring>

#include "search/search_engine.h"
#include "state/app_state.h"
#include "state/checked_alloc.h"
#include "store/records.h"

ParagraphSpan* SplitParagraphs(const uint8_t* text)
{
    ParagraphSpan* first = nullptr;
    ParagraphSpan** link = &first;
    for (const uint8_t* record = text; record[0] != 0; record = NextParagraphRecord(record)) {
        auto* node = static_cast<ParagraphSpan*>(CheckedAlloc(sizeof(ParagraphSpan)));
        if (node == nullptr) {
            FreeParagraphs(first);
            return nullptr;
        }
        const uint8_t* begin = ParagraphText(record);
        *node = {nullptr, record, begin + std::strlen(reinterpret_cast<const char*>(begin))};
        *link = node;
        link = &node->next;
    }
    return first;
}

void FreeParagraphs(ParagraphSpan* list)
{
    while (list != nullptr) {
        ParagraphSpan* next = list->next;
        std::free(list);
        list = next;
    }
}

uint16_t SearchArticle(const uint8_t* text, uint16_t from, uint16_t* matchLength)
{
    ParagraphSpan* list = SplitParagraphs(text);
    const uint8_t* found = nullptr;
    // Positions are compared as offsets: `from` may lie beyond the end of the buffer.
    for (const ParagraphSpan* node = list; node != nullptr && found == nullptr; node = node->next) {
        auto endOffset = static_cast<size_t>(node->textEnd - text);
        if (endOffset < from) {
            continue;
        }
        const uint8_t* begin = ParagraphText(node->record);
        auto beginOffset = static_cast<size_t>(begin - text);
        // Only the paragraph holding `from` starts there; the later ones from their last byte.
        const uint8_t* scanStart = from >= beginOffset ? text + from : node->textEnd - 1;
        found = MatchPattern(begin, appState.searchString, scanStart, matchLength);
    }
    FreeParagraphs(list);
    return found != nullptr ? static_cast<uint16_t>(found - text) : 0;
}
