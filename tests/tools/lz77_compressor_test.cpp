/*
 * Tests CompressPalmDoc on exact token streams for small inputs and on round trips through the
 * store's UnCompress. It also checks stream size against CompressGreedy, the reach of the
 * back-reference window and every text of the project's book. Expand is the shared check: it
 * decompresses with the store's own decompressor. It fails the test when no buffer comes back,
 * when the byte past the text is not zero, or when a message box was recorded.
 */
#include "tools/book/lz77_compressor.h"

#include <cstdlib>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "store/decompress.h"
#include "tests/support/message_box_recorder.h"
#include "tests/tools/greedy_compressor.h"
#include "tools/book/article_text.h"
#include "tools/book/book_source.h"
#include "tools/book/file_io.h"
#include "tools/book/index_text.h"
#include "tools/book/palmdoc_tokens.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Expands `stream` with the store's decompressor; empty when it fails.
Bytes Expand(const Bytes& stream, size_t textLength)
{
    // The recorder is in place for the whole UnCompress call, so any message box raised during it
    // is recorded and checked at the end.
    MessageBoxRecorder boxes;
    PackedStream packed{stream.data(), static_cast<uint32_t>(stream.size()), static_cast<uint32_t>(textLength)};
    int code = 0;
    uint8_t* buffer = UnCompress(packed, &code);
    if (buffer == nullptr) {
        ADD_FAILURE() << "UnCompress failed with code " << code;
        return {};
    }
    Bytes text(buffer, buffer + textLength);
    // The decompressor must leave a zero byte right after the text, so the buffer is at least
    // textLength + 1 bytes long.
    EXPECT_EQ(buffer[textLength], 0);
    std::free(buffer);
    EXPECT_TRUE(boxes.shown().empty());
    return text;
}

Bytes FromString(std::string_view text) { return Bytes(text.begin(), text.end()); }

// The fixed seed fixes the generator's sequence; low and high are both possible values.
Bytes RandomBytes(size_t size, int low, int high, unsigned seed)
{
    std::mt19937 generator(seed);
    std::uniform_int_distribution<int> byte(low, high);
    Bytes bytes(size);
    for (uint8_t& b : bytes) {
        b = static_cast<uint8_t>(byte(generator));
    }
    return bytes;
}

// The decompressed articles and index of the book in the project, as the compiler builds them.
std::vector<Bytes> BookTexts()
{
    std::string text;
    std::string error;
    BookSource source;
    // EXPECT rather than ASSERT, so a failed read or parse is recorded and whatever texts were
    // built are still returned.
    EXPECT_TRUE(ReadWholeFile(ORVANEL_BOOK_SOURCE, text, error)) << error;
    EXPECT_TRUE(ParseBookSource(text, ORVANEL_BOOK_SOURCE, source, error)) << error;
    std::vector<Bytes> texts;
    for (const SourceBook& book : source.books) {
        for (const SourceChapter& chapter : book.chapters) {
            texts.emplace_back();
            EXPECT_TRUE(BuildArticleText(book, chapter, texts.back()));
        }
    }
    texts.emplace_back();
    EXPECT_TRUE(BuildIndexText(source, texts.back()));
    return texts;
}

struct TokenCase {
    const char* name;
    Bytes text;
    Bytes stream;
};

class CompressorTokenTest : public testing::TestWithParam<TokenCase> {};

TEST_P(CompressorTokenTest, WritesTheCheapestTokens)
{
    EXPECT_EQ(CompressPalmDoc(GetParam().text), GetParam().stream);
}

// A space pair stores its second byte with the top bit set, so 0x61 becomes 0xE1. Bytes such as
// 0x01, 0x08 and 0x80 up go in runs behind a count byte, at most eight to a run, so nine high
// bytes need two runs. The back reference 0x8000 | 24 | 3 is 0x801B, written high byte first. The
// overlapping one, 0x8000 | 8 | 7, is 0x800F.
INSTANTIATE_TEST_SUITE_P(
    Tokens, CompressorTokenTest,
    testing::Values(TokenCase{"Literal", {0x41}, {0x41}}, TokenCase{"ZeroIsALiteral", {0x00}, {0x00}},
                    TokenCase{"LoneSpace", {0x20}, {0x20}}, TokenCase{"SpacePair", {0x20, 0x61}, {0xE1}},
                    // a space before a byte below 0x40 has no pair
                    TokenCase{"SpaceBeforeColon", {0x20, 0x3A}, {0x20, 0x3A}},
                    TokenCase{"HighByteInARun", {0x80}, {0x01, 0x80}},
                    TokenCase{"LowBytesShareARun", {0x01, 0x08, 0xFF}, {0x03, 0x01, 0x08, 0xFF}},
                    TokenCase{"RunsHoldEightBytes",
                              {0x80, 0x81, 0x82, 0x83, 0x84, 0x85, 0x86, 0x87, 0x88},
                              {0x08, 0x80, 0x81, 0x82, 0x83, 0x84, 0x85, 0x86, 0x87, 0x01, 0x88}},
                    // distance 3, length 6: 0x8000 | 3 << 3 | 6 - 3
                    TokenCase{"BackReference", FromString("ABCABCABC"), {0x41, 0x42, 0x43, 0x80, 0x1B}},
                    // distance 1 overlapping its own output, length 10
                    TokenCase{"OverlappingBackReference", Bytes(11, 0x41), {0x41, 0x80, 0x0F}}),
    [](const testing::TestParamInfo<TokenCase>& info) { return info.param.name; });

struct RoundTripCase {
    const char* name;
    Bytes text;
};

class CompressorRoundTripTest : public testing::TestWithParam<RoundTripCase> {};

TEST_P(CompressorRoundTripTest, DecompressesToTheSameBytes)
{
    const Bytes& text = GetParam().text;
    EXPECT_EQ(Expand(CompressPalmDoc(text), text.size()), text);
}

TEST_P(CompressorRoundTripTest, IsNeverLargerThanGreedy)
{
    const Bytes& text = GetParam().text;
    const Bytes greedy = CompressGreedy(text);
    ASSERT_EQ(Expand(greedy, text.size()), text); // the baseline is a real stream
    // Equal sizes pass for a single text; only the book test below asks for a strict gain, and
    // only on the total.
    EXPECT_LE(CompressPalmDoc(text).size(), greedy.size());
}

Bytes Repeated(std::string_view unit, size_t times)
{
    Bytes bytes;
    for (size_t i = 0; i < times; ++i) {
        bytes.insert(bytes.end(), unit.begin(), unit.end());
    }
    return bytes;
}

// Each random range aims at one kind of token: run bytes 0x01 to 0x08 and 0x80 to 0xFF, four
// letters for many short matches, and printable text for a mix. The repeated units test long
// matches and space pairs.
INSTANTIATE_TEST_SUITE_P(
    Data, CompressorRoundTripTest,
    testing::Values(RoundTripCase{"OneByte", {0x7F}}, RoundTripCase{"RandomSmall", RandomBytes(7, 0, 255, 1)},
                    RoundTripCase{"RandomAllBytes", RandomBytes(5000, 0, 255, 2)},
                    RoundTripCase{"RandomHighBytes", RandomBytes(3000, 0x80, 0xFF, 3)},
                    RoundTripCase{"RandomRunBytes", RandomBytes(3000, 0x01, 0x08, 4)},
                    RoundTripCase{"RandomFewLetters", RandomBytes(20000, 0x61, 0x64, 5)},
                    RoundTripCase{"RandomLongText", RandomBytes(65535, 0x20, 0x7B, 6)},
                    RoundTripCase{"OneByteRepeated", Bytes(10000, 0x61)},
                    RoundTripCase{"HighByteRepeated", Bytes(1000, 0xC3)},
                    RoundTripCase{"WordsRepeated", Repeated("ab cd ef ", 700)},
                    RoundTripCase{"SpacesRepeated", Repeated(" ", 500)},
                    RoundTripCase{"MixedRepeated", Repeated("\x01\x80 a\xFF\x00 z", 300)}),
    [](const testing::TestParamInfo<RoundTripCase>& info) { return info.param.name; });

// A repeat exactly at the window's far edge is found; one byte further it is not. The texts
// differ only in where a one-byte literal stands, so the streams differ by the repeat's cost.
TEST(Compressor, ReachesBackTheWholeWindowAndNoFurther)
{
    const Bytes pattern = FromString("0123456789");
    // 2037 filler bytes put the second copy of the pattern at offset 2047, a distance of 2047
    // back; putting the marker first moves it to 2048. Filler bytes of 0x80 and up cannot match
    // the digits.
    const Bytes filler = RandomBytes(2047 - pattern.size(), 0x80, 0xFF, 7);
    const Bytes marker = FromString("Z");
    auto join = [](std::initializer_list<const Bytes*> parts) {
        Bytes text;
        for (const Bytes* part : parts) {
            text.insert(text.end(), part->begin(), part->end());
        }
        return text;
    };
    const Bytes reachable = join({&pattern, &filler, &pattern, &marker});
    const Bytes unreachable = join({&pattern, &filler, &marker, &pattern});
    const Bytes reachableStream = CompressPalmDoc(reachable);
    const Bytes unreachableStream = CompressPalmDoc(unreachable);
    EXPECT_EQ(Expand(reachableStream, reachable.size()), reachable);
    EXPECT_EQ(Expand(unreachableStream, unreachable.size()), unreachable);
    // One back reference replaces ten literal digits, so the streams differ by 10 minus the
    // reference's size.
    EXPECT_EQ(unreachableStream.size() - reachableStream.size(), pattern.size() - PALMDOC_BACK_REFERENCE_SIZE);
}

TEST(Compressor, RoundTripsEveryArticleAndTheIndexAndBeatsGreedy)
{
    size_t textBytes = 0;
    size_t streamBytes = 0;
    size_t greedyBytes = 0;
    const std::vector<Bytes> texts = BookTexts();
    // There is one text per chapter plus the index, so this count follows the book source.
    ASSERT_EQ(texts.size(), 202u);
    for (size_t i = 0; i < texts.size(); ++i) {
        const Bytes stream = CompressPalmDoc(texts[i]);
        const Bytes greedy = CompressGreedy(texts[i]);
        EXPECT_EQ(Expand(stream, texts[i].size()), texts[i]) << "resource " << i;
        EXPECT_LE(stream.size(), greedy.size()) << "resource " << i;
        textBytes += texts[i].size();
        streamBytes += stream.size();
        greedyBytes += greedy.size();
    }
    // Each text may tie with greedy, but the book as a whole must come out smaller.
    EXPECT_LT(streamBytes, greedyBytes);
    std::printf("book: %zu bytes of text, %zu of stream (%.2f%%), greedy %zu (%.2f%%)\n", textBytes, streamBytes,
                100.0 * static_cast<double>(streamBytes) / static_cast<double>(textBytes), greedyBytes,
                100.0 * static_cast<double>(greedyBytes) / static_cast<double>(textBytes));
}

} // namespace
