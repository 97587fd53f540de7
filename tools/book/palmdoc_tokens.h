#pragma once

#include <cstdint>

// The token set of a PalmDoc LZ77 stream, as the store's decompressor reads it.
constexpr uint8_t PALMDOC_LITERAL_RUN_FIRST = 0x01;
constexpr uint8_t PALMDOC_LITERAL_RUN_LAST = 0x08; // also the longest run
constexpr uint8_t PALMDOC_LITERAL_LAST = 0x7F;     // 0x00 and 0x09..0x7F stand for themselves
constexpr uint8_t PALMDOC_BACK_REFERENCE_FIRST = 0x80;
constexpr uint8_t PALMDOC_SPACE_PAIR_FIRST = 0xC0;
constexpr uint8_t PALMDOC_SPACE_PAIR_XOR = 0x80;
constexpr uint8_t PALMDOC_SPACE_PAIR_CHAR_FIRST = 0x40; // the byte after the space: 0x40..0x7F
constexpr uint8_t PALMDOC_SPACE_PAIR_CHAR_LAST = 0x7F;
constexpr int PALMDOC_DISTANCE_SHIFT = 3;
constexpr int PALMDOC_MAX_DISTANCE = 2047;
constexpr int PALMDOC_MIN_MATCH = 3;
constexpr int PALMDOC_MAX_MATCH = 10;
constexpr int PALMDOC_BACK_REFERENCE_SIZE = 2;

inline bool IsPalmDocLiteral(uint8_t b)
{
    return b == 0 || (b > PALMDOC_LITERAL_RUN_LAST && b <= PALMDOC_LITERAL_LAST);
}

inline bool IsPalmDocSpacePairChar(uint8_t b)
{
    return b >= PALMDOC_SPACE_PAIR_CHAR_FIRST && b <= PALMDOC_SPACE_PAIR_CHAR_LAST;
}

// The two bytes of a back-reference `distance` (1..PALMDOC_MAX_DISTANCE) bytes back, copying
// `length` (PALMDOC_MIN_MATCH..PALMDOC_MAX_MATCH) bytes.
inline uint16_t PalmDocBackReference(int distance, int length)
{
    return static_cast<uint16_t>((PALMDOC_BACK_REFERENCE_FIRST << 8) | (distance << PALMDOC_DISTANCE_SHIFT) |
                                 (length - PALMDOC_MIN_MATCH));
}
