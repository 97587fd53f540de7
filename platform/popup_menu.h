#pragma once

#include <span>
#include <string_view>

#include "platform/handles.h"

// A context menu shown where the user asked for it, which waits for the choice.

struct PopupMenuItem {
    unsigned command; // 0: a separator
    std::u16string_view text;
    bool enabled;
    bool checked;
};

// Shows `items` at (x, y) in `owner`'s client pixels and returns the command of the item chosen,
// or 0 when the menu was dismissed (or cannot be shown).
unsigned TrackPopupMenu(std::span<const PopupMenuItem> items, int x, int y, WindowHandle owner);

using PopupMenuHandler = unsigned (*)(std::span<const PopupMenuItem> items, int x, int y, WindowHandle owner);

// The platform's menu (installed while its application runs); returns the one before.
PopupMenuHandler SetPopupMenuHandler(PopupMenuHandler handler);
// Answers every menu in its place while set, for tests; returns the hook before.
PopupMenuHandler SetPopupMenuTestHook(PopupMenuHandler hook);
