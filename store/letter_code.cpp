/*
 * Converts letter-code bytes to UTF-16 for display. LetterCodeToUnicode maps each byte through
 * LetterCodeUnit with the mapping's base and writes into the cached or fresh buffer AcquireBuffer
 * returns. When the mapping asks for reading order and the base is not Latin, it then reverses the
 * converted units with their brackets mirrored. The two mapping helpers read the base and the
 * reverse flag from appState.
 */
#include "store/letter_code.h"

#include <cstdlib>

#include "state/app_state.h"

ConversionBuffer sharedConversionBuffer{};

char16_t MirrorBracket(char16_t unit)
{
    switch (unit) {
    case u'(': return u')';
    case u')': return u'(';
    case u'[': return u']';
    case u']': return u'[';
    case u'{': return u'}';
    case u'}': return u'{';
    default: return unit;
    }
}

char16_t LetterCodeUnit(uint8_t code, int32_t base)
{
    if (code >= LETTER_CODE_FIRST && code <= LETTER_CODE_LAST) {
        // With the Unicode base, code 0x61 gives U+05D0 and 0x7B gives 1488 + 26, U+05EA.
        return static_cast<char16_t>(base + (code - LETTER_CODE_FIRST));
    }
    return code == LETTER_CODE_OPEN_BRACE ? u'{' : code;
}

namespace {

char16_t* AcquireBuffer(ConversionBuffer* cache, int32_t length)
{
    // A cache is reused only when it already holds `length` units. Otherwise its old buffer is
    // freed and replaced, and a failed allocation leaves it empty with capacity 0.
    if (cache != nullptr && cache->units != nullptr && cache->capacity >= length) {
        return cache->units;
    }
    // One unit more than `length`, for the terminating 0.
    auto* units = static_cast<char16_t*>(std::malloc((static_cast<size_t>(length) + 1) * sizeof(char16_t)));
    if (cache != nullptr) {
        std::free(cache->units);
        cache->units = units;
        cache->capacity = units != nullptr ? length : 0;
    }
    return units;
}

} // namespace

int ReverseUnits(char16_t* units, int32_t count)
{
    auto* scratch = static_cast<char16_t*>(std::malloc(static_cast<size_t>(count) * sizeof(char16_t)));
    if (scratch == nullptr) {
        return 1;
    }
    for (int32_t i = 0; i < count; ++i) {
        // Each unit lands at the mirrored index with its bracket swapped: "a(b" becomes "b)a".
        scratch[count - 1 - i] = MirrorBracket(units[i]);
    }
    for (int32_t i = 0; i < count; ++i) {
        units[i] = scratch[i];
    }
    std::free(scratch);
    return 0;
}

LetterMapping PageLetterMapping()
{
    return {appState.font.fontAsciiBase, (appState.flags & REVERSE_FLAG) != 0};
}

LetterMapping StoredOrderMapping() { return {appState.font.fontAsciiBase, false}; }

char16_t* LetterCodeToUnicode(const uint8_t* text, ConversionBuffer* cache, int32_t length, LetterMapping mapping)
{
    if (length < 0) {
        length = 0;
    }
    char16_t* units = AcquireBuffer(cache, length);
    if (units == nullptr) {
        return nullptr;
    }
    const int32_t base = mapping.base;
    int32_t converted = 0;
    // Stops at the text's own 0 even when `length` is larger, so `converted` can be below
    // `length`.
    while (converted < length && text[converted] != 0) {
        units[converted] = LetterCodeUnit(text[converted], base);
        ++converted;
    }
    units[converted] = 0;
    // Only the units actually converted are reversed: a length past the text's 0 must not pull
    // unwritten units into the result.
    if (converted > 0 && base != FONT_ASCII_BASE_LATIN && mapping.readingOrder) {
        ReverseUnits(units, converted);
    }
    return units;
}
