#include "view/verse_marks.h"

#include <vector>

#include <gtest/gtest.h>

#include "store/verses.h"
#include "tests/support/reader_fixture.h"

namespace {

constexpr int PSALM_23 = 23;

bool FirstAndThirdOfPsalm23(uint16_t article, int verse) { return article == PSALM_23 && (verse == 1 || verse == 3); }
bool EveryVerseOfPsalm24(uint16_t article, int) { return article == 24; }

class VerseMarksTest : public ReaderFixture {
protected:
    void TearDown() override
    {
        SetVerseMarkQuery(nullptr);
        ReaderFixture::TearDown();
    }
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

TEST_F(VerseMarksTest, MarkedVersesShowAMarkThatAClickFinds)
{
    SetVerseMarkQuery(FirstAndThirdOfPsalm23);
    Show(PSALM_23);
    std::vector<TestDeviceContext::Fill> marks = MarkFills();
    ASSERT_EQ(marks.size(), 2u);
    const int expected[] = {1, 3};
    for (size_t i = 0; i < marks.size(); ++i) {
        const Rect& mark = marks[i].rect;
        EXPECT_GT(mark.right - mark.left, 0);
        EXPECT_EQ(mark.right - mark.left, mark.bottom - mark.top) << "a square";
        int x = (mark.left + mark.right) / 2;
        int y = (mark.top + mark.bottom) / 2;
        EXPECT_EQ(VerseMarkAt(appState.view, x, y), expected[i]);
        EXPECT_EQ(VerseMarkAt(appState.view, mark.right + 1, y), 0) << "just beside the mark";
        // The mark stands right of the verse's first row as read: the row its reading starts on.
        bool besideTheStart = false;
        for (const auto& run : window.dc.textRuns) {
            besideTheStart = besideTheStart || (run.rect.top <= y && y < run.rect.bottom && run.rect.right <= mark.left &&
                                                mark.left - run.rect.right <= 2);
        }
        EXPECT_TRUE(besideTheStart) << "mark " << i;
    }
    EXPECT_LT(marks[0].rect.top, marks[1].rect.top);
}

TEST_F(VerseMarksTest, NoQueryOrAnotherChapterNoMarks)
{
    Show(PSALM_23);
    EXPECT_TRUE(MarkFills().empty());
    SetVerseMarkQuery(EveryVerseOfPsalm24);
    window.dc.Clear();
    PaintPage(appState.view, true);
    EXPECT_TRUE(MarkFills().empty());
    EXPECT_EQ(VerseMarkAt(appState.view, 100, 100), 0);
}

} // namespace
