#include <cstring>

#include "search/search_engine.h"

namespace {

const uint8_t* ExpandStar(const uint8_t* begin, uint8_t* pattern, int star, const uint8_t* hit, const uint8_t* at,
                          uint16_t* matchLength)
{
    if (star == 0) {
        // Nothing of the pattern is left after the star: it matches the empty run, and the match
        // is what the bytes after it matched.
        if (matchLength != nullptr) {
            *matchLength = static_cast<uint16_t>(hit - at);
        }
        return hit;
    }
    pattern[star] = 0;
    uint16_t innerLength = 0;
    const uint8_t* inner = MatchPattern(begin, pattern, at, &innerLength);
    pattern[star] = PATTERN_ANY_RUN;
    if (inner == nullptr) {
        return nullptr;
    }
    if (matchLength != nullptr) {
        *matchLength = static_cast<uint16_t>((hit - inner) + innerLength);
    }
    return hit;
}

} // namespace

const uint8_t* MatchPattern(const uint8_t* begin, uint8_t* pattern, const uint8_t* from, uint16_t* matchLength)
{
    int count = static_cast<int>(std::strlen(reinterpret_cast<const char*>(pattern)));
    if (count == 0) {
        return nullptr;
    }
    const uint8_t anchor = pattern[count - 1];
    // `begin` lies past a record's flags and parameter bytes, so stepping one below it stays
    // inside the article buffer.
    for (const uint8_t* hit = from; hit >= begin; --hit) {
        if (*hit != anchor) {
            continue;
        }
        const uint8_t* at = hit - 1;
        int index = count - 2;
        for (; index >= 0; --index, --at) {
            if (at < begin) {
                if (index == 0 && pattern[0] == PATTERN_ANY_RUN) {
                    // A star ending the pattern also matches the empty run at the paragraph's end.
                    return ExpandStar(begin, pattern, 0, hit, at, matchLength);
                }
                break;
            }
            if (*at == pattern[index]) {
                continue;
            }
            if (pattern[index] == PATTERN_ANY_RUN) {
                return ExpandStar(begin, pattern, index, hit, at, matchLength);
            }
            if (pattern[index] != PATTERN_ANY_BYTE) {
                break;
            }
        }
        if (index < 0) {
            if (matchLength != nullptr) {
                *matchLength = static_cast<uint16_t>(count);
            }
            return hit;
        }
    }
    return nullptr;
}
