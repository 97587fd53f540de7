#pragma once

#include "platform/handles.h"
#include "store/places.h"

// Going to a place named by the user (the Go To dialog, "--go"): its chapter becomes current;
// a verse or a run of verses is brought to the top of the page and highlighted until the next
// key, a whole chapter is shown from its top.

// GoToPlace results.
constexpr int PLACE_SHOWN = 0;
constexpr int PLACE_NOT_SHOWN = 1; // no such chapter or verse, or the chapter could not be shown

// Goes to `place` from anywhere: GoToArticle, then ShowPlace.
int GoToPlace(WindowHandle window, const Place& place);

// The view already shows the place's chapter: its first verse's first row becomes the top row
// (as far as the page can scroll), its verses are highlighted until the next key and selected
// whole (view/text_selection.h) until the selection is taken away, and the page is repainted.
int ShowPlace(WindowHandle window, const Place& place);

// Takes away a place's highlight, if the view shows one, and repaints: the next key does this.
void DropPlaceHighlight(WindowHandle window);
