/*
 * Tests the RTF writer. WriteRtf with a null output returns a size bound; with a buffer it writes
 * the RTF body of a 0-terminated UTF-16 text and returns its length. The cases fix how characters
 * are escaped, how spaces are kept and how line breaks collapse. A second test checks the
 * presentation-form table against Qt's canonical decomposition, and a book test checks the bound
 * on every chapter.
 */
#include <QString>

#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "export/article_text.h"
#include "export/rtf_writer.h"
#include "resources/book_module.h"
#include "store/article_loader.h"
#include "store/letter_code.h"
#include "tests/export/article_fixture.h"

namespace {

const std::string BREAK = RTF_PARAGRAPH_BREAK;

// The RTF body of `units`, checked against the bound sizing gives for it.
std::string Rtf(const std::u16string& units)
{
    const size_t bound = WriteRtf(units.c_str(), nullptr);
    // Twice the bound and a fill of 0xEE let a bound that is too small show as a failed check
    // instead of an overrun. They also make sure the 0 found at out[length] was really written.
    std::vector<uint8_t> out(2 * bound, 0xEE);
    const size_t length = WriteRtf(units.c_str(), out.data());
    // The bound must cover the body and its terminating 0, hence length + 1.
    EXPECT_LE(length + 1, bound) << "sizing is below writing";
    EXPECT_EQ(out[length], 0) << "no terminating 0";
    return std::string(reinterpret_cast<const char*>(out.data()), length);
}

struct RtfCase {
    const char* what;
    std::u16string units;
    std::string expected;
};

TEST(RtfWriterTest, BodyOfUnits)
{
    const RtfCase cases[] = {
        {"a paragraph in reading order", u"\u05D2\u05D1\u05D0\r\n\r\n", "\\u1490\\u1489\\u1488" + BREAK + BREAK},
        {"8-bit letters are escaped too", u"\u00E0\u00E1", "\\u224\\u225" + BREAK},
        {"a space after an escape is doubled", u"\u05D0 \u05D1", "\\u1488  \\u1489" + BREAK},
        {"a run of three spaces after an escape becomes four", u"\u05D0   \u05D1", "\\u1488    \\u1489" + BREAK},
        {"trailing indent spaces", u"\u05D0   \r\n\r\n", "\\u1488    " + BREAK + BREAK},
        {"spaces after plain text stay as they are", u"a b  c", "a b  c" + BREAK},
        {"spaces opening a paragraph", u"\r\n  a", BREAK + "  a" + BREAK},
        {"line-break runs become one break", u"\u05D0\r\n\r\n\r\n\n\r\u05D1", "\\u1488" + BREAK + "\\u1489" + BREAK},
        {"an empty text", u"", BREAK},
        {"a control below 1000", u"\u00CC\t", "\\u204\\u9" + BREAK},
        {"a presentation form in three parts", u"\uFB2C", "\\u1513\\u1468\\u1473" + BREAK},
        {"a presentation form in two parts", u"\uFB4B\uFB2A", "\\u1493\\u1465\\u1513\\u1473" + BREAK},
        {"a presentation form outside the table", u"\uFB1D", "\\u64285" + BREAK},
        {"five digits", u"\u2014\uFFFD", "\\u8212\\u65533" + BREAK},
        {"RTF's own characters", u"\\{a}", "\\\\\\{a\\}" + BREAK},
        {"a digit after an escape is kept apart", u"\u05D0" u"12", "\\u1488 12" + BREAK},
        {"a letter after an escape is kept apart", u"\u05D0X", "\\u1488 X" + BREAK},
        {"punctuation after an escape needs no space", u"\u05D0-\u05D1:", "\\u1488-\\u1489:" + BREAK},
        {"a brace after an escape", u"\u05D0}", "\\u1488\\}" + BREAK},
    };
    for (const RtfCase& c : cases) {
        EXPECT_EQ(Rtf(c.units), c.expected) << c.what;
    }
}

// The table against Unicode's own decompositions: every presentation form of the Hebrew block
// that has a row is written as its full canonical decomposition; the others have none.
TEST(RtfWriterTest, DecompositionsAreUnicodes)
{
    const std::u16string outsideTable = u"\uFB1D\uFB1F\uFB2E\uFB2F\uFB4C\uFB4D\uFB4E";
    size_t rows = 0;
    // The loop covers U+FB1D to U+FB4F, the Hebrew presentation forms. A unit in outsideTable must
    // have no row even where NFD splits it, and so must any unit NFD leaves whole.
    for (char16_t unit = 0xFB1D; unit <= 0xFB4F; ++unit) {
        const Decomposition* row = FindDecomposition(unit);
        const QString decomposed = QString(QChar(unit)).normalized(QString::NormalizationForm_D);
        if (outsideTable.find(unit) != std::u16string::npos || decomposed.size() == 1) {
            EXPECT_EQ(row, nullptr) << std::hex << unsigned(unit);
            continue;
        }
        ASSERT_NE(row, nullptr) << std::hex << unsigned(unit);
        ++rows;
        std::u16string parts;
        // Rows pad their fixed-size units with 0, so only the nonzero parts are compared.
        for (char16_t part : row->units) {
            if (part != 0) {
                parts.push_back(part);
            }
        }
        EXPECT_EQ(parts, decomposed.toStdU16String()) << std::hex << unsigned(unit);
    }
    // The count must match exactly, and a row with unit 0 must follow the last one, so the table
    // has no extra rows and keeps its end marker.
    EXPECT_EQ(rows, DECOMPOSITION_ROWS);
    EXPECT_EQ(DECOMPOSITIONS[DECOMPOSITION_ROWS].unit, 0);
    // Units outside the block, including 0, a Hebrew point, a Hebrew letter and U+FFFF, must find
    // no row.
    for (char16_t unit : {char16_t{0}, char16_t{u'a'}, char16_t{0x05BC}, char16_t{0x05EA}, char16_t{0xFFFF}}) {
        EXPECT_EQ(FindDecomposition(unit), nullptr) << std::hex << unsigned(unit);
    }
}

class RtfBookTest : public ExportStateTest {};

// Sizing is an upper bound of writing for every chapter of the book, in reading and in display
// order and with the 8-bit mapping.
TEST_F(RtfBookTest, SizingCoversEveryChapter)
{
    appState.instance = &BOOK_MODULE;
    const struct {
        int32_t base;
        bool reverse;
    } mappings[] = {{FONT_ASCII_BASE_UNICODE, true}, {FONT_ASCII_BASE_UNICODE, false}, {FONT_ASCII_BASE_8BIT, false}};
    for (const auto& mapping : mappings) {
        for (int number = 1; number <= ARTICLE_COUNT; ++number) {
            uint8_t* article = LoadArticle(number, nullptr);
            ASSERT_NE(article, nullptr);
            size_t size = 0;
            char16_t* text = AllocateTextBuffer(article, &size);
            ASSERT_NE(text, nullptr);
            ASSERT_EQ(ArticleToText(article, text, size, {mapping.base, mapping.reverse}), ARTICLE_TEXT_DONE);
            const size_t bound = WriteRtf(text, nullptr);
            // Room for twice the bound, so that a bound too small shows as a failure, not an overrun.
            std::vector<uint8_t> out(2 * bound);
            // Strictly less, because the returned length leaves out the terminating 0 that the
            // bound includes.
            EXPECT_LT(WriteRtf(text, out.data()), bound) << "chapter " << number << " base " << mapping.base;
            // The converted text and the loaded article are both released with std::free.
            std::free(text);
            std::free(article);
        }
    }
}

} // namespace
