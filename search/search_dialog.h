#pragma once

#include <cstdint>

#include "platform/gdi_objects.h"
#include "platform/handles.h"

// The search dialog (template 115): the pattern edit over a picture of a Hebrew keyboard. A tap
// on a key puts its letter into the edit before the caret, right-to-left fashion, so the edit
// holds the pattern in display order; OK stores the pattern and searches for it.

// The state of one open dialog, owned by whoever runs it (zeroed) and handed over as the dialog's
// parameter; the procedure keeps it as the dialog's own data.
struct SearchDialogState {
    FontHandle editFont; // the pattern edit's font, made from the reading view's
    int baseUnitX;       // the system's dialog base units, taken at start
    int baseUnitY;
};

// Runs the dialog modally over `owner`; its result is 1 after OK, 2 after Cancel.
intptr_t RunSearchDialog(WindowHandle owner);

// The dialog's procedure; MSG_INIT_DIALOG's parameter is the dialog's SearchDialogState.
intptr_t SearchDialogProc(WindowHandle dialog, unsigned message, uintptr_t wParam, intptr_t lParam);

// A tap at (x, y) of the dialog's client area: 0 when it hit a key (whose letter went in), 1
// when it lay outside the keys or the dialog has no record yet.
int KeyboardTap(WindowHandle dialog, int x, int y);

// Puts key `key`'s character (0: a space; 1..27: its letter in the font's mapping) into the
// pattern edit in place of the selection, and the caret before it. Nothing for another key.
void InsertKeyLetter(WindowHandle dialog, int key);

// Readies a pattern edit (the search dialog's or Find All's): the reading view's font, so that
// the letters show as on the page, the pattern limit, and the stored pattern. Returns the font,
// which the dialog deletes when it goes; null without a view.
FontHandle SetUpPatternEdit(WindowHandle dialog, int editId);

// Shows `pattern` (letter-code bytes, NUL-terminated) in a pattern edit as typing would have
// left it.
void ShowPattern(WindowHandle dialog, int editId, const uint8_t* pattern);

// Ends the dialog with `code` and takes the input panel down.
void CloseSearchDialog(WindowHandle dialog, int code);
