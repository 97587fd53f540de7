#pragma once

#include <QFont>

#include "platform/gdi_objects.h"

// The QFont for a font description: the face (Qt falls back per character when it lacks a
// glyph), weight and underline as given, and a pixel size by the sign of the height: a negative
// height is the character (em) height itself; a positive one is the cell height, ascent plus
// descent, reached by scaling the face's own ratio of cell to em; 0 is DEFAULT_FONT_CELL_HEIGHT.
QFont FontFromDescription(const LogFont& description);
