/*
 * Holds the state every device context shares: the selected font, pen, brush and bitmap, and the
 * text and background colours. Selecting an object copies its contents into members, and derived
 * contexts draw from those copies. Font and bitmap selections then call FontSelected or
 * BitmapSelected, so a derived context can rebuild what it derives from them. UnitCount and
 * TextOrigin help derived contexts measure and place DrawText's text.
 */
#include "platform/device_context_state.h"

#include <string>

DeviceContextState::DeviceContextState()
    : fontHandle_(GetSystemFont()),
      logFont_(GetSystemFont()->logFont),
      penHandle_(GetStockBlackPen()),
      pen_(*GetStockBlackPen()),
      brushHandle_(GetStockObject(WHITE_BRUSH)),
      brush_(*GetStockObject(WHITE_BRUSH))
{
}

int DeviceContextState::UnitCount(const char16_t* text, int count)
{
    if (count >= 0) {
        return count;
    }
    // Every negative count, not only -1, measures up to the NUL, so such text must be terminated.
    return static_cast<int>(std::char_traits<char16_t>::length(text));
}

DeviceContextState::Point DeviceContextState::TextOrigin(const Rect& rect, unsigned format, int width, int height)
{
    Point origin{rect.left, rect.top};
    // DT_CENTER is tested before DT_RIGHT, so with both flags set the text is centred.
    if ((format & DT_CENTER) != 0) {
        // Halves the free space with integer division: a rect from 0 to 100 and width 31 give x =
        // 69 / 2 = 34. Text wider than the rect starts left of rect.left.
        origin.x = rect.left + (rect.right - rect.left - width) / 2;
    } else if ((format & DT_RIGHT) != 0) {
        origin.x = rect.right - width;
    }
    // DT_VCENTER likewise wins over DT_BOTTOM.
    if ((format & DT_VCENTER) != 0) {
        origin.y = rect.top + (rect.bottom - rect.top - height) / 2;
    } else if ((format & DT_BOTTOM) != 0) {
        origin.y = rect.bottom - height;
    }
    return origin;
}

FontHandle DeviceContextState::SelectFont(FontHandle font)
{
    if (font == nullptr) {
        return nullptr;
    }
    FontHandle previous = fontHandle_;
    fontHandle_ = font;
    // The description is copied before FontSelected runs, so the hook sees the new font in
    // logFont_.
    logFont_ = font->logFont;
    FontSelected();
    return previous;
}

PenHandle DeviceContextState::SelectPen(PenHandle pen)
{
    if (pen == nullptr) {
        return nullptr;
    }
    PenHandle previous = penHandle_;
    penHandle_ = pen;
    pen_ = *pen;
    return previous;
}

BrushHandle DeviceContextState::SelectBrush(BrushHandle brush)
{
    if (brush == nullptr) {
        return nullptr;
    }
    BrushHandle previous = brushHandle_;
    brushHandle_ = brush;
    brush_ = *brush;
    return previous;
}

BitmapHandle DeviceContextState::SelectBitmap(BitmapHandle bitmap)
{
    // A context that takes no bitmaps returns null here, just as for a null bitmap.
    if (bitmap == nullptr || !TakesBitmaps()) {
        return nullptr;
    }
    // The first selection returns null, since bitmap_ starts null.
    BitmapHandle previous = bitmap_;
    bitmap_ = bitmap;
    BitmapSelected();
    return previous;
}

ColorRef DeviceContextState::SetTextColor(ColorRef color)
{
    ColorRef previous = textColor_;
    textColor_ = color;
    return previous;
}

ColorRef DeviceContextState::SetBkColor(ColorRef color)
{
    ColorRef previous = bkColor_;
    bkColor_ = color;
    return previous;
}
