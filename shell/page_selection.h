#pragma once

#include <cstdint>

#include "platform/handles.h"
#include "store/places.h"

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

// Offers the selection's text as the desktop's selection (X11's PRIMARY) when it is another than
// the one offered last. A selection taken away leaves what was offered, as other programs do.
void OfferChangedSelection();

// Where the selection lies in the text the page gives a screen reader; false when none of it is
// shown.
struct VisibleTextSpan;
bool ShownSelection(VisibleTextSpan* span);

// The place the selection on the page covers (its verses, whole or partial, or the chapter when
// it holds no verse); false when nothing is selected.
bool SelectedPlace(Place* place);
