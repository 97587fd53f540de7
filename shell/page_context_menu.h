#pragma once

#include <cstdint>

#include "platform/handles.h"

// The page's context menu (MSG_CONTEXT_MENU): "Copy" (with a selection), "Copy Chapter", "Append
// to Clipboard", "Find All" for the word under the pointer, "Go To...", "Bookmark". At the point
// clicked, or from the keyboard (CONTEXT_MENU_AT_CARET) at the top of the page, where "Find All"
// takes the selected word. The chosen item runs as its command does.
void ShowPageContextMenu(WindowHandle window, intptr_t lParam);
