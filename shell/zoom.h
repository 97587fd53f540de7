#pragma once

#include <cstdint>

#include "platform/handles.h"

// Zoom of the page's font: steps of about a tenth, bounded to heights the view lays out well.
// Sizes are FontSettings::fontSize values: a negative height is an em height and keeps its sign;
// 0 (no size chosen) zooms from the default cell height.

enum class ZoomStep { IN, OUT };

// The smallest and largest height a zoom step reaches, of either sign.
constexpr int32_t MIN_ZOOM_FONT_SIZE = 8;
constexpr int32_t MAX_ZOOM_FONT_SIZE = 96;

// The size one step away from `size`; a size outside the bounds comes back inside them.
int32_t ZoomedFontSize(int32_t size, ZoomStep step);

// Gives the page the zoomed size (or, for ZoomReset, the size last chosen in the font dialog),
// keeping the row at the top of the page at the top.
void Zoom(WindowHandle window, ZoomStep step);
void ZoomReset(WindowHandle window);
