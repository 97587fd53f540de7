#pragma once

#include "platform/handles.h"
#include "platform/menu.h"

// Check marks of "Re&verse" and "&Bookmark", found through whichever bar the main window has.

// The popup holding an item: the bottom bar's drop-down button (CMD_MENU_FILE, CMD_MENU_GO), or
// the command bar's one menu. Null without a bar.
MenuHandle FindPopup(unsigned buttonCommand);

constexpr int CHECK_MODE_TOGGLE = 0;
constexpr int CHECK_MODE_SET = 1;

// Mode CHECK_MODE_SET: checks the item when value is not 0, else unchecks it. Mode
// CHECK_MODE_TOGGLE: flips the item's check mark. Returns the new state: 1 checked, 0 not.
int SetMenuCheck(MenuHandle menu, int mode, unsigned command, unsigned value);

// Item 122 and REVERSE_FLAG of appState.flags: set shows the bit, toggle flips both together.
void UpdateReverseCheck(WindowHandle window, int mode);

// Item 123 and whether the current article is bookmarked.
void UpdateBookmarkCheck(WindowHandle window, int mode);
