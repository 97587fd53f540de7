/*
 * Checks the per-style font cache. MakeStyleFonts builds a record from font settings and an
 * allocation function; SelectStyleFont picks a height, weight and optional colour for a style bit
 * set; the record can then be recreated and released. StyleFontsTest owns a record apart from any
 * view and selects fonts into its own TestDeviceContext, releasing the record after each test. The
 * last test checks that such a record draws every style as the view's own record does.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/gdi_objects.h"
#include "store/records.h"
#include "tests/support/test_device_context.h"
#include "tests/view/view_fixture.h"
#include "view/article_view.h"
#include "view/style_fonts.h"

namespace {

// Counts CountedAllocation calls so a test can match cache entries to allocations.
int allocations = 0;

void* CountedAllocation(size_t size)
{
    ++allocations;
    return std::malloc(size);
}

// An allocator that always fails, to exercise the no-memory path.
void* NoMemory(size_t) { return nullptr; }

FontSettings SettingsOfSize(int32_t fontSize)
{
    FontSettings settings{};
    settings.fontSize = fontSize;
    return settings;
}

// A record as an owner other than the view keeps it, drawing into its own context.
class StyleFontsTest : public ::testing::Test {
protected:
    // Builds the record with the given allocator; TearDown releases whatever ends up in fonts.
    void Make(int32_t fontSize, FontCacheAllocation allocate = std::malloc)
    {
        FontSettings settings = SettingsOfSize(fontSize);
        fonts = MakeStyleFonts(&settings, allocate);
    }
    void TearDown() override { ReleaseStyleFonts(&fonts); }

    TestDeviceContext dc;
    StyleFonts fonts{};
};

struct StyleCase {
    const char* name;
    unsigned style;
    int fontSize;
    int height;
    int weight;
};

class StyleFontHeights : public StyleFontsTest, public ::testing::WithParamInterface<StyleCase> {};

TEST_P(StyleFontHeights, HeightAndWeight)
{
    Make(GetParam().fontSize);
    SelectStyleFont(&fonts, &dc, GetParam().style);
    EXPECT_EQ(dc.CurrentFont().height, GetParam().height);
    EXPECT_EQ(dc.CurrentFont().weight, GetParam().weight);
}

// Large is 5/4 of the size and small 3/4, truncated: 16 gives 20 and 12, 13 gives 16 and 9, -16
// gives -20 for large. With size 0, large and small use 20 and 14 while plain stays 0; large wins
// over small.
INSTANTIATE_TEST_SUITE_P(
    Fonts, StyleFontHeights,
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

TEST_F(StyleFontsTest, FaceNameFromSettings)
{
    FontSettings settings = SettingsOfSize(16);
    std::u16string face = u"Frank Ruehl CLM";
    face.copy(settings.faceName, face.size());
    fonts = MakeStyleFonts(&settings, std::malloc);
    SelectStyleFont(&fonts, &dc, PARA_PLAIN);
    EXPECT_EQ(std::u16string(dc.CurrentFont().faceName), face);
}

TEST_F(StyleFontsTest, ColourOnlyWhenAsked)
{
    Make(16);
    dc.SetTextColor(0x123456);
    // Without STYLE_WITH_COLOR the text colour is left alone; with it, large bold text turns blue
    // and bold alone black.
    SelectStyleFont(&fonts, &dc, PARA_LARGE | PARA_BOLD);
    EXPECT_EQ(dc.GetTextColor(), 0x123456u);
    SelectStyleFont(&fonts, &dc, PARA_LARGE | PARA_BOLD | STYLE_WITH_COLOR);
    EXPECT_EQ(dc.GetTextColor(), TEXT_BLUE);
    SelectStyleFont(&fonts, &dc, PARA_BOLD | STYLE_WITH_COLOR);
    EXPECT_EQ(dc.GetTextColor(), TEXT_BLACK);
}

TEST_F(StyleFontsTest, OneCacheEntryPerStyleKeyFromTheOwnersAllocation)
{
    allocations = 0;
    Make(16, CountedAllocation);
    FontHandle before = dc.CurrentFontHandle();
    // SelectStyleFont returns the font that was selected before the call.
    EXPECT_EQ(SelectStyleFont(&fonts, &dc, 0xB1), before);
    FontHandle plainRightToLeft = dc.CurrentFontHandle();
    // Bits above the style key pick the same font; 0x10 is part of the key.
    EXPECT_EQ(SelectStyleFont(&fonts, &dc, 0x11), plainRightToLeft);
    EXPECT_EQ(dc.CurrentFontHandle(), plainRightToLeft);
    // 0x01 differs from 0x11 in bit 0x10, so it needs a second entry: two keys, two nodes, two
    // allocations.
    SelectStyleFont(&fonts, &dc, 0x01);
    EXPECT_NE(dc.CurrentFontHandle(), plainRightToLeft);
    int nodes = 0;
    for (FontCacheNode* node = fonts.fontCache; node != nullptr; node = node->next) {
        ++nodes;
    }
    EXPECT_EQ(nodes, 2);
    EXPECT_EQ(allocations, 2);
    EXPECT_EQ(SelectStyleFont(nullptr, &dc, 0x01), nullptr);
}

TEST_F(StyleFontsTest, WithoutACacheEntryTheCurrentFontStays)
{
    Make(16);
    SelectStyleFont(&fonts, &dc, PARA_PLAIN);
    FontHandle plain = dc.CurrentFontHandle();
    // When the allocator fails, no entry is made, nullptr comes back and the font selected before
    // stays.
    StyleFonts starved = MakeStyleFonts(&fonts.fontSettings, NoMemory);
    EXPECT_EQ(SelectStyleFont(&starved, &dc, PARA_LARGE), nullptr);
    EXPECT_EQ(dc.CurrentFontHandle(), plain);
    EXPECT_EQ(starved.fontCache, nullptr);
}

TEST_F(StyleFontsTest, RecreatedFontsFollowNewSettings)
{
    Make(16);
    SelectStyleFont(&fonts, &dc, PARA_LARGE);
    fonts.fontSettings.fontSize = 24;
    // After the size change, RecreateStyleFonts rebuilds the fonts, so large becomes 24 * 5 / 4 =
    // 30.
    RecreateStyleFonts(&fonts);
    SelectStyleFont(&fonts, &dc, PARA_LARGE);
    EXPECT_EQ(dc.CurrentFont().height, 30);
}

// Another owner of a record made from the view's settings draws every style as the view does.
TEST_F(ViewTest, AnotherOwnerGetsTheViewsFontForEveryStyle)
{
    MakeView(100, 100, 18);
    TestDeviceContext listDc;
    StyleFonts listFonts = MakeStyleFonts(&view->fonts.fontSettings, std::malloc);
    for (unsigned style = 0; style <= PARA_STYLE_MASK; ++style) {
        // The view's own SelectStyleFont draws into the fixture context while the separate record
        // draws into listDc; every style up to PARA_STYLE_MASK must agree on height, weight and
        // colour.
        SelectStyleFont(view, style | STYLE_WITH_COLOR);
        SelectStyleFont(&listFonts, &listDc, style | STYLE_WITH_COLOR);
        EXPECT_EQ(listDc.CurrentFont().height, dc.CurrentFont().height) << style;
        EXPECT_EQ(listDc.CurrentFont().weight, dc.CurrentFont().weight) << style;
        EXPECT_EQ(listDc.GetTextColor(), dc.GetTextColor()) << style;
    }
    ReleaseStyleFonts(&listFonts);
}

} // namespace
