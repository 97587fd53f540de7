#pragma once

#include <cstdint>

#include "platform/device_context.h"
#include "platform/gdi_objects.h"

// Font families installed on the system.

constexpr uint8_t ANSI_CHARSET = 0;
constexpr uint8_t HEBREW_CHARSET = 177;

constexpr unsigned RASTER_FONTTYPE = 0x1;
constexpr unsigned TRUETYPE_FONTTYPE = 0x4;

// What the enumeration tells of a family beside its description: its character set
// (HEBREW_CHARSET when its fonts cover Hebrew). No font of the family is made to tell it: making
// one for every installed family costs more than the whole rest of the reader's start.
struct FontFamilyMetrics {
    uint8_t charset;
};

// Returns non-zero to go on, 0 to stop.
using FontFamilyProcedure = int (*)(const LogFont* description, const FontFamilyMetrics* metrics, unsigned type,
                                    intptr_t data);

// Calls `procedure` once for every family (the description carries its face name, cut to
// LF_FACESIZE - 1 units) until it returns 0. Returns the last value returned, or 1 when there was
// no family.
int EnumFontFamilies(DeviceContextHandle dc, FontFamilyProcedure procedure, intptr_t data);
