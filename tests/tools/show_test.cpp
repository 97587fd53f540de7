/*
 * Runs the show command on the project's book source and checks what it prints. An article comes
 * out as one line per record, in reading order, after a hex code and a number. The index comes out
 * as a tree indented two spaces a level, with flags and ids. Anything that names no resource gets
 * EXIT_USAGE, one message on the error stream and nothing on the output.
 */
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "tools/book/commands.h"

namespace {

// Returns the text through its count-th newline, or all of it if there are fewer: count 2 on
// "a\nb\nc" finds newlines at 1 and 3 and returns "a\nb\n".
std::string FirstLines(const std::string& text, int count)
{
    size_t end = 0;
    for (int i = 0; i < count && end != std::string::npos; ++i) {
        end = text.find('\n', end == 0 ? 0 : end + 1);
    }
    return text.substr(0, end == std::string::npos ? end : end + 1);
}

TEST(Show, PrintsAnArticleInReadingOrder)
{
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(RunShow("119", ORVANEL_BOOK_SOURCE, out, err), EXIT_OK) << err.str();
    EXPECT_EQ(FirstLines(out.str(), 3), "0xDC 0 פרק קיט\n"
                                        "0xD1 0 תהלים ספר חמישי\n"
                                        "0xB1 0 א אשרי תמימי-דרך ההלכים בתורת יהוה:\n");
    // Later verses are only searched for, each just after a newline, not checked by position.
    EXPECT_NE(out.str().find("\n0xB1 0 טו בפקדיך אשיחה ואביטה ארחתיך:\n"), std::string::npos);
    EXPECT_NE(out.str().find("\n0xB1 0 קעו "), std::string::npos);
}

TEST(Show, PrintsTheIndexWithLevelFlagsAndIds)
{
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(RunShow("index", ORVANEL_BOOK_SOURCE, out, err), EXIT_OK) << err.str();
    EXPECT_EQ(FirstLines(out.str(), 3), "level 1 flags 0x8C id 0x8014 תהלים\n"
                                        "  level 2 flags 0x01 id 0x8013 ספר ראשון (א-מא)\n"
                                        "    level 3 flags 0x01 id 0x4001 תהלים א\n");
    EXPECT_NE(out.str().find("\n  level 2 flags 0x01 id 0x800D פרקים א-ט\n"), std::string::npos);
    EXPECT_TRUE(out.str().ends_with("    level 3 flags 0x01 id 0x40C9 שיר השירים ח\n"));
}

class ShowNoResourceTest : public testing::TestWithParam<const char*> {};

TEST_P(ShowNoResourceTest, RefusesWithExitTwo)
{
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(RunShow(GetParam(), ORVANEL_BOOK_SOURCE, out, err), EXIT_USAGE);
    EXPECT_EQ(err.str(), std::string("orvanel-book: \"") + GetParam() +
                             "\" is no resource of the book: give an article number from 1 to 201, or index\n");
    EXPECT_EQ(out.str(), "");
}

// 0 and 202 lie just outside 1 to 201. The others are negative, large, partly digits, empty, and
// index with a capital letter.
INSTANTIATE_TEST_SUITE_P(Numbers, ShowNoResourceTest, testing::Values("0", "202", "-1", "31767", "12a", "", "Index"));

} // namespace
