/*
 * Checks the article navigation calls against the shared reader fixture and the global appState.
 * SetCurrentArticle settles an unset current article to 1 and drops the saved position only when
 * the article really changes. StepArticle wraps around both ends of the book. NextArticle puts the
 * new article at its first row and repaints at once. A move whose article resource cannot be found
 * leaves the shown text, its scroll and the bookmark check mark as they were.
 */
#include <vector>

#include <gtest/gtest.h>

#include "index/navigation.h"
#include "platform/resources.h"
#include "resources/book_module.h"
#include "store/article_loader.h"
#include "tests/support/app_state_guard.h"
#include "tests/support/message_box_recorder.h"
#include "tests/support/reader_fixture.h"

namespace {

using NavigationTest = ReaderFixture;

// Read each case as a row: 0 with argument 0 settles on article 1 at position 0, while 0 or the
// current number keeps both values. A different article, 8, takes over and resets the position to
// 0. An out-of-range 300 is kept as it stands.
TEST(SetCurrentArticle, SettlesAndChanges)
{
    AppStateGuard guard;
    struct Case {
        uint16_t current;
        uint16_t lastPosition;
        uint16_t argument;
        uint16_t expectedCurrent;
        uint16_t expectedPosition;
    };
    for (Case c : {Case{0, 9, 0, 1, 0}, Case{7, 9, 0, 7, 9}, Case{7, 9, 7, 7, 9}, Case{7, 9, 8, 8, 0},
                   Case{300, 9, 0, 300, 9}}) {
        appState.currentArticle = c.current;
        appState.lastPosition = c.lastPosition;
        SetCurrentArticle(c.argument);
        EXPECT_EQ(appState.currentArticle, c.expectedCurrent);
        EXPECT_EQ(appState.lastPosition, c.expectedPosition);
    }
}

TEST_F(NavigationTest, StepsWrapAroundTheBook)
{
    struct Case {
        uint16_t from;
        int delta;
        uint16_t expected;
    };
    // Stepping past ARTICLE_COUNT gives 1, and stepping before 1 gives ARTICLE_COUNT. Starts
    // outside the book follow the listed rows: 300 lands on 1 in both directions and 202 stepping
    // back lands on ARTICLE_COUNT. Only 50 + 1 = 51 is a plain step.
    for (Case c : {Case{ARTICLE_COUNT, 1, 1}, Case{1, -1, ARTICLE_COUNT}, Case{0, 1, 1}, Case{0, -1, ARTICLE_COUNT},
                   Case{202, -1, ARTICLE_COUNT}, Case{300, 1, 1}, Case{300, -1, 1}, Case{50, 1, 51}}) {
        appState.currentArticle = c.from;
        EXPECT_EQ(StepArticle(&window, c.delta), 0) << c.from;
        EXPECT_EQ(appState.currentArticle, c.expected) << c.from;
    }
}

TEST_F(NavigationTest, AMoveShowsTheArticleFromItsFirstRow)
{
    Show(3);
    // A nonzero top row makes the reset to row 0 visible.
    appState.view->topLine = 4;
    window.scrollCalls.clear();
    window.dc.Clear();
    EXPECT_EQ(NextArticle(&window), 0);
    EXPECT_EQ(appState.currentArticle, 4);
    EXPECT_EQ(appState.view->topLine, 0);
    EXPECT_FALSE(window.dc.textRuns.empty()) << "repainted at once";
    // The scroll bar must follow the new top row, so its last update carries position 0.
    ASSERT_FALSE(window.scrollCalls.empty());
    EXPECT_EQ(window.scrollCalls.back().info.position, 0);
}

TEST_F(NavigationTest, AFailedLoadKeepsTheArticleShown)
{
    Show(3);
    appState.view->topLine = 2;
    const uint8_t* shownText = appState.view->text;
    // A book of three articles: the step to article 4 finds no resource.
    ResourceModule shortBook{};
    shortBook.entries = BOOK_MODULE.entries.first(3);
    // Entries are numbered from ARTICLE_RESOURCE_BASE, so the third entry is article 3 and the
    // lookup for article 4 finds nothing.
    ASSERT_EQ(shortBook.entries.back().id, ARTICLE_RESOURCE_BASE + 3);
    appState.instance = &shortBook;
    window.scrollCalls.clear();
    // NextArticle returns 1 for a failed load and 0 for a shown move.
    EXPECT_EQ(NextArticle(&window), 1);
    EXPECT_EQ(appState.currentArticle, 3);
    EXPECT_EQ(appState.view->text, shownText);
    EXPECT_EQ(appState.view->topLine, 2);
    EXPECT_TRUE(window.scrollCalls.empty());
}

// The hook is a plain function that takes only the window, so the calls are recorded in this
// file-level list.
std::vector<WindowHandle> refreshedFor;

void RecordRefresh(WindowHandle window)
{
    refreshedFor.push_back(window);
}

TEST_F(NavigationTest, OnlyAShownMoveRefreshesTheBookmarkCheckHandedDown)
{
    Show(3);
    // The previous hook is kept so it can be put back at the end.
    BookmarkCheckRefresh previous = SetBookmarkCheckRefresh(RecordRefresh);
    refreshedFor.clear();
    EXPECT_EQ(GoToArticle(&window, 7), 0);
    ASSERT_EQ(refreshedFor.size(), 1u);
    EXPECT_EQ(refreshedFor[0], &window);

    ResourceModule shortBook{};
    shortBook.entries = BOOK_MODULE.entries.first(3);
    appState.instance = &shortBook;
    EXPECT_EQ(NextArticle(&window), 1);
    EXPECT_EQ(refreshedFor.size(), 1u) << "a failed load leaves the check mark alone";
    SetBookmarkCheckRefresh(previous);
}

} // namespace
