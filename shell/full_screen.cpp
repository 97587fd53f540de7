/*
 * Switches the main window in and out of full screen through SHFullScreen, keeping the shared
 * fullScreen flag, the menu's check mark and the choice written at exit in step.
 */
#include "shell/full_screen.h"

#include "platform/menu_bar.h"
#include "platform/shell.h"
#include "resources/resource_ids.h"
#include "shell/check_marks.h"
#include "shell/window_placement.h"
#include "state/app_state.h"

namespace {

constexpr unsigned FULL_SCREEN_FLAGS = SHFS_HIDETASKBAR | SHFS_HIDESIPBUTTON | SHFS_HIDESTARTICON;

bool fullScreenChosen = false;

} // namespace

void HideShellChrome(WindowHandle window)
{
    // Outside full screen only the input-panel button is hidden.
    if (fullScreen != 0) {
        SHFullScreen(window, FULL_SCREEN_FLAGS);
    } else {
        SHFullScreen(window, SHFS_HIDESIPBUTTON);
    }
}

void ToggleFullScreen(WindowHandle window)
{
    // Set on every switch, in either direction, and never cleared during the run.
    fullScreenChosen = true;
    if (fullScreen == 0) {
        // The frame to come back to; exit stores no placement while the screen is covered.
        StoreWindowPlacement(window);
        fullScreen = 1;
        SHFullScreen(window, FULL_SCREEN_FLAGS);
    } else {
        // The taskbar comes back before the stored placement is put back.
        fullScreen = 0;
        SHFullScreen(window, SHFS_SHOWTASKBAR);
        RestoreWindowPlacement(window);
    }
    UpdateFullScreenCheck();
}

void UpdateFullScreenCheck()
{
    if (appState.menuBar == nullptr) {
        return;
    }
    // With the menu bar on the bottom the item sits in its File menu; otherwise it sits in the
    // command bar's first menu.
    MenuHandle popup = appState.menuBarOnBottom != 0 ? MenuBarGetSubMenu(appState.menuBar, CMD_MENU_FILE)
                                                     : CommandBarGetMenu(appState.menuBar, 0);
    SetMenuCheck(popup, CHECK_MODE_SET, CMD_FULL_SCREEN, static_cast<unsigned>(fullScreen));
}

bool FullScreenChosen()
{
    return fullScreenChosen;
}
