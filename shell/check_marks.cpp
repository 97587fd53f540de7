/*
 * Sets or toggles menu check marks through whichever menu bar the main window has. It keeps the
 * Reverse item in step with REVERSE_FLAG and the Bookmark item in step with whether the current
 * article is bookmarked.
 */
#include "shell/check_marks.h"

#include "index/bookmarks.h"
#include "platform/menu_bar.h"
#include "resources/resource_ids.h"
#include "state/app_state.h"

MenuHandle FindPopup(unsigned buttonCommand)
{
    if (appState.menuBar == nullptr) {
        return nullptr;
    }
    // A bottom bar has a drop-down per button; the command bar has one menu at index 0, and
    // buttonCommand goes unused there.
    if (appState.menuBarOnBottom != 0) {
        return MenuBarGetSubMenu(appState.menuBar, buttonCommand);
    }
    return CommandBarGetMenu(appState.menuBar, 0);
}

int SetMenuCheck(MenuHandle menu, int mode, unsigned command, unsigned value)
{
    if (mode != CHECK_MODE_TOGGLE) {
        CheckMenuItem(menu, command, value != 0 ? MF_CHECKED : MF_UNCHECKED);
        return value != 0 ? 1 : 0;
    }
    unsigned state = GetMenuItemState(menu, command);
    // A missing item counts as unchecked, so toggling it checks it.
    if (state != MENU_ITEM_MISSING && (state & MF_CHECKED) != 0) {
        CheckMenuItem(menu, command, MF_UNCHECKED);
        return 0;
    }
    CheckMenuItem(menu, command, MF_CHECKED);
    return 1;
}

void UpdateReverseCheck(WindowHandle, int mode)
{
    MenuHandle popup = FindPopup(CMD_MENU_FILE);
    // The flag follows SetMenuCheck's result: set mode mirrors the masked bit, and toggle mode
    // flips both the bit and the check mark.
    if (SetMenuCheck(popup, mode, CMD_REVERSE, appState.flags & REVERSE_FLAG) == 1) {
        appState.flags |= REVERSE_FLAG;
    } else {
        appState.flags &= ~REVERSE_FLAG;
    }
}

void UpdateBookmarkCheck(WindowHandle, int mode)
{
    MenuHandle popup = FindPopup(CMD_MENU_GO);
    SetMenuCheck(popup, mode, CMD_BOOKMARK, static_cast<unsigned>(IsCurrentBookmarked()));
}
