#include "search/find_all.h"

#include <cstdlib>
#include <cstring>

#include "search/search_engine.h"
#include "store/article_loader.h"
#include "store/letter_code.h"
#include "store/records.h"

namespace {

constexpr uint8_t LABEL_SEPARATOR = ' ';

// A verse is stored in display order as its text, a space, then its number: the text proper
// ends below the last space. Null for a record without one.
const uint8_t* LabelSeparator(const uint8_t* begin, size_t length)
{
    return static_cast<const uint8_t*>(memrchr(begin, LABEL_SEPARATOR, length));
}

} // namespace

int FindAllInArticle(const uint8_t* text, uint16_t article, uint8_t* pattern, SearchOptions options,
                     const FoundVisitor& visit)
{
    Place chapter{};
    if (!ChapterOfArticle(article, &chapter)) {
        return 0;
    }
    int hits = 0;
    uint16_t verse = 0;
    for (const uint8_t* record = text; record[0] != 0; record = NextParagraphRecord(record)) {
        if (record[0] != VERSE_FLAGS) {
            continue;
        }
        ++verse;
        const uint8_t* begin = ParagraphText(record);
        const uint8_t* separator = LabelSeparator(begin, std::strlen(reinterpret_cast<const char*>(begin)));
        if (separator == nullptr) {
            continue;
        }
        // The number and its space are left out; above the text the separator is a word edge,
        // as the paragraph's end would be.
        const uint8_t* top = separator - 1;
        while (top >= begin) {
            uint16_t length = 0;
            const uint8_t* hit = MatchPattern(begin, pattern, top, &length, options);
            if (hit == nullptr) {
                break;
            }
            Place place = chapter;
            place.firstVerse = place.lastVerse = verse;
            visit(text, {place, record, static_cast<uint16_t>(hit - text), length});
            ++hits;
            top = hit - length;
        }
    }
    return hits;
}

int FindAll(const uint8_t* pattern, SearchOptions options, const FoundVisitor& visit)
{
    uint8_t cut[SEARCH_STRING_CAPACITY] = {};
    std::strncpy(reinterpret_cast<char*>(cut), reinterpret_cast<const char*>(pattern), SEARCH_STRING_CAPACITY - 1);
    if (cut[0] == 0) {
        return 0;
    }
    int hits = 0;
    for (int number = 1; number <= ARTICLE_COUNT; ++number) {
        uint8_t* text = LoadArticle(number, nullptr);
        if (text == nullptr) {
            continue;
        }
        hits += FindAllInArticle(text, static_cast<uint16_t>(number), cut, options, visit);
        std::free(text);
    }
    return hits;
}

VerseLine VerseLineOfHit(const uint8_t* article, const FoundHit& hit)
{
    const uint8_t* begin = ParagraphText(hit.record);
    const uint8_t* separator = LabelSeparator(begin, std::strlen(reinterpret_cast<const char*>(begin)));
    const auto stored = static_cast<size_t>(separator - begin);
    VerseLine line;
    line.text.reserve(stored);
    // Reading order is the stored order reversed.
    for (size_t i = stored; i > 0; --i) {
        line.text += LetterCodeUnit(begin[i - 1], FONT_ASCII_BASE_UNICODE);
    }
    const auto highest = static_cast<size_t>(article + hit.hitOffset - begin);
    line.markStart = stored - 1 - highest;
    line.markLength = hit.matchLength;
    return line;
}
