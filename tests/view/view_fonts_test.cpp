#include <gtest/gtest.h>

#include <string>

#include "platform/gdi_objects.h"
#include "store/letter_code.h"
#include "store/records.h"
#include "tests/view/view_fixture.h"
#include "view/article_view.h"

namespace {

struct StyleCase {
    const char* name;
    unsigned style;
    int fontSize;
    int height;
    int weight;
};

class StyleFonts : public ViewTest, public ::testing::WithParamInterface<StyleCase> {};

TEST_P(StyleFonts, HeightAndWeight)
{
    MakeView(100, 100, GetParam().fontSize);
    SelectStyleFont(view, GetParam().style);
    EXPECT_EQ(dc.CurrentFont().height, GetParam().height);
    EXPECT_EQ(dc.CurrentFont().weight, GetParam().weight);
}

INSTANTIATE_TEST_SUITE_P(
    Fonts, StyleFonts,
    ::testing::Values(StyleCase{"Plain", PARA_PLAIN, 16, 16, FW_NORMAL}, StyleCase{"Large", PARA_LARGE, 16, 20, FW_NORMAL},
                      StyleCase{"LargeTruncates", PARA_LARGE, 13, 16, FW_NORMAL},
                      StyleCase{"Small", PARA_SMALL, 16, 12, FW_NORMAL},
                      StyleCase{"SmallTruncates", PARA_SMALL, 13, 9, FW_NORMAL},
                      StyleCase{"LargeWinsOverSmall", PARA_SMALL | PARA_LARGE, 16, 20, FW_NORMAL},
                      StyleCase{"Bold", PARA_BOLD, 16, 16, FW_BOLD},
                      StyleCase{"NoSizeLarge", PARA_LARGE | PARA_BOLD, 0, 20, FW_BOLD},
                      StyleCase{"NoSizeSmall", PARA_SMALL, 0, 14, FW_NORMAL},
                      StyleCase{"NoSizePlain", PARA_PLAIN, 0, 0, FW_NORMAL},
                      StyleCase{"NegativeSize", PARA_LARGE, -16, -20, FW_NORMAL}),
    [](const ::testing::TestParamInfo<StyleCase>& info) { return std::string(info.param.name); });

TEST_F(ViewTest, StyleColourOnlyWhenAsked)
{
    MakeView(100, 100);
    dc.SetTextColor(0x123456);
    SelectStyleFont(view, PARA_LARGE | PARA_BOLD);
    EXPECT_EQ(dc.GetTextColor(), 0x123456u);
    SelectStyleFont(view, PARA_LARGE | PARA_BOLD | STYLE_WITH_COLOR);
    EXPECT_EQ(dc.GetTextColor(), TEXT_BLUE);
    SelectStyleFont(view, PARA_BOLD | STYLE_WITH_COLOR);
    EXPECT_EQ(dc.GetTextColor(), TEXT_BLACK);
}

TEST_F(ViewTest, OneCachedFontPerStyleKey)
{
    MakeView(100, 100);
    FontHandle before = dc.CurrentFontHandle();
    EXPECT_EQ(SelectStyleFont(view, 0xB1), before);
    FontHandle plainRightToLeft = dc.CurrentFontHandle();
    // Bits above the style key pick the same font; 0x10 is part of the key.
    EXPECT_EQ(SelectStyleFont(view, 0x11), plainRightToLeft);
    EXPECT_EQ(dc.CurrentFontHandle(), plainRightToLeft);
    SelectStyleFont(view, 0x01);
    EXPECT_NE(dc.CurrentFontHandle(), plainRightToLeft);
    int nodes = 0;
    for (FontCacheNode* node = view->fontCache; node != nullptr; node = node->next) {
        ++nodes;
    }
    EXPECT_EQ(nodes, 2);
    EXPECT_EQ(SelectStyleFont(nullptr, 0x01), nullptr);
}

TEST_F(ViewTest, RecreatedFontsFollowNewSettings)
{
    MakeView(100, 100, 16);
    SelectStyleFont(view, PARA_LARGE);
    view->fontSettings.fontSize = 24;
    RecreateStyleFonts(view);
    SelectStyleFont(view, PARA_LARGE);
    EXPECT_EQ(dc.CurrentFont().height, 30);
}

TEST_F(ViewTest, MeasureFitCountsAndWidths)
{
    MakeView(100, 100);
    SelectStyleFont(view, PARA_PLAIN);
    const auto* text = reinterpret_cast<const uint8_t*>("abcdefgh");
    int width = 22;
    int count = 8;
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
    MeasureFit(&dc, reinterpret_cast<const uint8_t*>("ab"), &width, &count);
    EXPECT_EQ(dc.lastMeasured, u"\u05D0\u05D1");
    EXPECT_EQ(appState.flags, REVERSE_FLAG | TAP_PAGING_ON);
}

} // namespace
