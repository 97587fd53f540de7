/*
 * Tests LetterCodeToUnicode, which turns stored letter-code bytes into a zero-terminated UTF-16
 * string under a LetterMapping of font base and reading-order flag; it also tests the mappings
 * read from appState, and ReverseUnits. A null buffer argument gives a fresh block that the caller
 * frees. A ConversionBuffer is reused and grown, and it keeps its units.
 */
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "state/app_state.h"
#include "store/letter_code.h"
#include "tests/support/app_state_guard.h"

namespace {

const uint8_t* Bytes(const char* text) { return reinterpret_cast<const uint8_t*>(text); }

constexpr LetterMapping UNICODE_DISPLAY_ORDER{FONT_ASCII_BASE_UNICODE, false};
constexpr LetterMapping UNICODE_READING_ORDER{FONT_ASCII_BASE_UNICODE, true};

std::u16string Convert(const char* text, int32_t length, LetterMapping mapping = UNICODE_DISPLAY_ORDER)
{
    // With no shared buffer the result is a new block, so it is freed once copied.
    char16_t* units = LetterCodeToUnicode(Bytes(text), nullptr, length, mapping);
    EXPECT_NE(units, nullptr);
    std::u16string result(units);
    std::free(units);
    return result;
}

struct ConversionCase {
    int32_t base;
    bool reverse;
    const char* text;
    std::u16string expected;
};

TEST(LetterCodeTest, ConversionTable)
{
    // Digits, space and colon pass through, and '~' becomes '{' under each base shown. In reading
    // order the mapped units are reversed with brackets mirrored: under the 8-bit base a[b] maps
    // to à[á], reverses to ]á[à and mirrors to [á]à.
    const ConversionCase cases[] = {
        {FONT_ASCII_BASE_UNICODE, false, "a{~ 1:", u"\u05D0\u05EA{ 1:"},
        {FONT_ASCII_BASE_8BIT, false, "a{", u"\u00E0\u00FA"},
        {FONT_ASCII_BASE_LATIN, false, "ab{~(", u"ab{{("},
        {FONT_ASCII_BASE_LATIN, true, "ab(~", u"ab({"},
        // reading order: reversed, with brackets mirrored
        {FONT_ASCII_BASE_UNICODE, true, "ab~(", u")}\u05D1\u05D0"},
        {FONT_ASCII_BASE_8BIT, true, "a[b]", u"[\u00E1]\u00E0"},
    };
    for (const ConversionCase& c : cases) {
        EXPECT_EQ(Convert(c.text, static_cast<int32_t>(std::char_traits<char>::length(c.text)), {c.base, c.reverse}),
                  c.expected)
            << c.text << " base " << c.base << (c.reverse ? " reversed" : "");
    }
}

TEST(LetterCodeTest, StopsAtLengthOrAtTheTextsEnd)
{
    // Conversion stops at the length or at the first zero byte, whichever comes first.
    EXPECT_EQ(Convert("abcd", 2), u"\u05D0\u05D1");
    EXPECT_EQ(Convert("ab", 50), u"\u05D0\u05D1");
    EXPECT_EQ(Convert("abc", 0), u"");
    EXPECT_EQ(Convert("ab", 0, UNICODE_READING_ORDER), u"");
    // a length past the 0 reverses only what was converted
    EXPECT_EQ(Convert("ab", 10, UNICODE_READING_ORDER), u"\u05D1\u05D0");
}

// The page's mapping follows the reading font's base and the reverse flag; the stored order
// ignores the flag; and neither reading changes the state.
TEST(LetterCodeTest, MappingsComeFromTheApplicationState)
{
    struct Case {
        int32_t base;
        uint32_t flags;
        bool pageReadingOrder;
    };
    // REVERSE_FLAG alone, or together with the defaults, gives reading order; clearing it from the
    // defaults does not. The stored-order mapping stays false in each case.
    const Case cases[] = {
        {FONT_ASCII_BASE_UNICODE, DEFAULT_FLAGS | REVERSE_FLAG, true},
        {FONT_ASCII_BASE_8BIT, DEFAULT_FLAGS & ~REVERSE_FLAG, false},
        {FONT_ASCII_BASE_LATIN, REVERSE_FLAG, true},
    };
    AppStateGuard guard;
    for (const Case& c : cases) {
        appState.font.fontAsciiBase = c.base;
        appState.flags = c.flags;
        const LetterMapping page = PageLetterMapping();
        EXPECT_EQ(page.base, c.base);
        EXPECT_EQ(page.readingOrder, c.pageReadingOrder) << std::hex << c.flags;
        const LetterMapping stored = StoredOrderMapping();
        EXPECT_EQ(stored.base, c.base);
        EXPECT_FALSE(stored.readingOrder);
        EXPECT_EQ(appState.flags, c.flags);
    }
}

TEST(LetterCodeTest, SharedBufferGrowsOnlyWhenNeeded)
{
    ConversionBuffer cache{};
    std::string hundred(100, 'a');
    std::string two_hundred(200, 'b');
    char16_t* first = LetterCodeToUnicode(Bytes(hundred.c_str()), &cache, 100, UNICODE_DISPLAY_ORDER);
    ASSERT_NE(first, nullptr);
    // capacity records the 100 units asked for.
    EXPECT_EQ(cache.capacity, 100);
    char16_t* second = LetterCodeToUnicode(Bytes("abcde"), &cache, 5, UNICODE_DISPLAY_ORDER);
    EXPECT_EQ(second, first) << "a short text reuses the buffer";
    EXPECT_EQ(cache.capacity, 100);
    EXPECT_EQ(std::u16string(second), u"\u05D0\u05D1\u05D2\u05D3\u05D4");
    // A 200-byte text outgrows the buffer: capacity becomes 200 and the result is the cache's own
    // units.
    char16_t* third = LetterCodeToUnicode(Bytes(two_hundred.c_str()), &cache, 200, UNICODE_DISPLAY_ORDER);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(cache.capacity, 200);
    EXPECT_EQ(third, cache.units);
    EXPECT_EQ(std::u16string(third).size(), 200u);
    // The cache holds its units, so the test frees them itself.
    std::free(cache.units);
}

TEST(ReverseUnits, MirrorsBracketsAndKeepsTheRest)
{
    std::u16string units = u"(a[b]{c})";
    // Each bracket becomes its partner, but '<' is not among those mirrored.
    EXPECT_EQ(ReverseUnits(units.data(), static_cast<int32_t>(units.size())), 0);
    EXPECT_EQ(units, u"({c}[b]a)");
    std::u16string odd = u"x<y";
    ReverseUnits(odd.data(), 3);
    EXPECT_EQ(odd, u"y<x");
}

} // namespace
