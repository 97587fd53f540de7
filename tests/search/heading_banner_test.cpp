/*
 * Tests the heading banner: picking the heading records, drawing frame rings, and laying out the
 * banner in a small font at the bottom of the page. A device context that measures every character
 * as ten pixels makes each width a whole multiple of ten, so the box sizes, centring offsets and
 * cut points can be written down exactly. The banner is drawn from the article's first records, or
 * from given text, and is checked through the rectangles, fills and text runs the context records.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "search/heading_banner.h"
#include "state/app_state.h"
#include "store/letter_code.h"
#include "store/records.h"
#include "tests/support/app_state_guard.h"
#include "tests/support/article_builder.h"
#include "tests/support/test_device_context.h"

namespace {

// The banner's small font is fontSize * 6 / 8: 15 pixels high from a size of 20.
constexpr int32_t FONT_SIZE = 20;
// 20 * 6 / 8 = 15.
constexpr int TEXT_HEIGHT = 15;
// The page rectangle runs from 30, 40 to 270, 340.
constexpr int PAGE_LEFT = 30;
constexpr int PAGE_TOP = 40;
constexpr int PAGE_WIDTH = 240;
constexpr int PAGE_HEIGHT = 300;

// Ten pixels a character, whatever the font, so widths come out round.
class TenPixelContext : public TestDeviceContext {
public:
    static constexpr int PIXELS_A_CHARACTER = 10;
    // Counts units up to count, or up to the terminator when count is negative. fit is capped by
    // maxExtent, so maxExtent 240 with 40 units gives 24.
    bool GetTextExtentExPoint(const char16_t* text, int count, int maxExtent, int* fit, Size* size) override
    {
        int units = 0;
        while ((count < 0 || units < count) && text[units] != 0) {
            ++units;
        }
        if (fit != nullptr) {
            *fit = std::min(maxExtent / PIXELS_A_CHARACTER, units);
        }
        if (size != nullptr) {
            *size = Size{units * PIXELS_A_CHARACTER, TextHeight(CurrentFont())};
        }
        return true;
    }
};

class HeadingBannerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Every field is reset, so no state from another test reaches the view.
        appState = AppState{};
        appState.flags = DEFAULT_FLAGS;
        appState.font.fontAsciiBase = FONT_ASCII_BASE_UNICODE;
        appState.font.fontSize = FONT_SIZE;
        Rect page{PAGE_LEFT, PAGE_TOP, PAGE_LEFT + PAGE_WIDTH, PAGE_TOP + PAGE_HEIGHT};
        view = CreateArticleView(&dc, &page, &appState.font, INITIAL_LINE_CAPACITY);
        ASSERT_NE(view, nullptr);
    }
    void TearDown() override
    {
        FreeArticleView(view, true);
    }

    // Gives the view an article of these records (no layout: the banner reads the text only).
    void Give(ArticleBuilder& article)
    {
        // The old text is freed before the copy replaces it, so each Give owns exactly one buffer.
        std::free(view->text);
        view->text = article.FinishCopy();
    }

    TenPixelContext dc;
    ArticleView* view = nullptr;
    AppStateGuard appStateGuard;
};

TEST(FindHeadingRecords, OnlyTheExactFlagsCount)
{
    struct Case {
        uint8_t firstFlags;
        uint8_t secondFlags;
        int firstLength;  // of the banner's first line, 0: absent
        int secondLength; // of its second line
        bool secondFromFirstRecord;
    };
    // Heading then subheading gives two lines. A subheading first becomes the second line, taken
    // from the first record. A verse first gives nothing. Heading flags with PARA_BLANK_ROW_AFTER
    // toggled do not match at all.
    const Case cases[] = {
        {HEADING_FLAGS, SUBHEADING_FLAGS, 3, 5, false},
        {HEADING_FLAGS, VERSE_FLAGS, 3, 0, false},
        {SUBHEADING_FLAGS, SUBHEADING_FLAGS, 0, 3, true},
        {VERSE_FLAGS, SUBHEADING_FLAGS, 0, 0, false},
        {HEADING_FLAGS ^ PARA_BLANK_ROW_AFTER, SUBHEADING_FLAGS, 0, 0, false},
    };
    for (const Case& c : cases) {
        ArticleBuilder article;
        uint16_t first = article.Add(c.firstFlags, "abc");
        uint16_t second = article.Add(c.secondFlags, "defgh");
        const uint8_t* text = article.Finish();
        // The 99 sentinels show that lengths and the width are written even when a line is absent.
        BannerLine one{99, 99, nullptr};
        BannerLine two{99, 99, nullptr};
        FindHeadingRecords(text, &one, &two);
        EXPECT_EQ(one.length, c.firstLength) << int(c.firstFlags);
        EXPECT_EQ(two.length, c.secondLength) << int(c.firstFlags);
        EXPECT_EQ(one.width, 0);
        if (c.firstLength != 0) {
            EXPECT_EQ(one.text, text + first);
        }
        if (c.secondLength != 0) {
            EXPECT_EQ(two.text, text + (c.secondFromFirstRecord ? first : second));
        }
    }
    ArticleBuilder article;
    article.Add(HEADING_FLAGS, "abc");
    article.Add(SUBHEADING_FLAGS, "de");
    BannerLine one{};
    // A null second line is accepted, and the first is still filled in.
    FindHeadingRecords(article.Finish(), &one, nullptr);
    EXPECT_EQ(one.length, 3) << "the second line is optional";
}

TEST(DrawFrameRings, OutlinesInwardsAndShrinksTheRectangle)
{
    TestDeviceContext dc;
    PenHandle before = SelectObject(&dc, GetStockBlackPen());
    Rect box{10, 20, 110, 60};
    // Each ring is drawn 1 pixel inside the previous one, and the box shrinks by 2 on every side
    // for two rings.
    DrawFrameRings(&dc, &box, BANNER_OUTER_RING, 2);
    ASSERT_EQ(dc.rectangles.size(), 2u);
    for (int ring = 0; ring < 2; ++ring) {
        const auto& drawn = dc.rectangles[static_cast<size_t>(ring)];
        EXPECT_EQ(drawn.rect.left, 10 + ring);
        EXPECT_EQ(drawn.rect.top, 20 + ring);
        EXPECT_EQ(drawn.rect.right, 110 - ring);
        EXPECT_EQ(drawn.rect.bottom, 60 - ring);
        EXPECT_EQ(drawn.pen.color, BANNER_OUTER_RING);
        EXPECT_LE(drawn.pen.width, 1);
    }
    EXPECT_EQ(box.left, 12);
    EXPECT_EQ(box.top, 22);
    EXPECT_EQ(box.right, 108);
    EXPECT_EQ(box.bottom, 58);
    // Selecting the old pen back returns the stock pen, which shows DrawFrameRings restored the
    // pen it replaced.
    EXPECT_EQ(SelectObject(&dc, before), GetStockBlackPen()) << "the previous pen is back";
}

TEST_F(HeadingBannerTest, TwoLinesAsInTheWorkedExample)
{
    ArticleBuilder article;
    article.Add(HEADING_FLAGS, "abcdef");        // 60 pixels
    article.Add(SUBHEADING_FLAGS, "ghijklmn");   // 80 pixels
    article.Add(VERSE_FLAGS, "opq");
    Give(article);
    DrawHeadingBanner(view);

    // 80 + 2 * 15 + 8 = 118 wide, centred: 61 to 179; 2 * 15 + 10 high, 2 above the page's bottom.
    const int bottom = PAGE_TOP + PAGE_HEIGHT - 2;
    ASSERT_EQ(dc.rectangles.size(), 5u);
    const ColorRef rings[] = {BANNER_OUTER_RING, BANNER_OUTER_RING, BANNER_MIDDLE_RING, BANNER_INNER_RING,
                              BANNER_INNER_RING};
    for (int ring = 0; ring < 5; ++ring) {
        const auto& drawn = dc.rectangles[static_cast<size_t>(ring)];
        EXPECT_EQ(drawn.rect.left, PAGE_LEFT + 61 + ring);
        EXPECT_EQ(drawn.rect.right, PAGE_LEFT + 179 - ring);
        EXPECT_EQ(drawn.rect.top, bottom - 40 + ring);
        EXPECT_EQ(drawn.rect.bottom, bottom - ring);
        EXPECT_EQ(drawn.pen.color, rings[ring]) << "ring " << ring;
    }
    ASSERT_EQ(dc.fills.size(), 1u);
    EXPECT_EQ(dc.fills[0].brush.color, BANNER_GROUND);
    EXPECT_EQ(dc.fills[0].rect.left, PAGE_LEFT + 66);
    EXPECT_EQ(dc.fills[0].rect.right, PAGE_LEFT + 174);
    EXPECT_EQ(dc.fills[0].rect.top, bottom - 35);
    EXPECT_EQ(dc.fills[0].rect.bottom, bottom - 5);

    ASSERT_EQ(dc.textRuns.size(), 2u);
    const auto& first = dc.textRuns[0];
    const auto& second = dc.textRuns[1];
    EXPECT_EQ(first.text, u"\u05D0\u05D1\u05D2\u05D3\u05D4\u05D5");
    // The 60-pixel line is centred in 108 with an offset of (108 - 60) / 2 = 24; the 80-pixel line
    // below uses 14.
    EXPECT_EQ(first.rect.left, PAGE_LEFT + 66 + 24);
    EXPECT_EQ(first.rect.right - first.rect.left, 60);
    EXPECT_EQ(first.rect.top, bottom - 35);
    EXPECT_EQ(first.rect.bottom - first.rect.top, TEXT_HEIGHT);
    EXPECT_EQ(second.rect.left, PAGE_LEFT + 66 + 14);
    EXPECT_EQ(second.rect.top, bottom - 35 + TEXT_HEIGHT);
    EXPECT_EQ(second.text.size(), 8u);
    for (const auto& run : dc.textRuns) {
        EXPECT_EQ(run.textColor, BANNER_TEXT);
        EXPECT_EQ(run.bkColor, BANNER_GROUND);
        EXPECT_EQ(run.font.height, TEXT_HEIGHT) << "the small style";
    }
}

TEST_F(HeadingBannerTest, ALineWiderThanThePageIsCut)
{
    ArticleBuilder article;
    // 40 characters at 10 pixels is 400, which is wider than the 240 page.
    article.Add(HEADING_FLAGS, std::string(40, 'a')); // 400 pixels
    Give(article);
    DrawHeadingBanner(view);
    ASSERT_EQ(dc.rectangles.size(), 5u);
    EXPECT_EQ(dc.rectangles[0].rect.left, PAGE_LEFT);
    EXPECT_EQ(dc.rectangles[0].rect.right, PAGE_LEFT + PAGE_WIDTH);
    // One line is 15 + 10 high and sits 2 above the page's bottom: 340 - 27 = 313.
    EXPECT_EQ(dc.rectangles[0].rect.top, PAGE_TOP + PAGE_HEIGHT - TEXT_HEIGHT - 12);
    ASSERT_EQ(dc.textRuns.size(), 1u);
    // Only 240 / 10 = 24 characters fit.
    EXPECT_EQ(dc.textRuns[0].text.size(), static_cast<size_t>(PAGE_WIDTH / TenPixelContext::PIXELS_A_CHARACTER));
    // Wider than the inner area: centred by a negative offset, starting left of it.
    EXPECT_EQ(dc.textRuns[0].rect.left, PAGE_LEFT + 5 + (PAGE_WIDTH - 10 - PAGE_WIDTH) / 2);
}

TEST_F(HeadingBannerTest, OneLineCases)
{
    struct Case {
        uint8_t firstFlags;
        uint8_t secondFlags;
        const char* secondText;
    };
    // A heading alone, a subheading alone, and a heading followed by an empty subheading all give
    // a single line.
    const Case cases[] = {
        {HEADING_FLAGS, VERSE_FLAGS, "cd"},
        {SUBHEADING_FLAGS, VERSE_FLAGS, "cd"},
        {HEADING_FLAGS, SUBHEADING_FLAGS, ""}, // an empty second line counts as absent
    };
    for (const Case& c : cases) {
        ArticleBuilder article;
        article.Add(c.firstFlags, "ab");
        article.Add(c.secondFlags, c.secondText);
        Give(article);
        dc.Clear();
        DrawHeadingBanner(view);
        ASSERT_EQ(dc.rectangles.size(), 5u);
        EXPECT_EQ(dc.rectangles[0].rect.top, PAGE_TOP + PAGE_HEIGHT - TEXT_HEIGHT - 12) << "one line high";
        ASSERT_EQ(dc.textRuns.size(), 1u);
        EXPECT_EQ(dc.textRuns[0].text, u"\u05D0\u05D1");
    }
}

TEST_F(HeadingBannerTest, ATextBannerIsOneLineInDisplayOrderCutFromItsReadingStart)
{
    struct Case {
        std::u16string text; // reading order
        std::u16string shown; // display order
        int boxLeft;          // of the outer ring, from the page's left
        int boxRight;
    };
    // (240 - 98) / 2 = 71, so the box runs 71..169. The text is reversed for display.
    const Case cases[] = {
        // 60 pixels of text: 60 + 2 * 15 + 8 = 98 wide, centred on the 240 of the page.
        {u"אבג דה", u"הד גבא", 71, 169},
        // 300 pixels: the first 24 characters of the reading, the box as wide as the page.
        {std::u16string(20, u'א') + std::u16string(10, u'ב'), std::u16string(4, u'ב') + std::u16string(20, u'א'), 0,
         PAGE_WIDTH},
    };
    for (const Case& c : cases) {
        dc.Clear();
        DrawTextBanner(view, c.text);
        ASSERT_EQ(dc.rectangles.size(), 5u);
        EXPECT_EQ(dc.rectangles[0].rect.left, PAGE_LEFT + c.boxLeft);
        EXPECT_EQ(dc.rectangles[0].rect.right, PAGE_LEFT + c.boxRight);
        EXPECT_EQ(dc.rectangles[0].rect.top, PAGE_TOP + PAGE_HEIGHT - TEXT_HEIGHT - 12);
        ASSERT_EQ(dc.fills.size(), 1u);
        EXPECT_EQ(dc.fills[0].brush.color, BANNER_GROUND);
        ASSERT_EQ(dc.textRuns.size(), 1u);
        const auto& run = dc.textRuns[0];
        EXPECT_EQ(run.text, c.shown);
        EXPECT_EQ(run.textColor, BANNER_TEXT);
        EXPECT_EQ(run.bkColor, BANNER_GROUND);
        EXPECT_EQ(run.font.height, TEXT_HEIGHT) << "the small style";
        const int inner = dc.fills[0].rect.right - dc.fills[0].rect.left;
        const int width = static_cast<int>(c.shown.size()) * TenPixelContext::PIXELS_A_CHARACTER;
        EXPECT_EQ(run.rect.left, dc.fills[0].rect.left + (inner - width) / 2);
    }
    dc.Clear();
    // Empty text and a null view both draw nothing.
    DrawTextBanner(view, u"");
    DrawTextBanner(nullptr, u"א");
    EXPECT_TRUE(dc.rectangles.empty());
    EXPECT_TRUE(dc.textRuns.empty());
}

TEST_F(HeadingBannerTest, NothingWithoutEitherRecordOrView)
{
    ArticleBuilder article;
    // A verse alone has no heading flags, so no banner is drawn.
    article.Add(VERSE_FLAGS, "ab");
    Give(article);
    DrawHeadingBanner(view);
    DrawHeadingBanner(nullptr);
    EXPECT_TRUE(dc.rectangles.empty());
    EXPECT_TRUE(dc.fills.empty());
    EXPECT_TRUE(dc.textRuns.empty());
}

} // namespace
