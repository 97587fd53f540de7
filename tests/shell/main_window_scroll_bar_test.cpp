#include <gtest/gtest.h>

#include <string>

#include "platform/window.h"
#include "platform/window_messages.h"
#include "tests/shell/real_main_window_fixture.h"
#include "view/article_view.h"

namespace {

constexpr std::u16string_view CLASS_NAME = u"ScrollBarTest";

// The real main window with its scroll bar; its last page leaves rows between lastTopLine and
// rowCount.
class MainWindowScrollBarTest : public RealMainWindowTest {
protected:
    static void SetUpTestSuite() { RegisterClass(CLASS_NAME); }

    void Create(uint16_t lastPosition) { RealMainWindowTest::Create(CLASS_NAME, lastPosition); }
};

// The last page may begin anywhere up to rowCount; the bar shows at most lastTopLine, and
// setting it must not move the view there.
TEST_F(MainWindowScrollBarTest, ATopRowPastLastTopLineSurvivesTheBar)
{
    Create(0);
    const ArticleView* view = appState.view;
    ASSERT_GE(view->rowCount - view->lastTopLine, 2) << "the article must leave rows past lastTopLine";
    const auto stored = static_cast<uint16_t>(view->lastTopLine + (view->rowCount - view->lastTopLine) / 2);
    Destroy();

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
