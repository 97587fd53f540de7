#include "platform/qt/qt_bitmap_image.h"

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
