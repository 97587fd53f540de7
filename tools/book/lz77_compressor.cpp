#include "tools/book/lz77_compressor.h"

#include <algorithm>
#include <limits>

#include "tools/book/palmdoc_tokens.h"

namespace {

constexpr int HASH_BITS = 15;
constexpr uint32_t HASH_SIZE = 1u << HASH_BITS;
constexpr uint32_t HASH_MULTIPLIER = 2654435761u; // Knuth's multiplicative constant
constexpr int HASH_WORD_BITS = 32;
constexpr int NO_POSITION = -1;
constexpr uint32_t ONE_BYTE_TOKEN = 1; // a literal, a space pair, or a run's count byte
constexpr int SPACE_PAIR_LENGTH = 2;
constexpr uint16_t LOW_BYTE_MASK = 0xFF;

enum class TokenKind : uint8_t { Literal, SpacePair, LiteralRun, BackReference };

struct Step {
    TokenKind kind;
    uint8_t length; // bytes of text the token stands for
};

struct Match {
    uint16_t distance;
    uint8_t length; // 0 when no match of PALMDOC_MIN_MATCH bytes or more exists
};

uint32_t HashOfThree(const uint8_t* bytes)
{
    uint32_t key = bytes[0] | (bytes[1] << 8) | (bytes[2] << 16);
    return (key * HASH_MULTIPLIER) >> (HASH_WORD_BITS - HASH_BITS);
}

// The longest match (capped at PALMDOC_MAX_MATCH) for every position, found through chains of
// earlier positions with the same three leading bytes. Since any prefix of a match is a match
// at the same distance, the longest one gives every usable length.
std::vector<Match> FindLongestMatches(std::span<const uint8_t> text)
{
    const int n = static_cast<int>(text.size());
    std::vector<Match> matches(text.size(), Match{0, 0});
    std::vector<int> head(HASH_SIZE, NO_POSITION);
    std::vector<int> previous(text.size(), NO_POSITION);
    for (int i = 0; i + PALMDOC_MIN_MATCH <= n; ++i) {
        uint32_t hash = HashOfThree(&text[i]);
        const int limit = std::min(PALMDOC_MAX_MATCH, n - i);
        Match best{0, 0};
        for (int j = head[hash]; j != NO_POSITION && i - j <= PALMDOC_MAX_DISTANCE; j = previous[j]) {
            int length = 0;
            while (length < limit && text[j + length] == text[i + length]) {
                ++length;
            }
            if (length >= PALMDOC_MIN_MATCH && length > best.length) {
                best = Match{static_cast<uint16_t>(i - j), static_cast<uint8_t>(length)};
                if (length == limit) {
                    break;
                }
            }
        }
        matches[i] = best;
        previous[i] = head[hash];
        head[hash] = i;
    }
    return matches;
}

// The cheapest token to start each position with, chosen backwards from the text's end.
std::vector<Step> ChooseSteps(std::span<const uint8_t> text, const std::vector<Match>& matches)
{
    const int n = static_cast<int>(text.size());
    constexpr uint32_t UNREACHABLE = std::numeric_limits<uint32_t>::max();
    std::vector<uint32_t> cost(text.size() + 1, UNREACHABLE);
    std::vector<Step> steps(text.size(), Step{TokenKind::LiteralRun, 1});
    cost[n] = 0;
    for (int i = n - 1; i >= 0; --i) {
        auto consider = [&](TokenKind kind, int length, uint32_t size) {
            uint32_t total = size + cost[i + length];
            if (total < cost[i]) {
                cost[i] = total;
                steps[i] = Step{kind, static_cast<uint8_t>(length)};
            }
        };
        for (int length = matches[i].length; length >= PALMDOC_MIN_MATCH; --length) {
            consider(TokenKind::BackReference, length, PALMDOC_BACK_REFERENCE_SIZE);
        }
        if (text[i] == ' ' && i + 1 < n && IsPalmDocSpacePairChar(text[i + 1])) {
            consider(TokenKind::SpacePair, SPACE_PAIR_LENGTH, ONE_BYTE_TOKEN);
        }
        if (IsPalmDocLiteral(text[i])) {
            consider(TokenKind::Literal, 1, ONE_BYTE_TOKEN);
        }
        // Longest first: of equally cheap parses, the one that fills its runs from the front wins.
        for (int length = std::min<int>(PALMDOC_LITERAL_RUN_LAST, n - i); length >= 1; --length) {
            consider(TokenKind::LiteralRun, length, ONE_BYTE_TOKEN + length);
        }
    }
    return steps;
}

} // namespace

std::vector<uint8_t> CompressPalmDoc(std::span<const uint8_t> text)
{
    const std::vector<Match> matches = FindLongestMatches(text);
    const std::vector<Step> steps = ChooseSteps(text, matches);
    std::vector<uint8_t> stream;
    stream.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        const Step step = steps[i];
        switch (step.kind) {
        case TokenKind::Literal:
            stream.push_back(text[i]);
            break;
        case TokenKind::SpacePair:
            stream.push_back(text[i + 1] ^ PALMDOC_SPACE_PAIR_XOR);
            break;
        case TokenKind::LiteralRun:
            stream.push_back(step.length);
            stream.insert(stream.end(), text.begin() + i, text.begin() + i + step.length);
            break;
        case TokenKind::BackReference: {
            uint16_t word = PalmDocBackReference(matches[i].distance, step.length);
            stream.push_back(static_cast<uint8_t>(word >> 8));
            stream.push_back(static_cast<uint8_t>(word & LOW_BYTE_MASK));
            break;
        }
        }
        i += step.length;
    }
    return stream;
}
