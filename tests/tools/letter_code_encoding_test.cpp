/*
 * Tests the one-byte letter code. LetterCodeByte is checked on single UTF-16 units, including
 * neighbours of the Hebrew letter block and Latin lowercase, which must map to -1.
 * AppendLetterCode and FindUnencodable are checked on whole texts, and LetterCodeToUtf16 on
 * decoding back.
 */
#include "tools/book/letter_code_encoding.h"

#include <cstdio>
#include <string>

#include <gtest/gtest.h>

namespace {

struct ByteCase {
    char16_t unit;
    int byte; // -1: no place in the letter code
};

class LetterCodeByteTest : public testing::TestWithParam<ByteCase> {};

TEST_P(LetterCodeByteTest, MapsTheUnit)
{
    EXPECT_EQ(LetterCodeByte(GetParam().unit), GetParam().byte) << std::hex << static_cast<int>(GetParam().unit);
}

INSTANTIATE_TEST_SUITE_P(
    Units, LetterCodeByteTest,
    testing::Values(ByteCase{u'א', 0x61}, ByteCase{u'ך', 0x6B}, ByteCase{u'ק', 0x78}, ByteCase{u'ת', 0x7B},
                    ByteCase{u'{', 0x7E}, ByteCase{u'}', 0x7D}, ByteCase{u'|', 0x7C}, ByteCase{u' ', 0x20},
                    ByteCase{u'-', 0x2D}, ByteCase{u':', 0x3A}, ByteCase{u'A', 0x41}, ByteCase{u'`', 0x60},
                    ByteCase{u'a', -1}, ByteCase{u'z', -1}, ByteCase{u'~', -1}, ByteCase{u'\t', -1},
                    ByteCase{u'\0', -1}, ByteCase{0x7F, -1}, ByteCase{0x05CF, -1}, ByteCase{0x05EB, -1},
                    ByteCase{0x05C3, -1}, ByteCase{u'é', -1}, ByteCase{0xFFFD, -1}),
    [](const testing::TestParamInfo<ByteCase>& info) {
        // Names each case by its unit in hex, such as U05D0; the buffer holds the 'U', four digits
        // and the terminator.
        char name[sizeof "U0000"];
        std::snprintf(name, sizeof name, "U%04X", static_cast<unsigned>(info.param.unit));
        return std::string(name);
    });

TEST(LetterCode, EncodesTextAndDecodesItBack)
{
    // The leading 0x01 shows that encoding appends after bytes already there; decoding is then
    // given only the bytes after it.
    std::vector<uint8_t> code{0x01};
    ASSERT_TRUE(AppendLetterCode(u"{א} פרק", code));
    EXPECT_EQ(code, (std::vector<uint8_t>{0x01, 0x7E, 0x61, 0x7D, 0x20, 0x75, 0x79, 0x78}));
    EXPECT_EQ(LetterCodeToUtf16(std::span<const uint8_t>(code).subspan(1)), u"{א} פרק");
}

TEST(LetterCode, RefusesTextWithAnUnplacedCharacterWhole)
{
    std::vector<uint8_t> code{0x01};
    // A refused text leaves the buffer as it was, without the two letters that come before the
    // '~'.
    EXPECT_FALSE(AppendLetterCode(u"אב~ג", code));
    EXPECT_EQ(code, std::vector<uint8_t>{0x01});
    EXPECT_EQ(FindUnencodable(u"אב~ג"), 2);
    EXPECT_EQ(FindUnencodable(u"אבג"), -1);
}

TEST(LetterCode, DecodingStopsAtTheEndOfTheText)
{
    // The zero byte ends the text, so the 0x63 after it is not decoded.
    const uint8_t code[] = {0x61, 0x62, 0x00, 0x63};
    EXPECT_EQ(LetterCodeToUtf16(code), u"אב");
}

} // namespace
