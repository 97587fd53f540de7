/*
 * SetUp rebuilds the application state from defaults: the embedded book, the Unicode letter base,
 * a font size of 16 and the fixture's test window. It then creates an article view over that
 * window's client rectangle. Show loads an article, lays it out, scrolls to its first row and
 * paints it once. TearDown frees the view, and after that the guard member puts back the state
 * that was there before the test.
 */
#include "tests/support/reader_fixture.h"

#include "resources/book_module.h"
#include "store/article_loader.h"
#include "store/letter_code.h"

namespace {

constexpr int FIXTURE_FONT_SIZE = 16;

} // namespace

void ReaderFixture::SetUp()
{
    // Starts from a value-initialized state so that nothing from an earlier test stays in the
    // fields not set below.
    appState = AppState{};
    appState.instance = &BOOK_MODULE;
    appState.flags = DEFAULT_FLAGS;
    appState.font.fontAsciiBase = FONT_ASCII_BASE_UNICODE;
    appState.font.fontSize = FIXTURE_FONT_SIZE;
    appState.mainWindow = &window;
    Rect page = window.clientRect;
    appState.view = CreateArticleView(&window.dc, &page, &appState.font, INITIAL_LINE_CAPACITY);
    ASSERT_NE(appState.view, nullptr);
}

void ReaderFixture::TearDown()
{
    FreeArticleView(appState.view, true);
}

void ReaderFixture::Show(int article)
{
    appState.currentArticle = static_cast<uint16_t>(article);
    uint8_t* text = LoadArticle(article, nullptr);
    ASSERT_NE(text, nullptr);
    ASSERT_EQ(LayoutArticle(appState.view, text, true), 0);
    appState.view->topLine = 0;
    PaintPage(appState.view, true);
    // Later checks rely on this first paint having drawn more than two rows.
    ASSERT_GT(appState.view->rowsDrawn, 2);
}
