/*
 * Saves a PlatformBitmap as a PNG through libpng's simplified write API: the 0xAARRGGBB pixels are
 * first unpacked into an RGBA byte buffer, which is then written in one call.
 */
#include "tools/icons/png_file.h"

#include <png.h>

#include <cstdint>
#include <vector>

namespace {

// The pixel's bytes in the order red, green, blue, alpha.
void AppendRgba(uint32_t pixel, std::vector<uint8_t>& bytes)
{
    // 0x80FF0000 becomes FF 00 00 80: red from bits 16-23 first, and alpha from the top byte last.
    bytes.push_back(static_cast<uint8_t>(pixel >> 16));
    bytes.push_back(static_cast<uint8_t>(pixel >> 8));
    bytes.push_back(static_cast<uint8_t>(pixel));
    bytes.push_back(static_cast<uint8_t>(pixel >> 24));
}

} // namespace

bool WritePngFile(const PlatformBitmap& bitmap, const std::string& path, std::string& error)
{
    // Refuses a bitmap whose pixel count differs from width times height, because the writer reads
    // exactly that many pixels.
    if (bitmap.width <= 0 || bitmap.height <= 0 ||
        bitmap.pixels.size() != static_cast<size_t>(bitmap.width) * static_cast<size_t>(bitmap.height)) {
        error = path + ": no picture to write";
        return false;
    }
    std::vector<uint8_t> bytes;
    bytes.reserve(bitmap.pixels.size() * 4);
    for (uint32_t pixel : bitmap.pixels) {
        AppendRgba(pixel, bytes);
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(bitmap.width);
    image.height = static_cast<png_uint_32>(bitmap.height);
    image.format = PNG_FORMAT_RGBA;
    // A row stride of 0 lets libpng take the rows as packed, width times four bytes each; no
    // colour map is passed.
    if (png_image_write_to_file(&image, path.c_str(), 0, bytes.data(), 0, nullptr) == 0) {
        error = path + ": " + image.message;
        // The message is copied into `error` before the image's libpng state is released.
        png_image_free(&image);
        return false;
    }
    return true;
}
