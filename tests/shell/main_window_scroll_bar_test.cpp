#include <gtest/gtest.h>

#include <string>

#include "platform/message_loop.h"
#include "platform/window.h"
#include "platform/window_messages.h"
#include "resources/book_module.h"
#include "resources/program_resources.h"
#include "state/app_state.h"
#include "shell/main_window.h"
#include "shell/start_up.h"
#include "view/article_view.h"

namespace {

// Psalm 119: many pages, so its last page leaves rows between lastTopLine and rowCount.
constexpr uint16_t LONG_ARTICLE = 119;
constexpr int32_t FONT_SIZE = 16;
constexpr std::u16string_view FACE = u"DejaVu Sans";

const ResourceModule& Program()
{
    static const ResourceModule program = ProgramResources(BOOK_MODULE.entries);
    return program;
}

// The real main window with its scroll bar, on Qt's offscreen platform.
class MainWindowScrollBarTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(RegisterMainWindowClass(&Program(), u"ScrollBarTest")); }

    void SetUp() override
    {
        saved = appState;
        appState = AppState{};
        appState.instance = &Program();
        appState.flags = DEFAULT_FLAGS;
        appState.currentArticle = LONG_ARTICLE;
        appState.font.fontAsciiBase = DEFAULT_FONT_ASCII_BASE;
        appState.font.fontSize = FONT_SIZE;
        FACE.copy(appState.font.faceName, FACE_NAME_CAPACITY - 1);
    }
    void TearDown() override
    {
        if (window != nullptr) {
            DestroyWindow(window);
        }
        TakeQuitRequest();
        appState = saved;
    }

    // Creates the window as start-up does, with `lastPosition` as the stored top row.
    void Create(uint16_t lastPosition)
    {
        appState.lastPosition = lastPosition;
        window = CreateWindowEx(WS_EX_WINDOWEDGE, u"ScrollBarTest", u"Scroll bar test", WS_VISIBLE | WS_VSCROLL);
        ASSERT_NE(window, nullptr);
        ASSERT_NE(appState.view, nullptr);
    }

    WindowHandle window = nullptr;
    AppState saved{};
};

// The last page may begin anywhere up to rowCount; the bar shows at most lastTopLine, and
// setting it must not move the view there.
TEST_F(MainWindowScrollBarTest, ATopRowPastLastTopLineSurvivesTheBar)
{
    Create(0);
    const ArticleView* view = appState.view;
    ASSERT_GE(view->rowCount - view->lastTopLine, 2) << "the article must leave rows past lastTopLine";
    const auto stored = static_cast<uint16_t>(view->lastTopLine + (view->rowCount - view->lastTopLine) / 2);
    DestroyWindow(window);
    window = nullptr;
    TakeQuitRequest();

    Create(stored);
    EXPECT_EQ(appState.view->topLine, stored);
    UpdateScrollBar(window);
    EXPECT_EQ(appState.view->topLine, stored);
    EXPECT_EQ(window->GetVerticalScrollInfo().maximum, appState.view->lastTopLine);
}

TEST_F(MainWindowScrollBarTest, PageDownFromJustAboveLastTopLineGoesAFullPage)
{
    Create(0);
    ArticleView* view = appState.view;
    const int start = view->lastTopLine - 1;
    view->topLine = static_cast<uint16_t>(start);
    RepaintView(window, PAINT_ALL);
    const int expected = start + view->rowsDrawn - 1;
    ASSERT_GT(expected, view->lastTopLine);
    ASSERT_LE(expected, view->rowCount);

    EXPECT_EQ(SendMessage(window, MSG_KEY_DOWN, VK_NEXT, 0), 0);
    EXPECT_EQ(view->topLine, expected);
}

} // namespace
