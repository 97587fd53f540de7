#pragma once

#include <cstdint>

#include "platform/dialog.h"
#include "platform/gdi_objects.h"
#include "platform/handles.h"

// The About box (dialog template 103): the reader's name and version and a link to the maker's
// home page, drawn like a web link. Run modally with an AboutDialogState* as the parameter.

// The state of one open About box, owned by whoever runs it (zeroed) and kept by the procedure as
// the dialog's own data.
struct AboutDialogState {
    FontHandle linkFont; // the link's font while the box is open; the box deletes it when it ends
};

// Runs the About box over `owner`.
void RunAboutDialog(WindowHandle owner);

// 1 when the message ended the dialog, else 0.
intptr_t AboutDialogProc(WindowHandle dialog, unsigned message, uintptr_t wParam, intptr_t lParam);

// Gives the link button a bold underlined font (10 points unless it has a height of its own) and
// fits the button to its text. Returns the font, owned by the caller, or null when none could be
// made (the button then keeps its font and size).
FontHandle PrepareLinkButton(WindowHandle dialog);

// Paints the owner-drawn link: its text in blue on white, the same in every state.
void DrawLinkButton(WindowHandle dialog, int controlId, const DrawItem* drawRecord);
