/*
 * Tests RtfDocumentEnd, which accepts a buffer only when it holds exactly one complete RTF group
 * that opens with the rtf header. Nothing may follow but blanks and 0 bytes. It returns the offset
 * of that group's closing brace. Every other input gives 0, which no real end can be, since the
 * opening brace occupies offset 0.
 */
#include <string>

#include <gtest/gtest.h>

#include "export/rtf_document.h"

namespace {

constexpr size_t NO_DOCUMENT = 0;

size_t End(const std::string& data)
{
    return RtfDocumentEnd(reinterpret_cast<const uint8_t*>(data.data()), data.size());
}

TEST(RtfDocumentTest, OnlyOneWholeDocumentCanBeContinued)
{
    struct Case {
        const char* what;
        std::string data;
        size_t end;
    };
    // Example: the 11 bytes of {\rtf1 abc} end at offset 10. In {\rtf1{\bin3 }}{}} the three bytes
    // after "\bin3 " are data. So the braces at 13 to 15 are skipped, the inner group closes at 16
    // and the document at 17.
    const Case cases[] = {
        {"one group", "{\\rtf1 abc}", 10},
        {"blanks and 0 bytes after it", std::string("{\\rtf1 abc}\r\n \t\0\0", 17), 10},
        {"nested groups", "{\\rtf1{\\fonttbl{\\f0 A;}}x}", 25},
        {"escaped braces and backslashes", "{\\rtf1 a\\}b\\{c\\\\}", 16},
        {"braces inside \\bin data", "{\\rtf1{\\bin3 }}{}}", 17},
        {"a signed parameter", "{\\rtf1\\li-20 x}", 14},
        {"extra closing braces", "{\\rtf1\\ansi abc}}}}}", NO_DOCUMENT},
        {"text after the document", "{\\rtf1 a}b", NO_DOCUMENT},
        {"a second document after it", "{\\rtf1 a}{\\rtf1 b}", NO_DOCUMENT},
        {"an unclosed group", "{\\rtf1 {\\b abc}", NO_DOCUMENT},
        {"no closing brace", "{\\rtf1 abc", NO_DOCUMENT},
        {"a lone backslash", "\\", NO_DOCUMENT},
        {"a backslash at the end", "{\\rtf1 abc\\", NO_DOCUMENT},
        {"no header", "abc}", NO_DOCUMENT},
        {"a group that is not RTF", "{\\rtx abc}", NO_DOCUMENT},
        {"blanks before the header", " {\\rtf1 abc}", NO_DOCUMENT},
        {"a 0 byte inside", std::string("{\\rtf1 a\0b}", 11), NO_DOCUMENT},
        {"a 0 byte after a backslash", std::string("{\\rtf1 a\\\0}", 11), NO_DOCUMENT},
        {"\\bin longer than the data", "{\\rtf1\\bin99 }", NO_DOCUMENT},
        {"\\bin beyond any size", "{\\rtf1\\bin99999999999999999999999999 }", NO_DOCUMENT},
        {"a brace in \\bin data closes nothing", "{\\rtf1\\bin1 }", NO_DOCUMENT},
        {"nothing", "", NO_DOCUMENT},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(End(c.data), c.end) << c.what;
    }
    // A null pointer with length 0 also counts as no document.
    EXPECT_EQ(RtfDocumentEnd(nullptr, 0), NO_DOCUMENT);
}

} // namespace
