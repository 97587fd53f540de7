#pragma once

#include <cstdint>

#include "platform/handles.h"

// Measuring within a line's run, in the font selected in `dc`, converted as the line is drawn
// (its `length` characters in the page's mapping).

// The width of the run's first `count` characters.
int RunExtent(DeviceContextHandle dc, const uint8_t* run, int length, int count);

// The place between two characters (0..length) nearest to `dx` pixels from the run's left edge.
int GapAtX(DeviceContextHandle dc, const uint8_t* run, int length, int dx);

// The character (0..length - 1) that `dx` pixels from the run's left edge falls on, the first or
// the last one beyond the edges; 0 for an empty run.
int CharAtX(DeviceContextHandle dc, const uint8_t* run, int length, int dx);
