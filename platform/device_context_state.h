#pragma once

#include "platform/device_context.h"

// What every device context keeps between calls: the selected objects (copied at selection, so
// deleting a selected object is harmless) and the text and background colours. A context starts
// with the system font, the black pen, the white brush, black text on white.
class DeviceContextState : public DeviceContext {
public:
    FontHandle SelectFont(FontHandle font) override;
    PenHandle SelectPen(PenHandle pen) override;
    BrushHandle SelectBrush(BrushHandle brush) override;
    BitmapHandle SelectBitmap(BitmapHandle bitmap) override;
    ColorRef GetTextColor() override { return textColor_; }
    ColorRef SetTextColor(ColorRef color) override;
    ColorRef GetBkColor() override { return bkColor_; }
    ColorRef SetBkColor(ColorRef color) override;

protected:
    DeviceContextState();

    // Units of a run given with a count, or up to its NUL for a count of -1.
    static int UnitCount(const char16_t* text, int count);

    struct Point {
        int x;
        int y;
    };
    // Where DrawText puts a text of that size in `rect` for `format`.
    static Point TextOrigin(const Rect& rect, unsigned format, int width, int height);

    // After a font or a bitmap was taken, for what a context derives from them.
    virtual void FontSelected() {}
    virtual void BitmapSelected() {}
    // Whether this context draws into bitmaps (memory contexts do).
    virtual bool TakesBitmaps() const { return true; }

    FontHandle fontHandle_;
    LogFont logFont_;
    PenHandle penHandle_;
    PlatformPen pen_;
    BrushHandle brushHandle_;
    PlatformBrush brush_;
    BitmapHandle bitmap_ = nullptr;
    ColorRef textColor_ = 0x00000000;
    ColorRef bkColor_ = 0x00FFFFFF;
};
