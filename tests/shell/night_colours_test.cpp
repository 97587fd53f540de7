#include <algorithm>
#include <set>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "search/heading_banner.h"
#include "shell/night_mode.h"
#include "state/app_state.h"
#include "tests/support/contrast.h"
#include "tests/support/reader_fixture.h"
#include "view/article_view.h"
#include "view/page_colours.h"

namespace {

constexpr int PSALM_1 = 1;
constexpr int WIDE_PAGE = 640;

TEST(ContrastRatioTest, KnownPairs)
{
    EXPECT_NEAR(ContrastRatio(RGB(0, 0, 0), RGB(0xFF, 0xFF, 0xFF)), 21.0, 1e-9);
    EXPECT_NEAR(ContrastRatio(RGB(0xFF, 0xFF, 0xFF), RGB(0, 0, 0)), 21.0, 1e-9);
    EXPECT_NEAR(ContrastRatio(RGB(0x77, 0x77, 0x77), RGB(0x77, 0x77, 0x77)), 1.0, 1e-9);
    // The grey that web guidelines name as the lightest to pass on white.
    EXPECT_NEAR(ContrastRatio(RGB(0x76, 0x76, 0x76), RGB(0xFF, 0xFF, 0xFF)), 4.54, 0.01);
}

// A psalm painted at night with everything that can stand over the page, read back from what the
// recording device context was asked to draw.
class NightColoursTest : public ReaderFixture {
protected:
    void SetUp() override
    {
        window.clientRect = {0, 0, WIDE_PAGE, WIDE_PAGE};
        ReaderFixture::SetUp();
        SetNightColours(true);
        Show(PSALM_1);
        window.dc.Clear();
    }
    void TearDown() override
    {
        SetNightColours(false);
        ReaderFixture::TearDown();
    }
};

TEST_F(NightColoursTest, EveryTextDrawnReadsOnTheGroundItIsDrawnOn)
{
    ArticleView* view = appState.view;
    PaintPage(view, true);
    ASSERT_FALSE(window.dc.fills.empty());
    const ColorRef page = window.dc.fills[0].brush.color;
    EXPECT_LT(RelativeLuminance(page), 0.05) << "a dark page";
    const size_t pageRuns = window.dc.textRuns.size();
    ASSERT_GT(pageRuns, 3u);

    // A search hit on the last line, the heading banner, the day's banner.
    view->selStart = static_cast<uint16_t>(view->lines[view->lineCount - 1].textOffset);
    view->selEnd = static_cast<uint16_t>(view->selStart + 4);
    PaintSelection(view);
    const size_t afterHighlight = window.dc.textRuns.size();
    DrawHeadingBanner(view);
    DrawTextBanner(view, u"כ״ו כסלו תשפ״ה · תהלים קיט:צז – קיט:קעו");
    ASSERT_GT(afterHighlight, pageRuns);
    ASSERT_EQ(window.dc.fills.size(), 3u) << "the page and the two banners' grounds";

    std::set<std::pair<ColorRef, ColorRef>> pairs;
    for (size_t i = 0; i < window.dc.textRuns.size(); ++i) {
        const auto& run = window.dc.textRuns[i];
        SCOPED_TRACE("run " + std::to_string(i));
        EXPECT_GE(ContrastRatio(run.textColor, run.bkColor), READABLE_CONTRAST);
        // The box a run is drawn on is the ground beneath it.
        if (i < pageRuns) {
            EXPECT_EQ(run.bkColor, page);
        } else if (i >= afterHighlight) {
            EXPECT_EQ(run.bkColor, window.dc.fills.back().brush.color);
        }
        pairs.insert({run.textColor, run.bkColor});
    }
    // Headings, verses with their labels, the hit and the banners: each a pair of its own.
    EXPECT_GE(pairs.size(), 4u);
}

TEST_F(NightColoursTest, TheMarginAroundThePageTakesTheGround)
{
    ArticleView* view = appState.view;
    const int gutter = 6;
    view->pageLeft = gutter;
    view->pageTop = gutter;
    view->pageWidth = WIDE_PAGE - 2 * gutter;
    view->pageHeight = WIDE_PAGE - 2 * gutter;
    PaintPageMargin(&window);
    int covered = 0;
    for (const auto& fill : window.dc.fills) {
        EXPECT_EQ(fill.brush.color, NIGHT_COLOURS.ground);
        const Rect& r = fill.rect;
        const bool outsidePage = r.right <= view->pageLeft || r.left >= view->pageLeft + view->pageWidth ||
                                 r.bottom <= view->pageTop || r.top >= view->pageTop + view->pageHeight;
        EXPECT_TRUE(outsidePage) << r.left << "," << r.top << " " << r.right << "," << r.bottom;
        covered += (r.right - r.left) * (r.bottom - r.top);
    }
    EXPECT_EQ(covered, WIDE_PAGE * WIDE_PAGE - view->pageWidth * view->pageHeight);
}

TEST(PageColoursTest, EveryPairOfTheTablesReads)
{
    struct Case {
        const char* what;
        TextColours day;
        TextColours night;
    };
    const Case cases[] = {
        {"text", {DAY_COLOURS.text, DAY_COLOURS.ground}, {NIGHT_COLOURS.text, NIGHT_COLOURS.ground}},
        {"headings", {DAY_COLOURS.blueText, DAY_COLOURS.ground}, {NIGHT_COLOURS.blueText, NIGHT_COLOURS.ground}},
        {"search hit", DAY_COLOURS.highlight, NIGHT_COLOURS.highlight},
        {"banner", DAY_COLOURS.banner, NIGHT_COLOURS.banner},
    };
    for (const Case& c : cases) {
        EXPECT_GE(ContrastRatio(c.night.text, c.night.ground), READABLE_CONTRAST) << c.what;
        EXPECT_LT(RelativeLuminance(c.night.ground), RelativeLuminance(c.day.ground)) << c.what << ": darker at night";
    }
    // By day the selection takes the desktop's colours; at night a pair of the page's own.
    EXPECT_GE(ContrastRatio(NIGHT_SELECTION.text, NIGHT_SELECTION.ground), READABLE_CONTRAST);
}

TEST(PageColoursTest, TheSelectionFollowsNightAndDay)
{
    const bool before = NightColoursOn();
    SetNightColours(false);
    EXPECT_EQ(PageSelectionColours().ground, GetSysColor(COLOR_HIGHLIGHT));
    EXPECT_EQ(PageSelectionColours().text, GetSysColor(COLOR_HIGHLIGHTTEXT));
    SetNightColours(true);
    EXPECT_EQ(PageSelectionColours().ground, NIGHT_SELECTION.ground);
    EXPECT_EQ(PageSelectionColours().text, NIGHT_SELECTION.text);
    SetNightColours(before);
}

} // namespace
