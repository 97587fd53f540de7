/*
 * Checks ReverseForDisplay on pairs of reading-order and display-order text in both directions, so
 * the reversal must be its own inverse: code units come out in reverse order and each bracket or
 * parenthesis turns into its mirror.
 */
#include "tools/book/display_order.h"

#include <gtest/gtest.h>

namespace {

struct OrderCase {
    const char16_t* reading;
    const char16_t* display;
};

class DisplayOrderTest : public testing::TestWithParam<OrderCase> {};

TEST_P(DisplayOrderTest, ReversesWithBracketsMirrored)
{
    EXPECT_EQ(ReverseForDisplay(GetParam().reading), GetParam().display);
}

TEST_P(DisplayOrderTest, TurnsDisplayOrderBackIntoReadingOrder)
{
    EXPECT_EQ(ReverseForDisplay(GetParam().display), GetParam().reading);
}

// Unmatched brackets and a lone parenthesis still mirror one for one, so no pairing is required.
INSTANTIATE_TEST_SUITE_P(Texts, DisplayOrderTest,
                         testing::Values(OrderCase{u"", u""}, OrderCase{u"א", u"א"}, OrderCase{u"פרק קיט", u"טיק קרפ"},
                                         OrderCase{u"ספר ראשון (א-מא)", u"(אמ-א) ןושאר רפס"},
                                         OrderCase{u"א[ב{ג", u"ג}ב]א"}, OrderCase{u"א)ב", u"ב(א"},
                                         OrderCase{u"על-כן:", u":ןכ-לע"}));

} // namespace
