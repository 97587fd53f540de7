/*
 * Finds every occurrence of a needle in a byte buffer. With SSE2, whole 16-byte blocks are sifted
 * by matching the needle's first and last bytes in parallel, and memcmp confirms each candidate.
 * The tail after the last full block goes to a memmem loop, which also does all the work without
 * SSE2.
 */
#include "search/substring_scan.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

constexpr size_t BLOCK = 16;

// What the sifting leaves to the end, or all of it without SSE2.
void FindPlainly(const uint8_t* text, size_t from, size_t length, std::string_view needle,
                 std::vector<const uint8_t*>* found)
{
    const uint8_t* at = text + from;
    const uint8_t* end = text + length;
    while (at < end) {
        const void* hit = memmem(at, static_cast<size_t>(end - at), needle.data(), needle.size());
        if (hit == nullptr) {
            return;
        }
        found->push_back(static_cast<const uint8_t*>(hit));
        // Resuming one byte past a hit finds overlapping occurrences.
        at = static_cast<const uint8_t*>(hit) + 1;
    }
}

} // namespace

void FindOccurrences(const uint8_t* text, size_t length, std::string_view needle, std::vector<const uint8_t*>* found)
{
    // last is the offset of the needle's final byte, which is why the needle must not be empty.
    const size_t last = needle.size() - 1;
    size_t at = 0;
#if defined(__SSE2__)
    const __m128i first = _mm_set1_epi8(static_cast<char>(needle.front()));
    const __m128i final = _mm_set1_epi8(static_cast<char>(needle.back()));
    // Both loads of a block stay inside the text.
    for (; at + last + BLOCK <= length; at += BLOCK) {
        __m128i starts = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + at));
        __m128i ends = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + at + last));
        auto mask = static_cast<unsigned>(
            _mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(starts, first), _mm_cmpeq_epi8(ends, final))));
        while (mask != 0) {
            const size_t candidate = at + static_cast<size_t>(__builtin_ctz(mask));
            // The first and last bytes already agree, so only the bytes between them are compared;
            // a one-byte needle compares none.
            if (std::memcmp(text + candidate + 1, needle.data() + 1, last > 0 ? last - 1 : 0) == 0) {
                found->push_back(text + candidate);
            }
            // Clearing the lowest set bit takes the candidates in ascending order.
            mask &= mask - 1;
        }
    }
#endif
    FindPlainly(text, at, length, needle, found);
}
