#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/device_context.h"
#include "platform/handles.h"
#include "state/app_state.h"
#include "view/page_colours.h"

// The fonts of the paragraph styles, made from one FontSettings and cached per style key. The
// reading view and the index list each own one, so both pick the same heights, weights and
// colours for a style.

// SelectStyleFont: also set the text colour of the style.
constexpr unsigned STYLE_WITH_COLOR = 0x100;

constexpr ColorRef TEXT_BLACK = DAY_COLOURS.text;
constexpr ColorRef TEXT_BLUE = DAY_COLOURS.blueText;

struct FontCacheNode {
    FontCacheNode* next;
    FontHandle font; // null after its creation failed
    uint8_t style;   // flags & PARA_STYLE_MASK
};

// How a new cache entry is allocated: a block the cache frees with std::free, or null.
using FontCacheAllocation = void* (*)(size_t size);

struct StyleFonts {
    FontSettings fontSettings;
    FontCacheNode* fontCache; // newest first, owned
    FontCacheAllocation allocate;
};

// Fonts from `settings` (none chosen when null), cache entries taken with `allocate`.
StyleFonts MakeStyleFonts(const FontSettings* settings, FontCacheAllocation allocate);

// The description of the font of paragraph style `style` (flags & PARA_STYLE_MASK) made from
// `settings`: the page's face, the style's height and weight.
LogFont StyleFontDescription(const FontSettings& settings, uint8_t style);

// Creates the font of `node->style` from fonts->fontSettings into node->font.
void CreateStyleFont(const StyleFonts* fonts, FontCacheNode* node);

// Selects into `dc` the font of style `flags & PARA_STYLE_MASK` (and with STYLE_WITH_COLOR sets
// its text colour, by the page colours now drawn with). Returns the font selected before; null without fonts. When no cache entry
// can be allocated the current font stays.
FontHandle SelectStyleFont(StyleFonts* fonts, DeviceContextHandle dc, unsigned flags);

// Deletes every cached font and creates it again from fontSettings, after they were replaced.
void RecreateStyleFonts(StyleFonts* fonts);

// Deletes every cached font and frees the cache.
void ReleaseStyleFonts(StyleFonts* fonts);
