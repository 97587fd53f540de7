#pragma once

#include <cstdint>

#include "state/app_state.h"

// The letter code: one byte a character. LETTER_CODE_FIRST..LETTER_CODE_LAST are the 27 Hebrew
// letters in Unicode order, LETTER_CODE_OPEN_BRACE stands for "{", 0 ends a text, every other
// byte stands for itself.
constexpr uint8_t LETTER_CODE_FIRST = 0x61;
constexpr uint8_t LETTER_CODE_LAST = 0x7B;
constexpr uint8_t LETTER_CODE_OPEN_BRACE = 0x7E;
constexpr int HEBREW_LETTER_COUNT = LETTER_CODE_LAST - LETTER_CODE_FIRST + 1;

// A reusable output area for conversions; it only grows. Its units come from malloc.
struct ConversionBuffer {
    char16_t* units;  // null until the first conversion
    int32_t capacity; // characters it holds, not counting the terminating 0 unit
};

extern ConversionBuffer sharedConversionBuffer;

// How letter-code text becomes UTF-16: the code point the first letter maps to, and whether the
// units are turned round into reading order. Text in the Latin base is never turned round.
struct LetterMapping {
    int32_t base;
    bool readingOrder;
};

// The page's mapping: appState's fontAsciiBase, in reading order when REVERSE_FLAG is set.
LetterMapping PageLetterMapping();
// appState's fontAsciiBase in stored (display) order, whatever order the page shows.
LetterMapping StoredOrderMapping();

// Converts at most `length` letter-code characters of `text` (up to its 0) to NUL-terminated
// UTF-16 in `mapping`. With a cache the result is the cache's buffer (valid until the next
// conversion through it); without one it is a new malloc'd buffer the caller frees.
// Null when no memory can be had.
char16_t* LetterCodeToUnicode(const uint8_t* text, ConversionBuffer* cache, int32_t length, LetterMapping mapping);

// The UTF-16 unit of one letter-code character with the letters mapped from `base`.
char16_t LetterCodeUnit(uint8_t code, int32_t base);

// The unit a bracket becomes when text is reversed: ( and ), [ and ], { and } swap; all others stay.
char16_t MirrorBracket(char16_t unit);

// Reverses `count` units in place, swapping (), [] and {}. Returns 0, or 1 when no scratch
// memory could be had (the units are then unchanged).
int ReverseUnits(char16_t* units, int32_t count);
