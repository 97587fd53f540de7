/*
 * Each function walks a decompressed article's records from its start with NextParagraphRecord
 * until a flags byte of 0. Only records whose flags equal VERSE_FLAGS exactly count as verses,
 * numbered 1, 2, … in the order met. ReadingStartOffset instead looks at the one record it is
 * given.
 */
#include "store/verses.h"

#include <cstring>

#include "store/records.h"

namespace {

constexpr uint8_t SPACE = ' ';

} // namespace

const uint8_t* FindVerseRecord(const uint8_t* article, int verse)
{
    if (verse < 1) {
        return nullptr;
    }
    int seen = 0;
    for (const uint8_t* record = article; record[0] != 0; record = NextParagraphRecord(record)) {
        // The pre-increment runs only for verse records, so seen counts verses alone: verse 3 is
        // the third VERSE_FLAGS record, however many headings come first.
        if (record[0] == VERSE_FLAGS && ++seen == verse) {
            return record;
        }
    }
    return nullptr;
}

uint16_t ReadingStartOffset(const uint8_t* article, const uint8_t* record)
{
    const uint8_t* text = ParagraphText(record);
    const size_t length = std::strlen(reinterpret_cast<const char*>(text));
    size_t first = 0;
    if ((record[0] & PARA_RIGHT_TO_LEFT) != 0) {
        size_t end = length;
        while (end > 0 && text[end - 1] == SPACE) {
            --end;
        }
        // For text stored in display order, the reading start is the last non-space byte: "ab  "
        // gives end 2 and first 1.
        first = end > 0 ? end - 1 : 0;
    } else {
        while (first < length && text[first] == SPACE) {
            ++first;
        }
        if (first == length) {
            first = 0;
        }
    }
    return static_cast<uint16_t>(text + first - article);
}

int CountVerses(const uint8_t* article)
{
    int count = 0;
    for (const uint8_t* record = article; record[0] != 0; record = NextParagraphRecord(record)) {
        count += record[0] == VERSE_FLAGS ? 1 : 0;
    }
    return count;
}

int VerseOfOffset(const uint8_t* article, uint16_t offset)
{
    int verse = 0;
    for (const uint8_t* record = article; record[0] != 0; record = NextParagraphRecord(record)) {
        if (record[0] != VERSE_FLAGS) {
            continue;
        }
        ++verse;
        const uint8_t* text = ParagraphText(record);
        size_t start = static_cast<size_t>(text - article);
        size_t end = start + std::strlen(reinterpret_cast<const char*>(text));
        // The bound end is the offset of the text's NUL, so an offset just past a verse's last
        // character still counts as that verse.
        if (offset >= start && offset <= end) {
            return verse;
        }
    }
    return 0;
}
