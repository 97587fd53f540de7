/*
 * Checks how LayoutIndexList turns index records into lines. It checks word breaking and right
 * alignment by level, skipped empty records, the height and width taken from each record's style,
 * growth of the line table, the result codes, and lastTopLine. Each test lays records out through
 * the fixture's LayOut and inspects list->lines, ending at the end line whose flags are 0. Widths
 * come from the fixture's 5-pixel glyphs and 10-pixel lines.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "index/index_list.h"
#include "tests/index/index_list_fixture.h"
#include "view/article_view.h"

namespace {

// One record laid out alone at a width: its lines (stored order, first line first) and the x of
// the first line.
struct BreakCase {
    // Names the case in the test output.
    const char* name;
    std::string text;
    uint8_t level;
    int width;
    std::vector<std::string> lines;
    // Expected x of the first line: the list width minus the level's indent and the line's width,
    // or 0 when the line fills the width.
    int firstX;
};

// Parameterised over BreakCase, with the fixture's LayOut and read-back helpers.
class IndexLayoutTest : public IndexListTest, public ::testing::WithParamInterface<BreakCase> {};

TEST_P(IndexLayoutTest, BreaksTheReversedTextIntoRightAlignedLines)
{
    const BreakCase& c = GetParam();
    // A single article record at the case's level, so every line comes from this one text.
    ASSERT_EQ(LayOut({{0x4001, 0x81, c.level, c.text}}, c.width), LAYOUT_DONE);
    EXPECT_EQ(LineTexts(), c.lines);
    EXPECT_EQ(list->lines[0].x, c.firstX);
    // The line after the last counted line must be the end line, because the read-back helpers
    // stop on flags 0.
    EXPECT_EQ(list->lines[list->lineCount].flags, 0) << "the end line follows the last line";
    for (int i = 0; i < list->lineCount; ++i) {
        EXPECT_EQ(list->lines[i].height, LINE_HEIGHT);
        // Each plain character is 5 pixels wide, so a 3-character line is 15 wide.
        EXPECT_EQ(list->lines[i].width, static_cast<int>(list->lines[i].length) * GLYPH_WIDTH);
    }
}

// Worked x values: "abc def" is 35 wide, so it starts at 100 - 35 = 65. At level 2, 26 pixels of
// indent give 100 - 26 - 15 = 59. At level 8 the indent would not leave room, so it is dropped and
// x is 85. At width 3 no glyph fits, yet each byte still goes on its own line, so layout ends.
INSTANTIATE_TEST_SUITE_P(
    Cases, IndexLayoutTest,
    ::testing::Values(
        // The copy is reversed, so the first line holds the end of the stored text.
        BreakCase{"fits", "abc def", 0, 100, {"abc def"}, 100 - 35},
        BreakCase{"breaks_at_a_space", "abc def", 0, 20, {"def", "abc"}, 20 - 15},
        BreakCase{"indented_by_level", "abc", 2, 100, {"abc"}, 100 - 26 - 15},
        BreakCase{"word_wider_than_line_is_cut", "abcdefgh", 0, 20, {"efgh", "abcd"}, 0},
        BreakCase{"hyphens_do_not_break", "ab-cd", 0, 20, {"b-cd", "a"}, 0},
        BreakCase{"spaces_between_lines_dropped", "ab   cd", 0, 10, {"cd", "ab"}, 0},
        BreakCase{"indent_not_less_than_width_is_dropped", "abc", 8, 100, {"abc"}, 100 - 15},
        BreakCase{"not_one_byte_fits_still_ends", "abc", 0, 3, {"c", "b", "a"}, 0}),
    [](const ::testing::TestParamInfo<BreakCase>& info) { return info.param.name; });

TEST_F(IndexListTest, RecordWithEmptyTextGivesNoLineAndLeavesItsNeighbours)
{
    // The middle record has empty text.
    ASSERT_EQ(LayOut({{0x8001, 0x81, 0, "ga"}, {0x4001, 0x81, 1, ""}, {0x4002, 0x81, 1, "a2"}}, 100), LAYOUT_DONE);
    // The empty record makes no line and splits nothing: its neighbours take consecutive lines.
    EXPECT_EQ(LineTexts(), (std::vector<std::string>{"ga", "a2"}));
    EXPECT_EQ(list->lines[1].id, 0x4002);
    EXPECT_EQ(list->visibleCount, 2);
}

TEST_F(IndexListTest, LinesKeepTheirRecordsIdFlagsAndStyleHeight)
{
    // Style 0x0C is large: 12 pixels high, 6 wide a character.
    ASSERT_EQ(LayOut({{0x8001, 0x8C, 0, "top"}, {0x4007, 0x01, 1, "x y"}}, 100), LAYOUT_DONE);
    ASSERT_EQ(list->lineCount, 2);
    // The line is 12 pixels high, and "top" is 3 characters of 6 pixels, which gives 18.
    EXPECT_EQ(list->lines[0].height, 12);
    EXPECT_EQ(list->lines[0].width, 18);
    EXPECT_EQ(list->lines[1].height, LINE_HEIGHT);
    EXPECT_EQ(list->lines[1].id, 0x4007);
    // The line carries its record's flags byte unchanged.
    EXPECT_EQ(list->lines[1].flags, 0x01);
    EXPECT_EQ(list->visibleCount, 1) << "only lines with the visible bit count";
}

TEST_F(IndexListTest, LineTableGrowsPastItsInitialCapacity)
{
    std::vector<IndexRecordSpec> records;
    // 300 one-line records give 300 lines.
    for (uint16_t i = 1; i <= 300; ++i) {
        records.push_back({static_cast<uint16_t>(0x4000 | i), 0x81, 1, "ab"});
    }
    ASSERT_EQ(LayOut(records, 100), LAYOUT_DONE);
    EXPECT_EQ(list->lineCount, 300);
    // The table must have grown past its initial capacity.
    EXPECT_GE(list->lineCapacity, 300);
    EXPECT_EQ(list->lines[299].id, 0x4000 | 300);
    // The end line still follows the last line after growth.
    EXPECT_EQ(list->lines[300].flags, 0);
}

TEST_F(IndexListTest, LayoutResults)
{
    FontSettings settings{};
    Rect rect{0, 0, 100, 100};
    // A list is created even with a zeroed FontSettings, so the layout result codes can be checked
    // on it.
    list = CreateIndexList(&dc, &rect, &settings, 0);
    ASSERT_NE(list, nullptr);
    // A null list is reported before the buffer is looked at.
    EXPECT_EQ(LayoutIndexList(nullptr, nullptr, false), INDEX_LIST_MISSING);
    EXPECT_EQ(LayoutIndexList(list, nullptr, false), LAYOUT_NO_TEXT);
    // An index holding only the end record, and one whose first record has empty text, are both
    // rejected as a bad first record.
    for (const auto& records : {std::vector<IndexRecordSpec>{}, std::vector<IndexRecordSpec>{{0x4001, 0x81, 0, ""}}}) {
        uint8_t* buffer = BuildIndex(records);
        EXPECT_EQ(LayoutIndexList(list, buffer, false), LAYOUT_BAD_FIRST_RECORD);
        // The test frees each rejected buffer itself.
        std::free(buffer);
    }
    // Creation needs a device context and returns nullptr without one.
    EXPECT_EQ(CreateIndexList(nullptr, &rect, &settings, 10), nullptr);
}

TEST_F(IndexListTest, LastTopLineCountsTheVisibleLinesThatFillTheListFromTheBottom)
{
    // Seven visible lines of 10 pixels.
    ASSERT_EQ(LayOut(OpenBook(), 100, 25), LAYOUT_DONE);
    EXPECT_EQ(list->lastTopLine, 5);
    ASSERT_EQ(ResizeIndexList(list, 100, 200), LAYOUT_DONE);
    // At 200 pixels all seven lines fit, so the list cannot scroll.
    EXPECT_EQ(list->lastTopLine, 0) << "a list whose lines all fit";
    // Hidden lines take no room.
    ReleaseIndexList(list);
    // Only the two top groups are visible here, and they fit, so lastTopLine is 0.
    ASSERT_EQ(LayOut(CollapsedBook(), 100, 25), LAYOUT_DONE);
    EXPECT_EQ(list->lastTopLine, 0);
}

} // namespace
