/*
 * Tests font zoom at two levels: ZoomedFontSize alone, as a step from one size to the next, and
 * the real main window. In the window, zoom commands and Ctrl with the mouse wheel change
 * appState.font.fontSize, lay the article out again and must keep the same text at the top of the
 * page. The window tests share appState with the window they create, so they read sizes and the
 * view's lines from there after each SendMessage.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <utility>

#include "platform/window.h"
#include "platform/window_messages.h"
#include "resources/resource_ids.h"
#include "shell/zoom.h"
#include "store/records.h"
#include "tests/shell/real_main_window_fixture.h"
#include "view/article_view.h"

namespace {

struct StepCase {
    int32_t size;
    ZoomStep step;
    int32_t expected;
};

class ZoomStepTest : public ::testing::TestWithParam<StepCase> {};

TEST_P(ZoomStepTest, StepsByATenthWithinTheBounds)
{
    const StepCase& c = GetParam();
    EXPECT_EQ(ZoomedFontSize(c.size, c.step), c.expected);
}

// 16 steps to 18 or 15 and 40 to 44 or 36. A size of 0 gives the same results as 16, and a
// negative size keeps its sign. Sizes past the bounds are pulled back to them in one step, so 2
// zoomed in lands on the minimum.
INSTANTIATE_TEST_SUITE_P(Sizes, ZoomStepTest,
                         ::testing::Values(StepCase{16, ZoomStep::IN, 18}, StepCase{16, ZoomStep::OUT, 15},
                                           StepCase{40, ZoomStep::IN, 44}, StepCase{40, ZoomStep::OUT, 36},
                                           // Small sizes still move, by a pixel at least.
                                           StepCase{9, ZoomStep::IN, 10}, StepCase{10, ZoomStep::OUT, 9},
                                           // No size chosen: from the default cell height.
                                           StepCase{0, ZoomStep::IN, 18}, StepCase{0, ZoomStep::OUT, 15},
                                           // An em height stays one.
                                           StepCase{-20, ZoomStep::IN, -22}, StepCase{-20, ZoomStep::OUT, -18},
                                           // At the bounds, and from outside them.
                                           StepCase{MIN_ZOOM_FONT_SIZE, ZoomStep::OUT, MIN_ZOOM_FONT_SIZE},
                                           StepCase{MAX_ZOOM_FONT_SIZE, ZoomStep::IN, MAX_ZOOM_FONT_SIZE},
                                           StepCase{-MAX_ZOOM_FONT_SIZE, ZoomStep::IN, -MAX_ZOOM_FONT_SIZE},
                                           StepCase{2, ZoomStep::IN, MIN_ZOOM_FONT_SIZE},
                                           StepCase{512, ZoomStep::OUT, MAX_ZOOM_FONT_SIZE}));

// From either bound to the other, every step moves, by no more than a pixel or about a tenth.
TEST(ZoomRangeTest, StepsWalkTheWholeRangeBothWays)
{
    for (ZoomStep step : {ZoomStep::IN, ZoomStep::OUT}) {
        // The walk ends only when a step lands exactly on the far bound, so the steps must clamp
        // to it rather than jump past.
        int32_t size = step == ZoomStep::IN ? MIN_ZOOM_FONT_SIZE : MAX_ZOOM_FONT_SIZE;
        int32_t last = step == ZoomStep::IN ? MAX_ZOOM_FONT_SIZE : MIN_ZOOM_FONT_SIZE;
        while (size != last) {
            int32_t next = ZoomedFontSize(size, step);
            // Asserting rather than expecting stops the loop if a step stalls, which would
            // otherwise spin forever.
            ASSERT_NE(next, size);
            int32_t larger = std::max(next, size);
            int32_t smaller = std::min(next, size);
            // Within 15 percent: from 40 to 44, 4400 is at most 4600, so the step passes; a
            // one-pixel step passes even where it is a larger share of a small size.
            EXPECT_TRUE(larger - smaller == 1 || larger * 100 <= smaller * 115) << size << " to " << next;
            size = next;
        }
    }
}

constexpr std::u16string_view CLASS_NAME = u"ZoomTest";

class ZoomWindowTest : public RealMainWindowTest {
protected:
    static void SetUpTestSuite() { RegisterClass(CLASS_NAME); }

    void Create(uint16_t lastPosition) { RealMainWindowTest::Create(CLASS_NAME, lastPosition); }

    // The stored range of the line at the top of the page.
    std::pair<int, int> TopRun() const
    {
        const ArticleView* view = appState.view;
        int row = 0;
        int index = 0;
        // Rows, not lines, are counted: a line flagged PARA_BLANK_ROW_AFTER takes two rows, and a
        // line with zero flags stops the walk. If topLine falls on a blank row, the loop stops on
        // the following line: with a first line that has a blank row and a topLine of 1, row goes
        // from 0 to 2 and index ends at 1.
        while (view->lines[index].flags != 0 && row < view->topLine) {
            row += (view->lines[index].flags & PARA_BLANK_ROW_AFTER) != 0 ? 2 : 1;
            ++index;
        }
        return {view->lines[index].textOffset, view->lines[index].textOffset + view->lines[index].length};
    }
};

TEST_F(ZoomWindowTest, TheTopRowStaysAtTheTopBothWays)
{
    // Opens article 40; the commands go up twice and back down three times, ending one step below
    // the starting size.
    Create(40);
    for (unsigned command : {CMD_ZOOM_IN, CMD_ZOOM_IN, CMD_ZOOM_OUT, CMD_ZOOM_OUT, CMD_ZOOM_OUT}) {
        auto [start, end] = TopRun();
        int32_t before = appState.font.fontSize;
        SendMessage(window, MSG_COMMAND, command, 0);
        ASSERT_NE(appState.font.fontSize, before);
        auto [newStart, newEnd] = TopRun();
        // Lines break elsewhere at another size; the new top line shares the old one's text.
        int middle = (start + end) / 2;
        // With an old top line at offsets 100 to 160 the middle is 130, and a new top line from 90
        // to 140 passes.
        EXPECT_TRUE(newStart <= middle && middle <= newEnd) << "command " << command << ": " << start << "-" << end
                                                            << " became " << newStart << "-" << newEnd;
        // The view must pick up the new size as well as appState.font.
        EXPECT_EQ(appState.view->fonts.fontSettings.fontSize, appState.font.fontSize);
    }
}

TEST_F(ZoomWindowTest, ResetGoesBackToTheChosenSize)
{
    // Set before Create, so reset returns to this size rather than to FONT_SIZE.
    appState.chosenFontSize = FONT_SIZE + 4;
    Create(0);
    SendMessage(window, MSG_COMMAND, CMD_ZOOM_IN, 0);
    SendMessage(window, MSG_COMMAND, CMD_ZOOM_IN, 0);
    SendMessage(window, MSG_COMMAND, CMD_ZOOM_RESET, 0);
    EXPECT_EQ(appState.font.fontSize, FONT_SIZE + 4);
    EXPECT_EQ(appState.view->fonts.fontSettings.fontSize, FONT_SIZE + 4);
}

struct WheelCase {
    uint16_t keys;
    int16_t turn;
    int32_t expectedSize;
    bool scrolls;
};

TEST_F(ZoomWindowTest, TheWheelZoomsWithCtrlAndScrollsWithout)
{
    // With Ctrl, a positive turn zooms in and a negative one zooms out, each one step from
    // FONT_SIZE with no scrolling. Without Ctrl, a downward turn scrolls and leaves the size
    // alone.
    const WheelCase cases[] = {
        {MK_CONTROL, WHEEL_DELTA, ZoomedFontSize(FONT_SIZE, ZoomStep::IN), false},
        {MK_CONTROL, -WHEEL_DELTA, ZoomedFontSize(FONT_SIZE, ZoomStep::OUT), false},
        {0, -WHEEL_DELTA, FONT_SIZE, true},
    };
    for (const WheelCase& c : cases) {
        Create(0);
        // The turn is cast to 16 bits before packing, so a negative delta keeps its bit pattern in
        // its half of the word.
        SendMessage(window, MSG_MOUSE_WHEEL, static_cast<uintptr_t>(MakeLong(c.keys, static_cast<uint16_t>(c.turn))),
                    0);
        EXPECT_EQ(appState.font.fontSize, c.expectedSize) << c.keys << " " << c.turn;
        EXPECT_EQ(appState.view->topLine != 0, c.scrolls) << c.keys << " " << c.turn;
        Destroy();
        // The size lives in appState and outlives the window, so it is put back for the next case
        // to start from FONT_SIZE.
        appState.font.fontSize = FONT_SIZE;
    }
}

} // namespace
