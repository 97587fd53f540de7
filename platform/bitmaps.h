#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/handles.h"

// A bitmap in memory: rows top to bottom, pixels as 0xAARRGGBB.
struct PlatformBitmap {
    int width;
    int height;
    std::vector<uint32_t> pixels;
};

// A bitmap resource as the program's resources hold it: rows of palette indexes, one character a
// pixel ('0'..'9', 'a'..'f'), over a 16-colour palette of 0xAARRGGBB values.
struct BitmapResource {
    int id;
    int width;
    int height;
    std::span<const uint32_t> palette;
    std::span<const char* const> rows;
};

// The module's bitmap of that id as a new bitmap the caller deletes with DeleteBitmap;
// null when the module holds none (or a row does not match the bitmap's size).
BitmapHandle LoadBitmapResource(ModuleHandle module, int id);
BitmapHandle DecodeBitmapResource(const BitmapResource& resource);
void DeleteBitmap(BitmapHandle bitmap);

// An icon: the same picture at several sizes.
struct IconResource {
    int id;
    std::span<const BitmapResource> images;
};

const IconResource* FindIconResource(ModuleHandle module, int id);
