#pragma once

#include <cstdint>

// How far a wheel turn or a scroll bar's request moves a list of lines: the main window's page
// and the index dialog's list scroll alike.

// Lines the wheel's turn in MSG_MOUSE_WHEEL's wParam scrolls: three a whole notch, as the system
// scrolls by default, positive toward the end (the wheel turned toward the user).
int WheelScrollLines(uintptr_t wParam);

// Whether the turn in MSG_MOUSE_WHEEL's wParam asks to zoom rather than scroll: Ctrl was held
// down. Away from the user (WheelTurn positive) zooms in.
bool WheelZooms(uintptr_t wParam);

// Where a list stands, for the scroll bar's requests.
struct ScrollPlace {
    int topLine;      // the first line shown
    int pageUpStep;   // lines a page up moves, negative
    int pageDownStep; // lines a page down moves
};

// Lines the request in MSG_VSCROLL's wParam moves a list at `place`: one for a line, a page step
// for a page, to the thumb's position, to the top; SB_BOTTOM moves one line, as the reader always
// did. 0 for requests that move nothing.
int ScrollBarLines(uintptr_t wParam, const ScrollPlace& place);
