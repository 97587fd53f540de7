#pragma once

#include <cstdint>

#include "platform/gdi_objects.h"
#include "platform/handles.h"

// The search dialog (template 115): the pattern edit over a picture of a Hebrew keyboard. A tap
// on a key puts its letter into the edit before the caret, right-to-left fashion, so the edit
// holds the pattern in display order; OK stores the pattern and searches for it.

// State of the open dialog.
extern FontHandle searchEditFont; // the pattern edit's font, made from the reading view's
extern int baseUnitX;             // the system's dialog base units, taken at start
extern int baseUnitY;

// Runs the dialog modally over `owner`; its result is 1 after OK, 2 after Cancel.
intptr_t RunSearchDialog(WindowHandle owner);

intptr_t SearchDialogProc(WindowHandle dialog, unsigned message, uintptr_t wParam, intptr_t lParam);

// A tap at (x, y) of the dialog's client area: 0 when it hit a key (whose letter went in), 1
// when it lay outside the keys.
int KeyboardTap(WindowHandle dialog, int x, int y);

// Puts key `key`'s character (0: a space; 1..27: its letter in the font's mapping) into the
// pattern edit in place of the selection, and the caret before it. Nothing for another key.
void InsertKeyLetter(WindowHandle dialog, int key);

// Ends the dialog with `code` and takes the input panel down.
void CloseSearchDialog(WindowHandle dialog, int code);
