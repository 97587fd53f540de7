/*
 * Runs FindNext over the real book, through a reader fixture whose command bar holds the bookmark
 * menu item. Each pattern is stored in display order, so the helpers reverse words before storing
 * them and reverse the selection back when reading it. The tests check that the search wraps from
 * the last article to the first, that it resumes past what the page already shows, and what it
 * does when the pattern is not found, is empty, or has no view to show it in.
 */
#include <gtest/gtest.h>

#include "index/navigation.h"

#include <cstring>
#include <string>

#include "platform/menu_bar.h"
#include "platform/window.h"
#include "search/heading_banner.h"
#include "search/search_engine.h"
#include "shell/check_marks.h"
#include "store/article_loader.h"
#include "store/letter_code.h"
#include "tests/support/message_box_recorder.h"
#include "tests/support/program_module.h"
#include "tests/support/reader_fixture.h"

namespace {

// Words of the book, in reading order; the search holds them in display order, as the dialog
// stores what is typed.
const std::u16string ONLY_IN_PSALM_1 = u"\u05DB\u05E2\u05E5";                          // כעץ
const std::u16string ONLY_IN_PSALM_23 = u"\u05D9\u05E0\u05D7\u05E0\u05D9";             // ינחני
const std::u16string TWICE_AT_THE_END_OF_PSALM_90 = u"\u05D9\u05D3\u05D9\u05E0\u05D5"; // ידינו
const std::u16string ONLY_IN_PSALM_119 = u"\u05D4\u05D4\u05DC\u05DB\u05D9\u05DD";         // ההלכים
const std::u16string IN_PSALMS_119_AND_128 = u"\u05D1\u05D3\u05E8\u05DB\u05D9\u05D5";     // בדרכיו

// Article numbers, as passed to Show and compared with appState.currentArticle.
constexpr uint16_t PSALM_23 = 23;
constexpr uint16_t PSALM_90 = 90;
constexpr uint16_t PSALM_119 = 119;
constexpr uint16_t PSALM_128 = 128;

// The bar owner's window class needs a procedure; this one passes every message to the default
// handler.
intptr_t PlainProcedure(WindowHandle window, unsigned message, uintptr_t wParam, intptr_t lParam)
{
    return DefWindowProc(window, message, wParam, lParam);
}

std::u16string DisplayOrder(std::u16string readingOrder)
{
    // Reverses the code units, for example u"abc" becomes u"cba", which turns reading order into
    // the display order the search stores.
    return {readingOrder.rbegin(), readingOrder.rend()};
}

// The articles whose text holds the pattern now stored.
std::vector<int> ArticlesHolding()
{
    // Searches each article from offset 0 for the pattern already stored. Tests use the result as
    // a precondition, so they fail early if a word is not where they expect it. Each loaded text
    // is freed, even when it is null.
    std::vector<int> found;
    for (int number = 1; number <= ARTICLE_COUNT; ++number) {
        uint8_t* text = LoadArticle(number, nullptr);
        uint16_t length = 0;
        if (text != nullptr && SearchArticle(text, 0, &length) != 0) {
            found.push_back(number);
        }
        std::free(text);
    }
    return found;
}

// The reader on a recording window, with a real command bar (on Qt's offscreen platform) whose
// menu carries the "&Bookmark" check mark.
class FindNextTest : public ReaderFixture {
protected:
    void SetUp() override
    {
        // The refresh is saved here and restored in TearDown, so the next test gets the handler it
        // had before.
        ReaderFixture::SetUp();
        // The main window hands this down when it is made; here the search runs without it.
        previousRefresh = SetBookmarkCheckRefresh([](WindowHandle window) { UpdateBookmarkCheck(window, CHECK_MODE_SET); });
        // Selected maps letter codes with this base, so it must match the base the search uses.
        appState.font.fontAsciiBase = FONT_ASCII_BASE_UNICODE;
        RegisterWindowClass({0, PlainProcedure, &ProgramModule(), PROGRAM_ICON_ID, u"FindNextTest"});
        barOwner = CreateWindowEx(0, u"FindNextTest", u"Find next test", 0);
        ASSERT_NE(barOwner, nullptr);
        // BookmarkCheck reads the check state from menu 0 of this bar.
        appState.menuBar = CommandBarCreate(&ProgramModule(), barOwner, 1);
        ASSERT_NE(appState.menuBar, nullptr);
        ASSERT_TRUE(CommandBarInsertMenubar(appState.menuBar, &ProgramModule(), MAIN_MENU_ID, 0));
    }
    void TearDown() override
    {
        // The bar is destroyed before its owner window.
        DestroyWindow(appState.menuBar);
        DestroyWindow(barOwner);
        SetBookmarkCheckRefresh(previousRefresh);
        ReaderFixture::TearDown();
    }

    void Search(const std::u16string& readingOrder) { SetSearchPattern(DisplayOrder(readingOrder).c_str()); }

    unsigned BookmarkCheck() const
    {
        // Masked with MF_CHECKED, so the result is either 0 or MF_CHECKED.
        return GetMenuItemState(CommandBarGetMenu(appState.menuBar, 0), CMD_BOOKMARK) & MF_CHECKED;
    }

    // The selection's stored text, turned back into reading order.
    std::u16string Selected() const
    {
        const ArticleView* view = appState.view;
        std::u16string selected;
        // Walks from selEnd-1 down to selStart, because the text is stored in display order. An
        // empty selection gives an empty string.
        for (int at = view->selEnd - 1; at >= view->selStart; --at) {
            selected += static_cast<char16_t>(FONT_ASCII_BASE_UNICODE + view->text[at] - LETTER_CODE_FIRST);
        }
        return selected;
    }

    // The top row that shows the match's first character in reading order (the hit offset).
    uint16_t RowOfMatch() const
    {
        ArticleView* view = appState.view;
        uint16_t top = view->topLine;
        // Only topLine is saved and restored, so the view's scroll position is the same after the
        // call as before it.
        ScrollToOffset(view, static_cast<uint16_t>(view->selEnd - 1));
        uint16_t row = view->topLine;
        view->topLine = top;
        return row;
    }

    bool BannerDrawn() const
    {
        // Any fill in the banner's ground colour counts as the banner, so the dc is cleared before
        // the search is run.
        for (const auto& fill : window.dc.fills) {
            if (fill.brush.color == BANNER_GROUND) {
                return true;
            }
        }
        return false;
    }

    WindowHandle barOwner = nullptr;
    BookmarkCheckRefresh previousRefresh = nullptr;
};

TEST_F(FindNextTest, WrapsFromTheLastArticleToTheFirst)
{
    Search(ONLY_IN_PSALM_1);
    ASSERT_EQ(ArticlesHolding(), std::vector<int>{1});
    // Only article 1 is bookmarked, so the check mark starts off on the last article and must come
    // on once the search wraps to article 1.
    uint16_t bookmarks[] = {1, 0};
    appState.bookmarks = bookmarks;
    appState.bookmarkCount = 1;
    Show(ARTICLE_COUNT);
    UpdateBookmarkCheck(&window, CHECK_MODE_SET);
    ASSERT_EQ(BookmarkCheck(), 0u);
    // Clears earlier drawing, so BannerDrawn sees only what FindNext itself painted.
    window.dc.Clear();

    EXPECT_EQ(FindNext(&window), 1);

    EXPECT_EQ(appState.currentArticle, 1);
    EXPECT_EQ(appState.lastPosition, 0);
    EXPECT_EQ(Selected(), ONLY_IN_PSALM_1);
    EXPECT_EQ(BookmarkCheck(), MF_CHECKED) << "the check mark follows article 1";
    const uint16_t top = appState.view->topLine;
    EXPECT_GT(top, 0);
    EXPECT_EQ(top, RowOfMatch()) << "shown from the line of the match";
    EXPECT_TRUE(BannerDrawn());
    ASSERT_FALSE(window.scrollCalls.empty());
    // The scroll bar must be moved to the same row the view now shows.
    EXPECT_EQ(window.scrollCalls.back().info.position, top);
    // The bookmarks point into a local array, so the pointer is cleared before the array goes out
    // of scope.
    appState.bookmarks = nullptr;
}

TEST_F(FindNextTest, AMatchBeforeTheResumeOffsetComesAfterTheOtherArticles)
{
    struct Case {
        const std::u16string* word;
        uint16_t expectedArticle;
    };
    // Psalm 119 is shown from its last page, past both words of its first verses: a later psalm
    // with the same word comes first; a word only Psalm 119 holds is found last, in it again.
    for (Case c : {Case{&IN_PSALMS_119_AND_128, PSALM_128}, Case{&ONLY_IN_PSALM_119, PSALM_119}}) {
        // Each case starts again from Psalm 119, with the page moved to lastTopLine and painted,
        // so the resume offset lies past the matches in its first verses.
        Show(PSALM_119);
        Search(*c.word);
        const uint16_t lastPage = appState.view->lastTopLine;
        appState.view->topLine = lastPage;
        PaintPage(appState.view, true);

        // Psalm 128 comes after 119 and holds the shared word, so it wins. The other word is found
        // only after going round the whole book and back into Psalm 119.
        EXPECT_EQ(FindNext(&window), 1);

        EXPECT_EQ(appState.currentArticle, c.expectedArticle);
        EXPECT_EQ(Selected(), *c.word);
        EXPECT_EQ(appState.view->topLine, RowOfMatch());
        // Going back to an earlier row shows that the view was scrolled to the match and not kept
        // at the last page.
        EXPECT_LT(appState.view->topLine, lastPage);
    }
}

TEST_F(FindNextTest, AMatchNearTheEndLeavesTheLastTopLineAndTheNextGoesOnAfterIt)
{
    Search(TWICE_AT_THE_END_OF_PSALM_90);
    ASSERT_EQ(ArticlesHolding(), std::vector<int>{PSALM_90});
    Show(PSALM_90);
    // Both matches lie on the final page, so the view cannot scroll past lastTopLine to show them.
    const uint16_t last = appState.view->lastTopLine;

    ASSERT_EQ(FindNext(&window), 1);
    EXPECT_EQ(appState.view->topLine, last);
    const uint16_t first = appState.view->selStart;

    ASSERT_EQ(FindNext(&window), 1);
    EXPECT_EQ(appState.currentArticle, PSALM_90);
    EXPECT_EQ(appState.view->topLine, last);
    EXPECT_EQ(Selected(), TWICE_AT_THE_END_OF_PSALM_90);
    // Text is stored in display order, so a match further on in reading order has a smaller
    // selStart.
    EXPECT_LT(appState.view->selStart, first) << "further on in reading order";

    ASSERT_EQ(FindNext(&window), 1);
    // A third search wraps round every article and lands on the first match again.
    EXPECT_EQ(appState.view->selStart, first) << "round the book and back to the first";
}

TEST_F(FindNextTest, NotFoundLeavesEverythingAsItWas)
{
    MessageBoxRecorder boxes;
    Show(PSALM_23);
    appState.view->topLine = 3;
    appState.view->selStart = 40;
    appState.view->selEnd = 44;
    // A single unit reads the same in both orders, so it is stored without DisplayOrder.
    SetSearchPattern(u"?");
    const uint8_t* text = appState.view->text;

    EXPECT_EQ(FindNext(&window), 0);

    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, u"Not Found!");
    EXPECT_EQ(boxes.shown()[0].caption, u"Orvanel");
    EXPECT_EQ(boxes.shown()[0].type, static_cast<unsigned>(MB_OK));
    EXPECT_EQ(boxes.shown()[0].owner, &window);
    EXPECT_EQ(appState.currentArticle, PSALM_23);
    // The same text pointer shows that the article was not loaded again.
    EXPECT_EQ(appState.view->text, text);
    EXPECT_EQ(appState.view->topLine, 3);
    EXPECT_EQ(appState.view->selStart, 40);
    EXPECT_EQ(appState.view->selEnd, 44);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(appState.searchString)), "?") << "kept for the next search";
}

TEST_F(FindNextTest, NothingToSearchForOrNowhereToShowIt)
{
    MessageBoxRecorder boxes;
    Show(PSALM_23);
    // An empty pattern returns 0 without any message box.
    appState.searchString[0] = 0;
    EXPECT_EQ(FindNext(&window), 0);

    Search(ONLY_IN_PSALM_1);
    ArticleView* view = appState.view;
    // The view is restored afterwards so that the fixture can free it.
    appState.view = nullptr;
    EXPECT_EQ(FindNext(&window), 0);
    appState.view = view;
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_EQ(appState.currentArticle, PSALM_23);
}

TEST_F(FindNextTest, AViewWithoutTextStillFindsInOtherArticles)
{
    // The current article could not be loaded: the view has no text.
    appState.currentArticle = PSALM_23;
    // Without Show, the fixture's view holds no article text.
    ASSERT_EQ(appState.view->text, nullptr);
    Search(ONLY_IN_PSALM_1);
    EXPECT_EQ(FindNext(&window), 1);
    EXPECT_EQ(appState.currentArticle, 1);
    EXPECT_EQ(Selected(), ONLY_IN_PSALM_1);
}

} // namespace
