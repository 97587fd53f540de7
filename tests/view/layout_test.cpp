/*
 * Tests the article view's layout through the ViewTest fixture. LayOut builds an article from
 * paragraph specs and lays it out on a page of the given width and height. The tests then read
 * back the line table, the row count and the last top line. In the fixture's context a plain
 * character is 5 pixels wide and a row 10 pixels high. Besides breaking, alignment, labels and
 * rules, the tests cover scrolling, line table growth, replacing an article, resizing and null or
 * bad input.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "store/records.h"
#include "tests/view/view_fixture.h"
#include "view/article_view.h"

namespace {

constexpr uint8_t PLAIN = PARA_PLAIN;
// A plain paragraph that asks for one empty row after it.
constexpr uint8_t PLAIN_BLANK = PARA_PLAIN | PARA_BLANK_ROW_AFTER;
// A rule paragraph carries no text; its second spec byte gives the rule's length, as the Rules
// cases show.
constexpr uint8_t RULE = PARA_RULE_MASK;

// Page 50 pixels wide: ten plain characters a line.
constexpr int TEN_CHARACTERS = 50;

struct BreakCase {
    const char* name;
    const char* text;
    std::vector<std::string> runs;
};

class LineBreaks : public ViewTest, public ::testing::WithParamInterface<BreakCase> {};

TEST_P(LineBreaks, RunsOfEachLine)
{
    LayOut({{PLAIN, 0, GetParam().text}}, TEN_CHARACTERS);
    EXPECT_EQ(RunTexts(), GetParam().runs);
}

// Ten characters fit a line. A break drops one space and keeps any others at the end of the line
// before it, and a hyphen stays on its line. A hyphen at position zero is no break point, so the
// word is cut at ten. Leading spaces, or a paragraph of spaces only, lay out nothing.
INSTANTIATE_TEST_SUITE_P(
    Layout, LineBreaks,
    ::testing::Values(BreakCase{"EndsBeforeSpace", "abcdefghij klm", {"abcdefghij", "klm"}},
                      BreakCase{"BacksUpToSpace", "abcd efghijkl", {"abcd", "efghijkl"}},
                      BreakCase{"HyphenStaysOnLine", "abc-defghijkl", {"abc-", "defghijkl"}},
                      BreakCase{"HyphenAtPositionOne", "a-bcdefghijk", {"a-", "bcdefghijk"}},
                      BreakCase{"NothingBeforePositionOne", "-abcdefghijk", {"-abcdefghi", "jk"}},
                      BreakCase{"OverlongWordIsCut", "abcdefghijklmnopqrstuvw", {"abcdefghij", "klmnopqrst", "uvw"}},
                      BreakCase{"LeadingSpacesSkippedTrailingKept", "  abc  ", {"abc  "}},
                      BreakCase{"TrailingSpacesBeforeBreakKept", "ab   cdefghijklm", {"ab  ", "cdefghijkl", "m"}},
                      BreakCase{"SpacesOnlyMakeNoLine", "     ", {}}),
    [](const ::testing::TestParamInfo<BreakCase>& info) { return std::string(info.param.name); });

TEST_F(ViewTest, BlankRowsFollowParagraphsButNotTheLastLine)
{
    LayOut({{PLAIN_BLANK, 0, "abc"}, {PLAIN_BLANK, 0, "defghijklmno pq"}, {PLAIN_BLANK, 0, "xyz"}}, TEN_CHARACTERS);
    // The blank row is flagged on the last line of each paragraph but never on the article's last
    // line, so four lines and two blank rows make six rows.
    ASSERT_EQ(view->lineCount, 4);
    EXPECT_EQ(RunTexts(), (std::vector<std::string>{"abc", "defghijklm", "no pq", "xyz"}));
    EXPECT_EQ(view->lines[0].flags, PLAIN_BLANK);
    EXPECT_EQ(view->lines[1].flags, PLAIN);
    EXPECT_EQ(view->lines[2].flags, PLAIN_BLANK);
    EXPECT_EQ(view->lines[3].flags, PLAIN);
    // The entry after the last line reads as zero flags.
    EXPECT_EQ(view->lines[4].flags, 0);
    EXPECT_EQ(view->rowCount, 6);
}

TEST_F(ViewTest, LineRecordOfOneLineParagraph)
{
    std::vector<ParagraphSpec> paragraphs{{PLAIN, 0, "abc"}};
    LayOut(paragraphs, 100);
    ASSERT_EQ(view->lineCount, 1);
    const LineRecord& line = view->lines[0];
    EXPECT_EQ(line.textOffset, TextOffsetOf(paragraphs, 0));
    EXPECT_EQ(line.length, 3);
    EXPECT_EQ(line.width, 15);
    EXPECT_EQ(line.height, 10);
    EXPECT_EQ(line.x, PAGE_LEFT);
    EXPECT_EQ(line.labelWidth, 0);
    EXPECT_EQ(view->rowCount, 1);
}

struct AlignCase {
    const char* name;
    uint8_t align;
    uint8_t indent;
    int x;
};

class Alignment : public ViewTest, public ::testing::WithParamInterface<AlignCase> {};

// "abcd" is 20 pixels wide on a 100-pixel page that starts at PAGE_LEFT (10).
TEST_P(Alignment, LeftEdgeOfRun)
{
    LayOut({{static_cast<uint8_t>(PLAIN | GetParam().align), GetParam().indent, "abcd"}}, 100);
    ASSERT_EQ(view->lineCount, 1);
    EXPECT_EQ(view->lines[0].x, GetParam().x);
}

// Indent comes off the aligned side. Right alignment gives 10 + 100 - 20 = 90, or 84 with indent
// 6. Centre gives 10 + (100 - 20) / 2 = 50; with indent 6 it centres in the 94 pixels right of the
// indent, 16 + 37 = 53. Spec byte 0x60 lays out as left.
INSTANTIATE_TEST_SUITE_P(Layout, Alignment,
                         ::testing::Values(AlignCase{"Left", 0x00, 0, 10}, AlignCase{"LeftIndented", 0x00, 6, 16},
                                           AlignCase{"BothBitsAreLeft", 0x60, 6, 16},
                                           AlignCase{"Right", PARA_ALIGN_RIGHT, 0, 90},
                                           AlignCase{"RightIndented", PARA_ALIGN_RIGHT, 6, 84},
                                           AlignCase{"Centre", PARA_ALIGN_CENTRE, 0, 50},
                                           AlignCase{"CentreIndented", PARA_ALIGN_CENTRE, 6, 53}),
                         [](const ::testing::TestParamInfo<AlignCase>& info) { return std::string(info.param.name); });

TEST_F(ViewTest, IndentAsWideAsThePageIsDropped)
{
    // Indent 60 leaves no room on a 50-pixel page, so it is ignored and the run starts at the page
    // edge.
    LayOut({{PLAIN, 60, "abcd"}}, 50);
    EXPECT_EQ(view->lines[0].x, PAGE_LEFT);
}

TEST_F(ViewTest, RightToLeftBreaksInReadingOrderAndPointsAtStoredRuns)
{
    // Reading order "abcdefgh ijklmnop", stored reversed.
    std::vector<ParagraphSpec> paragraphs{{PLAIN | PARA_RIGHT_TO_LEFT | PARA_ALIGN_RIGHT, 0, "ponmlkji hgfedcba"}};
    LayOut(paragraphs, TEN_CHARACTERS);
    EXPECT_EQ(RunTexts(), (std::vector<std::string>{"hgfedcba", "ponmlkji"}));
    // The first line in reading order is the stored text's end: "hgfedcba" starts nine bytes in,
    // past "ponmlkji" and the space. Right alignment puts its 40 pixels at 10 + 50 - 40.
    EXPECT_EQ(view->lines[0].textOffset, TextOffsetOf(paragraphs, 0) + 9);
    EXPECT_EQ(view->lines[1].textOffset, TextOffsetOf(paragraphs, 0));
    EXPECT_EQ(view->lines[0].x, PAGE_LEFT + 50 - 40);
}

TEST_F(ViewTest, LeftToRightLabelHangsInItsColumn)
{
    // Label code 1: a column of one maximum character width (10 pixels with this context).
    std::vector<ParagraphSpec> paragraphs{{PLAIN, 0x40, "1. abcdefghijklmnop"}, {PLAIN, 0x42, " more"}};
    // Spec byte 0x40 is label code 1 with indent 0, and 0x42 is code 1 with indent 2. The 60-pixel
    // page leaves 50 pixels, ten characters, after the label column.
    LayOut(paragraphs, 60);
    ASSERT_EQ(view->lineCount, 3);
    const LineRecord& first = view->lines[0];
    EXPECT_EQ(first.textOffset, TextOffsetOf(paragraphs, 0));
    // The line's offset is where the label starts; its ten-character run starts three bytes later,
    // past "1. ".
    EXPECT_EQ(first.length, 10);
    EXPECT_EQ(first.labelWidth, 10);
    EXPECT_EQ(first.x, PAGE_LEFT + 10);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(view->text) + first.textOffset + 3, first.length),
              "abcdefghij");
    // The second line has no label of its own but stays in the label column.
    EXPECT_EQ(view->lines[1].labelWidth, 0);
    EXPECT_EQ(view->lines[1].x, PAGE_LEFT + 10);
    EXPECT_EQ(RunText(view->lines[1]), "klmnop");
    // The continuation keeps the label column and moves by the change of its indent bits.
    EXPECT_EQ(view->lines[2].labelWidth, 0);
    EXPECT_EQ(view->lines[2].x, PAGE_LEFT + 10 + 2);
}

TEST_F(ViewTest, LabelColumnWidthByCode)
{
    // Label codes 1, 2 and 3 in the top two bits give columns of 10, 15 and 20 pixels.
    LayOut({{PLAIN, 0x40, "a b"}, {PLAIN, 0x80, "a b"}, {PLAIN, 0xC0, "a b"}}, 100);
    ASSERT_EQ(view->lineCount, 3);
    EXPECT_EQ(view->lines[0].labelWidth, 10);
    EXPECT_EQ(view->lines[1].labelWidth, 15);
    EXPECT_EQ(view->lines[2].labelWidth, 20);
}

TEST_F(ViewTest, RightToLeftLabelStandsRightOfTheRun)
{
    // Reading order "1. abcdefghijklmnop": the label "1." comes first in reading order.
    std::vector<ParagraphSpec> paragraphs{
        {PLAIN | PARA_RIGHT_TO_LEFT | PARA_ALIGN_RIGHT, 0x40, "ponmlkjihgfedcba .1"}};
    LayOut(paragraphs, 60);
    ASSERT_EQ(view->lineCount, 2);
    EXPECT_EQ(RunText(view->lines[0]), "jihgfedcba");
    EXPECT_EQ(view->lines[0].labelWidth, 10);
    // The label column takes the right 10 pixels and the 50-pixel run is right-aligned against it;
    // the 30-pixel continuation lines up the same way.
    EXPECT_EQ(view->lines[0].x, PAGE_LEFT + 60 - 10 - 50);
    EXPECT_EQ(RunText(view->lines[1]), "ponmlk");
    EXPECT_EQ(view->lines[1].x, PAGE_LEFT + 60 - 10 - 30);
}

TEST_F(ViewTest, NoRoomForOneCharacterStillEnds)
{
    // Three pixels cannot hold a five-pixel character: each line takes one anyway.
    LayOut({{PLAIN, 0, "abc"}}, 3);
    EXPECT_EQ(RunTexts(), (std::vector<std::string>{"a", "b", "c"}));
    // The line is as wide as its one character, wider than the page.
    EXPECT_EQ(view->lines[0].width, 5);
}

TEST_F(ViewTest, LabelLeavingNoRoomStillEnds)
{
    // A label column of 20 pixels on a 15-pixel page leaves no width for the run.
    LayOut({{PLAIN, 0xC0, "1 ab"}}, 15);
    ASSERT_EQ(view->lineCount, 2);
    EXPECT_EQ(view->lines[0].labelWidth, 20);
    // Even with no width left, the first line takes one character, 'a'; the unlabelled second line
    // takes the remaining 'b'.
    EXPECT_EQ(view->lines[0].length, 1);
    EXPECT_EQ(RunText(view->lines[1]), "b");
}

struct RuleCase {
    const char* name;
    uint8_t align;
    uint8_t code;
    int width;
    int x;
};

class Rules : public ViewTest, public ::testing::WithParamInterface<RuleCase> {};

TEST_P(Rules, LengthAndPlace)
{
    std::vector<ParagraphSpec> paragraphs{{PLAIN, 0, "a"},
                                          {static_cast<uint8_t>(RULE | GetParam().align), GetParam().code, ""}};
    LayOut(paragraphs, 200);
    ASSERT_EQ(view->lineCount, 2);
    const LineRecord& rule = view->lines[1];
    EXPECT_EQ(rule.width, GetParam().width);
    EXPECT_EQ(rule.x, GetParam().x);
    // A rule has no text, takes one row of 10 pixels and points at its own paragraph.
    EXPECT_EQ(rule.length, 0);
    EXPECT_EQ(rule.height, 10);
    EXPECT_EQ(rule.textOffset, TextOffsetOf(paragraphs, 1));
}

// Codes up to 160 are lengths in pixels; 180 gives 80 pixels and 255 the whole 200-pixel page.
// Right alignment puts an 80-pixel rule at 10 + 200 - 80 = 130, centre at 10 + (200 - 80) / 2 =
// 70.
INSTANTIATE_TEST_SUITE_P(Layout, Rules,
                         ::testing::Values(RuleCase{"Pixels", 0, 50, 50, 10}, RuleCase{"LongestInPixels", 0, 160, 160, 10},
                                           RuleCase{"Percent", 0, 180, 80, 10},
                                           RuleCase{"PercentClampedToPage", 0, 255, 200, 10},
                                           RuleCase{"Right", PARA_ALIGN_RIGHT, 180, 80, 130},
                                           RuleCase{"Centre", PARA_ALIGN_CENTRE, 180, 80, 70}),
                         [](const ::testing::TestParamInfo<RuleCase>& info) { return std::string(info.param.name); });

TEST_F(ViewTest, RuleOfLengthZeroMakesNoLine)
{
    LayOut({{PLAIN, 0, "a"}, {RULE | PARA_BLANK_ROW_AFTER, 0, ""}, {PLAIN, 0, "b"}}, 200);
    EXPECT_EQ(RunTexts(), (std::vector<std::string>{"a", "b"}));
    // The zero-length rule's blank-row flag adds no row either, so two lines make two rows.
    EXPECT_EQ(view->rowCount, 2);
}

TEST_F(ViewTest, LineTableGrowsInSteps)
{
    std::vector<ParagraphSpec> paragraphs(300, ParagraphSpec{PLAIN, 0, "ab"});
    LayOut(paragraphs, 100);
    EXPECT_EQ(view->lineCount, 300);
    // With one line per paragraph, 300 lines took two steps beyond the initial capacity, and the
    // entry at index 300 still reads as zero.
    EXPECT_EQ(view->lineCapacity, INITIAL_LINE_CAPACITY + 2 * LINE_TABLE_STEP);
    EXPECT_EQ(view->lines[299].textOffset, TextOffsetOf(paragraphs, 299));
    EXPECT_EQ(view->lines[300].flags, 0);
}

TEST_F(ViewTest, ViewWithoutTableGetsOneStep)
{
    Rect page{0, 0, 100, 100};
    FontSettings settings{};
    // Capacity 0 creates a view with no line table; the first layout then allocates one step.
    view = CreateArticleView(&dc, &page, &settings, 0);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->lines, nullptr);
    EXPECT_EQ(LayoutArticle(view, BuildArticle({{PLAIN, 0, "ab"}}), false), LAYOUT_DONE);
    EXPECT_EQ(view->lineCapacity, LINE_TABLE_STEP);
}

struct LastTopCase {
    const char* name;
    int paragraphs;
    uint8_t flags;
    int pageHeight;
    int lastTopLine;
};

class LastTopLine : public ViewTest, public ::testing::WithParamInterface<LastTopCase> {};

TEST_P(LastTopLine, FinalPageFull)
{
    std::vector<ParagraphSpec> paragraphs(GetParam().paragraphs, ParagraphSpec{GetParam().flags, 0, "ab"});
    LayOut(paragraphs, 100, GetParam().pageHeight);
    // The values count rows, blank rows included, and only whole rows fit. 30 rows with 10 fitting
    // give 20, even at 105 pixels. 9 rows with 3 fitting give 6; with 2 fitting they give 7, which
    // is a blank row.
    EXPECT_EQ(view->lastTopLine, GetParam().lastTopLine);
}

// Rows are 10 pixels high. Five paragraphs with blank rows make nine rows.
INSTANTIATE_TEST_SUITE_P(Layout, LastTopLine,
                         ::testing::Values(LastTopCase{"AllFit", 5, PLAIN, 100, 0},
                                           LastTopCase{"ThirtyRowsTenFit", 30, PLAIN, 100, 20},
                                           LastTopCase{"PartRowLeftOver", 30, PLAIN, 105, 20},
                                           LastTopCase{"BlankRowsCount", 5, PLAIN_BLANK, 35, 6},
                                           LastTopCase{"BlankRowThatDoesNotFit", 5, PLAIN_BLANK, 25, 7}),
                         [](const ::testing::TestParamInfo<LastTopCase>& info) { return std::string(info.param.name); });

TEST_F(ViewTest, ComputeLastTopLineWithNothingLaidOut)
{
    MakeView(100, 100);
    view->lastTopLine = 7;
    // With no lines laid out, the result is -1 and the stored value is left alone.
    EXPECT_EQ(ComputeLastTopLine(view), -1);
    EXPECT_EQ(view->lastTopLine, 7);
}

TEST_F(ViewTest, ScrollToOffsetAtRunEndPicksThatLine)
{
    std::vector<ParagraphSpec> paragraphs{{PLAIN_BLANK, 0, "abcdefghij klm"}, {PLAIN, 0, "nop"}, {PLAIN, 0, "q"}};
    LayOut(paragraphs, TEN_CHARACTERS, 10);
    // Lines "abcdefghij" (row 0), "klm" (row 1, blank row 2), "nop" (row 3), "q" (row 4).
    ASSERT_EQ(view->lastTopLine, 4);
    uint16_t first = TextOffsetOf(paragraphs, 0);
    // Offset 10 is the space where the first line breaks, and it still scrolls to that line;
    // offset 11, the start of "klm", scrolls to row 1.
    EXPECT_EQ(ScrollToOffset(view, first + 10), 1);
    EXPECT_EQ(view->topLine, 0);
    EXPECT_EQ(ScrollToOffset(view, first + 11), 1);
    EXPECT_EQ(view->topLine, 1);
    EXPECT_EQ(ScrollToOffset(view, TextOffsetOf(paragraphs, 1) + 1), 1);
    EXPECT_EQ(view->topLine, 3);
    view->topLine = 2;
    // An offset past the text returns 0 and leaves the top where it was.
    EXPECT_EQ(ScrollToOffset(view, 200), 0);
    EXPECT_EQ(view->topLine, 2);
}

TEST_F(ViewTest, ScrollToOffsetStopsAtLastTopLine)
{
    std::vector<ParagraphSpec> paragraphs{{PLAIN, 0, "a"}, {PLAIN, 0, "b"}, {PLAIN, 0, "c"}};
    LayOut(paragraphs, 100, 20);
    ASSERT_EQ(view->lastTopLine, 1);
    // Line "c" would be row 2, but two rows fit a 20-pixel page, so the top stops at the last top
    // line.
    EXPECT_EQ(ScrollToOffset(view, TextOffsetOf(paragraphs, 2)), 1);
    EXPECT_EQ(view->topLine, 1);
}

struct BadFirstCase {
    const char* name;
    std::vector<ParagraphSpec> paragraphs;
};

class BadFirstRecord : public ViewTest, public ::testing::WithParamInterface<BadFirstCase> {};

TEST_P(BadFirstRecord, KeepsPreviousTextAndLines)
{
    LayOut({{PLAIN, 0, "abc"}, {PLAIN, 0, "def"}}, 100);
    uint8_t* heldText = view->text;
    view->selStart = 4;
    view->selEnd = 6;
    // A first record that is missing or empty is refused: text and lines stay, but the row count
    // and selection are reset to zero.
    EXPECT_EQ(LayoutArticle(view, BuildArticle(GetParam().paragraphs), true), LAYOUT_BAD_FIRST_RECORD);
    EXPECT_EQ(view->text, heldText);
    EXPECT_EQ(view->lineCount, 2);
    EXPECT_EQ(RunTexts(), (std::vector<std::string>{"abc", "def"}));
    EXPECT_EQ(view->rowCount, 0);
    EXPECT_EQ(view->selStart, 0);
    EXPECT_EQ(view->selEnd, 0);
}

INSTANTIATE_TEST_SUITE_P(Layout, BadFirstRecord,
                         ::testing::Values(BadFirstCase{"EmptyArticle", {}},
                                           BadFirstCase{"EmptyFirstText", {{PLAIN, 0, ""}, {PLAIN, 0, "x"}}}),
                         [](const ::testing::TestParamInfo<BadFirstCase>& info) { return std::string(info.param.name); });

TEST_F(ViewTest, ReplaceTakesTheNewArticle)
{
    LayOut({{PLAIN, 0, "abc"}}, 100);
    EXPECT_EQ(LayoutArticle(view, BuildArticle({{PLAIN, 0, "xy"}, {PLAIN, 0, "z"}}), true), LAYOUT_DONE);
    EXPECT_EQ(RunTexts(), (std::vector<std::string>{"xy", "z"}));
    // A null article clears the text and reports no text; a null view gives VIEW_MISSING.
    EXPECT_EQ(LayoutArticle(view, nullptr, true), LAYOUT_NO_TEXT);
    EXPECT_EQ(view->text, nullptr);
    EXPECT_EQ(LayoutArticle(nullptr, nullptr, false), VIEW_MISSING);
}

TEST_F(ViewTest, ResizeLaysOutAgainOrRefusesAnEmptyPage)
{
    LayOut({{PLAIN, 0, "abcdefghij klm"}}, 100);
    ASSERT_EQ(view->lineCount, 1);
    // A zero width or a negative height is refused, and the previous width and lines stay.
    EXPECT_EQ(ResizeArticleView(view, 0, 100), RESIZE_BAD_SIZE);
    EXPECT_EQ(ResizeArticleView(view, 100, -1), RESIZE_BAD_SIZE);
    EXPECT_EQ(view->pageWidth, 100);
    EXPECT_EQ(view->lineCount, 1);
    // A valid size lays the article out again: at 50 pixels the line breaks in two.
    EXPECT_EQ(ResizeArticleView(view, TEN_CHARACTERS, 100), LAYOUT_DONE);
    EXPECT_EQ(RunTexts(), (std::vector<std::string>{"abcdefghij", "klm"}));
    EXPECT_EQ(ResizeArticleView(nullptr, 10, 10), VIEW_MISSING);
}

TEST_F(ViewTest, CreateNeedsADeviceContext)
{
    FontSettings settings{};
    EXPECT_EQ(CreateArticleView(nullptr, nullptr, &settings, INITIAL_LINE_CAPACITY), nullptr);
}

} // namespace
