#pragma once

#include "platform/gdi_objects.h"

// The colours selected text is drawn in: the desktop's own, so that a selection on the page looks
// like one anywhere else.
struct SelectionColorPair {
    ColorRef text;
    ColorRef ground;
};

SelectionColorPair SelectionColors();
