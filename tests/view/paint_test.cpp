/*
 * Checks how the article view paints a laid-out page and its selection into a recording device
 * context. Each test lays out paragraphs through the ViewTest fixture and clears the context's
 * records. It then calls PaintPage or PaintSelection and inspects the recorded fills, rectangles
 * and text runs in the order they were issued. Pages here sit at (10, 20), and plain text is 5
 * pixels wide and 10 high per character. Beyond the drawn output, tests check that the fonts,
 * brushes and colours a paint call selects are put back afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "store/letter_code.h"
#include "store/records.h"
#include "tests/view/view_fixture.h"
#include "view/article_view.h"

namespace {

constexpr uint8_t PLAIN = PARA_PLAIN;
// A heading style: large, bold and centred, followed by a blank row of its own height, which the
// first paint test measures as 12 pixels.
constexpr uint8_t HEADING = PARA_LARGE | PARA_BOLD | PARA_ALIGN_CENTRE | PARA_BLANK_ROW_AFTER;
// The colour the page erase fills with, and the background left selected after selection painting.
constexpr ColorRef WHITE = 0x00FFFFFF;

::testing::AssertionResult SameRect(const Rect& actual, const Rect& expected)
{
    // Compares all four edges; on failure the message carries the actual rectangle so the mismatch
    // shows in the test log.
    if (actual.left == expected.left && actual.top == expected.top && actual.right == expected.right &&
        actual.bottom == expected.bottom) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "rect {" << actual.left << ", " << actual.top << ", " << actual.right
                                         << ", " << actual.bottom << "}";
}

// Narrows each recorded run's text so a page's output can be compared with a list of plain strings
// in draw order.
std::vector<std::string> Texts(const std::vector<TestDeviceContext::TextRun>& runs)
{
    std::vector<std::string> texts;
    for (const auto& run : runs) {
        texts.push_back(Narrow(run.text));
    }
    return texts;
}

// Keeps only runs drawn on the highlight background, which is how selection runs are told apart
// from ordinary text in a full page paint.
std::vector<TestDeviceContext::TextRun> Highlighted(const std::vector<TestDeviceContext::TextRun>& runs)
{
    std::vector<TestDeviceContext::TextRun> result;
    for (const auto& run : runs) {
        if (run.bkColor == HIGHLIGHT_BACKGROUND) {
            result.push_back(run);
        }
    }
    return result;
}

TEST_F(ViewTest, PaintPageErasesThenDrawsEachLineInItsStyle)
{
    // Large is 12 pixels high and 6 wide a character: "head" is 24 pixels, centred on 100.
    LayOut({{HEADING, 0, "head"}, {PLAIN, 0, "abc"}}, 100, 200);
    // The font and text colour set before painting must be the ones still selected afterwards.
    FontHandle fontBefore = dc.CurrentFontHandle();
    dc.SetTextColor(0x00123456);
    dc.Clear();
    EXPECT_EQ(PaintPage(view, true), 0);

    ASSERT_EQ(dc.fills.size(), 1u);
    // The erase covers the whole 100 by 200 page at (10, 20) with the white brush, and its
    // sequence number shows it comes before any text.
    EXPECT_TRUE(SameRect(dc.fills[0].rect, Rect{10, 20, 110, 220}));
    EXPECT_EQ(dc.fills[0].brush.color, WHITE);
    ASSERT_EQ(dc.textRuns.size(), 2u);
    EXPECT_LT(dc.fills[0].sequence, dc.textRuns[0].sequence);

    const auto& heading = dc.textRuns[0];
    EXPECT_EQ(Narrow(heading.text), "head");
    // Four characters of 6 pixels make 24; centred on x 60 they span 48 to 72, and the 12-pixel
    // row starts at the page top, 20.
    EXPECT_TRUE(SameRect(heading.rect, Rect{48, 20, 72, 32}));
    EXPECT_EQ(heading.format, 0x825u);
    EXPECT_EQ(heading.textColor, TEXT_BLUE);
    EXPECT_EQ(heading.font.height, 12);
    EXPECT_EQ(heading.font.weight, FW_BOLD);

    const auto& plain = dc.textRuns[1];
    EXPECT_EQ(Narrow(plain.text), "abc");
    // The heading row 20 to 32 plus its 12-pixel blank row puts the plain line at 44; three
    // 5-pixel characters end at 25.
    EXPECT_TRUE(SameRect(plain.rect, Rect{10, 44, 25, 54}));
    EXPECT_EQ(plain.textColor, TEXT_BLACK);
    EXPECT_EQ(plain.font.weight, FW_NORMAL);

    // The heading, its blank row and the plain line count as three rows.
    EXPECT_EQ(view->rowsDrawn, 3);
    EXPECT_EQ(dc.CurrentFontHandle(), fontBefore);
    EXPECT_EQ(dc.GetTextColor(), 0x00123456u);
}

TEST_F(ViewTest, PaintWithoutEraseFillsNothing)
{
    LayOut({{PLAIN, 0, "abc"}}, 100, 100);
    dc.Clear();
    // Without erase, the page text is still drawn but no fill is recorded.
    PaintPage(view, false);
    EXPECT_TRUE(dc.fills.empty());
    EXPECT_EQ(dc.textRuns.size(), 1u);
}

TEST_F(ViewTest, TopLineOnBlankRowStartsWithThatBand)
{
    LayOut({{HEADING, 0, "head"}, {PLAIN, 0, "abc"}}, 100, 200);
    // Row 1 is the heading's blank row, so painting starts with that empty 12-pixel band and the
    // plain line lands at y 32.
    view->topLine = 1;
    dc.Clear();
    PaintPage(view, true);
    ASSERT_EQ(dc.textRuns.size(), 1u);
    EXPECT_EQ(dc.textRuns[0].rect.top, 20 + 12);
    EXPECT_EQ(view->rowsDrawn, 1);
}

TEST_F(ViewTest, LineThatDoesNotFitWholeEndsThePage)
{
    // 10 + 12 rows on a 21-pixel page: the large line does not fit, the short one after it is
    // not drawn either.
    LayOut({{PLAIN, 0, "abc"}, {PARA_LARGE, 0, "big"}, {PLAIN, 0, "x"}}, 100, 21);
    dc.Clear();
    PaintPage(view, true);
    EXPECT_EQ(Texts(dc.textRuns), (std::vector<std::string>{"abc"}));
    // Drawing stops at the first line that overflows, so only one row is counted.
    EXPECT_EQ(view->rowsDrawn, 1);
}

TEST_F(ViewTest, TopLineBeyondRowCountFallsBackToLastTopLine)
{
    // Five one-row lines of 10 pixels on a 20-pixel page: two rows fit, so the last top line is 5
    // - 2 = 3.
    std::vector<ParagraphSpec> paragraphs(5, ParagraphSpec{PLAIN, 0, "ab"});
    LayOut(paragraphs, 100, 20);
    view->topLine = 9;
    // A top line past the row count is replaced by the last top line before drawing, leaving a
    // full page of two rows.
    PaintPage(view, true);
    EXPECT_EQ(view->topLine, 3);
    EXPECT_EQ(view->rowsDrawn, 2);
}

TEST_F(ViewTest, RuleIsAOnePixelBarWithTheBlackBrush)
{
    // A rule paragraph whose second field is 50 gives a bar 50 pixels wide, from x 10 to 60.
    LayOut({{PLAIN, 0, "a"}, {PARA_RULE_MASK, 50, ""}}, 100, 100);
    BrushHandle brushBefore = dc.CurrentBrush();
    dc.Clear();
    PaintPage(view, true);
    ASSERT_EQ(dc.rectangles.size(), 1u);
    // The bar is one pixel high at y 35, below the plain line that ends at 30, and the brush
    // selected before it is restored afterwards.
    EXPECT_TRUE(SameRect(dc.rectangles[0].rect, Rect{10, 35, 60, 36}));
    EXPECT_EQ(dc.rectangles[0].brush.color, TEXT_BLACK);
    EXPECT_FALSE(dc.rectangles[0].brush.hollow);
    EXPECT_EQ(dc.CurrentBrush(), brushBefore);
}

TEST_F(ViewTest, LeftToRightLabelIsDrawnLeftOfTheRun)
{
    // Label code 0x40 gives a column as wide as the 10-pixel label "1.", so the run starts at 20;
    // ten letters fill the 50 pixels to the page edge at 70 and the rest wraps.
    LayOut({{PLAIN, 0x40, "1. abcdefghijklmnop"}}, 60, 100);
    dc.Clear();
    PaintPage(view, true);
    ASSERT_EQ(Texts(dc.textRuns), (std::vector<std::string>{"1.", "abcdefghij", "klmnop"}));
    EXPECT_TRUE(SameRect(dc.textRuns[0].rect, Rect{10, 20, 20, 30}));
    EXPECT_TRUE(SameRect(dc.textRuns[1].rect, Rect{20, 20, 70, 30}));
}

TEST_F(ViewTest, RightToLeftLabelEndsAtTheOuterEdgeOfItsColumn)
{
    // Right to left, the label ".1" takes the rightmost 10 pixels, 60 to 70, and the run fills 10
    // to 60 beside it.
    LayOut({{PLAIN | PARA_RIGHT_TO_LEFT | PARA_ALIGN_RIGHT, 0x40, "ponmlkjihgfedcba .1"}}, 60, 100);
    dc.Clear();
    PaintPage(view, true);
    ASSERT_EQ(Texts(dc.textRuns), (std::vector<std::string>{".1", "jihgfedcba", "ponmlk"}));
    EXPECT_TRUE(SameRect(dc.textRuns[0].rect, Rect{60, 20, 70, 30}));
    EXPECT_TRUE(SameRect(dc.textRuns[1].rect, Rect{10, 20, 60, 30}));
}

TEST_F(ViewTest, PaintingNeedsTextAndLines)
{
    // This view has no laid-out text or lines, so both paint calls and a null view return
    // VIEW_MISSING without erasing.
    MakeView(100, 100);
    EXPECT_EQ(PaintPage(view, true), VIEW_MISSING);
    EXPECT_EQ(PaintSelection(view), VIEW_MISSING);
    EXPECT_EQ(PaintPage(nullptr, true), VIEW_MISSING);
    EXPECT_TRUE(dc.fills.empty());
}

class Selection : public ViewTest {
protected:
    // Lines "abcdefghij" at (10, 20) and "klm" at (10, 30).
    void SetUp() override
    {
        ViewTest::SetUp();
        LayOut(paragraphs, 50, 100);
        // Selection offsets count from the store's text, so tests add first to offsets within the
        // paragraph; width 50 holds exactly the ten letters of the first word.
        first = TextOffsetOf(paragraphs, 0);
    }
    std::vector<ParagraphSpec> paragraphs{{PLAIN, 0, "abcdefghij klm"}};
    uint16_t first = 0;
};

TEST_F(Selection, SpanningTwoLinesIsHighlightedOnEach)
{
    // Offsets 8 to 13 cover "ij" (x 50 to 60 on row one), the space at 10 and "kl" at the start of
    // row two; offset 13, "m", is not highlighted.
    view->selStart = static_cast<uint16_t>(first + 8);
    view->selEnd = static_cast<uint16_t>(first + 13);
    dc.Clear();
    EXPECT_EQ(PaintPage(view, true), 0);
    auto runs = Highlighted(dc.textRuns);
    ASSERT_EQ(Texts(runs), (std::vector<std::string>{"ij", "kl"}));
    EXPECT_TRUE(SameRect(runs[0].rect, Rect{50, 20, 60, 30}));
    EXPECT_TRUE(SameRect(runs[1].rect, Rect{10, 30, 20, 40}));
    EXPECT_EQ(runs[0].textColor, HIGHLIGHT_TEXT);
    // After highlighting, the background and text colours are left at white and black.
    EXPECT_EQ(dc.GetBkColor(), WHITE);
    EXPECT_EQ(dc.GetTextColor(), TEXT_BLACK);
}

TEST_F(Selection, RunsThatOnlyMeetTheSelectionGetNothing)
{
    // The space between the lines: the first run ends where it begins, the second begins where
    // it ends.
    view->selStart = static_cast<uint16_t>(first + 10);
    view->selEnd = static_cast<uint16_t>(first + 11);
    dc.Clear();
    // Sharing only an endpoint with a run is not an overlap, so nothing is drawn.
    PaintSelection(view);
    EXPECT_TRUE(dc.textRuns.empty());
}

TEST_F(Selection, DrawnOnlyOverWhatIsOnThePage)
{
    // The whole paragraph is selected, but with the page starting at row 1 only "klm" is
    // highlighted, and PaintSelection records no fill.
    view->selStart = static_cast<uint16_t>(first);
    view->selEnd = static_cast<uint16_t>(first + 14);
    view->topLine = 1;
    dc.Clear();
    PaintSelection(view);
    EXPECT_EQ(Texts(dc.textRuns), (std::vector<std::string>{"klm"}));
    EXPECT_TRUE(dc.fills.empty());
}

// One labelled paragraph, a selection within it, and the highlighted texts and rectangles
// expected, label first.
struct LabelHighlightCase {
    const char* name;
    ParagraphSpec paragraph;
    uint16_t selStart; // offsets in the paragraph's text
    uint16_t selEnd;
    std::vector<std::string> texts;
    std::vector<Rect> rects;
};

class LabelHighlight : public ViewTest, public ::testing::WithParamInterface<LabelHighlightCase> {};

// The label of a touched line is highlighted where painting puts it (see the label tests above).
TEST_P(LabelHighlight, LabelStandsWherePaintingPutsIt)
{
    const LabelHighlightCase& c = GetParam();
    LayOut({c.paragraph}, 60, 100);
    uint16_t text = TextOffsetOf({c.paragraph}, 0);
    view->selStart = static_cast<uint16_t>(text + c.selStart);
    view->selEnd = static_cast<uint16_t>(text + c.selEnd);
    dc.Clear();
    PaintSelection(view);
    ASSERT_EQ(Texts(dc.textRuns), c.texts);
    for (size_t i = 0; i < c.rects.size(); ++i) {
        EXPECT_TRUE(SameRect(dc.textRuns[i].rect, c.rects[i])) << i;
        EXPECT_EQ(dc.textRuns[i].bkColor, HIGHLIGHT_BACKGROUND) << i;
    }
    // With the selection cleared, an unerased page paint must draw the label first, in the same
    // rectangle the highlight used.
    view->selStart = 0;
    view->selEnd = 0;
    dc.Clear();
    PaintPage(view, false);
    ASSERT_FALSE(dc.textRuns.empty());
    EXPECT_EQ(Narrow(dc.textRuns[0].text), c.texts[0]);
    EXPECT_TRUE(SameRect(dc.textRuns[0].rect, c.rects[0]));
}

// Label code 2: a column of 15 pixels for a label of 10, so the two directions place it apart.
INSTANTIATE_TEST_SUITE_P(
    Labels, LabelHighlight,
    ::testing::Values(
        // The label word and the run's first two letters, each only as far as the selection goes.
        LabelHighlightCase{"LeftToRight", {PLAIN, 0x80, "1. abcdefghijklmnop"}, 0, 5, {"1.", "ab"},
                           {Rect{10, 20, 20, 30}, Rect{25, 20, 35, 30}}},
        // The run's last two stored letters; the label shows whole at its column's outer edge.
        LabelHighlightCase{"RightToLeft",
                           {PLAIN | PARA_RIGHT_TO_LEFT | PARA_ALIGN_RIGHT, 0x80, "ponmlkjihgfedcba .1"},
                           14,
                           16,
                           {".1", "ba"},
                           {Rect{60, 20, 70, 30}, Rect{45, 20, 55, 30}}}),
    [](const ::testing::TestParamInfo<LabelHighlightCase>& info) { return std::string(info.param.name); });

TEST_F(ViewTest, DrawnRunsFollowTheDisplayReversal)
{
    // With the Unicode font base, letters map to the code points shown; with REVERSE_FLAG set, the
    // run comes out in reverse order and the parenthesis turns into its mirror.
    appState.font.fontAsciiBase = FONT_ASCII_BASE_UNICODE;
    const auto* stored = reinterpret_cast<const uint8_t*>("ab(");
    DrawTextRun(&dc, stored, 3, 0, 0, 15, 10);
    appState.flags = REVERSE_FLAG;
    DrawTextRun(&dc, stored, 3, 0, 0, 15, 10);
    ASSERT_EQ(dc.textRuns.size(), 2u);
    EXPECT_EQ(dc.textRuns[0].text, u"\u05D0\u05D1(");
    EXPECT_EQ(dc.textRuns[1].text, u")\u05D1\u05D0");
}

TEST_F(ViewTest, ColouredRunPutsBothColoursBack)
{
    dc.SetTextColor(0x000000FF);
    dc.SetBkColor(0x00ABCDEF);
    // Only the first two of three bytes are drawn; the run gets its own colours, and the context's
    // previous text and background colours are put back.
    DrawTextRunColored(&dc, reinterpret_cast<const uint8_t*>("abc"), 2, 5, 6, 10, 10, TEXT_BLUE, HIGHLIGHT_BACKGROUND);
    ASSERT_EQ(dc.textRuns.size(), 1u);
    EXPECT_EQ(Narrow(dc.textRuns[0].text), "ab");
    EXPECT_EQ(dc.textRuns[0].textColor, TEXT_BLUE);
    EXPECT_EQ(dc.textRuns[0].bkColor, HIGHLIGHT_BACKGROUND);
    EXPECT_EQ(dc.GetTextColor(), 0x000000FFu);
    EXPECT_EQ(dc.GetBkColor(), 0x00ABCDEFu);
}

} // namespace
