#include <array>
#include <cstring>

#include "search/search_engine.h"
#include "store/letter_code.h"

namespace {

constexpr uint8_t Code(char16_t letter) { return static_cast<uint8_t>(LETTER_CODE_FIRST + (letter - u'א')); }

// In the letter code, as in Unicode, each of the five final letters comes right before its
// plain form.
constexpr uint8_t FINAL_LETTERS[] = {Code(u'ך'), Code(u'ם'), Code(u'ן'), Code(u'ף'), Code(u'ץ')};
constexpr int BYTE_VALUES = 256;

constexpr std::array<uint8_t, BYTE_VALUES> FoldTable()
{
    std::array<uint8_t, BYTE_VALUES> table{};
    for (int i = 0; i < BYTE_VALUES; ++i) {
        table[i] = static_cast<uint8_t>(i);
    }
    for (uint8_t final : FINAL_LETTERS) {
        table[final] = static_cast<uint8_t>(final + 1);
    }
    return table;
}

constexpr std::array<uint8_t, BYTE_VALUES> FOLD = FoldTable();

constexpr uint8_t SPACE = ' ';
constexpr uint8_t HYPHEN = '-';
constexpr uint8_t COLON = ':';

bool Same(uint8_t text, uint8_t pattern, bool fold)
{
    return fold ? FOLD[text] == FOLD[pattern] : text == pattern;
}

bool IsWordEdge(uint8_t byte) { return byte == SPACE || byte == HYPHEN || byte == COLON; }

const uint8_t* Previous(const uint8_t* begin, const uint8_t* top, uint8_t byte)
{
    if (top < begin) {
        return nullptr;
    }
    return static_cast<const uint8_t*>(memrchr(begin, byte, static_cast<size_t>(top - begin + 1)));
}

// The anchor's occurrences from the top down, found with memrchr rather than byte by byte. A
// folded anchor has two spellings: each is followed on its own and the higher one comes first.
class AnchorScan {
public:
    AnchorScan(const uint8_t* begin, const uint8_t* from, uint8_t anchor, bool fold)
        : begin_(begin), first_(anchor), second_(anchor)
    {
        if (fold) {
            for (uint8_t final : FINAL_LETTERS) {
                if (FOLD[anchor] == FOLD[final]) {
                    first_ = final;
                    second_ = FOLD[final];
                }
            }
        }
        nextFirst_ = Previous(begin_, from, first_);
        nextSecond_ = second_ != first_ ? Previous(begin_, from, second_) : nullptr;
    }

    // The next occurrence below the one returned last, or null.
    const uint8_t* Next()
    {
        const uint8_t* hit = nextFirst_;
        if (nextSecond_ != nullptr && (hit == nullptr || nextSecond_ > hit)) {
            hit = nextSecond_;
        }
        if (hit == nullptr) {
            return nullptr;
        }
        // `begin` lies past a record's flags and parameter bytes, so one below it is still inside
        // the article buffer.
        if (hit == nextFirst_) {
            nextFirst_ = Previous(begin_, hit - 1, first_);
        } else {
            nextSecond_ = Previous(begin_, hit - 1, second_);
        }
        return hit;
    }

private:
    const uint8_t* begin_;
    uint8_t first_;
    uint8_t second_;
    const uint8_t* nextFirst_ = nullptr;
    const uint8_t* nextSecond_ = nullptr;
};

const uint8_t* ExpandStar(const uint8_t* begin, uint8_t* pattern, int star, const uint8_t* hit, const uint8_t* at,
                          uint16_t* length, SearchOptions options)
{
    if (star == 0) {
        // Nothing of the pattern is left after the star: it matches the empty run, and the match
        // is what the bytes after it matched.
        *length = static_cast<uint16_t>(hit - at);
        return hit;
    }
    pattern[star] = 0;
    uint16_t innerLength = 0;
    // Words are a matter of the whole match, not of the part after the star.
    const uint8_t* inner = MatchPattern(begin, pattern, at, &innerLength, {options.foldFinals, false});
    pattern[star] = PATTERN_ANY_RUN;
    if (inner == nullptr) {
        return nullptr;
    }
    *length = static_cast<uint16_t>((hit - inner) + innerLength);
    return hit;
}

} // namespace

uint8_t FoldFinal(uint8_t code) { return FOLD[code]; }

bool IsWordAlone(const uint8_t* begin, const uint8_t* hit, uint16_t length)
{
    const uint8_t* low = hit - length + 1;
    bool above = hit[1] == 0 || IsWordEdge(hit[1]);
    bool below = low == begin || IsWordEdge(low[-1]);
    return above && below;
}

const uint8_t* MatchPattern(const uint8_t* begin, uint8_t* pattern, const uint8_t* from, uint16_t* matchLength,
                            SearchOptions options)
{
    int count = static_cast<int>(std::strlen(reinterpret_cast<const char*>(pattern)));
    if (count == 0) {
        return nullptr;
    }
    const bool fold = options.foldFinals;
    AnchorScan anchors(begin, from, pattern[count - 1], fold);
    while (const uint8_t* hit = anchors.Next()) {
        const uint8_t* at = hit - 1;
        int index = count - 2;
        uint16_t length = static_cast<uint16_t>(count);
        bool matched = true;
        for (; index >= 0; --index, --at) {
            if (at < begin) {
                // A star ending the pattern also matches the empty run at the paragraph's end.
                matched = index == 0 && pattern[0] == PATTERN_ANY_RUN &&
                          ExpandStar(begin, pattern, 0, hit, at, &length, options) != nullptr;
                break;
            }
            if (Same(*at, pattern[index], fold)) {
                continue;
            }
            if (pattern[index] == PATTERN_ANY_RUN) {
                if (ExpandStar(begin, pattern, index, hit, at, &length, options) == nullptr) {
                    return nullptr;
                }
                break;
            }
            if (pattern[index] != PATTERN_ANY_BYTE) {
                matched = false;
                break;
            }
        }
        if (matched && (!options.wholeWords || IsWordAlone(begin, hit, length))) {
            if (matchLength != nullptr) {
                *matchLength = length;
            }
            return hit;
        }
    }
    return nullptr;
}
