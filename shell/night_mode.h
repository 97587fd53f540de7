#pragma once

#include "platform/handles.h"

// Night colours: "&Night" (Ctrl+Shift+N) puts the page, its banners and the dialogs in light
// colours on dark grounds, and back. Kept as the product's "NightMode" (1 or 0).

// At start-up: the stored "NightMode", or when there is none (the first start) whether the
// desktop's palette is dark; the page and the dialogs take the colours at once.
void LoadNightMode();

// Writes "NightMode" as the reader leaves it.
void SaveNightMode();

// The page and the dialogs in night colours or in the day's.
void ApplyNightMode(bool night);

// The menu item: flips night and day, repaints the page of `window` and sets the check mark.
void ToggleNightMode(WindowHandle window);

// Item CMD_NIGHT's check mark shows whether night colours are on.
void UpdateNightCheck();

// Fills the margin between the main window's edges and the page with the page's ground: the
// window starts out white, and a night page must not stand in a white frame. Nothing without a
// view.
void PaintPageMargin(WindowHandle window);
