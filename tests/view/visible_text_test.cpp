#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "store/letter_code.h"
#include "store/records.h"
#include "tests/view/view_fixture.h"
#include "view/visible_text.h"

namespace {

constexpr uint8_t PLAIN = PARA_PLAIN;
constexpr uint8_t PLAIN_BLANK = PARA_PLAIN | PARA_BLANK_ROW_AFTER;
constexpr uint8_t RTL = PARA_PLAIN | PARA_RIGHT_TO_LEFT | PARA_ALIGN_RIGHT;
constexpr uint8_t RULE = PARA_RULE_MASK;
constexpr uint8_t LABEL_CODE_1 = 0x40;
// Plain characters are 5 pixels wide: ten to a line of 50, twelve to a line of 60.
constexpr int TEN_CHARACTERS = 50;
constexpr int TWELVE_CHARACTERS = 60;

struct TextCase {
    const char* name;
    std::vector<ParagraphSpec> paragraphs;
    int pageWidth;
    std::u16string expected;
};

void PrintTo(const TextCase& c, std::ostream* os)
{
    *os << c.name;
}

class VisibleText : public ViewTest, public ::testing::WithParamInterface<TextCase> {};

// Letters a, b, c ... of the letter code are the Hebrew letters from alef in Unicode order.
TEST_P(VisibleText, ReadsEachLineAsAReaderDoes)
{
    LayOut(GetParam().paragraphs, GetParam().pageWidth);
    EXPECT_EQ(VisibleTextInReadingOrder(view), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, VisibleText,
    ::testing::Values(
        // Stored in display order; the first line on the page is the paragraph's beginning.
        TextCase{"right_to_left_wrapped", {{RTL, 0, "ponmlkji hgfedcba"}}, TEN_CHARACTERS,
                 u"אבגדהוזח\nטיךכלםמן"},
        TextCase{"brackets_turn_back", {{RTL, 0, "b (a)"}}, TEN_CHARACTERS, u"(א) ב"},
        TextCase{"left_to_right_as_stored", {{PLAIN, 0, "12 ab ~"}}, TEN_CHARACTERS, u"12 אב {"},
        TextCase{"right_to_left_label_first",
                 {{RTL, LABEL_CODE_1, "ponmlkjihgfedcba .1"}}, TWELVE_CHARACTERS, u"1. אבגדהוזחטי\nךכלםמן"},
        TextCase{"left_to_right_label_first",
                 {{PLAIN, LABEL_CODE_1, "1. abcdefghijklmnop"}}, TWELVE_CHARACTERS, u"1. אבגדהוזחטי\nךכלםמן"},
        TextCase{"rules_and_blank_rows_have_no_text",
                 {{PLAIN_BLANK, 0, "a"}, {RULE, 0, ""}, {PLAIN, 0, "b"}}, TEN_CHARACTERS, u"א\nב"}),
    [](const ::testing::TestParamInfo<TextCase>& info) { return info.param.name; });

// Five one-row paragraphs on a page of three rows.
const std::vector<ParagraphSpec> FIVE_ROWS{{PLAIN, 0, "a"}, {PLAIN, 0, "b"}, {PLAIN, 0, "c"}, {PLAIN, 0, "d"},
                                          {PLAIN, 0, "e"}};
constexpr int THREE_ROWS = 30;

TEST_F(ViewTest, VisibleTextIsThePageFromTheTopRow)
{
    LayOut(FIVE_ROWS, TEN_CHARACTERS, THREE_ROWS);
    ASSERT_EQ(view->lastTopLine, 2);
    struct {
        uint16_t topLine;
        std::u16string expected;
    } const cases[] = {
        {0, u"א\nב\nג"},
        {1, u"ב\nג\nד"},
        {2, u"ג\nד\nה"},
        {4, u"ה"},         // the last page may start past lastTopLine, as a paint shows it
        {40, u"ג\nד\nה"},  // past the end: pulled back to lastTopLine, as a paint does
    };
    for (const auto& c : cases) {
        view->topLine = c.topLine;
        EXPECT_EQ(VisibleTextInReadingOrder(view), c.expected) << "top row " << c.topLine;
    }
}

TEST_F(ViewTest, VisibleTextLeavesOutALineThePageCannotHold)
{
    // Two and a half rows: the third line is not drawn, so it is not read either.
    LayOut(FIVE_ROWS, TEN_CHARACTERS, 25);
    EXPECT_EQ(VisibleTextInReadingOrder(view), u"א\nב");
}

TEST_F(ViewTest, VisibleTextIsUnicodeHebrewWhateverTheDisplayUses)
{
    LayOut({{RTL, 0, "cba"}}, TEN_CHARACTERS);
    for (int32_t base : {FONT_ASCII_BASE_LATIN, FONT_ASCII_BASE_8BIT, FONT_ASCII_BASE_UNICODE}) {
        for (uint32_t reverse : {0u, REVERSE_FLAG}) {
            appState.font.fontAsciiBase = base;
            view->fonts.fontSettings.fontAsciiBase = base;
            appState.flags = reverse;
            EXPECT_EQ(VisibleTextInReadingOrder(view), u"אבג") << "base " << base << " reverse " << reverse;
        }
    }
}

TEST_F(ViewTest, VisibleTextIsEmptyWithoutAViewOrText)
{
    EXPECT_EQ(VisibleTextInReadingOrder(nullptr), u"");
    MakeView(TEN_CHARACTERS, THREE_ROWS);
    EXPECT_EQ(VisibleTextInReadingOrder(view), u"");
}

} // namespace
