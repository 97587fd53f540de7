#pragma once

#include <cstdint>

#include "platform/handles.h"

// Creates the view over the window's client area less the bar and the gutter, and shows the
// current article in it from lastPosition. 0 on success.
int CreateReadingView(WindowHandle window);

// Fits the view to a new client size (low word width, high word height).
void ResizeReadingView(WindowHandle window, uintptr_t sizeParam);
