#pragma once

#include <cstdint>

#include "platform/handles.h"

// Drawing objects that device contexts select: fonts from a description, pens, brushes.
// They are plain descriptions, so one object can be selected into any device context; a context
// copies what it needs at selection and never looks at the object again, so deleting an object
// that is still selected is harmless.

// Colour values: 0x00BBGGRR.
using ColorRef = uint32_t;

constexpr ColorRef RGB(uint8_t red, uint8_t green, uint8_t blue)
{
    return static_cast<ColorRef>(red) | (static_cast<ColorRef>(green) << 8) | (static_cast<ColorRef>(blue) << 16);
}
constexpr uint8_t GetRValue(ColorRef color) { return static_cast<uint8_t>(color & 0xFF); }
constexpr uint8_t GetGValue(ColorRef color) { return static_cast<uint8_t>((color >> 8) & 0xFF); }
constexpr uint8_t GetBValue(ColorRef color) { return static_cast<uint8_t>((color >> 16) & 0xFF); }

// The desktop's colours by index: a selected or focused item's background and its text.
constexpr int COLOR_HIGHLIGHT = 13;
constexpr int COLOR_HIGHLIGHTTEXT = 14;
// Dark blue and white until the application hands over the desktop's (SetSysColorSource).
ColorRef GetSysColor(int index);
using SysColorSource = ColorRef (*)(int index);
// Where GetSysColor asks from now on; null for the fixed colours.
void SetSysColorSource(SysColorSource source);

constexpr int LF_FACESIZE = 32;

constexpr int32_t FW_DONTCARE = 0;
constexpr int32_t FW_NORMAL = 400;
constexpr int32_t FW_BOLD = 700;
constexpr int32_t FW_MAX = 1000;

// A description of a font.
//   height < 0: character height (the em size) of -height pixels;
//   height > 0: cell height (ascent + descent) of height pixels;
//   height = 0: the default cell height, DEFAULT_FONT_CELL_HEIGHT.
//   weight: 100..1000, 400 normal, 700 bold; 0 means normal.
//   faceName: NUL-terminated; empty asks for the platform's default face.
struct LogFont {
    int32_t height;
    int32_t weight;
    uint8_t underline;
    char16_t faceName[LF_FACESIZE];
};

constexpr int32_t DEFAULT_FONT_CELL_HEIGHT = 16;

struct PlatformFont {
    LogFont logFont;
};
using FontHandle = PlatformFont*;

constexpr int PS_SOLID = 0;
constexpr int PS_NULL = 5;

// A pen outlines shapes; width 0 and 1 both draw one pixel.
struct PlatformPen {
    int style;
    int width;
    ColorRef color;
};
using PenHandle = PlatformPen*;

// A brush fills shapes; a hollow brush fills nothing.
struct PlatformBrush {
    ColorRef color;
    bool hollow;
    bool stock;
};
using BrushHandle = PlatformBrush*;

// Stock brushes: owned by the layer, never deleted.
constexpr int WHITE_BRUSH = 0;
constexpr int BLACK_BRUSH = 4;
constexpr int NULL_BRUSH = 5;

// The stock brush of that number, or null for a number the layer does not have.
BrushHandle GetStockObject(int stockObject);

// The stock black pen every device context starts with.
PenHandle GetStockBlackPen();

// The font every device context starts with: a normal weight font of the default face and height.
FontHandle GetSystemFont();

// New objects, owned by the caller until DeleteObject; null when memory is short.
FontHandle CreateFontIndirect(const LogFont* description);
PenHandle CreatePen(int style, int width, ColorRef color);
BrushHandle CreateSolidBrush(ColorRef color);

// Deleting null or a stock object does nothing.
void DeleteObject(FontHandle font);
void DeleteObject(PenHandle pen);
void DeleteObject(BrushHandle brush);
void DeleteObject(BitmapHandle bitmap);
