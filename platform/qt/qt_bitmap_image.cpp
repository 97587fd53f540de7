/*
 * Turns platform bitmaps into QImages and scales small artwork to a screen's device pixel ratio by
 * copying pixels, so hard edges stay hard. SharpIcon wraps this in an icon engine that draws each
 * whole-number ratio once and keeps the result. FitSurfaceImage remakes a drawing surface only
 * when its device-pixel size or ratio changed.
 */
#include "platform/qt/qt_bitmap_image.h"

#include <QApplication>
#include <QGuiApplication>
#include <QIconEngine>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

QImage ImageFromBitmap(const PlatformBitmap& bitmap)
{
    QImage image(bitmap.width, bitmap.height, QImage::Format_ARGB32);
    for (int y = 0; y < bitmap.height; ++y) {
        // The rows are copied one at a time. Each source row is read as `width` 32-bit pixels,
        // with row y starting at y × width.
        std::memcpy(image.scanLine(y), bitmap.pixels.data() + static_cast<size_t>(y) * bitmap.width,
                    static_cast<size_t>(bitmap.width) * sizeof(uint32_t));
    }
    return image;
}

QPixmap SharpPixmap(const QImage& art, qreal ratio)
{
    // Null art, or a ratio that is not greater than zero (NaN included), is converted unscaled.
    if (art.isNull() || !(ratio > 0)) {
        return QPixmap::fromImage(art);
    }
    // A 16 by 16 image at ratio 1.5 becomes 24 by 24 device pixels. FastTransformation copies the
    // nearest pixel instead of blending, and the pixmap's ratio makes it lay out at 16 by 16.
    QSize device(static_cast<int>(std::lround(art.width() * ratio)), static_cast<int>(std::lround(art.height() * ratio)));
    QPixmap pixmap = QPixmap::fromImage(art.scaled(device, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

namespace {

// Makes the art's picture for a screen's ratio when that screen first asks for it, so that only
// the ratios in use cost their pixels.
class SharpIconEngine : public QIconEngine {
public:
    explicit SharpIconEngine(const QImage& art) : art_(art) {}

    QIconEngine* clone() const override { return new SharpIconEngine(*this); }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return art_.size().boundedTo(size); }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return scaledPixmap(size, mode, state, 1);
    }

    QPixmap scaledPixmap(const QSize&, QIcon::Mode mode, QIcon::State, qreal scale) override
    {
        // The scale is rounded up and clamped to the cached range, so 1.25 uses the ratio 2
        // picture, which is then shrunk while painting.
        int ratio = std::clamp(static_cast<int>(std::ceil(scale)), 1, MAX_SHARP_RATIO);
        QPixmap& drawn = drawn_[static_cast<size_t>(ratio - 1)];
        if (drawn.isNull()) {
            drawn = SharpPixmap(art_, ratio);
        }
        // Disabled and other modes are derived by the style from the cached picture on each call,
        // and that result is not kept.
        if (mode == QIcon::Normal) {
            return drawn;
        }
        QStyleOption option;
        option.palette = QGuiApplication::palette();
        return QApplication::style()->generatedIconPixmap(mode, drawn, &option);
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        painter->drawPixmap(rect, scaledPixmap(rect.size(), mode, state, painter->device()->devicePixelRatio()));
    }

private:
    QImage art_;
    std::array<QPixmap, MAX_SHARP_RATIO> drawn_;
};

} // namespace

QIcon SharpIcon(const QImage& art)
{
    return QIcon(new SharpIconEngine(art));
}

bool FitSurfaceImage(QImage& image, QSize size, qreal ratio, const QColor& fill)
{
    // Rounding up makes the image cover the whole logical area: a width of 101 at ratio 1.5 is
    // 151.5, which becomes 152 pixels.
    QSize pixels(static_cast<int>(std::ceil(size.width() * ratio)), static_cast<int>(std::ceil(size.height() * ratio)));
    // It returns false when the size and ratio already match, leaving the caller's drawing in
    // place. It returns true when the image was replaced by a new one filled with `fill`, with the
    // old contents gone.
    if (image.size() == pixels && image.devicePixelRatio() == ratio) {
        return false;
    }
    QImage fitted(pixels, QImage::Format_RGB32);
    fitted.setDevicePixelRatio(ratio);
    fitted.fill(fill);
    image.swap(fitted);
    return true;
}
