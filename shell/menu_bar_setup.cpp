/*
 * Builds the main window's bar with its menu and tool buttons and records it in appState.menuBar
 * and appState.menuBarHeight. CreateMenuBar picks a bottom menu bar when the platform is version
 * 4.21 or later, or when menuBarOnBottom is already non-zero, and a top command bar otherwise. If
 * creation fails, either path sets the height to 0 and leaves menuBar null, and nothing more is
 * added.
 */
#include "shell/menu_bar_setup.h"

#include <array>
#include <string_view>

#include "platform/menu_bar.h"
#include "platform/window.h"
#include "resources/resource_ids.h"
#include "state/app_state.h"

namespace {

constexpr int COMMAND_BAR_ID = 1;
constexpr int MENU_BUTTON_POSITION = 0;
constexpr int BOTTOM_BAR_MAJOR_VERSION = 4;
constexpr int BOTTOM_BAR_MINOR_VERSION = 21;
constexpr unsigned ADORNMENTS_NONE = 0;

// Each entry pairs an image index with the command it sends, in the order of the image strip. The
// array's size is TOOLBAR_IMAGE_COUNT, and TOOL_TIPS holds one more entry for the bar itself.
constexpr std::array<ToolBarButton, TOOLBAR_IMAGE_COUNT> TOOL_BUTTONS = {{
    {0, CMD_PREVIOUS_ARTICLE},
    {1, CMD_INDEX},
    {2, CMD_NEXT_ARTICLE},
    {3, CMD_FONT},
    {4, CMD_SEARCH},
    {5, CMD_SEARCH_AGAIN},
}};

// Version 4.20 gives false, while 4.21 and 5.0 give true.
bool PlatformHasBottomMenuBar()
{
    PlatformVersion version = GetPlatformVersion();
    return version.major > BOTTOM_BAR_MAJOR_VERSION ||
           (version.major == BOTTOM_BAR_MAJOR_VERSION && version.minor >= BOTTOM_BAR_MINOR_VERSION);
}

void CreateBottomMenuBar()
{
    MenuBarInfo info{appState.mainWindow, SHCMBF_HIDESIPBUTTON, MAIN_MENU_ID, appState.instance};
    appState.menuBar = SHCreateMenuBar(info);
    if (appState.menuBar == nullptr) {
        appState.menuBarHeight = 0;
        return;
    }
    Rect bar = GetWindowRect(appState.menuBar);
    appState.menuBarHeight = bar.bottom - bar.top;
    // Narrows the bar by the width of a vertical scroll bar, keeping its left edge, top and
    // height.
    MoveWindow(appState.menuBar, bar.left, bar.top, bar.right - GetSystemMetrics(SM_CXVSCROLL) - bar.left,
               appState.menuBarHeight, true);
}

void CreateTopCommandBar()
{
    appState.menuBar = CommandBarCreate(appState.instance, appState.mainWindow, COMMAND_BAR_ID);
    if (appState.menuBar == nullptr) {
        appState.menuBarHeight = 0;
        return;
    }
    appState.menuBarHeight = CommandBarHeight(appState.menuBar);
    // The menu is inserted as the command bar's first button, at position 0.
    CommandBarInsertMenubar(appState.menuBar, appState.instance, MAIN_MENU_ID, MENU_BUTTON_POSITION);
}

} // namespace

void CreateMenuBar()
{
    if (PlatformHasBottomMenuBar()) {
        // This only ever sets the flag. A 1 already stored keeps the bottom bar on older platforms
        // too.
        appState.menuBarOnBottom = 1;
    }
    if (appState.menuBarOnBottom != 0) {
        CreateBottomMenuBar();
    } else {
        CreateTopCommandBar();
    }
    if (appState.menuBar == nullptr) {
        return;
    }
    ToolBarSetToolTips(appState.menuBar, TOOL_TIPS);
    ToolBarAddBitmap(appState.menuBar, appState.instance, TOOLBAR_BITMAP_ID, TOOLBAR_IMAGE_COUNT,
                     TOOLBAR_IMAGE_SIZE, TOOLBAR_IMAGE_SIZE);
    ToolBarAddButtons(appState.menuBar, TOOL_BUTTONS);
    // Adornments are added with no flags only for the top bar in full screen.
    if (fullScreen != 0 && appState.menuBarOnBottom == 0) {
        CommandBarAddAdornments(appState.menuBar, ADORNMENTS_NONE);
    }
    ShowBar(appState.menuBar);
}
