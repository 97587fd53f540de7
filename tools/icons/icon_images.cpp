/*
 * Draws an icon at a requested square size by choosing one of its square images and copying its
 * pixels by nearest-neighbour indexing. SourceImageFor prefers the largest image whose width
 * divides the size, falls back to the largest square image, and decodes the one it picks.
 * DrawIconAtSize then fills a new bitmap row by row and deletes the decoded source.
 */
#include "tools/icons/icon_images.h"

#include <cstddef>

namespace {

// The image to draw `size` from, decoded; null when the icon has none that decodes.
BitmapHandle SourceImageFor(const IconResource& icon, int size)
{
    const BitmapResource* evenly = nullptr;
    const BitmapResource* largest = nullptr;
    for (const BitmapResource& image : icon.images) {
        // Non-square and empty images are never chosen.
        if (image.width <= 0 || image.width != image.height) {
            continue;
        }
        if (largest == nullptr || image.width > largest->width) {
            largest = &image;
        }
        // For size 48 with 16- and 32-pixel images, only 16 divides, so each source pixel becomes
        // a 3 by 3 block.
        if (size % image.width == 0 && (evenly == nullptr || image.width > evenly->width)) {
            evenly = &image;
        }
    }
    const BitmapResource* chosen = evenly != nullptr ? evenly : largest;
    return chosen != nullptr ? DecodeBitmapResource(*chosen) : nullptr;
}

} // namespace

BitmapHandle DrawIconAtSize(const IconResource& icon, int size)
{
    if (size < 1) {
        return nullptr;
    }
    BitmapHandle source = SourceImageFor(icon, size);
    if (source == nullptr) {
        return nullptr;
    }
    auto* drawn = new PlatformBitmap{size, size, {}};
    drawn->pixels.reserve(static_cast<size_t>(size) * static_cast<size_t>(size));
    for (int y = 0; y < size; ++y) {
        // Integer division rounds down, so indexes stay inside the source: drawing 32 pixels at
        // 40, x = 39 reads column 39*32/40 = 31.
        int sourceY = y * source->height / size;
        for (int x = 0; x < size; ++x) {
            int sourceX = x * source->width / size;
            drawn->pixels.push_back(source->pixels[static_cast<size_t>(sourceY) * source->width + sourceX]);
        }
    }
    DeleteBitmap(source);
    return drawn;
}
