#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QString>

#include <functional>
#include <memory>

#include "platform/device_context_state.h"
#include "platform/qt/qt_font.h"

// What a window's device context draws on. Each drawing call takes the image for the call's length
// and gives it back after, saying whether it drew; between calls the image may change (a resize,
// or the window's buffer made anew).
class DrawingSurface {
public:
    virtual ~DrawingSurface() = default;
    // Null when there is nothing to draw on now; GiveBack follows either way.
    virtual QImage* TakeImage() = 0;
    virtual void GiveBack(bool drawn) = 0;
};

// A device context over a drawing surface, or over the selected bitmap for a memory context.
// Every call paints with a QPainter of its own.
//
// Text: the units are drawn exactly as given, left to right. Qt would reorder right-to-left runs
// by itself, so each run is wrapped in LEFT-TO-RIGHT OVERRIDE ... POP DIRECTIONAL FORMATTING for
// drawing and for measuring alike. Extents are the run's advance rounded up to whole pixels: the
// sum of the units' advances from the font's table where shaping is known to add nothing to it,
// else the shaped run's.
class QtDeviceContext : public DeviceContextState {
public:
    // `surface` is not owned; null for a memory context, which draws only once a bitmap is
    // selected.
    explicit QtDeviceContext(DrawingSurface* surface);
    // Over an image of the caller's; `drawn` (optional) runs after every call that changed it.
    explicit QtDeviceContext(QImage* image, std::function<void()> drawn = nullptr);

    TextMetrics GetTextMetrics() override;
    bool GetTextExtentExPoint(const char16_t* text, int count, int maxExtent, int* fit, Size* size) override;
    int DrawText(const char16_t* text, int count, const Rect& rect, unsigned format) override;
    bool Rectangle(int left, int top, int right, int bottom) override;
    bool FillRect(const Rect& rect, BrushHandle brush) override;
    DeviceContextHandle CreateCompatibleDC() override;
    bool BitBlt(int x, int y, int width, int height, DeviceContextHandle source, int sourceX, int sourceY,
                uint32_t rop) override;
    int GetDeviceCaps(int index) override;

private:
    class Drawing;

    void FontSelected() override;
    void BitmapSelected() override;
    bool TakesBitmaps() const override;
    // The selected font's face, made on first use: a context is made with the stock font and
    // most are given another before they measure or draw anything.
    QtFontFace& Face() const;
    // The run's width as drawn, in whole pixels.
    int Extent(const char16_t* text, int count) const;
    // GetTextExtentExPoint's fit by shaping prefixes of the run.
    int ShapedFit(const char16_t* text, int units, int maxExtent) const;

    std::unique_ptr<DrawingSurface> ownSurface_; // over the caller's image, when made over one
    DrawingSurface* surface_;
    QImage bitmapImage_; // over the selected bitmap's pixels
    mutable std::shared_ptr<QtFontFace> face_; // null until Face() is first asked for
};

// Whether contexts may measure runs by their fonts' advance tables (the default); off, every run
// is shaped, for comparing the two.
void UseAdvanceTables(bool use);

// A device context drawing into `image` (not owned), owned by the caller (DeleteDC).
DeviceContextHandle CreateImageDeviceContext(QImage* image, std::function<void()> drawn = nullptr);
// A device context drawing on `surface` (not owned), owned by the caller (DeleteDC).
DeviceContextHandle CreateSurfaceDeviceContext(DrawingSurface* surface);
