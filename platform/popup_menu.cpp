/*
 * Hands popup menus to the test hook first, else to the installed platform handler. With neither
 * installed, TrackPopupMenu answers as if the menu was dismissed.
 */
#include "platform/popup_menu.h"

namespace {

PopupMenuHandler installedHandler = nullptr;
PopupMenuHandler testHook = nullptr;

} // namespace

unsigned TrackPopupMenu(std::span<const PopupMenuItem> items, int x, int y, WindowHandle owner)
{
    if (testHook != nullptr) {
        return testHook(items, x, y, owner);
    }
    if (installedHandler != nullptr) {
        return installedHandler(items, x, y, owner);
    }
    // 0 is also the answer for a dismissed menu, so callers treat a menu that cannot be shown as a
    // cancelled one.
    return 0;
}

PopupMenuHandler SetPopupMenuHandler(PopupMenuHandler handler)
{
    PopupMenuHandler previous = installedHandler;
    installedHandler = handler;
    return previous;
}

PopupMenuHandler SetPopupMenuTestHook(PopupMenuHandler hook)
{
    PopupMenuHandler previous = testHook;
    testHook = hook;
    return previous;
}
