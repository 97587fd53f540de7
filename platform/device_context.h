#pragma once

#include <cstdint>

#include "platform/gdi_objects.h"
#include "platform/handles.h"

// A device context: a drawing surface with its selected font, pen and brush, text colour and
// background colour. Coordinates are pixels of the surface, x to the right, y downwards.
// Rectangles include left and top and exclude right and bottom.
// Text is drawn exactly as given, left to right: the caller hands it in display order.
// Text is drawn on an opaque box of the background colour as high as the font and as wide as
// the text's extent.

struct Rect {
    int32_t left;
    int32_t top;
    int32_t right;
    int32_t bottom;
};

struct Size {
    int32_t cx;
    int32_t cy;
};

// Metrics of the selected font, in pixels.
struct TextMetrics {
    int32_t height; // ascent + descent: the height of a line of text
    int32_t ascent;
    int32_t descent;
    int32_t aveCharWidth;
    int32_t maxCharWidth;
};

// DrawText formats; lines are always drawn as one line.
constexpr unsigned DT_LEFT = 0x000;
constexpr unsigned DT_CENTER = 0x001;
constexpr unsigned DT_RIGHT = 0x002;
constexpr unsigned DT_VCENTER = 0x004;
constexpr unsigned DT_BOTTOM = 0x008;
constexpr unsigned DT_SINGLELINE = 0x020;
constexpr unsigned DT_NOPREFIX = 0x800;

// BitBlt raster operation: the source's pixels replace the destination's.
constexpr uint32_t SRCCOPY = 0x00CC0020;

// GetDeviceCaps indexes.
constexpr int LOGPIXELSX = 88;
constexpr int LOGPIXELSY = 90;

class DeviceContext {
public:
    virtual ~DeviceContext() = default;

    // Each returns the object selected before; selecting null changes nothing and returns null.
    virtual FontHandle SelectFont(FontHandle font) = 0;
    virtual PenHandle SelectPen(PenHandle pen) = 0;
    virtual BrushHandle SelectBrush(BrushHandle brush) = 0;
    // Only a memory device context takes a bitmap; it then draws into the bitmap's pixels.
    virtual BitmapHandle SelectBitmap(BitmapHandle bitmap) = 0;

    virtual TextMetrics GetTextMetrics() = 0;
    // Extent of the first `count` units of `text`; how many of them fit in `maxExtent` pixels
    // goes to fit (when given), their whole extent to size (when given).
    virtual bool GetTextExtentExPoint(const char16_t* text, int count, int maxExtent, int* fit, Size* size) = 0;
    // Draws `count` units (-1: up to the NUL) in `rect` by `format`, clipped to `rect`.
    // Returns the height of the text drawn.
    virtual int DrawText(const char16_t* text, int count, const Rect& rect, unsigned format) = 0;

    virtual ColorRef GetTextColor() = 0;
    virtual ColorRef SetTextColor(ColorRef color) = 0;
    virtual ColorRef GetBkColor() = 0;
    virtual ColorRef SetBkColor(ColorRef color) = 0;

    // Outlines the rectangle with the pen and fills its inside with the brush.
    virtual bool Rectangle(int left, int top, int right, int bottom) = 0;
    virtual bool FillRect(const Rect& rect, BrushHandle brush) = 0;

    // A memory device context like this one, owned by the caller (DeleteDC); null on failure.
    virtual DeviceContextHandle CreateCompatibleDC() = 0;
    // Copies a width x height block of `source` at (sourceX, sourceY) to (x, y) here.
    virtual bool BitBlt(int x, int y, int width, int height, DeviceContextHandle source, int sourceX, int sourceY,
                        uint32_t rop) = 0;

    virtual int GetDeviceCaps(int index) = 0;
};

inline FontHandle SelectObject(DeviceContextHandle dc, FontHandle font) { return dc->SelectFont(font); }
inline PenHandle SelectObject(DeviceContextHandle dc, PenHandle pen) { return dc->SelectPen(pen); }
inline BrushHandle SelectObject(DeviceContextHandle dc, BrushHandle brush) { return dc->SelectBrush(brush); }
inline BitmapHandle SelectObject(DeviceContextHandle dc, BitmapHandle bitmap) { return dc->SelectBitmap(bitmap); }

inline bool GetTextMetrics(DeviceContextHandle dc, TextMetrics* metrics)
{
    *metrics = dc->GetTextMetrics();
    return true;
}

inline bool GetTextExtentExPoint(DeviceContextHandle dc, const char16_t* text, int count, int maxExtent, int* fit,
                                 Size* size)
{
    return dc->GetTextExtentExPoint(text, count, maxExtent, fit, size);
}

inline bool GetTextExtentPoint(DeviceContextHandle dc, const char16_t* text, int count, Size* size)
{
    return dc->GetTextExtentExPoint(text, count, 0, nullptr, size);
}

inline int DrawText(DeviceContextHandle dc, const char16_t* text, int count, Rect* rect, unsigned format)
{
    return dc->DrawText(text, count, *rect, format);
}

inline ColorRef GetTextColor(DeviceContextHandle dc) { return dc->GetTextColor(); }
inline ColorRef SetTextColor(DeviceContextHandle dc, ColorRef color) { return dc->SetTextColor(color); }
inline ColorRef GetBkColor(DeviceContextHandle dc) { return dc->GetBkColor(); }
inline ColorRef SetBkColor(DeviceContextHandle dc, ColorRef color) { return dc->SetBkColor(color); }

inline bool Rectangle(DeviceContextHandle dc, int left, int top, int right, int bottom)
{
    return dc->Rectangle(left, top, right, bottom);
}

inline bool FillRect(DeviceContextHandle dc, const Rect* rect, BrushHandle brush) { return dc->FillRect(*rect, brush); }

inline DeviceContextHandle CreateCompatibleDC(DeviceContextHandle dc) { return dc->CreateCompatibleDC(); }
inline void DeleteDC(DeviceContextHandle dc) { delete dc; }

// A black bitmap of that size for memory device contexts, owned by the caller (DeleteObject);
// null for a size not above 0.
BitmapHandle CreateCompatibleBitmap(DeviceContextHandle dc, int width, int height);

inline bool BitBlt(DeviceContextHandle destination, int x, int y, int width, int height, DeviceContextHandle source,
                   int sourceX, int sourceY, uint32_t rop)
{
    return destination->BitBlt(x, y, width, height, source, sourceX, sourceY, rop);
}

inline int GetDeviceCaps(DeviceContextHandle dc, int index) { return dc->GetDeviceCaps(index); }
