/*
 * Checks that style fonts are selected and that text fits as measured, using views over the
 * recording device context.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/gdi_objects.h"
#include "store/letter_code.h"
#include "store/records.h"
#include "tests/view/view_fixture.h"
#include "view/article_view.h"

namespace {

TEST_F(ViewTest, SelectsTheViewsStyleFontsInItsContext)
{
    MakeView(100, 100, 16);
    dc.SetTextColor(0x123456);
    FontHandle before = dc.CurrentFontHandle();
    // SelectStyleFont returns the font that was selected before the call; for a 16-point view, the
    // large bold style gives height 20, and the colour bit sets the text colour.
    EXPECT_EQ(SelectStyleFont(view, PARA_LARGE | PARA_BOLD | STYLE_WITH_COLOR), before);
    EXPECT_EQ(dc.CurrentFont().height, 20);
    EXPECT_EQ(dc.CurrentFont().weight, FW_BOLD);
    EXPECT_EQ(dc.GetTextColor(), TEXT_BLUE);
    // The font now selected in the context is the one cached in the view.
    ASSERT_NE(view->fonts.fontCache, nullptr);
    EXPECT_EQ(view->fonts.fontCache->font, dc.CurrentFontHandle());
    // With no view, no font is selected and null is returned.
    EXPECT_EQ(SelectStyleFont(nullptr, 0x01), nullptr);
}

TEST_F(ViewTest, MeasureFitCountsAndWidths)
{
    MakeView(100, 100);
    SelectStyleFont(view, PARA_PLAIN);
    const auto* text = reinterpret_cast<const uint8_t*>("abcdefgh");
    int width = 22;
    int count = 8;
    // MeasureFit takes a width limit and a character count, and gives back how many characters fit
    // and their width. A limit of 22 holds 4 characters of 5 pixels, 20 pixels wide; a limit of
    // 100 holds all 3 requested, 15 pixels wide.
    MeasureFit(&dc, text, &width, &count);
    EXPECT_EQ(count, 4);
    EXPECT_EQ(width, 20);
    width = 100;
    count = 3;
    MeasureFit(&dc, text, &width, &count);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(width, 15);
}

TEST_F(ViewTest, MeasureFitMeasuresStoredOrderUnderTheReverseFlag)
{
    MakeView(100, 100);
    appState.font.fontAsciiBase = FONT_ASCII_BASE_UNICODE;
    appState.flags = REVERSE_FLAG | TAP_PAGING_ON;
    int width = 100;
    int count = 2;
    // Under REVERSE_FLAG, the characters are measured in stored order as Unicode Hebrew counted
    // from alef, and the flags are left unchanged.
    MeasureFit(&dc, reinterpret_cast<const uint8_t*>("ab"), &width, &count);
    EXPECT_EQ(dc.lastMeasured, u"\u05D0\u05D1");
    EXPECT_EQ(appState.flags, REVERSE_FLAG | TAP_PAGING_ON);
}

} // namespace
