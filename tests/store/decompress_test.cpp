/*
 * Tests UnCompress with a table of small packed streams, each named and either expected to give
 * exactly textLength bytes of text or to fail. Decompress wraps the bytes in a PackedStream,
 * copies textLength bytes out and checks the zero byte after them, so the result must be one byte
 * longer than the text. Failing streams give LOAD_ERROR_BAD_STREAM and one message box. A zero
 * text length and empty input are tested apart.
 */
#include <cctype>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "store/decompress.h"
#include "tests/support/message_box_recorder.h"

namespace {

struct DecompressCase {
    const char* name;
    std::vector<uint8_t> stream;
    uint32_t textLength;
    std::string expected; // ignored when the stream must fail
    bool succeeds;
};

void PrintTo(const DecompressCase& c, std::ostream* os) { *os << c.name; }

std::string Decompress(const DecompressCase& c, int* error)
{
    PackedStream stream{c.stream.data(), static_cast<uint32_t>(c.stream.size()), c.textLength};
    uint8_t* text = UnCompress(stream, error);
    if (text == nullptr) {
        return {};
    }
    std::string result(reinterpret_cast<char*>(text), c.textLength);
    EXPECT_EQ(text[c.textLength], 0) << "the text must end with a zero byte";
    std::free(text);
    return result;
}

// Bytes 0x00 and 0x09 and plain letters stand for themselves, while 0x03 to 0x05 start a run of
// that many literal bytes. 0x80 starts a two-byte back-reference, and 0xE1 writes a space and a
// letter. Output stops at textLength even in the middle of a token, so the cut cases still
// succeed. A distance of 0, or of 2 with one byte written, points outside the output and fails.
const std::vector<DecompressCase> CASES = {
    {"plain literals", {'a', 'b', 'c'}, 3, "abc", true},
    {"literal zero and tab", {0x00, 0x09, 'x'}, 3, std::string("\0\tx", 3), true},
    {"literal run copies high bytes", {0x03, 0x80, 0xC1, 0xFF}, 3, "\x80\xC1\xFF", true},
    // distance 3, length 3 + 4: copies from what it is writing
    {"overlapping back-reference", {'a', 'b', 'c', 0x80, (3 << 3) | 4}, 10, "abcabcabca", true},
    {"space pair", {'x', 0xE1}, 3, "x a", true},
    {"longer stream is cut at textLength", {'a', 'b', 'c', 'd'}, 2, "ab", true},
    {"space pair filling the last byte drops its letter", {'x', 0xE1}, 2, "x ", true},
    {"literal run cut at the output end", {0x04, 'a', 'b', 'c', 'd'}, 2, "ab", true},
    {"back-reference cut at the output end", {'a', 'b', 0x80, (2 << 3) | 7}, 5, "ababa", true},
    {"input one byte short", {'a', 'b'}, 3, "", false},
    {"back-reference with distance 0", {'a', 0x80, 0x00 | 1}, 5, "", false},
    {"back-reference before the output's start", {'a', 0x80, (2 << 3)}, 4, "", false},
    {"back-reference token cut by the input end", {'a', 0x80}, 4, "", false},
    {"literal run cut by the input end", {0x05, 'a', 'b'}, 5, "", false},
};

class DecompressTable : public ::testing::TestWithParam<DecompressCase> {};

TEST_P(DecompressTable, ProducesTextOrFailsWithCodeFive)
{
    const DecompressCase& c = GetParam();
    MessageBoxRecorder boxes;
    int error = -1;
    std::string text = Decompress(c, &error);
    if (c.succeeds) {
        EXPECT_EQ(text, c.expected);
        EXPECT_EQ(error, -1) << "success leaves the error code alone";
        EXPECT_TRUE(boxes.shown().empty());
    } else {
        EXPECT_EQ(error, LOAD_ERROR_BAD_STREAM);
        ASSERT_EQ(boxes.shown().size(), 1u);
        EXPECT_EQ(boxes.shown()[0].text, u"UnCompress() buffer error!");
        EXPECT_TRUE(boxes.shown()[0].defaultCaption);
        EXPECT_EQ(boxes.shown()[0].owner, nullptr);
        EXPECT_EQ(boxes.shown()[0].type, MB_OK);
    }
}

INSTANTIATE_TEST_SUITE_P(Streams, DecompressTable, ::testing::ValuesIn(CASES),
                         [](const auto& info) {
                             std::string name;
                             for (const char* p = info.param.name; *p != 0; ++p) {
                                 // Test names may hold only letters, digits and underscores, so
                                 // every other character becomes '_'.
                                 name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             }
                             return name;
                         });

TEST(UnCompress, ZeroTextLengthIsCodeFourWithoutAMessage)
{
    MessageBoxRecorder boxes;
    const uint8_t bytes[] = {'a'};
    int error = 0;
    // A zero text length fails early with its own code and shows no box, unlike a broken stream.
    EXPECT_EQ(UnCompress(PackedStream{bytes, 1, 0}, &error), nullptr);
    EXPECT_EQ(error, LOAD_ERROR_NO_TEXT);
    EXPECT_TRUE(boxes.shown().empty());
}

TEST(UnCompress, EmptyInputCannotProduceText)
{
    MessageBoxRecorder boxes;
    int error = 0;
    EXPECT_EQ(UnCompress(PackedStream{nullptr, 0, 1}, &error), nullptr);
    EXPECT_EQ(error, LOAD_ERROR_BAD_STREAM);
}

} // namespace
