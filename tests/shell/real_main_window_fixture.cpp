/*
 * Sets up a real main window for tests. SetUp fills a fresh application state with the long
 * article, the default flags and the fixed face and size. Create builds a window of a class that
 * RegisterClass has registered over that state, and Destroy ends the window and takes the quit
 * request that ending it leaves.
 */
#include "tests/shell/real_main_window_fixture.h"

#include "platform/message_loop.h"
#include "platform/window.h"
#include "shell/start_up.h"
#include "tests/support/program_module.h"

void RealMainWindowTest::RegisterClass(std::u16string_view className)
{
    ASSERT_TRUE(RegisterMainWindowClass(&ProgramModule(), className));
}

void RealMainWindowTest::SetUp()
{
    appState = AppState{};
    appState.instance = &ProgramModule();
    appState.flags = DEFAULT_FLAGS;
    appState.currentArticle = LONG_ARTICLE;
    appState.font.fontAsciiBase = DEFAULT_FONT_ASCII_BASE;
    appState.font.fontSize = FONT_SIZE;
    // The copy leaves room for one terminating unit. The state was value-initialized just above,
    // so the unit after the copied face is already zero.
    FACE.copy(appState.font.faceName, FACE_NAME_CAPACITY - 1);
}

void RealMainWindowTest::TearDown()
{
    Destroy();
}

void RealMainWindowTest::Create(std::u16string_view className, uint16_t lastPosition)
{
    appState.lastPosition = lastPosition;
    window = CreateWindowEx(WS_EX_WINDOWEDGE, className, u"Orvanel", WS_VISIBLE | WS_VSCROLL);
    ASSERT_NE(window, nullptr);
    // Creating the window is expected to have put an article view into the shared state.
    ASSERT_NE(appState.view, nullptr);
}

void RealMainWindowTest::Destroy()
{
    if (window != nullptr) {
        DestroyWindow(window);
        window = nullptr;
    }
    // This runs even when no window was made, so a quit request left over does not reach the next
    // test.
    TakeQuitRequest();
}
