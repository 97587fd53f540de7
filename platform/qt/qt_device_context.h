#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QString>

#include <functional>

#include "platform/device_context.h"

// A device context over a QImage. Every call paints with a QPainter of its own, so the image may
// be resized (swapped in place) or shown between calls.
//
// Text: the units are drawn exactly as given, left to right. Qt would reorder right-to-left runs
// by itself, so each run is wrapped in LEFT-TO-RIGHT OVERRIDE ... POP DIRECTIONAL FORMATTING for
// drawing and for measuring alike. Extents are the run's advance rounded up to whole pixels.
class QtDeviceContext : public DeviceContext {
public:
    // `image` is not owned; null for a memory context, which draws only once a bitmap is
    // selected. `drawn` (optional) runs after every call that changed the image.
    explicit QtDeviceContext(QImage* image, std::function<void()> drawn = nullptr);

    FontHandle SelectFont(FontHandle font) override;
    PenHandle SelectPen(PenHandle pen) override;
    BrushHandle SelectBrush(BrushHandle brush) override;
    BitmapHandle SelectBitmap(BitmapHandle bitmap) override;
    TextMetrics GetTextMetrics() override;
    bool GetTextExtentExPoint(const char16_t* text, int count, int maxExtent, int* fit, Size* size) override;
    int DrawText(const char16_t* text, int count, const Rect& rect, unsigned format) override;
    ColorRef GetTextColor() override { return textColor_; }
    ColorRef SetTextColor(ColorRef color) override;
    ColorRef GetBkColor() override { return bkColor_; }
    ColorRef SetBkColor(ColorRef color) override;
    bool Rectangle(int left, int top, int right, int bottom) override;
    bool FillRect(const Rect& rect, BrushHandle brush) override;
    DeviceContextHandle CreateCompatibleDC() override;
    bool BitBlt(int x, int y, int width, int height, DeviceContextHandle source, int sourceX, int sourceY,
                uint32_t rop) override;
    int GetDeviceCaps(int index) override;

    // The image drawn into: the window's, or the selected bitmap's pixels.
    QImage* Target();

private:
    int Extent(const QString& units) const;
    void Drawn();

    QImage* image_;
    QImage bitmapImage_; // over the selected bitmap's pixels
    BitmapHandle bitmap_ = nullptr;
    std::function<void()> drawn_;
    FontHandle fontHandle_;
    QFont font_;
    QFontMetricsF metrics_;
    PenHandle penHandle_;
    PlatformPen pen_;
    BrushHandle brushHandle_;
    PlatformBrush brush_;
    ColorRef textColor_ = 0x00000000;
    ColorRef bkColor_ = 0x00FFFFFF;
};

// A device context drawing into `image` (not owned), owned by the caller (DeleteDC).
DeviceContextHandle CreateImageDeviceContext(QImage* image, std::function<void()> drawn = nullptr);
