/*
 * Implements device-context drawing and text measuring on Qt images. Each drawing call builds a
 * Drawing, which holds the surface's image, or for a memory context the view over the selected
 * bitmap. The Drawing gives the image back on destruction, saying whether anything was drawn, and
 * calls that find no image return early. Text is measured in one of two ways: when
 * UseAdvanceTables allows it and the table covers the run, by summing the font's fixed-point
 * advance table; otherwise by shaping whole runs, with ShapedFit searching over prefix widths. The
 * font face is built on the first Face() call after a font is selected.
 */
#include "platform/qt/qt_device_context.h"

#include <QColor>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/bitmaps.h"
#include "platform/qt/qt_font.h"
#include "platform/qt/qt_text.h"

namespace {

constexpr int DEFAULT_PIXELS_PER_INCH = 96;

// A memory context draws on no window, only on the bitmap selected into it.
DrawingSurface* const NO_SURFACE = nullptr;

bool useAdvanceTables = true;

// Fixed-point advance rounded up to whole pixels.
int CeilPixels(int64_t advance)
{
    // Rounds up by adding one unit short of a pixel before dividing: if UNITS_PER_PIXEL were 64,
    // an advance of 65 gives (65 + 63) / 64 = 2 pixels and an advance of 64 gives 1.
    return static_cast<int>((advance + AdvanceTable::UNITS_PER_PIXEL - 1) / AdvanceTable::UNITS_PER_PIXEL);
}

QColor ToQColor(ColorRef color) { return QColor(GetRValue(color), GetGValue(color), GetBValue(color)); }

// The run as Qt must see it so that it keeps the given order.
QString InGivenOrder(const char16_t* text, int count)
{
    return ::InGivenOrder(std::u16string_view(text, static_cast<size_t>(count)));
}

// The caller's image, always the same one.
class CallersImage : public DrawingSurface {
public:
    CallersImage(QImage* image, std::function<void()> drawn) : image_(image), drawn_(std::move(drawn)) {}

    QImage* TakeImage() override { return image_; }

    void GiveBack(bool drawn) override
    {
        // The caller's callback runs only when the call actually drew and a callback was given.
        if (drawn && drawn_) {
            drawn_();
        }
    }

private:
    QImage* image_;
    std::function<void()> drawn_;
};

} // namespace

// One drawing call's hold on the image it draws into: the surface's, taken for the call's length,
// or the selected bitmap's pixels.
class QtDeviceContext::Drawing {
public:
    explicit Drawing(QtDeviceContext& dc)
        : surface_(dc.surface_),
          image_(surface_ != nullptr ? surface_->TakeImage() : (dc.bitmap_ != nullptr ? &dc.bitmapImage_ : nullptr))
    {
    }
    ~Drawing()
    {
        // A surface gets its GiveBack even when the call found no image or drew nothing, matching
        // DrawingSurface's rule that GiveBack follows every TakeImage.
        if (surface_ != nullptr) {
            surface_->GiveBack(drawn_);
        }
    }
    Drawing(const Drawing&) = delete;
    Drawing& operator=(const Drawing&) = delete;

    QImage* image() const { return image_; }
    void Drawn() { drawn_ = true; }

private:
    DrawingSurface* surface_;
    QImage* image_;
    bool drawn_ = false;
};

QtDeviceContext::QtDeviceContext(DrawingSurface* surface) : surface_(surface) {}

QtDeviceContext::QtDeviceContext(QImage* image, std::function<void()> drawn)
    : ownSurface_(std::make_unique<CallersImage>(image, std::move(drawn))), surface_(ownSurface_.get())
{
}

void UseAdvanceTables(bool use)
{
    useAdvanceTables = use;
}

void QtDeviceContext::FontSelected()
{
    // Drops the cached face, so the next Face() builds one for the newly selected logFont_.
    face_.reset();
}

QtFontFace& QtDeviceContext::Face() const
{
    if (face_ == nullptr) {
        // face_ is mutable, so const measuring calls can build it on first use.
        face_ = FontFaceFor(logFont_);
    }
    return *face_;
}

// A window's context draws into the window; only memory contexts take bitmaps.
bool QtDeviceContext::TakesBitmaps() const
{
    return surface_ == nullptr;
}

void QtDeviceContext::BitmapSelected()
{
    // Wraps the bitmap's own pixel buffer with a stride of width times four bytes, so painting
    // into bitmapImage_ writes the bitmap's pixels.
    bitmapImage_ = QImage(reinterpret_cast<uchar*>(bitmap_->pixels.data()), bitmap_->width, bitmap_->height,
                          bitmap_->width * static_cast<int>(sizeof(uint32_t)), QImage::Format_ARGB32);
}

TextMetrics QtDeviceContext::GetTextMetrics()
{
    return Face().textMetrics;
}

int QtDeviceContext::Extent(const char16_t* text, int count) const
{
    // An empty run measures zero without building a face or a layout.
    if (count == 0) {
        return 0;
    }
    // Rounded up, so a run 10.2 pixels wide counts as 11.
    return static_cast<int>(std::ceil(Face().MetricsFor(text, count).horizontalAdvance(InGivenOrder(text, count))));
}

int QtDeviceContext::ShapedFit(const char16_t* text, int units, int maxExtent) const
{
    const QFontMetricsF& metrics = Face().MetricsFor(text, units);
    // The empty prefix always fits, which gives the search below a lower bound that holds.
    auto fits = [&](int n) { return n == 0 || Extent(text, n) <= maxExtent; };
    // Summed character advances guess the count; whole runs measured around the guess settle
    // it, so that shaping between characters is counted as drawing will count it.
    int guess = 0;
    qreal sum = 0;
    // Sums each character's own unshaped advance until the total passes maxExtent; guess is the
    // count of characters before that point.
    while (guess < units && (sum += metrics.horizontalAdvance(QChar(text[guess]))) <= maxExtent) {
        ++guess;
    }
    int low = 0;
    int high = units + 1; // fits(low) holds, fits(high) does not (units + 1 never fits)
    int step = 1;
    // Gallops from the guess to bracket the boundary with few shaped measurements: the step
    // doubles upward while prefixes fit, or downward while they don't, and bisection follows. For
    // example, if 10, 11 and 13 fit but 17 does not, then low is 13 and high is 17, and bisection
    // tries 15 next.
    if (fits(guess)) {
        low = guess;
        while (low + step <= units && fits(low + step)) {
            low += step;
            step *= 2;
        }
        // high is the first probe that failed, or units + 1 when the gallop ran past the end of
        // the run.
        high = std::min(low + step, units + 1);
    } else {
        high = guess;
        while (high - step > 0 && !fits(high - step)) {
            high -= step;
            step *= 2;
        }
        // low is the last probe not tried as failing, floored at the empty prefix.
        low = std::max(high - step, 0);
    }
    while (high - low > 1) {
        int middle = low + (high - low) / 2;
        if (fits(middle)) {
            low = middle;
        } else {
            high = middle;
        }
    }
    // A negative width fits no units.
    return maxExtent < 0 ? 0 : low;
}

bool QtDeviceContext::GetTextExtentExPoint(const char16_t* text, int count, int maxExtent, int* fit, Size* size)
{
    int units = UnitCount(text, count);
    AdvanceTable& table = Face().advances;
    // On the fast path every unit has a table advance, so widths are plain fixed-point sums.
    // Otherwise the run is shaped as a whole.
    if (useAdvanceTables && table.Covers(text, units)) {
        // Advances are never negative, so the prefixes' widths only grow: the fit is where the
        // walk first goes past maxExtent.
        int64_t sum = 0;
        int fitted = -1;
        // Once the fit is found, the walk stops early unless a size is wanted, since the size
        // needs the whole run's sum.
        for (int i = 0; i < units && (fitted < 0 || size != nullptr); ++i) {
            int64_t next = sum + table.Advance(text[i]);
            // The comparison is in whole pixels rounded up, as Extent rounds, so a prefix 40.1
            // pixels wide does not fit in 40.
            if (fitted < 0 && CeilPixels(next) > maxExtent) {
                fitted = i;
            }
            sum = next;
        }
        if (fit != nullptr) {
            *fit = maxExtent < 0 ? 0 : (fitted < 0 ? units : fitted);
        }
        if (size != nullptr) {
            *size = Size{CeilPixels(sum), Face().textMetrics.height};
        }
        return true;
    }
    if (fit != nullptr) {
        *fit = ShapedFit(text, units, maxExtent);
    }
    if (size != nullptr) {
        *size = Size{Extent(text, units), Face().textMetrics.height};
    }
    return true;
}

int QtDeviceContext::DrawText(const char16_t* text, int count, const Rect& rect, unsigned format)
{
    const TextMetrics& metrics = Face().textMetrics;
    int height = metrics.height;
    // The metrics are read before the image is taken, and the line height is returned even when
    // there is nothing to draw on.
    Drawing drawing(*this);
    QImage* target = drawing.image();
    if (target == nullptr) {
        return height;
    }
    int units = UnitCount(text, count);
    int width = Extent(text, units);
    auto [x, y] = TextOrigin(rect, format, width, height);
    QPainter painter(target);
    // The clip keeps both the background fill and the glyphs inside the given rectangle.
    painter.setClipRect(ToQRect(rect));
    // Only the run's own box is filled with the background colour, not the whole rectangle.
    painter.fillRect(QRect(x, y, width, height), ToQColor(bkColor_));
    painter.setFont(Face().FontFor(text, units));
    painter.setPen(ToQColor(textColor_));
    // Left-to-right layout together with the override wrapping from InGivenOrder draws the units
    // in the order given.
    painter.setLayoutDirection(Qt::LeftToRight);
    // The baseline sits one ascent below the top of the text box.
    painter.drawText(QPointF(x, y + metrics.ascent), InGivenOrder(text, units));
    painter.end();
    drawing.Drawn();
    return height;
}

bool QtDeviceContext::Rectangle(int left, int top, int right, int bottom)
{
    Drawing drawing(*this);
    QImage* target = drawing.image();
    if (target == nullptr || right <= left || bottom <= top) {
        return false;
    }
    QPainter painter(target);
    if (!brush_.hollow) {
        painter.fillRect(QRect(left, top, right - left, bottom - top), ToQColor(brush_.color));
    }
    if (pen_.style != PS_NULL) {
        // The outline lies inside the rectangle, one pen width thick.
        QColor color = ToQColor(pen_.color);
        // A pen width of zero or less still draws one pixel. Each band is clamped to the
        // rectangle: a pen of 5 on a rectangle 3 pixels tall fills it, with the top and bottom
        // bands overlapping.
        int thickness = std::max(1, pen_.width);
        int width = right - left;
        int height = bottom - top;
        painter.fillRect(QRect(left, top, width, std::min(thickness, height)), color);
        painter.fillRect(QRect(left, std::max(top, bottom - thickness), width, std::min(thickness, height)), color);
        painter.fillRect(QRect(left, top, std::min(thickness, width), height), color);
        painter.fillRect(QRect(std::max(left, right - thickness), top, std::min(thickness, width), height), color);
    }
    painter.end();
    drawing.Drawn();
    return true;
}

bool QtDeviceContext::FillRect(const Rect& rect, BrushHandle brush)
{
    Drawing drawing(*this);
    QImage* target = drawing.image();
    if (target == nullptr || brush == nullptr) {
        return false;
    }
    // A hollow brush succeeds without drawing, so the surface is told nothing was drawn.
    if (!brush->hollow) {
        QPainter painter(target);
        painter.fillRect(ToQRect(rect),
                         ToQColor(brush->color));
        painter.end();
        drawing.Drawn();
    }
    return true;
}

// The new memory context has no surface and draws nothing until a bitmap is selected into it.
DeviceContextHandle QtDeviceContext::CreateCompatibleDC() { return new QtDeviceContext(NO_SURFACE); }

bool QtDeviceContext::BitBlt(int x, int y, int width, int height, DeviceContextHandle source, int sourceX,
                             int sourceY, uint32_t rop)
{
    // Only plain copies from another Qt context are done; any other raster operation, or any other
    // kind of context, fails.
    auto* from = dynamic_cast<QtDeviceContext*>(source);
    if (rop != SRCCOPY || from == nullptr) {
        return false;
    }
    Drawing reading(*from);
    Drawing drawing(*this);
    QImage* target = drawing.image();
    if (reading.image() == nullptr || target == nullptr) {
        return false;
    }
    // Both rectangles are in the program's units; each image has its own pixels per unit. Without
    // smoothing, pixel art reaches a finer target as whole repeated pixels.
    const QImage& sourceImage = *reading.image();
    const qreal ratio = sourceImage.devicePixelRatio();
    QPainter painter(target);
    // Source mode replaces the target's pixels, alpha included, instead of blending over them.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    // The source rectangle is scaled into the source image's pixels: with a ratio of 2, (3, 4, 10,
    // 10) reads (6, 8, 20, 20).
    painter.drawImage(QRectF(x, y, width, height), sourceImage,
                      QRectF(sourceX * ratio, sourceY * ratio, width * ratio, height * ratio));
    painter.end();
    drawing.Drawn();
    return true;
}

int QtDeviceContext::GetDeviceCaps(int index)
{
    // Only the horizontal and vertical dots per inch are answered; every other index gives 0.
    if (index != LOGPIXELSX && index != LOGPIXELSY) {
        return 0;
    }
    QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return DEFAULT_PIXELS_PER_INCH;
    }
    // Qt's logical dots per inch can be fractional, so the value is rounded to the nearest whole
    // number.
    return static_cast<int>(std::lround(index == LOGPIXELSX ? screen->logicalDotsPerInchX()
                                                             : screen->logicalDotsPerInchY()));
}

DeviceContextHandle CreateImageDeviceContext(QImage* image, std::function<void()> drawn)
{
    return new QtDeviceContext(image, std::move(drawn));
}

DeviceContextHandle CreateSurfaceDeviceContext(DrawingSurface* surface)
{
    return new QtDeviceContext(surface);
}
