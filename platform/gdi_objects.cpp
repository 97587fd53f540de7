/*
 * Hands out the layer's drawing objects. Stock brushes, the black pen and the system font live in
 * static storage and are returned by address; created objects come from the heap and are null when
 * allocation fails. The font, pen and brush overloads of DeleteObject skip the stock objects, so a
 * stock handle passed back is never freed. GetSysColor answers from the installed source when
 * there is one, and from two fixed colours otherwise.
 */
#include "platform/gdi_objects.h"

#include <cstddef>
#include <new>

#include "platform/bitmaps.h"
#include "platform/device_context.h"

namespace {

constexpr ColorRef BLACK = 0x00000000;
constexpr ColorRef WHITE = 0x00FFFFFF;
constexpr uint32_t OPAQUE_BLACK_PIXEL = 0xFF000000;

// The last field marks these brushes as stock: DeleteObject tests that flag rather than the
// address, so CreateSolidBrush must pass false.
PlatformBrush whiteBrush{WHITE, false, true};
PlatformBrush blackBrush{BLACK, false, true};
PlatformBrush nullBrush{BLACK, true, true};
PlatformPen blackPen{PS_SOLID, 0, BLACK};
// Height 0 asks for DEFAULT_FONT_CELL_HEIGHT and the empty face for the platform's default face.
PlatformFont systemFont{{0, FW_NORMAL, 0, {}}};

} // namespace

BrushHandle GetStockObject(int stockObject)
{
    switch (stockObject) {
    case WHITE_BRUSH: return &whiteBrush;
    case BLACK_BRUSH: return &blackBrush;
    case NULL_BRUSH: return &nullBrush;
    default: return nullptr;
    }
}

PenHandle GetStockBlackPen() { return &blackPen; }

FontHandle GetSystemFont() { return &systemFont; }

FontHandle CreateFontIndirect(const LogFont* description)
{
    if (description == nullptr) {
        return nullptr;
    }
    auto* font = new (std::nothrow) PlatformFont{*description};
    if (font != nullptr) {
        // A face name that fills the field must still end.
        font->logFont.faceName[LF_FACESIZE - 1] = 0;
    }
    return font;
}

PenHandle CreatePen(int style, int width, ColorRef color) { return new (std::nothrow) PlatformPen{style, width, color}; }

BrushHandle CreateSolidBrush(ColorRef color) { return new (std::nothrow) PlatformBrush{color, false, false}; }

void DeleteObject(FontHandle font)
{
    // Only the static system font is compared against; a null font is passed to delete, which does
    // nothing with it.
    if (font != &systemFont) {
        delete font;
    }
}

void DeleteObject(PenHandle pen)
{
    if (pen != &blackPen) {
        delete pen;
    }
}

void DeleteObject(BrushHandle brush)
{
    if (brush != nullptr && !brush->stock) {
        delete brush;
    }
}

void DeleteObject(BitmapHandle bitmap) { DeleteBitmap(bitmap); }

BitmapHandle CreateCompatibleBitmap(DeviceContextHandle, int width, int height)
{
    // A zero or negative side gives no bitmap. The product is taken in size_t, so 50000 by 50000
    // (2.5 billion pixels) does not overflow int.
    if (width <= 0 || height <= 0) {
        return nullptr;
    }
    auto* bitmap = new (std::nothrow) PlatformBitmap{width, height, {}};
    if (bitmap != nullptr) {
        // Every pixel starts as OPAQUE_BLACK_PIXEL, so a bitmap that nobody draws on reads as
        // opaque black.
        bitmap->pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height), OPAQUE_BLACK_PIXEL);
    }
    return bitmap;
}

namespace {

constexpr ColorRef FIXED_HIGHLIGHT = RGB(0, 0, 128);
constexpr ColorRef FIXED_HIGHLIGHT_TEXT = RGB(255, 255, 255);

SysColorSource sysColorSource = nullptr;

} // namespace

ColorRef GetSysColor(int index)
{
    // An installed source answers every index, the two highlight colours included; without one,
    // any other index gives 0, which is black.
    if (sysColorSource != nullptr) {
        return sysColorSource(index);
    }
    switch (index) {
    case COLOR_HIGHLIGHT: return FIXED_HIGHLIGHT;
    case COLOR_HIGHLIGHTTEXT: return FIXED_HIGHLIGHT_TEXT;
    default: return 0;
    }
}

// Passing null goes back to the fixed colours.
void SetSysColorSource(SysColorSource source)
{
    sysColorSource = source;
}
