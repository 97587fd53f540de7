/*
 * Checks night mode from two sides: the menu command that turns it on and off, and the stored
 * setting read at start and written back at exit. NightMenuTest builds a menu bar over a plain
 * window, sends CMD_NIGHT through HandleCommand, and reads the night colours flag, the item's
 * check and the Qt application palette. NightModeSettingTest works on the settings fixture's
 * store, with DesktopPalette setting a dark or light desktop palette for one scope. Both fixtures
 * turn night mode off in TearDown so the application palette is not left dark for later tests.
 */
#include <QApplication>
#include <QPalette>

#include <gtest/gtest.h>

#include <optional>

#include "platform/colour_scheme.h"
#include "platform/menu.h"
#include "platform/menu_bar.h"
#include "platform/registry.h"
#include "platform/window.h"
#include "resources/resource_ids.h"
#include "shell/main_window.h"
#include "shell/menu_bar_setup.h"
#include "shell/night_mode.h"
#include "shell/settings_store.h"
#include "state/app_state.h"
#include "tests/shell/settings_fixture.h"
#include "tests/support/app_state_guard.h"
#include "tests/support/program_module.h"
#include "view/page_colours.h"

namespace {

// Windows count as dark when the palette's window colour has an HSL lightness under 128, half of
// Qt's 0 to 255 range.
constexpr int DARK_LIGHTNESS = 128;

bool WindowsAreDark()
{
    return QApplication::palette().color(QPalette::Window).lightness() < DARK_LIGHTNESS;
}

intptr_t PlainProcedure(WindowHandle window, unsigned message, uintptr_t wParam, intptr_t lParam)
{
    return DefWindowProc(window, message, wParam, lParam);
}

class NightMenuTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        appState = AppState{};
        appState.instance = &ProgramModule();
        RegisterWindowClass({0, PlainProcedure, &ProgramModule(), PROGRAM_ICON_ID, u"NightMenuTest"});
        window = CreateWindowEx(0, u"NightMenuTest", u"Night menu test", WS_VISIBLE);
        ASSERT_NE(window, nullptr);
        appState.mainWindow = window;
        // Forced off before each test so a night mode left on elsewhere cannot decide the first
        // check.
        ApplyNightMode(false);
    }
    void TearDown() override
    {
        ApplyNightMode(false);
        if (appState.menuBar != nullptr) {
            DestroyWindow(appState.menuBar);
        }
        DestroyWindow(window);
    }

    WindowHandle window = nullptr;
    AppStateGuard appStateGuard;
};

TEST_F(NightMenuTest, TheItemSwitchesThePageAndTheDialogsAndShowsItsCheck)
{
    const QPalette desktop = QApplication::palette();
    // A dark platform palette would make the switch to night undetectable through WindowsAreDark.
    ASSERT_FALSE(WindowsAreDark()) << "the test platform's own palette is light";
    for (int onBottom : {0, 1}) {
        appState.menuBarOnBottom = onBottom;
        CreateMenuBar();
        MenuHandle menu = onBottom != 0 ? MenuBarGetSubMenu(appState.menuBar, CMD_MENU_FILE)
                                        : CommandBarGetMenu(appState.menuBar, 0);
        UpdateNightCheck();
        EXPECT_EQ(GetMenuItemState(menu, CMD_NIGHT), MF_UNCHECKED);
        EXPECT_EQ(HandleCommand(window, CMD_NIGHT), COMMAND_HANDLED);
        EXPECT_TRUE(NightColoursOn());
        EXPECT_EQ(GetMenuItemState(menu, CMD_NIGHT), MF_CHECKED);
        EXPECT_TRUE(WindowsAreDark());
        // DesktopPaletteIsDark must go on reporting the desktop, not the dark palette that night
        // mode put on the application.
        EXPECT_FALSE(DesktopPaletteIsDark()) << "the desktop's own palette is still asked";
        HandleCommand(window, CMD_NIGHT);
        EXPECT_FALSE(NightColoursOn());
        EXPECT_EQ(GetMenuItemState(menu, CMD_NIGHT), MF_UNCHECKED);
        // Turning night off must restore the exact palette saved before the test, not merely some
        // light one.
        EXPECT_EQ(QApplication::palette(), desktop) << "the desktop's palette comes back";
        DestroyWindow(appState.menuBar);
        appState.menuBar = nullptr;
    }
}

// A desktop palette of a dark or a light window colour for the life of the object.
class DesktopPalette {
public:
    explicit DesktopPalette(bool dark) : before_(QApplication::palette())
    {
        // Grey 0x30 has lightness 48 and 0xF0 has 240, one on each side of DARK_LIGHTNESS.
        QApplication::setPalette(QPalette(dark ? QColor(0x30, 0x30, 0x30) : QColor(0xF0, 0xF0, 0xF0)));
    }
    // The saved palette comes back when the object goes, so each case's desktop ends with its
    // scope.
    ~DesktopPalette() { QApplication::setPalette(before_); }

private:
    QPalette before_;
};

class NightModeSettingTest : public SettingsTest {
protected:
    void TearDown() override
    {
        ApplyNightMode(false);
        SettingsTest::TearDown();
    }
};

TEST_F(NightModeSettingTest, WithoutAStoredValueTheDesktopDecides)
{
    for (bool dark : {true, false}) {
        DesktopPalette desktop(dark);
        LoadNightMode();
        EXPECT_EQ(NightColoursOn(), dark);
        EXPECT_EQ(WindowsAreDark(), dark);
        ApplyNightMode(false);
    }
    // Loading alone writes nothing to the store.
    EXPECT_EQ(GetStoredValue(PRODUCT_KEY, NIGHT_MODE_VALUE), std::nullopt) << "nothing is written before the exit";
}

TEST_F(NightModeSettingTest, AStoredValueDecidesWhateverTheDesktopAndIsWrittenBack)
{
    struct Case {
        uint32_t stored;
        bool darkDesktop;
        bool night;
    };
    // Any nonzero stored value means night, as 7 shows, and 0 means day even on a dark desktop.
    const Case cases[] = {{0, true, false}, {1, false, true}, {1, true, true}, {7, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "stored " << c.stored << ", dark desktop " << c.darkDesktop);
        SetStoredDword(PRODUCT_KEY, NIGHT_MODE_VALUE, c.stored);
        {
            DesktopPalette desktop(c.darkDesktop);
            LoadNightMode();
            EXPECT_EQ(NightColoursOn(), c.night);
            // By day the windows keep the desktop's palette, dark or light.
            EXPECT_EQ(WindowsAreDark(), c.night || c.darkDesktop);
            // Saved before switching off, so what is written is the loaded state; a stored 7 comes
            // back as 1.
            SaveNightMode();
            ApplyNightMode(false);
        }
        // The value must read back as a DWORD holding 1 or 0.
        EXPECT_EQ(GetStoredValue(PRODUCT_KEY, NIGHT_MODE_VALUE), (StoredValue{REG_DWORD, DwordBytes(c.night ? 1 : 0)}));
    }
}

} // namespace
