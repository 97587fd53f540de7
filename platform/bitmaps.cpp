/*
 * Turns bitmap resources, which are rows of hex characters indexing a palette, into pixel arrays.
 * The caller owns each array until DeleteBitmap. Bitmap and icon resources are looked up by id in
 * a module.
 */
#include "platform/bitmaps.h"

#include <cstring>

#include "platform/resources.h"

namespace {

int PaletteIndex(char c)
{
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    return -1;
}

} // namespace

// Pixels of a bitmap resource; null when a row does not match its size.
BitmapHandle DecodeBitmapResource(const BitmapResource& resource)
{
    if (static_cast<int>(resource.rows.size()) != resource.height) {
        return nullptr;
    }
    // Pixels are stored row by row, top row first, width times height in all. A row of the wrong
    // length frees the partial bitmap and gives null.
    auto* bitmap = new PlatformBitmap{resource.width, resource.height, {}};
    bitmap->pixels.reserve(static_cast<size_t>(resource.width) * resource.height);
    for (const char* row : resource.rows) {
        if (static_cast<int>(std::strlen(row)) != resource.width) {
            delete bitmap;
            return nullptr;
        }
        for (int x = 0; x < resource.width; ++x) {
            int index = PaletteIndex(row[x]);
            // Characters outside 0-9 and a-f, and indexes past the palette's end, give pixel 0.
            // For example, with a three-colour palette, 'a' (index 10) gives 0.
            bool valid = index >= 0 && static_cast<size_t>(index) < resource.palette.size();
            bitmap->pixels.push_back(valid ? resource.palette[index] : 0);
        }
    }
    return bitmap;
}

BitmapHandle LoadBitmapResource(ModuleHandle module, int id)
{
    const BitmapResource* resource = module != nullptr ? FindById(module->bitmaps, id) : nullptr;
    return resource != nullptr ? DecodeBitmapResource(*resource) : nullptr;
}

void DeleteBitmap(BitmapHandle bitmap)
{
    delete bitmap;
}

const IconResource* FindIconResource(ModuleHandle module, int id)
{
    return module != nullptr ? FindById(module->icons, id) : nullptr;
}
