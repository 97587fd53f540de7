#include "platform/qt/qt_bitmap_image.h"

#include <cmath>
#include <cstring>

QImage ImageFromBitmap(const PlatformBitmap& bitmap)
{
    QImage image(bitmap.width, bitmap.height, QImage::Format_ARGB32);
    for (int y = 0; y < bitmap.height; ++y) {
        std::memcpy(image.scanLine(y), bitmap.pixels.data() + static_cast<size_t>(y) * bitmap.width,
                    static_cast<size_t>(bitmap.width) * sizeof(uint32_t));
    }
    return image;
}

QPixmap SharpPixmap(const QImage& art, qreal ratio)
{
    if (art.isNull() || !(ratio > 0)) {
        return QPixmap::fromImage(art);
    }
    QSize device(static_cast<int>(std::lround(art.width() * ratio)), static_cast<int>(std::lround(art.height() * ratio)));
    QPixmap pixmap = QPixmap::fromImage(art.scaled(device, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

QIcon SharpIcon(const QImage& art)
{
    // The icon picks the picture whose pixels match the screen's, so each ratio finds its own
    // instead of a smoothed enlargement of the smallest.
    QIcon icon;
    for (int ratio = 1; ratio <= MAX_SHARP_RATIO; ++ratio) {
        icon.addPixmap(QPixmap::fromImage(art.scaled(art.size() * ratio, Qt::IgnoreAspectRatio, Qt::FastTransformation)));
    }
    return icon;
}

void FitSurfaceImage(QImage& image, QSize size, qreal ratio, const QColor& fill)
{
    QSize pixels(static_cast<int>(std::ceil(size.width() * ratio)), static_cast<int>(std::ceil(size.height() * ratio)));
    if (image.size() == pixels && image.devicePixelRatio() == ratio) {
        return;
    }
    QImage fitted(pixels, QImage::Format_RGB32);
    fitted.setDevicePixelRatio(ratio);
    fitted.fill(fill);
    image.swap(fitted);
}
