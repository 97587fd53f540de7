/*
 * Builds a PalmDoc stream by a fixed local choice at each position, the baseline the compressor
 * tests compare against. CompressGreedy walks the text once. At each position LongestMatch tries
 * every distance back to the window limit. The walker then takes a back reference if the match is
 * long enough, else a space pair, else one literal byte, else a run of bytes that are not
 * literals.
 */
#include "tests/tools/greedy_compressor.h"

#include <algorithm>

#include "tools/book/palmdoc_tokens.h"

namespace {

struct Match {
    int distance;
    int length;
};

Match LongestMatch(std::span<const uint8_t> text, int at)
{
    const int n = static_cast<int>(text.size());
    const int limit = std::min(PALMDOC_MAX_MATCH, n - at);
    Match best{0, 0};
    // Only a strictly longer match replaces the best, so among equal lengths the nearest distance
    // wins.
    for (int distance = 1; distance <= std::min(at, PALMDOC_MAX_DISTANCE); ++distance) {
        int length = 0;
        // The source may overlap the bytes being matched, as the copy runs byte by byte: at
        // position 1 in "aaaa", distance 1 matches length 3, cut off by the text's end.
        while (length < limit && text[at - distance + length] == text[at + length]) {
            ++length;
        }
        if (length > best.length) {
            best = Match{distance, length};
        }
    }
    return best;
}

} // namespace

std::vector<uint8_t> CompressGreedy(std::span<const uint8_t> text)
{
    std::vector<uint8_t> stream;
    const int n = static_cast<int>(text.size());
    int i = 0;
    while (i < n) {
        Match match = LongestMatch(text, i);
        if (match.length >= PALMDOC_MIN_MATCH) {
            uint16_t word = PalmDocBackReference(match.distance, match.length);
            stream.push_back(static_cast<uint8_t>(word >> 8));
            stream.push_back(static_cast<uint8_t>(word));
            i += match.length;
        } else if (text[i] == ' ' && i + 1 < n && IsPalmDocSpacePairChar(text[i + 1])) {
            stream.push_back(text[i + 1] ^ PALMDOC_SPACE_PAIR_XOR);
            i += 2;
        } else if (IsPalmDocLiteral(text[i])) {
            stream.push_back(text[i++]);
        } else {
            int length = 0;
            // The run stops at the first literal byte or after PALMDOC_LITERAL_RUN_LAST bytes, and
            // its count byte goes before them.
            while (i + length < n && length < PALMDOC_LITERAL_RUN_LAST && !IsPalmDocLiteral(text[i + length])) {
                ++length;
            }
            stream.push_back(static_cast<uint8_t>(length));
            stream.insert(stream.end(), text.begin() + i, text.begin() + i + length);
            i += length;
        }
    }
    return stream;
}
