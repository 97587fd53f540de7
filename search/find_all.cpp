#include "search/find_all.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "search/search_engine.h"
#include "search/substring_scan.h"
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

// A pattern without wildcards is looked for over the whole article at once with memmem, in each
// of its spellings when finals fold; more spellings than this go through the matcher instead.
constexpr size_t SPELLINGS_CAP = 4;

bool IsLiteral(const uint8_t* pattern)
{
    return std::strpbrk(reinterpret_cast<const char*>(pattern), "*?") == nullptr;
}

// The pattern as typed and, with finals folding, with every final and plain letter swapped in
// turn; empty when there would be more than SPELLINGS_CAP.
std::vector<std::string> Spellings(const uint8_t* pattern, bool fold)
{
    std::vector<std::string> spellings = {reinterpret_cast<const char*>(pattern)};
    if (!fold) {
        return spellings;
    }
    for (size_t i = 0; pattern[i] != 0; ++i) {
        uint8_t plain = FoldFinal(pattern[i]);
        uint8_t other = plain == pattern[i] && FoldFinal(static_cast<uint8_t>(plain - 1)) == plain
                            ? static_cast<uint8_t>(plain - 1)
                            : plain;
        if (other == pattern[i]) {
            continue;
        }
        if (spellings.size() * 2 > SPELLINGS_CAP) {
            return {};
        }
        size_t count = spellings.size();
        for (size_t k = 0; k < count; ++k) {
            std::string swapped = spellings[k];
            swapped[i] = static_cast<char>(other);
            spellings.push_back(swapped);
        }
    }
    return spellings;
}

// The lowest stored byte of every occurrence of every spelling in the article, overlapping ones
// included, in ascending order, into `found`.
void Occurrences(const uint8_t* text, size_t length, const std::vector<std::string>& spellings,
                 std::vector<const uint8_t*>* found)
{
    for (const std::string& spelling : spellings) {
        FindOccurrences(text, length, spelling, found);
    }
    if (spellings.size() > 1) {
        std::sort(found->begin(), found->end());
    }
}

// The same hits as the matcher gives for a pattern without wildcards: within a verse from the
// highest occurrence down, each below the last one taken, whole words checked when asked.
int FindLiteral(const uint8_t* text, size_t length, const Place& chapter, const std::vector<std::string>& spellings,
                SearchOptions options, const FoundVisitor& visit)
{
    std::vector<const uint8_t*> occurrences;
    Occurrences(text, length, spellings, &occurrences);
    const auto matchLength = static_cast<uint16_t>(spellings.front().size());
    int hits = 0;
    uint16_t verse = 0;
    auto next = occurrences.begin();
    // Each text is measured once, which also finds the record after it.
    const uint8_t* following = nullptr;
    for (const uint8_t* record = text; record[0] != 0 && next != occurrences.end(); record = following) {
        const uint8_t* begin = ParagraphText(record);
        const size_t stored = std::strlen(reinterpret_cast<const char*>(begin));
        following = begin + stored + 1;
        verse += record[0] == VERSE_FLAGS ? 1 : 0;
        while (next != occurrences.end() && *next < begin) {
            ++next;
        }
        if (record[0] != VERSE_FLAGS || next == occurrences.end() || *next >= begin + stored) {
            continue;
        }
        const uint8_t* separator = LabelSeparator(begin, stored);
        auto past = next;
        while (separator != nullptr && past != occurrences.end() && *past + matchLength <= separator) {
            ++past;
        }
        const uint8_t* floor = separator;
        for (auto at = past; at != next; --at) {
            const uint8_t* low = *(at - 1);
            const uint8_t* high = low + matchLength - 1;
            if (high >= floor || (options.wholeWords && !IsWordAlone(begin, high, matchLength))) {
                continue;
            }
            Place place = chapter;
            place.firstVerse = place.lastVerse = verse;
            visit(text, {place, record, static_cast<uint16_t>(high - text), matchLength});
            ++hits;
            floor = low;
        }
        next = past;
    }
    return hits;
}

} // namespace

int FindAllInArticle(const uint8_t* text, size_t length, uint16_t article, uint8_t* pattern, SearchOptions options,
                     const FoundVisitor& visit)
{
    Place chapter{};
    if (!ChapterOfArticle(article, &chapter)) {
        return 0;
    }
    if (IsLiteral(pattern)) {
        std::vector<std::string> spellings = Spellings(pattern, options.foldFinals);
        if (!spellings.empty()) {
            return FindLiteral(text, length, chapter, spellings, options, visit);
        }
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
        uint32_t length = 0;
        uint8_t* text = LoadArticle(number, nullptr, &length);
        if (text == nullptr) {
            continue;
        }
        hits += FindAllInArticle(text, length, static_cast<uint16_t>(number), cut, options, visit);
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
