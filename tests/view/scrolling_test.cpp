/*
 * Checks scrolling, tap paging, scroll-bar updates, whole-window painting, font changes and resume
 * offsets of the article view. Most tests use the Paging fixture's thirty one-row lines on a
 * ten-row page. That fixture also registers the view as appState.view and resets appState.flags to
 * DEFAULT_FLAGS, so each case changes only the option bits it tests. TestWindow records window
 * calls, so tests can count paint cycles, handed-out contexts and scroll-bar updates.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "state/app_state.h"
#include "store/records.h"
#include "tests/support/test_window.h"
#include "tests/view/view_fixture.h"
#include "view/article_view.h"

namespace {

constexpr uint8_t PLAIN = PARA_PLAIN;
// The paging-mode field shifted to where the tap options keep it, used to clear and replace the
// tap mode.
constexpr uint32_t TAP_MODE_MASK = PAGING_MODE_MASK << TAP_PAGING_SHIFT;

// Thirty one-row lines on a page of ten rows (100 x 100 at (10, 20)): rowCount 30, lastTopLine 20.
class Paging : public ViewTest {
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        LayOut(std::vector<ParagraphSpec>(30, ParagraphSpec{PLAIN, 0, "ab"}), 100, 100);
        // UpdateScrollBar and RepaintView reach the view through appState, so it is registered
        // there.
        appState.view = view;
        appState.flags = DEFAULT_FLAGS;
    }
};

TEST_F(Paging, ScrollPastTheLastPageAndBack)
{
    ASSERT_EQ(view->rowCount, 30);
    ASSERT_EQ(view->lastTopLine, 20);
    // From row 19, a step of 11 may go past lastTopLine up to the row count, leaving an empty page
    // with no rows drawn.
    view->topLine = 19;
    PaintPage(view, true);
    EXPECT_EQ(ScrollView(view, 11), 0);
    EXPECT_EQ(view->topLine, 30);
    EXPECT_EQ(view->rowsDrawn, 0);
    dc.Clear();
    // A further step beyond the row count returns 1 and paints nothing; stepping back 11 returns
    // to 19.
    EXPECT_EQ(ScrollView(view, 1), 1);
    EXPECT_EQ(view->topLine, 30);
    EXPECT_TRUE(dc.fills.empty());
    EXPECT_EQ(ScrollView(view, -11), 0);
    EXPECT_EQ(view->topLine, 19);
}

TEST_F(Paging, ScrollUpStopsAtTheTop)
{
    view->topLine = 3;
    // 3 - 11 stops at row 0; a second step up returns 1 with no repaint.
    EXPECT_EQ(ScrollView(view, -11), 0);
    EXPECT_EQ(view->topLine, 0);
    dc.Clear();
    EXPECT_EQ(ScrollView(view, -11), 1);
    EXPECT_TRUE(dc.fills.empty());
}

TEST_F(Paging, ScrollBeyondRowCountLandsOnLastTopLine)
{
    view->topLine = 5;
    // 5 + 40 passes the row count of 30, so the view lands on the last top line, 20.
    ScrollView(view, 40);
    EXPECT_EQ(view->topLine, 20);
    EXPECT_EQ(ScrollView(view, 1), 1);
    EXPECT_EQ(ScrollView(nullptr, 1), VIEW_MISSING);
}

// One tap: option flags, gutter around the page, rows drawn before the tap, tap point, expected
// return and expected top line.
struct TapCase {
    const char* name;
    uint32_t flags;
    int gutter;
    int rowsDrawn;
    int x;
    int y;
    int result;
    int topLine; // from 10
};

// These variants clear the tap paging mode and put in mode 2, 4 or 3; the last two drop the
// vertical axis or tap paging itself.
constexpr uint32_t HALF_PAGE = (DEFAULT_FLAGS & ~TAP_MODE_MASK) | (2u << TAP_PAGING_SHIFT);
constexpr uint32_t HALF_PAGE_4 = (DEFAULT_FLAGS & ~TAP_MODE_MASK) | (4u << TAP_PAGING_SHIFT);
constexpr uint32_t FULL_PAGE_3 = (DEFAULT_FLAGS & ~TAP_MODE_MASK) | (3u << TAP_PAGING_SHIFT);
constexpr uint32_t HORIZONTAL = DEFAULT_FLAGS & ~TAP_AXIS_VERTICAL;
constexpr uint32_t TAPS_OFF = DEFAULT_FLAGS & ~TAP_PAGING_ON;

class Taps : public Paging, public ::testing::WithParamInterface<TapCase> {};

// The page's vertical middle is y 70, its horizontal middle x 60.
TEST_P(Taps, PageByTheHalfTapped)
{
    const TapCase& tap = GetParam();
    appState.flags = tap.flags;
    appState.surroundingGutter = tap.gutter;
    view->topLine = 10;
    view->rowsDrawn = tap.rowsDrawn;
    TestWindow window;
    EXPECT_EQ(TapToPage(&window, view, tap.x, tap.y), tap.result);
    EXPECT_EQ(view->topLine, tap.topLine);
    // A handled tap returns 1 and must also move the scroll bar to the new top line; an unhandled
    // one leaves the bar alone.
    if (tap.result == 1) {
        ASSERT_EQ(window.scrollCalls.size(), 1u);
        EXPECT_EQ(window.scrollCalls[0].info.position, tap.topLine);
    } else {
        EXPECT_TRUE(window.scrollCalls.empty());
    }
}

// With 10 rows drawn, the default mode moves 10 - 1 = 9 rows (to 19, or back to 1) and half-page
// modes move 5. y 70 and x 60 count as the forward half. x 111 is past the right edge 110, but a
// 5-pixel gutter extends taps to 115. With no rows drawn, the default mode still moves one row,
// while half-page mode moves none yet still returns 1.
INSTANTIATE_TEST_SUITE_P(
    Paging, Taps,
    ::testing::Values(TapCase{"LowerHalfForward", DEFAULT_FLAGS, 0, 10, 60, 80, 1, 19},
                      TapCase{"UpperHalfBack", DEFAULT_FLAGS, 0, 10, 60, 60, 1, 1},
                      TapCase{"VerticalMiddleForward", DEFAULT_FLAGS, 0, 10, 20, 70, 1, 19},
                      TapCase{"HalfPageMode2", HALF_PAGE, 0, 10, 60, 80, 1, 15},
                      TapCase{"HalfPageMode4", HALF_PAGE_4, 0, 10, 60, 30, 1, 5},
                      TapCase{"OtherModesPageLessOneRow", FULL_PAGE_3, 0, 10, 60, 80, 1, 19},
                      TapCase{"HorizontalMiddleForward", HORIZONTAL, 0, 10, 60, 21, 1, 19},
                      TapCase{"LeftHalfBack", HORIZONTAL, 0, 10, 59, 110, 1, 1},
                      TapCase{"TapPagingOff", TAPS_OFF, 0, 10, 60, 80, 0, 10},
                      TapCase{"OutsideThePage", DEFAULT_FLAGS, 0, 10, 111, 80, 0, 10},
                      TapCase{"InsideTheGutter", DEFAULT_FLAGS, 5, 10, 115, 80, 1, 19},
                      TapCase{"BeyondTheGutter", DEFAULT_FLAGS, 5, 10, 116, 80, 0, 10},
                      TapCase{"NothingDrawnMovesOneRow", DEFAULT_FLAGS, 0, 0, 60, 80, 1, 11},
                      TapCase{"NothingDrawnHalfPageStays", HALF_PAGE, 0, 0, 60, 80, 1, 10}),
    [](const ::testing::TestParamInfo<TapCase>& info) { return std::string(info.param.name); });

TEST_F(Paging, ScrollBarFollowsTheViewWhenTheOptionsAskForIt)
{
    TestWindow window;
    view->topLine = 7;
    // The range runs from 0 to lastTopLine 20, the position is topLine 7, and the bar is redrawn.
    UpdateScrollBar(&window);
    ASSERT_EQ(window.scrollCalls.size(), 1u);
    const ScrollInfo& info = window.scrollCalls[0].info;
    EXPECT_EQ(info.mask, SIF_RANGE | SIF_POS);
    EXPECT_EQ(info.minimum, 0);
    EXPECT_EQ(info.maximum, 20);
    EXPECT_EQ(info.position, 7);
    EXPECT_TRUE(window.scrollCalls[0].redraw);

    // Clearing the scroll-bar option bits, or having no view in appState, makes the update do
    // nothing, so the count stays at 1.
    appState.flags = DEFAULT_FLAGS & ~SCROLL_BAR_FLAGS;
    UpdateScrollBar(&window);
    appState.flags = DEFAULT_FLAGS;
    appState.view = nullptr;
    UpdateScrollBar(&window);
    EXPECT_EQ(window.scrollCalls.size(), 1u);
}

TEST_F(Paging, PaintWindowBeginsACycleOnlyWithoutAContext)
{
    TestWindow window;
    // With no context given, PaintWindow begins and ends one paint cycle on the window; the erase
    // and drawing are recorded in the fixture's context, not the window's.
    PaintWindow(nullptr, &window, PAINT_ALL);
    EXPECT_EQ(window.paintsBegun, 1);
    EXPECT_EQ(window.paintsEnded, 1);
    EXPECT_EQ(dc.fills.size(), 1u);
    EXPECT_TRUE(window.dc.textRuns.empty());

    dc.Clear();
    // Given a context, no new cycle begins; PAINT_PAGE draws the ten rows without filling, and
    // PAINT_ERASE draws no text.
    PaintWindow(&window.dc, &window, PAINT_PAGE);
    EXPECT_EQ(window.paintsBegun, 1);
    EXPECT_TRUE(dc.fills.empty());
    EXPECT_EQ(dc.textRuns.size(), 10u);

    dc.Clear();
    PaintWindow(&window.dc, &window, PAINT_ERASE);
    EXPECT_TRUE(dc.textRuns.empty());
}

TEST_F(Paging, RepaintViewUsesTheMainWindowsContext)
{
    TestWindow window;
    appState.mainWindow = &window;
    view->topLine = 4;
    // Without a context, RepaintView takes one from appState.mainWindow and releases it, with no
    // paint cycle, then moves the scroll bar to topLine 4.
    RepaintView(nullptr, PAINT_ALL);
    EXPECT_EQ(window.dcsHandedOut, 1);
    EXPECT_EQ(window.dcsReleased, 1);
    EXPECT_EQ(window.paintsBegun, 0);
    EXPECT_EQ(dc.fills.size(), 1u);
    ASSERT_EQ(window.scrollCalls.size(), 1u);
    EXPECT_EQ(window.scrollCalls[0].info.position, 4);
}

TEST_F(Paging, ChangeFontLaysOutAgainAndKeepsTopLine)
{
    view->topLine = 5;
    FontSettings larger = view->fonts.fontSettings;
    larger.fontSize = 20;
    dc.Clear();
    EXPECT_EQ(ChangeFont(view, &larger), 0);
    EXPECT_EQ(view->topLine, 5);
    EXPECT_EQ(view->lines[0].height, 20);
    EXPECT_EQ(view->lastTopLine, 25);
    EXPECT_EQ(dc.fills.size(), 1u);
    EXPECT_EQ(view->rowsDrawn, 5);
    EXPECT_EQ(ChangeFont(nullptr, &larger), VIEW_MISSING);
}

TEST_F(ViewTest, ChangeFontWithoutTextReportsTheFailedLayout)
{
    MakeView(100, 100);
    FontSettings settings{};
    // With nothing laid out, ChangeFont reports the failed layout as 1.
    EXPECT_EQ(ChangeFont(view, &settings), 1);
}

// Lines "abcdefghij" (row 0), "klmnopqrst" (row 1), "uvw" (row 2) on a one-row page.
class ResumeOffset : public ViewTest {
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        // A 50 by 10 page holds one ten-letter row, so the paragraph wraps into three rows and
        // lastTopLine is 2.
        LayOut(paragraphs, 50, 10);
        first = TextOffsetOf(paragraphs, 0);
    }
    void Select(int start, int end, int topLine)
    {
        view->selStart = static_cast<uint16_t>(first + start);
        view->selEnd = static_cast<uint16_t>(first + end);
        view->topLine = static_cast<uint16_t>(topLine);
    }
    std::vector<ParagraphSpec> paragraphs{{PLAIN, 0, "abcdefghij klmnopqrst uvw"}};
    int first = 0;
};

TEST_F(ResumeOffset, NoSelectionOnTopLineResumesAtItsLastCharacter)
{
    ASSERT_EQ(view->lastTopLine, 2);
    view->topLine = 0;
    // With no selection, the resume point is the last character of the top row, "j" at 9.
    EXPECT_EQ(GetResumeOffset(view), first + 9);
}

TEST_F(ResumeOffset, SelectionOnTopLineResumesJustBeforeIt)
{
    Select(3, 5, 0);
    // A selection starting on the top row gives the offset just before it, 3 - 1 = 2.
    EXPECT_EQ(GetResumeOffset(view), first + 2);
}

TEST_F(ResumeOffset, SelectionAtTopLineStartResumesAtEndOfNextRun)
{
    Select(11, 14, 1);
    // The selection starts where row 1 begins (11), so the resume point moves to the end of row 2,
    // 22 + 3 = 25.
    EXPECT_EQ(GetResumeOffset(view), first + 22 + 3);
}

TEST_F(ResumeOffset, NothingHighlightedOnLastPageResumesPastTheEnd)
{
    view->topLine = 2;
    // On the last page with nothing selected, 0xFFFF is returned.
    EXPECT_EQ(GetResumeOffset(view), 0xFFFF);
}

TEST_F(ResumeOffset, NoLineShown)
{
    view->topLine = 3;
    // Past the last row nothing is shown, giving 0xFFFF; a selection still gives the offset just
    // before its start.
    EXPECT_EQ(GetResumeOffset(view), 0xFFFF);
    Select(3, 5, 3);
    EXPECT_EQ(GetResumeOffset(view), first + 2);
}

} // namespace
