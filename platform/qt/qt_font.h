#pragma once

#include <QFont>
#include <QFontMetricsF>

#include <memory>

#include "platform/device_context.h"
#include "platform/gdi_objects.h"
#include "platform/qt/advance_table.h"
#include "platform/qt/own_glyphs.h"

// Far beyond any screen; keeps the rasteriser's work bounded whatever height a description holds.
constexpr int MAX_FONT_PIXEL_SIZE = 4096;

// The QFont for a font description: the face (Qt falls back per character when it lacks a
// glyph), weight and underline as given, and a pixel size by the sign of the height: a negative
// height is the character (em) height itself; a positive one is the cell height, ascent plus
// descent, reached by scaling the face's own ratio of cell to em (measured once a face and
// weight); 0 is DEFAULT_FONT_CELL_HEIGHT. Heights beyond MAX_FONT_PIXEL_SIZE either way give the
// font of that height.
QFont FontFromDescription(const LogFont& description);

// What device contexts measure and draw with for one description, made once and shared. A run
// the face has every unit of is measured and drawn with the face on its own.
struct QtFontFace {
    explicit QtFontFace(const QFont& made);

    const QFont& FontFor(const char16_t* text, int count) { return own.Has(text, count) ? own.Font() : font; }
    const QFontMetricsF& MetricsFor(const char16_t* text, int count)
    {
        return own.Has(text, count) ? own.Metrics() : metrics;
    }

    QFont font;
    QFontMetricsF metrics;
    OwnGlyphs own;
    TextMetrics textMetrics;
    AdvanceTable advances;
};

// The face made for `description`: the same object for equal descriptions while it is cached.
std::shared_ptr<QtFontFace> FontFaceFor(const LogFont& description);
