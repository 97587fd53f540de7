#include <cstring>

#include "search/search_engine.h"
#include "state/app_state.h"
#include "store/records.h"

uint16_t SearchArticle(const uint8_t* text, uint16_t from, uint16_t* matchLength)
{
    // The records are walked in place: nothing is allocated for a scan that runs once an article.
    for (const uint8_t* record = text; record[0] != 0; record = NextParagraphRecord(record)) {
        const uint8_t* begin = ParagraphText(record);
        const uint8_t* textEnd = begin + std::strlen(reinterpret_cast<const char*>(begin));
        // Positions are compared as offsets: `from` may lie beyond the end of the buffer.
        auto endOffset = static_cast<size_t>(textEnd - text);
        if (endOffset < from) {
            continue;
        }
        auto beginOffset = static_cast<size_t>(begin - text);
        // Only the paragraph holding `from` starts there; the later ones from their last byte.
        const uint8_t* scanStart = from >= beginOffset ? text + from : textEnd - 1;
        const uint8_t* found =
            MatchPattern(begin, appState.searchString, scanStart, matchLength, appState.searchOptions);
        if (found != nullptr) {
            return static_cast<uint16_t>(found - text);
        }
    }
    return 0;
}
