/*
 * Starts the real main window from stored settings and checks the margin, or gutter, left around
 * the reading page. Start stores the maker's gutter when one is given, along with a fixed font and
 * size, a long article and a start position. It then loads settings and creates the window, which
 * sets appState.view. The single test loops over three cases, each with its own window and a fresh
 * AppState. In each it compares the page geometry with the gutter, checks that the painted
 * picture's edge columns are white, and checks that a tap inside the margin still turns the page.
 */
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include <optional>

#include "platform/message_loop.h"
#include "platform/qt/qt_window.h"
#include "platform/window.h"
#include "platform/window_messages.h"
#include "shell/reading_view_setup.h"
#include "shell/settings_load_save.h"
#include "shell/settings_store.h"
#include "shell/start_up.h"
#include "state/app_state.h"
#include "tests/shell/settings_fixture.h"
#include "tests/support/program_module.h"
#include "view/article_view.h"

namespace {

constexpr const char16_t* WINDOW_CLASS = u"PageMarginTest";
// Long verses: right-aligned lines run to the page's right edge, wrapped ones across it.
constexpr int LONG_ARTICLE = 119;
// How close to the page's right edge right-aligned text reaches.
constexpr int INK_REACH = 6;

// Every pixel of the columns from up to but not including to must be white; an empty range, as
// with a gutter of 0, counts as white.
bool ColumnsAreWhite(const QImage& image, int from, int to)
{
    for (int x = from; x < to; ++x) {
        for (int y = 0; y < image.height(); ++y) {
            if (image.pixelColor(x, y) != QColor(Qt::white)) {
                return false;
            }
        }
    }
    return true;
}

// The real main window over the maker's "SurroundingGutter" as start-up reads it.
class PageMarginTest : public SettingsTest {
protected:
    // The window class is registered once for the suite with the program's module.
    static void SetUpTestSuite() { ASSERT_TRUE(RegisterMainWindowClass(&ProgramModule(), WINDOW_CLASS)); }

    void TearDown() override
    {
        // A case stopped by an assertion leaves its window behind; it is destroyed here and its
        // quit request taken before the next test.
        if (window != nullptr) {
            DestroyWindow(window);
            TakeQuitRequest();
        }
        SettingsTest::TearDown();
    }

    void Start(std::optional<uint32_t> storedGutter)
    {
        // With no value stored, start-up is expected to choose the desktop margin, as the first
        // case checks.
        if (storedGutter) {
            SetStoredDword(MAKER_KEY, SURROUNDING_GUTTER_VALUE, *storedGutter);
        }
        SetStoredText(PRODUCT_KEY, FONT_NAME_VALUE, u"DejaVu Sans");
        SetStoredDword(PRODUCT_KEY, FONT_SIZE_VALUE, 16);
        SetStoredDword(PRODUCT_KEY, LESSON_VALUE, LONG_ARTICLE);
        // Position 0 puts the article's first line at the top, which the tap check needs (topLine
        // 0).
        SetStoredDword(PRODUCT_KEY, LAST_POSITION_VALUE, 0);
        appState.instance = &ProgramModule();
        // Maker settings are read before the product settings, and the window is created after
        // both.
        LoadMakerSettings();
        LoadSettings();
        window = CreateWindowEx(WS_EX_WINDOWEDGE, WINDOW_CLASS, u"Page margin", WS_VISIBLE | WS_VSCROLL);
        ASSERT_NE(window, nullptr);
        ASSERT_NE(appState.view, nullptr);
    }

    WindowHandle window = nullptr;
};

TEST_F(PageMarginTest, TheMarginIsLeftFreeOnBothSidesAndTapsReachIntoIt)
{
    struct Case {
        const char* name;
        std::optional<uint32_t> stored;
        bool desktopMargin;
        int gutter; // when stored
    };
    const Case cases[] = {
        {"absent: the desktop margin", std::nullopt, true, 0},
        {"stored 0: the page touches the edges", 0, false, 0},
        {"stored 20", 20, false, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Start(c.stored);
        DeviceContextHandle dc = GetDC(window);
        // A missing value must come out as DesktopGutter for this window's device context, which
        // must be above 0.
        const int gutter = c.desktopMargin ? DesktopGutter(dc) : c.gutter;
        ReleaseDC(window, dc);
        if (c.desktopMargin) {
            EXPECT_GT(gutter, 0);
        }
        EXPECT_EQ(appState.surroundingGutter, gutter);

        const ArticleView* view = appState.view;
        const Rect client = GetClientRect(window);
        EXPECT_EQ(view->pageLeft, gutter);
        // The page fills the client width less a gutter on each side: a client 800 wide with
        // gutter 20 gives pageLeft 20 and pageWidth 760.
        EXPECT_EQ(view->pageWidth, client.right - 2 * gutter);

        RepaintView(window, PAINT_ALL);
        const QImage page = AsQtWindow(window)->picture();
        // The picture is exactly the client width, so its last gutter columns are the right
        // margin.
        ASSERT_EQ(page.width(), client.right);
        EXPECT_TRUE(ColumnsAreWhite(page, 0, gutter)) << "ink in the left margin";
        EXPECT_TRUE(ColumnsAreWhite(page, page.width() - gutter, page.width())) << "ink in the right margin";
        // Ink within INK_REACH pixels inside the right margin shows that right-aligned text runs
        // close to the page edge, so the white margin is not just a narrower page.
        EXPECT_FALSE(ColumnsAreWhite(page, page.width() - gutter - INK_REACH, page.width() - gutter))
            << "the verses keep further from the edge than the margin";

        // A tap in the lower half of the margin, left of the page, still pages forward.
        ASSERT_EQ(view->topLine, 0);
        // x 0 lies in the left margin and y one pixel above the bottom margin, in the lower half;
        // with gutter 0 that is the bottom row.
        const intptr_t tap = MakeLong(0, static_cast<uint16_t>(client.bottom - gutter - 1));
        SendMessage(window, MSG_LBUTTON_DOWN, 0, tap);
        SendMessage(window, MSG_LBUTTON_UP, 0, tap);
        EXPECT_GT(view->topLine, 0);

        // Each case ends with its window gone, window set to null so TearDown skips it, and
        // AppState reset so the next case starts from nothing.
        DestroyWindow(window);
        window = nullptr;
        TakeQuitRequest();
        appState = AppState{};
    }
}

} // namespace
