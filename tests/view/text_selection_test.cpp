#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/desktop_queries.h"
#include "platform/window_messages.h"
#include "store/records.h"
#include "tests/view/view_fixture.h"
#include "view/article_view.h"
#include "view/page_mouse.h"
#include "view/selected_text.h"
#include "view/page_colours.h"
#include "view/text_selection.h"
#include "view/visible_text.h"

namespace {

constexpr uint8_t VERSE = VERSE_FLAGS; // right to left, right-aligned, a blank row after
constexpr int PAGE_WIDTH = 100;        // 20 characters of 5 pixels
constexpr int ROW = 10;

// Reading order "abcd efgh ijkl mnop qrst uvwx": lines "abcd efgh ijkl mnop" (x 15..110) and
// "qrst uvwx" (x 65..110), then a blank row. Then "bcd fgh" on row 3 (x 75..110).
const std::vector<ParagraphSpec> TWO_VERSES = {
    {VERSE, 0, "xwvu tsrq ponm lkji hgfe dcba"},
    {VERSE, 0, "hgf dcb"},
};

// The page's corner in the view fixture.
constexpr int LEFT = 10;
constexpr int TOP = 20;

int RowY(int row) { return TOP + row * ROW + ROW / 2; }

// Where the place before reading character `index` of a right-aligned line of `length`
// characters lies: the line ends at x 110 and is read leftwards.
int GapX(int index) { return LEFT + PAGE_WIDTH - 5 * index; }

class TextSelectionTest : public ViewTest {
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        ASSERT_EQ(PAGE_LEFT, LEFT);
        ASSERT_EQ(PAGE_TOP, TOP);
    }

    // The selected characters in reading order, paragraphs joined by "|", worked out from the
    // stored text directly: paragraph text reversed, position = text offset + reading index.
    std::string SelectedText() const
    {
        std::string out;
        const uint8_t* record = view->text;
        bool any = false;
        while (record[0] != 0) {
            const std::string stored(reinterpret_cast<const char*>(record + 2));
            const int start = static_cast<int>(record + 2 - view->text);
            const std::string reading(stored.rbegin(), stored.rend());
            std::string part;
            for (int i = 0; i < static_cast<int>(reading.size()); ++i) {
                if (start + i >= TextSelectionStart(view) && start + i < TextSelectionEnd(view)) {
                    part += reading[static_cast<size_t>(i)];
                }
            }
            if (!part.empty()) {
                out += (any ? "|" : "") + part;
                any = true;
            }
            record += 2 + stored.size() + 1;
        }
        return out;
    }

    void Drag(int fromRow, int fromX, int toY, int toX)
    {
        PagePressed(nullptr, view, fromX, RowY(fromRow), 0);
        PageDragged(nullptr, view, toX, toY);
        PageReleased(nullptr, view);
    }

    std::vector<std::string> SelectedRuns() const
    {
        std::vector<std::string> runs;
        for (const auto& run : dc.textRuns) {
            if (run.bkColor == PageSelectionColours().ground && run.textColor == PageSelectionColours().text) {
                runs.push_back(Narrow(run.text) + "@" + std::to_string(run.x));
            }
        }
        return runs;
    }
};

struct DragCase {
    const char* name;
    int fromRow;
    int fromX;
    int toRow;
    int toX;
    const char* selected;
};

TEST_F(TextSelectionTest, DragsSelectInReadingOrder)
{
    const DragCase cases[] = {
        {"one word, dragged leftwards", 0, GapX(5), 0, GapX(9), "efgh"},
        {"the same word, dragged rightwards", 0, GapX(9), 0, GapX(5), "efgh"},
        {"across the rows of a paragraph", 0, GapX(15), 1, 65 + 5 * (29 - 24), "mnop qrst"},
        {"across two paragraphs", 1, GapX(0), 3, GapX(3), "qrst uvwx|bcd"},
        {"onto the blank row: the paragraph's end", 0, GapX(0), 2, GapX(10), "abcd efgh ijkl mnop qrst uvwx"},
        {"left of a line's end", 0, GapX(15), 0, PAGE_LEFT + 2, "mnop"},
        {"below every line", 3, GapX(4), 40, GapX(0), "fgh"},
    };
    LayOut(TWO_VERSES, PAGE_WIDTH);
    for (const DragCase& c : cases) {
        Drag(c.fromRow, c.fromX, RowY(c.toRow), c.toX);
        EXPECT_EQ(SelectedText(), c.selected) << c.name;
    }
}

TEST_F(TextSelectionTest, OffsetsAreReadingPositionsOfTheStoredText)
{
    LayOut(TWO_VERSES, PAGE_WIDTH);
    const uint16_t first = TextOffsetOf(TWO_VERSES, 0);
    Drag(0, GapX(5), RowY(0), GapX(9));
    EXPECT_EQ(TextSelectionStart(view), first + 5);
    EXPECT_EQ(TextSelectionEnd(view), first + 9);
    // The same characters as stored: "hgfe" lies at stored 29 - 9 .. 29 - 5.
    const StoredRange stored = StoredRangeOf(ParagraphAt(view->text, first), first + 5, first + 9);
    EXPECT_EQ(stored.begin, first + 20);
    EXPECT_EQ(stored.end, first + 24);
}

TEST_F(TextSelectionTest, DraggingPastThePageEdgesScrollsAndGoesOnSelecting)
{
    // Three rows a page: lines 0, 1, the blank row, then "bcd fgh"; the last page starts on row 1.
    LayOut(TWO_VERSES, PAGE_WIDTH, 3 * ROW);
    PaintPage(view, true);
    ASSERT_EQ(view->lastTopLine, 1);
    PagePressed(nullptr, view, GapX(15), RowY(0), 0);
    PageDragged(nullptr, view, GapX(15), TOP + 3 * ROW + 7);
    EXPECT_EQ(view->topLine, 1);
    PageDragged(nullptr, view, GapX(15), TOP + 3 * ROW + 7);
    EXPECT_EQ(view->topLine, 1) << "no further than the last page";
    // The last row shown is "bcd fgh": the selection reaches its end.
    EXPECT_EQ(SelectedText(), "mnop qrst uvwx|bcd fgh");
    PageReleased(nullptr, view);

    // From "bc|d fgh" up past the top: the page comes back a row, the selection with it.
    PagePressed(nullptr, view, GapX(2), RowY(2), 0);
    PageDragged(nullptr, view, GapX(2), TOP - 20);
    EXPECT_EQ(view->topLine, 0);
    EXPECT_EQ(SelectedText(), "cd efgh ijkl mnop qrst uvwx|bc");
    PageReleased(nullptr, view);
}

TEST_F(TextSelectionTest, APressAndReleaseWithinTheDragDistanceStillPages)
{
    appState.flags = DEFAULT_FLAGS;
    std::vector<ParagraphSpec> many(30, ParagraphSpec{VERSE, 0, "cba"});
    LayOut(many, PAGE_WIDTH, 10 * ROW);
    PaintPage(view, true);
    const int rows = view->rowsDrawn;
    SetTextSelection(view, TextOffsetOf(many, 0), TextOffsetOf(many, 0) + 2);

    const int near = GetDragDistance();
    PagePressed(nullptr, view, 50, PAGE_TOP + 8 * ROW, 0);
    PageDragged(nullptr, view, 50 + near, PAGE_TOP + 8 * ROW - near);
    PageReleased(nullptr, view);
    EXPECT_EQ(view->topLine, rows - 1);
    EXPECT_FALSE(HasTextSelection(view)) << "a tap takes the selection away";

    // One pixel further is a drag: it selects and does not page.
    PagePressed(nullptr, view, 50, PAGE_TOP + 8 * ROW, 0);
    PageDragged(nullptr, view, 50 + near + 1, PAGE_TOP + 8 * ROW);
    PageReleased(nullptr, view);
    EXPECT_EQ(view->topLine, rows - 1);
}

TEST_F(TextSelectionTest, DoubleClickSelectsAWordTripleClickAVerse)
{
    appState.flags = DEFAULT_FLAGS;
    LayOut(TWO_VERSES, PAGE_WIDTH, 2 * ROW);
    PaintPage(view, true);
    // The first click of the double click is a tap in the lower half: it pages, and the double
    // click brings the page back before it takes the word under the pointer ('g' of "efgh").
    const int x = GapX(7) + 2;
    PagePressed(nullptr, view, x, RowY(1), 0);
    PageReleased(nullptr, view);
    EXPECT_NE(view->topLine, 0);
    PageDoubleClicked(nullptr, view, x, RowY(0));
    PageReleased(nullptr, view);
    EXPECT_EQ(view->topLine, 0);
    EXPECT_EQ(SelectedText(), "efgh");

    PageTripleClicked(nullptr, view, x, RowY(1));
    PageReleased(nullptr, view);
    EXPECT_EQ(SelectedText(), "abcd efgh ijkl mnop qrst uvwx");
}

TEST_F(TextSelectionTest, ShiftAndAClickExtendsShiftAndRowsExtendByRows)
{
    LayOut(TWO_VERSES, PAGE_WIDTH);
    Drag(0, GapX(5), RowY(0), GapX(9));
    PagePressed(nullptr, view, GapX(3), RowY(3), MK_SHIFT);
    PageReleased(nullptr, view);
    EXPECT_EQ(SelectedText(), "efgh ijkl mnop qrst uvwx|bcd");

    Drag(0, GapX(5), RowY(0), GapX(9));
    ExtendSelectionByRows(view, 1);
    // Gap 9 of row 0 is at x 65, the left end of "qrst uvwx": its reading end.
    EXPECT_EQ(SelectedText(), "efgh ijkl mnop qrst uvwx");
    ExtendSelectionByRows(view, -1);
    EXPECT_EQ(SelectedText(), "efgh");
}

TEST_F(TextSelectionTest, DrawnInTheDesktopColoursWhereverTheCharactersFall)
{
    LayOut(TWO_VERSES, PAGE_WIDTH);
    Drag(0, GapX(5), RowY(0), GapX(9));
    dc.Clear();
    PaintPage(view, true);
    // Display order "ponm lkji hgfe dcba" from x 15: "hgfe" is its characters 10 to 13.
    EXPECT_EQ(SelectedRuns(), std::vector<std::string>{"hgfe@65"});
    EXPECT_NE(PageSelectionColours().ground, HIGHLIGHT_BACKGROUND) << "not the search highlight's yellow";

    // 12 characters a line: "abcd efgh" is the first line, from x 25.
    ResizeArticleView(view, 60, 1000);
    dc.Clear();
    PaintPage(view, true);
    EXPECT_EQ(SelectedRuns(), std::vector<std::string>{"hgfe@25"});

    // A font twice as large: 10 pixels a character, "abcd" alone on the first line.
    FontSettings larger = view->fonts.fontSettings;
    larger.fontSize = 2 * FONT_SIZE;
    ChangeFont(view, &larger);
    EXPECT_EQ(SelectedText(), "efgh");

    // Across two lines each line gets its own part.
    ResizeArticleView(view, PAGE_WIDTH, 1000);
    FontSettings normal = view->fonts.fontSettings;
    normal.fontSize = FONT_SIZE;
    ChangeFont(view, &normal);
    Drag(0, GapX(15), RowY(1), 65 + 5 * (29 - 24));
    dc.Clear();
    PaintPage(view, true);
    EXPECT_EQ(SelectedRuns(), (std::vector<std::string>{"ponm@15", "tsrq@90"}));
}

// Test letters as the desktop and a screen reader get them: Unicode Hebrew from alef.
std::u16string AsHebrew(const std::string& letters)
{
    std::u16string out;
    for (char c : letters) {
        out += c >= 'a' && c <= '{' ? static_cast<char16_t>(u'\u05D0' + (c - 'a')) : static_cast<char16_t>(c);
    }
    return out;
}

TEST_F(TextSelectionTest, TheSelectedTextAndWhereAScreenReaderFindsIt)
{
    struct Case {
        const char* name;
        int fromRow;
        int fromX;
        int toRow;
        int toX;
        std::string text; // paragraphs joined by line feeds
    };
    const Case cases[] = {
        {"within a line", 0, GapX(5), 0, GapX(9), "efgh"},
        {"across two paragraphs", 1, GapX(0), 3, GapX(3), "qrst uvwx\nbcd"},
    };
    LayOut(TWO_VERSES, PAGE_WIDTH);
    PaintPage(view, true);
    const std::u16string page = VisibleTextInReadingOrder(view);
    for (const Case& c : cases) {
        Drag(c.fromRow, c.fromX, RowY(c.toRow), c.toX);
        EXPECT_EQ(SelectedTextInReadingOrder(view), AsHebrew(c.text)) << c.name;
        VisibleRange range{};
        ASSERT_TRUE(VisibleSelection(view, &range)) << c.name;
        EXPECT_EQ(page.substr(static_cast<size_t>(range.start), static_cast<size_t>(range.end - range.start)),
                  AsHebrew(c.text))
            << c.name;
    }
    // Across a line break inside a paragraph: the break's space is selected, the screen reader's
    // text has a line feed there.
    Drag(0, GapX(15), RowY(1), 65 + 5 * (29 - 24));
    EXPECT_EQ(SelectedTextInReadingOrder(view), AsHebrew("mnop qrst"));
    VisibleRange range{};
    ASSERT_TRUE(VisibleSelection(view, &range));
    EXPECT_EQ(page.substr(static_cast<size_t>(range.start), static_cast<size_t>(range.end - range.start)),
              AsHebrew("mnop\nqrst"));

    // Scrolled off the page, nothing selected is shown.
    Drag(0, GapX(5), RowY(0), GapX(9));
    view->topLine = 3;
    EXPECT_FALSE(VisibleSelection(view, &range));
    ClearTextSelection(view);
    EXPECT_EQ(SelectedTextInReadingOrder(view), u"");
}

TEST_F(TextSelectionTest, ANewArticleAndEscapeTakeTheSelectionAway)
{
    LayOut(TWO_VERSES, PAGE_WIDTH);
    Drag(0, GapX(5), RowY(0), GapX(9));
    ASSERT_TRUE(HasTextSelection(view));
    LayoutArticle(view, BuildArticle(TWO_VERSES), false);
    EXPECT_TRUE(HasTextSelection(view)) << "laying the same text out again keeps it";
    LayoutArticle(view, BuildArticle(TWO_VERSES), true);
    EXPECT_FALSE(HasTextSelection(view));
}

} // namespace
