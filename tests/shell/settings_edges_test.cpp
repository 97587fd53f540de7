#include <gtest/gtest.h>

#include <string>

#include "platform/dialog.h"
#include "platform/message_loop.h"
#include "platform/window.h"
#include "platform/window_messages.h"
#include "resources/keyboard_layout.h"
#include "resources/resource_ids.h"
#include "search/search_dialog.h"
#include "search/search_engine.h"
#include "state/app_state.h"
#include "store/letter_code.h"
#include "shell/settings_load_save.h"
#include "shell/settings_store.h"
#include "shell/start_up.h"
#include "tests/shell/dialog_script.h"
#include "tests/shell/settings_fixture.h"
#include "tests/support/message_box_recorder.h"
#include "tests/support/program_module.h"
#include "view/article_view.h"

namespace {

constexpr const char16_t* WINDOW_CLASS = u"SettingsEdgesTest";
constexpr int SHORT_ARTICLE = 1;
constexpr int LONG_ARTICLE = 119;

// Stored values at the edges of their 32 bits, read as start-up reads them and then used by the
// real main window: laid out, painted in every style of the article and tapped.
class SettingsEdgesTest : public SettingsTest {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(RegisterMainWindowClass(&ProgramModule(), WINDOW_CLASS)); }

    void TearDown() override
    {
        if (window != nullptr) {
            DestroyWindow(window);
        }
        SettingsTest::TearDown();
    }

    // The start-up reads and the main window over them.
    void Start()
    {
        appState.instance = &ProgramModule();
        LoadMakerSettings();
        LoadSettings();
        window = CreateWindowEx(WS_EX_WINDOWEDGE, WINDOW_CLASS, u"Settings edges", WS_VISIBLE | WS_VSCROLL);
        ASSERT_NE(window, nullptr);
        ASSERT_NE(appState.view, nullptr);
    }

    // The exit sequence, as closing the window runs it, and a fresh state for the next start.
    void End()
    {
        DestroyWindow(window);
        window = nullptr;
        TakeQuitRequest();
        appState = AppState{};
    }

    WindowHandle window = nullptr;
};

TEST_F(SettingsEdgesTest, FontSizesAreBoundedWhereTheyAreRead)
{
    struct Case {
        uint32_t stored;
        int32_t expected;
    };
    const Case cases[] = {
        {0x7FFFFFFF, MAX_FONT_SIZE},
        {0x80000000, -MAX_FONT_SIZE},
        {0xFFFFFFEE, -18},
        {0, 0},
        {20, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "FontSize " << std::hex << c.stored);
        SetStoredText(PRODUCT_KEY, u"FontName", u"DejaVu Sans");
        SetStoredDword(PRODUCT_KEY, u"FontSize", c.stored);
        SetStoredDword(PRODUCT_KEY, u"Lesson", SHORT_ARTICLE);
        Start();
        EXPECT_EQ(appState.font.fontSize, c.expected);
        ArticleView* view = appState.view;
        ASSERT_EQ(view->fonts.fontSettings.fontSize, c.expected);
        // The heading (large) and the verses (normal) each bring their style's font.
        RepaintView(window, PAINT_ALL);
        ASSERT_GT(view->lineCount, 2);
        EXPECT_GT(view->lines[0].height, 0);
        EXPECT_GE(view->lines[0].height, view->lines[view->lineCount - 1].height) << "the heading is the large style";
        EXPECT_EQ(SendMessage(window, MSG_KEY_DOWN, VK_NEXT, 0), 0);
        End();
    }
}

// Every stored number reaches the letter conversion (painting), the keyboard picture's letters and
// the search's mapping back; a base whose letters are not all 16-bit units becomes the default.
TEST_F(SettingsEdgesTest, LetterBasesAreBoundedWhereTheyAreRead)
{
    struct Case {
        uint32_t stored;
        int32_t expected;
    };
    const Case cases[] = {
        {0x7FFFFFFF, DEFAULT_FONT_ASCII_BASE},
        {0x7FFFFFE5, DEFAULT_FONT_ASCII_BASE},
        {0x80000000, DEFAULT_FONT_ASCII_BASE},
        {0xFFFFFFFF, DEFAULT_FONT_ASCII_BASE},
        {0x10000, DEFAULT_FONT_ASCII_BASE},
        {0xFFE6, DEFAULT_FONT_ASCII_BASE},
        {0xFFE5, 0xFFE5},
        {FONT_ASCII_BASE_UNICODE, FONT_ASCII_BASE_UNICODE},
        {FONT_ASCII_BASE_8BIT, FONT_ASCII_BASE_8BIT},
        {FONT_ASCII_BASE_LATIN, FONT_ASCII_BASE_LATIN},
    };
    MessageBoxRecorder boxes;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "FontAsciiBase " << std::hex << c.stored);
        SetStoredText(PRODUCT_KEY, u"FontName", u"DejaVu Sans");
        SetStoredDword(PRODUCT_KEY, u"FontAsciiBase", c.stored);
        SetStoredDword(PRODUCT_KEY, u"Lesson", SHORT_ARTICLE);
        Start();
        EXPECT_EQ(appState.font.fontAsciiBase, c.expected);
        RepaintView(window, PAINT_ALL);
        std::u16string tapped;
        SearchDialogState dialogState{};
        RunScriptedDialog(SEARCH_DIALOG_ID, window, SearchDialogProc, reinterpret_cast<intptr_t>(&dialogState),
                          [&](WindowHandle dialog) {
            SetDlgItemText(dialog, PATTERN_EDIT_ID, u"");
            InsertKeyLetter(dialog, KEYBOARD_KEY_COUNT);
            tapped = ItemText(dialog, PATTERN_EDIT_ID);
        });
        EXPECT_EQ(tapped, std::u16string(1, static_cast<char16_t>(c.expected + HEBREW_LETTER_COUNT - 1)));
        SetSearchPattern(tapped.c_str());
        EXPECT_EQ(appState.searchString[0], LETTER_CODE_LAST) << "the last letter's code";
        EXPECT_EQ(appState.searchString[1], 0);
        FindNext(window);
        EXPECT_GT(appState.view->selEnd, appState.view->selStart) << "the last letter is found";
        End();
    }
}

TEST_F(SettingsEdgesTest, AGutterBeyondAnyWindowLeavesThePageWholeAndEveryTapOnIt)
{
    SetStoredDword(MAKER_KEY, u"SurroundingGutter", 0x7FFFFFFF);
    SetStoredDword(PRODUCT_KEY, u"Lesson", LONG_ARTICLE);
    Start();
    ArticleView* view = appState.view;
    const Rect client = window->ClientRect();
    EXPECT_EQ(view->pageLeft, client.left);
    EXPECT_EQ(view->pageWidth, client.right - client.left);
    EXPECT_EQ(view->pageHeight, client.bottom - client.top - appState.menuBarHeight);

    RepaintView(window, PAINT_ALL);
    ASSERT_EQ(view->topLine, 0);
    // A tap at the far corner of what a 16-bit position can say still pages forward.
    SendMessage(window, MSG_LBUTTON_DOWN, 0, MakeLong(0xFFFF, 0xFFFF));
    SendMessage(window, MSG_LBUTTON_UP, 0, MakeLong(0xFFFF, 0xFFFF));
    EXPECT_GT(view->topLine, 0);
    // Resizing to a small window keeps the page as large as the window.
    SendMessage(window, MSG_SIZE, 0, MakeLong(100, 150));
    EXPECT_EQ(view->pageWidth, 100);
}

} // namespace
