#pragma once

// The colours of the program's own windows beside the page: dialogs, their edits and lists,
// menus and bars.

// Whether the desktop's palette has a dark window colour (a dark desktop theme). While
// SetNightPalette has put the night's palette in place, the desktop's own is asked.
bool DesktopPaletteIsDark();

// With `night` the windows take a dark palette of light text; without, the desktop's palette
// comes back. Nothing when the host has no windowing system (as for --render).
void SetNightPalette(bool night);
