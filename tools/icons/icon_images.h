#pragma once

#include "platform/bitmaps.h"

// The icon drawn at `size` x `size` pixels, for a desktop's icon theme: the largest of its images
// whose size divides `size` evenly, each pixel repeated as a square block, so the pixel art stays
// sharp; when none divides it, the largest image scaled to the nearest pixel. A new bitmap the
// caller deletes with DeleteBitmap; null for a size below 1 or an icon without a usable image.
BitmapHandle DrawIconAtSize(const IconResource& icon, int size);
