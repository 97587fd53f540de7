/*
 * Checks how PaintIndexList draws the laid-out index and how HitTestIndexList and ScrollIndexList
 * respond. Each test lays out a book through the fixture, paints or taps it, and reads back what
 * the recording device context captured: fills, text runs and picture blits. The checks cover
 * positions, colours by style and by night mode, the picture chosen for each record, and the
 * restoring of device context colours after painting. The tap cases show which regions choose an
 * article, which toggle a group and which miss.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "index/index_list.h"
#include "tests/index/index_list_fixture.h"
#include "tests/support/contrast.h"
#include "view/article_view.h"
#include "view/style_fonts.h"

namespace {

TEST_F(IndexListTest, PaintDrawsEachVisibleLineWithItsRecordsPicture)
{
    ASSERT_EQ(LayOut(OpenBook(), 100), LAYOUT_DONE);
    ASSERT_EQ(PaintIndexList(list, true), 0);
    // Painting with true fills the background once, over the whole 100 by 200 list.
    ASSERT_EQ(dc.fills.size(), 1u);
    EXPECT_EQ(dc.fills[0].rect.right, 100);
    EXPECT_EQ(dc.fills[0].rect.bottom, 200);
    struct Expected {
        std::string text;
        int x;
        const PlatformBitmap* picture;
    };
    // Lines sit 13 pixels further left for each level, and 2-character texts are 10 wide: ga at
    // level 0 starts at 100 - 10 = 90, gb at level 1 at 77, and a1 at level 2 at 64.
    const std::vector<Expected> expected = {
        {"ga", 90, &openPicture}, {"gb", 77, &openPicture},    {"a1", 64, &articlePicture},
        {"a2", 64, &articlePicture}, {"a3", 77, &articlePicture}, {"gc", 90, &openPicture},
        {"a4", 77, &articlePicture},
    };
    ASSERT_EQ(dc.textRuns.size(), expected.size());
    ASSERT_EQ(dc.blits.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        int y = static_cast<int>(i) * LINE_HEIGHT;
        EXPECT_EQ(Narrow(dc.textRuns[i].text), expected[i].text);
        EXPECT_EQ(dc.textRuns[i].rect.left, expected[i].x);
        EXPECT_EQ(dc.textRuns[i].rect.top, y);
        // The picture sits right of the text: for ga, 90 + 10 + INDEX_PICTURE_GAP.
        EXPECT_EQ(dc.blits[i].x, expected[i].x + 2 * GLYPH_WIDTH + INDEX_PICTURE_GAP) << expected[i].text;
        EXPECT_EQ(dc.blits[i].y, y);
        EXPECT_EQ(dc.blits[i].width, INDEX_PICTURE_SIZE);
        EXPECT_EQ(dc.blits[i].rop, SRCCOPY);
        EXPECT_EQ(dc.blits[i].sourceBitmap, expected[i].picture) << expected[i].text;
    }
    // All seven lines fitted in 200 pixels.
    EXPECT_EQ(list->linesDrawn, 7);
}

TEST_F(IndexListTest, PaintStopsAtTheFirstLineThatDoesNotFit)
{
    // At 25 pixels high and topLine 3, a2 is drawn at y 0 and a3 at y 10. gc would end at 30, past
    // 25, so painting stops after two lines.
    ASSERT_EQ(LayOut(OpenBook(), 100, 25), LAYOUT_DONE);
    list->topLine = 3;
    PaintIndexList(list, false);
    // Painting with false draws no background fill.
    EXPECT_TRUE(dc.fills.empty());
    ASSERT_EQ(dc.textRuns.size(), 2u);
    EXPECT_EQ(Narrow(dc.textRuns[0].text), "a2");
    EXPECT_EQ(dc.textRuns[0].rect.top, 0);
    EXPECT_EQ(list->linesDrawn, 2);
}

TEST_F(IndexListTest, BlueStyleLinesAreBlueAndTallLinesCentreTheirPicture)
{
    ASSERT_EQ(LayOut({{0x8001, 0x8C, 0, "top"}, {0x4001, 0x81, 1, "ab"}}, 100), LAYOUT_DONE);
    PaintIndexList(list, true);
    ASSERT_EQ(dc.textRuns.size(), 2u);
    EXPECT_EQ(dc.textRuns[0].textColor, TEXT_BLUE);
    EXPECT_EQ(dc.textRuns[0].font.weight, FW_BOLD);
    EXPECT_EQ(dc.textRuns[1].textColor, TEXT_BLACK);
    // The second line starts below the first line's 12 pixels.
    EXPECT_EQ(dc.textRuns[1].rect.top, 12);
    // The picture is centred in the taller line.
    EXPECT_EQ(dc.blits[0].y, (12 - INDEX_PICTURE_SIZE) / 2);
    EXPECT_EQ(dc.blits[0].sourceBitmap, &closedPicture);
    // Painting restores the device context's text colour afterwards.
    EXPECT_EQ(dc.GetTextColor(), TEXT_BLACK) << "the text colour comes back";
}

TEST_F(IndexListTest, AtNightTheListIsLightOnTheDarkGround)
{
    ASSERT_EQ(LayOut({{0x8001, 0x8C, 0, "top"}, {0x4001, 0x81, 1, "ab"}}, 100), LAYOUT_DONE);
    // Night colours are switched off again straight after painting, before any assertion can stop
    // the test, so later tests paint in day colours.
    SetNightColours(true);
    PaintIndexList(list, true);
    SetNightColours(false);
    ASSERT_EQ(dc.fills.size(), 1u);
    EXPECT_EQ(dc.fills[0].brush.color, NIGHT_COLOURS.ground);
    ASSERT_EQ(dc.textRuns.size(), 2u);
    EXPECT_EQ(dc.textRuns[0].textColor, NIGHT_COLOURS.blueText);
    EXPECT_EQ(dc.textRuns[1].textColor, NIGHT_COLOURS.text);
    for (const auto& run : dc.textRuns) {
        EXPECT_EQ(run.bkColor, NIGHT_COLOURS.ground);
        // Every run must reach the readable contrast ratio against the night ground.
        EXPECT_GE(ContrastRatio(run.textColor, run.bkColor), READABLE_CONTRAST);
    }
    // After painting, the device context holds the day ground again.
    EXPECT_EQ(dc.GetBkColor(), DAY_COLOURS.ground) << "the background colour comes back";
}

TEST_F(IndexListTest, MissingPicturesDrawNothing)
{
    // Set before LayOut, so the list sees no article picture.
    appState.indexIcons[PICTURE_ARTICLE] = nullptr;
    ASSERT_EQ(LayOut(OpenBook(), 100), LAYOUT_DONE);
    PaintIndexList(list, true);
    EXPECT_EQ(dc.textRuns.size(), 7u);
    // Every line still gets its text, but blits happen only where a picture exists: the three
    // groups.
    EXPECT_EQ(dc.blits.size(), 3u) << "only the three groups";
}

// A tap point and the value HitTestIndexList must return for it.
struct HitCase {
    const char* name;
    int x;
    int y;
    int32_t result;
};

class IndexHitTest : public IndexListTest, public ::testing::WithParamInterface<HitCase> {};

// The open book: ga at x 90, gb 77, a1 and a2 64, a3 77, gc 90, a4 77; ten pixels a line from 0.
TEST_P(IndexHitTest, TapRegions)
{
    ASSERT_EQ(LayOut(OpenBook(), 100), LAYOUT_DONE);
    EXPECT_EQ(HitTestIndexList(list, GetParam().x, GetParam().y), GetParam().result);
    // A tap that chooses an article or misses must not toggle any group.
    EXPECT_EQ(list->visibleCount, 7) << "no group changed";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IndexHitTest,
    ::testing::Values(HitCase{"article_text", 66, 25, 1}, HitCase{"article_picture", 83, 25, 1},
                      HitCase{"line_bottom_edge_belongs_to_it", 66, 30, 1},
                      HitCase{"right_of_article_picture", 88, 25, 0}, HitCase{"left_of_article_text", 60, 25, 0},
                      HitCase{"left_of_group_text", 85, 55, 0}, HitCase{"below_the_last_line", 50, 150, HIT_MISS},
                      HitCase{"right_of_the_list", 101, 5, 0}, HitCase{"below_the_list", 50, 201, 0}),
    [](const ::testing::TestParamInfo<HitCase>& info) { return info.param.name; });

TEST_F(IndexListTest, TapsOnAGroupsTextPictureOrRightOfItToggleIt)
{
    // gz at level 3: text 51..61, picture up to 74, room to its right up to 100.
    for (int x : {52, 70, 90}) {
        ASSERT_EQ(LayOut({{0x8005, 0x81, 3, "gz"}, {0x4009, 0x01, 4, "a9"}}, 100), LAYOUT_DONE);
        // The tap returns -5 for gz (0x8005), and the group opens, which shows a9.
        EXPECT_EQ(HitTestIndexList(list, x, 5), -5) << x;
        EXPECT_EQ(VisibleRecords(), (std::vector<std::string>{"8005o", "4009"})) << x;
        ReleaseIndexList(list);
        // Cleared after release, so TearDown does not release the same list a second time.
        list = nullptr;
    }
}

TEST_F(IndexListTest, ScrollStopsAtEitherEndAndRepaintsOnlyWhenItMoves)
{
    ASSERT_EQ(LayOut(OpenBook(), 100, 30), LAYOUT_DONE);
    // Three 10-pixel lines fit in 30, so the seven lines stop at topLine 7 - 3 = 4.
    ASSERT_EQ(list->lastTopLine, 4);
    dc.Clear();
    ScrollIndexList(list, -3);
    EXPECT_EQ(list->topLine, 0);
    // Scrolling up from the top clamps to 0; nothing changes, so nothing is repainted.
    EXPECT_TRUE(dc.textRuns.empty()) << "nothing moved, nothing drawn";
    ScrollIndexList(list, 100);
    EXPECT_EQ(list->topLine, 4);
    ASSERT_EQ(dc.textRuns.size(), 3u);
    EXPECT_EQ(Narrow(dc.textRuns[0].text), "a3");
    ScrollIndexList(list, -100);
    EXPECT_EQ(list->topLine, 0);
}

} // namespace
