#pragma once

#include <cstdint>

#include "platform/handles.h"

// CreateReadingView results.
constexpr int READING_VIEW_CREATED = 0; // the view exists and shows the current article
constexpr int VIEW_NOT_CREATED = 1;     // no view (no device context or memory); none is kept
constexpr int ARTICLE_NOT_LOADED = 2;   // the view exists but holds no article; the user was told

// The margin a desktop window keeps around the page on the screen of `dc`: 8 pixels at 96 pixels
// per inch.
int DesktopGutter(DeviceContextHandle dc);

// Creates the view over the window's client area less the bar and the gutter, and shows the
// current article in it from lastPosition. A gutter of GUTTER_FOR_SCREEN becomes the desktop
// margin here, before anything measures with it.
int CreateReadingView(WindowHandle window);

// Fits the view to a new client size (low word width, high word height).
void ResizeReadingView(WindowHandle window, uintptr_t sizeParam);
