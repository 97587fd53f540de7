/*
 * Tests how the main window's frame comes back from the stored "WindowPlacement" text and goes
 * back into it at exit. It also tests the smallest size the window keeps and the frame chosen on a
 * first start. The stored text is "left,top,width,height". RestoreWindowPlacement reads it and
 * falls back to FirstStartFrame when the text is malformed or the frame does not fit. Destroying
 * the window writes its frame back, except in full screen. Each destroy of the main window is
 * followed by TakeQuitRequest.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/message_loop.h"
#include "platform/registry.h"
#include "platform/window.h"
#include "shell/settings_load_save.h"
#include "shell/settings_store.h"
#include "shell/start_up.h"
#include "shell/window_placement.h"
#include "state/app_state.h"
#include "tests/shell/settings_fixture.h"
#include "tests/support/program_module.h"

namespace {

constexpr const char16_t* WINDOW_CLASS = u"WindowPlacementTest";

// Compares edge by edge; the tests use this in place of an equality operator.
bool SameFrame(const Rect& a, const Rect& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// Formats a frame for failure messages: {40, 30, 280, 230} becomes "40,30 to 280,230".
std::string Text(const Rect& r)
{
    return std::to_string(r.left) + "," + std::to_string(r.top) + " to " + std::to_string(r.right) + "," +
           std::to_string(r.bottom);
}

// A stored "WindowPlacement" and the frame it restores.
struct StoredFrameCase {
    const char16_t* stored;
    // When restored is false, frame is ignored and the first start's frame is expected.
    bool restored;
    Rect frame;
};

// The real main window on the offscreen platform, whose one screen is 800 x 600.
class WindowPlacementTest : public SettingsTest {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(RegisterMainWindowClass(&ProgramModule(), WINDOW_CLASS)); }

    void SetUp() override
    {
        SettingsTest::SetUp();
        // Stored before LoadMakerSettings and LoadSettings run, so they are read along with the
        // rest.
        SetStoredText(PRODUCT_KEY, FONT_NAME_VALUE, u"DejaVu Sans");
        SetStoredDword(PRODUCT_KEY, LESSON_VALUE, 1);
        appState.instance = &ProgramModule();
        LoadMakerSettings();
        LoadSettings();
    }

    void TearDown() override
    {
        // Only a window the test left standing is destroyed here; TakeQuitRequest follows the
        // destroy as in the tests.
        if (window != nullptr) {
            DestroyWindow(window);
            TakeQuitRequest();
        }
        SettingsTest::TearDown();
    }

    WindowHandle Create()
    {
        window = CreateWindowEx(WS_EX_WINDOWEDGE, WINDOW_CLASS, u"Window placement", WS_VISIBLE | WS_VSCROLL);
        return window;
    }

    // Each stored value, restored over the platform's default frame, gives the case's frame, or the
    // first start's frame when it is not to be restored.
    template <size_t N>
    void ExpectRestoredFrames(const StoredFrameCase (&cases)[N])
    {
        // Taken once and set again before each case, so one case's result never becomes the next
        // case's starting frame.
        const Rect platformDefault = GetWindowRect(window);
        const Rect firstStart = FirstStartFrame(GetWorkArea(window));
        for (const StoredFrameCase& c : cases) {
            const std::u16string stored = c.stored;
            SCOPED_TRACE(std::string(stored.begin(), stored.end()));
            MoveWindow(window, platformDefault.left, platformDefault.top, platformDefault.right - platformDefault.left,
                       platformDefault.bottom - platformDefault.top, false);
            SetStoredText(PRODUCT_KEY, WINDOW_PLACEMENT_VALUE, stored);
            RestoreWindowPlacement(window);
            const Rect expected = c.restored ? c.frame : firstStart;
            EXPECT_TRUE(SameFrame(GetWindowRect(window), expected))
                << Text(GetWindowRect(window)) << " instead of " << Text(expected);
        }
    }

    WindowHandle window = nullptr;
};

TEST_F(WindowPlacementTest, TheStoredFrameComesBackOnlyWhenItFitsOnAScreen)
{
    ASSERT_NE(Create(), nullptr);
    // "130,90,520,430" gives right 130+520=650 and bottom 90+430=520. "0,0,800,600" exactly fills
    // the screen and is kept. "300,200,520,430" reaches 820,630 and is refused. A wrong field
    // count, a zero width, a space, a huge left or an empty text all fall back.
    const StoredFrameCase cases[] = {
        {u"130,90,520,430", true, {130, 90, 650, 520}},
        {u"0,0,800,600", true, {0, 0, 800, 600}},
        {u"5000,5000,520,430", false, {}},
        {u"-600,0,520,430", false, {}},
        {u"300,200,520,430", false, {}}, // reaches past the screen's bottom right
        {u"130,90,520", false, {}},
        {u"130,90,520,430,7", false, {}},
        {u"130,90,0,430", false, {}},
        {u"130, 90,520,430", false, {}},
        {u"2147483647,0,5,5", false, {}},
        {u"", false, {}},
    };
    ExpectRestoredFrames(cases);
}

TEST_F(WindowPlacementTest, AStoredFrameTooSmallGrowsToTheSmallestSizeFromItsCorner)
{
    ASSERT_NE(Create(), nullptr);
    // The smallest size is 240 x 200, grown from the stored top-left corner: "130,90,1,1" becomes
    // 130,90 to 370,290. "700,500,1,1" grown reaches 940,700, past 800 x 600, so the screen check
    // runs on the grown frame.
    const StoredFrameCase cases[] = {
        {u"130,90,1,1", true, {130, 90, 370, 290}},
        {u"130,90,239,430", true, {130, 90, 370, 520}},
        {u"130,90,520,199", true, {130, 90, 650, 290}},
        {u"130,90,240,200", true, {130, 90, 370, 290}},
        {u"0,0,1,600", true, {0, 0, 240, 600}},
        {u"700,500,1,1", false, {}}, // grown, it reaches past the screen's bottom right
        {u"2147483000,0,1,1", false, {}},
    };
    ExpectRestoredFrames(cases);
}

TEST_F(WindowPlacementTest, TheWindowDoesNotShrinkBelowTheSmallestSize)
{
    ASSERT_NE(Create(), nullptr);
    struct Case {
        int width;
        int height;
        Rect frame;
    };
    // Each side is clamped on its own: a 1 x 1 move gives 240 x 200, while a 100 x 500 move keeps
    // its height of 500.
    const Case cases[] = {
        {1, 1, {40, 30, 280, 230}},
        {100, 500, {40, 30, 280, 530}},
        {500, 100, {40, 30, 540, 230}},
        {240, 200, {40, 30, 280, 230}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        MoveWindow(window, 40, 30, c.width, c.height, false);
        EXPECT_TRUE(SameFrame(GetWindowRect(window), c.frame))
            << Text(GetWindowRect(window)) << " instead of " << Text(c.frame);
    }
    DestroyWindow(window);
    window = nullptr;
    TakeQuitRequest();
    // The frame at exit is the clamped one, so 240 x 200 is stored, not the 1 x 1 of the first
    // case.
    EXPECT_EQ(GetStoredValue(PRODUCT_KEY, WINDOW_PLACEMENT_VALUE), (StoredValue{REG_SZ, TextBytes(u"40,30,240,200")}));
}

struct FirstStartCase {
    const char* screen;
    Rect workArea;
    Rect expected;
};

// Work areas in Qt's logical pixels: at scale 2 a 1280 x 1024 screen offers 640 x 512.
TEST(FirstStartFrameTest, AReadingColumnCentredThatFitsAtAnyScale)
{
    // 1024x768: the width of 640 leaves (1024-640)/2=192 on each side, and the height of 614
    // leaves 77 above and 77 below. With the 32 px panel, the 1048 rows give a height of 838 and a
    // top of 32+105=137.
    const FirstStartCase cases[] = {
        {"1024x768", {0, 0, 1024, 768}, {192, 77, 832, 691}},
        {"1920x1080", {0, 0, 1920, 1080}, {640, 108, 1280, 972}},
        {"1280x1024 at scale 2", {0, 0, 640, 512}, {32, 51, 608, 460}},
        {"1920x1080 less a 32 px top panel", {0, 32, 1920, 1080}, {640, 137, 1280, 975}},
    };
    for (const FirstStartCase& c : cases) {
        SCOPED_TRACE(c.screen);
        const Rect frame = FirstStartFrame(c.workArea);
        EXPECT_TRUE(SameFrame(frame, c.expected)) << Text(frame);
        EXPECT_GE(frame.left, c.workArea.left);
        EXPECT_GE(frame.top, c.workArea.top);
        EXPECT_LE(frame.right, c.workArea.right);
        EXPECT_LE(frame.bottom, c.workArea.bottom);
        // Centred: the margins either side differ by the rounding at most.
        EXPECT_LE(std::abs((frame.left - c.workArea.left) - (c.workArea.right - frame.right)), 1);
        EXPECT_LE(std::abs((frame.top - c.workArea.top) - (c.workArea.bottom - frame.bottom)), 1);
    }
}

TEST_F(WindowPlacementTest, TheFrameAtExitIsStoredWithTheOtherSettings)
{
    ASSERT_NE(Create(), nullptr);
    // 333 x 444 is above the smallest size, so it is stored as given, as left, top, width and
    // height.
    MoveWindow(window, 40, 30, 333, 444, false);
    DestroyWindow(window);
    window = nullptr;
    TakeQuitRequest();
    EXPECT_EQ(GetStoredValue(PRODUCT_KEY, WINDOW_PLACEMENT_VALUE), (StoredValue{REG_SZ, TextBytes(u"40,30,333,444")}));
}

TEST_F(WindowPlacementTest, AFullScreenExitKeepsTheStoredFrame)
{
    SetStoredText(PRODUCT_KEY, WINDOW_PLACEMENT_VALUE, u"130,90,520,430");
    ASSERT_NE(Create(), nullptr);
    // With fullScreen set, the full-screen frame at exit must not replace the stored one. The flag
    // is cleared after the destroy so later tests start windowed.
    fullScreen = 1;
    MoveWindow(window, 0, 0, 800, 600, false);
    DestroyWindow(window);
    window = nullptr;
    TakeQuitRequest();
    fullScreen = 0;
    EXPECT_EQ(GetStoredValue(PRODUCT_KEY, WINDOW_PLACEMENT_VALUE), (StoredValue{REG_SZ, TextBytes(u"130,90,520,430")}));
}

} // namespace
