/*
 * Checks how article records become UTF-16 text lines. The Text helper sizes and allocates the
 * buffer with AllocateTextBuffer, has ArticleToText fill it, and frees it with free, all under a
 * recorder that must catch no message box. A case table pins the letter mappings, reversal,
 * indents and rule widths. The other tests check MeasureArticle's counts against the buffer size,
 * check that a short buffer is refused without writing past it, and check that every chapter of
 * the book fits its buffer in each mapping.
 */
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "export/article_text.h"
#include "resources/book_module.h"
#include "store/article_loader.h"
#include "store/letter_code.h"
#include "tests/export/article_fixture.h"
#include "tests/support/message_box_recorder.h"

namespace {

class ArticleTextTest : public ExportStateTest {
protected:
    // The article's text in `mapping` through a buffer of AllocateTextBuffer's size; no message
    // may show.
    std::u16string Text(const std::vector<uint8_t>& article, LetterMapping mapping)
    {
        // Made before the buffer is sized, so a message from either the allocation or the
        // conversion is recorded.
        MessageBoxRecorder boxes;
        size_t size = 0;
        char16_t* buffer = AllocateTextBuffer(article.data(), &size);
        EXPECT_NE(buffer, nullptr);
        EXPECT_EQ(ArticleToText(article.data(), buffer, size, mapping), ARTICLE_TEXT_DONE);
        // Reads up to the 0 that ArticleToText writes, so the copy must happen before the free
        // below.
        std::u16string text(buffer);
        std::free(buffer);
        EXPECT_TRUE(boxes.shown().empty());
        return text;
    }
};

// One table row: what names the case in a failure, base and reverse make the mapping, and expected
// is the whole text with its CR LF line ends.
struct TextCase {
    const char* what;
    int32_t base;
    bool reverse;
    std::vector<uint8_t> article;
    std::u16string expected;
};

TEST_F(ArticleTextTest, RecordsBecomeLines)
{
    const std::u16string hyphens160(160, u'-');
    const std::u16string hyphens190(190, u'-');
    // The rule rows fix the widths: a value of 160 gives 160 hyphens, while above it 161 gives 2
    // and 255 gives 190; a rule of 0 is an empty line.
    const TextCase cases[] = {
        {"reading order", FONT_ASCII_BASE_UNICODE, true, MakeArticle({{0xB1, 0, "abc"}}),
         u"\u05D2\u05D1\u05D0\r\n\r\n"},
        {"display order", FONT_ASCII_BASE_UNICODE, false, MakeArticle({{0xB1, 0, "abc"}}),
         u"\u05D0\u05D1\u05D2\r\n\r\n"},
        {"8-bit mapping", FONT_ASCII_BASE_8BIT, false, MakeArticle({{0xB1, 0, "abc"}}), u"\u00E0\u00E1\u00E2\r\n\r\n"},
        {"Latin letters never reverse", FONT_ASCII_BASE_LATIN, true, MakeArticle({{0x31, 0, "ab~"}}), u"ab{\r\n"},
        {"indent as trailing spaces", FONT_ASCII_BASE_UNICODE, false, MakeArticle({{0x31, 3, "ab"}}),
         u"\u05D0\u05D1   \r\n"},
        {"label bits are not indent", FONT_ASCII_BASE_UNICODE, false, MakeArticle({{0x31, 0xC2, "a"}}),
         u"\u05D0  \r\n"},
        {"spaces and punctuation kept", FONT_ASCII_BASE_UNICODE, true, MakeArticle({{0x31, 0, ":a b-"}}),
         u"-\u05D1 \u05D0:\r\n"},
        {"rule of 0", FONT_ASCII_BASE_UNICODE, false, MakeArticle({{0x27, 0, ""}, {0x31, 0, "a"}}), u"\r\n\u05D0\r\n"},
        {"rule of 160", FONT_ASCII_BASE_UNICODE, false, MakeArticle({{0x27, 160, ""}}), hyphens160 + u"\r\n"},
        {"rule of 161", FONT_ASCII_BASE_UNICODE, false, MakeArticle({{0xA7, 161, ""}}), u"--\r\n\r\n"},
        {"rule of 255", FONT_ASCII_BASE_UNICODE, false, MakeArticle({{0x27, 255, ""}}), hyphens190 + u"\r\n"},
        {"heading, book and verse", FONT_ASCII_BASE_UNICODE, true,
         MakeArticle({{0xDC, 0, "ab"}, {0xD1, 0, "cd"}, {0xB1, 0, "e f"}}),
         u"\u05D1\u05D0\r\n\r\n\u05D3\u05D2\r\n\r\n\u05D5 \u05D4\r\n\r\n"},
        {"empty article", FONT_ASCII_BASE_UNICODE, false, MakeArticle({}), u""},
    };
    for (const TextCase& c : cases) {
        EXPECT_EQ(Text(c.article, {c.base, c.reverse}), c.expected) << c.what;
    }
}

TEST_F(ArticleTextTest, MeasureCountsWhatTheTextNeeds)
{
    // 5 + 3 + 3 bytes: a text record with indent 3 and a blank row, a 20-hyphen percentage rule,
    // a 7-pixel rule with a blank row.
    const std::vector<uint8_t> article = MakeArticle({{0xB1, 3, "ab"}, {0x27, 170, ""}, {0xA7, 7, ""}});
    // MeasureArticle returns the line count and fills four tallies that the buffer size checked
    // below adds up.
    size_t bytesAndHalf = 0;
    size_t pixelRuleHyphens = 0;
    size_t percentRuleHyphens = 0;
    size_t indentSpaces = 0;
    EXPECT_EQ(MeasureArticle(article.data(), &bytesAndHalf, &pixelRuleHyphens, &percentRuleHyphens, &indentSpaces),
              3 + 2);
    EXPECT_EQ(bytesAndHalf, 16u);
    EXPECT_EQ(pixelRuleHyphens, 7u);
    EXPECT_EQ(percentRuleHyphens, 20u);
    EXPECT_EQ(indentSpaces, 3u);
    size_t size = 0;
    char16_t* buffer = AllocateTextBuffer(article.data(), &size);
    ASSERT_NE(buffer, nullptr);
    // 16 + 10 units for the five CR LF line ends + 7 + 20 hyphens + 3 spaces + 1 for the 0 make 57
    // units, so 114 bytes.
    EXPECT_EQ(size, (16u + 2 * 5 + 7 + 20 + 3 + 1) * sizeof(char16_t));
    std::free(buffer);
}

// One unit short of the text and its 0, or an odd byte more than that: the text is refused, a
// message says so, and nothing lands past the buffer.
TEST_F(ArticleTextTest, TooSmallABufferIsRefusedWithoutWritingPastIt)
{
    const LetterMapping mapping{FONT_ASCII_BASE_UNICODE, false};
    const std::vector<uint8_t> article = MakeArticle({{0xB1, 2, "abc"}, {0x27, 4, ""}});
    // Three letters, two indent spaces, two CR LF, four hyphens, one more CR LF and the 0: 16
    // units, 32 bytes.
    const size_t needed = 3 + 2 + 4 + 4 + 2 + 1; // units with the 0
    // 30 bytes is one unit short, 31 adds an odd byte that still cannot hold the last unit, and 0
    // leaves no room at all.
    for (size_t size : {(needed - 1) * 2, (needed - 1) * 2 + 1, size_t{0}}) {
        std::vector<char16_t> buffer(needed + 4, u'#');
        MessageBoxRecorder boxes;
        EXPECT_EQ(ArticleToText(article.data(), buffer.data(), size, mapping), ARTICLE_TEXT_FAILED) << size;
        ASSERT_EQ(boxes.shown().size(), 1u);
        // The message is the text of the failed bounds check, shown with the default caption and
        // only an OK button.
        EXPECT_EQ(boxes.shown()[0].text, u"(obuf > (start + size))");
        EXPECT_TRUE(boxes.shown()[0].defaultCaption);
        EXPECT_EQ(boxes.shown()[0].type, unsigned{MB_OK});
        // Checking starts at unit size / 2, which is 15 for both 30 and 31 bytes, so the
        // half-covered unit of the odd size must stay untouched too.
        for (size_t i = size / 2; i < buffer.size(); ++i) {
            EXPECT_EQ(buffer[i], u'#') << "unit " << i << " of a buffer of " << size << " bytes";
        }
    }
    // With exactly the needed 32 bytes the conversion succeeds and writes the whole text and its
    // 0.
    std::vector<char16_t> exact(needed, u'#');
    MessageBoxRecorder boxes;
    EXPECT_EQ(ArticleToText(article.data(), exact.data(), needed * 2, mapping), ARTICLE_TEXT_DONE);
    EXPECT_EQ(std::u16string(exact.data()), u"\u05D0\u05D1\u05D2  \r\n\r\n----\r\n");
    EXPECT_TRUE(boxes.shown().empty());
}

// The buffer is large enough for every chapter of the book, in each mapping.
TEST_F(ArticleTextTest, EveryChapterFitsItsBuffer)
{
    appState.instance = &BOOK_MODULE;
    for (int32_t base : {FONT_ASCII_BASE_UNICODE, FONT_ASCII_BASE_8BIT, FONT_ASCII_BASE_LATIN}) {
        for (int number = 1; number <= ARTICLE_COUNT; ++number) {
            uint8_t* article = LoadArticle(number, nullptr);
            ASSERT_NE(article, nullptr) << number;
            MessageBoxRecorder boxes;
            size_t size = 0;
            char16_t* buffer = AllocateTextBuffer(article, &size);
            ASSERT_NE(buffer, nullptr);
            EXPECT_EQ(ArticleToText(article, buffer, size, {base, true}), ARTICLE_TEXT_DONE) << "chapter " << number;
            EXPECT_TRUE(boxes.shown().empty()) << "chapter " << number;
            std::free(buffer);
            std::free(article);
        }
    }
}

} // namespace
