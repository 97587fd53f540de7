#include "notes/note_place.h"

#include <gtest/gtest.h>

#include "store/verses.h"
#include "view/row_walk.h"
#include "tests/support/reader_fixture.h"

namespace {

constexpr int PSALM_18 = 18; // its first verse, the heading of the song, takes several rows
constexpr int PSALM_23 = 23;
constexpr int PSALM_119 = 119;

class NotePlaceTest : public ReaderFixture {};

// The first verse on the page after the page was scrolled so that verse `top` starts it.
int FirstVerseWhenTopIs(int top)
{
    ArticleView* view = appState.view;
    view->topLine = 0;
    if (top > 1) {
        EXPECT_EQ(ScrollToOffset(view, ReadingStartOffset(view->text, FindVerseRecord(view->text, top))), 1);
    }
    Place place{};
    EXPECT_TRUE(FirstVerseOnPage(view, appState.currentArticle, &place));
    EXPECT_EQ(place.firstVerse, place.lastVerse);
    return place.firstVerse;
}

TEST_F(NotePlaceTest, TakesTheFirstVerseWhoseTextIsOnThePage)
{
    Show(PSALM_119);
    for (int verse : {1, 2, 97, 150}) {
        EXPECT_EQ(FirstVerseWhenTopIs(verse), verse);
    }
    Place place{};
    ASSERT_TRUE(FirstVerseOnPage(appState.view, appState.currentArticle, &place));
    EXPECT_EQ(place, (Place{0, 119, 150, 150}));
}

TEST_F(NotePlaceTest, AVerseBegunAboveThePageIsOnIt)
{
    Show(PSALM_18);
    ArticleView* view = appState.view;
    ScrollToOffset(view, ReadingStartOffset(view->text, FindVerseRecord(view->text, 2)));
    int rowOfVerse2 = view->topLine;
    view->topLine = 0;
    ScrollToOffset(view, ReadingStartOffset(view->text, FindVerseRecord(view->text, 1)));
    int rowOfVerse1 = view->topLine;
    ASSERT_GE(rowOfVerse2 - rowOfVerse1, 2) << "verse 1 takes one row: the case shows nothing";
    for (int row = rowOfVerse1; row < rowOfVerse2; ++row) {
        view->topLine = static_cast<uint16_t>(row);
        Place place{};
        ASSERT_TRUE(FirstVerseOnPage(view, appState.currentArticle, &place));
        // A page that starts with the blank row after verse 1 shows verse 2's text first.
        bool blankRowOnTop = FindFirstShown(view).y > view->pageTop;
        EXPECT_EQ(place.firstVerse, blankRowOnTop ? 2 : 1) << "row " << row;
    }
}

TEST_F(NotePlaceTest, NoViewNoVerse)
{
    Place place{};
    EXPECT_FALSE(FirstVerseOnPage(nullptr, PSALM_23, &place));
    Show(PSALM_23);
    EXPECT_FALSE(FirstVerseOnPage(appState.view, 0, &place)) << "no such article";
    EXPECT_EQ(VerseOfOffset(appState.view->text, 0), 0) << "the article's first record is its heading";
}

} // namespace
