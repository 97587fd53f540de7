/*
 * Drives the main window's procedure directly with key, scroll-bar, wheel, command and tap
 * messages, and checks the top line, article number, selection and scroll-bar updates that follow.
 * The reader fixture shows a long article in SetUp, and the view pointer is kept, so each test
 * starts at the top of that article with more than forty top lines to move through. Key and Scroll
 * wrap MainWindowProc; Scroll packs a scroll request and a thumb position into one wParam with
 * MakeLong. Tests set appState fields directly and read back the view's topLine and the scroll
 * calls the window recorded.
 */
#include <gtest/gtest.h>

#include "platform/window_messages.h"
#include "resources/resource_ids.h"
#include "search/search_engine.h"
#include "shell/main_window.h"
#include "tests/support/message_box_recorder.h"
#include "tests/support/reader_fixture.h"

namespace {

// Psalm 119: long enough for many pages at the fixture's size.
constexpr int LONG_ARTICLE = 119;

// Key paging modes placed in their field of appState.flags: the first test expects mode 2 to move
// half a page and mode 3 a page less one row.
constexpr uint32_t KEY_MODE_HALF = 2u << KEY_PAGING_SHIFT;
constexpr uint32_t KEY_MODE_OTHER = 3u << KEY_PAGING_SHIFT;

class MainWindowTest : public ReaderFixture {
protected:
    void SetUp() override
    {
        ReaderFixture::SetUp();
        Show(LONG_ARTICLE);
        view = appState.view;
        // The scroll tables expect positions up to 33 to be reached unclamped, so the article must
        // scroll well past the first page.
        ASSERT_GT(view->lastTopLine, 40);
    }

    // Both helpers call the procedure directly, so every effect is already visible when the call
    // returns.
    intptr_t Key(unsigned key) { return MainWindowProc(&window, MSG_KEY_DOWN, key, 0); }
    // The thumb is cast to uint16_t before packing, so a negative int16_t keeps its bit pattern in
    // the high word, which the last row of ScrollTable relies on.
    intptr_t Scroll(unsigned request, int16_t thumb = 0)
    {
        return MainWindowProc(&window, MSG_VSCROLL, MakeLong(static_cast<uint16_t>(request), static_cast<uint16_t>(thumb)),
                              0);
    }

    ArticleView* view = nullptr;
};

TEST_F(MainWindowTest, PagingKeysFollowTheKeyPagingMode)
{
    // Read once: the loop sets rowsDrawn back to this before each key, so every step is measured
    // against the same page height.
    const int rows = view->rowsDrawn;
    struct Case {
        uint32_t mode;
        int step;
    };
    for (Case c : {Case{KEY_MODE_HALF, rows / 2}, Case{4u << KEY_PAGING_SHIFT, rows / 2}, Case{KEY_MODE_OTHER, rows - 1},
                   Case{DEFAULT_FLAGS & (PAGING_MODE_MASK << KEY_PAGING_SHIFT), rows - 1}}) {
        // Clears only the key-paging field of the default flags before putting in the case's mode,
        // so every other default bit stays set.
        appState.flags = (DEFAULT_FLAGS & ~(PAGING_MODE_MASK << KEY_PAGING_SHIFT)) | c.mode;
        view->topLine = 10;
        view->rowsDrawn = rows;
        EXPECT_EQ(Key(VK_NEXT), 0);
        // The mode is shifted back down so a failure names its plain number.
        EXPECT_EQ(view->topLine, 10 + c.step) << "mode " << (c.mode >> KEY_PAGING_SHIFT);
        view->rowsDrawn = rows;
        EXPECT_EQ(Key(VK_PRIOR), 0);
        // Page up must undo page down exactly, so it is checked against the same starting line.
        EXPECT_EQ(view->topLine, 10);
    }
}

TEST_F(MainWindowTest, ScrollBarPageRequestsIgnoreTheKeyPagingMode)
{
    // Half-page key mode is set on purpose: the scroll bar's page request must still move a page
    // less one row and push the new position and range to the bar.
    appState.flags = (DEFAULT_FLAGS & ~(PAGING_MODE_MASK << KEY_PAGING_SHIFT)) | KEY_MODE_HALF;
    const int rows = view->rowsDrawn;
    view->topLine = 10;
    EXPECT_EQ(Scroll(SB_PAGEDOWN), 1);
    EXPECT_EQ(view->topLine, 10 + rows - 1);
    ASSERT_FALSE(window.scrollCalls.empty());
    EXPECT_EQ(window.scrollCalls.back().info.position, view->topLine);
    EXPECT_EQ(window.scrollCalls.back().info.maximum, view->lastTopLine);
}

TEST_F(MainWindowTest, ScrollTable)
{
    struct Case {
        unsigned request;
        int16_t thumb;
        int expectedTop;
    };
    const Case cases[] = {
        {SB_LINEUP, 0, 19}, {SB_LINEDOWN, 0, 21}, {SB_THUMBPOSITION, 33, 33}, {SB_THUMBTRACK, 5, 5},
        {SB_TOP, 0, 0},     {SB_BOTTOM, 0, 21},   {SB_ENDSCROLL, 0, 20},
        // a thumb position above 32767 reads as negative and stops at the first row
        {SB_THUMBTRACK, static_cast<int16_t>(0x8005), 0},
    };
    for (const Case& c : cases) {
        view->topLine = 20;
        window.scrollCalls.clear();
        EXPECT_EQ(Scroll(c.request, c.thumb), 1);
        EXPECT_EQ(view->topLine, c.expectedTop) << "request " << c.request;
        // A case that leaves the top line at 20 must not touch the scroll bar; every other case
        // must update it.
        EXPECT_EQ(window.scrollCalls.empty(), c.expectedTop == 20) << "the bar follows only a real scroll";
    }
}

TEST_F(MainWindowTest, WheelScrollsThreeRowsANotchThroughTheScrollPath)
{
    struct Turn {
        int delta; // WHEEL_DELTA a notch away from the user
        int topLine;
    };
    for (Turn turn : {Turn{-WHEEL_DELTA, 3}, Turn{-2 * WHEEL_DELTA, 9}, Turn{WHEEL_DELTA, 6}, Turn{10 * WHEEL_DELTA, 0}}) {
        // The delta goes into the high word of wParam as a 16-bit two's-complement value; the low
        // word is left 0.
        auto wParam = static_cast<uintptr_t>(MakeLong(0, static_cast<uint16_t>(static_cast<int16_t>(turn.delta))));
        EXPECT_EQ(MainWindowProc(&window, MSG_MOUSE_WHEEL, wParam, 0), 0);
        EXPECT_EQ(view->topLine, turn.topLine) << turn.delta;
        ASSERT_FALSE(window.scrollCalls.empty());
        EXPECT_EQ(window.scrollCalls.back().info.position, turn.topLine) << "the scroll bar follows";
    }
}

TEST_F(MainWindowTest, HomeAndEndStepRelativelyOrByAPage)
{
    view->topLine = 10;
    Key(VK_END);
    EXPECT_EQ(view->topLine, view->rowCount < 10 + view->lastTopLine ? view->lastTopLine : 10 + view->lastTopLine)
        << "End asks for lastTopLine rows forward, which ScrollView limits";
    Key(VK_HOME);
    EXPECT_EQ(view->topLine, 0);
    window.scrollCalls.clear();
    Key(VK_HOME);
    EXPECT_EQ(view->topLine, 0) << "Home on the first row falls back to a page up, which stays";
    Key(VK_UP);
    EXPECT_EQ(view->topLine, 0);
    Key(VK_DOWN);
    EXPECT_EQ(view->topLine, 1);
}

TEST_F(MainWindowTest, KeysOutsideTheTableAreNotPassedOn)
{
    // Keys outside the handled set return 1 and leave the view where it is; handled keys return 0.
    EXPECT_EQ(Key('A'), 1);
    EXPECT_EQ(Key(VK_F3), 1);
    EXPECT_EQ(view->topLine, 0);
}

TEST_F(MainWindowTest, WithoutAViewKeysScrollsAndMovesDoNothing)
{
    ArticleView* held = appState.view;
    // With no view, table keys still return 0 and scroll requests 1, but no article changes and
    // the scroll bar is never touched.
    appState.view = nullptr;
    EXPECT_EQ(Key(VK_RIGHT), 0) << "a key of the table is taken even so";
    EXPECT_EQ(Key(VK_NEXT), 0);
    EXPECT_EQ(Scroll(SB_LINEDOWN), 1);
    EXPECT_EQ(HandleCommand(&window, CMD_NEXT_ARTICLE), COMMAND_HANDLED);
    EXPECT_EQ(appState.currentArticle, LONG_ARTICLE);
    EXPECT_TRUE(window.scrollCalls.empty());
    appState.view = held;
}

TEST_F(MainWindowTest, ArrowsMoveBetweenArticles)
{
    Key(VK_RIGHT);
    EXPECT_EQ(appState.currentArticle, LONG_ARTICLE + 1);
    Key(VK_LEFT);
    Key(VK_LEFT);
    EXPECT_EQ(appState.currentArticle, LONG_ARTICLE - 1);
    EXPECT_EQ(view->topLine, 0);
}

TEST_F(MainWindowTest, EnterWithoutASearchPatternDoesNothing)
{
    view->topLine = 7;
    EXPECT_EQ(Key(VK_RETURN), 0);
    EXPECT_EQ(view->topLine, 7);
    EXPECT_EQ(appState.currentArticle, LONG_ARTICLE);
}

TEST_F(MainWindowTest, EnterAndSearchAgainFindTheNextMatch)
{
    // יהוה, in display order: found again and again further on in Psalm 119.
    SetSearchPattern(u"\u05D4\u05D5\u05D4\u05D9");
    // The first Enter finds a match of four code units past offset 0 without leaving the article.
    EXPECT_EQ(Key(VK_RETURN), 0);
    EXPECT_EQ(appState.currentArticle, LONG_ARTICLE);
    const uint16_t first = view->selStart;
    EXPECT_NE(first, 0);
    EXPECT_EQ(view->selEnd - view->selStart, 4);
    EXPECT_EQ(MainWindowProc(&window, MSG_COMMAND, CMD_SEARCH_AGAIN, 0), 0);
    EXPECT_GT(view->selStart, first) << "the next one: verse 1 holds the name once, the next verses follow it";
    EXPECT_EQ(view->selEnd - view->selStart, 4);

    // The recorder catches message boxes from here on, so only the failed search's box is counted.
    MessageBoxRecorder boxes;
    SetSearchPattern(u"?");
    EXPECT_EQ(MainWindowProc(&window, MSG_COMMAND, CMD_SEARCH_AGAIN, 0), 0);
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, u"Not Found!");
    EXPECT_EQ(boxes.shown()[0].owner, appState.mainWindow);
}

TEST_F(MainWindowTest, ReverseCommandSetsTheFlagAndRepaintsWithoutALayout)
{
    // The drawing record is cleared so any text run afterwards comes from the command's repaint;
    // the unchanged lines pointer shows no new layout was built.
    window.dc.Clear();
    const LineRecord* lines = view->lines;
    EXPECT_EQ(MainWindowProc(&window, MSG_COMMAND, CMD_REVERSE, 0), 0);
    EXPECT_NE(appState.flags & REVERSE_FLAG, 0u);
    EXPECT_FALSE(window.dc.textRuns.empty()) << "the page is painted again";
    EXPECT_EQ(view->lines, lines);
}

TEST_F(MainWindowTest, UnknownCommandsGoToTheDefaultHandling)
{
    // A menu-title command is left to default handling, while a known command is handled and acts
    // at once.
    EXPECT_EQ(HandleCommand(&window, CMD_MENU_FILE), COMMAND_NOT_HANDLED);
    EXPECT_EQ(HandleCommand(&window, CMD_NEXT_ARTICLE), COMMAND_HANDLED);
    EXPECT_EQ(appState.currentArticle, LONG_ARTICLE + 1);
}

TEST_F(MainWindowTest, TapsPageThroughTheProcedure)
{
    const int rows = view->rowsDrawn;
    const Rect page = window.clientRect;
    // A tap five pixels above the bottom edge; lParam holds x in the low word and y in the high
    // word.
    const intptr_t low = MakeLong(10, static_cast<uint16_t>(page.bottom - 5));
    MainWindowProc(&window, MSG_LBUTTON_DOWN, 0, low);
    EXPECT_EQ(view->topLine, 0) << "a tap pages when it is released, not yet";
    MainWindowProc(&window, MSG_LBUTTON_UP, 0, low);
    EXPECT_EQ(view->topLine, rows - 1);
    MainWindowProc(&window, MSG_LBUTTON_DOWN, 0, MakeLong(10, 5));
    MainWindowProc(&window, MSG_LBUTTON_UP, 0, MakeLong(10, 5));
    EXPECT_EQ(view->topLine, 0);
}

} // namespace
