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

BitmapHandle LoadBitmapResource(ModuleHandle module, int id)
{
    if (module == nullptr) {
        return nullptr;
    }
    for (const BitmapResource& resource : module->bitmaps) {
        if (resource.id != id) {
            continue;
        }
        if (static_cast<int>(resource.rows.size()) != resource.height) {
            return nullptr;
        }
        auto* bitmap = new PlatformBitmap{resource.width, resource.height, {}};
        bitmap->pixels.reserve(static_cast<size_t>(resource.width) * resource.height);
        for (const char* row : resource.rows) {
            if (static_cast<int>(std::strlen(row)) != resource.width) {
                delete bitmap;
                return nullptr;
            }
            for (int x = 0; x < resource.width; ++x) {
                int index = PaletteIndex(row[x]);
                bool valid = index >= 0 && static_cast<size_t>(index) < resource.palette.size();
                bitmap->pixels.push_back(valid ? resource.palette[index] : 0);
            }
        }
        return bitmap;
    }
    return nullptr;
}

void DeleteBitmap(BitmapHandle bitmap)
{
    delete bitmap;
}
