/*
 * Tests the bars drawn in the right margin beside verses that a query reports as marked, and the
 * lookup that maps a point back to a verse. A query function is installed with SetVerseMarkQuery
 * and removed in TearDown or by a scope guard, so one test's query does not carry into the next.
 * Marks are picked out of the recording device context's fills by their non-stock brush in
 * VERSE_MARK_COLOR. Each mark is then checked for its size and place in the margin, its order down
 * the page, and whether VerseMarkAt gives the verse number inside it and 0 just outside it.
 */
#include "view/verse_marks.h"

#include <vector>

#include <gtest/gtest.h>

#include "store/records.h"
#include "store/verses.h"
#include "view/page_colours.h"
#include "tests/support/reader_fixture.h"
#include "tests/view/view_fixture.h"

namespace {

// The article number that the mark queries compare against; Show is given the same number, so its
// verses are the ones asked about.
constexpr int PSALM_23 = 23;

// Marks only verses 1 and 3 of article 23, so a page of that article shows exactly two marks, in
// verse order.
bool FirstAndThirdOfPsalm23(uint16_t article, int verse) { return article == PSALM_23 && (verse == 1 || verse == 3); }
// Marks every verse, but only of article 24, so it marks nothing while article 23 is shown.
bool EveryVerseOfPsalm24(uint16_t article, int) { return article == 24; }
// Marks every verse of every article, so each verse on the page must get a mark.
bool EveryVerse(uint16_t, int) { return true; }

class VerseMarksTest : public ReaderFixture {
protected:
    // Clears the query before the base teardown, so the next test starts with no marks.
    void TearDown() override
    {
        SetVerseMarkQuery(nullptr);
        ReaderFixture::TearDown();
    }
    // Keeps only fills made with a non-stock brush in the mark colour, so fills in other colours
    // or with stock brushes are left out.
    std::vector<TestDeviceContext::Fill> MarkFills() const
    {
        std::vector<TestDeviceContext::Fill> marks;
        for (const auto& fill : window.dc.fills) {
            if (!fill.brush.stock && fill.brush.color == VERSE_MARK_COLOR) {
                marks.push_back(fill);
            }
        }
        return marks;
    }
};

TEST_F(VerseMarksTest, MarkedVersesShowABarInTheMarginThatAClickFinds)
{
    SetVerseMarkQuery(FirstAndThirdOfPsalm23);
    struct Case {
        const char* name;
        int gutter;
        int width; // of each mark; 0: no room for one
    };
    // A mark is a third of its row wide, 5 pixels on the fixture's rows, where the margin holds it.
    const Case cases[] = {
        {"a wide margin", 20, 5},
        {"the desktop margin", 8, 5},
        {"a narrower margin narrows the mark", 7, 4},
        {"a margin too narrow for a mark", 6, 0},
        {"no margin", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The gutter is the margin beside the page where marks are drawn; each case draws the
        // article again from a cleared context.
        appState.surroundingGutter = c.gutter;
        window.dc.Clear();
        Show(PSALM_23);
        // The page ends here and the margin begins; a mark must lie strictly between this edge and
        // this edge plus the gutter.
        const int pageRight = appState.view->pageLeft + appState.view->pageWidth;
        std::vector<TestDeviceContext::Fill> marks = MarkFills();
        if (c.width == 0) {
            EXPECT_TRUE(marks.empty());
            continue;
        }
        ASSERT_EQ(marks.size(), 2u);
        const int expected[] = {1, 3};
        for (size_t i = 0; i < marks.size(); ++i) {
            SCOPED_TRACE(i);
            const Rect& mark = marks[i].rect;
            EXPECT_EQ(mark.right - mark.left, c.width);
            EXPECT_GT(mark.bottom - mark.top, mark.right - mark.left) << "an upright bar";
            EXPECT_GT(mark.left, pageRight) << "in the margin, clear of the page";
            EXPECT_LT(mark.right, pageRight + c.gutter) << "short of the margin's outer edge";
            // The mark's centre must map back to its verse: marks[0] to verse 1 and marks[1] to
            // verse 3.
            int x = (mark.left + mark.right) / 2;
            int y = (mark.top + mark.bottom) / 2;
            EXPECT_EQ(VerseMarkAt(appState.view, x, y), expected[i]);
            // A point on mark.right or on mark.bottom lies outside the mark, so VerseMarkAt
            // returns 0 there.
            EXPECT_EQ(VerseMarkAt(appState.view, mark.right, y), 0) << "just beside the mark";
            EXPECT_EQ(VerseMarkAt(appState.view, x, mark.bottom), 0) << "just below the mark";
            // The mark stands right of the verse's first row as read: the row its reading starts on.
            bool besideTheStart = false;
            // A text run counts as the verse's start when it spans the mark's centre row and ends
            // no more than 2 pixels left of the mark.
            for (const auto& run : window.dc.textRuns) {
                besideTheStart = besideTheStart || (run.rect.top <= y && y < run.rect.bottom &&
                                                    run.rect.right <= mark.left && mark.left - run.rect.right <= 2);
            }
            EXPECT_TRUE(besideTheStart);
        }
        // Verse 1 is laid out before verse 3, so its mark must be higher on the page.
        EXPECT_LT(marks[0].rect.top, marks[1].rect.top);
    }
}

TEST_F(VerseMarksTest, AnErasedPageTakesItsMarginWithItBeforeTheMarks)
{
    // A scroll paints the page again over what it showed: the old marks beside it must go too.
    constexpr int GUTTER = 8;
    appState.surroundingGutter = GUTTER;
    SetVerseMarkQuery(FirstAndThirdOfPsalm23);
    Show(PSALM_23);
    const ArticleView* view = appState.view;
    const std::vector<TestDeviceContext::Fill> marks = MarkFills();
    ASSERT_FALSE(marks.empty());
    // Looks for a fill in the page ground colour, made before the first mark, that covers the full
    // height of the page and GUTTER pixels on each side of it.
    bool marginErased = false;
    for (const auto& fill : window.dc.fills) {
        const Rect& r = fill.rect;
        marginErased = marginErased ||
                       (fill.sequence < marks.front().sequence && !fill.brush.stock &&
                        fill.brush.color == CurrentPageColours().ground && r.left <= view->pageLeft - GUTTER &&
                        r.right >= view->pageLeft + view->pageWidth + GUTTER && r.top <= view->pageTop &&
                        r.bottom >= view->pageTop + view->pageHeight);
    }
    EXPECT_TRUE(marginErased);
}

TEST_F(VerseMarksTest, NoQueryOrAnotherChapterNoMarks)
{
    // No query is installed yet, so article 23 draws no marks.
    Show(PSALM_23);
    EXPECT_TRUE(MarkFills().empty());
    // This query marks only article 24; painting article 23 again must still draw no marks and
    // leave VerseMarkAt at 0.
    SetVerseMarkQuery(EveryVerseOfPsalm24);
    window.dc.Clear();
    PaintPage(appState.view, true);
    EXPECT_TRUE(MarkFills().empty());
    EXPECT_EQ(VerseMarkAt(appState.view, 100, 100), 0);
}

TEST_F(ViewTest, AMarkStandsBeyondTheVersesLabelClearOfAllText)
{
    // Verse 1 with its number in a label column, verse 2 with its number in its run; both are
    // marked, and both marks stand in the right margin beside where the verse is read from.
    constexpr int GUTTER = 10;
    constexpr int PAGE_WIDTH = 60;
    appState.surroundingGutter = GUTTER;
    SetVerseMarkQuery(EveryVerse);
    // This test uses ViewTest, which has no teardown that clears the query, so this guard removes
    // it when the test leaves by any path.
    struct QueryReset {
        ~QueryReset() { SetVerseMarkQuery(nullptr); }
    } queryReset;
    // The first paragraph's parameter 0x40 is the label code, which puts its ".1" numeral in a
    // label column; the second paragraph keeps "b" inside its run.
    LayOut({{VERSE_FLAGS, 0x40, "ponmlkjihgfedcba .1"}, {VERSE_FLAGS, 0, "hgfedcba b"}}, PAGE_WIDTH);
    ASSERT_NE(view->lines[0].labelWidth, 0);
    ASSERT_EQ(view->lines[2].labelWidth, 0);
    dc.Clear();
    PaintPage(view, true);

    std::vector<Rect> marks;
    for (const auto& fill : dc.fills) {
        if (!fill.brush.stock && fill.brush.color == VERSE_MARK_COLOR) {
            marks.push_back(fill.rect);
        }
    }
    ASSERT_EQ(marks.size(), 2u);
    for (size_t i = 0; i < marks.size(); ++i) {
        SCOPED_TRACE(i);
        const Rect& mark = marks[i];
        EXPECT_GT(mark.left, PAGE_LEFT + PAGE_WIDTH);
        EXPECT_LT(mark.right, PAGE_LEFT + PAGE_WIDTH + GUTTER);
        // No mark may overlap any drawn text run, including the label's run.
        for (const auto& run : dc.textRuns) {
            const bool apart = run.rect.right <= mark.left || mark.right <= run.rect.left ||
                               run.rect.bottom <= mark.top || mark.bottom <= run.rect.top;
            EXPECT_TRUE(apart) << "over the text " << Narrow(run.text);
        }
        // EveryVerse marks both verses, so the mark at index i belongs to verse i + 1.
        EXPECT_EQ(VerseMarkAt(view, (mark.left + mark.right) / 2, (mark.top + mark.bottom) / 2), static_cast<int>(i) + 1);
    }
}

} // namespace
