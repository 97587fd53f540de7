#pragma once

#include <cstdint>

#include "platform/handles.h"

// The main window's mouse and keys for the selection on the page (view/page_mouse.h,
// view/text_selection.h).

// Handles a mouse message of the page (press, move, release, double and triple click); false for
// any other message.
bool HandlePageMouse(WindowHandle window, unsigned message, uintptr_t wParam, intptr_t lParam);

// Escape takes the selection away; Shift with Up or Down extends it a row. False for other keys,
// which go on to the key table.
bool HandleSelectionKey(WindowHandle window, unsigned key);

// Takes the selection away and repaints, when there is one.
void DropTextSelection(WindowHandle window);
