#pragma once

#include "platform/popup_menu.h"

// The context menu as a QMenu over the owner's window, run until the user chooses or dismisses.
unsigned ShowQtPopupMenu(std::span<const PopupMenuItem> items, int x, int y, WindowHandle owner);
